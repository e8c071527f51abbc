// The pre-print detection: the connected printer's nozzle, spools, filament
// and ink against the loaded print file.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "dialogs/NozzleMaterialName.h"
#include "printer/FilamentCardCheck.h"
#include "records/ModelCodeTests.h"
#include "printer/PrinterInfo.h"
#include "slicing/SliceRunFlags.h"

#include <QFontMetrics>

namespace {

using modelcodes::containsAny;
using modelcodes::equalsAny;
using modelcodes::startsWithAny;

// "50" and "51" are the same material.
bool materialMatches(const QString &a, const QString &b)
{
    // Equal codes match whatever they are, and two empty strings count as equal, so callers guard
    // against empty codes themselves where that matters.
    if (a == b)
        return true;
    // Both codes must be in the pair: "50" against "51" matches, "50" against "41" does not.
    const auto pla = [](const QString &c) { return c == QLatin1String("50") || c == QLatin1String("51"); };
    return pla(a) && pla(b);
}

// A spool code that takes part in the material comparison.
bool checkableCode(const QString &code)
{
    // Upper-casing lets "2b" be left out just as "2B" is. An empty code is not checkable either,
    // so callers treat it like a missing spool.
    const QString upper = code.toUpper();
    return !upper.isEmpty() && upper != QLatin1String("00") && upper != QLatin1String("2B")
           && upper != QLatin1String("2D");
}

// The first value of a per-nozzle list: files of two-nozzle printers carry one per nozzle.
double diameterOf(const QString &text)
{
    // "0.4,0.6" gives 0.4, and a text without a comma is read whole. Text that is no number gives
    // 0.0, so callers test the text first.
    return text.section(QLatin1Char(','), 0, 0).trimmed().toDouble();
}

} // namespace

// Always returns -1, so a check can show its message, switch printing off and leave
// DetectBeforePrint in one return statement.
int RedEzuzaru::blockPrint(const QString &message)
{
    setBeforePrintMessage(message, Qt::PlainText);
    BeforePrintErrorWidget->show();
    line_warning->show();
    // Nothing in DetectBeforePrint switches the button on again, so a caller that wants a fresh
    // verdict has to enable it beforehand.
    btn_Print->setEnabled(false);
    return -1;
}

// Unlike blockPrint this leaves the print button as it is. A check that must also stop the job
// disables the button or returns -1 itself.
void RedEzuzaru::showPrintNotice(const QString &message)
{
    setBeforePrintMessage(message, Qt::PlainText);
    BeforePrintErrorWidget->show();
    line_warning->show();
}

// Runs the checks in a fixed order and returns -1 at the first one that stops the job, 0 when the
// end is reached. The return value and the button are separate results: some notices return -1
// with the button untouched, and a dual-nozzle job with spool 1 missing can reach 0 with the
// button off.
int RedEzuzaru::DetectBeforePrint()
{
    // The result of the previous run is cleared first. The ink check further down appends to
    // whatever text is present, so a leftover would be carried into the new message.
    setBeforePrintMessage(QString(), Qt::PlainText);
    BeforePrintErrorWidget->hide();
    line_warning->hide();

    printerInfo->updatePrinterInfo();
    const QString model = printerInfo->printerModelName;
    const bool zu = model.startsWith(QLatin1String("zu1DA3V0"));
    // This model is queried and its state read a second time before anything is judged. The nozzle
    // reference and the queue state below are taken after that, so they reflect the refreshed
    // data.
    if (zu) {
        sendQueryCommand("F");
        printerInfo->updatePrinterInfo();
    }
    const PrinterInfo::NozzleInfo &nozzle = printerInfo->nozzles[0];
    // A filled queue switches off the nozzle type check and the spool-to-job comparisons for the
    // zu1DA3V0 model. Other models are checked regardless of it.
    const bool queueEmpty = printerInfo->printQueue.isEmpty();

    // Nozzle diameter.
    if (equalsAny(model, {"VorevozJR10", "VorevozJR10W", "VorevozJR10S"})
        || startsWithAny(model, {"ts1J00A0", "ts1JW0A0", "ts1JS0A0", "ts1JP0A0", "ts1JSOA0", "ts1JA0A0", "ts1SW0A0",
                                 "ro1RE0R0", "do1VE0D0", "zu1DA3V0", "ts1JPWA0", "ts1MWCA0", "ts1JPXA0", "ts1JPXB0",
                                 "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})) {
        // A reading that equals none of these exactly is not trusted as a diameter, and the
        // comparison is skipped instead of blocking the job.
        static const double known[] = {0.1, 0.2, 0.3, 0.4, 0.6, 0.8};
        bool knownDiameter = false;
        for (double d : known)
            knownDiameter = knownDiameter || nozzle.diameter == d;
        // May hold one value per nozzle, but only the first is compared and named in the message.
        // With "0.4,0.6" and a 0.6 nozzle, 1.4 is compared with 1.6 and the user is asked for 0.4.
        // The 1.0 is added to both sides because qFuzzyCompare is relative and unreliable near
        // zero.
        const QString fileDiameter = printFileInfo.nozzleDiameter;
        if (knownDiameter && !fileDiameter.isEmpty()
            && containsAny(fileDiameter, {"0.1", "0.2", "0.3", "0.4", "0.6", "0.8"})
            && !qFuzzyCompare(diameterOf(fileDiameter) + 1.0, nozzle.diameter + 1.0))
            return blockPrint(tr("You need a different nozzle (%1 diameter) to print this file.")
                                  .arg(fileDiameter.section(QLatin1Char(','), 0, 0).trimmed()));
    }

    // Nozzle type.
    if (startsWithAny(model, {"ts1CP0A0", "ts1CPSA0", "ts1JPWA0", "ts1JA0A0", "ts1JP0A0", "ts1MW0A0", "ts1MX0A0",
                              "ts1MX0B0", "ts1MW0C0", "ts1JPXA0", "ts1JPXC0", "ts1MWCA0", "ts1SW0A0", "ts1JCXA0",
                              "vo1VE7D0", "de1ZE1Z0", "ts1FPEA0"})
        || (zu && queueEmpty)) {
        // A file without a nozzle type skips this check. Otherwise the readable material names are
        // compared, not the codes, so two codes that share a name count as the same nozzle.
        const QString fileType = printFileInfo.nozzleType;
        const QString fileMaterial = nozzleMaterialName(fileType);
        const QString printerMaterial = nozzleMaterialName(nozzle.nozzleType);
        if (!fileType.isEmpty() && fileMaterial != printerMaterial) {
            // These models may not print with the other nozzle type, so their text asks no
            // question and the button goes off. The remaining models are asked whether to continue
            // and keep the button as it was.
            if (zu || model.startsWith(QLatin1String("ts1FPEA0"))) {
                showPrintNotice(tr("It looks like you are using a different nozzle type to print this file, print "
                                   "quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2")
                                    .arg(fileMaterial, printerMaterial));
                btn_Print->setEnabled(false);
            } else {
                showPrintNotice(tr("It looks like you are using a different nozzle type to print this file, print "
                                   "quality may be affected. Continue printing? Settings Nozzle type: %1 Current "
                                   "Nozzle type: %2")
                                    .arg(fileMaterial, printerMaterial));
            }
            // Both variants end the detection, so no spool, filament or ink check follows a nozzle
            // type mismatch.
            return -1;
        }
    }

    // Applies to every model, whatever the file asks for.
    if (nozzle.isLaserHead)
        return blockPrint(tr("L_PRINTER_NOZZLE_NOT_FOUND_MSG"));

    // Spool 1.
    const QString job1 = filamentIds[0];
    const QString job2 = filamentIds[1];
    const QString spool1 = printerInfo->filament1MaterialCode;
    const QString spool2 = printerInfo->filament2MaterialCode;
    // The first digit is the spool, the second the job material: e12 is spool 1 against job2. They
    // start true, so a pair that is never compared counts as no mismatch.
    bool e11 = true, e12 = true, e21 = true, e22 = true;
    QString pending;
    const char *thirdParty = "Print quality may vary with 3rd party filament";
    if (checkableCode(spool1)) {
        // Other models compare spool 1 with the first job material alone. A file naming no
        // material passes on the two listed models and counts as a mismatch elsewhere.
        if (!zu) {
            e11 = materialMatches(spool1, job1)
                  || (job1.isEmpty() && startsWithAny(model, {"ts1FPEA0", "ts1SW0A0"}));
        } else if (queueEmpty) {
            // Spool 1 is compared for a nozzle whose filament value is "2", spool 2 for one whose
            // value is "3". A job code of "0" passes too. With value "2", spool1 "50" and job1
            // "51", e11 stays true; with job1 "41" it turns false.
            if (printerInfo->nozzle1Filament == QLatin1String("2"))
                e11 = job1 == QLatin1String("0") || materialMatches(spool1, job1);
            if (printerInfo->nozzle2Filament == QLatin1String("2") && !job2.isEmpty())
                e12 = job2 == QLatin1String("0") || materialMatches(spool1, job2);
        }
    } else if (zu) {
        if (queueEmpty) {
            // True when dual mode is on but the job uses one nozzle. Then a missing spool stops
            // the job only if the nozzle's job code and filament value call for that spool.
            const bool oneNozzleJob = dualNozzleMode && g_singleNozzleInUse;
            if ((oneNozzleJob && job1 != QLatin1String("0") && printerInfo->nozzle1Filament == QLatin1String("2"))
                || (!dualNozzleMode && printerInfo->nozzle2Filament == QLatin1String("2")))
                return blockPrint(tr("M_NO_CASSETTE"));
            // With both nozzles in use the message is held back rather than returned, so that
            // spool 2 can still be examined and both missing spools reported together.
            if (dualNozzleMode && !g_singleNozzleInUse) {
                pending = tr("M_NO_CASSETTE");
                showPrintNotice(pending);
                btn_Print->setEnabled(false);
            }
        }
        // Stands outside the queue test, so a one-nozzle job on nozzle 1 is stopped here even
        // while the queue is filled.
        if (printerInfo->nozzle1Filament == QLatin1String("0") && dualNozzleMode && g_singleNozzleInUse
            && usedNozzle == 1)
            return blockPrint(tr("M_NO_CASSETTE"));
    } else if (startsWithAny(model, {"tsF1WSA0", "tsF1W0A0", "ts1SW0A0", "ts1JP0A0", "ts1JPWA0", "ts1MX0B0",
                                     "ts1JA0A0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})) {
        // The models in this branch carry on without a checkable spool code, and the e flags stay
        // true. Only the tagless serial brings up the notice; any other uncheckable code passes
        // silently.
        if (printerInfo->filament1Serial == kTaglessSpoolSerial)
            showPrintNotice(tr(thirdParty));
    } else {
        return blockPrint(tr("M_NO_CASSETTE"));
    }

    // Spool 2.
    if (zu) {
        // Mirrors the spool 1 comparison, with "3" as the filament value and e21 and e22 as
        // results.
        if (checkableCode(spool2)) {
            if (queueEmpty) {
                if (printerInfo->nozzle1Filament == QLatin1String("3"))
                    e21 = job1 == QLatin1String("0") || materialMatches(spool2, job1);
                if (printerInfo->nozzle2Filament == QLatin1String("3") && !job2.isEmpty())
                    e22 = job2 == QLatin1String("0") || materialMatches(spool2, job2);
            }
            // Spool 2 is fine but spool 1 was missing. The return value is dropped on purpose of
            // the flow: the button is off, yet the later checks still run.
            if (!pending.isEmpty())
                blockPrint(pending);
        } else {
            if (queueEmpty) {
                const bool oneNozzleJob = dualNozzleMode && g_singleNozzleInUse;
                if ((oneNozzleJob && job2 != QLatin1String("0") && printerInfo->nozzle2Filament == QLatin1String("3"))
                    || (!dualNozzleMode && printerInfo->nozzle2Filament == QLatin1String("3")))
                    return blockPrint(tr("M_NO_CASSETTE1"));
                // Both nozzles are in use and spool 2 is missing, which always stops the job. If
                // spool 1 was missing as well, its line comes first and this one follows on a new
                // line.
                if (dualNozzleMode && !g_singleNozzleInUse)
                    return blockPrint(pending.isEmpty() ? tr("M_NO_CASSETTE1")
                                                        : pending + QStringLiteral("\r\n") + tr("M_NO_CASSETTE1"));
            }
            if (printerInfo->nozzle2Filament == QLatin1String("0") && dualNozzleMode && g_singleNozzleInUse
                && usedNozzle == 2)
                return blockPrint(tr("M_NO_CASSETTE1"));
        }
    } else if (!checkableCode(spool2) && printerInfo->filament2Serial == kTaglessSpoolSerial) {
        // On these models a second spool without a checkable code never stops the job.
        showPrintNotice(tr(thirdParty));
    }

    // Material verdict.
    lbl_FilamentCurrentUsageTitle->show();
    lbl_CurrentCartridge1Value->show();
    // On these models a material mismatch gives a warning and leaves the button alone; on all
    // others it blocks.
    const bool warnOnly = startsWithAny(model, {"tsF1W0A0", "tsF1WSA0", "ts1JP0A0", "ts1MX0B0", "ts1JSOA0",
                                                "ts1JPWA0", "ts1JA0A0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0",
                                                "vo1VE7D0", "de1ZE1Z0"})
                          || equalsAny(model, {"ZezovorUZ10", "DudidarER10"});
    if (!warnOnly) {
        if (!(e11 && e12 && e21 && e22)) {
            if (printerInfo->isConnected) {
                // A foreign filament card on this model lifts the mismatch. The usage title and
                // value are hidden instead, and the remaining checks go on.
                const bool exempt = model.startsWith(QLatin1String("ts1FPEA0"))
                                    && voz::isForeignFilamentCard(printerInfo->filament1Serial);
                if (exempt) {
                    lbl_FilamentCurrentUsageTitle->hide();
                    lbl_CurrentCartridge1Value->hide();
                } else {
                    // The first mismatch in the order e11, e12, e21, e22 supplies the pair for the
                    // message, so only one is reported even if several failed.
                    QString installed, required;
                    if (!e11) {
                        installed = spool1;
                        required = job1;
                    } else if (!e12) {
                        installed = spool1;
                        required = job2;
                    } else if (!e21) {
                        installed = spool2;
                        required = job1;
                    } else {
                        installed = spool2;
                        required = job2;
                    }
                    // Another slicer's file names no material: "--" for it would tell nothing.
                    if (required.isEmpty())
                        return blockPrint(tr("You do not have proper printing material to print this file.(%1 is "
                                             "installed; this file does not name the material it was sliced for)")
                                              .arg(getMaterialstringByid(installed.toInt())));
                    return blockPrint(tr("You do not have proper printing material to print this file.(%1 is "
                                         "installed; %2 is required)")
                                          .arg(getMaterialstringByid(installed.toInt()),
                                               getMaterialstringByid(required.toInt())));
                }
            } else {
                // With no connection a mismatch is not reported, and a notice shown by an earlier
                // check disappears with it.
                BeforePrintErrorWidget->hide();
                line_warning->hide();
            }
        }
    } else if (!(e11 && e12)) {
        // e21 and e22 need no test here: they are only changed for the zu1DA3V0 model, which is
        // not on the warning list.
        showPrintNotice(QStringLiteral("%1\r\n%2").arg(tr("Your setting does not apply to the installed material."),
                                                       tr("Continue printing may cause unexpected result, or damage "
                                                          "to your printer.")));
        return -1;
    }

    // Filament presence.
    if (!filamentLoadedForJob()) {
        const char *key = "Unable to detect loaded filament, please load filament before printing.";
        // Keeps the untranslated key in parentheses, while the user sees the translated text.
        preCheckMessageKey = QStringLiteral("(%1)").arg(QLatin1String(key));
        return blockPrint(tr(key));
    }

    // Nozzle swap after a new cartridge.
    if (printerInfo->needsNozzleSwap
        && !startsWithAny(model, {"tsF1W0A0", "tsF1WSA0", "ts1SW0A0", "ts1CP0A0", "ts1JP0A0", "ts1JSOA0", "ts1CPSA0",
                                  "zu1DA3V0", "ts1JPWA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0", "ts1JPXA0", "ts1JPXB0",
                                  "ts1JPXC0", "ts1JPXD0", "de1ZE1Z0", "ts1FPEA0"})
        && !equalsAny(model, {"ZezovorUZ10", "DudidarER10"})) {
        // Names the material of spool 1 as the new cartridge. Like the material warning, this ends
        // the run with -1 but does not disable the button.
        showPrintNotice(QStringLiteral("%1\r\n%2").arg(
            tr("You have installed a %1 cartridge just recently.").arg(getMaterialstringByid(spool1.toInt())),
            tr("Please swap your nozzle and calibrate your printer before printing.")));
        return -1;
    }

    // Ink of a colour job. The single-set model has no black cartridge, so
    // black is hidden for it and for its files; it is checked on every
    // printer that has one, and the low-ink notice follows the printer.
    static const std::initializer_list<const char *> colourModels = {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0",
                                                                     "vo1VE7D0"};
    const bool singleSetPrinter = model.startsWith(QLatin1String("ts1MWCA0"));
    const bool blackShown = !singleSetPrinter && !printFileModelCode.contains(QLatin1String("ts1MWCA0"));
    // The printer and the file's model code must both belong to a colour model, and the job must
    // be in full colour; otherwise labels and colours stay untouched.
    if (startsWithAny(model, colourModels) && containsAny(printFileModelCode, colourModels) && fullColorPrint) {
        QLabel *needed[4] = {lbl_UseColorInkValue_C, lbl_UseColorInkValue_M, lbl_UseColorInkValue_Y,
                             lbl_UseColorInkValue_K};
        const QString remaining[4] = {printerInfo->remainInkC, printerInfo->remainInkM, printerInfo->remainInkY,
                                      printerInfo->remainInkK};
        lbl_UseColorInkValue_K->setVisible(blackShown);
        lbl_ink_K->setVisible(blackShown);
        // Black is last in both arrays, so a count of 3 leaves out exactly that one.
        const int cartridges = singleSetPrinter ? 3 : 4;
        bool anyRed = false;
        bool allReported = true;
        for (int i = 0; i < 4; ++i) {
            // Reset before the skip, so the black label does not keep a red from an earlier run.
            needed[i]->setStyleSheet(QStringLiteral("QLabel { color: black }"));
            if (i >= cartridges)
                continue;
            // "--" is a level the printer did not report. It reads as 0 below and can turn the
            // label red, but one such value is enough to suppress the notice.
            allReported = allReported && remaining[i] != QLatin1String("--");
            // The last character is cut off so that the rest can be read as a number. An amount of
            // 12.5 against a remaining "12" turns red; an amount equal to the level does not.
            QString amount = needed[i]->text();
            amount.chop(1);
            if (amount.toDouble() > remaining[i].toInt()) {
                needed[i]->setStyleSheet(QStringLiteral("QLabel { color: red }"));
                anyRed = true;
            }
        }
        if (anyRed && colorInkjetPrint && allReported
            && (singleSetPrinter || startsWithAny(model, {"ts1CP0A0", "ts1CPSA0", "vo1VE7D0"}))) {
            const QString notice = tr("There may not be enough ink left to compete the print. If you print the "
                                      "color quality could be affected.");
            // The ink notice is added below a message already present, after an empty line, so an
            // earlier notice is not lost.
            const QString current = lbl_BeforePrintError1->text();
            showPrintNotice(current.isEmpty() ? notice : current + QStringLiteral("\r\n\r\n") + notice);
        }
    }

    // Material advice.
    const QString code = currentModelCode();
    const bool colourPrinter = containsAny(code, colourModels);
    // For the model without a black cartridge an amount of black is disregarded; the others need
    // all four to be empty.
    const bool noInkAmounts = printFileInfo.pixelsC.isEmpty() && printFileInfo.pixelsM.isEmpty()
                              && printFileInfo.pixelsY.isEmpty()
                              && (code.contains(QLatin1String("ts1MWCA0")) || printFileInfo.pixelsK.isEmpty());
    // The advice is for jobs that put no ink on the filament: any job on a printer without colour,
    // or a colour printer's file without ink amounts.
    if ((colourPrinter && noInkAmounts) || !colourPrinter) {
        const QLatin1String colourPla("Color Inkjet PLA");
        if (lbl_MaterialValue->text() == colourPla || lbl_MaterialValue_Pro->text() == colourPla)
            showPrintNotice(tr("In order to save on material costs, we recommend using general PLA to this print "
                               "file."));
    }

    // Placed after the other checks, and independent of the model, unlike the spool 1 branch
    // above.
    if (printerInfo->isConnected && printerInfo->filament1Serial == kTaglessSpoolSerial)
        showPrintNotice(tr(thirdParty));

    lbl_BeforePrintError1->adjustSize();
    return 0;
}

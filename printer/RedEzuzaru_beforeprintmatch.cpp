// The before-print panel's printer rows: the printer the job was prepared
// for against the selected and the connected printer.

#include "app/RedEzuzaru.h"

#include "app/CalibriFont.h"
#include "app/ScreenDensity.h"
#include "app/core/ProcessState.h"
#include "printer/PrinterInfo.h"
#include "records/ModelCodeTests.h"

namespace {

using modelcodes::equalsAny;
using modelcodes::startsWithAny;

// A size for the desktop's density band: up to 96, 97 to 132, above 132 dots per inch.
int pointsForDensity(int dpi, int normal, int medium, int high)
{
    // Points grow with density on screen, so denser desktops take fewer of them: 14 points at 96
    // dpi, 11 at 120 and 9 at 144 all come to about 18 pixels.
    return dpi > 132 ? high : dpi > 96 ? medium : normal;
}

} // namespace

// Works in two passes. The first compares the job's printer with the selected and reported ones
// and switches PRINT off on a mismatch; the second looks at the connection and may forgive a
// mismatch between closely related models.
void RedEzuzaru::checkPrinterMatch()
{
    const QString code = currentModelCode();
    // What the filament checks before this one decided (an empty spool stops
    // the print); the name rules below forgive a name mismatch, not that.
    const bool printAllowedBefore = btn_Print->isEnabled();
    const QString target = getPrinterByModelName(printFileModelCode);
    lbl_TargetPrinterValue->setText(target);
    // The selected name is brought to the "Jr." and "1.0w" spellings because the comparisons below
    // are mostly exact and would otherwise fail on spelling alone.
    QString current = lbl_SelectedPrinterName_2->text();
    current.replace(QLatin1String("Junior"), QLatin1String("Jr.")).replace(QLatin1String("1.0W"), QLatin1String("1.0w"));
    lbl_CurrentPrinterValue->setText(current);
    // A reported name starting with ts1J00A0 is looked up as VorevozJR10, so that the lookup gets
    // the code used for that model.
    const QString reported = printerInfo->printerModelName;
    QString connected = getPrinterByModelName(reported.trimmed().startsWith(QLatin1String("ts1J00A0"))
                                                  ? QStringLiteral("VorevozJR10")
                                                  : reported);
    connected.replace(QLatin1String("Junior"), QLatin1String("Jr."));
    cbb_SelectPrinter_BeforPrint->setToolTip(QString());

    // The first eight characters identify the model, so differences in the rest of the code do not
    // count. An empty job code gives an empty prefix, which a non-empty code always starts with.
    const QString filePrefix = printFileModelCode.left(8);
    bool match;
    // The first rule that applies decides. Plain G-code on a model outside this list is a mismatch
    // even when the names agree, and equal names still need the same model prefix.
    if (plainGcodeLoaded
        && !startsWithAny(code, {"ts1SW0A0", "ts1JP0A0", "DudidarER10", "ZezovorUZ10", "ts1JPWA0", "ts1JA0A0",
                                 "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1MX0B0", "ts1FPEA0"}))
        match = false;
    else if (current == target)
        match = code.startsWith(filePrefix);
    else if (target == QLatin1String("Vorevoz 1.0A/1.0AiO")
             && (current == QLatin1String("Vorevoz 1.0A") || current.toLower() == QLatin1String("vorevoz aio")))
        match = true;
    else if (target == connected)
        match = true;
    else if (target == tr("All")
             && startsWithAny(code, {"ts1SW0A0", "zu1DA3V0", "ts1JP0A0", "DudidarER10", "ZezovorUZ10", "ts1JPWA0",
                                     "ts1JA0A0", "ts1JPXA0", "ts1JA0C0", "ts1JPXD0", "ts1JPXB0", "vo1VE7D0",
                                     "de1ZE1Z0", "ts1MX0B0"}))
        match = true;
    else
        match = current.toUpper() == QLatin1String("WIFI BOX")
                && startsWithAny(code, {"ts1SW0A0", "zu1DA3V0", "ts1JP0A0", "DudidarER10", "ZezovorUZ10", "ts1JPWA0",
                                        "ts1JA0A0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1MX0B0",
                                        "ts1FPEA0"})
                && printerInfo->isConnected && printerInfo->isWifiPrinterConnected;

    const QString red = QStringLiteral("QLabel { color: red }");
    if (match) {
        lbl_ConnectedPrinterWarning->hide();
        cbb_SelectPrinter_BeforPrint->setToolTip(QString());
        lbl_CurrentPrinterValue->setStyleSheet(QStringLiteral("QLabel { color: black }"));
    } else {
        lbl_ConnectedPrinterWarning->show();
        lbl_CurrentPrinterValue->setStyleSheet(red);
        // This is provisional: matched() below can give the button back for related models.
        btn_Print->setEnabled(false);
        cbb_SelectPrinter_BeforPrint->setToolTip(tr("Not Matched"));
    }

    const int dpi = voz::screenLogicalDpiX();
    // Restores the earlier decision instead of enabling outright. The name's colour is left alone,
    // so a forgiven printer can still be shown in red.
    const auto matched = [this, printAllowedBefore] {
        btn_Print->setEnabled(printAllowedBefore);
        cbb_SelectPrinter_BeforPrint->setToolTip(QString());
        lbl_ConnectedPrinterWarning->hide();
    };
    if (!printerInfo->isConnected) {
        lbl_ConnectedPrinterWarning->show();
        // The last test of this function looks for this text to recognise a missing connection.
        lbl_SelectedPrinterName_2->setText(tr("No printer connected"));
        lbl_SelectedPrinterName_2->setStyleSheet(QStringLiteral(
            "QLabel{color:red;background-color:Transparent;font-family: Calibri;font-style: normal;font-weight: bold;}"));
        cbb_SelectPrinter_BeforPrint->setToolTip(tr("Not Matched"));
        // These four languages get 10, 9 or 7 points in place of 14, 11 or 9.
        const bool smaller = uiLanguage == 3 || uiLanguage == 5 || uiLanguage == 9 || uiLanguage == 11;
        lbl_SelectedPrinterName_2->setFont(
            calibri(smaller ? pointsForDensity(dpi, 10, 9, 7) : pointsForDensity(dpi, 14, 11, 9)));
        lbl_SelectedPrinterNameSub_2->clear();
        lbl_CurrentPrinterValue->setText(tr("No printer connected"));
        lbl_CurrentPrinterValue->setStyleSheet(red);
        btn_Print->setEnabled(false);
    } else {
        // Names within one group count as interchangeable: a job for "Vorevoz Jr. 1.0" may go to a
        // "Vorevoz Jr. 1.0w". The entries use the shortened spelling that the replacements above
        // produce.
        static const std::initializer_list<const char *> juniors = {"Vorevoz Jr. 1.0", "Vorevoz Jr. 1.0w",
                                                                    "Vorevoz Jr. 1.0 3in1"};
        static const std::initializer_list<const char *> minis = {"Vorevoz mini w", "Vorevoz wispTrail",
                                                                  "Vorevoz mini w+"};
        if (equalsAny(target, juniors) && equalsAny(current, juniors)) {
            matched();
        } else if (target.contains(QLatin1String("Vorevoz 1.0 Pro")) && current.contains(QLatin1String("Vorevoz 1.0 Pro"))) {
            matched();
        } else if (equalsAny(target, minis) && equalsAny(current, minis)) {
            // For this group the name is not enough; the selected model must also share the job's
            // eight-character prefix, or the mismatch stands.
            if (code.startsWith(filePrefix))
                matched();
            else
                lbl_CurrentPrinterValue->setStyleSheet(red);
        }
        // Red marks a difference in name even where printing was allowed above.
        if (current != target)
            lbl_CurrentPrinterValue->setStyleSheet(red);
        const int points = pointsForDensity(dpi, 14, 11, 9);
        // This one name is set a point smaller, for example 13 instead of 14 at 96 dpi.
        const bool colourAio = lbl_SelectedPrinterName_2->text() == QLatin1String("ZaviDev200 xTCS (Color AiO)");
        lbl_SelectedPrinterName_2->setFont(calibri(colourAio ? points - 1 : points));
    }

    // Comes after the other rules because it overrides them: a job code containing FXX, in upper
    // or lower case, enables PRINT whatever was decided so far, provided a printer is connected.
    if (printFileModelCode.toUpper().contains(QLatin1String("FXX"))
        && !lbl_SelectedPrinterName_2->text().contains(tr("No printer connected")))
        btn_Print->setEnabled(true);
}

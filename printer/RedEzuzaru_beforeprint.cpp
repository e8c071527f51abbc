// The before-print status panel: ink levels, filament supply, the printer
// match and the reminders, and with them whether PRINT is offered.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "printer/InkIndicatorStyles.h"
#include "printer/PrinterInfo.h"
#include "records/ModelCodeTests.h"

#include <QPixmap>

namespace {

using modelcodes::startsWithAny;

QPixmap resourcePixmap(const QString &name)
{
    return QPixmap(QStringLiteral(":/REDEzuzaru/Resource/") + name);
}

// The level picture of one colour: empty, or the next step of ten at or above the value.
QString levelPictureName(const QString &prefix, const QString &value)
{
    // Text that is not a number converts to 0 and so gets the empty picture too.
    const double v = value.toDouble();
    if (v == 0 || value == QLatin1String("--"))
        return QStringLiteral("kcmy_00.png");
    // A value of 34 steps through 10, 20 and 30 and stops at 40; 3 stays at 10, and values above
    // 100 end at 100.
    int step = 10;
    while (step < 100 && v > step)
        step += 10;
    // The last percent sign has no digit after it, so arg() leaves it in the name: prefix "c" with
    // step 40 gives "c_40%.png".
    return QStringLiteral("%1_%2%.png").arg(prefix).arg(step);
}

} // namespace

// Fills the ink rows in layers: unknown for all, then the reported levels, then alarms over them.
// It can switch PRINT off but not on, so the caller must enable the button first.
void RedEzuzaru::showInkLevels()
{
    // All arrays here share one index: 0 to 3 for C, M, Y and K. Loops that stop at 3 leave black
    // out on purpose.
    QLabel *values[4] = {lbl_CurrentColorInkValue_C, lbl_CurrentColorInkValue_M, lbl_CurrentColorInkValue_Y,
                         lbl_CurrentColorInkValue_K};
    QLabel *pictures[4] = {lbl_current_ink_C, lbl_current_ink_M, lbl_current_ink_Y, lbl_current_ink_K};
    QToolButton *indicators[4] = {lbl_ink_C, lbl_ink_M, lbl_ink_Y, lbl_ink_K};
    QWidget *notices[4] = {lbl_Notice_CurrentInk_C, lbl_Notice_CurrentInk_M, lbl_Notice_CurrentInk_Y,
                           lbl_Notice_CurrentInk_K};
    const QString remaining[4] = {printerInfo->remainInkC, printerInfo->remainInkM, printerInfo->remainInkY,
                                  printerInfo->remainInkK};
    const InkCartridgeInfo &ink = printerInfo->inkCartridges;
    const QString serials[4] = {ink.serialNumberC, ink.serialNumberM, ink.serialNumberY, ink.serialNumberK};
    const char *prefixes[4] = {"c", "m", "y", "k"};

    // Every model starts from the unknown look, so values of a previously selected printer do not
    // linger.
    for (int i = 0; i < 4; ++i) {
        values[i]->setText(QStringLiteral("--%"));
        pictures[i]->setPixmap(resourcePixmap(QStringLiteral("kcmy_zero.png")));
    }
    const QString code = currentModelCode();
    const bool colourModel = startsWithAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"});
    const bool fourCartridges = startsWithAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1JCXA0", "vo1VE7D0"});
    const bool singleSet = code.startsWith(QLatin1String("ts1MWCA0"));
    if (colourModel && fullColorPrint) {
        // The serial "XXX" stands for a cartridge that is not there; its text stays at "--%".
        for (int i = 0; i < 4; ++i)
            if (serials[i] != QLatin1String("XXX"))
                values[i]->setText(remaining[i] + QLatin1Char('%'));
        // ts1MWCA0 has one ink set without a separate black, so the black row is hidden for it and
        // shown again for the other colour models.
        lbl_CurrentColorInkValue_K->setVisible(!singleSet);
        lbl_CurrentColorInkTitle_K->setVisible(!singleSet);
        if (singleSet)
            lbl_Notice_CurrentInk_K->hide();
        for (int i = 0; i < 4; ++i)
            pictures[i]->setPixmap(resourcePixmap(levelPictureName(QLatin1String(prefixes[i]), remaining[i])));
        // Alarms from an earlier check are taken back before the cartridges are looked at again.
        for (int i = 0; i < 4; ++i) {
            indicators[i]->setStyleSheet(QLatin1String(kInkIndicatorNormal));
            notices[i]->hide();
        }
        lbl_NoticeEstimated_K->hide();
        if (printerInfo->isConnected) {
            for (int i = 0; i < 3; ++i) {
                // Four-cartridge models are judged colour by colour. The single set has one
                // serial, so when it is missing all three colours raise the alarm together.
                const bool missing = (fourCartridges && serials[i] == QLatin1String("XXX"))
                                     || (singleSet && ink.serialNumber == QLatin1String("XXX"));
                if (!missing)
                    continue;
                lbl_NoticeEstimated_K->show();
                indicators[i]->setStyleSheet(QLatin1String(kInkIndicatorAlarm));
                notices[i]->show();
                pictures[i]->setPixmap(resourcePixmap(QStringLiteral("kcmy_zero.png")));
            }
            // Black is handled outside the loop because the single set does not have it. Its
            // absence also stops the print here, while the loop above raises alarms without
            // touching the button.
            if (fourCartridges && serials[3] == QLatin1String("XXX")) {
                lbl_ink_K->setStyleSheet(QLatin1String(kInkIndicatorAlarm));
                lbl_NoticeEstimated_K->show();
                lbl_Notice_CurrentInk_K->show();
                lbl_current_ink_K->setPixmap(resourcePixmap(QStringLiteral("kcmy_zero.png")));
                btn_Print->setEnabled(false);
            } else if (singleSet) {
                lbl_ink_K->hide();
                lbl_Notice_CurrentInk_K->hide();
            }
            // PRINT is refused when no counted colour has ink left: 0, 0, 5 and 0 still passes. An
            // unknown "--" converts to 0 and so counts as empty.
            const bool empty = code.contains(QLatin1String("ts1MWCA0"))
                                   ? remaining[0].toDouble() <= 0 && remaining[1].toDouble() <= 0
                                         && remaining[2].toDouble() <= 0
                                   : remaining[0].toDouble() <= 0 && remaining[1].toDouble() <= 0
                                         && remaining[2].toDouble() <= 0 && remaining[3].toDouble() <= 0;
            if (empty)
                btn_Print->setEnabled(false);
        }
    }
    // Models without colour ink keep the reset look, except that a level reported as "--" takes
    // the kcmy_00 picture.
    if (printerInfo->isConnected && !colourModel)
        for (int i = 0; i < 4; ++i)
            if (remaining[i] == QLatin1String("--"))
                pictures[i]->setPixmap(resourcePixmap(QStringLiteral("kcmy_00.png")));
}

void RedEzuzaru::BeforePrintStatusCheck()
{
    // PRINT starts enabled and the checks below take it away. checkFilamentSupplyA must come
    // before checkPrinterMatch, which reads the button to learn whether printing was still
    // allowed.
    btn_Print->setEnabled(true);
    showInkLevels();
    // Negative lengths become 0 before the supply checks run.
    for (double &use : nozzleFilamentMetres)
        use = std::max(0.0, use);
    printerInfo->updatePrinterInfo();
    checkFilamentSupplyA();
    checkPrinterMatch();
    checkFilamentSupplyB();

    const QString code = currentModelCode();
    const bool printBed = startsWithAny(code, {"ts1JA0A0", "ts1JPXA0", "ts1JPXC0", "ts1JPXB0", "ts1JPXD0", "ts1FPEA0"});
    widgetPrintBed->setVisible(printBed);
    line_PrintBed->setVisible(printBed);
    printerInfo->updatePrinterList();
    lbl_WarningAutoLeveling->setVisible(printerInfo->isConnected && printerInfo->isAutoLeveling);
    lbl_TemperatureWarring->setVisible(
        startsWithAny(code, {"ts1MW0A0", "ts1MX0A0", "ro1RE0R0", "ts1MW0C0", "do1VE0D0", "ts1MX0B0"}));
    // This comes last so that no earlier step can leave PRINT enabled without a connection.
    if (!printerInfo->isConnected)
        btn_Print->setEnabled(false);
}

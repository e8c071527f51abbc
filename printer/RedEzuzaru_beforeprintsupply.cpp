// The before-print panel's filament rows: what the job uses against what the
// printer's spools hold.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "records/ModelCodeTests.h"
#include "printer/PrinterInfo.h"

namespace {

using modelcodes::startsWithAny;

void setRedText(std::initializer_list<QLabel *> labels, bool red)
{
    for (QLabel *label : labels)
        label->setStyleSheet(red ? QStringLiteral("QLabel { color: red }") : QStringLiteral("QLabel { color: black }"));
}

bool withoutTag(const QString &serial)
{
    return serial.isEmpty() || serial == kTaglessSpoolSerial || serial.contains(QLatin1String("--"));
}

QString formattedUse(double metres)
{
    return QString::number(metres, 'f', 3);
}

const std::initializer_list<const char *> kTaglessModels = {"ts1SW0A0", "ts1JP0A0", "DudidarER10", "ZezovorUZ10",
                                                            "ts1JPWA0", "ts1JA0A0", "ts1JPXA0", "ts1JPXB0",
                                                            "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"};

} // namespace

void RedEzuzaru::checkFilamentSupplyA()
{
    const QString code = currentModelCode();
    const QString target = lbl_TargetPrinterValue->text();
    const bool hexaTarget = code.startsWith(QLatin1String("zu1DA3V0")) && target == QLatin1String("HexaRig300 xT");
    const QString type = printerInfo->nozzles[0].nozzleType;
    const bool hardened = type == QLatin1String("155") || type == QLatin1String("156");
    const bool copper = type == QLatin1String("140") || type == QLatin1String("142");
    const QString n1 = printerInfo->nozzle1Filament;
    const QString n2 = printerInfo->nozzle2Filament;
    const bool fpeKeeps = code.startsWith(QLatin1String("ts1FPEA0"));
    const double use1 = nozzleFilamentMetres[0];

    // Spool 1 empty.
    const double rem1 = printerInfo->filament1Remaining.toDouble();
    if (rem1 <= 0) {
        if (hexaTarget && hardened) {
            const bool stop = n2 == QLatin1String("2") || n2 == QLatin1String("0");
            if (stop)
                setRedText({lbl_UseCartridge1Value, lbl_CurrentCartridge1Value}, true);
            btn_Print->setEnabled(!stop);
        } else if (hexaTarget) {
            btn_Print->setEnabled(true);
        } else {
            setRedText({lbl_UseCartridge1Value, lbl_CurrentCartridge1Value}, true);
            if (!(fpeKeeps && btn_Print->isEnabled()))
                btn_Print->setEnabled(false);
        }
    } else {
        setRedText({lbl_UseCartridge1Value, lbl_CurrentCartridge1Value, lbl_UseCartridge2Value, lbl_CurrentCartridge2Value},
              false);
    }

    // Spool 2 empty.
    if (printerInfo->filament2Remaining == QLatin1String("0") && hexaTarget) {
        if (hardened) {
            const bool stop = n2 == QLatin1String("3") || n2 == QLatin1String("0");
            if (stop)
                setRedText({lbl_UseCartridge1Value, lbl_CurrentCartridge2Value}, true);
            btn_Print->setEnabled(!stop);
        } else {
            const bool stop = n1 == QLatin1String("0") && n2 == QLatin1String("0");
            if (stop)
                setRedText({lbl_UseCartridge2Value, lbl_UseCartridge1Value, lbl_CurrentCartridge2Value}, true);
            btn_Print->setEnabled(!stop);
        }
    } else {
        setRedText({lbl_UseCartridge2Value, lbl_CurrentCartridge2Value}, false);
    }

    // Second-spool rows.
    if (startsWithAny(code, {"zu1DA3V0", "vo1VE7D0", "de1ZE1Z0"})) {
        lbl_Filament2CurrentUsageTitle->show();
        lbl_CurrentCartridge2Value->show();
        const bool both = dualNozzleMode || printFileInfo.controlMode == QLatin1String("2")
                          || printFileInfo.controlMode == QLatin1String("4");
        lbl_Filament2EstimatedTitle->setVisible(both);
        lbl_UseCartridge2Value->setVisible(both);
    } else {
        for (QWidget *w : {static_cast<QWidget *>(lbl_Filament2CurrentUsageTitle),
                           static_cast<QWidget *>(lbl_CurrentCartridge2Value),
                           static_cast<QWidget *>(lbl_Filament2EstimatedTitle),
                           static_cast<QWidget *>(lbl_UseCartridge2Value)})
            w->hide();
    }

    if (currentPrinter.SWPublishVersion == QLatin1String("1"))
        printerInfo->isOpenFilament = false;

    // Spool 1 shortage.
    const bool laser = printerInfo->nozzles[0].isLaserHead;
    QString c1 = printerInfo->filament1Remaining;
    const bool tagged1 = printerInfo->filament1Serial != kTaglessSpoolSerial;
    if (code.startsWith(QLatin1String("zu1DA3V0"))) {
        if (copper) {
            c1 = n1 == QLatin1String("2")   ? printerInfo->filament1Remaining
                 : n1 == QLatin1String("3") ? printerInfo->filament2Remaining
                                            : QStringLiteral("0");
            QLabel *spoolLabel = n1 == QLatin1String("2")   ? lbl_CurrentCartridge1Value
                                 : n1 == QLatin1String("3") ? lbl_CurrentCartridge2Value
                                                            : nullptr;
            if (tagged1 && use1 > c1.toDouble() && !laser) {
                setRedText({lbl_UseCartridge1Value}, true);
                if (spoolLabel)
                    setRedText({spoolLabel}, true);
                if (use1 > 0 && c1 == QLatin1String("0"))
                    btn_Print->setEnabled(false);
            }
        }
    } else if (tagged1 && use1 > c1.toDouble() && !laser) {
        setRedText({lbl_UseCartridge1Value, lbl_CurrentCartridge1Value}, true);
        if (use1 > 0 && c1 == QLatin1String("0") && !(fpeKeeps && btn_Print->isEnabled()))
            btn_Print->setEnabled(false);
    }

    // Spool 1 texts.
    lbl_UseCartridge1Value->setText(QStringLiteral("%1m").arg(formattedUse(use1)));
    if (printerInfo->isConnected && withoutTag(printerInfo->filament1Serial)) {
        lbl_CurrentCartridge1Value->setText(QStringLiteral("--m"));
        if (startsWithAny(code, kTaglessModels) && startsWithAny(target, kTaglessModels))
            btn_Print->setEnabled(true);
    } else {
        lbl_CurrentCartridge1Value->setText(QStringLiteral("%1m").arg(c1));
    }
}

void RedEzuzaru::checkFilamentSupplyB()
{
    const QString code = currentModelCode();
    const bool laser = printerInfo->nozzles[0].isLaserHead;
    const double use2 = nozzleFilamentMetres[1];
    const bool tagged2 = printerInfo->filament2Serial != kTaglessSpoolSerial;
    const auto spool2Texts = [&] {
        QString use = formattedUse(use2);
        if (withoutTag(printerInfo->filament2Serial)) {
            // Whole metres drop their zero decimals: 12 reads "12." and 1000 keeps its zeros.
            if (use.endsWith(QLatin1String(".000")))
                use.chop(3);
            lbl_CurrentCartridge2Value->setText(QStringLiteral("--m"));
        } else {
            if (use.endsWith(QLatin1String(".000")))
                use.chop(4);
            lbl_CurrentCartridge2Value->setText(QStringLiteral("%1m").arg(printerInfo->filament2Remaining));
        }
        lbl_UseCartridge2Value->setText(QStringLiteral("%1m").arg(use));
        if (lbl_UseCartridge2Value->text() == QLatin1String("0m") || lbl_UseCartridge2Value->text() == QLatin1String("0.m"))
            lbl_UseCartridge2Value->setText(QStringLiteral("0.000m"));
    };

    if (code.startsWith(QLatin1String("zu1DA3V0"))) {
        const QString n2 = printerInfo->nozzle2Filament;
        const QString c2 = n2 == QLatin1String("2")   ? printerInfo->filament1Remaining
                           : n2 == QLatin1String("3") ? printerInfo->filament2Remaining
                                                      : QStringLiteral("0");
        if (tagged2 && use2 > c2.toDouble() && !laser) {
            setRedText({lbl_UseCartridge2Value}, true);
            if (n2 == QLatin1String("2"))
                setRedText({lbl_CurrentCartridge1Value}, true);
            else if (n2 == QLatin1String("3"))
                setRedText({lbl_CurrentCartridge2Value}, true);
            if (use2 > 0 && c2 == QLatin1String("0"))
                btn_Print->setEnabled(false);
        }
        spool2Texts();
        if (!printerInfo->isConnected) {
            setRedText({lbl_CurrentCartridge1Value, lbl_CurrentCartridge2Value}, true);
            setRedText({lbl_UseCartridge2Value}, false);
        }
    } else if (code.startsWith(QLatin1String("vo1VE7D0"))) {
        const QString rem2 = printerInfo->filament2Remaining;
        if (tagged2 && use2 > rem2.toDouble() && !laser) {
            setRedText({lbl_UseCartridge2Value, lbl_CurrentCartridge2Value}, true);
            if (use2 > 0 && rem2 == QLatin1String("0"))
                btn_Print->setEnabled(false);
        }
        spool2Texts();
    } else if (code.startsWith(QLatin1String("de1ZE1Z0"))) {
        // Its second nozzle's estimate is shown too: it must be the print's,
        // not the text the page was built with.
        spool2Texts();
    }
    if (plainGcodeLoaded)
        lbl_UseCartridge1Value->setText(QStringLiteral("--m"));
}

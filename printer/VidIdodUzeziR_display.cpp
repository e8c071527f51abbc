// The dashboard's printer and consumables sections: identity, the network
// box, job count, temperatures, filament cards, connection icon, ink levels
// and the firmware notice.

#include "printer/VidIdodUzeziR.h"

#include "app/ScreenDensity.h"
#include "app/core/ProcessState.h"
#include "printer/DashboardComplete.h"
#include "printer/DashboardStyles.h"
#include "printer/FilamentCardCheck.h"
#include "printer/FirmwareUpgrade.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziRForm.h"
#include "records/ModelCodeTests.h"
#include "app/core/ProgramExit.h"

#include <QSettings>

namespace {

// One lookup row. Codes are matched as substrings of the reported name, so a code counts wherever
// it stands in that name. Rows without a second code keep `second` null, and the loop in
// showPrinterIdentity() tests for that before building a string from it.
struct NameRow
{
    const char *first;
    const char *second;   // a second code that also matches, or null
    const char *name;
};

// Display names of the printers a network box can stand in front of; the
// first row whose code the reported name contains wins.
const NameRow kPrinterNames[] = {
    {"tsF100B0", "tsF100A0", "VUR F100"},      {"tsF200B0", "tsF200A0", "VUR F200"},
    {"tsF10SA0", nullptr, "VUR F100 S"},       {"tsF110B0", nullptr, "VUR F110"},
    {"ts1J00A0", nullptr, "VUR Junior"},       {"ts1JW0A0", nullptr, "VUR Junior W"},
    {"ts1JS0A0", nullptr, "VUR Junior S"},     {"ts1MX0B0", nullptr, "VUR Mini X Plus"},
    {"ts1MX0A0", nullptr, "VUR Mini X"},       {"ts1MW0A0", nullptr, "VUR Mini W"},
    {"ro1RE0R0", nullptr, "VUR Mini R"},       {"ts2JW0A0", nullptr, "VUR Junior 2 W"},
    {"tsF1W0A0", "ZezovorUZ10", "VUR F1 W"},   {"tsF1WSA0", "DudidarER10", "VUR F1 WS"},
    {"ts1SW0A0", nullptr, "VUR Super W"},      {"ts1JP0A0", nullptr, "VUR Junior Pro"},
    {"ts1JA0A0", nullptr, "VUR Junior A"},     {"ts1JSOA0", nullptr, "VUR Junior SO"},
    {"ts1CP0A0", nullptr, "VUR Color Pro"},    {"ts1MW0C0", nullptr, "VUR Mini W Plus"},
    {"ts1CPSA0", nullptr, "VUR Color Pro S"},  {"do1VE0D0", nullptr, "VUR Nano"},
    {"zu1DA3V0", nullptr, "VUR Pro Dual"},     {"ts1JPWA0", nullptr, "VUR Junior Pro W"},
    {"ts1MWCA0", nullptr, "VUR Mini W Color"}, {"ts1JPXA0", nullptr, "VUR Junior Pro X"},
    {"ts1JPXB0", nullptr, "VUR Junior Pro X B"}, {"ts1JPXC0", nullptr, "VUR Junior Pro X C"},
    {"ts1JPXD0", nullptr, "VUR Junior Pro X D"}, {"ts1JCXA0", nullptr, "VUR Junior Color X"},
};

// Materials by the code derived from the spool's serial number.
QString materialName(int code, bool secondSpool)
{
    // These codes give the same name for either spool; 50 and 51 share one name. An unlisted code
    // leaves the switch and goes on to the check for spool 1 below.
    switch (code) {
    case 41: return QStringLiteral("ABS");
    case 42: return QStringLiteral("Anti-Bact");
    case 45: return QStringLiteral("VUR Carbon Fiber");
    case 46: return QStringLiteral("Flexible");
    case 47: return QStringLiteral("PETG");
    case 50:
    case 51: return QStringLiteral("PLA");
    case 52: return QStringLiteral("Color Inkjet PLA");
    case 54: return QStringLiteral("Tough PLA");
    case 56: return QStringLiteral("PVA");
    case 59: return QStringLiteral("Nylon");
    case 72: return QStringLiteral("PC");
    case 74: return QStringLiteral("TPU");
    case 77: return QStringLiteral("Premium Metallic PLA");
    default: break;
    }
    // These four names are given to spool 1 only. Code 88, for example, yields "PET CF15" for
    // spool 1 but "--" for spool 2.
    if (!secondSpool) {
        switch (code) {
        case 88: return QStringLiteral("PET CF15");
        case 177: return QStringLiteral("PAHT CF15");
        case 182: return QStringLiteral("PP GF30");
        case 183: return QStringLiteral("Metal 316L");
        default: break;
        }
    }
    // Also the answer for code 0, which is what toInt() hands over when the stored code is empty
    // or not a number.
    return QStringLiteral("--");
}

using modelcodes::containsAny;
using modelcodes::startsWithAny;

// "123.45" loses its decimals; shorter texts such as "1.23" keep them.
QString trimmedRemaining(QString text)
{
    // Only the point and the two characters after it are removed, so the text may carry at most
    // two decimals. "12.34" has five characters and becomes "12". The markers "-1" and "-0"
    // contain no point and pass through unchanged, which showFilamentCards() relies on when it
    // compares the result with them.
    const int dot = text.indexOf(QLatin1Char('.'));
    if (text.size() > 4 && dot >= 0)
        text.remove(dot, 3);
    return text;
}

// Negative lengths are shown as zero: -5 gives "/0m" and 240 gives "/240m". The length of this
// text later decides the font size in showFilamentCards().
QString totalText(int metres)
{
    return QStringLiteral("/%1m").arg(metres < 1 ? 0 : metres);
}

// Sizes are in points, which take more pixels as the logical dpi rises. Callers therefore pass
// smaller numbers on denser screens to keep the text inside its label.
QFont boldCalibri(int points)
{
    QFont font(QStringLiteral("Calibri"), points);
    font.setBold(true);
    return font;
}

// Picks the picture for a percentage by rounding up to the next ten: "34" with colour 'c' gives
// c_40%.png, "10" stays at 10, and anything above 90 gives 100. Zero, empty and non-numeric texts
// share the one empty picture, whatever the colour.
QString inkLevelPicture(const QString &remain, char colour)
{
    bool ok = false;
    const double value = remain.toDouble(&ok);
    if (!ok || value == 0 || remain == QLatin1String("--"))
        return QStringLiteral(":/REDEzuzaru/Resource/kcmy_00.png");
    int step = 100;
    for (int level = 10; level <= 90; level += 10)
        if (value <= level) {
            step = level;
            break;
        }
    return QStringLiteral(":/REDEzuzaru/Resource/%1_%2%.png").arg(QLatin1Char(colour)).arg(step);
}

} // namespace

// Works in layers: the configured name and logo are set first, then particular models overwrite
// them, so the general part has to stay on top. showWifiBoxSection() clears the name again for a
// box without a printer, which lasts only if it runs after this method.
void VidIdodUzeziR::showPrinterIdentity()
{
    // The shortening is done on a copy, so the comparison below still sees the full configured
    // name. Names taken from kPrinterNames further down are set as they stand, without the "Jr."
    // form.
    QString name = currentPrinter.PrinterName;
    name.replace(QLatin1String("Junior"), QLatin1String("Jr."));
    ui->lbl_PrinterName->setText(name);
    if (currentPrinter.PrinterName == QLatin1String("ZaviDev200 xTCS (Color AiO)")) {
        // This long name needs a smaller font than usual: 10 points at 96 dpi, 8 at 120 and 6 at
        // 144.
        const int dpi = voz::screenLogicalDpiX();
        ui->lbl_PrinterName->setFont(boldCalibri(dpi > 132 ? 6 : dpi > 96 ? 8 : 10));
    }
    // If no logo is configured, or the picture can't be loaded, the label keeps the one it already
    // shows.
    const QPixmap logo(QStringLiteral(":/DashBoard/Resource/") + currentPrinter.LogoImage);
    if (!currentPrinter.LogoImage.isEmpty() && !logo.isNull())
        ui->lbl_Logo->setPixmap(logo);
    const QString &models = currentPrinter.PrinterModels;
    if (models.contains(QLatin1String("ts1MW0C0"))) {
        // The serial number decides between the two pictures only while the printer is connected;
        // otherwise the standard one is used.
        const bool us = printerInfo->isConnected && voz::isUsPrinterSerial(printerInfo->printerSerial);
        ui->lbl_Logo->setPixmap(QPixmap(us ? QStringLiteral(":/DashBoard/Resource/btn_miniw+US.png")
                                           : QStringLiteral(":/DashBoard/Resource/btn_MiniV+.png")));
    } else if (models.contains(QLatin1String("ts1WB0A0"))) {
        if (!printerInfo->isWifiPrinterConnected) {
            ui->lbl_Logo->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/btn_WiFiBox2.png")));
        } else {
            // From here on the name comes from the printer behind the box, not from the configured
            // entry, which describes the box itself.
            const QString &reported = printerInfo->printerModelName;
            bool named = false;
            for (const NameRow &row : kPrinterNames)
                if (reported.contains(QLatin1String(row.first))
                    || (row.second && reported.contains(QLatin1String(row.second)))) {
                    ui->lbl_PrinterName->setText(QLatin1String(row.name));
                    named = true;
                    break;
                }
            // Fallback for printers the table doesn't list. Here the first test looks at the
            // configured model codes and only the second at the reported name, which must begin
            // with the code. If neither fits, the configured name set at the top remains.
            if (!named) {
                if (models.contains(QLatin1String("vo1VE7D0")) || models.contains(QLatin1String("de1ZE1Z0"))) {
                    ui->lbl_PrinterName->setText(models.contains(QLatin1String("vo1VE7D0"))
                                                     ? QStringLiteral("VUR Color Dual")
                                                     : QStringLiteral("VUR Pro Large"));
                    ui->lbl_Logo->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/btn_Color.png")));
                } else if (reported.startsWith(QLatin1String("ts1FPEA0"))) {
                    ui->lbl_PrinterName->setText(QStringLiteral("VUR Fine Pro"));
                }
            }
        }
    }
}

// False when a network box without a printer behind it made its own display.
bool VidIdodUzeziR::showWifiBoxSection()
{
    // The model code alone isn't enough: the box counts only once both its address and its mode
    // name are known. Until then it's treated below like a directly connected printer.
    const bool box = currentPrinter.PrinterModels.contains(QLatin1String("ts1WB0A0"))
        && !printerInfo->wlanPrinterIp.isEmpty() && !printerInfo->modeName.isEmpty();
    // Box without a printer: everything that describes a printer is hidden, the explanation and
    // the troubleshooting button take its place, and the caller learns from the false result that
    // this display is final.
    if (box && !printerInfo->isWifiPrinterConnected) {
        ui->btn_WifiBox_Image->show();
        ui->lbl_WifiBox_Image->show();
        ui->btn_WifiBox_Image->setEnabled(true);
        for (QWidget *w : {static_cast<QWidget *>(ui->lbl_Extruder_Image), static_cast<QWidget *>(ui->lbl_Extruder_Unit),
                           static_cast<QWidget *>(ui->lbl_Extruder_Value), static_cast<QWidget *>(ui->lbl_Filament_Image),
                           static_cast<QWidget *>(ui->lbl_Filament_RemainLength),
                           static_cast<QWidget *>(ui->lbl_Filament_TotalLength), static_cast<QWidget *>(ui->lbl_Filament_Type),
                           static_cast<QWidget *>(ui->lbl_SetUp_Image), static_cast<QWidget *>(ui->lbl_Camera_Image),
                           static_cast<QWidget *>(ui->lbl_Notice), static_cast<QWidget *>(ui->lbl_Notice_Dual),
                           static_cast<QWidget *>(ui->btn_Extruder_Image), static_cast<QWidget *>(ui->btn_Filament_Image),
                           static_cast<QWidget *>(ui->btn_SetUp_Image), static_cast<QWidget *>(ui->btn_Resume),
                           static_cast<QWidget *>(ui->btn_Cancel), static_cast<QWidget *>(ui->lbl_PrintBed_2),
                           static_cast<QWidget *>(ui->btn_PrintBed_2), static_cast<QWidget *>(ui->lbl_PrintBed_Unit_2),
                           static_cast<QWidget *>(ui->lbl_PrintBed_Value_2), static_cast<QWidget *>(ui->btn_Pause)})
            w->hide();
        ui->lbl_WifiBox_no_printer->setText(
            tr("You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box "
               "is connected via USB to your printer."));
        ui->lbl_WifiBox_no_printer->show();
        ui->btn_TroubleshootOffline_2->setEnabled(true);
        ui->btn_TroubleshootOffline_2->show();
        ui->stackedWidget->setCurrentIndex(0);
        ui->lbl_PrinterStatusBack->setStyleSheet(QStringLiteral("background-color:rgb(134, 134, 134);"));
        ui->lbl_PrinterStatus->setStyleSheet(QStringLiteral("color:rgb(255, 255, 255);"));
        ui->lbl_PrinterStatus->setText(tr("No Printer Connected"));
        ui->btn_Complete->hide();
        // The completion window may not have been created yet, hence the test.
        if (dashboardComplete)
            dashboardComplete->hide();
        ui->TopStackedWidget->hide();
        // Both request flags are dropped along with the completion display, so neither outlasts
        // the printer's disappearance.
        completeRequested = false;
        cancelRequested = false;
        // With the printer's tiles hidden, the box tile moves to the top left corner. Button and
        // label share one position and must be moved together, here and below.
        ui->btn_WifiBox_Image->move(12, 10);
        ui->lbl_WifiBox_Image->move(12, 10);
        ui->lbl_PrinterName->clear();
        return false;
    }

    // Undoes the hiding above, since widgets stay hidden until shown again. The notices are left
    // to showFirmwareNotice() and TopStackedWidget to showInkLevels(); btn_Pause, btn_Complete and
    // the camera image aren't brought back here.
    for (QWidget *w : {static_cast<QWidget *>(ui->btn_Resume), static_cast<QWidget *>(ui->btn_Cancel),
                       static_cast<QWidget *>(ui->lbl_Extruder_Image), static_cast<QWidget *>(ui->lbl_Extruder_Unit),
                       static_cast<QWidget *>(ui->lbl_Extruder_Value), static_cast<QWidget *>(ui->lbl_Filament_Image),
                       static_cast<QWidget *>(ui->lbl_Filament_RemainLength), static_cast<QWidget *>(ui->lbl_Filament_TotalLength),
                       static_cast<QWidget *>(ui->lbl_Filament_Type), static_cast<QWidget *>(ui->lbl_SetUp_Image),
                       static_cast<QWidget *>(ui->btn_Extruder_Image), static_cast<QWidget *>(ui->btn_Filament_Image),
                       static_cast<QWidget *>(ui->btn_SetUp_Image)})
        w->show();
    ui->lbl_WifiBox_no_printer->hide();
    ui->btn_TroubleshootOffline_2->setEnabled(false);
    ui->btn_TroubleshootOffline_2->hide();
    // Only these models get the bed tile in this layout. It must be shown or hidden before the box
    // tile is placed, because that placement depends on it.
    const bool bedTile = startsWithAny(printerInfo->printerModelName,
                                       {"ts1JPXA0", "ts1JPXC0", "ts1SW0A0", "tsF1WSA0", "tsF1W0A0", "ts1FPEA0"});
    for (QWidget *w : {static_cast<QWidget *>(ui->lbl_PrintBed_2), static_cast<QWidget *>(ui->btn_PrintBed_2),
                       static_cast<QWidget *>(ui->lbl_PrintBed_Unit_2), static_cast<QWidget *>(ui->lbl_PrintBed_Value_2)})
        w->setVisible(bedTile);
    if (box) {
        // The box tile takes the bed tile's place when there is none (x 12), and otherwise stands
        // to the right of it (x 128). isHidden() is used because it reports the widget's own
        // setting even while the window isn't on screen; isVisible() would be false then.
        const QPoint place = ui->btn_PrintBed_2->isHidden() ? QPoint(12, 120) : QPoint(128, 120);
        ui->btn_WifiBox_Image->move(place);
        ui->lbl_WifiBox_Image->move(place);
    } else {
        ui->btn_WifiBox_Image->hide();
        ui->lbl_WifiBox_Image->hide();
        ui->btn_WifiBox_Image->setEnabled(false);
        ui->btn_WifiBox_Image->move(12, 10);
        ui->lbl_WifiBox_Image->move(12, 10);
        // The queue tile is switched only when no box is in use; with a box its visibility stays
        // as it was.
        const bool noQueue = startsWithAny(printerInfo->printerModelName, {"vo1VE7D0", "de1ZE1Z0"});
        for (QWidget *w : {static_cast<QWidget *>(ui->btn_PrintQueue), static_cast<QWidget *>(ui->lbl_tasks),
                           static_cast<QWidget *>(ui->lbl_tasksUnit), static_cast<QWidget *>(ui->lbl_PrintQueue)})
            w->setVisible(!noQueue);
    }
    return true;
}

// Counts all entries in the queue, so an empty queue shows 0.
void VidIdodUzeziR::showJobCount()
{
    ui->lbl_tasks->setText(QString::number(printerInfo->printQueue.size()));
}

// Chooses one of three layouts by the start of the reported name: the zu1DA3V0 layout, the two
// models with separate nozzle entries, and a single extruder for the rest. Each branch writes only
// its own labels, and those of the other layouts keep their last text.
void VidIdodUzeziR::showTemperatures()
{
    using namespace DashboardStyles;
    const QString &reported = printerInfo->printerModelName;
    // The second extruder's button is touched only at this status. A status text that isn't a
    // number becomes 0 and so doesn't count as ready.
    const bool ready = printerInfo->printerStatus.toInt() == 9511;
    const PrinterInfo::NozzleInfo &nozzle1 = printerInfo->nozzles[0];
    // Reads the state back from the status label, so that label must already hold its current,
    // translated text. While it says "Detecting..." the button is grey and disabled; otherwise it
    // is white and enabled.
    auto secondExtruderWhileDetecting = [this] {
        const bool detecting = ui->lbl_PrinterStatus->text() == tr("Detecting...");
        ui->btn_Extruder2_Image->setEnabled(!detecting);
        ui->btn_Extruder2_Image->setStyleSheet(QLatin1String(detecting ? kMenuGrey : kMenuWhite));
    };
    if (reported.startsWith(QLatin1String("zu1DA3V0"))) {
        // The nozzle type is compared as text. Any type other than these two, including an empty
        // one, is handled as a single head.
        const bool twoHeads = nozzle1.nozzleType == QLatin1String("140") || nozzle1.nozzleType == QLatin1String("142");
        if (!twoHeads) {
            if (ready) {
                ui->btn_Extruder2_Image->setEnabled(false);
                ui->btn_Extruder2_Image->setStyleSheet(QLatin1String(kMenuGrey));
            }
            // With a single head the reading for extruder 1 is taken from temperature2, not from
            // temperature as in the branch below.
            ui->lbl_Extruder1_Value->setText(QString::number(nozzle1.temperature2));
            ui->lbl_Extruder2_Value->setText(QStringLiteral("--"));
        } else {
            if (ready)
                secondExtruderWhileDetecting();
            ui->lbl_Extruder1_Value->setText(QString::number(nozzle1.temperature));
            ui->lbl_Extruder2_Value->setText(QString::number(nozzle1.temperature2));
        }
        ui->btn_Chamber->setEnabled(true);
        ui->lbl_chamber_Value->setText(printerInfo->chamber1TemperatureText);
        ui->lbl_PrintBed_Value->setText(printerInfo->bedTemperatureText);
    } else if (startsWithAny(reported, {"vo1VE7D0", "de1ZE1Z0"})) {
        if (ready)
            secondExtruderWhileDetecting();
        ui->lbl_Extruder1_Value->setText(QString::number(nozzle1.temperature));
        // These models keep the second extruder in its own nozzle entry, whereas the zu1DA3V0
        // branch finds both readings in entry 0.
        ui->lbl_Extruder2_Value->setText(QString::number(printerInfo->nozzles[1].temperature));
        // These models get no chamber reading, so the button is disabled and the value blanked,
        // which also removes a value left by another printer.
        ui->btn_Chamber->setEnabled(false);
        ui->lbl_chamber_Value->setText(QStringLiteral("--"));
        ui->lbl_PrintBed_Value->setText(printerInfo->bedTemperatureText);
    } else {
        ui->lbl_Extruder_Value->setText(printerInfo->nozzle1TemperatureText);
        ui->lbl_PrintBed_Value_2->setText(printerInfo->bedTemperatureText);
    }
}

// The order matters: lengths are written first, then overridden for missing or foreign cards, and
// only then are fonts chosen, because their size depends on the final label texts. Material names
// and the display for foreign cards come last.
void VidIdodUzeziR::showFilamentCards()
{
    // Spool 1.
    QString remaining = trimmedRemaining(printerInfo->filament1Remaining);
    // Spool 1 appears in two sets of labels, lbl_Filament_ and lbl_Filament1_, which are filled
    // together here.
    QList<QLabel *> totals1 = {ui->lbl_Filament_TotalLength, ui->lbl_Filament1_TotalLength};
    // The marker "-1" blanks the total length, while "-0" blanks the remaining length and leaves
    // the total as it was. Any other text gets the real total.
    if (remaining == QLatin1String("-1")) {
        for (QLabel *l : totals1)
            l->setText(QStringLiteral("/--m"));
    } else if (remaining == QLatin1String("-0")) {
        remaining = QStringLiteral("--");
    } else {
        for (QLabel *l : totals1)
            l->setText(totalText(printerInfo->filament1TotalLength));
    }
    // A serial number made up only of dashes means that no card is present. This overrides the
    // lengths found above, so the test has to follow them.
    const QString noCard = QStringLiteral("--------------");
    if (printerInfo->filament1Serial == noCard) {
        ui->lbl_Filament_RemainLength->setText(QStringLiteral("--"));
        ui->lbl_Filament1_RemainLength->setText(QStringLiteral("--"));
        for (QLabel *l : totals1)
            l->setText(QStringLiteral("/--m"));
    } else {
        ui->lbl_Filament_RemainLength->setText(remaining);
        ui->lbl_Filament1_RemainLength->setText(remaining);
    }
    // Lengths aren't shown for a foreign card. The result is kept because it also decides the
    // picture and the visible labels at the end of the method.
    const bool foreign = voz::isForeignFilamentCard(printerInfo->filament1Serial);
    if (foreign) {
        ui->lbl_Filament_RemainLength->setText(QStringLiteral("--"));
        ui->lbl_Filament_TotalLength->setText(QStringLiteral("/--m"));
    }

    // Spool 2.
    QString remaining2 = trimmedRemaining(printerInfo->filament2Remaining);
    // Same markers as for spool 1, but with a single set of labels.
    if (remaining2 == QLatin1String("-1"))
        ui->lbl_Filament2_TotalLength->setText(QStringLiteral("/--m"));
    else if (remaining2 == QLatin1String("-0"))
        remaining2 = QStringLiteral("--");
    else
        ui->lbl_Filament2_TotalLength->setText(totalText(printerInfo->filament2TotalLength));
    // For spool 2 a plain "--" counts as a missing card as well.
    if (printerInfo->filament2Serial == noCard || printerInfo->filament2Serial == QLatin1String("--")) {
        ui->lbl_Filament2_RemainLength->setText(QStringLiteral("--"));
        ui->lbl_Filament2_TotalLength->setText(QStringLiteral("/--m"));
    } else {
        ui->lbl_Filament2_RemainLength->setText(remaining2);
    }

    // Fonts by length and by the screen's density.
    const QList<QLabel *> totals = {ui->lbl_Filament_TotalLength, ui->lbl_Filament1_TotalLength,
                                    ui->lbl_Filament2_TotalLength};
    // More than five characters makes a total long: "/240m" has five and gets 14 points, "/1000m"
    // has six and gets 12. One long total is enough to set longTotal, which the denser screens
    // below apply to all the filament labels.
    bool longTotal = false;
    for (QLabel *l : totals) {
        longTotal = longTotal || l->text().size() > 5;
        l->setFont(boldCalibri(l->text().size() > 5 ? 12 : 14));
    }
    const QList<QLabel *> filamentLabels = {ui->lbl_Filament_TotalLength,  ui->lbl_Filament1_TotalLength,
                                            ui->lbl_Filament2_TotalLength,  ui->lbl_Filament_RemainLength,
                                            ui->lbl_Filament1_RemainLength, ui->lbl_Filament2_RemainLength};
    const int dpi = voz::screenLogicalDpiX();
    // Above 96 dpi the sizes just set are replaced, so this has to come after the loop. The six
    // filament labels then share one size: at 120 dpi 12 points, or 10 with a long total; at 144
    // dpi 9 or 8.
    if (dpi > 96) {
        const bool high = dpi > 132;
        for (QLabel *l : filamentLabels)
            l->setFont(boldCalibri(longTotal ? (high ? 8 : 10) : (high ? 9 : 12)));
        // The temperature labels are resized only on these denser screens; at 96 dpi or less they
        // keep the font they have.
        for (QLabel *l : {ui->lbl_Extruder_Value, ui->lbl_Extruder1_Value, ui->lbl_Extruder2_Value, ui->lbl_PrintBed,
                          ui->lbl_PrintBed_Value, ui->lbl_PrintBed_2, ui->lbl_PrintBed_Value_2, ui->lbl_chamber_Value})
            l->setFont(boldCalibri(high ? 14 : 16));
        ui->lbl_Extruder_Unit->setFont(boldCalibri(high ? 10 : 12));
        ui->btn_PrintBed->setFont(boldCalibri(high ? 9 : 11));
        if (high)
            ui->btn_PrintBed_2->setFont(boldCalibri(9));
    }

    // The flag is what separates the spools: false admits the four extra materials for spool 1.
    const QString type1 = materialName(printerInfo->filament1MaterialCode.toInt(), false);
    ui->lbl_Filament_Type->setText(type1);
    ui->lbl_Filament1_Type->setText(type1);
    ui->lbl_Filament2_Type->setText(materialName(printerInfo->filament2MaterialCode.toInt(), true));

    // Hidden first, so that the mark doesn't linger when the condition below fails, for instance
    // after switching to a model outside the list.
    ui->lbl_3rdparty->hide();
    const bool cardModel = containsAny(currentModelCode(),
                                       {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0", "ts1JSOA0", "ts1JPWA0",
                                        "ts1MX0B0", "ts1JA0A0", "ts1JPXA0", "ts1JPXB0", "zu1DA3V0", "vo1VE7D0",
                                        "de1ZE1Z0", "ts1FPEA0"});
    // One serial number, from either spool, is enough to enter, but the outcome depends on spool
    // 1's card alone. If the condition fails, the labels and the picture stay as they were.
    if ((!printerInfo->filament1Serial.isEmpty() || !printerInfo->filament2Serial.isEmpty()) && cardModel) {
        // Visibility is set both ways, so a genuine spool brings back the labels that a foreign
        // one had hidden.
        for (QLabel *l : {ui->lbl_Filament_RemainLength, ui->lbl_Filament_TotalLength, ui->lbl_Filament_Type})
            l->setVisible(!foreign);
        ui->lbl_3rdparty->setVisible(foreign);
        ui->lbl_Filament_Image->setPixmap(QPixmap(foreign ? QStringLiteral(":/DashBoard/Resource/ic-card-filament-3rd_2x.png")
                                                          : QStringLiteral(":/DashBoard/Resource/btn_cartridge_setting_2x.png")));
    }
}

// Kind 0 is USB, 1 is WiFi and 2 is Ethernet. For any other kind the method returns early and the
// icon already shown stays.
void VidIdodUzeziR::showConnectionIcon()
{
    QString icon;
    switch (currentPrinter.connectionKind) {
    case 1: {
        // Larger means stronger here: up to 20 shows no signal, 21 to 30 weak, 31 to 40 normal,
        // and 41 or more full. Text that isn't a number becomes 0, and negative values also land
        // in the lowest step.
        const int rssi = printerInfo->wlanRssi.toInt();
        icon = rssi <= 20 ? QStringLiteral("ic_wifi_none_l@2x.png")
             : rssi <= 30 ? QStringLiteral("ic_wifi_weak_l@2x.png")
             : rssi <= 40 ? QStringLiteral("ic_wifi_normal_l@2x.png")
                          : QStringLiteral("ic_wifi_l@2x.png");
        break;
    }
    case 0:
        icon = QStringLiteral("ic_usb_l@2x.png");
        break;
    case 2:
        icon = QStringLiteral("ic-ethernet@2x.png");
        break;
    default:
        return;
    }
    ui->lbl_USBorWIFI->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/") + icon));
}

void VidIdodUzeziR::showInkLevels()
{
    // Models without ink levels get the panel hidden and put back to page 0 with its wide minimum
    // size, so nothing remains from a colour printer shown before.
    if (!startsWithAny(printerInfo->printerModelName, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"})) {
        ui->TopStackedWidget->hide();
        ui->TopStackedWidget->setCurrentIndex(0);
        ui->TopStackedWidget->setMinimumSize(361, 71);
        return;
    }
    // The panel must be shown explicitly, because both showWifiBoxSection() and the branch above
    // hide it.
    ui->TopStackedWidget->show();
    ui->TopStackedWidget->setCurrentIndex(1);
    // Ties one ink's data to its widgets so that a single loop serves all four colours.
    struct Ink
    {
        // A reference into printerInfo, not a copy. It's valid because the table lives only as
        // long as this call.
        const QString &remain;
        // The values 0 and 2 suppress the number; any other lets it show.
        int available;
        QLabel *picture;
        QLabel *value;
        char colour;
    };
    const Ink inks[] = {
        {printerInfo->remainInkC, printerInfo->inkAvailableC, ui->lbl_current_ink_C, ui->lbl_CurrentColorInkValue_C, 'c'},
        {printerInfo->remainInkM, printerInfo->inkAvailableM, ui->lbl_current_ink_M, ui->lbl_CurrentColorInkValue_M, 'm'},
        {printerInfo->remainInkY, printerInfo->inkAvailableY, ui->lbl_current_ink_Y, ui->lbl_CurrentColorInkValue_Y, 'y'},
        {printerInfo->remainInkK, printerInfo->inkAvailableK, ui->lbl_current_ink_K, ui->lbl_CurrentColorInkValue_K, 'k'},
    };
    for (const Ink &ink : inks) {
        // The picture follows the remaining amount alone, while the number below also depends on
        // `available`.
        ink.picture->setPixmap(QPixmap(inkLevelPicture(ink.remain, ink.colour)));
        // Keeps the label from interpreting the reported text as rich text.
        ink.value->setTextFormat(Qt::PlainText);
        // With `available` at 1, a remaining "45" shows as "45%"; with 0 or 2 the label shows
        // "--%".
        ink.value->setText(ink.available != 0 && ink.available != 2 ? ink.remain + QLatin1Char('%')
                                                                    : QStringLiteral("--%"));
    }
    // Replaces the wide minimum that the branch for other models sets.
    ui->TopStackedWidget->setMinimumSize(160, 140);
    // ts1MWCA0 shows only three colours. The black labels are set both ways, so they return when
    // another colour printer follows.
    const bool noBlack = printerInfo->printerModelName.startsWith(QLatin1String("ts1MWCA0"));
    for (QLabel *l : {ui->lbl_current_ink_K, ui->lbl_CurrentColorInkTitle_K, ui->lbl_CurrentColorInkValue_K})
        l->setVisible(!noBlack);
}

// Decides whether to offer a firmware upgrade. Excluded models leave at once; for the others the
// firmware information is refreshed, the bundled image is prepared, and the resulting state is
// combined with a flag to show or hide the notice.
void VidIdodUzeziR::showFirmwareNotice()
{
    const QString &reported = printerInfo->printerModelName;
    const QList<QLabel *> notices = {ui->lbl_Notice, ui->lbl_Notice_Dual, ui->lbl_Notice_2, ui->lbl_Notice_3};
    // Used for both ways of having no notice. It tests firmwareUpgrade because the excluded models
    // can get here before that window exists.
    auto hideNotice = [&] {
        ui->btn_FwUpgrade_Image->setEnabled(false);
        ui->btn_FwUpgrade_Image_2->setEnabled(false);
        for (QLabel *l : notices)
            l->hide();
        if (firmwareUpgrade)
            firmwareUpgrade->hide();
    };
    // The first three names must match exactly; the codes only need to begin the name.
    if (reported == QLatin1String("VozovezA10") || reported == QLatin1String("VozovezA10a")
        || reported == QLatin1String("VozovezA10sa") || startsWithAny(reported, {"tsF100B0", "tsF100A0", "tsF10SA0"})) {
        hideNotice();
        return;
    }
    // From here on firmwareUpgrade is used without a test, so it must have been created before any
    // other model reaches this line.
    firmwareUpgrade->refreshFirmwareInfo();
    // Asked after the refresh, so that a shutdown begun by then ends the work before the bundled
    // image is prepared. The notice is left untouched.
    if (voz::programClosing())
        return;
    // State 0 shows no notice, 1 shows it only if the flag below is set, and 2 or more shows it
    // regardless of the flag. A serial number ending in ",8RWB1" suppresses it in every case.
    const int state = firmwareUpgrade->prepareBundledFirmware();
    bool flag = false;
    QSettings log(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu"));
    // The third comma-separated field decides, and at least four fields are required: "a,b,2,d"
    // sets the flag, while "a,b,2" is too short and falls back to matchesAppVersion(), as does a
    // missing entry.
    const QStringList parts = log.value(QStringLiteral("updateCheckLog")).toString().split(QLatin1Char(','));
    if (log.contains(QStringLiteral("updateCheckLog")) && parts.size() > 3)
        flag = parts.at(2) == QLatin1String("2");
    else
        flag = firmwareUpgrade->matchesAppVersion();
    // State 3 (an image the program lacks) is offered like a mandatory upgrade
    // but shown by itself only once, so that the user can go on.
    const bool shown = (state >= 2 || (flag && state != 0)) && !printerInfo->printerSerial.endsWith(QLatin1String(",8RWB1"));
    if (!shown) {
        hideNotice();
        return;
    }
    for (QLabel *l : notices)
        l->show();
    // Enabled again because hideNotice() disables both buttons.
    ui->btn_FwUpgrade_Image->setEnabled(true);
    ui->btn_FwUpgrade_Image_2->setEnabled(true);
    // State 2 opens the window on each call. The order of the test matters:
    // takeMissingImageNotice() is asked only for the other states, so state 2 doesn't use up the
    // one-time notice.
    if (state == 2 || firmwareUpgrade->takeMissingImageNotice()) {
        firmwareUpgrade->move(0, 0);
        firmwareUpgrade->show();
    }
}

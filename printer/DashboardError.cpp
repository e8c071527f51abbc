/*
 * Turns the printer's error codes into translated messages and shows them on a page with the
 * service contacts. Two tables hold the codes, one keyed by hexadecimal text and one by decimal
 * number, and both lookups answer a null string when they have nothing to say. The append and
 * message-for methods gather their results in collectedText, and flushMessages moves that text to
 * the page, empties it and refreshes the printer record. That record decides whether a laser head
 * silences some numbers, so its age affects the numeric lookups.
 */
#include "printer/DashboardError.h"

#include "app/CalibriFont.h"
#include "app/core/ProcessState.h"
#include "printer/DashboardErrorForm.h"
#include "printer/PrinterInfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>

namespace {

// Where a hexadecimal code is known: the main window's pre-print check, the
// dashboard, or both.
enum Scope { MainOnly = 1, DashboardOnly = 2, Both = 3 };

// The key is the source text looked up in the translations, and the scope is a bit mask tested
// against the caller's scope. A code may need separate rows where the two users spell it
// differently: "0204" is for the main window, "0204_1" and "0204_2" are for the dashboard.
struct CodeRow
{
    const char *code;
    const char *key;
    Scope scope;
};

// In the order the printer's codes are matched.
const CodeRow kCodeRows[] = {
    {"0011", "M_THERMAL_HEATER_OUT_TIMER", Both},
    {"E2", "L_UPGRADE_FW_POWER_OFF", DashboardOnly},
    {"0012", "M_THERMAL_HEATER_OUT_TIMER1", Both},
    {"0003", "M_THERMAL_BED_OUT_TIMER", Both},
    {"0007_1", "M_EEPROM_WRITE_ERROR", Both},
    {"0007_2", "M_EEPROM_WRITE_ERROR1", Both},
    {"0008_1", "M_EEPROM_READ_ERROR", Both},
    {"0008_2", "M_EEPROM_READ_ERROR1", Both},
    {"0013", "M_THERMAL_BED_OUT_CONTROL", Both},
    {"0014", "M_THERMAL_HEATER_OUT_CONTROL", Both},
    {"0015", "M_THERMAL_HEATER_OUT_CONTROL1", Both},
    {"0203_1", "M_FILAMENT_JAM", DashboardOnly},
    {"0203_2", "M_FILAMENT_JAM1", DashboardOnly},
    {"0028_1", "M_NO_CASSETTE", Both},
    {"0028_2", "M_NO_CASSETTE1", Both},
    {"0029_1", "M_CASSETTE_EMPTY", Both},
    {"0029_2", "M_CASSETTE_EMPTY1", Both},
    {"0030", "M_MACHINE_ERROR_X_AXIS", Both},
    {"0031", "M_MACHINE_ERROR_Y_AXIS", Both},
    {"0032", "M_MACHINE_ERROR_Z_AXIS", Both},
    {"0050", "M_FLASHMEMORY_ERROR", Both},
    {"0401", "M_TOP_DOOR_OPEN", Both},
    {"0402", "M_FRONT_DOOR_OPEN", Both},
    {"0051", "L_ERROR_FLASH_RAM", Both},
    {"0052", "L_ERROR_NOZZLE_EEPROM", Both},
    {"010F", "L_40W35W_NOZZLE_EEPROM", Both},
    {"0201", "M_PC_COMMUNICATION_ERROR", Both},
    {"0202", "M_FW_UPDATE_ERROR", Both},
    {"0060_1", "M_FILAMENT_JAM", Both},
    {"0060_2", "M_FILAMENT_JAM1", Both},
    {"0040", "M_SD_ERROR", Both},
    {"0204", "M_FILAMENT_OUT", MainOnly},
    {"0204_1", "M_FILAMENT_OUT", DashboardOnly},
    {"0204_2", "M_FILAMENT_OUT1", DashboardOnly},
    {"020D", "L_PRINTABLE_PRINTER", Both},
    {"0061", "L_SD_CARD_ERROR", Both},
    {"020C", "L_ERROR_SD_CARD", Both},
    {"0404_1", "M_FILAMENT_LOW_TO_EMPTY", Both},
    {"0404_2", "M_FILAMENT_LOW_TO_EMPTY1", Both},
    {"0062_1", "M_FILAMENT_WRONG", Both},
    {"0062_2", "M_FILAMENT_WRONG1", Both},
    {"1001_1", "M_FILAMENT_LOW", Both},
    {"1001_2", "M_FILAMENT_LOW1", Both},
    {"0063_1", "M_FILAMENT_END", Both},
    {"0063_2", "M_FILAMENT_END1", Both},
    {"0224", "We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before "
             "proceeding.",
     MainOnly},
    {"0016", "M_WARM_FAN_HEATING_TIMEOUT", Both},
    {"0017", "M_WARM_FAN_HEATER_OUT_OF_CONTROL", Both},
};

// The model the loaded print file was made for follows this code's message.
const char *const kPrintableByCode = "020D";

// One decimal code with the source text of its message. Several keys also appear in the
// hexadecimal table, so both kinds of printer share those translations.
struct NumberRow
{
    int number;
    const char *key;
    bool laserSilenced;   // a laser-engraver head reports it for other reasons
};

const NumberRow kNumberRows[] = {
    {2, "M_THERMAL_HEATER_OUT_TIMER", false},  {3, "M_THERMAL_BED_OUT_TIMER", false},
    {4, "M_THERMAL_HEATER_OUT_CONTROL", false}, {5, "M_THERMAL_BED_OUT_CONTROL", false},
    {6, "M_SD_ERROR", false},                   {7, "M_EEPROM_WRITE_ERROR", false},
    {8, "M_EEPROM_READ_ERROR", true},           {9, "M_MACHINE_ERROR_X_AXIS", false},
    {10, "M_MACHINE_ERROR_Y_AXIS", false},      {11, "M_MACHINE_ERROR_Z_AXIS", false},
    {14, "M_FW_UPDATE_ERROR", false},           {15, "M_FILAMENT_JAM", false},
    {16, "M_FILAMENT_OUT", false},              {17, "M_FILAMENT_WRONG", false},
    {18, "M_FLASHMEMORY_ERROR", false},         {20, "M_TOP_DOOR_OPEN", false},
    {21, "M_FRONT_DOOR_OPEN", false},           {23, "M_FILAMENT_LOW_TO_EMPTY", false},
    {24, "M_FILAMENT_END", false},              {28, "M_NO_CASSETTE", true},
    {29, "M_CASSETTE_EMPTY", false},            {31, "L_MACHINE_SCANNER_ERROR", false},
    {32, "L_SCANNER_BUSY", false},
};

// Numbers that mean "no fault".
bool isNoFaultNumber(int number)
{
    // QString::toInt gives 0 for text that is not a number, so an empty or unreadable code counts
    // as no fault too.
    return number == 0 || number == 22 || number == 30;
}

// The context must stay "DashboardError", as the translations are filed under it. When a key has
// no translation, translate returns the key itself, so a known code still gives a message that is
// not null.
QString dashboardErrorText(const char *key)
{
    return QCoreApplication::translate("DashboardError", key);
}

// The message of a hexadecimal code known in the given scope; null when unknown.
QString codeMessage(const QString &code, Scope scope)
{
    for (const CodeRow &row : kCodeRows) {
        // A row counts when its mask shares a bit with the asked scope. "0203_1" is DashboardOnly
        // (2), so a MainOnly (1) lookup gives 2 & 1 = 0 and passes over it, while a Both row (3)
        // answers either caller.
        if (!(row.scope & scope) || code != QLatin1String(row.code))
            continue;
        QString message = dashboardErrorText(row.key);
        if (code == QLatin1String(kPrintableByCode))
            message += printFileModelCode;
        return message;
    }
    return QString();
}

// The message of a numeric code; null when the number is unknown or silenced.
QString numberMessage(int number, bool laserHead)
{
    for (const NumberRow &row : kNumberRows) {
        // A silenced number gives the same null as an unknown one, so callers leave the collected
        // text alone. Number 8 with a laser head fitted returns null; without one it returns the
        // read-error message.
        if (row.number == number)
            return row.laserSilenced && laserHead ? QString() : dashboardErrorText(row.key);
    }
    return QString();
}

QLabel *errorLabel(QWidget *page, const char *name, const QRect &geometry, int points,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, bool wrap = true)
{
    auto *label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(calibri(points));
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    return label;
}

} // namespace

// Two line breaks, so that a blank line follows each appended message, the last one included.
const QString DashboardError::separator = QStringLiteral("\r\n\r\n");

void Ui::DashboardError::setupUi(QWidget *page)
{
    // A name the owner has already given the page is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DashboardError"));
    page->resize(350, 820);
    // The labels sit at absolute positions and would not follow a resize, so the page is held at
    // this size.
    page->setFixedSize(350, 820);

    lbl_Back = new QLabel(page);
    lbl_Back->setObjectName(QStringLiteral("lbl_Back"));
    lbl_Back->setGeometry(0, 0, 350, 820);
    lbl_Back->setStyleSheet(QStringLiteral("background-color:white;"));

    lbl_DashBoardError_Title = errorLabel(page, "lbl_DashBoardError_Title", QRect(0, 10, 350, 65), 20,
                                         Qt::AlignCenter, false);
    lbl_DashBoardError_Title->setFont(calibri(20, true));
    lbl_DashBoardError_Title->setStyleSheet(
        QStringLiteral("color: rgb(255, 255, 255);\nbackground-color: rgb(200, 85, 85);"));

    lbl_ErrorContent = errorLabel(page, "lbl_ErrorContent", QRect(10, 80, 330, 271), 12);
    lbl_ErrorContent->setTextFormat(Qt::PlainText);   // printer codes and model codes shown as they are
    lbl_Telephone = errorLabel(page, "lbl_Telephone", QRect(10, 370, 321, 21), 12);
    lbl_Telephone_Value = errorLabel(page, "lbl_Telephone_Value", QRect(10, 400, 321, 40), 12,
                                    Qt::AlignLeft | Qt::AlignTop, false);
    lbl_Website = errorLabel(page, "lbl_Website", QRect(10, 450, 321, 21), 12);
    lbl_Website_Value = errorLabel(page, "lbl_Website_Value", QRect(10, 480, 321, 80), 12);
    lbl_Website_Value->setTextFormat(Qt::RichText);
    // The label opens a clicked link by itself, so no slot is needed. The flags below must keep
    // the mouse access, or clicks would not reach the link.
    lbl_Website_Value->setOpenExternalLinks(true);
    lbl_Website_Value->setTextInteractionFlags(Qt::LinksAccessibleByKeyboard | Qt::LinksAccessibleByMouse
                                               | Qt::TextSelectableByMouse);

    // Each raise puts a label above its siblings, so the background has to be the first in the
    // list; raised last, it would hide the others.
    for (QLabel *label : {lbl_Back, lbl_DashBoardError_Title, lbl_ErrorContent, lbl_Telephone,
                          lbl_Telephone_Value, lbl_Website, lbl_Website_Value})
        label->raise();

    retranslateUi(page);
}

void Ui::DashboardError::retranslateUi(QWidget *page)
{
    page->setWindowTitle(dashboardErrorText("Form"));
    lbl_DashBoardError_Title->setText(dashboardErrorText("Something Wrong"));
    lbl_ErrorContent->setText(QStringLiteral("Please refer to user guide and www.vozazaro.example for issue :"));
    lbl_Telephone->setText(dashboardErrorText("Telephone :"));
    lbl_Telephone_Value->setText(QStringLiteral("+1-800-555-0100 (USA)"));
    lbl_Website->setText(dashboardErrorText("Website :"));
    lbl_Website_Value->setText(QStringLiteral(
        "<html><head/><body><p><a href=\"https://support.vozazaro.example/us_en/Help\"><span style=\" "
        "text-decoration: underline; color:#0000ff;\">https://support.vozazaro.example/us_en/Help</span></a>"
        "</p></body></html>"));
}

// The page starts with a fresh printer record of its own, which flushMessages later refreshes.
DashboardError::DashboardError(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DashboardError)
    , info(std::make_unique<PrinterInfo>())
{
    ui->setupUi(this);
}

DashboardError::~DashboardError()
{
    // Frees just the struct of pointers; the labels are children of the page and go with it. The
    // destructor has to be defined here because the header merely declares PrinterInfo, and
    // unique_ptr needs the full type to delete it.
    delete ui;
}

bool DashboardError::laserHeadFitted() const
{
    // Looks at the first nozzle alone, as the record had it after its last refresh.
    return info->nozzles[0].isLaserHead;
}

bool DashboardError::appendErrorByNumber(const QString &code)
{
    // The no-fault numbers need no test here: 0, 22 and 30 have no row, so they give null and add
    // nothing.
    const QString message = numberMessage(code.toInt(), laserHeadFitted());
    if (!message.isNull())
        collectedText += message + separator;
    // The answer covers the whole collection, not this code: after one known code an unknown one
    // still returns false.
    return collectedText.isEmpty();
}

bool DashboardError::appendErrorByCode(const QString &code)
{
    // MainOnly reaches the rows marked MainOnly and those marked Both.
    const QString message = codeMessage(code, MainOnly);
    if (!message.isNull())
        collectedText += message + separator;
    return collectedText.isEmpty();
}

QString DashboardError::messageForNumber(const QString &code)
{
    const int number = code.toInt();
    // A no-fault number returns null and leaves the collected text as it is, whereas
    // messageForCode empties it on "0".
    if (isNoFaultNumber(number))
        return QString();
    const QString message = numberMessage(number, laserHeadFitted());
    // Replaces the text instead of appending, so one message is held at a time and no separator is
    // needed.
    if (!message.isNull())
        collectedText = message;
    return collectedText;
}

QString DashboardError::messageForCode(const QString &code)
{
    if (code == QLatin1String("0")) {
        collectedText.clear();
        return collectedText;
    }
    const QString message = codeMessage(code, DashboardOnly);
    if (!message.isNull())
        collectedText = message;
    return collectedText;
}

void DashboardError::flushMessages()
{
    // The text is shown before it is emptied, and the refresh of the record comes last, so the
    // next numeric lookup sees the current head. A second call with nothing collected in between
    // shows just the line break.
    ui->lbl_ErrorContent->setText(QStringLiteral("\r\n") + collectedText);
    collectedText.clear();
    info->updatePrinterInfo();
}

void DashboardError::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi writes the default guide text into lbl_ErrorContent, and flushMessages
        // then replaces it with the collected text, so the order decides what the page shows.
        ui->retranslateUi(this);
        flushMessages();
    }
}

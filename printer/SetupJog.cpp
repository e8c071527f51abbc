/*
 * Drives the printer's axes from a page of buttons and length fields. Opening the page leaves just
 * Home and Finish enabled; homing and jogging both lock the controls, send their command and hand
 * over to waitForMoveEnd, which polls the printer and unlocks everything at the end. The opened
 * model sets yMovesHead, which picks the Y pictures and the upper limit of the lengths. Edits to a
 * length pass through clampStepText. The waits process events, so each one checks for program
 * close and returns at once when it is reported.
 */
#include "printer/SetupJog.h"

#include "app/ScreenDensity.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/SetupJogForm.h"
#include "printer/SetupPageLook.h"
#include "app/core/ProgramClose.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

SetupJog::SetupJog(QWidget *parent)
    : QWidget(parent), ui(new Ui::SetupJog), printerInfo(new PrinterInfo)
{
    ui->setupUi(this);
    // Runs after setupUi so that the page's own buttons exist when the list is gathered. With a
    // parent the search starts there instead of at this page.
    watchedButtons = SetupPageLook::buttonsUnder(parent ? parent : this);
    applyFieldFonts();
}

SetupJog::~SetupJog()
{
    // Created without a Qt parent, so it is freed here, as is ui. The widgets themselves are
    // children of the page.
    delete printerInfo;
    delete ui;
}

void SetupJog::applyFieldFonts()
{
    const int dpi = voz::screenLogicalDpiX();
    // Up to 96 dpi the fonts set by the form stay. From 97 to 132 the size is 15 points, above
    // that 14.
    if (dpi <= 96)
        return;
    const QFont font(QStringLiteral("Calibri"), dpi > 132 ? 14 : 15);
    for (QLineEdit *field : {ui->lne_SetupJog_XValue, ui->lne_SetupJog_YValue, ui->lne_SetupJog_ZValue})
        field->setFont(font);
}

void SetupJog::openFromDashboard()
{
    printerInfo->updatePrinterInfo();
    SetupPageLook::watchButtons(this, watchedButtons);
    const QString model = printerInfo->printerModelName.trimmed();
    const ModelCodeTable &codes = printerInfo->modelCodes;
    // Decides the pictures below and the length limit, 120 when true and 150 otherwise, so it is
    // set before the page is used.
    yMovesHead = model.startsWith(codes[24]) || model.startsWith(codes[25]);
    ui->lbl_SetupJog_YDown->setPixmap(QPixmap(yMovesHead ? QStringLiteral(":/DashBoard/Resource/btn_axis_y_back_2x.png")
                                                         : QStringLiteral(":/DashBoard/Resource/btn_pb_back_2x.png")));
    ui->lbl_SetupJog_YUp->setPixmap(QPixmap(yMovesHead ? QStringLiteral(":/DashBoard/Resource/btn_axis_y_front_2x.png")
                                                       : QStringLiteral(":/DashBoard/Resource/btn_pb_front_2x.png")));
    // Locks everything, then frees Home and Finish. The jog controls come back through
    // waitForMoveEnd, so the user has to home before the first jog.
    setButtonsEnabled(false);
    ui->btn_SetupJog_Home->setEnabled(true);
    ui->btn_SetupJog_Finish->setEnabled(true);
}

void SetupJog::setButtonsEnabled(bool enabled)
{
    for (const Ui::SetupJog::AxisRow *row : {&ui->x, &ui->y, &ui->z})
        for (QPushButton *b : {row->down, row->up, row->valueDown, row->valueUp})
            b->setEnabled(enabled);
    ui->btn_SetupJog_Home->setEnabled(enabled);
    for (QLineEdit *field : {ui->lne_SetupJog_XValue, ui->lne_SetupJog_YValue, ui->lne_SetupJog_ZValue})
        field->setEnabled(enabled);
    ui->btn_SetupJog_Finish->setEnabled(enabled);
    for (QLabel *box : {ui->lbl_SetupJog_XValue_Image, ui->lbl_SetupJog_YValue_Image, ui->lbl_SetupJog_ZValue_Image})
        box->setEnabled(enabled);
}

// Returns the text to show in a length field. With the limit at 150, "12a" gives "10", an empty
// text or "0" gives "1", and "200" gives "150". Text within the range is returned as typed, so
// "007" stays "007".
QString SetupJog::clampStepText(const QString &text) const
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QStringLiteral("10");
    bool ok = false;
    int v = text.toInt(&ok, 10);
    // Reached for an empty text and for digits too large for an int; both then end up as "1".
    if (!ok)
        v = 0;
    if (v < 1)
        return QStringLiteral("1");
    if (yMovesHead && v > 120)
        return QStringLiteral("120");
    if (v > 150)
        return QStringLiteral("150");
    return text;
}

// Polls every fourth cycle until the printer is ready (9511) or gone, at
// least five cycles, at most maxWaitCycles.
void SetupJog::waitForMoveEnd()
{
    int n = 0;
    do {
        // Queries go out at n = 0, 4, 8 and so on, while the sleep and the close check run in
        // every cycle.
        if (n % 4 == 0) {
            sendQueryCommand("j");
            if (voz::flushEvents() == voz::WaitEnd::Closing)
                return;
            // Over Wi-Fi there is an extra wait between the query and the reading of the status.
            if (printerInfo->connectionType == 1 && voz::pacedWait(10) == voz::WaitEnd::Closing)
                return;
            printerInfo->updatePrinterInfo();
        }
        ++n;
        voz::scaledSleep(100);
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
    } while (n < 5
             || (n < maxWaitCycles && printerInfo->isConnected && printerInfo->printerStatus.toInt() != 9511));
    // Reached when the printer is ready, disconnected or out of cycles. The returns for program
    // close skip it.
    setButtonsEnabled(true);
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
}

void SetupJog::on_btn_SetupJog_Finish_clicked()
{
    hide();
}

void SetupJog::on_btn_SetupJog_Home_clicked()
{
    // Locked before events are processed, so a second click cannot start another move during the
    // wait.
    setButtonsEnabled(false);
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    home_Mini();
    waitForMoveEnd();
}

void SetupJog::jog(const char *axis, const char *direction, QLineEdit *length)
{
    // The local copy keeps the bytes valid until jog_Mini has been called and fixes the length
    // before events are processed.
    const QByteArray text = length->text().toLatin1();
    setButtonsEnabled(false);
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    jog_Mini(axis, direction, text.constData());
    waitForMoveEnd();
}

// Down buttons send "-" and Up buttons "+". These slots are connected by name in setupUi, so their
// names must follow the object names.
void SetupJog::on_btn_SetupJog_XDown_clicked() { jog("x", "-", ui->lne_SetupJog_XValue); }
void SetupJog::on_btn_SetupJog_XUp_clicked() { jog("x", "+", ui->lne_SetupJog_XValue); }
void SetupJog::on_btn_SetupJog_YDown_clicked() { jog("y", "-", ui->lne_SetupJog_YValue); }
void SetupJog::on_btn_SetupJog_YUp_clicked() { jog("y", "+", ui->lne_SetupJog_YValue); }
void SetupJog::on_btn_SetupJog_ZDown_clicked() { jog("z", "-", ui->lne_SetupJog_ZValue); }
void SetupJog::on_btn_SetupJog_ZUp_clicked() { jog("z", "+", ui->lne_SetupJog_ZValue); }

// Uses just the sign of delta and moves by one. 10 goes to 11 or 9, while 1 does not go lower and
// the limit does not go higher.
void SetupJog::stepLength(QLineEdit *field, int delta)
{
    const int v = field->text().toInt();
    const int limit = yMovesHead ? 120 : 150;
    if (delta < 0 && v >= 2)
        field->setText(QString::number(v - 1));
    else if (delta > 0 && v >= 1 && v < limit)
        field->setText(QString::number(v + 1));
}

void SetupJog::on_btn_SetupJog_XValueUp_clicked() { stepLength(ui->lne_SetupJog_XValue, 1); }
void SetupJog::on_btn_SetupJog_XValueDown_clicked() { stepLength(ui->lne_SetupJog_XValue, -1); }
void SetupJog::on_btn_SetupJog_YValueUp_clicked() { stepLength(ui->lne_SetupJog_YValue, 1); }
void SetupJog::on_btn_SetupJog_YValueDown_clicked() { stepLength(ui->lne_SetupJog_YValue, -1); }
void SetupJog::on_btn_SetupJog_ZValueUp_clicked() { stepLength(ui->lne_SetupJog_ZValue, 1); }
void SetupJog::on_btn_SetupJog_ZValueDown_clicked() { stepLength(ui->lne_SetupJog_ZValue, -1); }

// setText emits textChanged again if the text differs, so "200" becomes "150" and passes through
// once more. The second pass changes nothing and emits nothing, which ends the recursion.
void SetupJog::on_lne_SetupJog_XValue_textChanged(const QString &text) { ui->lne_SetupJog_XValue->setText(clampStepText(text)); }
void SetupJog::on_lne_SetupJog_YValue_textChanged(const QString &text) { ui->lne_SetupJog_YValue->setText(clampStepText(text)); }
void SetupJog::on_lne_SetupJog_ZValue_textChanged(const QString &text) { ui->lne_SetupJog_ZValue->setText(clampStepText(text)); }

bool SetupJog::eventFilter(QObject *object, QEvent *event)
{
    SetupPageLook::followHover(this, watchedButtons, object, event);
    // The base class returns false, so the watched buttons still receive their events.
    return QWidget::eventFilter(object, event);
}

void SetupJog::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // On high-density screens just the field fonts are set again; the sizes by language below
    // apply up to 96 dpi.
    if (voz::screenLogicalDpiX() > 96) {
        applyFieldFonts();
        return;
    }
    QFont unitFont(QStringLiteral("Calibri"), 10);
    QFont homeFont(QStringLiteral("Calibri"), 12);
    // The translation names its own language under this key. Without a match the sizes stay at 10
    // for the units and 12 for Home.
    const QString language = tr("current_language");
    if (language == QLatin1String("Japanese") || language == QLatin1String("German"))
        unitFont.setPointSize(8);
    else if (language == QLatin1String("Korean") || language == QLatin1String("Italian"))
        homeFont.setPointSize(7);
    else if (language == QLatin1String("Russian") || language == QLatin1String("Ukranian"))
        homeFont.setPointSize(10);
    ui->btn_SetupJog_Home->setFont(homeFont);
    for (QLabel *unit : {ui->lbl_SetupJog_XUnit, ui->lbl_SetupJog_YUnit, ui->lbl_SetupJog_ZUnit})
        unit->setFont(unitFont);
}

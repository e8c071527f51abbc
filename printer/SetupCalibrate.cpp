/*
 * Runs the printer calibration wizard, from opening it off the dashboard to showing the result.
 * The classic page goes startCalibrate, NEXT, showCalibrateResult; the level check goes
 * startCalibrate_new, showCalibrateResult_new, then ADJUST NOW and CONTINUE, which starts the
 * check again. Each run sends a command and then sits in waitForCalibration, which refreshes
 * printerInfo until waitGoesOn sees the awaited sub status. The slots read printerInfo afterwards,
 * so it is the state shared by all steps. Waits handle events as they run, so callers look at
 * programClosing() straight after one and touch nothing more when it is true.
 */
#include "printer/SetupCalibrate.h"

#include "controller/interface/RERuzeririzur.h"
#include "printer/HelpLink.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/SetupCalibrateForm.h"
#include "printer/SetupPageLook.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProgramClose.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QWidget>

// Allocates the form and the printer state, both owned here as plain pointers. setupUi has already
// connected the slots named after their button, so only the buttons whose names don't fit a slot
// are connected by hand. Both pages share one Cancel slot and one Finish slot this way; adding a
// name-matching slot for one of these four buttons would make a click run two slots.
SetupCalibrate::SetupCalibrate(QWidget *parent)
    : QWidget(parent), ui(new Ui::SetupCalibrate), printerInfo(new PrinterInfo)
{
    ui->setupUi(this);
    connect(ui->btn_SetupCalibrate_Start, &QPushButton::clicked, this, &SetupCalibrate::startCalibrate);
    connect(ui->btn_SetupCalibrate_Start_new, &QPushButton::clicked, this, &SetupCalibrate::startCalibrate_new);
    connect(ui->btn_SetupCalibrate_Cancel_new, &QPushButton::clicked, this, &SetupCalibrate::on_btn_SetupCalibrate_Cancel_clicked);
    connect(ui->btn_SetupCalibrate_Finish_new, &QPushButton::clicked, this, &SetupCalibrate::on_btn_SetupCalibrate_Finish_clicked);
}

SetupCalibrate::~SetupCalibrate()
{
    // Neither object has a Qt parent, so both are deleted here. Deleting ui frees only the struct
    // of pointers; the widgets are children of this one and go with the QWidget base.
    delete printerInfo;
    delete ui;
}

bool SetupCalibrate::onNetwork() const
{
    // Connection type 1 selects the network pacing in waitForCalibration; any other value gets the
    // shorter path without the extra pauses.
    return printerInfo->connectionType == 1;
}

// Puts both pages back to their starting state and picks the one that suits the model. It has to
// run before each use, because a finished or cancelled run leaves its buttons, banners and
// pictures as they were. It does not show the wizard itself; that is left to the caller.
void SetupCalibrate::openFromDashboard()
{
    // The model name decides the page, so the printer state is refreshed before it is read.
    printerInfo->updatePrinterInfo();
    const QString model = printerInfo->printerModelName.trimmed();
    const ModelCodeTable &codes = printerInfo->modelCodes;
    // A prefix match, so a name that continues after the code still counts. Models with code 24 or
    // 25 get page 1, the level check; the rest get page 0, the classic calibration.
    const bool levelCheck = model.startsWith(codes[24]) || model.startsWith(codes[25]);
    ui->stackedWidget->setCurrentIndex(levelCheck ? 1 : 0);

    const QString start = tr("Press START to begin calibration.");
    for (QLabel *banner : {ui->lbl_SetupCalibrate_SubTitle, ui->lbl_SetupCalibrate_SubTitle_new}) {
        banner->setStyleSheet(QLatin1String(SetupPageLook::greenNotice()));
        banner->setText(start);
        banner->show();
    }
    ui->wig_SetupCalibrate_First->show();
    for (QWidget *w : {ui->btn_SetupCalibrate_Start, ui->btn_SetupCalibrate_Cancel})
        w->show();
    // The casts give the list a single element type; a braced list mixing QPushButton and QLabel
    // pointers would not compile in a range for.
    for (QWidget *w : {static_cast<QWidget *>(ui->btn_SetupCalibrate_Next), static_cast<QWidget *>(ui->btn_SetupCalibrate_Finish),
                       static_cast<QWidget *>(ui->btn_SetupCalibrate_Trouble), static_cast<QWidget *>(ui->lbl_SetupCalibrate_Note),
                       static_cast<QWidget *>(ui->lbl_SetupCalibrate_Context)})
        w->hide();
    // Start was disabled by the last level check and Cancel may have been disabled by its own
    // slot, so showing them is not enough.
    for (QPushButton *b : {ui->btn_SetupCalibrate_Start_new, ui->btn_SetupCalibrate_Cancel_new}) {
        b->show();
        b->setEnabled(true);
    }
    for (QWidget *w : {static_cast<QWidget *>(ui->btn_SetupCalibrate_AdjustNow), static_cast<QWidget *>(ui->btn_SetupCalibrate_Continue),
                       static_cast<QWidget *>(ui->btn_SetupCalibrate_Finish_new), static_cast<QWidget *>(ui->btn_SetupCalibrate_Trouble_new),
                       static_cast<QWidget *>(ui->lbl_SetupCalibrate_Context_new), static_cast<QWidget *>(ui->Img_CalibrateAdjust),
                       static_cast<QWidget *>(ui->lbl_BackKnob), static_cast<QWidget *>(ui->lbl_RightKnob),
                       static_cast<QWidget *>(ui->lbl_LeftKnob), static_cast<QWidget *>(ui->lbl_StepUp),
                       static_cast<QWidget *>(ui->lbl_StepRight), static_cast<QWidget *>(ui->lbl_StepLeft),
                       static_cast<QWidget *>(ui->Img_Upper_Left), static_cast<QWidget *>(ui->Img_Upper_Right),
                       static_cast<QWidget *>(ui->img_Lower_Left_L), static_cast<QWidget *>(ui->img_Lower_Right_L),
                       static_cast<QWidget *>(ui->img_Lower_Left_R), static_cast<QWidget *>(ui->img_Lower_Right_R),
                       static_cast<QWidget *>(ui->lbl_SetupCalibrate_AlertImg_new),
                       static_cast<QWidget *>(ui->lbl_SetupCalibrate_Alert_new)})
        w->hide();
    // Nothing has been sent to the printer yet, so Cancel only has to close the page.
    calibrateStarted = false;
}

// Tells whether the printer is still busy with the given step. A lost connection or a status other
// than 9535 ends any wait. Text that isn't a number turns into 0 in toInt(), so an empty status
// also ends it.
bool SetupCalibrate::waitGoesOn(Step step) const
{
    if (!printerInfo->isConnected || printerInfo->printerStatus.toInt() != 9535)
        return false;
    const int sub = printerInfo->printerSubStatus.toInt();
    switch (step) {
    // The first classic step runs until sub status 41 appears.
    case Step::ClassicStart:
        return sub != 41;
    // Both runs end on a sub status from 44 to 47. For example 43 keeps waiting, while 46 ends the
    // wait and leaves the caller to judge the result.
    case Step::ClassicNext:
    case Step::LevelCheck:
        return sub < 44 || sub > 47;
    // Works the other way round: the wait lasts only while the sub status is 43, and any other
    // value means the cancel is over.
    case Step::Cancel:
        return sub == 43;
    }
    return false;
}

// Poll cycles until the printer reaches the step's end, leaves the
// calibration, is lost, or the time limit passes.
void SetupCalibrate::waitForCalibration(Step step)
{
    const bool slowModel = printerInfo->printerModelName.startsWith(QLatin1String("do1VE0D0"));
    // On the network a pause comes before the first poll, its length depending on the step. Cancel
    // matches no branch, so paused stays Done and polling begins at once.
    if (onNetwork()) {
        voz::WaitEnd paused = voz::WaitEnd::Done;
        if (step == Step::ClassicStart)
            paused = voz::pacedWait(30);
        else if (step == Step::ClassicNext)
            paused = voz::pacedWait(20);
        else if (step == Step::LevelCheck)
            paused = voz::pacedWait(slowModel ? 30 : 20, slowModel ? 500 : 100);
        // The function returns nothing, so the caller has to ask programClosing() itself to tell
        // this exit from a finished wait.
        if (paused == voz::WaitEnd::Closing)
            return;
    }
    // Created after the first pause, so that pause doesn't count towards the limit. The default of
    // 15 * 60 * 1000 is 900000 ms, or 15 minutes before scaling.
    const voz::WaitBound bound(calibrationLimitMs);
    // The test comes last so that at least one refresh happens before the status is judged. When
    // CONTINUE repeats a level check, printerInfo may still hold 46 from the previous round, and
    // testing first would end the new wait immediately.
    do {
        if (step == Step::ClassicStart) {
            if (voz::flushEvents() == voz::WaitEnd::Closing)
                return;
            startScheduledListener(0);
            if (onNetwork() && voz::pacedWait(30, 200) == voz::WaitEnd::Closing)
                return;
            printerInfo->updatePrinterInfo();
            // In a do-while loop continue jumps to the condition, so the status and the time limit
            // are still tested on this path.
            continue;
        }
        startScheduledListener(0);
        voz::WaitEnd paused;
        if (step == Step::Cancel)
            paused = voz::pacedWait(30, 60);
        else if (step == Step::LevelCheck && onNetwork() && slowModel)
            paused = voz::pacedWait(50);
        else
            paused = voz::pacedWait(30);
        if (paused == voz::WaitEnd::Closing)
            return;
        // Refreshed after the pause, so the loop condition judges the newest values.
        printerInfo->updatePrinterInfo();
        if (voz::flushEvents() == voz::WaitEnd::Closing)
            return;
    } while (waitGoesOn(step) && !bound.expired());
}

// Plays a looping or single animation in the page's picture label, replacing the one before. The
// movie is scaled to the label's present size, so the label must already have its geometry.
void SetupCalibrate::playAnimation(const char *resource)
{
    QLabel *gif = ui->lbl_SetupCalibrate_GIF;
    // Ignored makes a layout disregard the movie's own size.
    gif->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *movie = new QMovie(QLatin1String(resource), QByteArray(), gif);
    movie->setScaledSize(gif->size());
    movie->setSpeed(80);
    // QLabel doesn't own its movie, so the old one has to be released here. deleteLater() keeps it
    // alive until control is back in the event loop, past the setMovie() call that detaches it.
    if (QMovie *old = gif->movie())
        old->deleteLater();
    gif->setMovie(movie);
    movie->start();
}

// First half of the classic calibration: starts the printer and waits for sub status 41, then asks
// the user to enable the detect module and press NEXT. Cancel is hidden for the whole run, and
// calibrateStarted stays untouched because only the level check uses it.
void SetupCalibrate::startCalibrate()
{
    for (QWidget *w : {static_cast<QWidget *>(ui->btn_SetupCalibrate_Start), static_cast<QWidget *>(ui->btn_SetupCalibrate_Cancel),
                       static_cast<QWidget *>(ui->btn_SetupCalibrate_Finish), static_cast<QWidget *>(ui->lbl_SetupCalibrate_Note)})
        w->hide();
    ui->btn_SetupCalibrate_Finish->setEnabled(false);
    ui->lbl_SetupCalibrate_SubTitle->setStyleSheet(QLatin1String(SetupPageLook::greenProgress()));
    ui->lbl_SetupCalibrate_SubTitle->setText(tr("Extruder is moving.  this process may take up to 5 minutes."));
    ui->lbl_SetupCalibrate_SubTitle->show();
    // Lets the new banner appear before the commands and the long wait begin.
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    calibrate_start_Mini();
    waitForCalibration(Step::ClassicStart);
    if (voz::programClosing())
        return;
    // Only the connection is tested here. A wait that ended for another reason, such as the time
    // limit, goes on to the NEXT page as well.
    if (!printerInfo->isConnected) {
        // A printer that went away cannot go on to the detect module.
        showCalibrateResult(false);
        if (voz::programClosing())
            return;
        return;
    }
    // This panel lies over the middle of the animation label, so it has to go before the animation
    // can be seen.
    ui->wig_SetupCalibrate_First->hide();
    playAnimation(":/DashBoard/Resource/ic_calibration_btnA@2x.gif");
    ui->lbl_SetupCalibrate_Note->show();
    ui->lbl_SetupCalibrate_Context->setText(
        tr("<html><head/><body><p>Press <span style= font-weight:600;> Next</span> to continue the calibration.</p></body></html>"));
    ui->lbl_SetupCalibrate_Context->show();
    // The banner and the note have the same position and size, so only one of them can be visible.
    ui->lbl_SetupCalibrate_SubTitle->hide();
    ui->btn_SetupCalibrate_Next->show();
    ui->btn_SetupCalibrate_Next->raise();
}

// Second half of the classic calibration, after the user has enabled the detect module. It covers
// the animation with the panel again, continues the run and waits for sub status 44 to 47.
void SetupCalibrate::on_btn_SetupCalibrate_Next_clicked()
{
    ui->lbl_SetupCalibrate_SubTitle->setStyleSheet(QLatin1String(SetupPageLook::greenProgress()));
    ui->lbl_SetupCalibrate_SubTitle->setText(tr("Calibration in progress. This process may take up to 5 minutes."));
    ui->lbl_SetupCalibrate_SubTitle->show();
    for (QWidget *w : {static_cast<QWidget *>(ui->btn_SetupCalibrate_Next), static_cast<QWidget *>(ui->btn_SetupCalibrate_Finish),
                       static_cast<QWidget *>(ui->lbl_SetupCalibrate_Note), static_cast<QWidget *>(ui->lbl_SetupCalibrate_Context)})
        w->hide();
    ui->wig_SetupCalibrate_First->show();
    ui->wig_SetupCalibrate_First->raise();
    ui->lbl_SetupCalibrate_SubTitle->raise();
    ui->btn_SetupCalibrate_Finish->setEnabled(true);
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    calibrate_continue_Mini();
    waitForCalibration(Step::ClassicNext);
    if (voz::programClosing())
        return;
    // Only 44 counts as success. 45, 46 and 47 also end the wait but are shown as failures, as are
    // a lost printer and a run cut off by the time limit.
    showCalibrateResult(printerInfo->isConnected && printerInfo->printerSubStatus.toInt() == 44);
}

// Closing page of the classic calibration, for both outcomes. It releases the printer and leaves
// FINISH as the way out, adding the troubleshooting button after a failure. startCalibrate also
// comes here directly when the printer is lost, so it can't count on NEXT having been pressed.
void SetupCalibrate::showCalibrateResult(bool success)
{
    ui->wig_SetupCalibrate_First->hide();
    playAnimation(":/DashBoard/Resource/ic_calibration_btnB@2x.gif");
    calibrate_release_Mini();
    ui->btn_SetupCalibrate_Start->hide();
    ui->btn_SetupCalibrate_Cancel->hide();
    ui->btn_SetupCalibrate_Next->hide();
    ui->btn_SetupCalibrate_Finish->show();
    ui->btn_SetupCalibrate_Finish->raise();
    ui->lbl_SetupCalibrate_Context->show();
    ui->lbl_SetupCalibrate_SubTitle->show();
    if (success) {
        ui->lbl_SetupCalibrate_SubTitle->setText(
            tr("Calibration is completed, Press button B on the Nozzle Module to disable detect module."));
        ui->lbl_SetupCalibrate_SubTitle->setStyleSheet(QLatin1String(SetupPageLook::greenNotice()));
    } else {
        ui->lbl_SetupCalibrate_SubTitle->setText(tr("Calibration Fail, Press button B on the Nozzle Module to disable detect module."));
        ui->lbl_SetupCalibrate_SubTitle->setStyleSheet(QLatin1String(SetupPageLook::redNotice()));
        ui->btn_SetupCalibrate_Trouble->show();
    }
    ui->lbl_SetupCalibrate_Context->setText(
        tr("<html><head/><body><p>Press <span style= font-weight:600;> FINISH</span> to finish the calibration.</p></body></html>"));
    // startCalibrate disabled this button and NEXT enables it again, but the lost-printer path
    // skips NEXT.
    ui->btn_SetupCalibrate_Finish->setEnabled(true);
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
}

// Runs one round of the level check, called by START and again by CONTINUE after each adjustment.
// It blocks in the wait and then turns the final sub status into one of three result pages.
void SetupCalibrate::startCalibrate_new()
{
    ui->lbl_SetupCalibrate_SubTitle_new->setStyleSheet(QLatin1String(SetupPageLook::greenProgress()));
    ui->lbl_SetupCalibrate_SubTitle_new->setText(tr("Checking your print-bed level , this process may take up to 5 minutes."));
    ui->btn_SetupCalibrate_Start_new->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(ui->btn_SetupCalibrate_Cancel_new), static_cast<QWidget *>(ui->lbl_SetupCalibrate_Context_new),
                       static_cast<QWidget *>(ui->btn_SetupCalibrate_Finish_new), static_cast<QWidget *>(ui->btn_SetupCalibrate_AdjustNow),
                       static_cast<QWidget *>(ui->btn_SetupCalibrate_Start_new), static_cast<QWidget *>(ui->btn_SetupCalibrate_Continue)})
        w->hide();
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    calibrate_start_Mini();
    // From here on Cancel has to stop the printer too. The flag stays set after the round ends,
    // until openFromDashboard clears it.
    calibrateStarted = true;
    waitForCalibration(Step::LevelCheck);
    if (voz::programClosing())
        return;
    // Sent as soon as the wait is over, whatever the outcome, so every path below starts from a
    // released printer.
    calibrate_release_Mini();
    if (!printerInfo->isConnected) {
        // With no printer there is no result to show. The cancel slot sends its commands, because
        // calibrateStarted is set, and then hides the wizard.
        on_btn_SetupCalibrate_Cancel_clicked();
        return;
    }
    const int sub = printerInfo->printerSubStatus.toInt();
    if (sub == 44)
        showCalibrateResult_new(0);
    else if (sub == 46)
        showCalibrateResult_new(1);
    else
        showCalibrateResult_new(2);   // 45, 47, or a check that ended without a result
}

// Shows the outcome of a level check: 0 is level, 1 needs adjusting, 2 is an error. Other numbers
// leave the page as it is. Each branch sets the buttons it needs and hides the rival ones, because
// the page keeps its state between rounds.
void SetupCalibrate::showCalibrateResult_new(int result)
{
    if (result < 0 || result > 2)
        return;
    ui->btn_SetupCalibrate_Start_new->hide();
    ui->btn_SetupCalibrate_Continue->hide();
    QLabel *banner = ui->lbl_SetupCalibrate_SubTitle_new;
    QLabel *context = ui->lbl_SetupCalibrate_Context_new;
    banner->show();
    if (result == 0) {
        banner->setText(tr("Your printer is proper leveled and ready for next print."));
        banner->setStyleSheet(QLatin1String(SetupPageLook::greenNotice()));
        context->setText(tr("What's next?"));
        context->show();
        ui->btn_SetupCalibrate_Finish_new->show();
        // The form creates this button disabled, and a level bed is the only outcome that enables
        // it.
        ui->btn_SetupCalibrate_Finish_new->setEnabled(true);
        ui->btn_SetupCalibrate_Finish_new->raise();
        ui->btn_SetupCalibrate_Cancel_new->hide();
        ui->btn_SetupCalibrate_Trouble_new->hide();
        ui->btn_SetupCalibrate_AdjustNow->hide();
    } else if (result == 1) {
        banner->setText(tr("Your print-bed is not properly leveled, this could affect the printing quality."));
        banner->setStyleSheet(QLatin1String(SetupPageLook::redNotice()));
        context->hide();
        ui->btn_SetupCalibrate_Finish_new->hide();
        ui->btn_SetupCalibrate_Cancel_new->show();
        ui->btn_SetupCalibrate_Cancel_new->raise();
        ui->btn_SetupCalibrate_AdjustNow->show();
        ui->btn_SetupCalibrate_AdjustNow->raise();
        ui->btn_SetupCalibrate_Trouble_new->hide();
    } else {
        banner->setText(tr("Calibration error. The steps read 0,0,0, but there is still a problem with the print-bed level. "
                           "Please contact customer support."));
        banner->setStyleSheet(QLatin1String(SetupPageLook::redNotice()));
        context->setText(tr("<html><head/><body><p>Press<span style= font-weight:600;> TROUBLESHOOTING</span> for more help.</p></body></html>"));
        context->show();
        ui->btn_SetupCalibrate_Finish_new->hide();
        ui->btn_SetupCalibrate_AdjustNow->hide();
        ui->btn_SetupCalibrate_Trouble_new->show();
        ui->btn_SetupCalibrate_Trouble_new->raise();
        ui->btn_SetupCalibrate_Cancel_new->show();
        ui->btn_SetupCalibrate_Cancel_new->raise();
    }
}

// Shows how far to turn each knob, using the values the last refresh left in printerInfo. The
// result banner is hidden because it would cover the top of the bed picture.
void SetupCalibrate::on_btn_SetupCalibrate_AdjustNow_clicked()
{
    ui->lbl_SetupCalibrate_SubTitle_new->hide();
    ui->lbl_SetupCalibrate_Context_new->setText(
        tr("<html><head/><body><p>Once you are finished, press <span style= font-weight:600;> CONTINUE</span>.</p></body></html>"));
    ui->lbl_SetupCalibrate_Context_new->show();
    // A knob with value 0 gets no arrow, so arrows left from an earlier round must be cleared
    // first.
    for (QLabel *a : {ui->Img_Upper_Left, ui->Img_Upper_Right, ui->img_Lower_Left_L, ui->img_Lower_Right_L,
                      ui->img_Lower_Left_R, ui->img_Lower_Right_R})
        a->hide();
    // Ties an index in kValues to its number label and to the arrows for a value below or above
    // zero.
    struct Knob
    {
        int item;
        QLabel *value, *below, *above;
    };
    // The sign picks opposite sides at the back and at the front: a negative value shows the left
    // arrow of the back pair but the right arrow of the two lower pairs.
    const Knob knobs[] = {{9, ui->lbl_BackKnob, ui->Img_Upper_Left, ui->Img_Upper_Right},
                          {10, ui->lbl_RightKnob, ui->img_Lower_Right_R, ui->img_Lower_Left_R},
                          {11, ui->lbl_LeftKnob, ui->img_Lower_Right_L, ui->img_Lower_Left_L}};
    const QStringList &values = printerInfo->kValues;
    for (const Knob &k : knobs) {
        // A missing item reads as no steps at all.
        QString text = k.item < values.size() ? values.at(k.item) : QStringLiteral("0");
        // Text that isn't a number gives 0, so it shows no arrow.
        const double v = text.toDouble();
        if (v < 0)
            k.below->show();
        else if (v > 0)
            k.above->show();
        // The arrow already carries the direction, so the sign and the zero decimal are dropped.
        // For example "-2.0" shows the below arrow and the text "2"; "0.0" shows no arrow and "0".
        text.remove(QLatin1Char('-'));
        text.remove(QStringLiteral(".0"));
        k.value->setText(text);
        k.value->show();
    }
    for (QWidget *w : {static_cast<QWidget *>(ui->Img_CalibrateAdjust), static_cast<QWidget *>(ui->lbl_SetupCalibrate_AlertImg_new),
                       static_cast<QWidget *>(ui->lbl_SetupCalibrate_Alert_new), static_cast<QWidget *>(ui->lbl_StepUp),
                       static_cast<QWidget *>(ui->lbl_StepRight), static_cast<QWidget *>(ui->lbl_StepLeft)})
        w->show();
    ui->btn_SetupCalibrate_Finish_new->hide();
    ui->btn_SetupCalibrate_Cancel_new->hide();
    ui->btn_SetupCalibrate_AdjustNow->hide();
    ui->btn_SetupCalibrate_Continue->show();
    ui->btn_SetupCalibrate_Continue->setEnabled(true);
    ui->btn_SetupCalibrate_Continue->raise();
}

// Clears the adjustment page and measures again. The banner is shown here because ADJUST NOW hid
// it and startCalibrate_new only changes its text.
void SetupCalibrate::on_btn_SetupCalibrate_Continue_clicked()
{
    ui->lbl_SetupCalibrate_SubTitle_new->show();
    for (QWidget *w : {static_cast<QWidget *>(ui->lbl_SetupCalibrate_Context_new), static_cast<QWidget *>(ui->btn_SetupCalibrate_Finish_new),
                       static_cast<QWidget *>(ui->btn_SetupCalibrate_Cancel_new), static_cast<QWidget *>(ui->Img_CalibrateAdjust),
                       static_cast<QWidget *>(ui->lbl_SetupCalibrate_AlertImg_new), static_cast<QWidget *>(ui->lbl_SetupCalibrate_Alert_new),
                       static_cast<QWidget *>(ui->lbl_StepUp), static_cast<QWidget *>(ui->lbl_StepRight),
                       static_cast<QWidget *>(ui->lbl_StepLeft), static_cast<QWidget *>(ui->lbl_BackKnob),
                       static_cast<QWidget *>(ui->lbl_RightKnob), static_cast<QWidget *>(ui->lbl_LeftKnob),
                       static_cast<QWidget *>(ui->Img_Upper_Left), static_cast<QWidget *>(ui->Img_Upper_Right),
                       static_cast<QWidget *>(ui->img_Lower_Left_L), static_cast<QWidget *>(ui->img_Lower_Right_L),
                       static_cast<QWidget *>(ui->img_Lower_Left_R), static_cast<QWidget *>(ui->img_Lower_Right_R)})
        w->hide();
    ui->btn_SetupCalibrate_Continue->setEnabled(false);
    startCalibrate_new();
}

// Leaves the wizard from either page. Before a level check has started it only hides the window;
// afterwards it cancels on the printer, waits while the sub status is 43 and releases it.
void SetupCalibrate::on_btn_SetupCalibrate_Cancel_clicked()
{
    // The wait below handles events, so a second click could otherwise enter this slot again while
    // the first is still waiting.
    ui->btn_SetupCalibrate_Cancel_new->setEnabled(false);
    ui->btn_SetupCalibrate_AdjustNow->setEnabled(false);
    if (calibrateStarted) {
        calibrate_cancel_Nano();
        waitForCalibration(Step::Cancel);
        if (voz::programClosing())
            return;
        calibrate_release_Mini();
    }
    // The window is hidden, not destroyed, so the buttons must be usable when it is opened again.
    ui->btn_SetupCalibrate_Cancel_new->setEnabled(true);
    ui->btn_SetupCalibrate_AdjustNow->setEnabled(true);
    hide();
}

void SetupCalibrate::on_btn_SetupCalibrate_Finish_clicked()
{
    startScheduledListener(0);
    hide();
}

// The support site's host is a setting; the path comes from the language file.
void SetupCalibrate::openSupportPage()
{
    // sender() is the clicked button only while a slot called by its signal is running, so this
    // must be called directly from the click slots. Called any other way it gives a null widget.
    voz::openHelpLink(qobject_cast<QWidget *>(sender()), false, tr("/us_en/Help"), tr("The support site's address is not set."));
}

void SetupCalibrate::on_btn_SetupCalibrate_Trouble_clicked()
{
    openSupportPage();
}

void SetupCalibrate::on_btn_SetupCalibrate_Trouble_new_clicked()
{
    openSupportPage();
}

// Renews the texts when the language changes. retranslateUi also sets the banners back to their
// START text and empties the context lines, whatever step is showing.
void SetupCalibrate::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

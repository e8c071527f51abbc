/*
 * Builds and runs one row of the print queue from fixed geometry. The constructor lays out the
 * widgets, fills in the texts and connects the button slots; setJob then puts a job into the row
 * and sets the credentials back to the owner's account. Pause, resume and delete go through
 * sendOwnerAction with those credentials, while the move to the top sends the job number alone. An
 * accepted verify dialog replaces the credentials for the next owner action. Each of these actions
 * ends with doAction.
 */
#include "printer/PrintQueueList.h"

#include "app/ModalWithoutLoop.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/PrintQueueLook.h"
#include "printer/VerifyDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const char *const kIconButton = "QPushButton{background:transparent;border:0px;}";

QPushButton *pictureIconButton(QWidget *parent, const char *name, int x, int y, int size, const char *picture)
{
    auto *b = new QPushButton(parent);
    // The slots are connected through this name: "btn_pause" belongs to on_btn_pause_clicked, so
    // renaming a button cuts it off from its slot.
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, size, size);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QLatin1String(kIconButton));
    // Without a picture the button is an invisible area that still takes clicks.
    if (picture) {
        b->setIcon(QIcon(QStringLiteral(":/DashBoard/Resource/%1.png").arg(QLatin1String(picture))));
        b->setIconSize(QSize(size, size));
    }
    return b;
}

// The three tags share one rectangle at the lower edge of the preview (86 + 22 = 108, where the
// picture ends too), so setJob has to choose which one is seen.
QLabel *stateTag(QWidget *parent, const char *name, const char *colour)
{
    QLabel *tag = queueLabel(parent, name, 8, 86, 92, 22, 12);
    tag->setAlignment(Qt::AlignCenter);
    tag->setStyleSheet(QStringLiteral("color:white;background-color:%1;").arg(QLatin1String(colour)));
    return tag;
}

} // namespace

PrintQueueList::PrintQueueList(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    retranslate();
    // Looks for the buttons by name among the children, so it must come after setupForm.
    QMetaObject::connectSlotsByName(this);
    widget_mask->hide();
    btn_lock->hide();
    // The dialog gets no parent, so the destructor has to delete it.
    m_verify = new VerifyDialog();
}

PrintQueueList::~PrintQueueList()
{
    delete m_verify;
}

void PrintQueueList::setupForm()
{
    setObjectName(QStringLiteral("PrintQueueList"));
    resize(352, 118);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *w = new QWidget(this);
    w->setObjectName(QStringLiteral("widget_2"));
    grid->addWidget(w, 0, 0);
    auto *background = queueLabel(w, "lbl_background", 0, 0, 352, 116, 12);
    background->setStyleSheet(QStringLiteral("background-color:white;border-bottom:1px solid #cbcbcb;"));
    lbl_modelPreview = queueLabel(w, "lbl_modelPreview", 8, 8, 92, 100, 12);
    lbl_modelPreview->setScaledContents(true);
    lbl_modelPreview->setStyleSheet(QStringLiteral("background-color:#ededed;"));
    lbl_modelPreview->setPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/img_queue_model.png")));
    queueLabel(w, "lbl_printTask", 108, 8, 2, 100, 12)->setStyleSheet(QStringLiteral("background-color:#e9573e;"));
    lbl_printingStatus_w = stateTag(w, "lbl_printingStatus_w", "#6ca8e2");
    lbl_printingStatus_p = stateTag(w, "lbl_printingStatus_p", "#646464");
    lbl_printingStatus_e = stateTag(w, "lbl_printingStatus_e", "#e9573e");
    lbl_printName = queueLabel(w, "lbl_printName", 118, 6, 190, 24, 12, true);
    lbl_printSize = queueLabel(w, "lbl_printSize", 118, 32, 100, 22, 11);
    lbl_printSizValue = queueLabel(w, "lbl_printSizValue", 220, 32, 110, 22, 11, true);
    lbl_printTime = queueLabel(w, "lbl_printTime", 118, 56, 100, 22, 11);
    lbl_printTimeValue = queueLabel(w, "lbl_printTimeValue", 220, 56, 110, 22, 11, true);
    lbl_jobId = queueLabel(w, "lbl_jobId", 118, 82, 190, 22, 10);
    lbl_jobId->setStyleSheet(QStringLiteral("color:#9a9a9a;"));
    btn_lock = pictureIconButton(w, "btn_lock", 8, 8, 26, "ic_queue_lock");
    btn_printEditor = pictureIconButton(w, "btn_printEditor", 316, 4, 30, "ic_queue_edit");
    // Lies exactly over btn_printEditor and is created after it, so clicks at that place land
    // here.
    btn_printEditor_mask = pictureIconButton(w, "btn_printEditor_mask", 316, 4, 30, nullptr);
    // Created after the row's other widgets, so it covers them when shown. The action buttons are
    // its children and appear and vanish with it.
    widget_mask = new QWidget(w);
    widget_mask->setObjectName(QStringLiteral("widget_mask"));
    widget_mask->setGeometry(0, 0, 352, 116);
    widget_mask->setStyleSheet(QStringLiteral("#widget_mask{background-color:rgba(40,40,40,170);}"));
    btn_pause = pictureIconButton(widget_mask, "btn_pause", 60, 33, 50, "ic_queue_pause");
    btn_resume = pictureIconButton(widget_mask, "btn_resume", 60, 33, 50, "ic_queue_resume");
    btn_delete = pictureIconButton(widget_mask, "btn_delete", 150, 33, 50, "ic_queue_delete");
    btn_orderTop = pictureIconButton(widget_mask, "btn_orderTop", 240, 33, 50, "ic_queue_top");
    btn_printEditor_mask_in = pictureIconButton(widget_mask, "btn_printEditor_mask_in", 312, 0, 40, nullptr);
    // Becomes a strip over the full height at the right edge (312 + 40 = 352); a click on it
    // closes the overlay.
    btn_printEditor_mask_in->resize(40, 116);
    // Pause and resume share one place. For a status other than 0 or 1 both are switched on, and
    // this leaves pause on top.
    btn_pause->raise();
    // Puts this tag above the two others, so it is the one seen when an unknown status shows all
    // three. It also stays above the overlay, which is its sibling.
    lbl_printingStatus_e->raise();
}

void PrintQueueList::retranslate()
{
    lbl_printingStatus_w->setText(tr("waiting"));
    lbl_printingStatus_p->setText(tr("Paused"));
    lbl_printingStatus_e->setText(tr("Incompatible "));
    lbl_printSize->setText(tr("Size"));
    lbl_printTime->setText(tr("Print time"));
    btn_pause->setToolTip(tr("pause"));
    btn_resume->setToolTip(tr("resume"));
    btn_delete->setToolTip(tr("delete"));
    btn_orderTop->setToolTip(tr("Top"));
    // The translation of this key names the active language; Japanese gets the smaller type for
    // these two tags.
    const int points = tr("current_language") == QLatin1String("Japanese") ? 10 : 12;
    for (QLabel *tag : {lbl_printingStatus_p, lbl_printingStatus_w})
        tag->setFont(QFont(QStringLiteral("Calibri"), points));
}

void PrintQueueList::setJob(const QString &jobId, const QString &fileName, const QString &sizeText, int jobStatus,
                            const QString &printTime, const QString &picturePath, const QString &ownerAccount)
{
    m_jobId = jobId;
    m_fileName = fileName;
    // The printer judges an owner action: a job whose owner set no password
    // takes the owner's account alone.
    m_owner = ownerAccount;
    m_account = ownerAccount;
    // Drops a password verified for the job this row showed before.
    m_password.clear();
    lbl_jobId->setText(jobId);
    lbl_printName->setText(fileName);
    lbl_printSizValue->setText(sizeText);
    lbl_printTimeValue->setText(printTime);
    // Status 0 is waiting, 1 paused and 2 incompatible; any other value switches on all three
    // tags.
    const bool known = jobStatus >= 0 && jobStatus <= 2;
    lbl_printingStatus_w->setVisible(!known || jobStatus == 0);
    lbl_printingStatus_p->setVisible(!known || jobStatus == 1);
    lbl_printingStatus_e->setVisible(!known || jobStatus == 2);
    // While the overlay is hidden this just records the choice, which takes effect once the
    // overlay is shown.
    btn_pause->setVisible(jobStatus != 1);
    btn_resume->setVisible(jobStatus != 0);
    btn_lock->setVisible(!ownerAccount.isEmpty());
    // A missing picture file clears the preview, including the placeholder from setupForm or the
    // picture of an earlier job.
    lbl_modelPreview->setPixmap(QFile::exists(picturePath) ? QPixmap(picturePath) : QPixmap());
}

void PrintQueueList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

int PrintQueueList::jobNumber() const
{
    // An identifier that is not a decimal number gives 0.
    return m_jobId.toInt();
}

void PrintQueueList::on_btn_printEditor_mask_clicked()
{
    widget_mask->show();
}

void PrintQueueList::on_btn_printEditor_mask_in_clicked()
{
    widget_mask->hide();
}

void PrintQueueList::on_btn_printEditor_clicked()
{
    // isHidden asks for the overlay's own state, so the toggle works the same when a parent of the
    // row is not on screen.
    widget_mask->setVisible(widget_mask->isHidden());
}

void PrintQueueList::sendOwnerAction(int (*action)(int, const char *, const char *))
{
    // The UTF-8 temporaries live until the end of this statement, so the pointers are good for the
    // call itself and no longer.
    action(jobNumber(), m_account.toUtf8().constData(), m_password.toUtf8().constData());
    // A verified login serves one action: the next one starts again from the owner's account with
    // an empty password.
    m_account = m_owner;
    m_password.clear();
    m_verify->forgetPassword();
    emit doAction();
}

void PrintQueueList::on_btn_pause_clicked()
{
    sendOwnerAction(&QueueJobPause);
}

void PrintQueueList::on_btn_resume_clicked()
{
    sendOwnerAction(&QueueJobResume);
}

void PrintQueueList::on_btn_delete_clicked()
{
    sendOwnerAction(&QueueJobDelete);
}

void PrintQueueList::on_btn_orderTop_clicked()
{
    PriorityTop(jobNumber());
    emit doAction();
}

void PrintQueueList::on_btn_lock_clicked()
{
    // A second click while the dialog is open must not set it up again, since changing the window
    // flags would hide it.
    if (m_verify->isVisible())
        return;
    m_verify->setModal(true);
    m_verify->setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    // Screen coordinates, as the dialog is a window without a parent: a row 118 high gives y = 59
    // + 200 = 259.
    m_verify->move(10, height() / 2 + 200);
    // Without a loop of its own (see ModalWithoutLoop.h).
    voz::showModalWithoutLoop(*m_verify, [this](int result) {
        if (result != QDialog::Accepted)
            return;
        // Kept until the next owner action or setJob; a cancelled dialog leaves the credentials as
        // they were.
        m_account = m_verify->account();
        m_password = m_verify->password();
    });
}

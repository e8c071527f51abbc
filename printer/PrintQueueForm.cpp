/*
 * Builds the widgets of the queue panel at fixed pixel positions: a title above a stack holding
 * the overview page and the manage page. setupUi creates them through the small helpers, which
 * also set the object names, and ends by calling retranslateUi for the captions. It must run once
 * before anything uses the pointers, and before PrintQueue connects its slots by name. Values that
 * come from the printer are only given stand-by texts here; rebuildList replaces them.
 */
#include "printer/PrintQueue.h"
#include "printer/PrintQueueLook.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// When rules are equally specific the later one wins, so pressed has to follow hover, and disabled
// comes last.
const char *const kDarkButton =
    "QPushButton{color:white;background-color:#646464;border:1px solid #646464;}"
    "QPushButton:hover{color:white;border:1px solid #449aa6;background-color:#69cbe3;}"
    "QPushButton:pressed{color:white;border:1px solid #5cbcca;background-color:#5cbcca;}"
    "QPushButton:disabled{color:rgb(153,153,153);border:1px solid rgb(190,190,190);background-color:rgb(190,190,190);}";
// Has no pressed rule, so a button keeps its hover colours while it is held down.
const char *const kLightButton =
    "QPushButton{color:#646464;background-color:white;border:1px solid #646464;}"
    "QPushButton:hover{color:white;border:1px solid #449aa6;background-color:#69cbe3;}"
    "QPushButton:disabled{color:rgb(153,153,153);border:1px solid rgb(190,190,190);background-color:rgb(190,190,190);}";

// The name is more than a label: PrintQueue's on_<name>_clicked slots are connected through it, so
// both must change together.
QPushButton *boldButton(QWidget *parent, const char *name, int x, int y, int w, int h, const char *style)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, w, h);
    b->setFont(QFont(QStringLiteral("Calibri"), 12, QFont::Bold));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QLatin1String(style));
    return b;
}

// A flat 26 by 26 picture button. The picture argument is the bare file name:
// "ic_queue_server_stop" becomes :/DashBoard/Resource/ic_queue_server_stop.png.
QPushButton *icon(QWidget *parent, const char *name, int x, int y, const char *picture)
{
    QPushButton *b = boldButton(parent, name, x, y, 26, 26, "QPushButton{background:transparent;border:0px;}");
    b->setIcon(QIcon(QStringLiteral(":/DashBoard/Resource/%1.png").arg(QLatin1String(picture))));
    b->setIconSize(QSize(26, 26));
    return b;
}

// A white bordered background. Siblings created later are painted on top, so a card has to be made
// before the widgets that lie on it.
QLabel *card(QWidget *parent, int x, int y, int w, int h)
{
    QLabel *c = queueLabel(parent, "", x, y, w, h, 12);
    c->setStyleSheet(QStringLiteral("background-color:white;border:1px solid #cbcbcb;"));
    return c;
}

} // namespace

void Ui::PrintQueue::setupUi(QWidget *panel)
{
    panel->setObjectName(QStringLiteral("PrintQueue"));
    panel->resize(370, 735);
    panel->setAutoFillBackground(true);
    // The selector limits the grey to the panel itself instead of passing it on to all children.
    // It matches the object name set above, so the two must stay equal.
    panel->setStyleSheet(QStringLiteral("#PrintQueue{background-color:rgb(237, 237, 237);}"));
    lbl_printqueueTitle = queueLabel(panel, "lbl_printqueueTitle", 15, 5, 336, 36, 14, true);
    stackedWidget = new QStackedWidget(panel);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // Starts at 40 and is 695 high, which fills the panel's 735 and keeps the title visible above
    // both pages.
    stackedWidget->setGeometry(0, 40, 370, 695);

    // Overview.
    page_3 = new QWidget();
    page_3->setObjectName(QStringLiteral("page_3"));
    card(page_3, 10, 5, 350, 330);
    lbl_printSize_3 = queueLabel(page_3, "lbl_printSize_3", 20, 10, 330, 30, 12, true);
    lbl_modelPreview = queueLabel(page_3, "lbl_modelPreview", 20, 45, 150, 150, 12);
    // Pictures of any size are scaled to the 150 by 150 label.
    lbl_modelPreview->setScaledContents(true);
    lbl_modelPreview->setStyleSheet(QStringLiteral("background-color:#ededed;"));
    lbl_printName = queueLabel(page_3, "lbl_printName", 180, 45, 170, 40, 13, true);
    lbl_printName->setWordWrap(true);
    lbl_jobId = queueLabel(page_3, "lbl_jobId", 180, 90, 170, 22, 11);
    lbl_printSize_2 = queueLabel(page_3, "lbl_printSize_2", 180, 120, 170, 22, 11);
    // Hidden, yet it must exist, because retranslateUi sets its text.
    lbl_printSize_2->hide();
    lbl_printTime = queueLabel(page_3, "lbl_printTime", 20, 210, 160, 22, 11);
    lbl_printTimeValue = queueLabel(page_3, "lbl_printTimeValue", 20, 234, 160, 26, 13, true);
    lbl_filamentUsage = queueLabel(page_3, "lbl_filamentUsage", 190, 210, 160, 22, 11);
    lbl_filamentUsageValue = queueLabel(page_3, "lbl_filamentUsageValue", 190, 234, 160, 26, 13, true);
    auto *divider = new QFrame(page_3);
    divider->setGeometry(20, 275, 330, 1);
    divider->setStyleSheet(QStringLiteral("background-color:#cbcbcb;"));

    card(page_3, 10, 345, 350, 130);
    lbl_queneCount = queueLabel(page_3, "lbl_queneCount", 25, 360, 90, 50, 28, true);
    label_tasks = queueLabel(page_3, "label_tasks", 25, 410, 90, 22, 11);
    lbl_queue = queueLabel(page_3, "lbl_queue", 25, 432, 90, 22, 11);
    lbl_free = queueLabel(page_3, "lbl_free", 150, 410, 80, 22, 11);
    lbl_freeValue = queueLabel(page_3, "lbl_freeValue", 150, 370, 150, 36, 18, true);
    // btn_pause and btn_resume lie on the same spot. rebuildList shows one and hides the other,
    // and a new position has to be given to both.
    btn_pause = icon(page_3, "btn_pause", 320, 360, "ic_queue_server_stop");
    btn_resume = icon(page_3, "btn_resume", 320, 360, "ic_queue_server_start");

    // Shares its place with btn_ServerResume in the same way; the server status decides which of
    // them is visible.
    btn_ServerPause = boldButton(page_3, "btn_ServerPause", 20, 490, 100, 31, kLightButton);
    btn_ServerResume = boldButton(page_3, "btn_ServerResume", 20, 490, 100, 31, kLightButton);
    btn_Refresh = boldButton(page_3, "btn_Refresh", 135, 490, 100, 31, kDarkButton);
    btn_manage = boldButton(page_3, "btn_manage", 135, 490, 100, 31, kDarkButton);
    btn_back = boldButton(page_3, "btn_back", 250, 490, 100, 31, kDarkButton);
    pushButton = boldButton(page_3, "pushButton", 20, 540, 100, 31, kLightButton);
    pushButton_2 = boldButton(page_3, "pushButton_2", 135, 540, 100, 31, kLightButton);
    label_TEST = queueLabel(page_3, "label_TEST", 250, 540, 100, 80, 10);
    label_TEST->setScaledContents(true);
    // The page was created without a parent; from here on the stack owns it and its children,
    // which makes them reachable for the connection by name.
    stackedWidget->addWidget(page_3);

    // Manage page.
    page_2 = new QWidget();
    page_2->setObjectName(QStringLiteral("page_2"));
    lbl_printqueueTitle_2 = queueLabel(page_2, "lbl_printqueueTitle_2", 10, 0, 350, 70, 12);
    // Serves as the white strip behind the count, the storage figures and the bar. It is created
    // first so that they are painted over it; the bar ends at 54, inside the strip's height of 70.
    lbl_printqueueTitle_2->setStyleSheet(QStringLiteral("background-color:white;border:1px solid #cbcbcb;"));
    lbl_queneCount_small = queueLabel(page_2, "lbl_queneCount_small", 20, 8, 26, 26, 11, true);
    lbl_queneCount_small->setAlignment(Qt::AlignCenter);
    lbl_queneCount_small->setStyleSheet(
        QStringLiteral("color:white;border-image:url(:/DashBoard/Resource/ic_queue_badge.png);"));
    lbl_remainStorage = queueLabel(page_2, "lbl_remainStorage", 55, 8, 60, 26, 14, true);
    // Right-aligned so the used figure ends next to the total, which starts 3 pixels further on:
    // 548 and /2048MB Free read as one text.
    lbl_remainStorage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_totalStorage_2 = queueLabel(page_2, "lbl_totalStorage_2", 118, 8, 150, 26, 14);
    progressBar_storage = new QProgressBar(page_2);
    progressBar_storage->setObjectName(QStringLiteral("progressBar_storage"));
    progressBar_storage->setGeometry(20, 42, 330, 12);
    // The labels above already give the figures, so the bar shows no percentage.
    progressBar_storage->setTextVisible(false);
    btn_Empty = boldButton(page_2, "btn_Empty", 270, 8, 80, 28, kLightButton);
    listWidget_queue = new QListWidget(page_2);
    listWidget_queue->setObjectName(QStringLiteral("listWidget_queue"));
    listWidget_queue->setGeometry(10, 80, 350, 540);
    listWidget_queue->setDragEnabled(true);
    // Rows can only be moved within this list, not dragged in or out. PrintQueue::listRowMoved
    // then passes the move on to the printer as priority steps.
    listWidget_queue->setDragDropMode(QAbstractItemView::InternalMove);
    listWidget_queue->setDefaultDropAction(Qt::MoveAction);
    listWidget_queue->setDropIndicatorShown(true);
    // One row at a time, since listRowMoved works out the move from the current row alone.
    listWidget_queue->setSelectionMode(QAbstractItemView::SingleSelection);
    listWidget_queue->setSelectionBehavior(QAbstractItemView::SelectRows);
    listWidget_queue->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    listWidget_queue->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    btn_backList = boldButton(page_2, "btn_backList", 260, 635, 91, 31, kDarkButton);
    stackedWidget->addWidget(page_2);
    stackedWidget->setCurrentWidget(page_3);
    // Sample texts, seen only until the first refresh. They are set here and not in retranslateUi,
    // so a language change does not overwrite the real values with them.
    lbl_printName->setText(QStringLiteral("model"));
    lbl_jobId->setText(QStringLiteral("jobid"));
    lbl_printTimeValue->setText(QStringLiteral("153:33:45"));
    lbl_filamentUsageValue->setText(QStringLiteral("336m"));
    lbl_totalStorage_2->setText(QStringLiteral("/ 2048MB Free"));
    retranslateUi(panel);
}

// Sets only the fixed captions, so it can run again on each language change without losing printer
// data. All widgets must exist by then, as no pointer is checked.
void Ui::PrintQueue::retranslateUi(QWidget *)
{
    // This struct is not a QObject and has no tr of its own. The context "PrintQueue" is the one
    // PrintQueue::tr uses, so both draw on the same translations.
    auto tr = [](const char *text) { return QCoreApplication::translate("PrintQueue", text); };
    lbl_printqueueTitle->setText(tr("Print Queue"));
    lbl_printSize_3->setText(tr("Next in Queue"));
    lbl_printSize_2->setText(tr("Size"));
    lbl_filamentUsage->setText(tr("Filament usage"));
    lbl_printTime->setText(tr("Print time"));
    label_tasks->setText(tr("Tasks"));
    lbl_queue->setText(tr("Queue"));
    lbl_free->setText(tr("Free"));
    btn_ServerPause->setText(tr("PAUSE"));
    btn_ServerResume->setText(tr("RESUME"));
    btn_manage->setText(tr("MANAGE"));
    btn_Refresh->setText(tr("REFRESH"));
    btn_back->setText(tr("BACK"));
    btn_Empty->setText(tr("CLEAR"));
    btn_backList->setText(tr("BACK"));
    pushButton->setText(QStringLiteral("PushButton"));
    pushButton_2->setText(QStringLiteral("PushButton"));
}

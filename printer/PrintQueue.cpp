/*
 * Shows the printer's job queue and turns clicks and drags into printer commands. Refreshes go
 * through RefreshList, which lets one rebuildList run at a time; that queries the printer, reads
 * the state from printerInfo and fills the labels and rows. A job whose picture is not on disk yet
 * goes through fetchPicture, which runs a RefreshThread and keeps handling events while it waits,
 * so slots can be entered in the middle of a rebuild. Each row's item text is priority;jobId,
 * which both the sorting and listRowMoved parse.
 */
#include "printer/PrintQueue.h"

#include "app/CalibriFont.h"
#include "app/core/EventLoopWait.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "app/core/WaitBound.h"
#include "controller/interface/RERuzeririzur.h"
#include "history/PrintRecordCrypto.h"
#include "platform/DataFolder.h"
#include "printer/PrintQueueList.h"
#include "printer/PrinterInfo.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// How long a refresh waits for one job's picture before going on without it.
constexpr int kPictureWaitMs = 30000;

// Rows sort by the job's priority as a number, so 2 comes before 10 and a
// drag moves a job by exactly the places it was dragged.
class QueueItem : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;
    // Item text is priority;jobId. On equal priorities the job id decides, also as a number: "3;9"
    // comes before "3;12", which a text comparison would reverse.
    bool operator<(const QListWidgetItem &other) const override
    {
        const QStringList mine = text().split(QLatin1Char(';'));
        const QStringList theirs = other.text().split(QLatin1Char(';'));
        const int a = mine.value(0).toInt();
        const int b = theirs.value(0).toInt();
        if (a != b)
            return a < b;
        return mine.value(1).toInt() < theirs.value(1).toInt();
    }
};

} // namespace

// Sends g: followed by compact JSON, for job 12 g:{"jobId":12}. The picture is not handled here:
// fetchPicture takes it from printerInfo once this thread has ended.
void RefreshThread::run()
{
    const QString query = QStringLiteral("g:")
                          + QString::fromUtf8(QJsonDocument(QJsonObject {{QStringLiteral("jobId"), jobId}})
                                                  .toJson(QJsonDocument::Compact));
    qDebug() << Q_FUNC_INFO << __LINE__ << "qeury g" << query;
    sendQueryCommand(query.toLatin1().constData());
}

PrintQueue::PrintQueue(QWidget *parent)
    : QWidget(parent), ui(new Ui::PrintQueue)
{
    ui->setupUi(this);
    printerInfo = new PrinterInfo();
    // Has to follow setupUi: slots named on_<object name>_<signal> are matched against the child
    // widgets that exist by now. Renaming a widget or a slot alone drops the connection.
    QMetaObject::connectSlotsByName(this);
    connect(ui->listWidget_queue->model(), &QAbstractItemModel::rowsMoved, this, &PrintQueue::listRowMoved);
    ui->stackedWidget->setCurrentWidget(ui->page_3);
    dataFolderPath = voz::platform::dataFolderPath();
    // The test controls and their picture only on machines with the test marker.
    const bool testMachine = voz::platform::testMarkerPresent();
    for (QWidget *w : {static_cast<QWidget *>(ui->pushButton), static_cast<QWidget *>(ui->pushButton_2),
                       static_cast<QWidget *>(ui->label_TEST)})
        w->setVisible(testMachine);
    if (testMachine)
        ui->label_TEST->setPixmap(QPixmap(dataFolderPath + QStringLiteral("/header.jpg")));
    // Each pause and resume pair shares one place on the form, so one of the two starts hidden
    // until rebuildList chooses by the server status.
    ui->btn_ServerResume->hide();
    ui->btn_pause->hide();
}

PrintQueue::~PrintQueue()
{
    // A request whose wait expired may still be running, and destroying a running QThread aborts
    // the program, so the thread is joined first.
    if (pictureWorker) {
        pictureWorker->wait();
        delete pictureWorker;
    }
    delete printerInfo;
    // Frees only the struct of pointers; the widgets are children of this panel and go with it.
    delete ui;
}

// The result is empty both for empty text and for a failed decryption, so callers cannot tell the
// two apart.
QString PrintQueue::decryptHexString(const QString &text)
{
    if (text.isEmpty())
        return QString();
    QByteArray plain;
    qDebug() << Q_FUNC_INFO << __LINE__ << "CCCryptWorkerAesDecrypt";
    if (!PrintRecordCrypto::decrypt(text.toUtf8(), &plain))
        return QString();
    return QString::fromUtf8(plain);
}

QString PrintQueue::picturePath(int jobId) const
{
    return dataFolderPath + QStringLiteral("/PrintServer/") + QString::number(jobId) + QStringLiteral(".png");
}

// The total behind the used figure, "/100MB Free", in the current language.
QString PrintQueue::totalStorageText() const
{
    return QStringLiteral("/") + QString::number(printerInfo->totalStorageMB) + tr("MB Free");
}

// Stores one job's picture under picturePath. Only one worker exists at a time: while an earlier
// one is unanswered the call returns at once and the job goes without a picture for this refresh.
// After an expired wait the worker stays in pictureWorker, to be joined and deleted by a later
// call or by the destructor.
void PrintQueue::fetchPicture(int jobId)
{
    if (pictureWorker) {
        if (!pictureWorker->isFinished())
            return;   // an earlier request is still unanswered
        pictureWorker->wait();
        delete pictureWorker;
    }
    pictureWorker = new RefreshThread(jobId);
    // The panel keeps painting while the printer answers, for a bounded time.
    const voz::WaitBound bound(kPictureWaitMs);
    pictureWorker->start();
    const voz::WaitEnd end = voz::waitForThread(pictureWorker, &bound);
    if (end == voz::WaitEnd::Closing) {
        voz::joinWorkerAfterClose(*pictureWorker);
        return;
    }
    if (end == voz::WaitEnd::Expired)
        return;   // no answer in time: the next refresh asks again
    pictureWorker->wait();
    printerInfo->updatePrinterInfo();
    // The picture arrives as hex text, two digits per byte. Data that does not decode to an image
    // writes no file, so a later full refresh asks for it again.
    const QByteArray bytes = QByteArray::fromHex(printerInfo->imageStream.toLatin1());
    QImage picture;
    if (picture.loadFromData(bytes))
        picture.save(picturePath(jobId));
}

// A refresh asked for while one runs (a row's action, a drop, a click while
// a picture is awaited) runs once that one has finished.
void PrintQueue::RefreshList(int mode)
{
    if (refreshing) {
        // Mode 0 covers all jobs and mode 1 at most the first, so the smaller value wins: requests
        // for 1 and then 0 leave one full rebuild pending.
        pendingMode = pendingMode < 0 ? mode : qMin(pendingMode, mode);
        return;
    }
    refreshing = true;
    rebuildList(mode);
    while (pendingMode >= 0) {
        const int again = pendingMode;
        // Cleared before the rebuild, so a request arriving during it is kept and gets another
        // pass of the loop.
        pendingMode = -1;
        rebuildList(again);
    }
    refreshing = false;
}

void PrintQueue::rebuildList(int mode)
{
    startScheduledListener(0);
    sendQueryCommand("F");
    sendQueryCommand("h");
    printerInfo->updatePrinterInfo();

    // Events are still handled while a picture is awaited, so dragging and clearing stay off until
    // all rows are in place and sorted.
    ui->listWidget_queue->setEnabled(false);
    ui->btn_Empty->setEnabled(false);
    ui->listWidget_queue->clear();

    const int total = printerInfo->totalStorageMB;
    const int remain = printerInfo->remainStorageMB;
    ui->lbl_totalStorage_2->setText(totalStorageText());
    // The printer reports free space, while this label and the bar show used space: a total of
    // 2048 with 1500 remaining gives 548.
    ui->lbl_remainStorage->setText(QString::number(total - remain));
    ui->lbl_freeValue->setText(QString::number(double(remain), 'f', 0) + QStringLiteral("MB"));
    ui->progressBar_storage->setRange(0, total);
    ui->progressBar_storage->setValue(total - remain);

    // Any other status leaves the four buttons as the last refresh set them.
    if (printerInfo->printServerStatus == 0 || printerInfo->printServerStatus == 1) {
        const bool paused = printerInfo->printServerStatus == 1;
        ui->btn_ServerPause->setVisible(!paused);
        ui->btn_resume->setVisible(!paused);
        ui->btn_ServerResume->setVisible(paused);
        ui->btn_pause->setVisible(paused);
    }

    // A copy, because fetchPicture calls updatePrinterInfo again during the loop below; the job
    // references must not depend on printerInfo's own list.
    const QList<PrinterInfo::PrintQueueJob> jobs = printerInfo->printQueue;
    ui->lbl_queneCount->setText(QString::number(jobs.size()));
    ui->lbl_queneCount_small->setText(QString::number(jobs.size()));
    if (jobs.isEmpty()) {
        // With no jobs the loop below never runs, so the previous job's details have to be reset
        // here.
        ui->lbl_printName->setText(QStringLiteral("--"));
        ui->lbl_jobId->setText(QStringLiteral("0"));
        ui->lbl_printTimeValue->setText(QStringLiteral("--"));
        ui->lbl_filamentUsageValue->setText(QStringLiteral("--"));
        ui->lbl_modelPreview->clear();
    }

    // Mode 1 handles only the first job, which limits the wait to one picture. The rows were
    // cleared above, so the list then holds one row at most.
    const int processed = mode == 1 ? qMin(1, jobs.size()) : jobs.size();
    // QImage::save does not create missing folders, so this must come before the first
    // fetchPicture.
    QDir().mkpath(dataFolderPath + QStringLiteral("/PrintServer"));
    for (int i = 0; i < processed; ++i) {
        const PrinterInfo::PrintQueueJob &job = jobs[i];
        if (job.jobId == 0)
            continue;
        const float mib = float(job.fileSize) * (1.0f / 1024) * (1.0f / 1024);
        const QString sizeText = QString::number(double(mib), 'f', 2);
        const QString owner = decryptHexString(job.account);
        const QString picture = picturePath(job.jobId);
        // The file on disk serves as a cache by job id: only a job without one costs a request to
        // the printer.
        if (!QFileInfo(picture).isFile()) {
            fetchPicture(job.jobId);
            if (voz::programClosing())
                return;
        }
        // The job with priority 1 is the head of the queue and also fills the overview page. If
        // its picture did not arrive, the pixmap is null and the preview turns blank.
        if (job.priority == 1) {
            ui->lbl_printName->setText(job.fileName);
            ui->lbl_jobId->setText(QString::number(job.jobId));
            ui->lbl_printTimeValue->setText(job.printTime);
            ui->lbl_filamentUsageValue->setText(job.printFilament + QStringLiteral(" m"));
            ui->lbl_modelPreview->setPixmap(QPixmap(picture));
        }
        auto *item = new QueueItem(QString::number(job.priority) + QLatin1Char(';') + QString::number(job.jobId));
        item->setSizeHint(QSize(265, 116));
        ui->listWidget_queue->addItem(item);
        auto *row = new PrintQueueList(this);
        row->setJob(QString::number(job.jobId), job.fileName, sizeText, job.jobStatus, job.printTime, picture, owner);
        ui->listWidget_queue->setItemWidget(item, row);
        connect(row, &PrintQueueList::doAction, this, qOverload<>(&PrintQueue::RefreshList));
    }
    ui->listWidget_queue->setSortingEnabled(true);
    // Sorts through QueueItem's operator<, so the order in which the printer lists the jobs does
    // not matter.
    ui->listWidget_queue->sortItems(Qt::AscendingOrder);
    ui->listWidget_queue->setEnabled(true);
    ui->btn_Empty->setEnabled(true);
}

void PrintQueue::listRowMoved()
{
    QListWidgetItem *current = ui->listWidget_queue->currentItem();
    const int newRow = ui->listWidget_queue->currentRow();
    qDebug() << Q_FUNC_INFO << __LINE__ << "myFunction" << newRow;
    if (!current)
        return;
    const int job = current->text().section(QLatin1Char(';'), 1, 1).toInt();
    // Turns the drag into single priority steps. From row 4 to row 1 gives 3, so PriorityUp runs
    // three times; from row 1 to row 3 gives -2, so PriorityDown runs twice.
    const int moved = lastCurrentRow - newRow;
    qDebug() << Q_FUNC_INFO << __LINE__ << "listRowMoved" << moved;
    for (int i = 0; i < qAbs(moved); ++i) {
        if (moved < 0)
            PriorityDown(job);
        else
            PriorityUp(job);
    }
    // The list is rebuilt once the view has finished its drop.
    QMetaObject::invokeMethod(this, qOverload<>(&PrintQueue::RefreshList), Qt::QueuedConnection);
}

void PrintQueue::on_listWidget_queue_currentRowChanged(int currentRow)
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "on_listWidget_queue_currentRowChanged" << currentRow;
    // Kept as the starting row from which listRowMoved measures a drag.
    lastCurrentRow = currentRow;
}

void PrintQueue::on_btn_manage_clicked()
{
    ui->btn_manage->setEnabled(false);
    // The page is switched before the refresh, so it is already visible while pictures are being
    // awaited.
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    RefreshList(0);
    ui->btn_manage->setEnabled(true);
}

void PrintQueue::on_btn_backList_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_3);
}

void PrintQueue::on_btn_Refresh_clicked()
{
    ui->btn_Refresh->setEnabled(false);
    RefreshList(0);
    ui->btn_Refresh->setEnabled(true);
}

void PrintQueue::on_btn_ServerPause_clicked()
{
    ui->btn_ServerPause->setEnabled(false);
    PrintServerPause();
    // Mode 1 is enough here: it updates the server status, the buttons and the storage figures
    // without waiting for the pictures of later jobs.
    RefreshList(1);
    ui->btn_ServerPause->setEnabled(true);
}

void PrintQueue::on_btn_ServerResume_clicked()
{
    ui->btn_ServerResume->setEnabled(false);
    PrintServerResume();
    RefreshList(1);
    ui->btn_ServerResume->setEnabled(true);
}

void PrintQueue::on_btn_Empty_clicked()
{
    ClearPrintQueue();
    RefreshList(0);
}

void PrintQueue::on_btn_back_clicked()
{
    hide();
    emit leavePrintQueue();
}

void PrintQueue::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // retranslateUi does not touch this label, since its text contains a figure from printerInfo;
    // it is put together again in the new language.
    ui->lbl_totalStorage_2->setText(totalStorageText());
    applyLanguageFonts();
}

void PrintQueue::applyLanguageFonts()
{
    // Back to 14 first, so that a smaller size chosen for the previous language does not stay.
    ui->lbl_totalStorage_2->setFont(calibri(14));
    // The translation of this key is the language's own marker. Without a translation tr returns
    // the key itself, which matches no branch.
    const QString language = tr("current_language");
    if (language == QLatin1String("German")) {
        ui->lbl_filamentUsage->setFont(calibri(9));
    } else if (language == QLatin1String("Russian") || language == QLatin1String("Ukranian")) {
        ui->lbl_filamentUsage->setFont(calibri(9));
        ui->lbl_totalStorage_2->setFont(calibri(10));
    } else if (language == QLatin1String("Thai")) {
        ui->lbl_filamentUsage->setFont(calibri(10));
    } else if (language == QLatin1String("Japanese")) {
        ui->lbl_free->setFont(calibri(10));
    } else if (language == QLatin1String("French") || language == QLatin1String("Spanish")) {
        ui->lbl_totalStorage_2->setFont(calibri(12));
    }
}

// Test controls: the overview picture written to and read back from an XML
// file of the data folder.
void PrintQueue::on_pushButton_clicked()
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly)) {
        QMessageBox::information(this, QStringLiteral("Save Xml"), QStringLiteral("Save Xml Failed"), QMessageBox::Ok);
        return;
    }
    ui->label_TEST->pixmap(Qt::ReturnByValue).save(&buffer, "JPG");
    QFile file(dataFolderPath + QStringLiteral("/my.xml"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    QXmlStreamWriter out(&file);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeStartElement(QStringLiteral("file"));
    // XML text cannot hold raw bytes, so the JPEG is written as hex, which doubles its size.
    out.writeTextElement(QStringLiteral("image"), QString::fromLatin1(jpeg.toHex()));
    out.writeEndElement();
    out.writeEndDocument();
}

void PrintQueue::on_pushButton_2_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open Xml"), QString(), tr("Image files(*.xml)"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        // Skips tags and the line breaks added by auto formatting, leaving the hex text of the
        // image element. With several text nodes the last one stays in the preview.
        if (!xml.isCharacters() || xml.isWhitespace())
            continue;
        qDebug() << Q_FUNC_INFO << __LINE__ << "reader" << xml.text();
        QPixmap picture;
        picture.loadFromData(QByteArray::fromHex(xml.text().toLatin1()));
        ui->lbl_modelPreview->setPixmap(picture);
    }
}

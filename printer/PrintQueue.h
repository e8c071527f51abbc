#pragma once

#include <QString>
#include <QThread>
#include <QWidget>

class PrinterInfo;
class QEvent;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// Fetches the picture of one print-server job from the printer.
class RefreshThread : public QThread
{
    Q_OBJECT
public:
    explicit RefreshThread(int jobId, QObject *parent = nullptr) : QThread(parent), jobId(jobId) {}
    const int jobId;

protected:
    void run() override;
};

namespace Ui {
// The widget tree of the print-server queue panel: an overview page and a
// manage page with one row per job.
struct PrintQueue
{
    QLabel *lbl_printqueueTitle = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_3 = nullptr;
    QWidget *page_2 = nullptr;
    QLabel *lbl_printSize_3 = nullptr, *lbl_modelPreview = nullptr, *lbl_printName = nullptr,
           *lbl_printSize_2 = nullptr, *lbl_filamentUsage = nullptr, *lbl_filamentUsageValue = nullptr,
           *lbl_printTime = nullptr, *lbl_printTimeValue = nullptr, *lbl_jobId = nullptr;
    QLabel *lbl_queneCount = nullptr, *label_tasks = nullptr, *lbl_queue = nullptr, *lbl_free = nullptr,
           *lbl_freeValue = nullptr;
    QPushButton *btn_pause = nullptr, *btn_resume = nullptr;
    QPushButton *btn_ServerPause = nullptr, *btn_ServerResume = nullptr, *btn_manage = nullptr,
                *btn_Refresh = nullptr, *btn_back = nullptr;
    QPushButton *pushButton = nullptr, *pushButton_2 = nullptr;
    QLabel *label_TEST = nullptr;
    QPushButton *btn_Empty = nullptr, *btn_backList = nullptr;
    QLabel *lbl_queneCount_small = nullptr, *lbl_remainStorage = nullptr, *lbl_totalStorage_2 = nullptr,
           *lbl_printqueueTitle_2 = nullptr;
    QProgressBar *progressBar_storage = nullptr;
    QListWidget *listWidget_queue = nullptr;

    void setupUi(QWidget *panel);
    void retranslateUi(QWidget *panel);
};
} // namespace Ui

// The job queue of a print-server printer: the head of the queue, the job
// count and free storage, server pause and resume, and a manage page where
// jobs are reordered by dragging, emptied, paused, resumed, deleted or moved
// to the top. It reads the printer when opened and after each action.
class PrintQueue : public QWidget
{
    Q_OBJECT

public:
    explicit PrintQueue(QWidget *parent = nullptr);
    ~PrintQueue() override;

    void RefreshList(int mode);
    // Decodes one encoded owner field of a job; empty for empty text.
    static QString decryptHexString(const QString &text);

    Ui::PrintQueue *ui = nullptr;
    PrinterInfo *printerInfo = nullptr;

public slots:
    void RefreshList() { RefreshList(0); }
    void listRowMoved();

signals:
    void leavePrintQueue();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btn_manage_clicked();
    void on_btn_backList_clicked();
    void on_btn_Refresh_clicked();
    void on_btn_ServerPause_clicked();
    void on_btn_ServerResume_clicked();
    void on_btn_Empty_clicked();
    void on_btn_back_clicked();
    void on_listWidget_queue_currentRowChanged(int currentRow);
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    QString picturePath(int jobId) const;
    QString totalStorageText() const;
    void fetchPicture(int jobId);
    void rebuildList(int mode);
    void applyLanguageFonts();

    int lastCurrentRow = -1;
    QString dataFolderPath;
    RefreshThread *pictureWorker = nullptr;
    bool refreshing = false;
    // The mode of a refresh asked for during another one; -1 when none.
    int pendingMode = -1;
};

#pragma once

#include "history/HistoryRows.h"
#include "history/SliceParaHistory.h"
#include "records/PrinterModelRecord.h"
#include "app/core/EventLoopWait.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QVector>

namespace Ui {
class RatePrintHistory;
}
class HistoryFilter;
class HistoryParameter;
class Privacy;
class RatePrintList;

// The print-history window: lists the rated print records newest first, a
// page at a time, filters and sorts them, opens a record's detail and writes
// a changed rating or note back. The main window creates it from the history
// button and applies the setting record the user copied when it quits.
class RatePrintHistory : public QDialog
{
    Q_OBJECT

public:
    explicit RatePrintHistory(QWidget *parent = nullptr);
    ~RatePrintHistory() override;

    // Sizes the window, reads the records and shows page 1.
    void initial(int width, int height);
    // Closing when the program closed while the page was built.
    voz::WaitEnd fillPage(QList<HistoryEntryTexts> rows, int first, int end);
    void applyFilter();
    void writeRatingBack(QString recordText, QString recordPath, QString note, int rating);
    void buildHeaderRow();

    Ui::RatePrintHistory *form() const { return ui; }
    HistoryFilter *filter() const { return filterPopup; }
    HistoryParameter *openDetail() const { return detailDialog; }
    RatePrintList *headerRow() const { return header; }
    const QList<HistoryEntryTexts> &listedRows() const { return allRows; }
    const QList<HistoryEntryTexts> &matchingRows() const { return filteredRows; }
    int pages() const { return pageCount; }
    int page() const { return currentPage; }
    int pageRows() const { return int(rowsPerPage); }
    bool isLoading() const { return loading; }

    // Copy of the main window's printer catalogue, set before initial.
    PrinterModelList printerModels;
    // Path of the setting record the user chose to copy; empty when none.
    QString copiedSettingPath;

signals:
    void quit();

public slots:
    void initailSetting(QVector<_SliceParaHistory_t> entries);
    void All_initailSetting(QVector<_SliceParaHistory_t>) {}
    void initailParameter(QVector<QString> paths);
    void Getimage(QPixmap picture) { preview = picture; }
    void GetFileName(QString path) { detailFileName = path; }
    void SetPages(int page);
    void on_listView_clicked(const QModelIndex &index);
    void on_btn_PreviousPage_clicked();
    void on_btn_NextPage_clicked();
    void on_btn_Back_clicked();
    void on_btn_TryAgain_clicked();
    void on_btn_Close_clicked();
    void on_btn_Filter_clicked();
    void refreshSort(int code);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPage(int page);
    // The filter dialog was accepted: its criteria are applied.
    void takeFilter();
    // The detail dialog closed: the copy mark taken, a changed rating or
    // note written back and the list reloaded.
    void detailClosed(const QString &recordPath, int storedRating);
    // Tells the user how many record files could not be read, once per window.
    void reportUnreadableRecords(int count);
    void setArrows();
    // Runs pending events (repaints, keys) at once the first time of a load,
    // then at most every 40 ms, so that progress shows without slowing the
    // work. Reading the records and building the page share the one pace.
    voz::WaitEnd runEventsNowAndThen();
    Privacy *raiseBackdrop();
    void leave();

    Ui::RatePrintHistory *ui;
    QList<HistoryEntryTexts> allRows;
    QList<HistoryEntryTexts> filteredRows;
    HistoryRows::Criteria criteria;
    HistoryFilter *filterPopup = nullptr;
    QString detailFileName;
    QPixmap preview;
    HistoryParameter *detailDialog = nullptr;
    RatePrintList *header = nullptr;
    RatePrintList *currentRow = nullptr;
    double rowsPerPage = 0;
    int pageCount = 1;
    int currentPage = 1;
    bool loading = false;
    bool filterApplied = false;
    bool sortIdle = true;
    bool firstLoad = true;
    bool unreadableReported = false;
    bool quitSent = false;
    QSize loadSize;
    QElapsedTimer sinceEvents;
};

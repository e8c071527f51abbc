/*
 * Runs the window that lists rated print records: it decrypts the record files, shows them page by
 * page as row widgets and opens a detail dialog in which rating and note can change. initial()
 * does the whole load in one call and runs pending events on the way so that the progress bar
 * moves; the loading flag refuses closing meanwhile, and a Closing result from an event run ends
 * the load at once. When a rating or note has changed, detailClosed writes it to the file, empties
 * the lists and calls initial() again, so the rows shown come from disk.
 */
#include "history/RatePrintHistory.h"
#include "app/core/ProgramClose.h"

#include "app/ModalWithoutLoop.h"
#include "app/ScreenDensity.h"
#include "app/core/ProcessState.h"
#include "dialogs/Privacy.h"
#include "history/HistoryFilter.h"
#include "history/HistoryParameter.h"
#include "history/PrintRecordCrypto.h"
#include "history/RatePrintHistoryForm.h"
#include "history/RatePrintList.h"
#include "history/RatePrintListForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QDebug>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QListWidgetItem>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {
// Each record read on a load; off unless asked for
// (QT_LOGGING_RULES="voz.history.load.debug=true"): a line for each of up
// to 501 records slows the load for nothing a user sees.
Q_LOGGING_CATEGORY(historyLoad, "voz.history.load", QtWarningMsg)
} // namespace

RatePrintHistory::RatePrintHistory(QWidget *parent)
    : QDialog(parent), ui(new Ui::RatePrintHistory)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    filterPopup = new HistoryFilter(this);
    filterPopup->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    filterPopup->hide();
    filterPopup->initFilter();
    ui->widget->hide();
    // Rows and the header take their look from here: one style sheet for
    // all of them is parsed once, not once for each row and button.
    ui->page_list->setStyleSheet(Ui::RatePrintList::sharedStyleSheet());
    // findChildren searches the whole tree, so labels and buttons inside the filter popup, a child
    // of this window, are reduced too. Rows and the header are built later and are not reached
    // here.
    const int step = voz::densityStep(1, 2);
    if (step > 0) {
        for (QWidget *w : findChildren<QLabel *>())
            w->setFont(voz::reducedFont(w->font(), step));
        for (QWidget *w : findChildren<QPushButton *>())
            w->setFont(voz::reducedFont(w->font(), step));
    }
}

RatePrintHistory::~RatePrintHistory()
{
    delete ui;
}

void RatePrintHistory::initial(int width, int height)
{
    // Set before the first event run. While it is true the close paths refuse, so leave() cannot
    // empty the lists that the loops below are filling.
    loading = true;
    resize(width, height);
    // A row is 60 high, so a height of 750 makes 12 rows a page once the value is cut to an int
    // below.
    rowsPerPage = height / 60.0;
    loadSize = QSize(width, height);

    ui->stackedWidget->resize(width, height - 30);
    ui->lbl_back->resize(width, height);
    ui->lbl_Title->setGeometry(1, 1, width - 2, ui->lbl_Title->height());
    const int midX = (width - ui->Slider_progressbar->width()) / 2;
    const int midY = ui->stackedWidget->height() / 2;
    ui->Slider_progressbar->move(midX, midY - 20);
    ui->lbl_ProgressText->move(midX, midY - 4);
    ui->widget_notFound->move((width - ui->widget_notFound->width()) / 2,
                              (ui->stackedWidget->height() - ui->widget_notFound->height()) / 2 - 50);
    ui->btn_Back->move(width - ui->btn_Back->width() - 30, height - 80);
    ui->btn_TryAgain->move(width - ui->btn_TryAgain->width() - ui->btn_Back->width() - 40, height - 80);

    ui->Slider_progressbar->setValue(0);
    // The stack shows page 2 during the load, page 1 when no record could be listed and page 0 for
    // the list.
    ui->stackedWidget->setCurrentIndex(2);
    show();
    // Only on the first load: a reload after a rating change comes through here again and would
    // reduce the same labels once more.
    if (firstLoad) {
        firstLoad = false;
        const int step = voz::densityStep(1, 3);
        if (step > 0)
            for (QLabel *l : findChildren<QLabel *>())
                l->setFont(voz::reducedFont(l->font(), step));
    }

    const QString folder = dataFolder + QStringLiteral("/RatePrintingHistory");
    const QStringList files = HistoryRows::recordFiles(folder);
    int done = 0;
    int unreadable = 0;
    // An invalid timer lets the first event run of this load go ahead without waiting out the 40
    // ms.
    sinceEvents.invalidate();
    for (const QString &name : files) {
        const QString path = folder + QLatin1Char('/') + name;
        qCDebug(historyLoad) << "tempFileJson:" << path;
        // A damaged record would be a row without name or rating; it is left
        // out (and left on disk), and the user is told how many there were.
        const QString recordText = decryptJsonFile(path);
        if (HistoryRows::isReadableRecord(recordText))
            allRows.append(HistoryRows::entryFromRecord(recordText, path, printerModels));
        else
            ++unreadable;
        // Events are run only when the bar moves, and then at most about
        // every frame after the first: each run repaints the bar and costs
        // more than loading a few records.
        const int progress = ++done * 50 / files.size();
        // Reading fills the bar from 0 to 50 and fillPage the rest. With 200 files the
        // whole-number division moves it once every 4 files, and only those steps can run events.
        if (progress != ui->Slider_progressbar->value()) {
            ui->Slider_progressbar->setValue(progress);
            if (runEventsNowAndThen() == voz::WaitEnd::Closing)
                return;
        }
    }

    // Also reached when files exist but none of them is readable. loading is dropped before the
    // notice appears, so the window can be closed again.
    if (allRows.isEmpty()) {
        ui->stackedWidget->setCurrentIndex(1);
        ui->btn_TryAgain->hide();
        loading = false;
        reportUnreadableRecords(unreadable);
        return;
    }
    ui->btn_TryAgain->show();
    ui->Slider_progressbar->setValue(50);
    const int R = int(rowsPerPage);
    // Counted from all records; the same R is the end of the first page filled below.
    pageCount = HistoryRows::pageCount(allRows.size(), R);
    buildHeaderRow();

    SetPages(1);
    // Cuts the height down to a multiple of the row height: 750 gives 720.
    const int H = height / 60 * 60;
    ui->scrollArea->resize(width - 40, H - 140);
    ui->listWidget_Preview->resize(width - 40, H - 110);
    // Read after the resize, since the pager and the close button are placed from the scroll
    // area's new edges. The arrows are placed from the pager in turn, so it has to move first.
    const QRect area = ui->scrollArea->geometry();
    ui->listView->move(area.x() + (area.width() - ui->listView->width()) / 2, area.bottom() + 10);
    ui->btn_Close->move(area.right() - ui->btn_Close->width(), area.bottom() + 10);
    ui->btn_NextPage->move(ui->listView->geometry().right() + 10, ui->listView->y() + 5);
    ui->btn_PreviousPage->move(ui->listView->x() - 30, ui->listView->y() + 5);
    // Paging stays off while rows are built, because the event runs inside fillPage could deliver
    // a click halfway through. fillPage turns it on again at its end.
    ui->listView->setEnabled(false);
    ui->btn_PreviousPage->setEnabled(false);
    ui->btn_NextPage->setEnabled(false);

    if (filterApplied) {
        // A reload after a write-back keeps the filter the user set.
        filteredRows.clear();
        applyFilter();
    } else {
        if (fillPage(allRows, 0, R) == voz::WaitEnd::Closing)
            return;
        ui->stackedWidget->setCurrentIndex(0);
    }
    ui->Slider_progressbar->setValue(100);
    loading = false;
    reportUnreadableRecords(unreadable);
}

void RatePrintHistory::reportUnreadableRecords(int count)
{
    // Once for the window: a reload after a rating write-back finds the same files.
    if (count == 0 || unreadableReported)
        return;
    unreadableReported = true;
    auto *notice = new QMessageBox(QMessageBox::Warning, tr("Print History"),
                                   tr("Print records that could not be read and are not listed: %1").arg(count),
                                   QMessageBox::Ok, this);
    // No pointer is kept: the notice deletes itself when closed, or goes with this window as its
    // parent.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    voz::showModalWithoutLoop(*notice);
}

// The header is a RatePrintList in header mode, alone in a list of its own. Each call adds an
// item, so listWidget_Title must be empty before a reload; detailClosed sees to that.
void RatePrintHistory::buildHeaderRow()
{
    const int rowWidth = width() - 20;
    auto *item = new QListWidgetItem(ui->listWidget_Title);
    item->setSizeHint(QSize(rowWidth, 60));
    // Made inside the list, so that it is styled once, where it stays.
    header = new RatePrintList(ui->listWidget_Title->viewport());
    header->setMode(true, rowWidth);
    header->setAttribute(Qt::WA_DeleteOnClose);
    connect(header, &RatePrintList::CallbackFilter, this, &RatePrintHistory::on_btn_Filter_clicked);
    connect(header, &RatePrintList::CallbackDownName, this, &RatePrintHistory::refreshSort);
    ui->listWidget_Title->setItemWidget(item, header);
    ui->listWidget_Title->resize(rowWidth, 60);
}

// Replaces the rows shown by those from first up to, but not including, end, or fewer when the
// list is shorter. The list is taken by value, so changes to allRows or filteredRows during an
// event run do not reach this loop.
voz::WaitEnd RatePrintHistory::fillPage(QList<HistoryEntryTexts> rows, int first, int end)
{
    ui->listWidget_Preview->clear();
    // Back to the start, so a new page does not open at the scroll position of the last one.
    ui->scrollArea->verticalScrollBar()->setValue(0);
    ui->scrollArea->horizontalScrollBar()->setValue(0);
    int built = 0;
    const int rowWidth = ui->listWidget_Preview->width();
    for (int i = first; i < rows.size() && i < end; ++i) {
        auto *item = new QListWidgetItem(ui->listWidget_Preview);
        item->setSizeHint(QSize(rowWidth - 20, 60));
        auto *row = new RatePrintList(ui->listWidget_Preview->viewport());
        currentRow = row;
        row->setMode(false, rowWidth);
        connect(row, &RatePrintList::slicingSetting, this, &RatePrintHistory::initailSetting);
        // leave() sends quit, which closes each row; with WA_DeleteOnClose set below, closing also
        // deletes it.
        connect(this, &RatePrintHistory::quit, row, &QWidget::close);
        connect(row, &RatePrintList::h_ParaSetting, this, &RatePrintHistory::initailParameter);
        connect(row, &RatePrintList::CallbackDownName, this, &RatePrintHistory::refreshSort);
        connect(row, &RatePrintList::getImage, this, &RatePrintHistory::Getimage);
        connect(row, &RatePrintList::getFileName, this, &RatePrintHistory::GetFileName);
        row->fillRow(rows[i]);
        row->setAttribute(Qt::WA_DeleteOnClose);
        ui->listWidget_Preview->setItemWidget(item, row);
        // The share is taken of the rows really present: with first 0, end 12 and 5 records the
        // span is 5, and the first row moves the bar to 60. Measured against 12, a short page
        // would stop well before 100.
        const int span = std::max(1, std::min(end, int(rows.size())) - first);
        const int progress = 50 + 50 * (built + 1) / span;
        if (progress != ui->Slider_progressbar->value()) {
            ui->Slider_progressbar->setValue(progress);
            if (runEventsNowAndThen() == voz::WaitEnd::Closing)
                return voz::WaitEnd::Closing;
        }
        ++built;
    }
    ui->Slider_progressbar->setValue(100);
    // 60 for each row built, so the list is never lower than its rows: 12 rows need 720.
    ui->listWidget_Preview->setMinimumHeight(60 * built);
    ui->listView->setEnabled(true);
    setArrows();
    return voz::WaitEnd::Done;
}

// Runs pending events at most once every 40 ms and passes Closing on to the caller, which must
// then stop. The timer restarts after the events are done, so a slow repaint does not use up the
// time meant for loading.
voz::WaitEnd RatePrintHistory::runEventsNowAndThen()
{
    if (sinceEvents.isValid() && sinceEvents.elapsed() < 40)
        return voz::WaitEnd::Done;
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return voz::WaitEnd::Closing;
    sinceEvents.start();
    return voz::WaitEnd::Done;
}

void RatePrintHistory::setArrows()
{
    if (currentPage == 1) {
        ui->btn_PreviousPage->setEnabled(false);
        ui->btn_NextPage->setEnabled(true);
    } else {
        ui->btn_PreviousPage->setEnabled(true);
        ui->btn_NextPage->setEnabled(currentPage != pageCount);
    }
}

// Uses a Privacy dialog as a plain cover behind the detail dialog: it takes the size of the last
// load, and its inner panel, found by object name, is hidden. It deletes itself when closed, so a
// caller that keeps the pointer needs a QPointer.
Privacy *RatePrintHistory::raiseBackdrop()
{
    auto *backdrop = new Privacy(this);
    backdrop->move(0, 0);
    backdrop->setModal(true);
    backdrop->setAttribute(Qt::WA_DeleteOnClose);
    backdrop->showPolicy(loadSize.width(), loadSize.height(), 1);
    if (QWidget *panel = backdrop->findChild<QWidget *>(QStringLiteral("widget")))
        panel->hide();
    backdrop->show();
    return backdrop;
}

void RatePrintHistory::initailSetting(QVector<_SliceParaHistory_t> entries)
{
    // One record's detail at a time.
    if (detailDialog)
        return;
    QPointer<Privacy> backdrop = raiseBackdrop();
    // Fixed now and handed to the close handler, so the rating goes to the record that was opened
    // even if detailFileName changes meanwhile. The record is the .json file of the same name.
    QString recordPath = detailFileName;
    recordPath.replace(QStringLiteral(".txt"), QStringLiteral(".json"));
    detailDialog = new HistoryParameter(this);
    detailDialog->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    detailDialog->initial(entries, preview);
    detailDialog->setModal(true);
    detailDialog->move(x() + (width() - detailDialog->width()) / 2, y() + (height() - detailDialog->height()) / 2);
    detailDialog->setAttribute(Qt::WA_DeleteOnClose);
    // The rating before any change, which detailClosed compares with the dialog's; without entries
    // it counts as 0.
    const int stored = entries.isEmpty() ? 0 : entries.first().mf.ssn;
    voz::showModalWithoutLoop(*detailDialog, [this, backdrop, recordPath, stored](int) {
        if (backdrop)
            backdrop->close();
        detailClosed(recordPath, stored);
    });
}

// Takes the results from the closed dialog. The file name is kept for copying only if the copy
// button was clicked. A reload follows only when the note or the rating changed; otherwise the
// list and its page stay as they are.
void RatePrintHistory::detailClosed(const QString &recordPath, int storedRating)
{
    // Clears the member so that another record can be opened, while the local pointer still serves
    // to read the results. The dialog must therefore still exist when this runs.
    HistoryParameter *detail = std::exchange(detailDialog, nullptr);
    if (detail->copyState() == QLatin1String("clicked"))
        copiedSettingPath = detailFileName;
    else
        detailFileName.clear();
    const int rating = detail->currentRating();
    const QString note = detail->currentNote();
    if (detail->noteChanged || rating != storedRating) {
        writeRatingBack(decryptJsonFile(recordPath), recordPath, note, rating);
        // initial() appends to allRows and adds a header item, so without this clearing each
        // record would be listed twice. header and currentRow point to widgets of the cleared
        // lists and are reset with them.
        ui->listWidget_Title->clear();
        ui->listWidget_Preview->clear();
        header = nullptr;
        currentRow = nullptr;
        allRows.clear();
        filteredRows.clear();
        initial(width(), height());
    }
}

void RatePrintHistory::writeRatingBack(QString recordText, QString recordPath, QString note, int rating)
{
    // A failure is only logged; the reload in detailClosed then shows the rating still stored in
    // the file.
    if (!HistoryRows::writeRatingBack(recordText, recordPath, note, rating))
        qDebug() << "rating not written back:" << recordPath;
}

void RatePrintHistory::initailParameter(QVector<QString> paths)
{
    // value(0) gives an empty path for an empty vector, where at(0) would fail.
    copiedSettingPath = paths.value(0);
}

void RatePrintHistory::leave()
{
    allRows.clear();
    filteredRows.clear();
    // quit goes out once for the window, however often it is closed.
    if (!quitSent) {
        quitSent = true;
        emit quit();
    }
}

void RatePrintHistory::on_btn_Close_clicked()
{
    if (loading)
        return;
    close();
}

void RatePrintHistory::closeEvent(QCloseEvent *event)
{
    // initial() may still be running further up the stack and have delivered this event itself, so
    // the window must stay until the load ends.
    if (loading) {
        event->ignore();
        return;
    }
    leave();
    QDialog::closeEvent(event);
}

void RatePrintHistory::keyPressEvent(QKeyEvent *event)
{
    // Escape takes the same path as the close button, with its loading check, in place of
    // QDialog's own reject().
    if (event->key() == Qt::Key_Escape) {
        on_btn_Close_clicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RatePrintHistory::on_btn_Back_clicked()
{
    // With no rows there is no list to go back to, so Back closes the window.
    if (allRows.isEmpty() && filteredRows.isEmpty()) {
        on_btn_Close_clicked();
        return;
    }
    ui->stackedWidget->setCurrentIndex(0);
}

void RatePrintHistory::on_btn_TryAgain_clicked()
{
    // Returns to the list page first, then does what the header's filter button does.
    ui->stackedWidget->setCurrentIndex(0);
    on_btn_Filter_clicked();
}

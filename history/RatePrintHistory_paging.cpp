// The history window's page strip, filter and sort.

#include "history/RatePrintHistory.h"

#include "app/ModalWithoutLoop.h"
#include "app/ScreenDensity.h"
#include "dialogs/Privacy.h"
#include "history/HistoryFilter.h"
#include "history/RatePrintHistoryForm.h"

#include <QDebug>
#include <QPointer>
#include <QStandardItemModel>

// Rebuilds the page strip for the present pageCount and marks page in it, so pageCount must be up
// to date before the call. It loads no rows: callers follow it with fillPage. currentPage is set
// here, and the arrow handling counts from it.
void RatePrintHistory::SetPages(int page)
{
    // Parented to the view, which is how a later call recognises the model as one made here and
    // may delete it.
    auto *model = new QStandardItemModel(ui->listView);
    const QStringList texts = HistoryRows::pageStripTexts(pageCount, page);
    const int step = voz::densityStep(5, 7);
    for (int i = 0; i < texts.size(); ++i) {
        auto *item = new QStandardItem(texts[i]);
        item->setEditable(false);
        QFont font(QStringLiteral("Calibri"));
        // Item i stands for page i + 1, so page 3 is marked on item 2.
        if (i + 1 == page) {
            font.setPointSize(20);
            font.setUnderline(true);
            item->setForeground(QColor(92, 188, 202));
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        } else {
            font.setPointSize(15);
            item->setForeground(QColor(73, 73, 73));
        }
        item->setFont(voz::reducedFont(font, step));
        model->appendRow(item);
    }
    // setModel does not delete the model it replaces. Deletion is deferred because this can run
    // inside a click on the strip, while the view still works with an index of the old model.
    QAbstractItemModel *old = ui->listView->model();
    ui->listView->setModel(model);
    if (old && old->parent() == ui->listView)
        old->deleteLater();
    ui->listView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    const int n = pageCount;
    // 1 to 4 pages give 100 pixels, 5 to 9 give 170, 10 to 14 give 180 and more give 230. A count
    // of 0 fails the first test and gets 170.
    const int stripWidth = n > 0 && n < 5 ? 100 : n < 10 ? 170 : n < 15 ? 180 : 230;
    const QRect area = ui->scrollArea->geometry();
    // With the area at x 20 and 1281 wide, a strip of 100 starts at 20 + 1181 / 2 = 610; its right
    // edge is 709 and btn_NextPage goes to 719.
    ui->listView->setGeometry(area.x() + (area.width() - stripWidth) / 2, ui->listView->y(), stripWidth,
                              ui->listView->height());
    ui->btn_NextPage->move(ui->listView->geometry().right() + 10, ui->btn_NextPage->y());
    ui->btn_PreviousPage->setVisible(n != 1);
    ui->btn_NextPage->setVisible(n != 1);
    currentPage = page;
}

void RatePrintHistory::showPage(int page)
{
    // With a filter on, the page count follows the matching rows; otherwise the count already set
    // stands.
    const int R = int(rowsPerPage);
    if (filterApplied)
        pageCount = HistoryRows::pageCount(filteredRows.size(), R);
    SetPages(page);
    ui->listWidget_Preview->clear();
    // Building the page lets pending events run, so a click could otherwise start a second page
    // inside the first.
    ui->listView->setEnabled(false);
    ui->btn_PreviousPage->setEnabled(false);
    ui->btn_NextPage->setEnabled(false);
    // With 10 rows a page, page 3 covers rows 20 up to but not including 30. On the last page the
    // end can lie beyond the list.
    const int first = page <= 1 ? 0 : (page - 1) * R;
    // The page is the last step, with or without a close meanwhile.
    if (fillPage(filterApplied ? filteredRows : allRows, first, first + R) == voz::WaitEnd::Closing)
        return;
}

// Takes a page number from the strip, or "P" and "N" from the arrow buttons. The text is read
// first, since showPage replaces the model the index belongs to.
void RatePrintHistory::on_listView_clicked(const QModelIndex &index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    int page = 0;
    if (text == QLatin1String("P")) {
        if (currentPage == 1)
            return;
        page = currentPage - 1;
    } else if (text == QLatin1String("N")) {
        if (currentPage == pageCount)
            return;
        page = currentPage + 1;
    } else {
        page = text.toInt();
    }
    qDebug() << "page" << page;
    showPage(page);
}

void RatePrintHistory::on_btn_PreviousPage_clicked()
{
    // A one-item model gives the arrow an index to pass on, so that the stop at the first page is
    // handled in one place. It lives until the call returns, which keeps the index valid.
    QStandardItemModel arrow;
    arrow.appendRow(new QStandardItem(QStringLiteral("P")));
    on_listView_clicked(arrow.index(0, 0));
}

void RatePrintHistory::on_btn_NextPage_clicked()
{
    QStandardItemModel arrow;
    arrow.appendRow(new QStandardItem(QStringLiteral("N")));
    on_listView_clicked(arrow.index(0, 0));
}

void RatePrintHistory::on_btn_Filter_clicked()
{
    if (filterPopup->isVisible())
        return;
    // Held weakly: the backdrop may be gone by the time the dialog is answered.
    QPointer<Privacy> backdrop = raiseBackdrop();
    filterPopup->move(x() + (width() - filterPopup->width()) / 2, y() + (height() - filterPopup->height()) / 2);
    filterPopup->setModal(true);
    voz::showModalWithoutLoop(*filterPopup, [this, backdrop](int result) {
        if (result == QDialog::Accepted)
            takeFilter();
        if (backdrop)
            backdrop->close();
    });
}

void RatePrintHistory::takeFilter()
{
    filterApplied = true;
    // Starts from fresh criteria, so that nothing of the previous filter stays in force.
    criteria = HistoryRows::Criteria();
    const QString text = filterPopup->getText();
    if (!text.isEmpty())
        criteria.text = text;
    criteria.ratings = filterPopup->getRatings();
    criteria.printers = filterPopup->getPrinters();
    criteria.materials = filterPopup->getMaterials();
    criteria.dates = filterPopup->getFinishDates();
    criteria.hours = filterPopup->getElapsedHours();
    // applyFilter appends, so without this the old matches would stay and rows could appear twice.
    filteredRows.clear();
    applyFilter();
}

void RatePrintHistory::applyFilter()
{
    for (const HistoryEntryTexts &row : qAsConst(allRows))
        if (criteria.passes(row))
            filteredRows.append(row);
    const int R = int(rowsPerPage);
    pageCount = HistoryRows::pageCount(filteredRows.size(), R);
    // The strip and currentPage are left as they were, since there is no page to show.
    if (filteredRows.isEmpty()) {
        ui->btn_TryAgain->show();
        ui->stackedWidget->setCurrentIndex(1);
        return;
    }
    SetPages(1);
    ui->stackedWidget->setCurrentIndex(0);
    // The page is the last step, with or without a close meanwhile.
    if (fillPage(filteredRows, 0, R) == voz::WaitEnd::Closing)
        return;
}

// code is the number sent by the header's sort buttons, 0 to 11, even for up and odd for down.
// Requests that arrive while a sort is still building its page are dropped. After a close sortIdle
// stays false, so no further sort starts.
void RatePrintHistory::refreshSort(int code)
{
    if (!sortIdle)
        return;
    sortIdle = false;
    // A sort is a new request: its page shows progress from the first row,
    // whenever the last page was built.
    sinceEvents.invalidate();
    ui->listView->setEnabled(false);
    ui->btn_PreviousPage->setEnabled(false);
    ui->btn_NextPage->setEnabled(false);
    SetPages(1);
    // A reference, so the sort changes the stored list and later pages keep the new order. Sorting
    // the matches leaves allRows in its own order.
    QList<HistoryEntryTexts> &rows = filteredRows.isEmpty() ? allRows : filteredRows;
    HistoryRows::sortRows(rows, code);
    if (fillPage(rows, 0, int(rowsPerPage)) == voz::WaitEnd::Closing)
        return;
    sortIdle = true;
}

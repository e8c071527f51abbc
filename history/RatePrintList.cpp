/*
 * Fills one row of the history table and turns its button clicks into signals. The path of the
 * record's .json file is the key: fillRow derives the .txt and .jpg paths from it and shows a
 * small picture at once, while the full picture and the decrypted settings wait until they are
 * asked for. setMode decides whether the widget shows a record or the column titles.
 */
#include "history/RatePrintList.h"

#include "app/ScreenDensity.h"
#include "history/PrintRecordCrypto.h"
#include "history/RatePrintListForm.h"

#include <QFileInfo>
#include <QImageReader>

RatePrintList::RatePrintList(QWidget *parent)
    : QWidget(parent), ui(new Ui::RatePrintList)
{
    ui->setupUi(this);
    reduceFonts(this);
}

// Starts from each widget's current font, so a page should pass through here once: the record page
// from the constructor, the title page when setMode makes it.
void RatePrintList::reduceFonts(QWidget *top)
{
    const int step = voz::densityStep(2, 3);
    if (step <= 0)
        return;
    if (top != this)
        top->setFont(voz::reducedFont(top->font(), step));
    for (QWidget *w : top->findChildren<QWidget *>())
        w->setFont(voz::reducedFont(w->font(), step));
}

RatePrintList::~RatePrintList()
{
    delete ui;
}

void RatePrintList::setMode(bool header, int width)
{
    resize(width, height());
    ui->stackedWidget->resize(width, ui->stackedWidget->height());
    // The title page is built at the first use as a header. The constructor's font pass ran before
    // it existed, hence the separate call.
    if (header && !ui->page_Title) {
        ui->setupTitlePage(this);
        reduceFonts(ui->page_Title);
    }
    ui->stackedWidget->setCurrentIndex(header ? 1 : 0);
}

void RatePrintList::fillRow(const HistoryEntryTexts &texts)
{
    const QString path = texts.value(HistoryRows::RecordPath);
    jsonPath = path;
    // Drops the settings of an earlier record, so that entries reads the new file.
    settings.clear();
    settingsRead = false;
    recordPath = path;
    // For "x.json" the copy list receives "x.txt" and the picture is "x.jpg".
    recordPath.replace(QStringLiteral(".json"), QStringLiteral(".txt"));
    copyPaths.append(recordPath);
    recordPath.replace(QStringLiteral(".txt"), QStringLiteral(".jpg"));
    picturePath = recordPath;
    preview = QPixmap();
    ui->lbl_Preview->setPixmap(thumbnail(picturePath, ui->lbl_Preview->size()));

    shownName = texts.value(HistoryRows::Name);
    // A name of 21 characters shows its first 20 and dots, with the whole name as tooltip; one of
    // exactly 20 stays whole.
    if (shownName.size() > 20) {
        ui->lbl_Name->setToolTip(shownName);
        shownName = shownName.left(20) + QStringLiteral("...");
    }
    ui->lbl_Name->setText(shownName);
    ui->lbl_Material->setText(texts.value(HistoryRows::Material));
    ui->lbl_Printer->setText(texts.value(HistoryRows::Printer));
    // The finish time comes from the record's file name, not from the row's texts.
    ui->lbl_Finishedat->setText(HistoryRows::finishedAtText(QFileInfo(path).fileName()));
    ui->lbl_PrintTime->setText(texts.value(HistoryRows::PrintTime));
    rating = texts.value(HistoryRows::RatingCode).toInt();
    showRating();
}

const QVector<_SliceParaHistory_t> &RatePrintList::entries() const
{
    // The flag, rather than an empty list, tells that the file was read, so a record without
    // settings is not decrypted again.
    if (!settingsRead && !jsonPath.isEmpty()) {
        settings = SliceParaHistory::parseRecord(decryptJson(jsonPath));
        settingsRead = true;
    }
    return settings;
}

void RatePrintList::showRating()
{
    QLabel *stars[] = {ui->lbl_Star, ui->lbl_Star_2, ui->lbl_Star_3, ui->lbl_Star_4, ui->lbl_Star_5};
    ui->lbl_notStar->hide();
    // Rating 3 gives three full and two empty stars. Values outside 1 to 5 hide the stars in
    // favour of a word: 0 is "Fail", others "Unrated".
    if (rating >= 1 && rating <= 5) {
        const QPixmap full(QStringLiteral(":/History/Resource/btn-star-full.png"));
        const QPixmap empty(QStringLiteral(":/History/Resource/btn-star-empty.png"));
        for (int i = 0; i < 5; ++i)
            stars[i]->setPixmap(i < rating ? full : empty);
        return;
    }
    for (QLabel *star : stars)
        star->hide();
    ui->lbl_notStar->setText(rating == 0 ? tr("Fail") : tr("Unrated"));
    ui->lbl_notStar->show();
}

QPixmap RatePrintList::thumbnail(const QString &path, const QSize &size)
{
    // The cell scales the picture down to its size when it paints. Decoding
    // it at a half, a quarter or an eighth of its size (the steps the JPEG
    // decoder takes without resampling) is several times faster, and as long
    // as the decoded picture stays at least twice the cell's size the cell
    // looks the same.
    QImageReader reader(path);
    // For a 640 by 480 picture and a 40 by 40 cell, divisor 4 gives 160 by 120; 8 would give a
    // height of 60, under the required 80, so it stops at 4. An unreadable file has no valid size
    // and keeps divisor 1.
    const QSize whole = reader.size();
    int divisor = 1;
    while (divisor < 8 && whole.width() / (divisor * 2) >= size.width() * 2
           && whole.height() / (divisor * 2) >= size.height() * 2)
        divisor *= 2;
    if (divisor > 1)
        reader.setScaledSize(whole / divisor);
    return QPixmap::fromImage(reader.read());
}

void RatePrintList::on_btn_Detail_clicked()
{
    // The detail shows the whole picture: it is read when first opened.
    if (preview.isNull())
        preview = QPixmap(picturePath);
    // Picture and file name go out before the settings, so a receiver has both when the settings
    // arrive.
    emit getImage(preview);
    recordPath.replace(QStringLiteral(".jpg"), QStringLiteral(".txt"));
    emit getFileName(recordPath);
    emit slicingSetting(entries());
}

void RatePrintList::on_btn_Copy_clicked()
{
    emit h_ParaSetting(copyPaths);
}

void RatePrintList::on_btn_Filter_clicked()
{
    emit CallbackFilter();
}

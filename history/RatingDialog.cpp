// The rating dialog: creation, showing for one print record, and saving the
// rating when the user leaves through Skip, Close or OK.

#include "history/RatingDialog.h"

#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "history/PrintRecordCrypto.h"
#include "history/RatingRecord.h"
#include "platform/DataFolder.h"
#include "ui_RatingDialog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPixmap>

namespace {

// Height at which the note box starts out on each showing. The note steps move it to 372 or 318,
// so showForPrint needs this value to put it back.
constexpr int kNoteBoxY = 320;
constexpr int kImageAreaHeight = 450;

// A non-empty dataFolder wins over the platform's default folder. Building record paths from this
// function keeps saveRating and writePlainRecord in the same place.
QString ratingDataFolder()
{
    return dataFolder.isEmpty() ? voz::platform::dataFolderPath() : dataFolder;
}

// Works on its own copy of the path and swaps every occurrence of the folder name, so
// "x/RatePrinting/a.jpg" becomes "x/RatePrintingHistory/a.jpg". A path without that name comes
// back unchanged.
QString historyPath(QString path)
{
    return path.replace(QStringLiteral("RatePrinting"), QStringLiteral("RatePrintingHistory"));
}

// Copies a pending file into the history (never over an existing copy) and
// deletes the pending one once a history copy exists.
void moveToHistory(const QString &pending)
{
    const QString target = historyPath(pending);
    QFile::copy(pending, target);
    // QFile::copy refuses to overwrite, so its result can't tell "already there" from "failed".
    // Looking for the target covers both: when the copy failed and no target exists, the pending
    // file stays where it is.
    if (QFile::exists(target))
        QFile::remove(pending);
}

} // namespace

RatingDialog::RatingDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::RatingDialog)
{
    ui->setupUi(this);
    // Has to follow setupUi, which creates the buttons. The search is recursive, so buttons nested
    // deeper in the picture area are found too; showForPrint puts the event filter on them for the
    // star preview.
    pictureAreaButtons = ui->widget_Image->findChildren<QPushButton *>();
}

RatingDialog::~RatingDialog()
{
    delete ui;
}

// Centres the panel vertically with whole-number division: a 661 high panel in an 800 high dialog
// lands at y = 139 / 2 = 69.
void RatingDialog::placePanel(int width, int height)
{
    ui->widget_2->resize(width, height);
    ui->widget_2->move(20, (this->height() - ui->widget_2->height()) / 2);
}

// The height is kept as well as applied, because showForPrint resizes to it again and
// on_btn_selectImageOK_clicked derives its sizes from it. The field starts at 0, so this must run
// before either of them.
void RatingDialog::setDialogHeight(int height)
{
    dialogHeight = height;
    resize(381, height);
    ui->widget_2->move(20, (this->height() - ui->widget_2->height()) / 2);
}

voz::WaitEnd RatingDialog::showForPrint(const QString &printedAt, const QString &picture, const QString &record,
                                const QVector<PrinterModelRecord> &catalogue)
{
    setWindowFlags(Qt::FramelessWindowHint);
    for (QWidget *w : std::initializer_list<QWidget *> {ui->widget_ObjectInfo, ui->edit_content, ui->btn_RatingClose,
                                                         ui->btn_uploadImage, ui->lbl_DragginImage, ui->lbl_uploadTitle,
                                                         ui->btn_OpenPrintHistory, ui->btn_RatingOK})
        w->hide();
    ui->btn_RatingOK->setEnabled(false);
    ui->btn_leaveNote->setEnabled(false);

    ui->lbl_background->resize(ui->lbl_background->width(), 480);
    ui->scrollArea->resize(ui->scrollArea->width(), 450);
    ui->stackedWidget_2->resize(325, 450);
    ui->widget_2->resize(341, 450);
    ui->edit_content->clear();
    selectedStars = 0;
    // What the previous showing's note step moved or hid comes back.
    ui->edit_content->move(ui->edit_content->x(), kNoteBoxY);
    ui->widget_Image->setMinimumHeight(kImageAreaHeight);
    ui->widget_Image->setMaximumHeight(kImageAreaHeight);
    ui->lbl_FeelTitle->show();
    for (QPushButton *star : starRow(1))
        star->show();

    resize(381, dialogHeight);
    ui->widget_2->move(20, (height() - ui->widget_2->height()) / 2);

    // The catalogue must be stored before loadRecord runs, since selectRecordPrinter and
    // getPrinterByModelName look the record's printer up in it.
    printerCatalogue = catalogue;
    printedAtText = printedAt;
    picturePath = picture;
    recordPath = record;
    // Without this, saveRating would take a picture chosen in an earlier showing for this print.
    chosenPicturePath.clear();

    ui->lbl_RatePrintingDateTime->setText(tr("Printed at ") + printedAtText);
    QPixmap pixmap;
    if (pixmap.load(picturePath))
        ui->lbl_Image->setPixmap(pixmap);
    // On Closing the remaining setup is left out, and the caller learns that the dialog is not
    // ready to be shown.
    if (loadRecord(recordPath) == voz::WaitEnd::Closing)
        return voz::WaitEnd::Closing;
    ui->stackedWidget->setCurrentIndex(0);

    // Repeating this on each showing is fine: Qt keeps one entry per filter object and only moves
    // it to the front, so a hover is still handled once.
    for (QPushButton *button : pictureAreaButtons)
        button->installEventFilter(this);
    ui->widget_Image->installEventFilter(this);
    return voz::WaitEnd::Done;
}

voz::WaitEnd RatingDialog::loadRecord(const QString &path)
{
    // What an earlier showing parsed is never saved into this record.
    recordLoaded = false;
    recordDocument = QJsonDocument();
    // An empty text ends the load with Done and recordLoaded still false, so the dialog can be
    // used while saveRating leaves the record's content alone.
    const QString text = decryptJson(path);
    if (text.isEmpty())
        return voz::WaitEnd::Done;
    recordText = text;
    // This call also parses the text into recordDocument, which is why the check for an object
    // comes after it. If it returns Closing, recordLoaded stays false even though a document may
    // have been parsed.
    if (showPrintSettings(recordText) == voz::WaitEnd::Closing)
        return voz::WaitEnd::Closing;
    recordLoaded = recordDocument.isObject();
    return voz::WaitEnd::Done;
}

void RatingDialog::on_btn_successYes_clicked()
{
    ui->btn_RatingClose->show();
    ui->stackedWidget->setCurrentIndex(1);
}

void RatingDialog::on_btn_successNo_clicked()
{
    ui->stackedWidget->setCurrentIndex(4);
}

void RatingDialog::on_btn_OpenPrintHistory_clicked()
{
    emit callbackHistory();
}

void RatingDialog::on_btn_Skip_clicked() { leave(RatingRecord::Skip); }
void RatingDialog::on_btn_RatingClose_clicked() { leave(RatingRecord::Close); }
void RatingDialog::on_btn_RatingOK_clicked() { leave(RatingRecord::Ok); }

// The mode has to be set before saveRating, which reads it to choose the rating value, whether the
// note counts, and what happens to the record file. Saving comes before closing, so the files have
// been handled by the time the dialog goes away.
void RatingDialog::leave(int mode)
{
    ratingMode = mode;
    saveRating();
    close();
}

void RatingDialog::saveRating()
{
    const QString note = ui->edit_content->toPlainText();
    QDir().mkpath(ratingDataFolder() + QStringLiteral("/RatePrintingHistory"));

    // A record that did not decrypt or parse stays as it is.
    if (recordLoaded) {
        const auto mode = RatingRecord::Mode(ratingMode);
        // The note is passed on only for OK. Skip and Close hand over a null string, even if the
        // user had typed something.
        const QJsonObject rated = RatingRecord::rated(recordDocument.object(),
                                                      RatingRecord::ratingValue(mode, selectedStars),
                                                      mode == RatingRecord::Ok ? note : QString());
        recordDocument = QJsonDocument(rated);
        // False means that at least one write failed, and recordPath may then still hold its
        // earlier content. Skip and Close therefore encrypt only after a full success, while OK
        // passes the path to sendLog.
        const bool plainWritten = writePlainRecord(rated);
        if (mode == RatingRecord::Ok)
            sendLog();
        else if (plainWritten)
            encryptJsonFile(recordPath);
    }

    if (!chosenPicturePath.isEmpty())
        QFile::copy(chosenPicturePath, picturePath);
    // For "RatePrinting/a.jpg" this gives "RatePrinting/a.txt", and the next line
    // "RatePrintingHistory/a.txt", the path getCopySetting reports.
    settingCopyPath = QString(picturePath).replace(QStringLiteral(".jpg"), QStringLiteral(".txt"));
    historySettingPath = historyPath(settingCopyPath);
    // Comes last because the files must have their final content before they leave the pending
    // folder. It also runs when the record was not loaded, so such a print still moves to the
    // history.
    for (const QString &pending : {picturePath, recordPath, settingCopyPath})
        moveToHistory(pending);
}

bool RatingDialog::writePlainRecord(const QJsonObject &record)
{
    const QString folder = ratingDataFolder();
    QDir().mkpath(folder + QStringLiteral("/RatePrintingHistory"));
    const QByteArray text = QJsonDocument(record).toJson(QJsonDocument::Indented);
    // The fixed-name copy is written first, and a failure there stops before recordPath is
    // touched.
    if (!PrintRecordCrypto::writeWhole(folder + QStringLiteral("/RatePrinting/VorevozPR.json"), text))
        return false;
    return PrintRecordCrypto::writeWhole(recordPath, text);
}

void RatingDialog::sendLog()
{
    qDebug() << "sendLog:" << recordPath;
    // The pointer is valid only until this statement ends, when the temporary UTF-8 array is
    // destroyed.
    sendPrintLog(recordPath.toUtf8().constData());
}

void RatingDialog::changeEvent(QEvent *event)
{
    // The base class sees the event first; the language change then renews the form's texts on the
    // existing widgets, without rebuilding them.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

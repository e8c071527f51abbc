// The rating dialog's steps: stars, the note and the picture of the print.

#include "history/RatingDialog.h"

#include "app/ModalWithoutLoop.h"

#include "ui_RatingDialog.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

const QString kStarOff = QStringLiteral("icon-star-off.png");
const QString kStarOn = QStringLiteral("icon-star-on.png");

// The taller picture area, 500 instead of 450, makes room for the note box, which moves down 52
// pixels from its usual 320 to 372.
constexpr int kNoteStepImageAreaHeight = 500;
constexpr int kNoteBelowStarsY = 372;

// The first picture dialog of the process opens in the user's pictures folder.
bool firstPictureDialog = true;

// Changes the look by swapping the icon's file name inside the button's own style sheet, leaving
// its other rules as they are. Neither name contains the other, so a star already in the wanted
// state keeps its text. A sheet that names neither icon is not affected.
void setStarLit(QPushButton *star, bool lit)
{
    QString sheet = star->styleSheet();
    if (lit)
        sheet.replace(kStarOff, kStarOn);
    else
        sheet.replace(kStarOn, kStarOff);
    star->setStyleSheet(sheet);
}

} // namespace

// Row 0 is the first set of five and any other number gives the second set, the one the note steps
// show or hide. The order in each list matters: a star's position plus one is its rating.
QList<QPushButton *> RatingDialog::starRow(int row) const
{
    if (row == 0)
        return {ui->btn_star, ui->btn_star_2, ui->btn_star_3, ui->btn_star_4, ui->btn_star_5};
    return {ui->btn_star_6, ui->btn_star_7, ui->btn_star_8, ui->btn_star_9, ui->btn_star_10};
}

// Gives 1 to 5 for a star in either row and 0 for any other object. For example, btn_star_8 is at
// index 2 of the second row, so it counts as 3.
int RatingDialog::starNumber(QObject *watched) const
{
    for (int row = 0; row < 2; ++row) {
        const QList<QPushButton *> stars = starRow(row);
        for (int i = 0; i < stars.size(); ++i)
            if (stars.at(i) == watched)
                return i + 1;
    }
    return 0;
}

void RatingDialog::UpdateStar(int number)
{
    // 0 to 4 light that many stars; any other number, 5 included, lights all five. With 3, indexes
    // 0, 1 and 2 are lit and 3 and 4 are dark. Only the look changes here, not selectedStars, and
    // the hover preview depends on that.
    const int lit = (number >= 0 && number <= 4) ? number : 5;
    for (int row = 0; row < 2; ++row) {
        const QList<QPushButton *> stars = starRow(row);
        for (int i = 0; i < stars.size(); ++i)
            setStarLit(stars.at(i), i < lit);
    }
}

// The one place where a star click becomes the rating. Both rows are repainted, so they agree
// whichever was clicked, and OK and the note button open up because a rating now exists.
void RatingDialog::chooseStars(int number)
{
    UpdateStar(number);
    selectedStars = number;
    ui->btn_RatingOK->setEnabled(true);
    ui->btn_leaveNote->setEnabled(true);
}

// Buttons 1 to 5 and 6 to 10 are two rows for the same rating, so button 6 means 1 star again. The
// names follow the on_object_signal pattern that Qt's connectSlotsByName matches, so a button and
// its slot have to be renamed together.
void RatingDialog::on_btn_star_clicked() { chooseStars(1); }
void RatingDialog::on_btn_star_2_clicked() { chooseStars(2); }
void RatingDialog::on_btn_star_3_clicked() { chooseStars(3); }
void RatingDialog::on_btn_star_4_clicked() { chooseStars(4); }
void RatingDialog::on_btn_star_5_clicked() { chooseStars(5); }
void RatingDialog::on_btn_star_6_clicked() { chooseStars(1); }
void RatingDialog::on_btn_star_7_clicked() { chooseStars(2); }
void RatingDialog::on_btn_star_8_clicked() { chooseStars(3); }
void RatingDialog::on_btn_star_9_clicked() { chooseStars(4); }
void RatingDialog::on_btn_star_10_clicked() { chooseStars(5); }

// Previews a rating under the mouse. With 2 stars chosen, entering the fourth star lights four,
// and leaving it paints two again from selectedStars. The event is passed on to the base class, so
// the buttons still get their own hover handling.
bool RatingDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        // starNumber returns 0 for anything that is not a star, so other watched widgets skip the
        // preview.
        if (const int star = starNumber(watched))
            UpdateStar(star);
        if (watched == ui->btn_leaveNote)
            UpdateStar(selectedStars);
    } else if (event->type() == QEvent::Leave) {
        UpdateStar(selectedStars);
    }
    return QDialog::eventFilter(watched, event);
}

// The part both note steps share: it shows the note widgets and enlarges the background and scroll
// area. The callers add what differs, namely the note box's position, the panel's size and the
// page.
void RatingDialog::showNoteStep()
{
    for (QWidget *w : std::initializer_list<QWidget *> {ui->btn_uploadImage, ui->edit_content, ui->widget_ObjectInfo,
                                                         ui->btn_RatingOK, ui->btn_OpenPrintHistory})
        w->show();
    ui->scrollArea->resize(ui->scrollArea->width(), 511);
    ui->stackedWidget_2->resize(ui->stackedWidget_2->width(), 511);
    ui->lbl_background->resize(ui->lbl_background->width(), 665);
}

void RatingDialog::on_btn_leaveNote_clicked()
{
    qDebug() << "on_btn_leaveNote_clicked";
    // The Close button is hidden from here on; on_btn_successYes_clicked is what brings it back.
    ui->btn_RatingClose->hide();
    showNoteStep();
    // The note box goes below the second star row, which stays in view.
    ui->widget_Image->setMinimumHeight(kNoteStepImageAreaHeight);
    // Equal minimum and maximum pin the height, so both must change together. showForPrint resets
    // both to 450.
    ui->widget_Image->setMaximumHeight(kNoteStepImageAreaHeight);
    ui->edit_content->move(ui->edit_content->x(), kNoteBelowStarsY);
    placePanel(341, 661);
    ui->stackedWidget->setCurrentIndex(2);
}

void RatingDialog::on_btn_LeaveComment_clicked()
{
    ui->lbl_FeelTitle->hide();
    // Hiding the second star row also changes the rule for OK: on_edit_content_textChanged then
    // asks for a note. showForPrint shows the stars and the title again.
    for (QPushButton *star : starRow(1))
        star->hide();
    showNoteStep();
    const QRect note = ui->edit_content->geometry();
    ui->edit_content->move(note.x(), 318);
    placePanel(341, 661);
    ui->stackedWidget->setCurrentIndex(4);
}

void RatingDialog::on_edit_content_textChanged()
{
    // With the second star row on screen, OK does not depend on the note. When the row is not
    // visible, the note is what is being sent, so OK follows whether it has text; a single space
    // counts as text.
    if (ui->btn_star_6->isVisible())
        ui->btn_RatingOK->setEnabled(true);
    else
        ui->btn_RatingOK->setEnabled(!ui->edit_content->toPlainText().isEmpty());
}

void RatingDialog::on_btn_selectImageOK_clicked()
{
    ui->lbl_DragginImage->hide();
    ui->lbl_uploadTitle->hide();
    for (QWidget *w : std::initializer_list<QWidget *> {ui->btn_uploadImage, ui->btn_OpenPrintHistory,
                                                         ui->btn_RatingOK, ui->lbl_RatePrintingDateTime,
                                                         ui->edit_content, ui->widget_ObjectInfo})
        w->show();
    ui->widget_Image->setMinimumHeight(440);
    ui->widget_Image->setMaximumHeight(440);
    // These sizes follow the height given to setDialogHeight: at 800 the scroll area becomes 590
    // high and the background 740.
    ui->scrollArea->resize(ui->scrollArea->width(), dialogHeight - 210);
    ui->lbl_background->resize(ui->lbl_background->width(), dialogHeight - 60);
    ui->stackedWidget->setCurrentIndex(2);
}

void RatingDialog::on_btn_uploadImage_clicked()
{
    runPictureDialog();
}

void RatingDialog::on_btn_selectImage_clicked()
{
    runPictureDialog();
}

void RatingDialog::setupPictureDialog(QFileDialog &dialog)
{
    // The flag belongs to the process, not to one dialog object, so later picture dialogs get no
    // directory from here. Without a known pictures location the current directory is used.
    if (firstPictureDialog) {
        firstPictureDialog = false;
        const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
        dialog.setDirectory(pictures.isEmpty() ? QDir::currentPath() : pictures.last());
    }
    QStringList mimeTypes;
    // The filters come from the formats Qt's image reader supports in this installation, so the
    // choice on offer matches what readPicture can try to decode.
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        mimeTypes.append(QString::fromLatin1(type));
    mimeTypes.sort(Qt::CaseSensitive);
    dialog.setMimeTypeFilters(mimeTypes);
    // Must follow setMimeTypeFilters, because it selects one of the filters set there.
    dialog.selectMimeTypeFilter(QStringLiteral("image/png"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
}

void RatingDialog::runPictureDialog()
{
    // With an answer function set, the dialog lives on the stack and is answered within this call.
    // Otherwise it lives on the heap, deletes itself on close, and its answer arrives through the
    // callback.
    if (pictureDialogAnswer) {
        QFileDialog dialog(this, tr("Select an image"));
        setupPictureDialog(dialog);
        takeChosenPicture(pictureDialogAnswer(dialog));
        return;
    }
    auto *dialog = new QFileDialog(this, tr("Select an image"));
    setupPictureDialog(*dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    voz::showModalWithoutLoop(*dialog, [this, dialog](int result) {
        // The selection is read from the dialog itself, so the dialog must still exist when the
        // callback runs. A rejected dialog or an empty selection is turned into an empty string,
        // which takeChosenPicture treats as cancelled.
        const QStringList files = dialog->selectedFiles();
        takeChosenPicture(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
    });
}

void RatingDialog::takeChosenPicture(const QString &chosen)
{
    if (chosen.isEmpty())
        return;
    QImage image;
    QString failure;
    // An unreadable file leaves the earlier choice and the shown picture untouched. The dialog
    // then returns until a picture can be read or the user cancels; an answer function must
    // likewise give one of the two in the end.
    if (!readPicture(chosen, &image, &failure)) {
        // Told, then the file dialog again, for another picture.
        tellPictureFailure(failure, [this] { runPictureDialog(); });
        return;
    }
    chosenPicturePath = chosen;
    ui->lbl_Image->setPixmap(QPixmap::fromImage(image));
    qDebug() << "newImage.save";
    qDebug() << picturePath;
    // Writes the decoded image rather than copying the file, so a PNG chosen for a ".jpg" path is
    // converted: QImage::save takes the format from the suffix.
    image.save(picturePath);
}

bool RatingDialog::readPicture(const QString &path, QImage *image, QString *failure)
{
    QImageReader reader(path);
    // Applies the orientation stored in the picture's metadata, so a photo taken sideways is shown
    // and saved upright.
    reader.setAutoTransform(true);
    *image = reader.read();
    if (!image->isNull())
        return true;
    *failure = tr("Cannot load %1: %2").arg(QDir::toNativeSeparators(path), reader.errorString());
    return false;
}

// Both routes run `then` after the message: at once with the replacement function, on closing with
// the message box. An empty `then` is allowed and just ends the matter.
void RatingDialog::tellPictureFailure(const QString &message, std::function<void()> then)
{
    if (pictureFailureShown) {
        pictureFailureShown(message);
        if (then)
            then();
        return;
    }
    auto *notice = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(), message,
                                   QMessageBox::Ok, this);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    voz::showModalWithoutLoop(*notice, [then = std::move(then)](int) {
        if (then)
            then();
    });
}

void RatingDialog::loadDroppedImage(const QString &path)
{
    // Drops count only while page 3 is showing; on any other page they are ignored without a
    // message.
    if (ui->stackedWidget->currentIndex() != 3)
        return;
    QImage image;
    QString failure;
    if (!readPicture(path, &image, &failure)) {
        // The empty function means that nothing follows the notice. Unlike a failed choice in the
        // file dialog, a failed drop does not open that dialog.
        tellPictureFailure(failure, {});
        return;
    }
    chosenPicturePath = path;
    ui->lbl_Image->setPixmap(QPixmap::fromImage(image));
}

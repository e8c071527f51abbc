#pragma once

#include "records/ModelTables.h"
#include "records/PrinterModelRecord.h"
#include "app/core/EventLoopWait.h"

#include <QDialog>
#include <QJsonDocument>
#include <QList>
#include <QVector>
#include <functional>

class QFileDialog;
class QPushButton;

namespace Ui {
class RatingDialog;
}

// Asks about the last print once its printer reports it complete: success,
// stars, a note and a picture. Leaving it through Skip, Close or OK writes
// the rating into the print's record and moves the record's files from
// "RatePrinting" into "RatePrintingHistory". A frameless panel inside the
// main window, created once with it.
class RatingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RatingDialog(QWidget *parent = nullptr);
    ~RatingDialog() override;

    void setDialogHeight(int height);
    // Closing when the program closed while the record was read.
    voz::WaitEnd showForPrint(const QString &printedAt, const QString &picture, const QString &record,
                              const QVector<PrinterModelRecord> &catalogue);
    // The rated print's setting copy in the history; empty when nothing was saved.
    QString getCopySetting() const { return historySettingPath; }
    void clearCopySetting() { historySettingPath.clear(); }
    void loadDroppedImage(const QString &path);

    // Fills both settings summaries from the record's plain text; Closing
    // when the program closed meanwhile.
    voz::WaitEnd showPrintSettings(const QString &text);
    void selectRecordPrinter(const QString &modelCode);
    QString getPrinterByModelName(const QString &modelCode) const;

    Ui::RatingDialog *form() const { return ui; }
    int starsChosen() const { return selectedStars; }

    // Seams for the tests: the picture file dialog's answer (empty: cancelled)
    // and the failure notice, in place of the modal dialogs.
    std::function<QString(QFileDialog &)> pictureDialogAnswer;
    std::function<void(const QString &)> pictureFailureShown;

signals:
    void callbackHistory();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

public slots:
    void on_btn_successYes_clicked();
    void on_btn_leaveNote_clicked();
    void on_btn_uploadImage_clicked();
    void on_btn_selectImage_clicked();
    void on_btn_selectImageOK_clicked();
    void on_btn_OpenPrintHistory_clicked();
    void on_btn_RatingOK_clicked();
    void on_btn_successNo_clicked();
    void UpdateStar(int number);
    void on_btn_star_clicked();
    void on_btn_star_2_clicked();
    void on_btn_star_3_clicked();
    void on_btn_star_4_clicked();
    void on_btn_star_5_clicked();
    void on_btn_star_6_clicked();
    void on_btn_star_7_clicked();
    void on_btn_star_8_clicked();
    void on_btn_star_9_clicked();
    void on_btn_star_10_clicked();
    void on_btn_RatingClose_clicked();
    void on_btn_Skip_clicked();
    void on_btn_LeaveComment_clicked();
    void on_edit_content_textChanged();

private:
    voz::WaitEnd loadRecord(const QString &path);
    void saveRating();
    bool writePlainRecord(const QJsonObject &record);
    void sendLog();
    void leave(int mode);
    void chooseStars(int number);
    void placePanel(int width, int height);
    void showNoteStep();
    void setupPictureDialog(QFileDialog &dialog);
    void runPictureDialog();
    // The file dialog's answer: a picture that reads is kept; one that does
    // not is told, and the dialog comes again.
    void takeChosenPicture(const QString &chosen);
    bool readPicture(const QString &path, QImage *image, QString *failure);
    // The failure notice, without a loop of its own; `then` runs once it is closed.
    void tellPictureFailure(const QString &message, std::function<void()> then);
    QList<QPushButton *> starRow(int row) const;
    int starNumber(QObject *watched) const;

    Ui::RatingDialog *ui;
    PrinterModelRecord recordPrinter;
    ModelNameTable modelNameTable;
    ModelCodeTable modelCodeTable;
    QVector<PrinterModelRecord> printerCatalogue;
    QString printedAtText;
    QString picturePath;
    QString recordPath;
    QString settingCopyPath;
    QString historySettingPath;
    QString recordText;
    QJsonDocument recordDocument;
    bool recordLoaded = false;   // recordDocument belongs to this showing
    int selectedStars = 0;
    int ratingMode = 0;
    int dialogHeight = 0;
    QList<QPushButton *> pictureAreaButtons;
    QString chosenPicturePath;
};

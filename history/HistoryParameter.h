#pragma once

#include "history/SliceParaHistory.h"
#include "records/ModelTables.h"
#include "records/PrinterModelRecord.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QVector>

class QPushButton;
namespace Ui {
class HistoryParameter;
}

// The detail of one print-history record: its picture, facts, rating and
// note and every slice setting it was printed with. The user can re-rate
// it, change its note and mark its settings for the next print; the history
// window writes the changes back once the dialog has closed.
class HistoryParameter : public QDialog
{
    Q_OBJECT

public:
    explicit HistoryParameter(QWidget *parent = nullptr);
    ~HistoryParameter() override;

    // Fills the dialog from the first entry and shows the picture.
    void initial(QVector<_SliceParaHistory_t> entries, QPixmap preview);
    int currentRating() const { return chosenRating != 0 ? chosenRating : recordRating; }
    QString currentNote() const;
    QString copyState() const { return copyStateText; }
    QString getPrinterByModelName(const QString &modelCode) const;

    void selectRecordPrinter(const QString &modelCode);
    void SetBasicSpeed(double layerHeight, int infillSpeed, QString material, double nozzleDiameter, int shellSpeed);
    void setNozzle2Speed(double layerHeight, int infillSpeed, QString material, double nozzleDiameter,
                         int shellSpeed);
    static QString fillDensityText(double fraction);

    Ui::HistoryParameter *form() const { return ui; }
    const QList<QPushButton *> &stars() const { return starButtons; }

    bool noteChanged = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void on_btn_copy_clicked();
    void on_btn_ok_clicked();
    void on_btn_RatingNote_clicked();
    void on_btn_NoteEdit_clicked();
    void on_textEdit_Note_textChanged();
    void updateStar(int star);
    void on_btn_RatingStar1_clicked() { chooseStar(1); }
    void on_btn_RatingStar2_clicked() { chooseStar(2); }
    void on_btn_RatingStar3_clicked() { chooseStar(3); }
    void on_btn_RatingStar4_clicked() { chooseStar(4); }
    void on_btn_RatingStar5_clicked() { chooseStar(5); }

private:
    void chooseStar(int star);
    void showEntry(const _SliceParaHistory_t &h);
    void showSecondNozzle(const _SliceParaHistory_t &h);

    Ui::HistoryParameter *ui;
    ModelCodeTable modelCodeTable;
    ModelNameTable modelNameTable;
    PrinterModelRecord recordPrinter;
    PrinterModelList printerCatalogue;
    QString recordNote;
    QString copyStateText;
    int recordRating = 0;
    int chosenRating = 0;
    QList<QPushButton *> starButtons;
    bool fillingNote = false;
};

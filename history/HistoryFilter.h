#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QLocale>
#include <QStringList>

namespace Ui {
class HistoryFilter;
}
class QCheckBox;
class QWidget;

// The pop-up in which the user narrows the print-history list: a text, the
// ratings, printers and materials, a finish-date range and an elapsed-time
// range. It keeps whatever was set from one opening to the next.
class HistoryFilter : public QDialog
{
    Q_OBJECT

public:
    explicit HistoryFilter(QWidget *parent = nullptr);
    ~HistoryFilter() override;

    void initFilter();
    QString getText() const;
    QStringList getRatings() const;
    QStringList getPrinters() const;
    QStringList getMaterials() const;
    QList<QDate> getFinishDates();
    QList<int> getElapsedHours() const;
    QLocale languageLocale() const;

    Ui::HistoryFilter *form() const { return ui; }

signals:
    void valueChanged(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *) override {}
    void changeEvent(QEvent *event) override;

public slots:
    void on_btn_Rating_clicked();
    void on_lowervalueChanged(int value);
    void on_uppervalueChanged(int value);
    void on_horizontalSlider_fiter_sliderPressed() {}
    void on_btn_Finish_First_clicked();
    void on_btn_Finish_Second_clicked();
    void on_btn_Material_clicked();
    void on_btn_Printer_clicked();

private:
    void toggleSection(QWidget *section, QWidget *header, bool *open);
    void showRange();
    void pickDate(bool start);
    // A day picked for the start (true) or the end of the finish range.
    void takeDate(bool start, const QDate &date);
    QStringList checkedTexts(QWidget *section, const char *allName, bool ratings) const;
    static QString buttonDate(const QDate &date);

    Ui::HistoryFilter *ui;
    bool ratingOpen = false;
    bool printerOpen = false;
    bool materialOpen = false;
    QDate finishFrom;
    QDate finishTo;
};

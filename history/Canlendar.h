#pragma once

#include <QDate>
#include <QDialog>
#include <QLocale>

namespace Ui {
class Canlendar;
}

// The date picker of the history filter: a calendar that closes as soon as
// a day is picked, or with CANCEL.
class Canlendar : public QDialog
{
    Q_OBJECT

public:
    explicit Canlendar(QWidget *parent = nullptr);
    ~Canlendar() override;

    // Moves the selected day a week back, which counts as a pick.
    void setWeekEarlier(bool on);
    void setCalendarLocale(const QLocale &locale);
    int isChosen() const { return chosen; }
    QDate chosenDate() const { return pickedDate; }
    Ui::Canlendar *form() const { return ui; }

protected:
    void changeEvent(QEvent *event) override;

public slots:
    void on_calendarWidget_selectionChanged();
    void on_pushButton_clicked();

private:
    Ui::Canlendar *ui;
    int chosen = 0;
    QDate pickedDate;
};

#include "history/Canlendar.h"

#include "history/HistoryFilterForm.h"

#include <QEvent>

Canlendar::Canlendar(QWidget *parent)
    : QDialog(parent), ui(new Ui::Canlendar)
{
    ui->setupUi(this);
}

Canlendar::~Canlendar()
{
    delete ui;
}

void Canlendar::setWeekEarlier(bool on)
{
    if (on)
        ui->calendarWidget->setSelectedDate(ui->calendarWidget->selectedDate().addDays(-7));
}

void Canlendar::setCalendarLocale(const QLocale &locale)
{
    ui->calendarWidget->setLocale(locale);
}

void Canlendar::on_calendarWidget_selectionChanged()
{
    pickedDate = ui->calendarWidget->selectedDate();
    chosen = 1;
    close();
}

void Canlendar::on_pushButton_clicked()
{
    chosen = 0;
    close();
}

void Canlendar::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

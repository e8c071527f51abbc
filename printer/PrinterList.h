#pragma once

#include <QPixmap>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// One row of the printer combos' lists: a section header, a USB or network
// printer, an offline model, or an action row. Filled once by setRow.
class PrinterList : public QWidget
{
    Q_OBJECT

public:
    explicit PrinterList(QWidget *parent = nullptr);
    ~PrinterList() override;

    // rowType: 0 USB printer, 1 network printer, 2 header, 3 plain row.
    void setRow(QPixmap icon, QString name, int rowType, QString detail, QString address, QString suffix);

    QLabel *iconLabel = nullptr;   // the plus icon of the add-device row only
    QLabel *textLabel = nullptr;
    QHBoxLayout *rowLayout = nullptr;

protected:
    // A language change rebuilds the whole list, not the row.
    void changeEvent(QEvent *event) override;
};

#pragma once

#include <QDialog>
#include <QLabel>

// The widget tree of the start-up splash.
namespace Ui {

class SplpshScreen
{
public:
    QLabel *label;
    QLabel *label_2;

    void setupUi(QDialog *dialog);
};

} // namespace Ui

#pragma once

#include <QDialog>

// The tool-tip panel of the printing-mode buttons.
class PrintingModeToolTip : public QDialog
{
    Q_OBJECT

public:
    explicit PrintingModeToolTip(QWidget *parent = nullptr);
};

#pragma once

#include <QWidget>

class QLabel;
class QStackedWidget;

// The panel explaining the five printing modes of the dual-nozzle machines,
// with a drawing of the build area and its sizes.
class PrintingModeToolTip : public QWidget
{
    Q_OBJECT

public:
    explicit PrintingModeToolTip(QWidget *parent = nullptr);

    // Size labels for the normal or the large build volume, then the page of
    // printing mode 1 to 5 (other modes keep the page).
    void showPrintingMode(bool large, int mode);
    int currentPage() const;
    QLabel *sizeLabel(const QString &objectName) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QStackedWidget *stackedWidget = nullptr;
    QLabel *modeTexts[5] = {};
    QList<QLabel *> sizeLabels;
};

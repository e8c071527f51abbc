#pragma once

#include <QDialog>

class QLabel;

// A frameless dimming overlay with a speech-bubble tip; four of them, laid
// around the printer selection, guide the first printer choice.
class Top : public QDialog
{
    Q_OBJECT

public:
    explicit Top(QWidget *parent = nullptr);

    // Resizes the overlay and its dimming picture together.
    void resizeMask(int width, int height);
    void setTipVisible(bool show);
    bool isTipVisible() const;
    QLabel *tipText() const { return lbl_FirstSelectPrinterText; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *lbl_MaskBack = nullptr;
    QWidget *widget = nullptr;
    QLabel *lbl_FirstSelectPrinterBackBody = nullptr;
    QLabel *lbl_FirstSelectPrinterText = nullptr;
    QLabel *lbl_FirstSelectPrinterBackTop = nullptr;
};

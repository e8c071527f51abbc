#pragma once

#include <QDialog>
#include <QString>
#include <QVector3D>

namespace Ui {
class FeedBack;
}

// The message dialog: one of a fixed set of questions on a message page, the
// small-object page (scale up or read as inches) or the error page. One
// instance per owner is reused for every question: preparePage, exec, choice;
// an OK-only notice that follows a click comes in one of its own, shown
// without a loop (RedEzuzaru::tellNotice).
class FeedBack : public QDialog
{
    Q_OBJECT

public:
    explicit FeedBack(QWidget *parent = nullptr);
    ~FeedBack() override;

    // Sizes shown by the small-object page (type 5).
    void setOriginalSize(float x, float y, float z) { originalSize_ = QVector3D(x, y, z); }
    void setAutoScaledSize(float x, float y, float z) { autoScaledSize_ = QVector3D(x, y, z); }
    void setInchScaledSize(float x, float y, float z) { inchScaledSize_ = QVector3D(x, y, z); }
    QVector3D originalSize() const { return originalSize_; }
    QVector3D autoScaledSize() const { return autoScaledSize_; }
    QVector3D inchScaledSize() const { return inchScaledSize_; }

    // Page, texts, buttons and size for one message; the choice goes back to 99.
    void preparePage(int type, int option, QString text);
    // The type of the last preparePage.
    int pageType() const { return pageType_; }

    // The button that closed the dialog: 0 affirmative, 1 negative, 2 cancel,
    // 3 inches, 99 no answer.
    int choice() const { return resultCode; }
    void setChoice(int code) { resultCode = code; }

    Ui::FeedBack *form() const { return ui; }

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_chk_FeedBack_clicked();
    void on_btn_Yes_clicked();
    void on_btn_No_clicked();
    void on_btn_Cancel_clicked();
    void on_btn_AutoScale_clicked();
    void on_btn_No_2_clicked();
    void on_btn_Inch_clicked();

private:
    void closeWith(int code);

    int resultCode = 99;
    Ui::FeedBack *ui = nullptr;
    QVector3D originalSize_;
    QVector3D autoScaledSize_;
    QVector3D inchScaledSize_;
    int pageType_ = 0;
};

#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class PrinterInfo;
class QLineEdit;
class QPushButton;
namespace Ui {
class SetupJog;
}

// The jog and home page: homes the printer and moves X, Y and Z by a length
// in whole millimetres, waiting after every command until the printer is
// ready again (bounded, so the controls always come back).
class SetupJog : public QWidget
{
    Q_OBJECT

public:
    explicit SetupJog(QWidget *parent = nullptr);
    ~SetupJog() override;
    void openFromDashboard();
    void setButtonsEnabled(bool enabled);
    // The accepted form of a length text (digits, 1 to 150, or 120 when the
    // print head moves in Y).
    QString clampStepText(const QString &text) const;
    void waitForMoveEnd();

    // The wait ends at the latest after this many cycles of about 100 ms.
    int maxWaitCycles = 600;

    Ui::SetupJog *ui;
    PrinterInfo *printerInfo;
    QList<QPushButton *> watchedButtons;
    bool yMovesHead = false;

public slots:
    void on_btn_SetupJog_Finish_clicked();
    void on_btn_SetupJog_Home_clicked();
    void on_btn_SetupJog_XValueUp_clicked();
    void on_btn_SetupJog_XValueDown_clicked();
    void on_btn_SetupJog_YValueUp_clicked();
    void on_btn_SetupJog_YValueDown_clicked();
    void on_btn_SetupJog_ZValueUp_clicked();
    void on_btn_SetupJog_ZValueDown_clicked();
    void on_btn_SetupJog_XDown_clicked();
    void on_btn_SetupJog_YDown_clicked();
    void on_btn_SetupJog_ZDown_clicked();
    void on_btn_SetupJog_XUp_clicked();
    void on_btn_SetupJog_YUp_clicked();
    void on_btn_SetupJog_ZUp_clicked();
    void on_lne_SetupJog_XValue_textChanged(const QString &text);
    void on_lne_SetupJog_YValue_textChanged(const QString &text);
    void on_lne_SetupJog_ZValue_textChanged(const QString &text);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void jog(const char *axis, const char *direction, QLineEdit *length);
    void stepLength(QLineEdit *field, int delta);
    void applyFieldFonts();
};

#pragma once

#include <QDialog>
#include <QString>

#include <utility>

namespace Ui {
class MaskDialog;
}

// The main window's in-window notice: a translucent grey strip over the left
// part of the window showing one of eleven pages, chosen by a notice number.
// Callers pick the page with showNotice, fill any variable text, move the
// overlay and run exec, or show it (the veil while slicing, and the ink
// notices, each in an overlay of its own).
class MaskDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MaskDialog(QWidget *parent = nullptr);
    ~MaskDialog() override;

    // Fonts and page of notice 0 to 12; any other number keeps the page.
    void showNotice(int notice);
    // Notice 8 with the given message.
    void showShoppingNotice(const QString &message);
    // Notice 10 with the ink and the filament message.
    void showTwoTextNotice(const QString &inkMessage, const QString &filamentMessage);
    // The tick of notice 5's "Don't show me today".
    bool dontShowTodayTicked() const;
    void setDontShowTodayTicked(bool ticked);
    // The follow-up of an accepted notice: 5 remembers "Don't show me today",
    // 8 opens the shop page.
    void confirmNotice(int notice);
    // The text of notice 6: which temperature of an imported G-code file is
    // changed to which limit of the printer model.
    void showGcodeTemperatureNotice(std::pair<QString, QString> nozzle, std::pair<QString, QString> bed,
                                    QString modelCode);

    Ui::MaskDialog *form() const { return ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyNoticeFonts();

    Ui::MaskDialog *ui = nullptr;

    QString nozzleStatus;
    QString nozzleValue;
    QString bedStatus;
    QString bedValue;
    QString nozzleShown;
    QString bedShown;
    QString nozzleTarget;
    QString bedTarget;
    QString modelCode;
    QString nozzleMin = QStringLiteral("170");
    QString nozzleMax = QStringLiteral("240");
    QString bedMin = QStringLiteral("41");
    QString bedMax = QStringLiteral("90");
};

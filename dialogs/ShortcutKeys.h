#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class shortcutkeys;
}

// The keyboard and mouse shortcut map, one picture per interface language.
class ShortcutKeys : public QDialog
{
    Q_OBJECT

public:
    explicit ShortcutKeys(QWidget *parent = nullptr);
    ~ShortcutKeys() override;

    void layoutWidgets();
    // Shows the picture of the language (0 to 12); another index keeps the
    // previous language.
    void loadShortcutMap(int language);
    void selectLanguage(int language);

    QString pictureLanguage() const { return languageCode; }
    Ui::shortcutkeys *form() const { return ui; }

public slots:
    void on_btn_closeShortcutKeys_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::shortcutkeys *ui;
    QString languageCode;
    QString platformTag;
};

#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Ui {
class SettingDialog;
}

// The preferences dialog: language and feedback consent, slicing mode,
// automatic placement and landing, and a cost page that is built but not
// shown. It stores nothing; the main window reads it after acceptance.
class SettingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingDialog(QWidget *parent = nullptr);
    ~SettingDialog() override;

    // The 13 interface languages in index order: the name the translation
    // resources and "current_language" use, and the locale code stored in
    // the settings.
    static const QStringList &languageNames();
    static const QStringList &localeCodes();
    // Index of a stored locale code (exact match); 0 for anything else.
    static int indexOfLocale(const QString &code);
    // Resource of the language of that index; English outside 0 to 12.
    static QString translationResource(int index);

    // The index of the code, made the current language of the combo.
    int languageIndexForLocale(const QString &code);
    int languageIndex() const;
    bool isFeedBackChecked() const;
    // Language and consent from the suite store, and the drop shadow.
    void loadGeneralSettings();

    void fillSlicingOptions(const QString &material, const QString &modelCode);
    void setSlicingOption(bool basic);
    int slicingOptionIndex() const;
    void setAutoCenter(bool checked, bool enabled);
    bool isAutoCenterChecked() const;
    void setAutoLandChecked(bool checked);
    bool isAutoLandChecked() const;

    // The cost page: currency text in the local 8-bit encoding, and the
    // eight values price, weight, length, ink of nozzle 1 then nozzle 2.
    QByteArray unitText() const;
    QVector<double> costSettings() const;
    // A cost value as stored: general format, at most six significant digits.
    static QString costSettingText(double value);

    Ui::SettingDialog *form() const { return ui; }

public slots:
    void on_spb_filament_valueChanged(double value);
    void on_spb_lenght_valueChanged(int value);
    void on_tabWidget_currentChanged(int index);
    void on_line_unit_textChanged(const QString &text);
    // Cost-per-metre text of nozzle 1 (1), nozzle 2 (2) or both (0).
    void UpdateUnit(int spool);
    void on_spb_filament_2_valueChanged(double value);
    void on_spb_lenght_2_valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void reduceFontsForDensity();

    Ui::SettingDialog *ui;
    QPoint dragOffset;
};

/*
 * Runs the settings dialog: language, slicing and placement options, a feedback choice, and the
 * cost figures of two spools. One list position stands for a language throughout, from the stored
 * locale code through the language box to the translation file. loadGeneralSettings reads language
 * and feedback from the stored settings; the other options are set and read through small
 * accessors, and nothing here writes them back. Edits to the prices, lengths or unit end in
 * UpdateUnit, which refreshes the cost per metre.
 */
#include "dialogs/SettingDialog.h"

#include "app/ScreenDensity.h"
#include "app/core/AppVersion.h"
#include "dialogs/SettingDialogForm.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QSettings>

// The position is the language index and must match localeCodes and the entries of the language
// box. The spelling counts too, as it forms the name of the translation file.
const QStringList &SettingDialog::languageNames()
{
    static const QStringList names = {"English", "Chinese_Traditional", "Chinese_Simplified", "Japanese",
                                      "Korean",  "Spanish",             "German",             "French",
                                      "Italian", "Thai",                "Russian",            "Portuguese",
                                      "Ukranian"};
    return names;
}

const QStringList &SettingDialog::localeCodes()
{
    static const QStringList codes = {"en_US", "zh_TW", "zh_CN", "ja_JP", "ko_KR", "es_ES", "de_DE",
                                      "fr_FR", "it_IT", "th_TH", "ru_RU", "pt_PT", "ua_UA"};
    return codes;
}

int SettingDialog::indexOfLocale(const QString &code)
{
    // indexOf gives -1 for an unknown code, which qMax turns into 0, English. The match is exact:
    // de_DE gives 6, de_de gives 0.
    return qMax(0, localeCodes().indexOf(code));
}

QString SettingDialog::translationResource(int index)
{
    // An index outside the list falls back to English, since at() must not be given one; index 6
    // leads to German.qm.
    if (index < 0 || index >= languageNames().size())
        index = 0;
    return QStringLiteral(":/lang/translation/") + languageNames().at(index) + QStringLiteral(".qm");
}

SettingDialog::SettingDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SettingDialog)
{
    ui->setupUi(this);

    QFont small(QStringLiteral("Calibri"));
    small.setPointSize(8);
    // Read while the dialog is built, so the translation has to be installed before then for the
    // smaller font to be chosen.
    const QString language = tr("current_language");
    if (language == QLatin1String("Thai"))
        ui->tabWidget->setFont(small);
    else if (language == QLatin1String("Ukranian"))
        ui->lbl_FeedBack_content->setFont(small);

    // The cost page is built and keeps computing, but is not offered.
    ui->tabWidget->removeTab(2);
    resize(350, 320);
    ui->btn_Cancel->setGeometry(240, 280, 91, 30);
    ui->btn_Ok->setGeometry(140, 280, 91, 30);
    ui->lb_bottom->setGeometry(0, 318, 350, 2);
    for (QSpinBox *box : {ui->spb_weight, ui->spb_lenght, ui->spb_weight_2, ui->spb_lenght_2})
        box->setPrefix(QStringLiteral(" "));
    // Runs after the fonts above are set, as it starts from the font each widget has at that
    // moment; a second call would start from reduced fonts.
    reduceFontsForDensity();
    for (QWidget *row : {static_cast<QWidget *>(ui->lbl_Set_WeightTitel), static_cast<QWidget *>(ui->spb_weight),
                         static_cast<QWidget *>(ui->lbl_Set_WeightTitel_2), static_cast<QWidget *>(ui->spb_weight_2)})
        row->hide();
}

SettingDialog::~SettingDialog()
{
    delete ui;
}

// Each widget is reduced once per dialog, from the form's fonts.
void SettingDialog::reduceFontsForDensity()
{
    const int step = voz::densityStep(2, 3);
    const int comboStep = voz::densityStep(1, 2);
    auto reduce = [](const QList<QWidget *> &widgets, int n) {
        for (QWidget *w : widgets)
            w->setFont(voz::reducedFont(w->font(), n));
    };
    // The argument is a null pointer used only for its type, which selects the class to search for
    // at any depth. None of the classes listed below derives from another, so no widget lands in
    // two lists.
    auto all = [this](auto *typeTag) {
        using T = std::remove_pointer_t<decltype(typeTag)>;
        QList<QWidget *> widgets;
        for (T *w : findChildren<T *>())
            widgets << w;
        return widgets;
    };
    reduce(all(static_cast<QLabel *>(nullptr)), step);
    reduce(all(static_cast<QPushButton *>(nullptr)), step);
    reduce(all(static_cast<QCheckBox *>(nullptr)), step);
    reduce(all(static_cast<QGroupBox *>(nullptr)), step);
    reduce(all(static_cast<QTabWidget *>(nullptr)), step);
    reduce(all(static_cast<QComboBox *>(nullptr)), comboStep);
}

int SettingDialog::languageIndexForLocale(const QString &code)
{
    const int index = indexOfLocale(code);
    ui->cbB_Language->setCurrentIndex(index);
    return index;
}

int SettingDialog::languageIndex() const
{
    return ui->cbB_Language->currentIndex();
}

bool SettingDialog::isFeedBackChecked() const
{
    return ui->chk_FeedBack->isChecked();
}

void SettingDialog::loadGeneralSettings()
{
    // A missing language entry leaves the box as it is, while a missing FeedBack entry unticks its
    // box.
    QSettings suite(voz::accountSettingsOrganisation(), voz::settingsApplication());
    if (suite.contains(QStringLiteral("language")))
        languageIndexForLocale(suite.value(QStringLiteral("language")).toString());
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(6);
    shadow->setColor(Qt::black);
    shadow->setOffset(0, 0);
    // Qt deletes the effect set before, so repeated calls do not pile up shadows.
    setGraphicsEffect(shadow);
    update();
    ui->chk_FeedBack->setChecked(suite.contains(QStringLiteral("FeedBack"))
                                 && suite.value(QStringLiteral("FeedBack")).toBool());
}

// The list is the same whatever the material and model.
void SettingDialog::fillSlicingOptions(const QString &, const QString &)
{
    // Emptied first so that a refill adds no duplicates. This also drops the selection, so
    // setSlicingOption belongs after it; that method counts on Basic at 0 and Advanced at 1.
    ui->cbB_SlicingOption->clear();
    ui->cbB_SlicingOption->addItem(tr("Basic"));
    ui->cbB_SlicingOption->addItem(tr("Advanced"));
}

void SettingDialog::setSlicingOption(bool basic)
{
    ui->cbB_SlicingOption->setCurrentIndex(basic ? 0 : 1);
}

int SettingDialog::slicingOptionIndex() const
{
    return ui->cbB_SlicingOption->currentIndex();
}

void SettingDialog::setAutoCenter(bool checked, bool enabled)
{
    ui->chk_AutoCenter->setChecked(checked);
    ui->chk_AutoCenter->setEnabled(enabled);
}

bool SettingDialog::isAutoCenterChecked() const
{
    return ui->chk_AutoCenter->isChecked();
}

void SettingDialog::setAutoLandChecked(bool checked)
{
    ui->chk_AutoLand->setChecked(checked);
}

bool SettingDialog::isAutoLandChecked() const
{
    return ui->chk_AutoLand->isChecked();
}

QByteArray SettingDialog::unitText() const
{
    return ui->line_unit->text().toLocal8Bit();
}

QVector<double> SettingDialog::costSettings() const
{
    // Four values a spool, in the order filament price, weight, length, ink, so the second spool
    // starts at position 4. The weights are included although their rows are hidden.
    return {ui->spb_filament->value(),   double(ui->spb_weight->value()),   double(ui->spb_lenght->value()),
            ui->spb_ink->value(),        ui->spb_filament_2->value(),       double(ui->spb_weight_2->value()),
            double(ui->spb_lenght_2->value()), ui->spb_ink_2->value()};
}

QString SettingDialog::costSettingText(double value)
{
    // Six significant digits and no trailing zeros: 12.50 becomes 12.5, and 1234567 becomes
    // 1.23457e+06.
    return QString::number(value, 'g', 6);
}

void SettingDialog::on_spb_filament_valueChanged(double)
{
    UpdateUnit(1);
}

void SettingDialog::on_spb_lenght_valueChanged(int)
{
    UpdateUnit(1);
}

void SettingDialog::on_spb_filament_2_valueChanged(double)
{
    UpdateUnit(2);
}

void SettingDialog::on_spb_lenght_2_valueChanged(int)
{
    UpdateUnit(2);
}

void SettingDialog::on_tabWidget_currentChanged(int index)
{
    if (index == 2)
        ui->line_unit->setCursorPosition(ui->line_unit->text().size());
}

void SettingDialog::on_line_unit_textChanged(const QString &text)
{
    ui->spb_filament->setPrefix(text + QLatin1Char(' '));
    ui->spb_filament_2->setPrefix(text + QLatin1Char(' '));
    UpdateUnit(0);
}

// Spool 1 or 2 refreshes that spool's label, and 0 both, as after a change of unit.
void SettingDialog::UpdateUnit(int spool)
{
    QString unit = ui->line_unit->text();
    if (unit.isEmpty())
        unit = QStringLiteral("$");
    auto show = [&](QDoubleSpinBox *price, QSpinBox *length, QLabel *label) {
        // A length of 0 shows 0.00 instead of dividing by it. Price 25 and length 330 give 0.0757,
        // shown as 0.08. The unit is filled in last, so a percent sign typed in it is not taken
        // for a placeholder.
        const double cost = length->value() > 0 ? price->value() / length->value() : 0.0;
        label->setText(tr("~ %1 %2/m").arg(QString::number(cost, 'f', 2)).arg(unit));
    };
    if (spool == 0 || spool == 1)
        show(ui->spb_filament, ui->spb_lenght, ui->lbl_Set_MeterVaue);
    if (spool == 0 || spool == 2)
        show(ui->spb_filament_2, ui->spb_lenght_2, ui->lbl_Set_MeterVaue_2);
}

void SettingDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Distance from the window's corner to the pointer, taken from the frame because move() counts
    // from there. A press at 130, 110 on a window at 100, 100 gives 30, 10; dragging to 180, 150
    // then puts the window at 150, 140.
    dragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

// The window moves only while it is held by its title strip.
void SettingDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !ui->lb_Set_Title->underMouse())
        return;
    move(event->globalPos() - dragOffset);
    event->accept();
}

void SettingDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

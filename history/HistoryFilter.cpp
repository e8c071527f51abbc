#include "history/HistoryFilter.h"
#include "app/core/ProgramClose.h"

#include "app/ModalWithoutLoop.h"
#include "app/ScreenDensity.h"
#include "history/Canlendar.h"
#include "history/HistoryFilterForm.h"
#include "preview/QxtSpanSlider.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

HistoryFilter::HistoryFilter(QWidget *parent)
    : QDialog(parent), ui(new Ui::HistoryFilter)
{
    ui->setupUi(this);
    ui->widget_rating->hide();
    ui->widget_printer->hide();
    ui->widget_material->hide();
    ui->widget_printerAM->hide();
    QxtSpanSlider *slider = ui->horizontalSlider_fiter;
    connect(slider, &QxtSpanSlider::upperValueChanged, this, &HistoryFilter::on_uppervalueChanged);
    connect(slider, &QxtSpanSlider::lowerValueChanged, this, &HistoryFilter::on_lowervalueChanged);
    slider->setHandleMovementMode(QxtSpanSlider::NoCrossing);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setSingleHandle(false);
    const int step = voz::densityStep(1, 2);
    if (step > 0) {
        for (QWidget *w : findChildren<QPushButton *>())
            w->setFont(voz::reducedFont(w->font(), step));
        for (QWidget *w : findChildren<QCheckBox *>())
            w->setFont(voz::reducedFont(w->font(), step));
        for (QWidget *w : findChildren<QLineEdit *>())
            w->setFont(voz::reducedFont(w->font(), step));
    }
}

HistoryFilter::~HistoryFilter()
{
    delete ui;
}

QString HistoryFilter::buttonDate(const QDate &date)
{
    return QString::number(date.day()) + QLatin1Char(' ') + QDate::shortMonthName(date.month()) + QLatin1Char(' ')
           + QString::number(date.year());
}

void HistoryFilter::initFilter()
{
    const QDate today = QDate::currentDate();
    ui->btn_Finish_Second->setText(buttonDate(today));
    ui->btn_Finish_First->setText(buttonDate(today.addDays(-7)));
    ui->horizontalSlider_fiter->installEventFilter(this);
    ui->horizontalSlider_fiter->setUpperValue(100);
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        box->setChecked(true);
        box->installEventFilter(this);
    }
}

void HistoryFilter::toggleSection(QWidget *section, QWidget *header, bool *open)
{
    auto *button = qobject_cast<QPushButton *>(header);
    if (*open) {
        button->setIcon(QIcon(QStringLiteral(":/History/Resource/ic-arrow-right.png")));
        section->hide();
        *open = false;
    } else {
        button->setIcon(QIcon(QStringLiteral(":/History/Resource/ic-arrow-down.png")));
        section->show();
        *open = true;
    }
}

void HistoryFilter::on_btn_Rating_clicked()
{
    toggleSection(ui->widget_rating, ui->btn_Rating, &ratingOpen);
}

void HistoryFilter::on_btn_Printer_clicked()
{
    toggleSection(ui->widget_printer, ui->btn_Printer, &printerOpen);
}

void HistoryFilter::on_btn_Material_clicked()
{
    toggleSection(ui->widget_material, ui->btn_Material, &materialOpen);
}

bool HistoryFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, event);
    auto *clicked = qobject_cast<QCheckBox *>(watched);
    QWidget *section = clicked ? clicked->parentWidget() : nullptr;
    const char *allName = section == ui->widget_rating     ? "r_checkBox_all"
                          : section == ui->widget_printer  ? "p_checkBox_all"
                          : section == ui->widget_material ? "m_checkBox_all"
                                                           : nullptr;
    if (!allName)
        return QDialog::eventFilter(watched, event);
    const QList<QCheckBox *> boxes = section->findChildren<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly);
    QCheckBox *all = section->findChild<QCheckBox *>(QLatin1String(allName), Qt::FindDirectChildrenOnly);
    if (clicked == all) {
        const bool check = !all->isChecked();
        for (QCheckBox *box : boxes)
            if (box != all)
                box->setChecked(check);
    } else {
        bool every = !clicked->isChecked();
        for (QCheckBox *box : boxes)
            if (every && box != all && box != clicked && !box->isChecked())
                every = false;
        all->setChecked(every);
    }
    return QDialog::eventFilter(watched, event);
}

void HistoryFilter::showRange()
{
    const int low = ui->horizontalSlider_fiter->lowerValue();
    const int high = ui->horizontalSlider_fiter->upperValue();
    if ((low == 0 || low == 24) && high == 24)
        ui->lbl_RangeValue->setText(tr("All"));
    else
        ui->lbl_RangeValue->setText(QString::number(low) + QStringLiteral(" ~ ") + QString::number(high)
                                    + QLatin1Char('h'));
}

void HistoryFilter::on_lowervalueChanged(int)
{
    showRange();
}

void HistoryFilter::on_uppervalueChanged(int)
{
    showRange();
}

void HistoryFilter::pickDate(bool start)
{
    auto *picker = new Canlendar;
    picker->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    picker->setCalendarLocale(languageLocale());
    if (start)
        picker->setWeekEarlier(true);
    picker->move(x() + (width() - picker->width()) / 2, y() + (height() - picker->height()) / 2);
    // Set once the week's shift, itself a pick that closes the hidden picker, is made.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    voz::showModalWithoutLoop(*picker, [self = QPointer<HistoryFilter>(this), picker, start](int) {
        if (!self || picker->isChosen() != 1 || !picker->chosenDate().isValid())
            return;
        self->takeDate(start, picker->chosenDate());
    });
}

void HistoryFilter::takeDate(bool start, const QDate &date)
{
    (start ? finishFrom : finishTo) = date;
    (start ? ui->btn_Finish_First : ui->btn_Finish_Second)->setText(buttonDate(date));
}

void HistoryFilter::on_btn_Finish_First_clicked()
{
    pickDate(true);
}

void HistoryFilter::on_btn_Finish_Second_clicked()
{
    pickDate(false);
}

QLocale HistoryFilter::languageLocale() const
{
    const QString language = tr("current_language");
    static const struct { const char *name; QLocale::Language language; QLocale::Country country; } table[] = {
        {"English", QLocale::English, QLocale::UnitedStates},
        {"Chinese_Simplified", QLocale::Chinese, QLocale::China},
        {"Chinese_Traditional", QLocale::Chinese, QLocale::Taiwan},
        {"German", QLocale::German, QLocale::Germany},
        {"French", QLocale::French, QLocale::France},
        {"Italian", QLocale::Italian, QLocale::Italy},
        {"Japanese", QLocale::Japanese, QLocale::Japan},
        {"Korean", QLocale::Korean, QLocale::SouthKorea},
        {"Spanish", QLocale::Spanish, QLocale::Spain},
        {"Portuguese", QLocale::Portuguese, QLocale::Portugal},
        {"Russian", QLocale::Russian, QLocale::RussianFederation},
        {"Thai", QLocale::Thai, QLocale::Thailand},
        {"Ukranian", QLocale::Ukrainian, QLocale::Ukraine},
    };
    for (const auto &row : table)
        if (language == QLatin1String(row.name))
            return QLocale(row.language, row.country);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString HistoryFilter::getText() const
{
    return ui->lne_TextContainsValue->text();
}

QStringList HistoryFilter::checkedTexts(QWidget *section, const char *allName, bool ratings) const
{
    QStringList result;
    for (QCheckBox *box : section->findChildren<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!box->isChecked())
            continue;
        if (box->objectName() == QLatin1String(allName))
            return {QStringLiteral("All")};
        const QString text = box->text();
        if (ratings && text == tr("unrated"))
            result << QStringLiteral("999") << QStringLiteral("6");
        else if (ratings && text == tr("fail"))
            result << QStringLiteral("0");
        else {
            if (!ratings && text == QLatin1String("Vorevoz wispTrail"))
                result << QStringLiteral("Vorevoz wispTrail ");
            result << text;
        }
    }
    return result;
}

QStringList HistoryFilter::getRatings() const
{
    return checkedTexts(ui->widget_rating, "r_checkBox_all", true);
}

QStringList HistoryFilter::getPrinters() const
{
    return checkedTexts(ui->widget_printer, "p_checkBox_all", false);
}

QStringList HistoryFilter::getMaterials() const
{
    return checkedTexts(ui->widget_material, "m_checkBox_all", false);
}

QList<QDate> HistoryFilter::getFinishDates()
{
    if (finishFrom.isNull())
        finishFrom = QDate::currentDate().addDays(-7);
    if (finishTo.isNull())
        finishTo = QDate::currentDate();
    return {finishFrom, finishTo};
}

QList<int> HistoryFilter::getElapsedHours() const
{
    const QString range = ui->lbl_RangeValue->text();
    if (range == tr("All"))
        return {0, 24};
    const QStringList parts = QString(range).remove(QLatin1Char('h')).trimmed().split(QLatin1Char('~'));
    return {parts.value(0).trimmed().toInt(), parts.value(1).trimmed().toInt()};
}

void HistoryFilter::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

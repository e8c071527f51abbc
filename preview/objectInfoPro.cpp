/*
 * Holds a print file's record and the printer models, and steers a two-page panel that shows them.
 * setPrintFileInfo stores both, looks up the matching printer, fills the labels through
 * showPrintSettings and picks the page. A click on a nozzle button emits switchInfo with 1 to 4,
 * the same range that setPrintFileInfo takes as its mode. Labels are reached by object name
 * through label, widget, setText and setShown, so those names tie the form to the code that fills
 * it.
 */
#include "preview/objectInfoPro.h"

#include "slicing/core/SlicingLookups.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

objectInfoPro::objectInfoPro(QWidget *parent)
    : QWidget(parent)
    , ui(new Form)
{
    ui->setupUi(this);
}

objectInfoPro::~objectInfoPro()
{
    // Form only holds pointers; the widgets are children of this panel and go with the QWidget
    // base.
    delete ui;
}

void objectInfoPro::setPrintFileInfo(PrintFileInfo info, PrinterModelList models, int mode)
{
    printFileInfo = std::move(info);
    printerModels = std::move(models);
    // Searches printerModels, so the moves above must come first.
    setPrintFilePrinter(printFileInfo.machine);
    printFileModelCode = printFileInfo.machine;
    showPrintSettings();
    // Another mode leaves the current page as it is.
    if (mode == 1 || mode == 2)
        ui->stackedWidget->setCurrentIndex(0);
    else if (mode == 3 || mode == 4)
        ui->stackedWidget->setCurrentIndex(1);
}

void objectInfoPro::switchNozzleInfo(int nozzle)
{
    const bool first = nozzle == 1;
    ui->btn_objectInfo_sync1->setEnabled(!first);
    ui->btn_objectInfo_sync1_basic->setEnabled(!first);
    ui->btn_objectInfo_sync2->setEnabled(first);
    ui->btn_objectInfo_sync2_basic->setEnabled(first);
}

void objectInfoPro::on_btn_objectInfo_sync1_clicked()
{
    emit switchInfo(1);
}

void objectInfoPro::on_btn_objectInfo_sync2_clicked()
{
    emit switchInfo(2);
}

void objectInfoPro::on_btn_objectInfo_sync1_basic_clicked()
{
    // Emitted first, so a directly connected receiver runs before the buttons change.
    emit switchInfo(3);
    ui->btn_objectInfo_sync1_basic->setEnabled(false);
    ui->btn_objectInfo_sync2_basic->setEnabled(true);
}

void objectInfoPro::on_btn_objectInfo_sync2_basic_clicked()
{
    emit switchInfo(4);
    ui->btn_objectInfo_sync1_basic->setEnabled(true);
    ui->btn_objectInfo_sync2_basic->setEnabled(false);
}

void objectInfoPro::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

QString objectInfoPro::materialNameById(int id) const
{
    // A negative id becomes a huge unsigned value and ends at the default, so -1 gives two dashes.
    switch (static_cast<unsigned>(id)) {
    case 20: return QStringLiteral("Other Material");
    case 41: return QStringLiteral("ABS");
    case 42: return QStringLiteral("Anti-Bact");
    case 45: return QStringLiteral("VUR Carbon Fiber");
    case 46: return QStringLiteral("Flexible");
    case 47: return QStringLiteral("PETG");
    case 48:
    case 72: return QStringLiteral("PC");
    case 50:
    case 51: return QStringLiteral("PLA");
    case 52: return QStringLiteral("Color Inkjet PLA");
    case 54: return QStringLiteral("Tough PLA");
    case 56: return QStringLiteral("Water_Soluble");
    case 59: return QStringLiteral("Nylon");
    case 74: return QStringLiteral("TPU");
    case 77: return QStringLiteral("Premium Metallic PLA");
    default: return QStringLiteral("--");
    }
}

QString objectInfoPro::printerDisplayName(QString code) const
{
    return SlicingLookups::printerDisplayName(code, printerModels, printFileInfo.allPrinters, tr("All"));
}

void objectInfoPro::setPrintFilePrinter(QString code)
{
    // The first match wins; with no match the previous printer stays.
    for (const PrinterModelRecord &model : printerModels) {
        if (model.PrinterModels.contains(code)) {
            printFilePrinter = model;
            return;
        }
    }
}

QLabel *objectInfoPro::label(const char *name) const
{
    // Searches the whole tree under the panel, so names must be unique over both pages.
    return findChild<QLabel *>(QLatin1String(name));
}

QWidget *objectInfoPro::widget(const char *name) const
{
    return findChild<QWidget *>(QLatin1String(name));
}

void objectInfoPro::setText(const char *name, const QString &text) const
{
    // An unknown name is passed over silently.
    if (QLabel *target = label(name))
        target->setText(text);
}

void objectInfoPro::setTexts(std::initializer_list<const char *> names, const QString &text) const
{
    for (const char *name : names)
        setText(name, text);
}

void objectInfoPro::setShown(std::initializer_list<const char *> names, bool shown) const
{
    for (const char *name : names)
        if (QWidget *target = widget(name))
            target->setVisible(shown);
}

/*
 * Builds a five-page panel from a table of pictures, texts and size labels, and shows the page of
 * a printing mode with the build sizes that go with it. The constructor walks the table once and
 * keeps the text labels by page and the size labels in one list, where they are found again by
 * object name. retranslateUi gives every size label a starting value; showPrintingMode then writes
 * the normal or large sizes over those of modes 1 to 4 and turns the page.
 */
#include "dialogs/PrintingModeToolTip.h"

#include "app/CalibriFont.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>

namespace {

struct SizeLabel
{
    const char *name;
    QRect geometry;
};

// One row per page. The rectangles are in page coordinates and lie over the picture, so they have
// to move with its drawing. In mode 3 the text ends at 116 + 76 = 192, inside the 196 pixels of
// the picture.
struct ModePage
{
    const char *page;
    const char *image;
    const char *picture;
    int imageHeight;
    const char *text;
    QRect textGeometry;
    bool textCentred;
    QVector<SizeLabel> sizes;
};

const QVector<ModePage> &modePages()
{
    // Built on the first call and shared by later ones. The row number is the index into
    // modeTexts, which holds five, so a sixth row needs a larger array and a text in
    // retranslateUi.
    static const QVector<ModePage> pages = {
        {"page", "img_mode1", "kv-700-tooltip-mode-01-bg_2x.png", 151, "txt_mode1", QRect(12, 114, 251, 31), true,
         {{"lbl_mode1_height", QRect(30, 46, 44, 31)}, {"lbl_mode1_width", QRect(118, 89, 44, 31)}}},
        {"page_2", "img_mode2", "kv-700-tooltip-mode-02-bg_2x.png", 151, "txt_mode2", QRect(12, 114, 251, 31), true,
         {{"lbl_mode2_height", QRect(30, 46, 44, 31)}, {"lbl_mode2_width", QRect(118, 89, 44, 31)}}},
        {"page_3", "img_mode3", "kv-700-tooltip-mode-03-bg_2x.png", 196, "txt_mode3", QRect(12, 116, 251, 76), false,
         {{"lbl_mode3_height", QRect(30, 46, 44, 31)}, {"lbl_mode3_width", QRect(118, 89, 44, 31)}}},
        {"page_4", "img_mode4", "kv-700-tooltip-mode-04-bg_2x.png", 196, "txt_mode4", QRect(12, 116, 251, 76), false,
         {{"lbl_mode4_height_N1", QRect(30, 46, 44, 18)},
          {"lbl_mode4_width_N1", QRect(82, 89, 44, 19)},
          {"lbl_mode4_width_N2", QRect(153, 89, 44, 19)},
          {"lbl_mode4_height_N2", QRect(205, 46, 44, 19)}}},
        {"page_5", "img_mode5", "kv-700-tooltip-mode-05-bg_2x.png", 196, "txt_mode5", QRect(12, 120, 251, 75), false,
         {{"lbl_mode5_height", QRect(30, 48, 44, 31)}, {"lbl_mode5_width", QRect(118, 94, 51, 31)}}},
    };
    return pages;
}

} // namespace

PrintingModeToolTip::PrintingModeToolTip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PrintingModeToolTip"));
    resize(275, 196);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, 275, 196);
    int index = 0;
    for (const ModePage &mode : modePages()) {
        auto *page = new QWidget();
        page->setObjectName(QString::fromLatin1(mode.page));
        // The picture is made before the other labels, as later siblings are stacked above earlier
        // ones and it would otherwise hide them.
        auto *image = new QLabel(page);
        image->setObjectName(QString::fromLatin1(mode.image));
        image->setGeometry(0, 0, 275, mode.imageHeight);
        image->setPixmap(QPixmap(QStringLiteral(":/ToolTip/Resource/") + QLatin1String(mode.picture)));
        image->setScaledContents(true);
        auto *text = new QLabel(page);
        text->setObjectName(QString::fromLatin1(mode.text));
        text->setGeometry(mode.textGeometry);
        text->setFont(calibri(10));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeading | Qt::AlignLeft
                           | (mode.textCentred ? Qt::AlignVCenter : Qt::AlignTop));
        modeTexts[index++] = text;
        for (const SizeLabel &size : mode.sizes) {
            auto *label = new QLabel(page);
            label->setObjectName(QString::fromLatin1(size.name));
            label->setGeometry(size.geometry);
            label->setFont(calibri(9));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
            sizeLabels.append(label);
        }
        stackedWidget->addWidget(page);
    }
    retranslateUi();
    stackedWidget->setCurrentIndex(0);
}

void PrintingModeToolTip::retranslateUi()
{
    setWindowTitle(tr("Form"));
    modeTexts[0]->setText(tr("Print with Nozzle 1."));
    modeTexts[1]->setText(tr("Print with Nozzle 2."));
    modeTexts[2]->setText(tr("Nozzle-1 and Nozzele-2 print object in turn in the same area."));
    modeTexts[3]->setText(tr("Nozzle 1 and Nozzele 2 print different object in different area at the same time."));
    modeTexts[4]->setText(tr("Print color object, Nozzle 1 is normal material and Nozzle 2 is color ink."));
    // Only mode 5 has a width of its own here. showPrintingMode has no row for that page, so its
    // 700mm by 400mm stands for both build volumes.
    for (QLabel *label : sizeLabels)
        label->setText(label->objectName() == QLatin1String("lbl_mode5_width") ? tr("700mm") : tr("400mm"));
}

// Gives null for an unknown name, so callers have to test the result, as showPrintingMode does.
QLabel *PrintingModeToolTip::sizeLabel(const QString &objectName) const
{
    for (QLabel *label : sizeLabels)
        if (label->objectName() == objectName)
            return label;
    return nullptr;
}

int PrintingModeToolTip::currentPage() const
{
    return stackedWidget->currentIndex();
}

void PrintingModeToolTip::showPrintingMode(bool large, int mode)
{
    struct Size
    {
        const char *label;
        const char *normal;
        const char *large;
    };
    static const Size sizes[] = {
        {"lbl_mode1_width", "800mm", "1000mm"},     {"lbl_mode1_height", "450mm", "470mm"},
        {"lbl_mode2_width", "800mm", "950mm"},      {"lbl_mode2_height", "450mm", "470mm"},
        {"lbl_mode3_width", "800mm", "850mm"},      {"lbl_mode3_height", "450mm", "470mm"},
        {"lbl_mode4_width_N1", "350mm", "450mm"},   {"lbl_mode4_width_N2", "350mm", "450mm"},
        {"lbl_mode4_height_N1", "450mm", "470mm"},  {"lbl_mode4_height_N2", "450mm", "470mm"},
    };
    // All listed labels are written whatever the mode, so the sizes also reach the pages not on
    // view. With large set, mode 4 reads 450mm by 470mm for each nozzle.
    for (const Size &size : sizes)
        if (QLabel *label = sizeLabel(QString::fromLatin1(size.label)))
            label->setText(QString::fromLatin1(large ? size.large : size.normal));
    // Modes count from 1 and pages from 0: mode 3 shows page 2.
    if (mode >= 1 && mode <= 5)
        stackedWidget->setCurrentIndex(mode - 1);
}

void PrintingModeToolTip::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

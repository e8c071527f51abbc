/*
 * Builds a five-page help panel, each page a background picture with a text over it, and keeps
 * texts and picture heights in step with the language. One table fixes the page order, which the
 * constructor, the texts and the numbers given to showPage all follow. The frames start at the
 * full 110 pixels and are cut only by adjustFrameHeights, which a language change runs after the
 * texts are renewed.
 */
#include "dialogs/PreviewModeToolTips.h"

#include "app/ScreenDensity.h"

#include <QEvent>
#include <QLabel>
#include <QStackedWidget>

namespace {

struct TipPage
{
    const char *page;
    const char *frame;
    const char *text;
};

// The row number is the page number that showPage takes and the index into frames and texts, so a
// reordered row also needs its text moved in retranslateUi. The frame names are what
// adjustFrameHeights searches for.
const TipPage kPages[5] = {
    {"Page1_Textrue", "Texture_Frame", "Texture_ToolTips"},
    {"Page2_Geometry", "Geometry_Frame", "Geometry_ToolTips"},
    {"Page3_XRay", "XRay_Frame", "XRay_ToolTips"},
    {"Page4_Preview_BeforeSilce", "PreviewBS_Frame", "PreviewBS_ToolTips"},
    {"Page4_Preview_AfterSilce", "PreviewAS_Frame", "PreviewAS_ToolTips"},
};

// Frame height by language: at 96 dpi or less, above 96 dpi.
int frameHeight(const QString &language, bool dense)
{
    struct Row
    {
        const char *language;
        int normal;
        int dense;
    };
    static const Row rows[] = {
        {"Chinese_Traditional", 65, 60}, {"Chinese_Simplified", 65, 60}, {"French", 80, 80},
        {"German", 80, 75},             {"Italian", 75, 75},            {"Japanese", 65, 60},
        {"Korean", 70, 65},             {"Portuguese", 80, 80},         {"Russian", 95, 90},
        {"Spanish", 75, 75},            {"Thai", 60, 60},
    };
    // English is matched as part of the name, the languages in the table by the whole name. German
    // gives 80 at 96 dpi and 75 at 120.
    if (language.contains(QLatin1String("English")))
        return 65;
    for (const Row &row : rows)
        if (language == QLatin1String(row.language))
            return dense ? row.dense : row.normal;
    // Reached by a language without a row, and by the untranslated key itself when no translation
    // is loaded: 70 pixels, or 60 on a dense screen.
    return dense ? 60 : 70;
}

} // namespace

PreviewModeToolTips::PreviewModeToolTips(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PreviewModeToolTips"));
    resize(220, 110);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, 220, 110);
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(13);
    for (int i = 0; i < 5; ++i) {
        // Created without a parent; addWidget below hands it to the stack, which then owns it with
        // its two labels.
        auto *page = new QWidget();
        page->setObjectName(QString::fromLatin1(kPages[i].page));
        frames[i] = new QLabel(page);
        frames[i]->setObjectName(QString::fromLatin1(kPages[i].frame));
        frames[i]->setGeometry(0, 0, 220, 110);
        frames[i]->setStyleSheet(QStringLiteral("border-image: url(:/ToolTip/Resource/tooltip-x-ray-bg2x.png);"));
        if (i == 4)
            frames[i]->setWordWrap(true);
        texts[i] = new QLabel(page);
        texts[i]->setObjectName(QString::fromLatin1(kPages[i].text));
        texts[i]->setGeometry(9, 10, 204, 95);
        texts[i]->setFont(font);
        texts[i]->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        texts[i]->setWordWrap(true);
        // The frame covers the page, so the text has to lie above it to be seen.
        texts[i]->raise();
        stackedWidget->addWidget(page);
    }
    retranslateUi();
    stackedWidget->setCurrentIndex(4);
}

void PreviewModeToolTips::retranslateUi()
{
    setWindowTitle(tr("Form"));
    texts[0]->setText(tr("Color Texture:\nDisplays the object using its color texture information."));
    texts[1]->setText(tr("Geometric:\nDisplays the object using its geometric pattern information."));
    texts[2]->setText(tr("X-Ray:\nDisplays the object in detail using the see-through effect."));
    texts[3]->setText(tr("Click \"PREPARE\" to display the preview results of the object after slicing."));
    texts[4]->setText(tr("Preview:\nDisplays the object after it is sliced."));
}

void PreviewModeToolTips::showPage(int page)
{
    if (page >= 0 && page <= 4)
        stackedWidget->setCurrentIndex(page);
}

int PreviewModeToolTips::currentPage() const
{
    return stackedWidget->currentIndex();
}

void PreviewModeToolTips::adjustFrameHeights()
{
    QList<QLabel *> collected;
    // Matching by name keeps the text labels out: their names end in _ToolTips and contain none of
    // the frame names.
    for (QLabel *label : stackedWidget->findChildren<QLabel *>()) {
        const QString name = label->objectName();
        for (const TipPage &page : kPages)
            if (name.contains(QLatin1String(page.frame))) {
                collected.append(label);
                break;
            }
    }
    const bool dense = voz::screenLogicalDpiX() > 96;
    const int height = frameHeight(tr("current_language"), dense);
    for (QLabel *label : collected)
        label->setGeometry(0, 0, 220, height);
}

void PreviewModeToolTips::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        adjustFrameHeights();
    }
}

/*
 * Shows a window with one tall picture of the keyboard shortcuts, chosen by language and scrolled
 * vertically. The constructor builds the widgets with starting positions and an English picture;
 * layoutWidgets then applies the final geometry and loadShortcutMap swaps in the picture for a
 * language index. The picture is drawn through a style sheet on a label, so changing the language
 * means composing a new resource path. A language change event renews the title but not the
 * picture, which needs another call of loadShortcutMap.
 */
#include "dialogs/ShortcutKeys.h"

#include "app/ScreenDensity.h"
#include "dialogs/ShortcutKeysForm.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Indexed by language, 0 to 12, in the order of the language combo in the preferences dialog. The
// codes are parts of picture file names, so "sp" and "ua" must match the resources and not a
// locale standard.
const char *const kShortcutPictureCodes[] = {"en", "zh-Hant", "zh-Hans", "ja", "ko", "sp", "de",
                                     "fr", "it", "th", "ru", "pt", "ua"};

// The two line rules with height 0 remove the arrow buttons at the ends of the bar.
const char *const kShortcutScrollStyle =
    "QScrollArea{border: none; background: transparent;}"
    "QScrollBar:vertical{width: 6px; background: rgb(153, 153, 153); margin: 20px 0px 15px 0px; border-radius: 3px;}"
    "QScrollBar::handle:vertical{background: rgb(92, 188, 202); min-height: 20px; border-radius: 2px;}"
    "QScrollBar::sub-line:vertical{height: 0px;}"
    "QScrollBar::add-line:vertical{height: 0px;}";

const char *const kRoundCloseStyle =
    "QPushButton{background-color: rgb(100, 100, 100); border-radius: 20px;"
    " image: url(:/REDEzuzaru/Resource/btn-title-bar-close-idle.png);}"
    "QPushButton:hover{background-color: transparent; image: url(:/REDEzuzaru/Resource/btn-title-bar-close-hover.png);}"
    "QPushButton:pressed{background-color: transparent; border: none;"
    " image: url(:/REDEzuzaru/Resource/btn-title-bar-close-click.png);}";

} // namespace

// Creates the tree, then the texts, then the connections by name. The positions are provisional,
// since layoutWidgets moves the main parts later.
void Ui::shortcutkeys::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("shortcutkeys"));
    dialog->resize(893, 600);
    widget_ShortcurKeys = new QWidget(dialog);
    widget_ShortcurKeys->setObjectName(QStringLiteral("widget_ShortcurKeys"));
    widget_ShortcurKeys->setGeometry(0, 0, 804, 600);

    widget_background = new QWidget(widget_ShortcurKeys);
    widget_background->setObjectName(QStringLiteral("widget_background"));
    widget_background->setGeometry(0, 0, 804, 600);
    // Makes a plain QWidget paint the background and border given by its style sheet.
    widget_background->setAttribute(Qt::WA_StyledBackground);
    widget_background->setStyleSheet(
        QStringLiteral("QWidget#widget_background{background-color: #ffffff; border: 1px solid #646464;}"));

    lb_ShortcutKeys_title = new QLabel(widget_ShortcurKeys);
    lb_ShortcutKeys_title->setObjectName(QStringLiteral("lb_ShortcutKeys_title"));
    lb_ShortcutKeys_title->setGeometry(0, 0, 804, 28);
    QFont titleFont(QStringLiteral("Calibri"), 12);
    titleFont.setBold(false);
    lb_ShortcutKeys_title->setFont(titleFont);
    lb_ShortcutKeys_title->setStyleSheet(QStringLiteral(
        "color: rgb(254, 254, 254); border-image: url(:/textFiles/htmlImages/key-map-title3x.png);"));
    lb_ShortcutKeys_title->setIndent(15);

    btn_closeShortcutKeys = new QPushButton(widget_ShortcurKeys);
    btn_closeShortcutKeys->setObjectName(QStringLiteral("btn_closeShortcutKeys"));
    btn_closeShortcutKeys->setGeometry(776, 0, 28, 28);
    btn_closeShortcutKeys->setStyleSheet(QString::fromLatin1(kRoundCloseStyle));

    stackedWidget_JustForScrollBarEffect = new QStackedWidget(widget_ShortcurKeys);
    stackedWidget_JustForScrollBarEffect->setObjectName(QStringLiteral("stackedWidget_JustForScrollBarEffect"));
    stackedWidget_JustForScrollBarEffect->setGeometry(40, 28, 753, 571);
    page_JustForScrollBarEffect = new QWidget();
    page_JustForScrollBarEffect->setObjectName(QStringLiteral("page_JustForScrollBarEffect"));
    scrollArea_ShortKeysScrollBar = new QScrollArea(page_JustForScrollBarEffect);
    scrollArea_ShortKeysScrollBar->setObjectName(QStringLiteral("scrollArea_ShortKeysScrollBar"));
    scrollArea_ShortKeysScrollBar->setGeometry(0, 0, 753, 571);
    scrollArea_ShortKeysScrollBar->setFrameShape(QFrame::NoFrame);
    scrollArea_ShortKeysScrollBar->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The picture label is 697 wide and fits into the 753 of the area, so scrolling is needed in
    // the vertical direction alone.
    scrollArea_ShortKeysScrollBar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_ShortKeysScrollBar->setWidgetResizable(true);
    scrollArea_ShortKeysScrollBar->setStyleSheet(QString::fromLatin1(kShortcutScrollStyle));
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 753, 994);
    scrollAreaWidgetContents->setStyleSheet(QStringLiteral("background-color: #ffffff;"));
    horizontalLayout = new QHBoxLayout(scrollAreaWidgetContents);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    lb_ShortcutKeysTable = new QLabel(scrollAreaWidgetContents);
    lb_ShortcutKeysTable->setObjectName(QStringLiteral("lb_ShortcutKeysTable"));
    lb_ShortcutKeysTable->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Equal minimum and maximum fix the label at the picture size. At 970 high it exceeds the 571
    // of the scroll area, which brings up the vertical bar.
    lb_ShortcutKeysTable->setMinimumSize(697, 970);
    lb_ShortcutKeysTable->setMaximumSize(697, 970);
    // English is the picture shown until loadShortcutMap replaces this style sheet.
    lb_ShortcutKeysTable->setStyleSheet(QStringLiteral("image: url(:/textFiles/htmlImages/WIN_en.png);"));
    horizontalLayout->addWidget(lb_ShortcutKeysTable);
    // The contents were created without a parent; the scroll area takes ownership here, once their
    // layout is filled.
    scrollArea_ShortKeysScrollBar->setWidget(scrollAreaWidgetContents);
    stackedWidget_JustForScrollBarEffect->addWidget(page_JustForScrollBarEffect);
    page_NoUse = new QWidget();
    page_NoUse->setObjectName(QStringLiteral("page_NoUse"));
    stackedWidget_JustForScrollBarEffect->addWidget(page_NoUse);

    // Each raise puts its widget on top of the ones before, so the background ends up lowest and
    // the scrolling page highest.
    widget_background->raise();
    lb_ShortcutKeys_title->raise();
    btn_closeShortcutKeys->raise();
    stackedWidget_JustForScrollBarEffect->raise();

    retranslateUi(dialog);
    stackedWidget_JustForScrollBarEffect->setCurrentIndex(0);
    // Connects the close button to on_btn_closeShortcutKeys_clicked through its object name.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui::shortcutkeys::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("shortcutkeys", "Form"));
    lb_ShortcutKeys_title->setText(QCoreApplication::translate("shortcutkeys", "Shortcut Keys"));
    btn_closeShortcutKeys->setText(QString());
    // The label and the close button show pictures from their style sheets, so their texts are
    // kept empty.
    lb_ShortcutKeysTable->setText(QString());
}

ShortcutKeys::ShortcutKeys(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::shortcutkeys)
{
    ui->setupUi(this);
}

// Frees just the struct of pointers; the widgets are children of the dialog and go with it.
ShortcutKeys::~ShortcutKeys()
{
    delete ui;
}

// Narrows the window contents from 804 to 790. The close button at 762 plus its 28 pixels ends
// exactly at that edge, and the page, from 20 to 780, stays inside the background.
void ShortcutKeys::layoutWidgets()
{
    ui->lb_ShortcutKeys_title->setGeometry(0, 0, 790, 28);
    ui->btn_closeShortcutKeys->setGeometry(762, 0, 28, 28);
    ui->btn_closeShortcutKeys->setCursor(Qt::PointingHandCursor);
    ui->widget_background->setGeometry(0, 28, 790, 568);
    ui->stackedWidget_JustForScrollBarEffect->setGeometry(20, 40, 760, 545);
    ui->scrollArea_ShortKeysScrollBar->setGeometry(0, 0, 760, 545);
}

void ShortcutKeys::loadShortcutMap(int language)
{
    // Must come first, because it sets the languageCode used in the path below. Index 2, for
    // example, gives WIN_zh-Hans.png.
    selectLanguage(language);
    platformTag = QStringLiteral("WIN");
    ui->lb_ShortcutKeysTable->setStyleSheet(QStringLiteral("image: url(:/textFiles/htmlImages/") + platformTag
                                            + QLatin1Char('_') + languageCode + QStringLiteral(".png);"));
}

void ShortcutKeys::selectLanguage(int language)
{
    // An index outside 0 to 12 leaves the code of the previous call in place, which also keeps the
    // array access within bounds.
    if (language >= 0 && language <= 12)
        languageCode = QString::fromLatin1(kShortcutPictureCodes[language]);
    const int step = voz::densityStep(2, 3);
    // The search is recursive, so it reaches the title as well as the picture label; the step is
    // applied to the font each has at that moment.
    for (QLabel *label : findChildren<QLabel *>())
        label->setFont(voz::reducedFont(label->font(), step));
}

// Hides the inner widget explicitly before closing the dialog. Qt does not show such a child again
// with its parent, so reopening this object also requires showing widget_ShortcurKeys.
void ShortcutKeys::on_btn_closeShortcutKeys_clicked()
{
    ui->widget_ShortcurKeys->hide();
    ui->widget_ShortcurKeys->close();
    close();
}

void ShortcutKeys::changeEvent(QEvent *event)
{
    // The base class handles the event first; the texts are renewed afterwards, for language
    // changes alone.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

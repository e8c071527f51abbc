/*
 * Builds the page shown after a print at fixed positions and keeps its texts, fonts and picture up
 * to date. The constructor creates the widgets, fills in their texts and then binds the two click
 * slots by object name, so the names given to the buttons are part of the wiring. A caller picks
 * the picture through the model-code list. A language change sets the texts again and then fits
 * the fonts to the new language and the screen's density.
 */
#include "printer/DashboardComplete.h"

#include "app/ScreenDensity.h"
#include "printer/HelpLink.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

const char *const kImageButton =
    "QPushButton{background-color:transparent;border-image:url(:/DashBoard/Resource/btn_ora_normal2x.png);"
    "color: rgb(255,255, 255);border:0px;border-radius:0px;}"
    "QPushButton:hover{background-color:rgba(108, 169, 226,50);color: rgb(255,255, 255);}"
    "QPushButton:pressed{background-color:rgba(108, 169, 226,150);color: rgb(255,255, 255);"
    "border:1px solid rgb(253, 255, 125);}"
    "QPushButton:disabled{color: rgb(255,255, 255);border-image:url(:/DashBoard/Resource/btn_ora_disable2x.png);}";

// Ties the model codes of one printer family to the part of the resource name that differs between
// the pictures: "jr" gives img_status_completed_jr_2x.png.
struct PictureGroup
{
    QStringList codes;
    const char *picture;
};

// The parent owns the label. No text is set here; retranslate fills it in, so that a language
// change can do the same again.
QLabel *messageLabel(QWidget *parent, const char *name, const QRect &geometry, Qt::Alignment alignment)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setFont(QFont(QStringLiteral("Calibri"), 12));
    l->setAlignment(alignment);
    l->setWordWrap(true);
    return l;
}

// The object name must match the middle part of an on_..._clicked slot, because connectSlotsByName
// finds the button by it. A button renamed here without its slot would do nothing when clicked.
QPushButton *linkButton(QWidget *parent, const char *name, int y)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(20, y, 161, 31);
    b->setFont(QFont(QStringLiteral("Calibri"), 12, QFont::Bold));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QLatin1String(kImageButton));
    b->setStatusTip(QStringLiteral("0"));
    return b;
}

} // namespace

DashboardComplete::DashboardComplete(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DashboardComplete"));
    resize(360, 820);
    setWindowTitle(QStringLiteral("Form"));
    // Created first, so it lies beneath the siblings that follow; created later, it would cover
    // them.
    auto *back = new QLabel(this);
    back->setObjectName(QStringLiteral("lbl_Back"));
    back->setGeometry(0, 0, 360, 820);
    back->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(10, 0, 336, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));
    lblComleteMsg3 = messageLabel(this, "lblComleteMsg3", QRect(20, 330, 301, 41), Qt::AlignLeft | Qt::AlignVCenter);
    label_5 = messageLabel(this, "label_5", QRect(20, 410, 301, 41), Qt::AlignLeft | Qt::AlignVCenter);
    btn_OnlineGallery = linkButton(this, "btn_OnlineGallery", 450);
    btn_FindMoreTips = linkButton(this, "btn_FindMoreTips", 370);
    lblComleteMsg2 = messageLabel(this, "lblComleteMsg2", QRect(20, 305, 301, 21), Qt::AlignLeft | Qt::AlignTop);
    lbl_CompletePrinter = new QLabel(this);
    lbl_CompletePrinter->setObjectName(QStringLiteral("lbl_CompletePrinter"));
    lbl_CompletePrinter->setGeometry(20, 20, 311, 271);
    lbl_CompletePrinter->setScaledContents(true);
    // The picture shown until setPrinterImage chooses one for the selected printer.
    printerImage = QStringLiteral(":/DashBoard/Resource/img_status_completed_Vorevoz_2x.png");
    lbl_CompletePrinter->setPixmap(QPixmap(printerImage));
    lblComleteMsg1 = messageLabel(this, "lblComleteMsg1", QRect(89, 239, 241, 51), Qt::AlignLeft | Qt::AlignVCenter);
    lblComleteMsg1->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(55, 186, 154);"
                                                 "border-width: 20px;image-position: left center;"));
    lblComleteMsg1->setMargin(0);
    lblComleteMsg1->setIndent(-1);
    // The order matters: retranslate writes to the labels and buttons through their pointers, and
    // connectSlotsByName looks among children that already exist and carry their names.
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

DashboardComplete::~DashboardComplete() = default;

void DashboardComplete::retranslate()
{
    lblComleteMsg3->setText(tr("Learn how to improve printing quality."));
    label_5->setText(tr("Find more 3D model online."));
    btn_OnlineGallery->setText(tr("ONLINE GALLERY"));
    btn_FindMoreTips->setText(tr("FIND MORE TIPS"));
    lblComleteMsg2->setText(tr("What's next?"));
    lblComleteMsg1->setText(tr("Remove object and press button on printer now."));
}

QString DashboardComplete::pictureForModels(const QString &models)
{
    // The codes are searched for as parts of the list's text, so separators and further codes do
    // not matter. The first group with a hit wins: a list holding both "ts1MW0A0" and "ts1JP0A0"
    // gives the "mini" picture. An empty list, or one with none of these codes, falls through to
    // the "panel" picture.
    static const PictureGroup groups[] = {
        {{"ro1RE0R0", "do1VE0D0"}, "nano"},
        {{"ts1MW0A0", "ts1MX0A0", "ts1MW0C0", "ts1MX0B0"}, "mini"},
        {{"ts1J00A0", "ts1JW0A0", "ts1JS0A0", "ts2JW0A0", "ts1JP0A0", "ts1JA0A0", "ts1JPWA0", "ts1JPXA0", "ts1JPXB0",
          "ts1JPXC0", "ts1JPXD0"},
         "jr"},
        {{"tsF1W0A0", "tsF1WSA0"}, "Vorevoz"},
    };
    const QString list = models.trimmed();
    for (const PictureGroup &group : groups)
        for (const QString &code : group.codes)
            if (list.contains(code))
                return QStringLiteral(":/DashBoard/Resource/img_status_completed_%1_2x.png").arg(QLatin1String(group.picture));
    return QStringLiteral(":/DashBoard/Resource/img_status_completed_panel_2x.png");
}

void DashboardComplete::setPrinterImage(QString models)
{
    printerImage = pictureForModels(models);
    lbl_CompletePrinter->setPixmap(QPixmap(printerImage));
}

void DashboardComplete::on_btn_FindMoreTips_clicked()
{
    // The page's path goes through tr as well, so a translation can lead each language to its own
    // page; without a translation the key itself is passed on.
    voz::openHelpLink(btn_FindMoreTips, false, tr("printing_tips_path"), tr("The support site's address is not set."));
}

void DashboardComplete::on_btn_OnlineGallery_clicked()
{
    voz::openHelpLink(btn_OnlineGallery, true, tr("gallery_page_path"), tr("The gallery's address is not set."));
}

void DashboardComplete::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Texts come before fonts. The 12-point fonts of the constructor stand until the first
    // language change, since applyFonts is called from nowhere else.
    retranslate();
    applyFonts();
}

void DashboardComplete::applyFonts()
{
    auto calibri = [](int points, bool bold) { return QFont(QStringLiteral("Calibri"), points, bold ? QFont::Bold : QFont::Normal); };
    // The translation itself supplies the language's name. Without one, tr returns the key, none
    // of the names below match and the sizes for other languages apply.
    const QString language = tr("current_language");
    auto is = [&](std::initializer_list<const char *> names) {
        for (const char *name : names)
            if (language == QLatin1String(name))
                return true;
        return false;
    };
    const int dpi = voz::screenLogicalDpiX();
    int tips = 12, gallery = 12;
    // There are three density bands: up to 96 dpi, 97 to 132, and above. Point sizes shrink as
    // density grows, because the buttons keep their size in pixels. Japanese at 120 dpi, for
    // example, gets 7 points for the tips button and 8 for the gallery button, while at 96 dpi it
    // gets 10 and 11.
    if (dpi <= 96) {
        tips = is({"Japanese", "Thai", "Spanish", "French"}) ? 10 : 12;
        gallery = is({"Japanese"}) ? 11 : 12;
    } else if (dpi <= 132) {
        tips = is({"Japanese"}) ? 7 : is({"French", "Spanish", "Thai"}) ? 6 : 8;
        gallery = 8;
        // This label's font is set in the middle band alone; in the other two it keeps the font it
        // had.
        lblComleteMsg1->setFont(calibri(is({"French", "Spanish", "Thai", "German", "Italian", "Portuguese", "Russian",
                                            "Ukranian"})
                                            ? 9
                                            : 10,
                                        false));
    } else {
        tips = is({"Japanese"}) ? 5 : is({"Thai", "Spanish", "French"}) ? 6 : 8;
        gallery = is({"Japanese"}) ? 7 : 8;
    }
    btn_FindMoreTips->setFont(calibri(tips, true));
    btn_OnlineGallery->setFont(calibri(gallery, true));
}

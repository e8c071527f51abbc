/*
 * Builds the widget tree of a tall, narrow printer panel: a title area with status and progress, a
 * stack of notices, and a stack of pages for the menu, offline, finished, error and no-printer
 * cases. setupUi creates the outer containers, stores them in members and calls one setup method
 * per region. Those methods read their parent from such a member, so the container has to exist
 * before the call. Inside a region, widgets sit at fixed coordinates and often overlap, so
 * creation order and raise calls decide what is seen and clicked. Captions, start pages and slot
 * connections come last, once the widgets exist.
 */
#include "printer/VidIdodUzeziRForm.h"

#include "app/CalibriFont.h"
#include "preview/FormChild.h"

namespace Ui {

namespace {

// Look of a button laid over a picture. The base is transparent so the picture shows through, and
// the states only tint it: alpha 50 of 255 is about a fifth on hover, 150 about three fifths when
// pressed. A pressed button is normally hovered too, and with equal selectors the later rule wins,
// so the pressed rule has to stay after the hover rule.
const char *const kTile =
    "QPushButton{background-color:transparent;border:0px;border-radius:0px;color:rgb(255,255,255);text-align:bottom;}"
    "QPushButton:hover{background-color:rgba(108,169,226,50);color:rgb(255,255,255);}"
    "QPushButton:pressed{background-color:rgba(108,169,226,150);color:rgb(255,255,255);border:1px solid rgb(253,255,125);}"
    "QPushButton:disabled{color:Lightgrey;background-color:rgba(205,205,205,110);}";
// Same states as kTile plus a thin grey border, for a tile whose edge should be visible while
// idle.
const char *const kFramedTile =
    "QPushButton{background-color:transparent;border:1px solid #909090;border-radius:0px;color:rgb(255,255,255);"
    "text-align:bottom;}"
    "QPushButton:hover{background-color:rgba(108,169,226,50);color:rgb(255,255,255);}"
    "QPushButton:pressed{background-color:rgba(108,169,226,150);color:rgb(255,255,255);border:1px solid rgb(253,255,125);}"
    "QPushButton:disabled{color:Lightgrey;background-color:rgba(205,205,205,110);}";
// Has no hover or pressed rule, so a tile with this look gives no visual reaction to the mouse;
// only the disabled veil remains.
const char *const kPlainTile =
    "QPushButton{background-color:transparent;border:0px;border-radius:0px;color:rgb(255,255,255);text-align:bottom;}"
    "QPushButton:disabled{color:Lightgrey;background-color:rgba(205,205,205,110);}";
// kTile without the disabled rule: a disabled button with this look gets no grey veil.
const char *const kCross =
    "QPushButton{background-color:transparent;border:0px;border-radius:0px;color:rgb(255,255,255);text-align:bottom;}"
    "QPushButton:hover{background-color:rgba(108,169,226,50);color:rgb(255,255,255);}"
    "QPushButton:pressed{background-color:rgba(108,169,226,150);color:rgb(255,255,255);border:1px solid rgb(253,255,125);}";
const char *const kDark =
    "QPushButton{color:white;background-color:#646464;border:1px solid #646464;}"
    "QPushButton:hover{color:white;background-color:#69cbe3;border:1px solid #449aa6;}"
    "QPushButton:pressed{background-color:#5cbcca;border:1px solid #5cbcca;}"
    "QPushButton:disabled{color:rgb(153,153,153);background-color:rgb(190,190,190);border:1px solid rgb(190,190,190);}";
const char *const kOutline =
    "QPushButton{color:rgb(100,100,100);background-color:transparent;border:2px solid rgb(100,100,100);}"
    "QPushButton:hover{color:white;background-color:rgb(105,203,227);border:2px solid rgb(68,154,166);}"
    "QPushButton:pressed{color:white;background-color:rgb(92,188,202);border:2px solid rgb(92,188,202);}";
// The border shorthand sets all four sides, so border-bottom has to follow it; in the other order
// the 13px lower edge would be reset to 3px. setupSubMenus chooses its frame heights with this
// thick edge in mind.
const char *const kSubMenuFrame =
    "background-color:rgb(255,255,255);border:3px solid rgb(100,100,100);border-bottom:13px solid rgb(100,100,100);";
// Bare declarations without a selector, ending in a semicolon. That lets setupTitleArea append
// more declarations to the string; adding a selector or braces here would break the joined sheet.
const char *const kBar = "color:rgb(255,255,255);background-color:rgb(100,100,100);";
const char *const kStrip = "color:rgb(255,255,255);background-color:rgb(102,102,102);";
// Carries its own font because the labels using it are created with a point size of 0; the size
// and family in the style sheet take precedence over the font set on the widget.
const char *const kDetailLabel =
    "color:rgb(255,255,255);background-color:rgb(102,102,102);border:0px;font:12pt \"Calibri\";";
const char *const kValue = "color:rgb(255, 0, 0);";
const char *const kUnit = "color:rgb(128, 128, 128);";

// Style for a message banner with the notice picture at its left edge. The colour is inserted as
// style sheet text, for example "rgb(246, 111, 82)", so it must be a valid colour expression. The
// picture is drawn inside the label itself, which is why the callers also set an indent of 65:
// without it the text would start on top of the picture.
QString bannerStyle(const char *colour)
{
    return QStringLiteral("color:rgb(255,255,255);background-color:%1;image:url(:/DashBoard/Resource/ic_cali-notice.png);"
                          "image-position:left center;border-width:20px;")
        .arg(QLatin1String(colour));
}

// Style for the small print control buttons, whose picture is part of the sheet and not a separate
// label. Both names are file names relative to the DashBoard resource folder. They are filled in
// by one arg call, so a name that happened to contain a place marker would not be substituted a
// second time. The disabled rule swaps the picture; the pressed rule sets none, so the enabled
// picture stays under the tint.
QString printControl(const char *enabled, const char *disabled)
{
    return QStringLiteral("QPushButton{background-color:transparent;border:0px;color:rgb(255,255,255);text-align:bottom;"
                          "border-image:url(:/DashBoard/Resource/%1);}"
                          "QPushButton:disabled{border-image:url(:/DashBoard/Resource/%2);}"
                          "QPushButton:pressed{background-color:rgba(108,169,226,150);border:1px solid rgb(253,255,125);}")
        .arg(QLatin1String(enabled), QLatin1String(disabled));
}

// Like printControl, but for captioned buttons with a hover tint. The hover and pressed rules
// leave border-image alone, so the normal picture stays in place while the colours change.
QString imageButtonStyle(const char *normal, const char *disabled)
{
    return QStringLiteral("QPushButton{color:rgb(255,255,255);border-image:url(:/DashBoard/Resource/%1);}"
                          "QPushButton:disabled{border-image:url(:/DashBoard/Resource/%2);}"
                          "QPushButton:hover{background-color:rgba(108,169,226,50);color:rgb(255,255,255);}"
                          "QPushButton:pressed{background-color:rgba(108,169,226,150);color:rgb(255,255,255);"
                          "border:1px solid rgb(253,255,125);}")
        .arg(QLatin1String(normal), QLatin1String(disabled));
}

// Creates a label and applies the optional parts. An empty style or text means "leave it as it
// is", so a label without a style still takes what its parents' sheets give it. Text passed here
// is used literally and bypasses translation; captions that need translating are set in
// retranslateUi instead.
QLabel *textLabel(QWidget *parent, const char *name, int x, int y, int w, int h, int points = 0, bool bold = false,
              const QString &style = QString(), const QString &text = QString())
{
    auto *l = formChild<QLabel>(parent, name, x, y, w, h);
    l->setFont(bold ? calibri(points, true) : calibri(points));
    if (!style.isEmpty())
        l->setStyleSheet(style);
    if (!text.isEmpty())
        l->setText(text);
    return l;
}

// Creates a label showing a resource picture. With scaled set, the picture is stretched to the
// label's rectangle without keeping its proportions; otherwise it is drawn at its own size and cut
// off at the label's edges.
QLabel *pictureLabel(QWidget *parent, const char *name, int x, int y, int w, int h, const char *file,
                const QString &style = QString(), bool scaled = true)
{
    auto *l = formChild<QLabel>(parent, name, x, y, w, h);
    QString path = QLatin1String(file);
    // A leading colon marks a complete resource path and is kept. Anything else is taken as a file
    // in the DashBoard folder: "btn_add.png" becomes ":/DashBoard/Resource/btn_add.png", while
    // ":/REDEzuzaru/Resource/k_100%.png" stays unchanged. A path that does not resolve yields a
    // null pixmap and so an empty label, with no error returned.
    if (!path.startsWith(QLatin1Char(':')))
        path = QStringLiteral(":/DashBoard/Resource/") + path;
    l->setPixmap(QPixmap(path));
    l->setScaledContents(scaled);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

// Creates a button with font and style but no caption. Unlike textLabel it sets the style sheet
// unconditionally, so callers always pass a look.
QPushButton *styledButton(QWidget *parent, const char *name, int x, int y, int w, int h, int points, bool bold,
                    const QString &style)
{
    auto *b = formChild<QPushButton>(parent, name, x, y, w, h);
    b->setFont(bold ? calibri(points, true) : calibri(points));
    b->setStyleSheet(style);
    return b;
}

// An image label with a transparent button of the same place over it.
QPushButton *tile(QWidget *parent, QLabel **image, const char *labelName, const char *buttonName, int x, int y,
                  const char *file, int points, bool bold, const char *look = kTile, int w = 100, int h = 100,
                  bool whiteBack = false)
{
    *image = pictureLabel(parent, labelName, x, y, 100, 100, file,
                     whiteBack ? QStringLiteral("background-color:rgb(255,255,255);") : QString());
    // The size arguments apply to the button alone, since the picture above is fixed at 100 by
    // 100. A call with 100, 101 therefore makes the button reach one pixel row below its picture.
    // The label goes back through the image pointer and the button is the return value, so one
    // call fills two members.
    QPushButton *b = styledButton(parent, buttonName, x, y, w, h, points, bold, QLatin1String(look));
    // The button must lie above its picture, or the label would cover the caption and the hover
    // tint. Labels that a caller adds later end up above the button again, which is why the menu
    // methods raise their buttons once more at the end.
    b->raise();
    return b;
}

QFrame *sunkenLine(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *f = formChild<QFrame>(parent, name, x, y, w, h);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

} // namespace

// Builds the whole form and fills the members. The form must not have a layout yet, because the
// QVBoxLayout created here installs itself as the form's layout and Qt accepts just one. Pages and
// contents are created without a parent and become owned when they are added to a stack or scroll
// area, so a page that is created but not added would leak.
void VidIdodUzeziR::setupUi(QWidget *form)
{
    // A name already given by the caller is kept, so code that looks the form up by that name goes
    // on working.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VidIdodUzeziR"));
    form->resize(368, 1200);
    form->setWindowTitle(QStringLiteral("Form"));

    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(form);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Together with the fixed size policy this keeps the scroll area from being squeezed below the
    // full 368 by 1200 panel by its layout.
    scrollArea->setMinimumSize(368, 1200);
    scrollArea->setFrameShape(QFrame::StyledPanel);
    // The area resizes its contents widget to the viewport, so the geometry given to
    // scrollAreaWidgetContents below is just a starting value.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The rules name QScrollArea and QScrollBar because a style sheet is also applied to child
    // widgets; bare declarations here would reach the labels and buttons inside the panel.
    scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea{border:none;}"
        "QScrollBar:vertical{width:7px;background:rgb(0,0,0);border-radius:2px;}"
        "QScrollBar::handle:vertical{background:rgb(0,190,210);min-height:20px;border-radius:2px;}"
        "QScrollBar:horizontal{height:7px;background:rgb(0,0,0);border-radius:2px;}"
        "QScrollBar::handle:horizontal{background:rgb(0,190,210);min-width:7px;border-radius:2px;}"));
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 368, 1200);
    scrollAreaWidgetContents->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    scrollAreaWidgetContents->setAutoFillBackground(true);
    verticalLayout_2 = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    line = new QFrame(scrollAreaWidgetContents);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("margin-left:7px;margin-right:10px;"));
    verticalLayout_2->addWidget(line);

    widget = new QWidget(scrollAreaWidgetContents);
    widget->setObjectName(QStringLiteral("widget"));
    // The children of this widget are placed by coordinates and not by a layout, so it has no
    // useful size hint of its own. The explicit minimum reserves the room in verticalLayout_2: the
    // lowest strip starts at y 130 and is about 30 high.
    widget->setMinimumSize(360, 160);
    setupTitleArea();
    verticalLayout_2->addWidget(widget);

    TopStackedWidget = new QStackedWidget(scrollAreaWidgetContents);
    TopStackedWidget->setObjectName(QStringLiteral("TopStackedWidget"));
    TopStackedWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    TopStackedWidget->setMinimumSize(360, 142);
    TopStackedWidget->setMaximumSize(QWIDGETSIZE_MAX, 140);
    setupNoticeStack();
    verticalLayout_2->addWidget(TopStackedWidget);

    stackedWidget = new QStackedWidget(scrollAreaWidgetContents);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setMinimumSize(0, 0);
    stackedWidget->setFont(QFont(QStringLiteral("Arial")));
    mainWidget = new QWidget();
    mainWidget->setObjectName(QStringLiteral("mainWidget"));
    // Needs mainWidget, which becomes the parent of the submenu stack. Since that stack is created
    // before the menu stack, it starts out underneath it; the raise calls below correct this.
    setupSubMenus();
    stackedWidget_SingleDual = formChild<QStackedWidget>(mainWidget, "stackedWidget_SingleDual", 0, 10, 361, 341);
    page_single = new QWidget();
    page_single->setObjectName(QStringLiteral("page_single"));
    // The menu is 360 high but its page sits in a stack 341 high, so the last 19 rows are clipped.
    // The lowest tiles, in the dual menu, start at y 230 and end at about 331, so they still fit;
    // a tile placed further down would be cut off.
    wMainMenu = formChild<QWidget>(page_single, "wMainMenu", 0, 0, 350, 360);
    wMainMenu->setMinimumSize(0, 360);
    wMainMenu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setupSingleMenu();
    stackedWidget_SingleDual->addWidget(page_single);
    page_dual = new QWidget();
    page_dual->setObjectName(QStringLiteral("page_dual"));
    wMainMenu_2 = formChild<QWidget>(page_dual, "wMainMenu_2", 0, 0, 350, 360);
    wMainMenu_2->setMinimumSize(0, 360);
    wMainMenu_2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setupDualMenu();
    stackedWidget_SingleDual->addWidget(page_dual);
    stackedWidget_SingleDual->raise();
    // The two stacks overlap: the menu stack covers y 10 to 351 and the submenu stack starts at
    // 346. Raising the submenu last keeps its top edge, with the pointer picture, visible over
    // those five rows.
    stkW_SubMenu->raise();
    stackedWidget->addWidget(mainWidget);
    // Must follow the addWidget call for mainWidget, because stack indices come from the order of
    // insertion: 0 is the menu page, then 1 offline, 2 finished, 3 error and 4 no printer. Code
    // that switches by number depends on this order.
    setupOtherPages();
    verticalLayout_2->addWidget(stackedWidget);

    // The scroll area takes ownership of the contents widget here, which was created without a
    // parent.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);

    // Dereferences widgets from every setup method, so it cannot run before the last of them has
    // returned.
    retranslateUi(form);
    TopStackedWidget->setCurrentIndex(0);
    stackedWidget->setCurrentIndex(0);
    // The index counts pages in the order setupSubMenus adds them and does not follow the member
    // names: page_0, page_1, page_2, page_2_1 and page take 0 to 4, so 5 selects page_3. Adding or
    // removing a page before it changes what this line shows.
    stkW_SubMenu->setCurrentIndex(5);
    stackedWidget_SingleDual->setCurrentIndex(0);
    // Qt looks for slots of the form named on_<objectName>_<signal> and connects them to child
    // widgets with that object name. The children must therefore already be named and attached to
    // the form. Renaming an object name string breaks such a connection at run time, not at
    // compile time.
    QMetaObject::connectSlotsByName(form);
}

// Fills the top area inside widget. Later siblings are drawn above earlier ones, so the plain
// background labels come first and the text, pictures and buttons follow. Moving a background
// further down would hide what it is meant to lie behind.
void VidIdodUzeziR::setupTitleArea()
{
    QWidget *w = widget;
    // Only the coloured strip behind the error detail buttons and labels created further down in
    // the same place; it gets no caption or icon here.
    btn_ErrorDetailBack = styledButton(w, "btn_ErrorDetailBack", 5, 130, 347, 31, 0, false,
                                 QStringLiteral("color:rgb(255,255,255);background-color:rgb(102,102,102);border:1px;"));
    lbl_PrinterStatusBack_2 = textLabel(w, "lbl_PrinterStatusBack_2", 5, 8, 347, 123, 0, false,
                                    QStringLiteral("background-color:rgb(134, 134, 134);"));
    lbl_PrinterStatusBack = textLabel(w, "lbl_PrinterStatusBack", 101, 37, 250, 63, 0, false,
                                  QStringLiteral("background-color: rgb(255, 255, 255);"));
    // The coloured bar lies exactly on the left edge of the white 250 pixel field behind it and
    // starts with width 0, so nothing of it is visible until its width is changed. The status text
    // is created later with a transparent background and stays readable over both.
    lbl_PrinterPersent = textLabel(w, "lbl_PrinterPersent", 101, 37, 0, 63, 14, true,
                               QStringLiteral("background-color:rgb(255, 85, 0);"));
    lbl_PrinterPersent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_PrinterPersent->setWordWrap(true);
    lbl_PrinterPersent->setFocusPolicy(Qt::NoFocus);
    QFont nameFont = calibri(11, true);
    nameFont.setItalic(true);
    lbl_PrinterName = textLabel(w, "lbl_PrinterName", 101, 9, 251, 28, 0, false, QLatin1String(kBar));
    // textLabel can choose size and weight but not italics, so the font it set is replaced here.
    lbl_PrinterName->setFont(nameFont);
    lbl_PrinterName->setWordWrap(true);
    lbl_PrinterName->setIndent(5);
    lbl_TimeStaus = textLabel(w, "lbl_TimeStaus", 100, 100, 251, 30, 9, false, QLatin1String(kStrip));
    lbl_TimeStaus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_TimeStaus->setMargin(0);
    lbl_TimeStaus->setIndent(1);
    lbl_USBorWIFI = textLabel(w, "lbl_USBorWIFI", 290, 11, 25, 25, 0, false,
                          QStringLiteral("background-color:rgb(100, 100, 100);"));
    // No picture is set here; scaling makes whichever one is assigned later fill the 25 by 25
    // square.
    lbl_USBorWIFI->setScaledContents(true);
    lbl_StatusLight = pictureLabel(w, "lbl_StatusLight", 320, 11, 25, 25, "ic_offline_l@2x.png",
                              QStringLiteral("background-color:rgb(100, 100, 100);"));
    btn_Complete = styledButton(w, "btn_Complete", 100003, 96, 120, 25, 12, true,
                          imageButtonStyle("btn_green_normal2x.png", "btn_green_disable2x.png"));
    lbl_Logo = pictureLabel(w, "lbl_Logo", 6, 9, 94, 91, "ic_printer_offline_thumbnail.png",
                       QStringLiteral("background-color:rgb(255, 255, 255);"));
    page_PrintControl = formChild<QWidget>(w, "page_PrintControl", 6, 100, 94, 30);
    // Asks Qt to paint the style sheet background for this bare container widget.
    page_PrintControl->setAttribute(Qt::WA_StyledBackground);
    // Declarations without a selector also pass down to the child buttons, but the three buttons
    // below each have a sheet of their own, which takes precedence where both set the same
    // property.
    page_PrintControl->setStyleSheet(QLatin1String(kBar) + QStringLiteral("border:0px;border-radius:0px;"));
    QFont controlFont(QStringLiteral("Adobe 黑体 Std R"));
    controlFont.setPointSize(12);
    controlFont.setBold(true);
    btn_Cancel = styledButton(page_PrintControl, "btn_Cancel", 50, 3, 25, 25, 12, true,
                        printControl("btn_printing_stop_enable_2x.png", "btn_printing_stop_disable_2x.png"));
    btn_Pause = styledButton(page_PrintControl, "btn_Pause", 18, 3, 25, 25, 12, true,
                       printControl("btn_printing_paused_enable_2x.png", "btn_printing_paused_disable_2x.png"));
    // Occupies the same rectangle as btn_Pause, at 18, 3, and covers it because it is created
    // later. Code that switches between pausing and resuming therefore has to hide one of the two.
    btn_Resume = styledButton(page_PrintControl, "btn_Resume", 18, 3, 25, 25, 12, true,
                        printControl("btn_printing_play_enable_2x.png", "btn_printing_play_disable_2x.png"));
    // Replaces the Calibri font that styledButton has just applied. If the named family is not
    // installed, Qt substitutes another one.
    for (QPushButton *b : {btn_Cancel, btn_Pause, btn_Resume})
        b->setFont(controlFont);
    // The start text is given here and is not touched by retranslateUi, so it stays untranslated,
    // and a status written later survives a repeated retranslation.
    lbl_PrinterStatus = textLabel(w, "lbl_PrinterStatus", 106, 40, 240, 54, 16, true,
                              QStringLiteral("color:rgb(0, 0, 0);background-color:transparent;"),
                              QStringLiteral("<html><head/><body><p>Detecting...</p></body></html>"));
    lbl_PrinterStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_PrinterStatus->setWordWrap(true);
    lbl_PrinterStatus->setIndent(2);
    lbl_PrinterStatus->setFocusPolicy(Qt::NoFocus);
    // This label and the next two lie on top of lbl_TimeStaus. All four share the style kStrip, so
    // their opaque backgrounds blend into one strip, but they also hide any text of lbl_TimeStaus
    // beneath them.
    lbl_TimeLeft = textLabel(w, "lbl_TimeLeft", 116, 112, 112, 19, 11, false, QLatin1String(kStrip));
    lbl_TimeCaculate = textLabel(w, "lbl_TimeCaculate", 237, 100, 111, 31, 16, false, QLatin1String(kStrip));
    lbl_TimeCaculate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_EstimatedTimeLeft = textLabel(w, "lbl_EstimatedTimeLeft", 110, 100, 141, 16, 8, false, QLatin1String(kStrip));
    const QString detailButton = QStringLiteral(
        "QPushButton{background-color:transparent;color:rgb(255,255,255);text-align:left;border:0px;}");
    // The right and left detail buttons share one rectangle, and the left one, created later, is
    // on top. They carry just an arrow; the wording is in separate labels placed over them.
    btn_ErrorDetail_Right = styledButton(w, "btn_ErrorDetail_Right", 8, 130, 341, 30, 0, false, detailButton);
    btn_ErrorDetail_Right->setFlat(true);
    // Mirrors the button so that its icon is drawn at the right end, while btn_ErrorDetail_Left
    // keeps the default direction and has its arrow at the left.
    btn_ErrorDetail_Right->setLayoutDirection(Qt::RightToLeft);
    QIcon rightIcon;
    rightIcon.addPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/btn-right-idle.png")), QIcon::Normal);
    rightIcon.addPixmap(QPixmap(QStringLiteral(":/DashBoard/Resource/btn-right-disable.png")), QIcon::Disabled);
    btn_ErrorDetail_Right->setIcon(rightIcon);
    btn_ErrorDetail_Left = styledButton(w, "btn_ErrorDetail_Left", 8, 130, 341, 30, 0, false, detailButton);
    btn_ErrorDetail_Left->setFlat(true);
    btn_ErrorDetail_Left->setIcon(QIcon(QStringLiteral(":/DashBoard/Resource/btn-left-idle.png")));
    // The label leaves the arrow free. The button spans x 8 to 349 and this label ends at 327,
    // leaving 22 pixels on the right; the left label starts at 30, which leaves the same 22 pixels
    // on its side.
    lbl_ErrorDetail_Right = textLabel(w, "lbl_ErrorDetail_Right", 16, 130, 311, 30, 0, false, QLatin1String(kDetailLabel));
    lbl_ErrorDetail_Right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_ErrorDetail_Right->setWordWrap(true);
    lbl_ErrorDetail_Left = textLabel(w, "lbl_ErrorDetail_Left", 30, 130, 311, 31, 0, false, QLatin1String(kDetailLabel));
    lbl_ErrorDetail_Left->setWordWrap(true);
    // The detail labels take the clicks through their buttons.
    for (QLabel *l : {lbl_ErrorDetail_Right, lbl_ErrorDetail_Left})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Adds the two pages of TopStackedWidget: index 0 is the warning banner, which setupUi selects at
// the start, and index 1 shows the four ink levels.
void VidIdodUzeziR::setupNoticeStack()
{
    NoticeStackedWidgetPage1 = new QWidget();
    NoticeStackedWidgetPage1->setObjectName(QStringLiteral("NoticeStackedWidgetPage1"));
    lbl_Warning = textLabel(NoticeStackedWidgetPage1, "lbl_Warning", 10, 10, 339, 101, 12, false,
                        bannerStyle("rgb(246, 111, 82)"));
    lbl_Warning->setFrameShape(QFrame::NoFrame);
    lbl_Warning->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_Warning->setWordWrap(true);
    lbl_Warning->setMargin(0);
    lbl_Warning->setIndent(65);
    TopStackedWidget->addWidget(NoticeStackedWidgetPage1);

    page_4 = new QWidget();
    page_4->setObjectName(QStringLiteral("page_4"));
    // One row per ink. The first three fields point at the label members, so the loops below can
    // create a label and store it in the right member. px and pw are the picture's x and width; tx
    // and vx are the x of the letter and of the value.
    struct Ink
    {
        QLabel **picture, **title, **value;
        const char *pictureName, *titleName, *valueName, *file, *letter, *initial;
        int px, pw, tx, vx;
    };
    // The letter and value have different widths, so their x differs to centre them on each other.
    // For K, the letter spans 36 to 67 and the value 24 to 79, and both have their middle at 51.5.
    // The percentages are start texts that stay until other code replaces them.
    const Ink inks[] = {
        {&lbl_current_ink_K, &lbl_CurrentColorInkTitle_K, &lbl_CurrentColorInkValue_K, "lbl_current_ink_K",
         "lbl_CurrentColorInkTitle_K", "lbl_CurrentColorInkValue_K", ":/REDEzuzaru/Resource/k_100%.png", "K", "41.11%", 6,
         141, 36, 24},
        {&lbl_current_ink_C, &lbl_CurrentColorInkTitle_C, &lbl_CurrentColorInkValue_C, "lbl_current_ink_C",
         "lbl_CurrentColorInkTitle_C", "lbl_CurrentColorInkValue_C", ":/REDEzuzaru/Resource/c_100%.png", "C", "59.22%",
         88, 121, 106, 96},
        {&lbl_current_ink_M, &lbl_CurrentColorInkTitle_M, &lbl_CurrentColorInkValue_M, "lbl_current_ink_M",
         "lbl_CurrentColorInkTitle_M", "lbl_CurrentColorInkValue_M", ":/REDEzuzaru/Resource/m_100%.png", "M", "2%", 160,
         121, 180, 168},
        {&lbl_current_ink_Y, &lbl_CurrentColorInkTitle_Y, &lbl_CurrentColorInkValue_Y, "lbl_current_ink_Y",
         "lbl_CurrentColorInkTitle_Y", "lbl_CurrentColorInkValue_Y", ":/REDEzuzaru/Resource/y_100%.png", "Y", "0%", 230,
         121, 250, 238},
    };
    // Pictures get a pass of their own before the texts, so the texts lie above all four pictures
    // wherever these reach. Neighbouring pictures do overlap: K covers x 6 to 147 while C already
    // starts at 88. They are not scaled, so the alignment decides where the artwork sits.
    for (const Ink &ink : inks) {
        *ink.picture = pictureLabel(page_4, ink.pictureName, ink.px, 0, ink.pw, 141, ink.file, QString(), false);
        (*ink.picture)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    const QString inkText = QStringLiteral("color:rgb(255,255,255);");
    for (const Ink &ink : inks) {
        *ink.title = textLabel(page_4, ink.titleName, ink.tx, 80, 31, 20, 14, false, inkText, QLatin1String(ink.letter));
        *ink.value = textLabel(page_4, ink.valueName, ink.vx, 100, 55, 20, 12, false, inkText, QLatin1String(ink.initial));
        for (QLabel *l : {*ink.title, *ink.value}) {
            // Text assigned to these labels is always parsed as markup, so a value containing "<"
            // or "&" would have to be escaped first.
            l->setTextFormat(Qt::RichText);
            l->setAlignment(Qt::AlignCenter);
            l->setIndent(8);
            l->setMaximumHeight(20);
        }
    }
    TopStackedWidget->addWidget(page_4);
}

// Fills the page used as index 0 of the menu stack. Tiles are 100 wide on a grid starting at 12,
// 10 with steps of 116 across and 110 down, giving columns at 12, 128 and 244 and rows at 10 and
// 120. Each value or unit label is placed by hand inside its tile, so moving a tile means moving
// its labels as well.
void VidIdodUzeziR::setupSingleMenu()
{
    QWidget *m = wMainMenu;
    const QString value = QLatin1String(kValue), unit = QLatin1String(kUnit);
    btn_Extruder_Image = tile(m, &lbl_Extruder_Image, "lbl_Extruder_Image", "btn_Extruder_Image", 12, 10,
                              "btn_nozzle_setting_2x.png", 14, true, kTile, 100, 101, true);
    // The dashes stand for "no reading yet" and, like the other value texts here, are not reset by
    // retranslateUi.
    lbl_Extruder_Value = textLabel(m, "lbl_Extruder_Value", 56, 50, 51, 31, 24, true, value, QStringLiteral("---"));
    lbl_Extruder_Unit = textLabel(m, "lbl_Extruder_Unit", 80, 20, 21, 31, 16, false, unit, QStringLiteral("℃"));
    btn_Filament_Image = tile(m, &lbl_Filament_Image, "lbl_Filament_Image", "btn_Filament_Image", 128, 10,
                              "btn_cartridge_setting_2x.png", 14, true, kTile, 100, 101, true);
    lbl_Filament_RemainLength = textLabel(m, "lbl_Filament_RemainLength", 170, 13, 51, 26, 16, true, value, QStringLiteral("---"));
    lbl_Filament_TotalLength = textLabel(m, "lbl_Filament_TotalLength", 170, 40, 55, 26, 14, true, unit, QStringLiteral("/---m"));
    lbl_Filament_Type = textLabel(m, "lbl_Filament_Type", 128, 73, 91, 12, 7, true, QStringLiteral("color:rgb(255,255,255);"),
                              QStringLiteral("PLA"));
    lbl_Filament_Type->setAlignment(Qt::AlignCenter);
    lbl_Filament_Color = textLabel(m, "lbl_Filament_Color", 185, 69, 49, 21, 8, true,
                               QStringLiteral("color:rgb(255,255,255);"), QStringLiteral("Yellow"));
    // Covers the same spot as the two length labels: it spans y 24 to 71, they span 13 to 39 and
    // 40 to 66. Having it visible together with them would print the texts over each other.
    lbl_3rdparty = textLabel(m, "lbl_3rdparty", 170, 24, 55, 47, 13, true, QStringLiteral("color:rgb(128, 128, 128);"),
                         QStringLiteral("3rd party"));
    lbl_3rdparty->setAlignment(Qt::AlignCenter);
    lbl_3rdparty->setWordWrap(true);
    btn_SetUp_Image = tile(m, &lbl_SetUp_Image, "lbl_SetUp_Image", "btn_SetUp_Image", 244, 10,
                           "btn_printer_setting_2x.png", 14, true, kTile, 101, 100);
    // A small badge inside the setup tile, which spans x 244 to 344 and y 10 to 110.
    lbl_Notice = pictureLabel(m, "lbl_Notice", 320, 66, 18, 18, "ic_attension_2x.png");
    btn_PrintBed_2 = tile(m, &lbl_PrintBed_2, "lbl_PrintBed_2", "btn_PrintBed_2", 12, 120, "btn_print_bed_2x.png", 12,
                          true, kPlainTile, 100, 101);
    lbl_PrintBed_Value_2 = textLabel(m, "lbl_PrintBed_Value_2", 56, 160, 51, 31, 24, true, value, QStringLiteral("---"));
    lbl_PrintBed_Unit_2 = textLabel(m, "lbl_PrintBed_Unit_2", 80, 130, 21, 31, 16, false, unit, QStringLiteral("℃"));
    btn_WifiBox_Image = tile(m, &lbl_WifiBox_Image, "lbl_WifiBox_Image", "btn_WifiBox_Image", 128, 120,
                             "icon_wifibox@2x.png", 14, true, kFramedTile, 100, 101);
    // Stretches across both tiles of the second row. It is created after them, but the final loop
    // raises the tile buttons above it, so it does not block their clicks.
    lbl_WifiBox_no_printer = textLabel(m, "lbl_WifiBox_no_printer", 12, 120, 321, 91);
    lbl_WifiBox_no_printer->setEnabled(false);
    lbl_WifiBox_no_printer->setWordWrap(true);
    btn_TroubleshootOffline_2 = styledButton(m, "btn_TroubleshootOffline_2", 10, 230, 161, 31, 12, true, QLatin1String(kDark));
    btn_TroubleshootOffline_2->setCursor(Qt::PointingHandCursor);
    for (QLabel *l : {lbl_Extruder_Value, lbl_Extruder_Unit, lbl_Filament_RemainLength, lbl_Filament_TotalLength,
                      lbl_Filament_Type, lbl_Filament_Color, lbl_3rdparty, lbl_Notice, lbl_PrintBed_Value_2,
                      lbl_PrintBed_Unit_2})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The value labels were created after the buttons and so lie above them. Raising the buttons
    // puts the hover, pressed and disabled tints over picture and values alike, and the values
    // stay readable because the buttons are transparent. The mouse attribute set just before
    // covers the labels too, should the stacking order change.
    for (QPushButton *b : {btn_Extruder_Image, btn_Filament_Image, btn_SetUp_Image, btn_PrintBed_2, btn_WifiBox_Image})
        b->raise();
}

// Fills index 1 of the menu stack, a three by three grid with the same columns as the single menu
// and rows at 10, 120 and 230. It has its own widgets even where a tile means the same thing,
// since a widget can have just one parent; code that updates a reading has to address the members
// of the right menu.
void VidIdodUzeziR::setupDualMenu()
{
    QWidget *m = wMainMenu_2;
    const QString value = QLatin1String(kValue), unit = QLatin1String(kUnit);
    btn_Extruder1_Image = tile(m, &lbl_Extruder1_Image, "lbl_Extruder1_Image", "btn_Extruder1_Image", 12, 10,
                               "btn_nozzle_setting_2x.png", 14, true, kTile, 100, 100, true);
    lbl_Extruder1_Value = textLabel(m, "lbl_Extruder1_Value", 56, 50, 51, 31, 24, true, value, QStringLiteral("---"));
    lbl_Extruder1_Value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_Extruder1_Unit = textLabel(m, "lbl_Extruder1_Unit", 80, 20, 21, 31, 16, false, unit, QStringLiteral("℃"));
    btn_Extruder2_Image = tile(m, &lbl_Extruder2_Image, "lbl_Extruder2_Image", "btn_Extruder2_Image", 128, 10,
                               "btn_nozzle_setting_2x.png", 14, true, kTile, 100, 100, true);
    lbl_Extruder2_Value = textLabel(m, "lbl_Extruder2_Value", 174, 50, 51, 31, 24, true, value, QStringLiteral("---"));
    lbl_Extruder2_Value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_Extruder2_Unit = textLabel(m, "lbl_Extruder2_Unit", 198, 20, 21, 31, 16, false, unit, QStringLiteral("℃"));
    btn_PrintBed = tile(m, &lbl_PrintBed, "lbl_PrintBed", "btn_PrintBed", 244, 10, "btn_print_bed_2x.png", 13, true);
    lbl_PrintBed_Value = textLabel(m, "lbl_PrintBed_Value", 286, 50, 51, 31, 24, true, value, QStringLiteral("---"));
    lbl_PrintBed_Unit = textLabel(m, "lbl_PrintBed_Unit", 310, 20, 21, 31, 16, false, unit, QStringLiteral("℃"));
    btn_Filament1_Image = tile(m, &lbl_Filament1_Image, "lbl_Filament1_Image", "btn_Filament1_Image", 12, 120,
                               "btn_cartridge_setting_2x.png", 14, true, kTile, 100, 100, true);
    lbl_Filament1_RemainLength = textLabel(m, "lbl_Filament1_RemainLength", 52, 123, 51, 26, 16, true, value, QStringLiteral("---"));
    lbl_Filament1_TotalLength = textLabel(m, "lbl_Filament1_TotalLength", 52, 150, 51, 26, 12, true, unit, QStringLiteral("/---m"));
    lbl_Filament1_TotalLength->setAlignment(Qt::AlignCenter);
    // Created empty and filled by retranslateUi, unlike lbl_Filament_Type in the single menu,
    // which gets its text at creation and is not translated.
    lbl_Filament1_Type = textLabel(m, "lbl_Filament1_Type", 10, 184, 89, 12, 7, true, QStringLiteral("color:rgb(255,255,255);"));
    lbl_Filament1_Type->setAlignment(Qt::AlignCenter);
    btn_Filament2_Image = tile(m, &lbl_Filament2_Image, "lbl_Filament2_Image", "btn_Filament2_Image", 128, 120,
                               "btn_cartridge_setting_2x.png", 14, true, kTile, 100, 100, true);
    lbl_Filament2_RemainLength = textLabel(m, "lbl_Filament2_RemainLength", 172, 123, 51, 26, 16, true, value, QStringLiteral("---"));
    lbl_Filament2_TotalLength = textLabel(m, "lbl_Filament2_TotalLength", 172, 150, 51, 26, 12, true, unit, QStringLiteral("/---m"));
    lbl_Filament2_TotalLength->setAlignment(Qt::AlignCenter);
    lbl_Filament2_Type = textLabel(m, "lbl_Filament2_Type", 130, 184, 89, 12, 7, true, QStringLiteral("color:rgb(255,255,255);"));
    lbl_Filament2_Type->setAlignment(Qt::AlignCenter);
    btn_Chamber = tile(m, &lbl_Chamber, "lbl_Chamber", "btn_Chamber", 244, 120, "btn_chamber_2x.png", 13, true, kPlainTile);
    lbl_chamber_Value = textLabel(m, "lbl_chamber_Value", 280, 160, 51, 31, 24, true, value, QStringLiteral("51"));
    lbl_Chamber_Unit = textLabel(m, "lbl_Chamber_Unit", 309, 130, 21, 31, 16, false, unit, QStringLiteral("℃"));
    btn_Camera_Image = tile(m, &lbl_Camera_Image, "lbl_Camera_Image", "btn_Camera_Image", 12, 230, "btn_monitor_2x.png",
                            14, true);
    btn_SetUp_Image_Dual = tile(m, &lbl_SetUp_Image_Dual, "lbl_SetUp_Image_Dual", "btn_SetUp_Image_Dual", 128, 230,
                                "btn_printer_setting_2x.png", 14, true);
    lbl_Notice_Dual = pictureLabel(m, "lbl_Notice_Dual", 206, 288, 18, 18, "ic_attension_2x.png");
    btn_PrintQueue = tile(m, &lbl_PrintQueue, "lbl_PrintQueue", "btn_PrintQueue", 244, 230, "btn_print_queue_2x.png", 13,
                          true);
    // tile always makes its picture 100 by 100, so a different picture size can only be set
    // afterwards.
    lbl_PrintQueue->resize(101, 101);
    // Starts without text; retranslateUi supplies the first "0".
    lbl_tasks = textLabel(m, "lbl_tasks", 305, 250, 31, 31, 21, true, value);
    lbl_tasksUnit = textLabel(m, "lbl_tasksUnit", 296, 270, 39, 21, 9, false, unit, QStringLiteral("tasks"));
    for (QLabel *l : {lbl_Extruder1_Value, lbl_Extruder1_Unit, lbl_Extruder2_Value, lbl_Extruder2_Unit,
                      lbl_PrintBed_Value, lbl_PrintBed_Unit, lbl_Filament1_RemainLength, lbl_Filament1_TotalLength,
                      lbl_Filament1_Type, lbl_Filament2_RemainLength, lbl_Filament2_TotalLength, lbl_Filament2_Type,
                      lbl_chamber_Value, lbl_Chamber_Unit, lbl_Notice_Dual, lbl_tasks, lbl_tasksUnit})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Same final step as in the single menu: the buttons go above the values, so their tints cover
    // the whole tile. A button missing from this list would stay below its own value labels.
    for (QPushButton *b : {btn_Extruder1_Image, btn_Extruder2_Image, btn_PrintBed, btn_Filament1_Image,
                           btn_Filament2_Image, btn_Chamber, btn_Camera_Image, btn_SetUp_Image_Dual, btn_PrintQueue})
        b->raise();
}

// Creates the submenu stack inside mainWidget. Each filled page has a framed panel, a pointer
// strip along its top, a close cross and one or more rows of tiles, with columns at 12, 124 and
// 236 and rows at 36, 148 and 260, a step of 112 both ways.
void VidIdodUzeziR::setupSubMenus()
{
    stkW_SubMenu = formChild<QStackedWidget>(mainWidget, "stkW_SubMenu", 4, 346, 360, 800);
    // Adds the page to the stack at once, which gives the stack ownership and fixes the page's
    // index by the order of these calls. Swapping two calls therefore changes what an index means
    // elsewhere.
    auto newPage = [this](const char *name) {
        auto *p = new QWidget();
        p->setObjectName(QLatin1String(name));
        stkW_SubMenu->addWidget(p);
        return p;
    };
    // The height follows from the number of tile rows. With 151 the frame spans y 10 to 161, and
    // its 13px lower border starts at 148, 12 pixels below a tile row that ends at 136. Two more
    // rows add 2 * 112, which gives the 375 used by page_2.
    auto frame = [](QWidget *p, const char *name, int h) {
        QLabel *f = textLabel(p, name, 0, 10, 350, h, 0, false, QLatin1String(kSubMenuFrame));
        // Keeps the opaque white panel at the very bottom of the page. The pointer strip covers y
        // 0 to 22 and overlaps the frame from y 10 on, so it has to be drawn above it.
        f->lower();
        return f;
    };
    // The cross is a picture label with a transparent button of the same 15 by 15 place on top. As
    // in tile, the label comes back through the pointer and the button as the result.
    auto cross = [](QWidget *p, QLabel **l, const char *labelName, const char *buttonName) {
        *l = pictureLabel(p, labelName, 330, 6, 15, 15, "btn_dropmenu_close@2x.png",
                     QStringLiteral("background-color:transparent;"));
        QPushButton *b = styledButton(p, buttonName, 330, 6, 15, 15, 0, false, QLatin1String(kCross));
        b->raise();
        return b;
    };

    page_0 = newPage("page_0");
    lbl_Extruder_SubMenu_Image_2 = frame(page_0, "lbl_Extruder_SubMenu_Image_2", 151);
    lbl_Extruder_SubMenu_Image = pictureLabel(page_0, "lbl_Extruder_SubMenu_Image", 0, 0, 350, 22,
                                         "dashboard-submenu-top-left@2x.png");
    lbl_Extruder_SubMenu_Image->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btn_SubMenu_Close_0 = cross(page_0, &lbl_SubMenuClose_0, "lbl_SubMenuClose_0", "btn_SubMenu_Close_0");
    btn_Extruder_CleanNozzle_Image = tile(page_0, &lbl_Extruder_CleanNozzle_Image, "lbl_Extruder_CleanNozzle_Image",
                                          "btn_Extruder_CleanNozzle_Image", 12, 36, "btn_dropmenu_clean_2x.png", 11, false);
    btn_Extruder_Info_Image = tile(page_0, &lbl_Extruder_Info_Image, "lbl_Extruder_Info_Image", "btn_Extruder_Info_Image",
                                   124, 36, "btn_dropmenu_info_2x.png", 12, false);

    page_1 = newPage("page_1");
    lbl_Filament_SubMenu_Image_2 = frame(page_1, "lbl_Filament_SubMenu_Image_2", 151);
    lbl_Filament_SubMenu_Image = pictureLabel(page_1, "lbl_Filament_SubMenu_Image", 0, 0, 350, 22,
                                         "dashboard-submenu-top-mid@2x.png");
    btn_SubMenu_Close_1 = cross(page_1, &lbl_SubMenuClose_1, "lbl_SubMenuClose_1", "btn_SubMenu_Close_1");
    btn_Filament_Load_Image = tile(page_1, &lbl_Filament_Load_Image, "lbl_Filament_Load_Image", "btn_Filament_Load_Image",
                                   12, 36, "btn_dropmenu_load_2x.png", 10, false);
    btn_Filament_UnLoad_Image = tile(page_1, &lbl_Filament_UnLoad_Image, "lbl_Filament_UnLoad_Image",
                                     "btn_Filament_UnLoad_Image", 124, 36, "btn_dropmenu_unload_2x.png", 10, false);
    btn_Filament_Info_Image = tile(page_1, &lbl_Filament_Info_Image, "lbl_Filament_Info_Image", "btn_Filament_Info_Image",
                                   236, 36, "btn_dropmenu_info_2x.png", 12, false);

    page_2 = newPage("page_2");
    lbl_SetUp_SubMenu_Image_2 = frame(page_2, "lbl_SetUp_SubMenu_Image_2", 375);
    lbl_SetUp_SubMenu_Image = pictureLabel(page_2, "lbl_SetUp_SubMenu_Image", 0, 0, 350, 22,
                                      "dashboard-submenu-pointer-right@2x.png");
    btn_SubMenu_Close_2 = cross(page_2, &lbl_SubMenuClose_2, "lbl_SubMenuClose_2", "btn_SubMenu_Close_2");
    btn_SetUp_Jog_Image = tile(page_2, &lbl_SetUp_Jog_Image, "lbl_SetUp_Jog_Image", "btn_SetUp_Jog_Image", 12, 36,
                               "btn_dropmenu_jogmode_2x.png", 12, false);
    btn_SetUp_Cal_Image = tile(page_2, &lbl_SetUp_Cal_Image, "lbl_SetUp_Cal_Image", "btn_SetUp_Cal_Image", 124, 36,
                               "btn_dropmenu_calibration_2x.png", 12, false);
    btn_SetUp_Zoff_Image = tile(page_2, &lbl_SetUp_Zoff_Image, "lbl_SetUp_Zoff_Image", "btn_SetUp_Zoff_Image", 236, 36,
                                "btn_dropmenu_zoffset_2x.png", 12, false);
    btn_SetUp_Others_Image = tile(page_2, &lbl_SetUp_Others_Image_2, "lbl_SetUp_Others_Image_2", "btn_SetUp_Others_Image",
                                  12, 148, "btn_dropmenu_setting_2x.png", 12, false);
    btn_FwUpgrade_Image = tile(page_2, &lbl_FwUpgrade_Image, "lbl_FwUpgrade_Image", "btn_FwUpgrade_Image", 124, 148,
                               "btn_dropmenu_exchange_2x.png", 12, false);
    btn_WirelessSetup_Info_Image = tile(page_2, &lbl_WirelessSetup_Image, "lbl_WirelessSetup_Image",
                                        "btn_WirelessSetup_Info_Image", 236, 148, "btn_dropmenu_wifi_setting_2x.png", 12,
                                        false, kTile, 100, 101);
    // The seventh tile starts the third row at y 260 and ends at 360, again 12 pixels above the
    // lower border of the 375 high frame.
    btn_SetUp_Info_Image = tile(page_2, &lbl_SetUp_Info_Image, "lbl_SetUp_Info_Image", "btn_SetUp_Info_Image", 12, 260,
                                "btn_dropmenu_info_2x.png", 12, false);
    lbl_SetUp_UpNext = pictureLabel(page_2, "lbl_SetUp_UpNext", 170, 7, 15, 15, "btn_dropmenu_up_end@2x.png",
                               QStringLiteral("background-color:transparent;"));
    // A disabled label draws its picture greyed out, so the arrow starts in its inactive look.
    lbl_SetUp_UpNext->setEnabled(false);
    // This button and the next get neither caption nor icon, and kCross has a transparent base, so
    // they show nothing until they are hovered or pressed.
    btn_SetUp_UpNext = styledButton(page_2, "btn_SetUp_UpNext", 175, 7, 15, 15, 0, false, QLatin1String(kCross));
    btn_SetUp_DownNext = styledButton(page_2, "btn_SetUp_DownNext", 330, 130, 15, 15, 0, false, QLatin1String(kCross));
    lbl_Notice_2 = pictureLabel(page_2, "lbl_Notice_2", 200, 200, 18, 18, "ic_attension_2x.png");
    lbl_Notice_2->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The notice badge was created after this button and lies inside its tile. Raising the button
    // lets its tint cover the badge as well.
    btn_FwUpgrade_Image->raise();

    // This page and the next stay empty here but still take indices 3 and 4. Removing either would
    // move page_3 away from index 5, which setupUi selects.
    page_2_1 = newPage("page_2_1");
    page = newPage("page");

    // Repeats three tiles of page_2, update, wireless and info, as a single row with members of
    // their own. A change of caption or enabled state therefore has to be made on both sets, as
    // retranslateUi does for the captions.
    page_3 = newPage("page_3");
    lbl_SetUp_SubMenu_Image_4 = frame(page_3, "lbl_SetUp_SubMenu_Image_4", 151);
    lbl_SetUp_SubMenu_Image_3 = pictureLabel(page_3, "lbl_SetUp_SubMenu_Image_3", 0, 0, 350, 22,
                                        "dashboard-submenu-pointer-right@2x.png");
    btn_SubMenu_Close_5 = cross(page_3, &lbl_SubMenuClose_5, "lbl_SubMenuClose_5", "btn_SubMenu_Close_5");
    btn_FwUpgrade_Image_2 = tile(page_3, &lbl_FwUpgrade_Image_2, "lbl_FwUpgrade_Image_2", "btn_FwUpgrade_Image_2", 12, 36,
                                 "btn_dropmenu_exchange_2x.png", 12, false);
    btn_WirelessSetup_Info_Image_2 = tile(page_3, &lbl_WirelessSetup_Image_2, "lbl_WirelessSetup_Image_2",
                                          "btn_WirelessSetup_Info_Image_2", 124, 36, "btn_dropmenu_wifi_setting_2x.png",
                                          12, false, kTile, 100, 101);
    btn_SetUp_Info_Image_2 = tile(page_3, &lbl_SetUp_Info_Image_2, "lbl_SetUp_Info_Image_2", "btn_SetUp_Info_Image_2", 236,
                                  36, "btn_dropmenu_info_2x.png", 12, false);
    lbl_Notice_3 = pictureLabel(page_3, "lbl_Notice_3", 88, 92, 18, 18, "ic_attension_2x.png");
    lbl_Notice_3->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Adds the four pages that can replace the menu page in stackedWidget. They are appended after
// mainWidget in the order offline, finished, error, no printer, and that order gives them the
// indices 1 to 4.
void VidIdodUzeziR::setupOtherPages()
{
    // Common label for page text, wrapped so that longer translations can run over several lines
    // within the given rectangle. The alignment set here is a default; callers that need another
    // one overwrite it after the call.
    auto pageLabel = [](QWidget *p, const char *name, int x, int y, int w, int h) {
        QLabel *l = textLabel(p, name, x, y, w, h, 12);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setWordWrap(true);
        return l;
    };
    auto pageButton = [](QWidget *p, const char *name, int x, int y, int w, int h, const QString &style) {
        QPushButton *b = styledButton(p, name, x, y, w, h, 12, true, style);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };

    offlineWidget = new QWidget();
    offlineWidget->setObjectName(QStringLiteral("offlineWidget"));
    lbl_OfflineMsg1 = pageLabel(offlineWidget, "lbl_OfflineMsg1", 10, 20, 339, 71);
    // Colour, notice picture and the indent of 65 belong together, as in the other banners.
    lbl_OfflineMsg1->setStyleSheet(bannerStyle("rgb(102, 102, 102)"));
    lbl_OfflineMsg1->setIndent(65);
    lbl_OfflineMsg2 = pageLabel(offlineWidget, "lbl_OfflineMsg2", 20, 110, 311, 81);
    lbl_OfflineMsg2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_OfflineMsg3 = pageLabel(offlineWidget, "lbl_OfflineMsg3", 20, 200, 311, 41);
    btn_TroubleshootOffline = pageButton(offlineWidget, "btn_TroubleshootOffline", 20, 250, 161, 31, QLatin1String(kDark));
    stackedWidget->addWidget(offlineWidget);

    completeWidget = new QWidget();
    completeWidget->setObjectName(QStringLiteral("completeWidget"));
    lblComleteMsg1 = pageLabel(completeWidget, "lblComleteMsg1", 10, 20, 339, 71);
    lblComleteMsg1->setStyleSheet(bannerStyle("rgb(55, 186, 154)"));
    lblComleteMsg1->setIndent(65);
    lblComleteMsg2 = pageLabel(completeWidget, "lblComleteMsg2", 20, 110, 311, 41);
    lblComleteMsg2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblComleteMsg3 = pageLabel(completeWidget, "lblComleteMsg3", 20, 170, 311, 41);
    btn_FindMoreTips = pageButton(completeWidget, "btn_FindMoreTips", 20, 220, 161, 31, QLatin1String(kDark));
    label_5 = pageLabel(completeWidget, "label_5", 20, 260, 271, 41);
    btn_OnlineGallery = pageButton(completeWidget, "btn_OnlineGallery", 20, 310, 161, 31, QLatin1String(kDark));
    stackedWidget->addWidget(completeWidget);

    errorWidget = new QWidget();
    errorWidget->setObjectName(QStringLiteral("errorWidget"));
    // The rows of this page are spaced by hand, six pixels apart: the banner ends at 9 + 101 = 110
    // and the next label starts at 116, ends at 136, and the button starts at 142. Changing one
    // height means shifting everything below it.
    lblErrorMsg = pageLabel(errorWidget, "lblErrorMsg", 9, 9, 341, 101);
    lblErrorMsg->setStyleSheet(bannerStyle("rgb(233, 87, 62)"));
    lblErrorMsg->setIndent(65);
    lblErrorMsg->setMinimumHeight(80);
    lblErroCodeMsg2 = pageLabel(errorWidget, "lblErroCodeMsg2", 9, 116, 341, 20);
    btn_NeedHelp = pageButton(errorWidget, "btn_NeedHelp", 9, 142, 131, 31, QLatin1String(kDark));
    btn_NeedHelp->setMinimumHeight(31);
    lblErroCodeMsg3 = pageLabel(errorWidget, "lblErroCodeMsg3", 9, 178, 341, 19);
    btn_ContactUs = pageButton(errorWidget, "btn_ContactUs", 9, 202, 131, 31, QLatin1String(kDark));
    btn_ContactUs->setMinimumSize(111, 31);
    lblErroCode_CS = pageLabel(errorWidget, "lblErroCode_CS", 9, 238, 201, 19);
    lblErroCode_CS->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lbl_Telephone = pageLabel(errorWidget, "lbl_Telephone", 9, 262, 151, 19);
    lbl_Telephone->setMinimumWidth(140);
    lbl_ErrorCodeTitle = pageLabel(errorWidget, "lbl_ErrorCodeTitle", 165, 262, 131, 20);
    // Right alignment puts the end of the title at x 296, three pixels before the code label at
    // 299, so the two read as one line whatever the translated length of the title.
    lbl_ErrorCodeTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_ErrorCode = pageLabel(errorWidget, "lbl_ErrorCode", 299, 262, 51, 20);
    lbl_ErrorCode->setStyleSheet(QLatin1String(kValue));
    // The code is shown exactly as given and is not examined for markup. The number set next is a
    // start text that retranslateUi leaves alone.
    lbl_ErrorCode->setTextFormat(Qt::PlainText);
    lbl_ErrorCode->setText(QStringLiteral("12345"));
    btn_Close = pageButton(errorWidget, "btn_Close", 250, 292, 101, 31, imageButtonStyle("btn_ora_normal2x.png", "btn_ora_disable2x.png"));
    btn_Close->setMinimumHeight(31);
    stackedWidget->addWidget(errorWidget);

    FirstTimeWidget = new QWidget();
    FirstTimeWidget->setObjectName(QStringLiteral("FirstTimeWidget"));
    // Grey band behind the icon and text that follow. It spans y 10 to 51 and has to be created
    // before them, or it would cover both.
    label = textLabel(FirstTimeWidget, "label", 20, 10, 320, 41, 0, false,
                      QStringLiteral("background-color:rgb(210, 210, 210);"));
    lbl_NoPrinterConnected_Image = pictureLabel(FirstTimeWidget, "lbl_NoPrinterConnected_Image", 30, 15, 30, 30,
                                           "icon_nowifi.png", QString(), false);
    lbl_NoPrinterConnected = textLabel(FirstTimeWidget, "lbl_NoPrinterConnected", 70, 20, 261, 21);
    lbl_Printer = textLabel(FirstTimeWidget, "lbl_Printer", 20, 60, 51, 16, 0, false,
                              QStringLiteral("color:rgb(168, 168, 168);"));
    btn_Connecting_WB = styledButton(FirstTimeWidget, "btn_Connecting_WB", 20, 250, 320, 30, 8, false, QLatin1String(kOutline));
    // A QLabel in spite of its prefix, which is why retranslateUi lists it among the labels. It
    // lies on the button's rectangle, so it is made transparent to the mouse to let clicks on the
    // plus picture reach the button.
    btn_Connecting_WB_Image = pictureLabel(FirstTimeWidget, "btn_Connecting_WB_Image", 80, 250, 30, 30, "btn_add.png",
                                      QString(), false);
    btn_Connecting_WB_Image->setAttribute(Qt::WA_TransparentForMouseEvents);
    line_3 = sunkenLine(FirstTimeWidget, "line_3", 20, 290, 320, 3);
    line_3->setLineWidth(2);
    stackedWidget->addWidget(FirstTimeWidget);
}

// Sets the translated captions. It can be run again after a language change, but it also rewrites
// labels that may hold live values: the task count returns to "0", both dual menu filament types
// to "PLA", and the time labels are emptied. The caller has to refresh those afterwards. The form
// argument is not used.
void VidIdodUzeziR::retranslateUi(QWidget *)
{
    // The first argument is the translation context and must match the one in the translation
    // files. If no translation is found, translate returns the key itself, so the English wording
    // appears.
    auto tr = [](const char *key) { return QCoreApplication::translate("VidIdodUzeziR", key); };
    btn_Complete->setText(tr("Job Completed"));
    lbl_EstimatedTimeLeft->setText(tr("(Estimated)Time Left:"));
    lbl_ErrorDetail_Right->setText(tr("Error Details"));
    lbl_ErrorDetail_Left->setText(tr("Back to Dashboard"));
    lbl_Warning->setText(tr("Job will be cancelled if paused over 3 minutes."));
    btn_Extruder_CleanNozzle_Image->setText(tr("Clean Nozzle"));
    for (QPushButton *b : {btn_Extruder_Info_Image, btn_Filament_Info_Image, btn_SetUp_Info_Image, btn_SetUp_Info_Image_2})
        b->setText(tr("Info"));
    btn_Filament_Load_Image->setText(tr("Load Filament"));
    btn_Filament_UnLoad_Image->setText(tr("Unload Filament"));
    btn_SetUp_Cal_Image->setText(tr("Calibrate"));
    btn_SetUp_Jog_Image->setText(tr("Jog Mode"));
    btn_SetUp_Zoff_Image->setText(tr("Z-Offset"));
    btn_SetUp_Others_Image->setText(tr("Others"));
    btn_FwUpgrade_Image->setText(tr("Update"));
    btn_FwUpgrade_Image_2->setText(tr("Update"));
    btn_WirelessSetup_Info_Image->setText(tr("Wireless"));
    btn_WirelessSetup_Info_Image_2->setText(tr("Wireless"));
    btn_SetUp_Image->setText(tr("Setup"));
    btn_Extruder_Image->setText(tr("Extruder"));
    btn_Filament_Image->setText(tr("Filament"));
    btn_WifiBox_Image->setText(tr("WiFi Box"));
    btn_TroubleshootOffline_2->setText(tr("TROUBLESHOOTING"));
    btn_TroubleshootOffline->setText(tr("TROUBLESHOOTING"));
    btn_PrintBed_2->setText(tr("Heated Bed"));
    btn_PrintBed->setText(tr("Heated Bed"));
    lbl_Filament1_Type->setText(tr("PLA"));
    lbl_Filament2_Type->setText(tr("PLA"));
    // Differs from the "Setup" used for the single menu by one capital letter. Lookup is case
    // sensitive, so the two need separate translation entries.
    btn_SetUp_Image_Dual->setText(tr("SetUp"));
    btn_Extruder1_Image->setText(tr("Extruder1"));
    btn_Filament1_Image->setText(tr("Filament1"));
    btn_Camera_Image->setText(tr("Monitor"));
    btn_Extruder2_Image->setText(tr("Extruder2"));
    btn_Chamber->setText(tr("Chamber"));
    btn_Filament2_Image->setText(tr("Filament2"));
    btn_PrintQueue->setText(tr("Print Queue"));
    lbl_tasks->setText(tr("0"));
    lbl_OfflineMsg1->setText(tr("Your printer is offline. What now?"));
    lbl_OfflineMsg2->setText(tr("Make sure your printer is powered on and connected to a computer."));
    lbl_OfflineMsg3->setText(tr("Why is my printer offline?"));
    lblComleteMsg1->setText(tr("Remove object and press button on printer now."));
    lblComleteMsg2->setText(tr("\"What's next?\""));
    lblComleteMsg3->setText(tr("Learn how to improve printing quality."));
    btn_FindMoreTips->setText(tr("FIND MORE TIPS"));
    btn_OnlineGallery->setText(tr("ONLINE GALLERY"));
    label_5->setText(tr("Find more 3D model online."));
    // The two literals are joined by the compiler, so the translation entry has to contain the
    // whole sentence pair as one key.
    lblErrorMsg->setText(tr("We have detected an error with the printer. Please restart VOZuveza and the printer before "
                            "proceeding."));
    lblErroCodeMsg2->setText(tr("Still having issues?"));
    btn_NeedHelp->setText(tr("NEED HELP"));
    lblErroCodeMsg3->setText(tr("Still unable to fix it?"));
    btn_ContactUs->setText(tr("CONTACT US"));
    lblErroCode_CS->setText(tr("Customer Service:"));
    // This key is a symbolic name and not readable wording. Without a matching translation entry
    // the label shows the name itself.
    lbl_Telephone->setText(tr("customer_service_telephone"));
    lbl_ErrorCodeTitle->setText(tr("Error Code:"));
    btn_Close->setText(tr("CLOSE"));
    btn_Connecting_WB->setText(tr("ADD WiFi Box (AP MODE)"));
    lbl_Printer->setText(tr("Printer"));
    lbl_NoPrinterConnected->setText(tr("No Printer Connected"));
    // Setting text on a QLabel discards its pixmap, so labels that hold a picture are skipped and
    // only those without one are cleared. The notice badges keep their icon, for instance, while
    // the time labels, which get no picture here, become empty.
    for (QLabel *l : {lbl_TimeStaus, lbl_TimeLeft, lbl_TimeCaculate, lbl_current_ink_M, lbl_current_ink_C,
                      lbl_current_ink_Y, lbl_current_ink_K, lbl_Notice_2, lbl_Notice_3, lbl_Notice, lbl_WifiBox_Image,
                      lbl_WifiBox_no_printer, lbl_Notice_Dual, label, lbl_NoPrinterConnected_Image,
                      btn_Connecting_WB_Image})
        if (l->pixmap(Qt::ReturnByValue).isNull())
            l->setText(QString());
    btn_SubMenu_Close_1->setText(QString());
}

} // namespace Ui

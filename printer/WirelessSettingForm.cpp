/*
 * Builds the whole widget tree of the wireless page in code: one outer stack of fourteen pages,
 * three smaller stacks inside some of them, and the style sheets they use. setupUi drives it: the
 * build functions it calls append their pages to the outer stack, then one pass sets cursors and
 * focus, retranslateUi writes the captions, the starting pages are chosen and the named slots are
 * connected. The order matters, since the later steps search for or write to widgets that the
 * earlier ones made. Widgets are reached through members of the form, pages through their position
 * in a stack, and slots through object names.
 */
#include "printer/WirelessSettingForm.h"

#include "app/CalibriFont.h"
#include "printer/WirelessFormKit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Ui {

// The kit is named inside each function: a directive at namespace scope would
// reach the forms batched after this file.
namespace {

// Fragments like this one are bare declarations, which Qt applies to the widget they are set on
// and to its children. A sheet cannot mix them with selector blocks, so kListLook, which is joined
// to the text from scrollBarLook, is written with selectors throughout.
const char kBlackText[] = "color: rgb(0, 0, 0);";
const char kDarkGreyText[] = "color: rgb(51, 51, 51);";
const char kPaleText[] = "color: rgb(168, 168, 168);";
const char kWhiteBox[] = "background-color: rgb(255, 255, 255);";
const char kTransparent[] = "background-color: transparent;";
const char kIcon[] = "background-color: transparent; color: rgb(255, 255, 255);";
const char kCaption[] = "color: rgb(120, 120, 120);";
// A pressed button is normally hovered as well and both rules weigh the same, so the later one
// wins: pressed has to stay below hover. Neither of them names a border-image, so the picture from
// the first rule stays; only the disabled rule swaps it.
const char kOrange[] =
    "QPushButton{color: rgb(255, 255, 255); border: none; border-radius: 0px; background-color: transparent;"
    " border-image: url(:/DashBoard/Resource/btn_ora_normal2x.png);}"
    "QPushButton:hover{background-color: rgba(108, 169, 226, 50); color: rgb(255, 255, 255);}"
    "QPushButton:pressed{background-color: rgba(108, 169, 226, 150); color: rgb(255, 255, 255);"
    " border: 1px solid rgb(253, 255, 125);}"
    "QPushButton:disabled{color: rgb(255, 255, 255); border-image: url(:/DashBoard/Resource/btn_ora_disable2x.png);}";
// Selected follows hover so that a chosen row keeps its own colour while the pointer is over it.
// With items 40 high, the 421 high list shows about ten rows before it has to scroll.
const char kListLook[] =
    "QListWidget{border: 1px solid darkgray;}"
    "QListWidget::item{height: 40px; color: black; background-color: white;}"
    "QListWidget::item:hover{background-color: rgb(105, 203, 227); color: white;}"
    "QListWidget::item:selected{background-color: rgb(92, 188, 202); color: white;}";
// The :on state holds while the drop-down list is open. The arrow is the image of the drop-down
// part, a strip 25 wide at the right edge, and it changes to the click picture while that part is
// pressed.
const char kComboLook[] =
    "QComboBox{background-color: white; padding-left: 16px; border: 1px solid #909090;}"
    "QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: top right; width: 25px;"
    " border-left: 1px solid #909090; image: url(:/REDEzuzaru/Resource/btn_small_arrowdown_normal.png);}"
    "QComboBox::drop-down:hover{background-color: rgb(198, 198, 198);}"
    "QComboBox::drop-down:pressed{image: url(:/REDEzuzaru/Resource/btn_small_arrowdown_click.png);}"
    "QComboBox QAbstractItemView{background-color: #f5f7fa; outline: 0px;}"
    "QComboBox QAbstractItemView::item{padding-left: 14px; border: 1px solid #f5f7fa; font-size: 14px;}"
    "QComboBox QAbstractItemView::item:hover{background-color: #999999;}"
    "QComboBox QAbstractItemView::item:selected{background-color: #999999; color: white;}"
    "QComboBox:on{min-height: 30px; color: black; padding-left: 16px; border-left: 1px solid #909090;}";

// Returns a sheet made of selector blocks only, so it can stand alone, as on the two scroll areas,
// or follow kListLook on the network list. The argument is a colour in style sheet notation:
// "rgb(92, 188, 202)" gives a handle rule that starts with "background: rgb(92, 188, 202);". The
// zero height of the add-line and sub-line parts removes the arrow buttons at both ends.
QString scrollBarLook(const char *handle)
{
    return QStringLiteral("QScrollBar:vertical{width: 7px; background: rgb(198, 198, 198); border: none;"
                          " border-radius: 2px;}"
                          "QScrollBar::handle:vertical{background: %1; min-height: 20px; border-radius: 2px;}"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}")
        .arg(QLatin1String(handle));
}

// The separator is a box 2 high whose background supplies the colour. It needs its own sheet,
// because the background set on the outer stack would otherwise reach it and make it blend into
// the panel.
QFrame *greySeparator(QWidget *parent, const char *name, int x, int y, int w)
{
    using namespace WirelessFormKit;
    auto *f = make<QFrame>(parent, name, x, y, w, 2);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    f->setStyleSheet(QStringLiteral("background-color: rgb(153, 153, 153);"));
    return f;
}

// Unlike greySeparator this is a real frame line, drawn across the middle of a box 16 high, so the
// visible line lies about 8 below y: line_2, placed at 400, shows near 408. With a null style the
// frame gets no sheet of its own and keeps what it inherits.
QFrame *styledLine(QWidget *parent, const char *name, int x, int y, int w, int lineWidth, const char *style)
{
    using namespace WirelessFormKit;
    auto *f = make<QFrame>(parent, name, x, y, w, 16);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setLineWidth(lineWidth);
    if (style)
        f->setStyleSheet(QLatin1String(style));
    return f;
}

// Hands its argument back so that it can enclose a label call within an assignment. Word wrap
// breaks the text at the label's width but does not make a label with fixed geometry any taller,
// so a long translation is cut off at the height given; only labels inside a layout can grow.
QLabel *wrapped(QLabel *l)
{
    l->setWordWrap(true);
    return l;
}

// Both faces of stackedWidget_error use this, so the icon stays in the same spot when that stack
// switches between them.
QLabel *errorIcon(QWidget *parent, const char *name)
{
    using namespace WirelessFormKit;
    return picture(parent, name, 10, 10, 35, 35, kIcon, ":/REDEzuzaru/Resource/ic-mark_Error.png");
}

// The page has no parent, so nothing owns it until addWidget puts it into a stack, which takes
// ownership. The callers do that once the page is filled. A page that is never added would leak,
// and setupUi would miss its buttons and slots, because it searches through the parents.
QWidget *newPage(const char *name)
{
    auto *w = new QWidget();
    w->setObjectName(QLatin1String(name));
    return w;
}

// A page of a small stack: one clear container with two labels laid out top to bottom.
QVBoxLayout *twoLabelColumn(QWidget *container, const char *layoutName)
{
    // The sheet also applies to the labels inside the container. The callers create those labels
    // with zero position and size, which is enough because the layout sets their geometry.
    container->setStyleSheet(QLatin1String(kTransparent));
    auto *layout = new QVBoxLayout(container);
    layout->setObjectName(QLatin1String(layoutName));
    return layout;
}

// The zeros for position and size are not final: buildAddressGrid puts the label into a grid,
// which decides both.
QLabel *gridLabel(QWidget *parent, const char *name)
{
    using namespace WirelessFormKit;
    const QFont f = calibri(11, false);
    return WirelessFormKit::label(parent, name, 0, 0, 0, 0, &f, "color: rgb(100, 100, 100);", kLeft);
}

// Makes one of the four fields of an address. With dns set the field starts disabled and takes
// neither focus nor input until it is enabled; the others accept focus by Tab and by click.
QLineEdit *gridField(QWidget *parent, const char *name, bool dns)
{
    using namespace WirelessFormKit;
    const QFont f = calibri(11, false);
    QLineEdit *e = field(parent, name, 0, 0, 0, 0, &f, dns ? "" : kWhiteBox);
    if (dns)
        e->setEnabled(false);
    else
        e->setFocusPolicy(Qt::StrongFocus);
    return e;
}

// A QLabel centres its text vertically by default, so messages that can run over several lines use
// the top variants and start at the upper edge of their box. AlignLeading is another name for
// AlignLeft in Qt and changes nothing here.
const Qt::Alignment kCentre = Qt::AlignCenter;
const Qt::Alignment kTopLeft = Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop;
const Qt::Alignment kTopCentre = Qt::AlignHCenter | Qt::AlignTop;

} // namespace

// The parameter hides the form's member of the same name, which buildSearch sets to the first face
// of the connecting stack; in this function page means the whole form. Call it once per widget: a
// second call would build another set of children and repeat the slot connections.
void WirelessSetting::setupUi(QWidget *page)
{
    using namespace WirelessFormKit;
    // A name the caller has already given is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("WirelessSetting"));
    page->setEnabled(true);
    page->resize(370, 820);
    stackedWidget = make<QStackedWidget>(page, "stackedWidget", 0, 0, 370, 820);
    // The panel's 9 pt goes through the font, not the style sheet: a sheet's
    // font would override every font the widgets inside set.
    stackedWidget->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));
    stackedWidget->setFont(calibri(9, false));

    // Each call appends to the outer stack, so the order of the calls fixes the page numbers: home
    // 0, search 1, list 2, key 3, mode help 4, wrong password 5, failure 6, result 7, information
    // 8, updated 9, update offer 10, box question 11, device question 12, updating 13.
    // WirelessSetting::showPage takes such numbers, so a new page belongs at the end unless its
    // callers change too.
    buildHome();
    buildSearch();
    buildList();
    buildKey();
    buildModeHelp();
    buildWrongAndFailure();
    buildResult();
    buildInfo();
    buildFirmwareAndQuestions();

    // Buttons point and take no focus, except the few that keep Qt's defaults.
    const QList<QPushButton *> defaultCursor {pushButton, btn_enterPrinterName, btn_enterPrinterName_2};
    const QList<QPushButton *> defaultFocus {pushButton,     btn_enterPrinterName, btn_enterPrinterName_2,
                                             btn_NextFound1Device, btn_Next,   btn_Connect_2,
                                             btn_Switch_to_AP_mode, btn_Connect_3, btn_AddOthers_5,
                                             lb_backtomain};
    // findChildren goes through all levels but only along parent links. It therefore has to run
    // after the pages are in their stacks and the information sheet is in its scroll area; before
    // that, btn_fw_update, for example, would not be found.
    for (QPushButton *b : page->findChildren<QPushButton *>()) {
        b->setCursor(defaultCursor.contains(b) ? Qt::ArrowCursor : Qt::PointingHandCursor);
        // For the three exceptions this takes back the cursor set just above, so they have none of
        // their own and show that of their parent.
        if (defaultCursor.contains(b))
            b->unsetCursor();
        // A button without focus leaves the keyboard focus where it was when it is clicked.
        // Pressing btn_Connect while the user types in txt_PasswordValue therefore does not make
        // the field emit editingFinished, which Qt sends on Enter or on loss of focus. Taking a
        // button into defaultFocus changes that.
        if (!defaultFocus.contains(b))
            b->setFocusPolicy(Qt::NoFocus);
    }

    // Has to follow all the build calls, because it writes to widgets from each of them without
    // testing the pointers.
    retranslateUi(page);
    // The inner stacks start on the search for networks (2), the failure to join a network (0) and
    // the AP mode result (2). A stack shows the first page added to it until told otherwise, so
    // the calls with 2 are the ones that change something.
    stackedWidget->setCurrentIndex(0);
    stackedWidget_Connecting->setCurrentIndex(2);
    // Row -1 means that no entry is current, so no network counts as chosen until one is picked.
    listWidget->setCurrentRow(-1);
    stackedWidget_error->setCurrentIndex(0);
    stackedWidget_setupok->setCurrentIndex(2);
    // Connects each slot of the form named on_<object>_<signal> to the child with that object
    // name, so on_btn_Info_clicked is reached from btn_Info. The names given in the build
    // functions are thus part of the interface: after a rename the code still compiles, but the
    // slot is no longer called. Being last, it also keeps the set-up calls above from running
    // these slots.
    QMetaObject::connectSlotsByName(page);
}

// Positions are fixed pixels in a panel 370 wide: full-width items start at 20 and are 330 wide,
// which leaves 20 free on the right. The three separators at 160, 370 and 450 divide the page into
// blocks, so a block that grows has to push everything below it down by hand.
void WirelessSetting::buildHome()
{
    using namespace WirelessFormKit;
    const QFont c11 = calibri(11, false), c12 = calibri(12, false), c12b = calibri(12, true), c14b = calibri(14, true),
                c15 = calibri(15, false), c17 = calibri(17, false), a14 = arial(14);
    page_Main = newPage("page_Main");
    QWidget *p = page_Main;
    // The kit's label function must be called with its namespace in the member functions. The form
    // has a member named label, set in buildResult, and class scope is searched before the names
    // brought in by the using directive, so a plain label(...) would find the pointer instead of
    // the function.
    lb_Network = WirelessFormKit::label(p, "lb_Network", 20, 170, 330, 21, &c11, kMidText, kLeft);
    lb_NetworkValue = WirelessFormKit::label(p, "lb_NetworkValue", 20, 200, 330, 25, &c17, kBlackText, kLeft);
    // This initial text is set here and not in retranslateUi, so translating the form again leaves
    // the value that the label shows at that time. The same holds for the other values set in the
    // build functions.
    lb_NetworkValue->setText(QStringLiteral("VUR Guest Access Point 5G"));
    lb_WiFiBoxIP = WirelessFormKit::label(p, "lb_WiFiBoxIP", 20, 240, 261, 21, &c11, kMidText, kLeft);
    lb_WiFiBoxIPValue = WirelessFormKit::label(p, "lb_WiFiBoxIPValue", 20, 270, 271, 25, &c17, kBlackText, kLeft);
    lb_WiFiBoxIPValue->setText(QStringLiteral("12.34.56.78"));
    btn_ManageTask_2 = button(p, "btn_ManageTask_2", 20, 320, 330, 35, &c11, outline(GreyHash));
    lb_APMode = wrapped(WirelessFormKit::label(p, "lb_APMode", 20, 380, 141, 21, &c12b, kMidText, kLeft));
    btn_main_back = button(p, "btn_main_back", 257, 470, 91, 30, &c12, outline(GreyHash));
    btn_WifiBox_Switch_Mode = button(p, "btn_WifiBox_Switch_Mode", 22, 410, 50, 25, &c12b, QLatin1String(kModeToggle));
    lbl_WFIBOX_Mode_Off = WirelessFormKit::label(p, "lbl_WFIBOX_Mode_Off", 90, 410, 81, 25, &c12, kDarkGreyText);
    btn_Info = button(p, "btn_Info", 20, 470, 91, 31, &c12, outline(GreyHash));
    // Overlaps the upper right corner of btn_Info like a badge: the button ends at x 111, and the
    // picture covers 90 to 121. It has to lie above the button to be seen whole.
    lb_notice = picture(p, "lb_notice", 90, 460, 31, 31, nullptr, ":/DashBoard/Resource/icon_notification.png");
    f_line_3 = greySeparator(p, "f_line_3", 20, 450, 330);
    f_line_2 = greySeparator(p, "f_line_2", 20, 370, 330);
    f_line = greySeparator(p, "f_line", 20, 160, 330);
    btn_ManageTask = button(p, "btn_ManageTask", 20, 120, 161, 30, &c14b, filled(2, GreyHash));
    lb_WiFiBox_queueImage = picture(p, "lb_WiFiBox_queueImage", 20, 70, 30, 36, nullptr,
                                    ":/DashBoard/Resource/icon_print_task.png");
    lb_NextTask = WirelessFormKit::label(p, "lb_NextTask", 60, 60, 201, 21, &c11, kPaleText, kLeft);
    lb_TaskFileName = WirelessFormKit::label(p, "lb_TaskFileName", 60, 80, 281, 31, &c17, kBlackText, kLeft);
    lb_TaskFileName->setText(QStringLiteral("My whale (3D model)"));
    lb_WiFiBox_main_tile = WirelessFormKit::label(p, "lb_WiFiBox_main_tile", 60, 10, 281, 50, &c15, kGreyBar, kLeft);
    lb_WiFiBox_main_Back = WirelessFormKit::label(p, "lb_WiFiBox_main_Back", 20, 10, 330, 50, &a14, kGreyBar, kLeft);
    lb_WiFiBox_TitleImage = picture(p, "lb_WiFiBox_TitleImage", 30, 20, 31, 31, kGreyBar,
                                    ":/DashBoard/Resource/icon_receiving.png");
    // Made with make and not with the kit's button, so it gets no button style from there. setupUi
    // also lists it among the exceptions that keep the default cursor and focus.
    pushButton = make<QPushButton>(p, "pushButton", 200, 410, 111, 32);
    // Sets the stacking order from bottom to top. The grey bar lb_WiFiBox_main_Back has to come
    // first, since it was created after the title lb_WiFiBox_main_tile, which lies within its
    // area, and would cover it. All children of the page are listed; one left out would end up
    // beneath all the others.
    for (QWidget *w : QList<QWidget *> {lb_WiFiBox_main_Back, lb_Network, lb_NetworkValue, lb_WiFiBoxIP,
                                        lb_WiFiBoxIPValue, btn_ManageTask_2, lb_APMode, btn_main_back,
                                        lbl_WFIBOX_Mode_Off, btn_WifiBox_Switch_Mode, btn_Info, lb_notice, f_line_3,
                                        f_line_2, f_line, btn_ManageTask, lb_WiFiBox_queueImage, lb_NextTask,
                                        lb_TaskFileName, lb_WiFiBox_main_tile, lb_WiFiBox_TitleImage, pushButton})
        w->raise();
    stackedWidget->addWidget(p);
}

// The page keeps its two buttons outside the inner stack, so CANCEL and NEXT belong to all three
// faces: joining a network (0), a device found with the question whether to go on (1), and the
// search (2). Switching the face does not hide either button; that takes a separate call.
void WirelessSetting::buildSearch()
{
    using namespace WirelessFormKit;
    const QFont c11 = calibri(11, false), c12 = calibri(12, false), c16 = calibri(16, false);
    page_SearchNetwork = newPage("page_SearchNetwork");
    QWidget *p = page_SearchNetwork;
    btn_search_back = button(p, "btn_search_back", 20, 550, 100, 34, &c11, outline(GreyHash));
    stackedWidget_Connecting = make<QStackedWidget>(p, "stackedWidget_Connecting", 30, 50, 310, 133);

    // This is the member, not the form itself: the parameter called page exists only in setupUi
    // and retranslateUi.
    page = newPage("page");
    widget_2 = make<QWidget>(page, "widget_2", 0, 0, 310, 112);
    verticalLayout_2 = twoLabelColumn(widget_2, "verticalLayout_2");
    lbl_ConnectingImage = picture(widget_2, "lbl_ConnectingImage", 0, 0, 0, 0, nullptr,
                                  ":/DashBoard/Resource/ic-wifi@2x.png");
    lbl_ConnectingImage->setAlignment(kCentre);
    lbl_ConnectingText = wrapped(WirelessFormKit::label(widget_2, "lbl_ConnectingText", 0, 0, 0, 0, &c12, kMidText, kCentre));
    verticalLayout_2->addWidget(lbl_ConnectingImage);
    verticalLayout_2->addWidget(lbl_ConnectingText);
    stackedWidget_Connecting->addWidget(page);

    page_2 = newPage("page_2");
    widget_3 = make<QWidget>(page_2, "widget_3", 0, 0, 310, 133);
    verticalLayout_3 = twoLabelColumn(widget_3, "verticalLayout_3");
    lbl_ConnectingAPmodeSSIDTitle = wrapped(WirelessFormKit::label(widget_3, "lbl_ConnectingAPmodeSSIDTitle", 0, 0, 0, 0, &c16, nullptr,
                                                  kCentre));
    lbl_ConnectingAPmodeSSIDTitle->setText(QStringLiteral("Vorevoz Zizozi Vez I found"));
    lbl_ConnectingAPmodeSSIDText = wrapped(WirelessFormKit::label(widget_3, "lbl_ConnectingAPmodeSSIDText", 0, 0, 0, 0, &c12, kMidText,
                                                 kTopCentre));
    // Keeps room for the question below the device name even when the layout is short of height.
    // Its text is aligned to the top, so it stays close to the name.
    lbl_ConnectingAPmodeSSIDText->setMinimumHeight(37);
    verticalLayout_3->addWidget(lbl_ConnectingAPmodeSSIDTitle);
    verticalLayout_3->addWidget(lbl_ConnectingAPmodeSSIDText);
    stackedWidget_Connecting->addWidget(page_2);

    page_3 = newPage("page_3");
    widget_4 = make<QWidget>(page_3, "widget_4", 0, 0, 310, 90);
    verticalLayout_4 = twoLabelColumn(widget_4, "verticalLayout_4");
    lbl_ConnectingImage_3 = picture(widget_4, "lbl_ConnectingImage_3", 0, 0, 0, 0, nullptr,
                                    ":/DashBoard/Resource/ic-magnifier@1x.png");
    lbl_ConnectingImage_3->setFont(c16);
    // With scaling off the magnifier is drawn at its own size in the middle of the label, and is
    // not stretched to the area that the layout gives it.
    lbl_ConnectingImage_3->setScaledContents(false);
    lbl_ConnectingImage_3->setAlignment(kCentre);
    lbl_ConnectingText_3 = wrapped(WirelessFormKit::label(widget_4, "lbl_ConnectingText_3", 0, 0, 0, 0, &c12, kMidText, kCentre));
    verticalLayout_4->addWidget(lbl_ConnectingImage_3);
    verticalLayout_4->addWidget(lbl_ConnectingText_3);
    stackedWidget_Connecting->addWidget(page_3);

    btn_NextFound1Device = button(p, "btn_NextFound1Device", 250, 550, 100, 34, &c11, filled(1, GreyRgb));
    stackedWidget->addWidget(p);
}

// The list fills the page down to y 461; the buttons for other ways to connect follow at 480 and
// 522, and CANCEL and NEXT stand at 630. Entries are not created here, so the list is empty until
// it is filled.
void WirelessSetting::buildList()
{
    using namespace WirelessFormKit;
    const QFont c11 = calibri(11, false), c12 = calibri(12, false), c13b = calibri(13, true);
    page_SelectNetwork = newPage("page_SelectNetwork");
    QWidget *p = page_SelectNetwork;
    lb_SelectNetwork = WirelessFormKit::label(p, "lb_SelectNetwork", 20, 10, 311, 21, &c13b, kMidText, kLeft);
    listWidget = make<QListWidget>(p, "listWidget", 20, 40, 331, 421);
    listWidget->setFont(c12);
    // The two sheets can be joined because both consist of selector blocks. The scroll bar handle
    // has the same colour as a selected row.
    listWidget->setStyleSheet(QLatin1String(kListLook) + scrollBarLook("rgb(92, 188, 202)"));
    // The list never takes the keyboard focus by click or Tab, so rows are chosen with the mouse,
    // which matches the itemPressed and itemDoubleClicked slots in WirelessSetting.
    listWidget->setFocusPolicy(Qt::NoFocus);
    listWidget->setFrameShape(QFrame::StyledPanel);
    listWidget->setIconSize(QSize(30, 30));
    listWidget->setFlow(QListView::TopToBottom);
    listWidget->setMovement(QListView::Static);
    listWidget->setWrapping(false);
    listWidget->setResizeMode(QListView::Fixed);
    listWidget->setSpacing(0);
    listWidget->setViewMode(QListView::ListMode);
    listWidget->setBatchSize(100);
    listWidget->setWordWrap(false);
    // Entries stay in the order in which they are inserted, so a row number keeps pointing at the
    // same entry as long as nothing is inserted or removed before it.
    listWidget->setSortingEnabled(false);
    btn_AddOthers = button(p, "btn_AddOthers", 20, 480, 331, 36, &c11, filled(1, GreyRgb));
    btn_CancelDeviceMode = button(p, "btn_CancelDeviceMode", 20, 630, 100, 34, &c11, outline(GreyRgb));
    // The title label reaches to x 331 and so runs under this button, which starts at 320. The
    // button is created later, lies on top and receives the clicks.
    btn_Refrash_list = button(p, "btn_Refrash_list", 320, 10, 24, 24, &c12, QLatin1String(kRefreshButton));
    btn_Next = button(p, "btn_Next", 250, 630, 100, 34, &c11, filled(1, GreyRgb));
    btn_DirectToApMode = button(p, "btn_DirectToApMode", 20, 522, 331, 36, &c11, filled(1, GreyRgb));
    stackedWidget->addWidget(p);
}

// Name, key and address settings for one network. Two pairs of widgets share space here: the typed
// and the fixed network name, and the key field with the button inside it. The stacking order at
// the end of the function is therefore part of the layout.
void WirelessSetting::buildKey()
{
    using namespace WirelessFormKit;
    const QFont c11 = calibri(11, false), c12 = calibri(12, false), c12b = calibri(12, true), c16b = calibri(16, true);
    page_KeyPassword = newPage("page_KeyPassword");
    QWidget *p = page_KeyPassword;
    btn_AddOthers_3 = button(p, "btn_AddOthers_3", 20, 630, 100, 34, &c11, outline(GreyHash));
    txt_PasswordValue = field(p, "txt_PasswordValue", 20, 85, 330, 35, &c11, kWhiteField);
    // The key is masked from the start; showing it takes a change of the echo mode. Switching off
    // dragging below keeps selected text from being dragged out of the field with the mouse.
    txt_PasswordValue->setEchoMode(QLineEdit::Password);
    txt_PasswordValue->setAlignment(kLeft);
    txt_PasswordValue->setDragEnabled(false);
    txt_PasswordValue->setReadOnly(false);
    lb_ShowSettings = WirelessFormKit::label(p, "lb_ShowSettings", 20, 180, 221, 16, &c11, kMidText, kLeft);
    lbl_Choose_ssidTitle = wrapped(WirelessFormKit::label(p, "lbl_Choose_ssidTitle", 20, 10, 321, 31, &c12b, kClear, kLeft));
    btn_Show_advanced_settings =
        button(p, "btn_Show_advanced_settings", 300, 180, 50, 25, &c12, QLatin1String(kModeToggle));
    btn_Connect = button(p, "btn_Connect", 20, 130, 331, 35, &c11, filled(1, GreyHash));
    lb_ShowSettings_2 = WirelessFormKit::label(p, "lb_ShowSettings_2", 20, 210, 201, 21, &c11, kMidText, kLeft);
    cbb_advanced_settings = make<QComboBox>(p, "cbb_advanced_settings", 20, 240, 321, 31);
    cbb_advanced_settings->setFont(c11);
    cbb_advanced_settings->setStyleSheet(QLatin1String(kComboLook));
    cbb_advanced_settings->setMinimumSize(0, 0);
    scrollArea = make<QScrollArea>(p, "scrollArea", 10, 280, 341, 321);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::TabFocus);
    // The content follows the size of the visible area, so the address grid stretches to the full
    // width. The information sheet does the opposite and keeps a fixed size that scrolls.
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(scrollBarLook("rgb(255, 216, 62)"));
    // Needs scrollArea to exist, because it ends by handing the finished grid to it.
    buildAddressGrid();
    // Lies inside the key field: the field covers x 20 to 350 and y 85 to 120, the button x 310 to
    // 338 and y 90 to 116. It has to be raised after the field, or the field would cover it and
    // take its clicks.
    btn_Password_Iamge = button(p, "btn_Password_Iamge", 310, 90, 28, 26, nullptr, QLatin1String(kEyeButton));
    txt_CustomerSSID = field(p, "txt_CustomerSSID", 20, 40, 331, 35, &c11, kWhiteBox);
    txt_CustomerSSID->setAlignment(kLeft);
    // Occupies exactly the rectangle of txt_CustomerSSID. The label shows a name already chosen,
    // the field takes one typed in. Nothing here hides either, and with both visible the
    // transparent label would lie over the field, so whoever shows the page decides which one is
    // seen.
    lbl_Choose_ssid = wrapped(WirelessFormKit::label(p, "lbl_Choose_ssid", 20, 40, 331, 35, &c16b, kTransparent, kLeft));
    lbl_Choose_ssid->setText(QStringLiteral("XXX WiFi BOX"));
    // Raised from bottom to top: the eye button comes after txt_PasswordValue and the fixed name
    // after txt_CustomerSSID, the widgets they overlap. A new child of the page needs a place in
    // this list, or it stays below all of these.
    for (QWidget *w : QList<QWidget *> {txt_CustomerSSID, lb_ShowSettings, txt_PasswordValue, lbl_Choose_ssidTitle,
                                        btn_AddOthers_3, btn_Connect, lb_ShowSettings_2, cbb_advanced_settings,
                                        scrollArea, btn_Password_Iamge, lbl_Choose_ssid, btn_Show_advanced_settings})
        w->raise();
    stackedWidget->addWidget(p);
}

// Builds the grid in three steps: create the widgets, arrange them through a table of rows, then
// give the content to the scroll area. Five addresses get two rows each, a caption and below it
// four fields, which makes ten rows.
void WirelessSetting::buildAddressGrid()
{
    using namespace WirelessFormKit;
    // Created without a parent; setWidget at the end of the function passes it to the scroll area,
    // which then owns it.
    scrollAreaWidgetContents_4 = make<QWidget>(nullptr, "scrollAreaWidgetContents_4", 0, 0, 341, 321);
    scrollAreaWidgetContents_4->setFocusPolicy(Qt::TabFocus);
    QWidget *g = scrollAreaWidgetContents_4;
    gridLayout = new QGridLayout(g);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    const QMargins m = gridLayout->contentsMargins();
    // Only the top margin is removed, so the first caption starts at the upper edge; the other
    // three keep the values that the style supplies.
    gridLayout->setContentsMargins(m.left(), 0, m.right(), m.bottom());

    // The order of these lines does not decide where a field appears, which is up to the table of
    // rows below. It does decide the default Tab order, which in Qt follows creation, so moving
    // lines here changes how the keyboard steps through the fields.
    txt_Gateway_advanced_settings_3 = gridField(g, "txt_Gateway_advanced_settings_3", false);
    txt_Gateway_advanced_settings_2 = gridField(g, "txt_Gateway_advanced_settings_2", false);
    txt_Gateway_advanced_settings_4 = gridField(g, "txt_Gateway_advanced_settings_4", false);
    lb_ShowSettings_5 = gridLabel(g, "lb_ShowSettings_5");
    txt_Netmask_advanced_settings_1 = gridField(g, "txt_Netmask_advanced_settings_1", false);
    txt_Netmask_advanced_settings_2 = gridField(g, "txt_Netmask_advanced_settings_2", false);
    lb_ShowSettings_3 = gridLabel(g, "lb_ShowSettings_3");
    txt_IP_advanced_settings_1 = gridField(g, "txt_IP_advanced_settings_1", false);
    txt_IP_advanced_settings_2 = gridField(g, "txt_IP_advanced_settings_2", false);
    txt_IP_advanced_settings_3 = gridField(g, "txt_IP_advanced_settings_3", false);
    txt_IP_advanced_settings_4 = gridField(g, "txt_IP_advanced_settings_4", false);
    txt_Gateway_advanced_settings_1 = gridField(g, "txt_Gateway_advanced_settings_1", false);
    lb_ShowSettings_4 = gridLabel(g, "lb_ShowSettings_4");
    txt_Netmask_advanced_settings_3 = gridField(g, "txt_Netmask_advanced_settings_3", false);
    txt_Netmask_advanced_settings_4 = gridField(g, "txt_Netmask_advanced_settings_4", false);
    txt_DNS1_advanced_settings_2 = gridField(g, "txt_DNS1_advanced_settings_2", true);
    lb_ShowSettings_7 = gridLabel(g, "lb_ShowSettings_7");
    txt_DNS1_advanced_settings_3 = gridField(g, "txt_DNS1_advanced_settings_3", true);
    lb_ShowSettings_8 = gridLabel(g, "lb_ShowSettings_8");
    txt_DNS2_advanced_settings_3 = gridField(g, "txt_DNS2_advanced_settings_3", true);
    txt_DNS2_advanced_settings_4 = gridField(g, "txt_DNS2_advanced_settings_4", true);
    txt_DNS1_advanced_settings_4 = gridField(g, "txt_DNS1_advanced_settings_4", true);
    txt_DNS2_advanced_settings_1 = gridField(g, "txt_DNS2_advanced_settings_1", true);
    txt_DNS1_advanced_settings_1 = gridField(g, "txt_DNS1_advanced_settings_1", true);
    txt_DNS2_advanced_settings_2 = gridField(g, "txt_DNS2_advanced_settings_2", true);
    // Ignored drops the width that the IP fields ask for, so they take whatever their column gives
    // them; Fixed keeps their height at the size hint.
    for (QLineEdit *ip : {txt_IP_advanced_settings_1, txt_IP_advanced_settings_2, txt_IP_advanced_settings_3,
                          txt_IP_advanced_settings_4})
        ip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // Row and column in the grid are the positions in this table, so the last digit of a field's
    // name less one is its column: txt_Gateway_advanced_settings_3 is entry 2 of row 3 and lands
    // there. The numbers in the caption names do not follow the rows; lb_ShowSettings_5, the
    // netmask, stands in row 4.
    const QList<QList<QWidget *>> rows {
        {lb_ShowSettings_3},
        {txt_IP_advanced_settings_1, txt_IP_advanced_settings_2, txt_IP_advanced_settings_3, txt_IP_advanced_settings_4},
        {lb_ShowSettings_4},
        {txt_Gateway_advanced_settings_1, txt_Gateway_advanced_settings_2, txt_Gateway_advanced_settings_3,
         txt_Gateway_advanced_settings_4},
        {lb_ShowSettings_5},
        {txt_Netmask_advanced_settings_1, txt_Netmask_advanced_settings_2, txt_Netmask_advanced_settings_3,
         txt_Netmask_advanced_settings_4},
        {lb_ShowSettings_7},
        {txt_DNS1_advanced_settings_1, txt_DNS1_advanced_settings_2, txt_DNS1_advanced_settings_3,
         txt_DNS1_advanced_settings_4},
        {lb_ShowSettings_8},
        {txt_DNS2_advanced_settings_1, txt_DNS2_advanced_settings_2, txt_DNS2_advanced_settings_3,
         txt_DNS2_advanced_settings_4}};
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            // Spans a single cell, so a caption shares column 0 with the first field of each
            // address and can widen that column. The inner loop uses the length of its own row,
            // which lets caption rows hold one entry and field rows four.
            gridLayout->addWidget(rows[r][c], r, c, 1, 1);
            rows[r][c]->raise();
        }
    // Has to come after the layout is in place: Qt does not show a content widget whose layout is
    // added only after setWidget.
    scrollArea->setWidget(g);
}

// Holds two sets of text in the same place, one for switching to device mode
// (lbl_Switch_to_mode_...) and one for AP mode (lbl_Ap_to_mode_...). The first lines of both start
// at y 70, for example, and btn_Connect_2 and btn_Switch_to_AP_mode both start at 20, 330. All are
// created here without hiding either set, so the code that shows the page has to choose one, or
// the texts overlap.
void WirelessSetting::buildModeHelp()
{
    using namespace WirelessFormKit;
    const QFont c11 = calibri(11, false), c12b = calibri(12, true), c14 = calibri(14, false);
    page_Switch_which_Mode = newPage("page_Switch_which_Mode");
    QWidget *p = page_Switch_which_Mode;
    lbl_Switch_to_mode_title1_1 = wrapped(WirelessFormKit::label(p, "lbl_Switch_to_mode_title1_1", 20, 10, 311, 51, &c14, nullptr));
    lbl_Switch_to_mode_content_1 =
        wrapped(WirelessFormKit::label(p, "lbl_Switch_to_mode_content_1", 20, 70, 335, 41, &c11, kPaleText));
    lbl_Switch_to_mode_title1_2 = wrapped(WirelessFormKit::label(p, "lbl_Switch_to_mode_title1_2", 20, 150, 311, 51, &c14, nullptr));
    lbl_Switch_to_mode_content_3 =
        wrapped(WirelessFormKit::label(p, "lbl_Switch_to_mode_content_3", 20, 200, 335, 31, &c11, kPaleText));
    f_line_13 = greySeparator(p, "f_line_13", 20, 420, 330);
    btn_AddOthers_4 = button(p, "btn_AddOthers_4", 250, 435, 100, 34, &c12b, outline(GreyHash));
    btn_Connect_2 = button(p, "btn_Connect_2", 20, 330, 120, 30, &c12b, filled(2, None));
    btn_Switch_to_AP_mode = button(p, "btn_Switch_to_AP_mode", 20, 330, 211, 30, &c12b, outline(GreyHash));
    lbl_Switch_to_mode_content_2 =
        wrapped(WirelessFormKit::label(p, "lbl_Switch_to_mode_content_2", 20, 110, 335, 31, &c11, kPaleText));
    lbl_Switch_to_mode_content_4 =
        wrapped(WirelessFormKit::label(p, "lbl_Switch_to_mode_content_4", 20, 250, 335, 25, &c11, kPaleText));
    lbl_Ap_to_mode_content_1 = wrapped(WirelessFormKit::label(p, "lbl_Ap_to_mode_content_1", 20, 70, 335, 31, &c11, kPaleText));
    lbl_Ap_to_mode_content_2 = wrapped(WirelessFormKit::label(p, "lbl_Ap_to_mode_content_2", 20, 250, 335, 51, &c11, kPaleText));
    lbl_Ap_to_mode_content_3 = wrapped(WirelessFormKit::label(p, "lbl_Ap_to_mode_content_3", 20, 210, 335, 41, &c11, kPaleText));
    stackedWidget->addWidget(p);
}

// Adds two pages to the outer stack, the wrong password first and the general failure second;
// exchanging them would exchange the numbers 5 and 6.
void WirelessSetting::buildWrongAndFailure()
{
    using namespace WirelessFormKit;
    const QFont c11 = calibri(11, false), c12 = calibri(12, false), c12b = calibri(12, true), c16b = calibri(16, true);
    page_wrong = newPage("page_wrong");
    label_13 = WirelessFormKit::label(page_wrong, "label_13", 20, 20, 301, 41, &c16b, nullptr);
    btn_Connect_3 = button(page_wrong, "btn_Connect_3", 20, 80, 161, 30, &c12b, filled(2, GreyHash));
    f_line_15 = greySeparator(page_wrong, "f_line_15", 20, 620, 320);
    btn_AddOthers_5 = button(page_wrong, "btn_AddOthers_5", 240, 630, 100, 31, &c12b, QLatin1String(kOrange));
    stackedWidget->addWidget(page_wrong);

    page_FailSwitch = newPage("page_FailSwitch");
    // A push button in spite of its prefix, as are lb_SureAPmode_DE and lb_SureAPmode_AP. It
    // stands outside stackedWidget_error, so one BACK button serves both kinds of failure.
    lb_backtomain = button(page_FailSwitch, "lb_backtomain", 20, 550, 100, 35, &c11, outline(GreyHash));
    // Face 0 says that the network could not be joined, face 1 that the connection to the device
    // was lost during setup.
    stackedWidget_error = make<QStackedWidget>(page_FailSwitch, "stackedWidget_error", 20, 10, 331, 231);
    page_networkfail = newPage("page_networkfail");
    label_3 = errorIcon(page_networkfail, "label_3");
    lb_failswitch_title = wrapped(WirelessFormKit::label(page_networkfail, "lb_failswitch_title", 50, 0, 271, 51, &c16b, kMidText));
    lb_setupfailed = wrapped(WirelessFormKit::label(page_networkfail, "lb_setupfailed", 10, 70, 311, 51, &c12, kMidText, kTopLeft));
    lb_failswitch_content3 =
        wrapped(WirelessFormKit::label(page_networkfail, "lb_failswitch_content3", 10, 140, 301, 41, &c12, kMidText, kTopLeft));
    stackedWidget_error->addWidget(page_networkfail);
    page_connection = newPage("page_connection");
    lb_failswitch_content3_2 =
        wrapped(WirelessFormKit::label(page_connection, "lb_failswitch_content3_2", 10, 70, 301, 151, &c12, kMidText, kTopLeft));
    lb_failswitch_title_2 = wrapped(WirelessFormKit::label(page_connection, "lb_failswitch_title_2", 50, 0, 271, 51, &c16b, kMidText));
    label_4 = errorIcon(page_connection, "label_4");
    stackedWidget_error->addWidget(page_connection);
    stackedWidget->addWidget(page_FailSwitch);
}

// The upper part, with network, address and printer name, is common to all results. The stack
// below it changes: face 0 reports device mode, face 1 is the editor for the printer name, and
// face 2 reports AP mode.
void WirelessSetting::buildResult()
{
    using namespace WirelessFormKit;
    const QFont c11 = calibri(11, false), c12 = calibri(12, false), c13 = calibri(13, false), c17b = calibri(17, true), a14 = arial(14);
    page_SetupComplete = newPage("page_SetupComplete");
    QWidget *p = page_SetupComplete;
    lb_ssid = WirelessFormKit::label(p, "lb_ssid", 20, 70, 331, 25, &c13, kMidText);
    lb_wifissid = WirelessFormKit::label(p, "lb_wifissid", 20, 97, 326, 25, &c17b, kMidText);
    lb_wifissid->setText(QStringLiteral("VUR Guest Access Point 5G"));
    lb_wifiboxIP_2 = WirelessFormKit::label(p, "lb_wifiboxIP_2", 20, 130, 321, 22, &c13, kMidText);
    lb_wifibox_ip = WirelessFormKit::label(p, "lb_wifibox_ip", 20, 156, 251, 25, &c17b, kMidText);
    lb_wifibox_ip->setText(QStringLiteral("12.34.56.78"));
    // This member is the reason why the kit's function of the same name is called with its
    // namespace throughout the form.
    label = picture(p, "label", 20, 20, 30, 30, kIcon, ":/DashBoard/Resource/icon_completed.png");
    lbl_Choose_ssid_2 = wrapped(WirelessFormKit::label(p, "lbl_Choose_ssid_2", 71, 10, 277, 50, &a14, kClear));
    lb_setupPrinterNameTitle = wrapped(WirelessFormKit::label(p, "lb_setupPrinterNameTitle", 20, 190, 301, 31, &c13,
                                                              kMidText));
    lb_customerName = WirelessFormKit::label(p, "lb_customerName", 20, 220, 251, 25, &c17b, kMidText);
    lb_customerName->setText(QStringLiteral("Vorevoz Vu.Zud Xe-8534"));
    stackedWidget_setupok = make<QStackedWidget>(p, "stackedWidget_setupok", 20, 260, 330, 271);

    page_4 = newPage("page_4");
    widget_6 = make<QWidget>(page_4, "widget_6", 0, 0, 330, 180);
    lbl_devicemodeOKText = wrapped(WirelessFormKit::label(widget_6, "lbl_devicemodeOKText", 0, 60, 301, 31, &c12,
                                                          kMidText));
    // The text ends with two line breaks: centred, its only line would be cut in half.
    lbl_devicemodeOKText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btn_setupToDeviceOK = button(widget_6, "btn_setupToDeviceOK", 220, 140, 100, 34, &c12, filled(2, GreyHash));
    btn_enterPrinterName = button(widget_6, "btn_enterPrinterName", 0, 10, 330, 35, &c12, outline(GreyHash));
    stackedWidget_setupok->addWidget(page_4);

    page_5 = newPage("page_5");
    widget_5 = make<QWidget>(page_5, "widget_5", 0, 0, 330, 180);
    // A text edit, not a line edit: Enter inserts a line break instead of finishing the input, so
    // the text read from it can span several lines although the box is only 35 high.
    txt_changePrinterName = make<QTextEdit>(widget_5, "txt_changePrinterName", 0, 10, 330, 35);
    txt_changePrinterName->setFont(c11);
    txt_changePrinterName->setStyleSheet(QLatin1String(kWhiteBox));
    btn_changePrinterName = button(widget_5, "btn_changePrinterName", 250, 60, 81, 31, &c12, filled(2, GreyHash));
    btn_cancelPrinterName = button(widget_5, "btn_cancelPrinterName", 0, 60, 81, 31, &c12, outline(GreyHash));
    stackedWidget_setupok->addWidget(page_5);

    page_6 = newPage("page_6");
    widget_7 = make<QWidget>(page_6, "widget_7", 0, 0, 330, 271);
    lbl_devicemodeOKText_2 = wrapped(WirelessFormKit::label(widget_7, "lbl_devicemodeOKText_2", 0, 50, 301, 168, &c12,
                                                            kMidText));
    btn_setupToAPOK = button(widget_7, "btn_setupToAPOK", 220, 221, 100, 34, &c11, filled(2, GreyHash));
    // Stands at the same place and size as btn_enterPrinterName on face 0 but is a separate
    // object. The slot on_btn_enterPrinterName_clicked is matched by the exact object name, so the
    // connection made in setupUi belongs to the button on face 0.
    btn_enterPrinterName_2 = button(widget_7, "btn_enterPrinterName_2", 0, 10, 330, 35, &c11, outline(GreyHash));
    stackedWidget_setupok->addWidget(page_6);
    stackedWidget->addWidget(p);
}

// The sheet is a list of pairs in which a value stands 20 below its caption: the address caption
// is at 520, its value at 540. The widgets are not created from top to bottom, so go by the y
// values to find a neighbour. Nothing is laid out automatically; inserting a pair means moving all
// that follows.
void WirelessSetting::buildInfo()
{
    using namespace WirelessFormKit;
    const QFont c11 = calibri(11, false), c12b = calibri(12, true), c14 = calibri(14, false), c16 = calibri(16, false), a13 = arial(13);
    page_Info = newPage("page_Info");
    scrollArea_2 = make<QScrollArea>(page_Info, "scrollArea_2", 0, 20, 361, 401);
    scrollArea_2->setFrameShape(QFrame::NoFrame);
    scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the content at its own size of 341 by 1010, which the 401 high area then scrolls. The
    // width fits beside the scroll bar without horizontal scrolling: 361 less 7 leaves 354.
    scrollArea_2->setWidgetResizable(false);
    scrollArea_2->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    scrollArea_2->setStyleSheet(scrollBarLook("rgb(92, 188, 202)"));
    // The height is counted by hand: the last value, lbl_PrinterSN, starts at 980 and is 25 high,
    // so it ends at 1005. A row added below it needs a larger height here, or it cannot be
    // scrolled into view.
    scrollAreaWidgetContents = make<QWidget>(nullptr, "scrollAreaWidgetContents", 0, 0, 341, 1010);
    QWidget *s = scrollAreaWidgetContents;
    // The three helpers fix the look of each kind of label: small grey captions, larger values and
    // section headings. They capture the local fonts by reference, so they must not be kept beyond
    // this function.
    auto caption = [&](const char *name, int x, int y, int w) {
        return WirelessFormKit::label(s, name, x, y, w, 16, &c11, kCaption);
    };
    auto value = [&](const char *name, int x, int y, int w) {
        return WirelessFormKit::label(s, name, x, y, w, 25, &c16, nullptr);
    };
    auto heading = [&](const char *name, int x, int y, const QFont *f) {
        return WirelessFormKit::label(s, name, x, y, 311, 22, f, kMidText);
    };

    lbl_Network_Port_title = caption("lbl_Network_Port_title", 9, 570, 321);
    lbl_WiFiBox_IP_title = caption("lbl_WiFiBox_IP_title", 9, 520, 321);
    lbl_Gateway_title = caption("lbl_Gateway_title", 9, 620, 321);
    lbl_Network_Port = value("lbl_Network_Port", 9, 590, 301);
    lbl_Wireless_title = caption("lbl_Wireless_title", 9, 770, 311);
    lbl_Netmask_title = caption("lbl_Netmask_title", 9, 720, 311);
    lbl_Netmask = value("lbl_Netmask", 9, 740, 321);
    lbl_PrinterSN = value("lbl_PrinterSN", 9, 980, 321);
    lbl_Connected_Printermodel = value("lbl_Connected_Printermodel", 9, 880, 331);

    lbl_Device_Status_title = heading("lbl_Device_Status_title", 9, 0, &c14);
    line = styledLine(s, "line", 9, 20, 323, 1, "color: rgb(253, 188, 64);");
    lbl_WiFiBoxMode_title = caption("lbl_WiFiBoxMode_title", 9, 30, 321);
    // Narrower than the other values because btn_fw_update stands beside it: the label ends at x
    // 220 and the button starts at 230.
    lbl_FW_version = value("lbl_FW_version", 9, 250, 211);
    lbl_Network_Mode = value("lbl_Network_Mode", 9, 440, 311);
    lbl_Network_Mode_title = caption("lbl_Network_Mode_title", 9, 420, 321);
    btn_fw_update = button(s, "btn_fw_update", 230, 240, 111, 30, &c12b, filled(2, GreyHash));
    btn_fw_update->setMaximumSize(1000, 30);
    btn_fw_update->setIconSize(QSize(10, 10));
    lbl_WiFiBoxName_tile = caption("lbl_WiFiBoxName_tile", 9, 80, 321);
    lbl_SystemTime = value("lbl_SystemTime", 9, 350, 311);

    lbl_Iptype_title = caption("lbl_Iptype_title", 9, 470, 311);
    lbl_SSID = value("lbl_SSID", 9, 150, 321);
    lbl_SSID_title = caption("lbl_SSID_title", 9, 130, 321);
    lbl_Serial_Number_title = caption("lbl_Serial_Number_title", 9, 180, 311);
    lbl_Uptime = value("lbl_Uptime", 9, 300, 311);
    lbl_SystemTime_title = caption("lbl_SystemTime_title", 9, 330, 311);
    lbl_WiFiBoxName = value("lbl_WiFiBoxName", 9, 100, 321);
    lbl_FW_version_title = caption("lbl_FW_version_title", 9, 230, 221);
    lbl_Uptime_title = caption("lbl_Uptime_title", 9, 280, 311);

    lbl_PrinterSN_title = caption("lbl_PrinterSN_title", 9, 960, 311);
    lbl_Gateway = value("lbl_Gateway", 9, 640, 321);
    line_3 = styledLine(s, "line_3", 9, 840, 323, 1, nullptr);
    line_2 = styledLine(s, "line_2", 9, 400, 323, 1, "");
    // For this pair the names run against the others: lbl_DNS_title shows the address and lbl_DNS,
    // created below, is the caption. retranslateUi agrees, as it clears lbl_DNS_title together
    // with the values and writes the word DNS to lbl_DNS.
    lbl_DNS_title = value("lbl_DNS_title", 9, 690, 311);
    lbl_WiFiBox_Ip = value("lbl_WiFiBox_Ip", 9, 540, 321);
    // A section heading, not a value, despite a name like those of the values; lbl_USB_Connection
    // is another.
    lbl_Network_Status = heading("lbl_Network_Status", 9, 380, &a13);
    lbl_DNS = caption("lbl_DNS", 9, 670, 321);
    lbl_PrinterName = value("lbl_PrinterName", 9, 930, 321);

    lbl_Connected_Printermodel_title = caption("lbl_Connected_Printermodel_title", 9, 860, 321);
    lbl_Wireless = value("lbl_Wireless", 9, 790, 321);
    lbl_Serial_Number = value("lbl_Serial_Number", 9, 200, 311);
    lbl_WiFiBoxMode = value("lbl_WiFiBoxMode", 9, 50, 331);
    lbl_PrinterName_tile = caption("lbl_PrinterName_tile", 10, 910, 311);
    lbl_USB_Connection = heading("lbl_USB_Connection", 10, 820, &c14);
    lbl_Iptype = value("lbl_Iptype", 10, 490, 311);
    // Passes ownership of the content to the scroll area and links its buttons to the form, which
    // setupUi depends on when it looks for children.
    scrollArea_2->setWidget(s);

    // Placed on the page below the scroll area, which ends at y 421, so BACK stays in view however
    // far the sheet is scrolled.
    pushButton_2 = button(page_Info, "pushButton_2", 280, 430, 68, 30, &c12b, outline(GreyHash));
    stackedWidget->addWidget(page_Info);
}

// Adds the last five pages, numbers 9 to 13, in the order in which they are written here. From
// page_Connecting on, the local p is set anew for each page, so a widget moved between the
// sections silently changes its page.
void WirelessSetting::buildFirmwareAndQuestions()
{
    using namespace WirelessFormKit;
    const QFont c10b = calibri(10, true), c11 = calibri(11, false), c11b = calibri(11, true), c12 = calibri(12, false),
                c12b = calibri(12, true), c14b = calibri(14, true), c16 = calibri(16, false), c16b = calibri(16, true);
    page_FWupdated = newPage("page_FWupdated");
    lb_FWupdated_title = wrapped(WirelessFormKit::label(page_FWupdated, "lb_FWupdated_title", 20, 20, 341, 41, &c14b, nullptr));
    lb_Fwupdated_content = WirelessFormKit::label(page_FWupdated, "lb_Fwupdated_content", 20, 70, 341, 21, &c11, kPaleText);
    btn_FWupdated_ok = button(page_FWupdated, "btn_FWupdated_ok", 20, 110, 61, 30, &c12b, filled(2, GreyHash));
    line_4 = styledLine(page_FWupdated, "line_4", 20, 430, 323, 2, nullptr);
    stackedWidget->addWidget(page_FWupdated);

    page_Check_FWupdate = newPage("page_Check_FWupdate");
    lb_CheckFW_Title = WirelessFormKit::label(page_Check_FWupdate, "lb_CheckFW_Title", 20, 20, 341, 21, &c14b, nullptr);
    lb_CheckFW_Content =
        wrapped(WirelessFormKit::label(page_Check_FWupdate, "lb_CheckFW_Content", 20, 40, 281, 51, &c11, kPaleText));
    btn_CheckFW_Start = button(page_Check_FWupdate, "btn_CheckFW_Start", 20, 100, 201, 30, &c11b, filled(2, GreyHash));
    btn_CheckFW_Cancel = button(page_Check_FWupdate, "btn_CheckFW_Cancel", 20, 140, 201, 30, &c11b, outline(GreyHash));
    stackedWidget->addWidget(page_Check_FWupdate);

    // Despite its name this page asks whether the box is really to be used in AP mode; the faces
    // shown while connecting are in buildSearch.
    page_Connecting = newPage("page_Connecting");
    QWidget *p = page_Connecting;
    lb_SureAPmode_Title = wrapped(WirelessFormKit::label(p, "lb_SureAPmode_Title", 20, 10, 300, 51, &c14b, nullptr));
    lb_SureAPmode_Content = wrapped(WirelessFormKit::label(p, "lb_SureAPmode_Content", 20, 60, 300, 51, &c11, kPaleText));
    lb_SureAPmode_Title1 = WirelessFormKit::label(p, "lb_SureAPmode_Title1", 20, 120, 330, 31, &c14b, nullptr);
    label_5lb_SureAPmode_Content1 =
        wrapped(WirelessFormKit::label(p, "label_5lb_SureAPmode_Content1", 20, 150, 300, 41, &c11, kPaleText));
    lb_SureAPmode_DE = button(p, "lb_SureAPmode_DE", 20, 250, 301, 30, &c10b, filled(2, GreyHash));
    lb_SureAPmode_AP = button(p, "lb_SureAPmode_AP", 20, 290, 301, 30, &c10b, outline(GreyHash));
    label_6lb_SureAPmode_Content2 =
        wrapped(WirelessFormKit::label(p, "label_6lb_SureAPmode_Content2", 20, 190, 300, 41, &c11, kPaleText));
    stackedWidget->addWidget(p);

    // Asks the same question for a device in place of the box. Here a layout places the texts, so
    // they can take the height they need, unlike the fixed boxes on the page before.
    page_DoubleCheckToAPMode = newPage("page_DoubleCheckToAPMode");
    p = page_DoubleCheckToAPMode;
    widget = make<QWidget>(p, "widget", 17, 30, 331, 371);
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(12);
    lb_SureAPmode_Title_2 = wrapped(WirelessFormKit::label(widget, "lb_SureAPmode_Title_2", 0, 0, 0, 0, &c16b, kMidText));
    lb_SureAPmode_Title_2->setMinimumHeight(92);
    // Fixed keeps the title from growing with the column, while the minimum above gives it at
    // least 92. Surplus height therefore goes elsewhere, to label_2.
    lb_SureAPmode_Title_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lb_SureAPmode_Content_2 = wrapped(WirelessFormKit::label(widget, "lb_SureAPmode_Content_2", 0, 0, 0, 0, &c12, kMidText));
    lb_SureAPmode_Content_3 = wrapped(WirelessFormKit::label(widget, "lb_SureAPmode_Content_3", 0, 0, 0, 0, &c12, kMidText));
    lb_SureAPmode_Content_4 = wrapped(WirelessFormKit::label(widget, "lb_SureAPmode_Content_4", 0, 0, 0, 0, &c12, kMidText));
    label_2 = WirelessFormKit::label(widget, "label_2", 0, 0, 0, 0, nullptr, nullptr);
    // An empty label that expands takes up the height left over, which pushes the texts to the top
    // of the column and keeps them together.
    label_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    for (QLabel *l : {lb_SureAPmode_Title_2, lb_SureAPmode_Content_2, lb_SureAPmode_Content_3, lb_SureAPmode_Content_4,
                      label_2})
        verticalLayout->addWidget(l);
    btn_SureAPmodeContinue = button(p, "btn_SureAPmodeContinue", 250, 550, 100, 34, &c11, filled(1, GreyHash));
    btn_SureAPmodeCancel = button(p, "btn_SureAPmodeCancel", 20, 550, 100, 34, &c11, outline(GreyHash));
    stackedWidget->addWidget(p);

    // The picture stands at y 84, with the two lines of text below it at 130 and 160. Each line is
    // 20 high, so a translation that wraps to a second line would not fit.
    page_FWUpdating = newPage("page_FWUpdating");
    p = page_FWUpdating;
    lbl_UpdatingText_2 = wrapped(WirelessFormKit::label(p, "lbl_UpdatingText_2", 40, 130, 286, 20, &c12, kMidText, kCentre));
    lbl_UpdatingImage = picture(p, "lbl_UpdatingImage", 40, 84, 286, 36, nullptr,
                                ":/DashBoard/Resource/btn-refresh-normal2x.png");
    lbl_UpdatingImage->setFont(c16);
    lbl_UpdatingImage->setScaledContents(false);
    lbl_UpdatingImage->setAlignment(kCentre);
    lbl_UpdatingText = wrapped(WirelessFormKit::label(p, "lbl_UpdatingText", 40, 160, 286, 20, &c12, kMidText, kCentre));
    btn_CancelFWUpdateWifibox = button(p, "btn_CancelFWUpdateWifibox", 20, 550, 100, 34, &c11, outline(GreyRgb));
    stackedWidget->addWidget(p);
}

// Besides setting captions this resets content. On a form already in use it clears the key, the
// four IP fields, the first DNS1 field and the values of the information sheet, and it returns the
// task line and the mode text to their first wording. Whatever should survive a change of language
// has to be written again afterwards.
void WirelessSetting::retranslateUi(QWidget *page)
{
    using namespace WirelessFormKit;
    // The context and the English text together form the key into the translation catalogue.
    // Changing a single character below, even a space or a tag, loses the existing translation,
    // and the English text is shown instead.
    auto tr = [](const char *text) { return QCoreApplication::translate("WirelessSetting", text); };
    page->setWindowTitle(tr("Form"));
    // Home.
    lb_Network->setText(tr("WiFi Box SSID"));
    lb_WiFiBoxIP->setText(tr("WiFi Box IP"));
    btn_ManageTask_2->setText(tr("CONNECT TO NEW NETWORK"));
    lb_APMode->setText(tr("AP Mode"));
    btn_main_back->setText(tr("CLOSE"));
    btn_WifiBox_Switch_Mode->setText(QString());
    lbl_WFIBOX_Mode_Off->setText(tr("Off"));
    btn_Info->setText(tr("INFO"));
    lb_notice->setText(QString());
    btn_ManageTask->setText(tr("MANAGE TASKS"));
    lb_WiFiBox_queueImage->setText(QString());
    lb_NextTask->setText(tr("No Task Now"));
    lb_WiFiBox_main_tile->setText(tr("           Receiving task..."));
    lb_WiFiBox_main_Back->setText(QString());
    lb_WiFiBox_TitleImage->setText(QString());
    pushButton->setText(tr("FWupgrade"));
    // Search.
    btn_search_back->setText(tr("CANCEL"));
    lbl_ConnectingImage->setText(QString());
    lbl_ConnectingText->setText(tr("Connecting ..."));
    lbl_ConnectingAPmodeSSIDText->setText(tr("Continue with setup process ?"));
    lbl_ConnectingImage_3->setText(QString());
    lbl_ConnectingText_3->setText(tr("Looking for networks ..."));
    btn_NextFound1Device->setText(tr("NEXT"));
    // List.
    lb_SelectNetwork->setText(tr("Select a Network"));
    btn_AddOthers->setText(tr("ADD OTHERS"));
    btn_CancelDeviceMode->setText(tr("CANCEL"));
    btn_Refrash_list->setText(QString());
    btn_Next->setText(tr("NEXT"));
    btn_DirectToApMode->setText(tr("DIRECT CONNECT (AP MODE)"));
    // Name, key and address.
    btn_AddOthers_3->setText(tr("BACK"));
    txt_PasswordValue->setInputMask(QString());
    // Drops a key that has been typed in. Setting text from code does not emit editingFinished, so
    // on_txt_PasswordValue_editingFinished does not run because of it.
    txt_PasswordValue->setText(QString());
    txt_PasswordValue->setPlaceholderText(tr("Enter password here..."));
    lb_ShowSettings->setText(tr("Show advanced settings"));
    lbl_Choose_ssidTitle->setText(tr("Enter Network Information"));
    btn_Show_advanced_settings->setText(QString());
    btn_Connect->setText(tr("CONNECT"));
    lb_ShowSettings_2->setText(tr("IP Type"));
    lb_ShowSettings_5->setText(tr("Netmask"));
    lb_ShowSettings_3->setText(tr("IP"));
    // Only these five address fields are emptied; the gateway, netmask and remaining DNS fields
    // keep what they hold.
    for (QLineEdit *e : {txt_IP_advanced_settings_1, txt_IP_advanced_settings_2, txt_IP_advanced_settings_3,
                         txt_IP_advanced_settings_4, txt_DNS1_advanced_settings_1})
        e->setText(QString());
    lb_ShowSettings_4->setText(tr("Gateway"));
    lb_ShowSettings_7->setText(tr("DNS1"));
    lb_ShowSettings_8->setText(tr("DNS2"));
    btn_Password_Iamge->setText(QString());
    txt_CustomerSSID->setPlaceholderText(tr("Enter network name (SSID) here"));
    // Mode help.
    lbl_Switch_to_mode_title1_1->setText(tr("In Device Mode, you can:"));
    // QLabel recognises the markup and shows the text as rich text. The tags belong to the
    // translation key, so a translated entry has to supply its own.
    lbl_Switch_to_mode_content_1->setText(
        tr("<html><head/><body><p>Connect to the WiFi Box and Internet simultaneously</p></body></html>"));
    lbl_Switch_to_mode_title1_2->setText(tr("Before switching, make sure:"));
    lbl_Switch_to_mode_content_3->setText(tr("Have your wireless network's name (SSID)"));
    btn_AddOthers_4->setText(tr("CANCEL"));
    btn_Connect_2->setText(tr("GET STARTED"));
    btn_Switch_to_AP_mode->setText(tr("SWITCH TO AP MODE"));
    lbl_Switch_to_mode_content_2->setText(tr("Keep WiFi Box firmware up to date"));
    lbl_Switch_to_mode_content_4->setText(tr("Have your wireless network's password"));
    lbl_Ap_to_mode_content_1->setText(tr("Connect to the WiFi Box without an existing wireless network\n"));
    lbl_Ap_to_mode_content_2->setText(tr("You cannot access internet while connected to the WiFi Box"));
    lbl_Ap_to_mode_content_3->setText(tr("It's hard to keep your WiFi Box firmware update to date"));
    // Wrong key and failure.
    label_13->setText(tr("Wrong password"));
    btn_Connect_3->setText(tr("TRY AGAIN"));
    btn_AddOthers_5->setText(tr("RETURN"));
    lb_backtomain->setText(tr("BACK"));
    label_3->setText(QString());
    lb_failswitch_title->setText(tr("Can't connect to this network"));
    // Writes this fixed sentence, with the names in it, over any text set since, so the message
    // for an actual failure has to be set after the last call of this function.
    lb_setupfailed->setText(tr("VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN"));
    lb_failswitch_content3->setText(tr("Please check your password and try again."));
    lb_failswitch_content3_2->setText(
        tr("There is a problem connecting to your device.Make sure the device is nearby and connected to power."));
    lb_failswitch_title_2->setText(tr("Lost connection during setup"));
    label_4->setText(QString());
    // Result.
    lb_ssid->setText(tr("Connected Network (SSID)"));
    lb_wifiboxIP_2->setText(tr("Device IP"));
    label->setText(QString());
    lbl_Choose_ssid_2->setText(tr("Setup completed"));
    lb_setupPrinterNameTitle->setText(tr("Printer name"));
    lbl_devicemodeOKText->setText(tr("+ Your device has been set to Device mode\n\n"));
    btn_setupToDeviceOK->setText(tr("CLOSE"));
    btn_enterPrinterName->setText(tr("CHANGE PRINTER NAME"));
    txt_changePrinterName->setPlaceholderText(tr("Give a new name for your device"));
    btn_changePrinterName->setText(tr("Update"));
    btn_cancelPrinterName->setText(tr("CANCEL"));
    lbl_devicemodeOKText_2->setText(
        tr("<html><head/><body><p>+ Your device has been set to AP mode</p><p>- When you are connect to this "
           "device, you cannot access to the Internet.</p></body></html>"));
    btn_setupToAPOK->setText(tr("CLOSE"));
    btn_enterPrinterName_2->setText(tr("CHANGE PRINTER NAME"));
    // Information sheet.
    lbl_Network_Port_title->setText(tr("NetWork Port"));
    lbl_WiFiBox_IP_title->setText(tr("WiFi Box IP address"));
    lbl_Gateway_title->setText(tr("Gateway"));
    lbl_Wireless_title->setText(tr("Wireless 2.5GHz MAC address"));
    lbl_Netmask_title->setText(tr("Netmask"));
    lbl_Device_Status_title->setText(tr("Device Status"));
    lbl_WiFiBoxMode_title->setText(tr("WiFi Box Model"));
    lbl_Network_Mode_title->setText(tr("Network Mode"));
    btn_fw_update->setText(tr("UPDATE"));
    lbl_WiFiBoxName_tile->setText(tr("WiFi Box Name"));
    lbl_Iptype_title->setText(tr("IP Type"));
    lbl_SSID_title->setText(tr("SSID"));
    lbl_Serial_Number_title->setText(tr("Serial Number"));
    lbl_SystemTime_title->setText(tr("System Time"));
    lbl_FW_version_title->setText(tr("Firmware Version"));
    lbl_Uptime_title->setText(tr("Uptime"));
    lbl_PrinterSN_title->setText(tr("Printer S/N"));
    lbl_Network_Status->setText(tr("NetWork Status"));
    lbl_DNS->setText(tr("DNS"));
    lbl_Connected_Printermodel_title->setText(tr("Connected Printer Model"));
    lbl_PrinterName_tile->setText(tr("Printer Name"));
    lbl_USB_Connection->setText(tr("USB Connection"));
    // Blanks the values of the sheet, lbl_DNS_title among them. They stay empty until they are
    // filled again; the uptime below is the one value that shows a mark instead.
    for (QLabel *v : {lbl_Network_Port, lbl_Netmask, lbl_PrinterSN, lbl_Connected_Printermodel, lbl_FW_version,
                      lbl_Network_Mode, lbl_SystemTime, lbl_SSID, lbl_WiFiBoxName, lbl_Gateway, lbl_DNS_title,
                      lbl_WiFiBox_Ip, lbl_PrinterName, lbl_Wireless, lbl_Serial_Number, lbl_WiFiBoxMode, lbl_Iptype})
        v->setText(QString());
    lbl_Uptime->setText(tr("--"));
    pushButton_2->setText(tr("BACK"));
    // Firmware pages and the two questions.
    lb_FWupdated_title->setText(tr("Your WiFi Box has been updated!"));
    lb_Fwupdated_content->setText(tr("You may continue using your WiFi Box now"));
    btn_FWupdated_ok->setText(tr("OK"));
    lb_CheckFW_Title->setText(tr("New update is available now"));
    lb_CheckFW_Content->setText(tr("Update your WiFi Box now to receive improved performance & stability"));
    btn_CheckFW_Start->setText(tr("UPDATE NOW"));
    btn_CheckFW_Cancel->setText(tr("NEXT TIME, PLEASE"));
    lb_SureAPmode_Title->setText(tr("You are about to use WiFi Box in AP mode. Are you sure?"));
    lb_SureAPmode_Content->setText(tr("You can use WiFi Box in AP mode without an existing wireless network"));
    lb_SureAPmode_Title1->setText(tr("However..."));
    label_5lb_SureAPmode_Content1->setText(
        tr("You cannot access internet while connected to the WiFi Box in AP mode"));
    lb_SureAPmode_DE->setText(tr("NO. I WANT TO USE MY NETWORK"));
    lb_SureAPmode_AP->setText(tr("YES, LET ME USE AP MODE"));
    label_6lb_SureAPmode_Content2->setText(tr("It's hard to keep your WiFi box firmware update to date"));
    lb_SureAPmode_Title_2->setText(tr("You are about to connect to this device in AP mode. Are you sure ?"));
    lb_SureAPmode_Content_2->setText(
        tr("+ You can connect to this device in AP mode without an existing wireless network"));
    lb_SureAPmode_Content_3->setText(tr("- You cannot access Internet in this mode"));
    lb_SureAPmode_Content_4->setText(tr("- It's hard to keep your device up to date"));
    label_2->setText(QString());
    btn_SureAPmodeContinue->setText(tr("CONTINUE"));
    btn_SureAPmodeCancel->setText(tr("BACK"));
    lbl_UpdatingText_2->setText(tr("Updating WiFi Box..."));
    lbl_UpdatingImage->setText(QString());
    lbl_UpdatingText->setText(tr("<html><head/><body><p><span style=\" font-weight:600;\">DO NOT</span> power off "
                                 "WiFi Box now!</p></body></html>"));
    btn_CancelFWUpdateWifibox->setText(tr("CANCEL"));
}

} // namespace Ui

/*
 * Builds the print-history window's widget tree by hand, at fixed pixel positions for a window of
 * 1329 by 725. setupUi makes the title strip and the stack of pages, fills in the texts through
 * retranslateUi and last connects the dialog's slots by object name. The order in which the pages
 * enter the stack is a contract: the window's code picks them by index, 0 for the list and 1 for
 * the page shown when nothing matches. The widget pointers have no starting value, so setupUi must
 * run before other code touches them.
 */
#include "history/RatePrintHistoryForm.h"

#include "app/CalibriFont.h"
#include "preview/FormChild.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

// One template serves four states: arg puts the picture name in for each %1, so "btn-filter" gives
// btn-filter-idle.png, -hover.png, -click.png and -disable.png. A picture named here needs all
// four files in the resources, or the button looks empty in the state that lacks one.
QString imageStyle(const char *picture)
{
    return QStringLiteral("QPushButton{border:none;background-color:transparent;image:url(:/History/Resource/%1-idle.png);}"
                          "QPushButton:hover{image:url(:/History/Resource/%1-hover.png);}"
                          "QPushButton:pressed{image:url(:/History/Resource/%1-click.png);}"
                          "QPushButton:disabled{image:url(:/History/Resource/%1-disable.png);}")
        .arg(QLatin1String(picture));
}

// dark swaps the two idle colours: white on grey when true, grey on white when false. Hover and
// pressed look the same for both kinds.
QString textButtonStyle(bool dark)
{
    return QStringLiteral("QPushButton{color:%1;background-color:%2;border:1px solid #646464;}"
                          "QPushButton:hover{color:#ffffff;background-color:#69cbe3;border:1px solid #449aa6;}"
                          "QPushButton:pressed{color:#ffffff;background-color:#5cbcca;border:1px solid #5cbcca;}")
        .arg(dark ? QStringLiteral("#ffffff") : QStringLiteral("#646464"),
             dark ? QStringLiteral("#646464") : QStringLiteral("#ffffff"));
}

QPushButton *textButton(QWidget *parent, const char *name, const QRect &geometry, bool dark)
{
    auto *b = formChild<QPushButton>(parent, name, geometry);
    b->setFont(calibri(12));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(textButtonStyle(dark));
    return b;
}

} // namespace

void Ui::RatePrintHistory::setupUi(QDialog *dialog)
{
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("RatePrintHistory"));
    // The heights add up: 30 for the title strip and 695 for the stack below it make 725. A change
    // to one of them needs the others changed as well.
    dialog->resize(1329, 725);
    dialog->setSizeGripEnabled(false);
    dialog->setModal(true);
    dialog->setAutoFillBackground(false);
    dialog->setStyleSheet(QStringLiteral("QDialog{border:1px solid gray;background-color:rgb(255,255,255);}"));

    lbl_Title = formChild<QLabel>(dialog, "lbl_Title", {1, 1, 1326, 30});
    lbl_Title->setFont(calibri(12));
    lbl_Title->setStyleSheet(QStringLiteral("color:rgb(255,255,255);background-color:rgb(100,100,100);"));
    lbl_Title->setIndent(35);
    lbl_Title->setMargin(0);
    stackedWidget = formChild<QStackedWidget>(dialog, "stackedWidget", {0, 30, 1329, 695});

    // Made without a parent; addWidget at the end of this block hands the page to the stack, which
    // then owns it.
    page_list = new QWidget();
    page_list->setObjectName(QStringLiteral("page_list"));
    // The two white labels are made first, and siblings made later are stacked above them, so they
    // serve as background to the rest of the page.
    lbl_back = formChild<QLabel>(page_list, "lbl_back", {0, 0, 1329, 725});
    label = formChild<QLabel>(page_list, "label", {0, 4, 1329, 721});
    for (QLabel *l : {lbl_back, label})
        l->setStyleSheet(QStringLiteral("background-color:rgb(255,255,255);"));
    btn_Close = textButton(page_list, "btn_Close", {1200, 620, 91, 31}, true);
    // The arrow positions are starting values; SetPages moves btn_NextPage to the right end of the
    // page strip whenever the strip changes.
    btn_NextPage = formChild<QPushButton>(page_list, "btn_NextPage", {520, 640, 25, 25});
    btn_NextPage->setStyleSheet(imageStyle("btn-navi-right"));
    btn_PreviousPage = formChild<QPushButton>(page_list, "btn_PreviousPage", {630, 640, 25, 25});
    btn_PreviousPage->setStyleSheet(imageStyle("btn-navi-left"));
    for (QPushButton *b : {btn_NextPage, btn_PreviousPage})
        b->setFlat(true);
    listView = formChild<QListView>(page_list, "listView", {500, 610, 231, 35});
    listView->setFont(calibri(15));
    listView->setFocusPolicy(Qt::NoFocus);
    listView->setFrameShape(QFrame::NoFrame);
    // The strip's model is a single column of page texts; this flow lays its items side by side.
    listView->setFlow(QListView::LeftToRight);
    // Hover and selection are painted transparent because the current page is marked by the item's
    // own font and colour, set in SetPages, and not by the view's selection.
    listView->setStyleSheet(QStringLiteral(
        "QListView{background:transparent;border:none;}"
        "QListView::item:hover,QListView::item:pressed,QListView::item:selected{background:transparent;}"));

    widget = formChild<QWidget>(page_list, "widget", {0, 0, 1329, 50});
    // Each entry holds the address of a label member, so the loop below can store the new label
    // straight into the form. A null up means a column without sort buttons, as for the preview.
    struct Caption { QLabel **label; const char *name; QRect geometry; const char *up; const char *down; int x; };
    QPushButton *unused = nullptr;
    const Caption captions[] = {
        {&lbl_Preivew, "lbl_Preivew", {40, 10, 101, 31}, nullptr, nullptr, 0},
        {&lbl_Name, "lbl_Name", {150, 10, 161, 31}, "btn_UpName", "btn_DownName", 320},
        {&lbl_Printer, "lbl_Printer", {360, 10, 111, 31}, "btn_UpPrinter", "btn_DownPrinter", 480},
        {&lbl_Material, "lbl_Material", {510, 10, 101, 31}, "btn_UpMaterial", "btn_DownMaterial", 620},
        {&lbl_Finishedat, "lbl_Finishedat", {640, 10, 121, 31}, "btn_UpFinishedat", "btn_DownFinishedat", 770},
        {&lbl_PrintTime, "lbl_PrintTime", {800, 10, 111, 31}, "btn_UpPrintTime", "btn_DownPrintTime", 920},
        {&lbl_Rating, "lbl_Rating", {1010, 10, 81, 31}, "btn_UpRating", "btn_DownRating", 1100},
    };
    // Captions with sort buttons are right-aligned to end close to them: lbl_Name covers x 150 to
    // 310 and its buttons start at 320. The preview caption has none and is centred.
    for (const Caption &c : captions) {
        *c.label = formChild<QLabel>(widget, c.name, c.geometry);
        (*c.label)->setFont(calibri(11));
        (*c.label)->setAlignment(c.up ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        if (!c.up)
            continue;
        // Pass 0 makes the up button at y 12 and pass 1 the down button at y 28; at 15 pixels high
        // they leave a gap of one pixel.
        for (int i = 0; i < 2; ++i) {
            unused = formChild<QPushButton>(widget, i ? c.down : c.up, {c.x, i ? 28 : 12, 25, 15});
            unused->setFlat(true);
            unused->setMaximumSize(25, 15);
            unused->setIconSize({25, 15});
            unused->setStyleSheet(imageStyle(i ? "btn-sort-down" : "btn-sort-up"));
        }
    }
    btn_Filter = formChild<QPushButton>(widget, "btn_Filter", {1290, 10, 35, 35});
    btn_Filter->setStyleSheet(imageStyle("btn-filter"));

    // SetPages centres the page strip on this area's geometry, so moving or resizing it also
    // shifts the strip and btn_NextPage at the next call.
    scrollArea = formChild<QScrollArea>(page_list, "scrollArea", {20, 60, 1281, 600});
    scrollArea->setMinimumHeight(485);
    scrollArea->setFrameShape(QFrame::StyledPanel);
    // Lets the contents widget follow the size of the viewport instead of keeping the 1281 by 600
    // given below.
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width:5px;background:rgb(238,238,238);border-radius:2px;}"
        "QScrollBar::handle:vertical{background:rgb(92,188,202);min-height:7px;border-radius:2px;}"
        "QScrollBar:horizontal{height:5px;background:rgb(238,238,238);}"
        "QScrollBar::handle:horizontal{background:rgb(92,188,202);min-width:7px;}"
        "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;}"
        "QListView{border:1px solid gray;background:rgb(238,238,238);}"
        "QListView::item{background:rgb(238,238,238);height:40px;border-bottom:1px solid lightgray;}"
        "QListView::item:hover{background:rgb(105,203,207);}"
        "QListView::item:selected{background:rgb(92,188,202);}"));
    // Has no parent yet: setWidget below takes ownership. The layout and the list are put in
    // first, since a scroll area expects its widget to have its layout before it is set.
    scrollAreaWidgetContents = formChild<QWidget>(nullptr, "scrollAreaWidgetContents", {0, 0, 1281, 600});
    auto *verticalLayout = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout->setContentsMargins(0, 0, 6, 0);
    listWidget_Preview = new QListWidget(scrollAreaWidgetContents);
    listWidget_Preview->setObjectName(QStringLiteral("listWidget_Preview"));
    listWidget_Preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    listWidget_Preview->setFont(calibri(12));
    listWidget_Preview->setFocusPolicy(Qt::NoFocus);
    listWidget_Preview->setFrameShape(QFrame::NoFrame);
    // The list shows no scroll bars of its own; the bars the user sees are those of the
    // surrounding scrollArea, styled above.
    listWidget_Preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_Preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_Preview->setAutoScroll(false);
    listWidget_Preview->setAutoScrollMargin(0);
    listWidget_Preview->setDropIndicatorShown(false);
    listWidget_Preview->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    listWidget_Preview->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    listWidget_Preview->setMovement(QListView::Static);
    listWidget_Preview->setFlow(QListView::TopToBottom);
    listWidget_Preview->setWrapping(false);
    listWidget_Preview->setResizeMode(QListView::Adjust);
    listWidget_Preview->setWordWrap(true);
    listWidget_Preview->setSelectionRectVisible(false);
    verticalLayout->addWidget(listWidget_Preview);
    scrollArea->setWidget(scrollAreaWidgetContents);
    // Made after widget, so it is stacked above the caption strip and its white background covers
    // that strip from x 20 on. The negative y pushes its top five pixels out of the page.
    listWidget_Title = formChild<QListWidget>(page_list, "listWidget_Title", {20, -5, 1301, 51});
    listWidget_Title->setStyleSheet(QStringLiteral("background-color:rgb(255,255,255);"));
    listWidget_Title->setFrameShape(QFrame::NoFrame);
    listWidget_Title->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_Title->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stackedWidget->addWidget(page_list);

    // Second into the stack, hence index 1, which applyFilter selects when no row passes the
    // criteria.
    page_notfound = new QWidget();
    page_notfound->setObjectName(QStringLiteral("page_notfound"));
    // The dark and the light style set the two choices apart: going back is dark, trying again is
    // light.
    btn_Back = textButton(page_notfound, "btn_Back", {1220, 640, 90, 31}, true);
    btn_TryAgain = textButton(page_notfound, "btn_TryAgain", {1050, 640, 160, 31}, false);
    widget_notFound = formChild<QWidget>(page_notfound, "widget_notFound", {140, 120, 1051, 401});
    lbl_magnifier = formChild<QLabel>(widget_notFound, "lbl_magnifier", {420, 100, 170, 170});
    lbl_magnifier->setPixmap(QPixmap(QStringLiteral(":/History/Resource/ic-magnifier.png")));
    lbl_magnifier->setAlignment(Qt::AlignCenter);
    lbl_notFound = formChild<QLabel>(widget_notFound, "lbl_notFound", {0, 280, 1051, 111});
    lbl_notFound->setFont(calibri(31));
    lbl_notFound->setAlignment(Qt::AlignCenter);
    lbl_notFound->setWordWrap(true);
    stackedWidget->addWidget(page_notfound);

    // Third into the stack, hence index 2.
    page_loading = new QWidget();
    page_loading->setObjectName(QStringLiteral("page_loading"));
    // A slider drawn as a progress bar: its value runs from 0 to 100, and the style colours the
    // groove left of the handle as the finished part. At value 50 half of the bar is blue.
    Slider_progressbar = formChild<QSlider>(page_loading, "Slider_progressbar", {490, 310, 334, 6});
    Slider_progressbar->setOrientation(Qt::Horizontal);
    Slider_progressbar->setRange(0, 100);
    Slider_progressbar->setSingleStep(1);
    Slider_progressbar->setPageStep(1);
    Slider_progressbar->setMaximumHeight(6);
    Slider_progressbar->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal{background:rgb(240,240,240);height:6px;}"
        "QSlider::handle:horizontal{image:url(:/REDEzuzaru/Resource/process_indicator_2x.png);width:6px;}"
        "QSlider::sub-page:horizontal{background:rgb(92,188,202);border-top-left-radius:3px;border-bottom-left-radius:3px;}"
        "QSlider::add-page:horizontal{background:rgb(198,198,198);border-top-right-radius:3px;border-bottom-right-radius:3px;}"));
    lbl_ProgressText = formChild<QLabel>(page_loading, "lbl_ProgressText", {490, 340, 334, 21});
    lbl_ProgressText->setFont(calibri(12));
    lbl_ProgressText->setAlignment(Qt::AlignCenter);
    lbl_ProgressText->setWordWrap(true);
    stackedWidget->addWidget(page_loading);

    // Needs the widgets of the three pages to exist, because it sets texts on each of them.
    retranslateUi(dialog);
    stackedWidget->setCurrentIndex(0);
    // Matches slots such as on_btn_Close_clicked to children by object name. It must come after
    // the pages have joined the stack: before that they are not descendants of the dialog and
    // their buttons would stay unconnected. Renaming a widget breaks its connection without a
    // compile error.
    QMetaObject::connectSlotsByName(dialog);
}

// Can be called again after a language change. The context "RatePrintHistory" has to match the one
// in the translation files; a text that is not found there appears in English as written here.
void Ui::RatePrintHistory::retranslateUi(QDialog *dialog)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("RatePrintHistory", text); };
    // The native title stays empty; the visible title is lbl_Title.
    dialog->setWindowTitle(QString());
    btn_Close->setText(tr("CLOSE"));
    lbl_Preivew->setText(tr("Preview"));
    lbl_Finishedat->setText(tr("Finished at"));
    lbl_Printer->setText(tr("Printer"));
    lbl_PrintTime->setText(tr("Print Time"));
    lbl_Name->setText(tr("Object Name"));
    lbl_Rating->setText(tr("Rating"));
    lbl_Material->setText(tr("Material"));
    btn_Back->setText(tr("BACK"));
    btn_TryAgain->setText(tr("TRY AGAIN"));
    lbl_notFound->setText(tr("No matching records found..."));
    lbl_ProgressText->setText(tr("Loading..."));
    lbl_Title->setText(tr("Print History"));
}

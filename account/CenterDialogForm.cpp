/*
 * Builds the update dialog's widgets by hand at fixed pixel positions, then fills in their texts.
 * setupUi makes the three pages one after the other with the helpers calibriLabel, frame and
 * pageButton, and adds each to the stacked widget; the order of adding gives the page numbers that
 * the dialog class uses. It ends with the texts and the signal connections, which need the
 * finished tree. retranslateUi sets the texts on their own, so it can run again when the language
 * changes.
 */
#include "account/CenterDialogForm.h"

#include "app/CalibriFont.h"

#include <QCoreApplication>

namespace {

const QString kGreyBar = QStringLiteral("background-color: rgb(100, 100, 100);\ncolor:  rgb(255, 255, 255);");
// The same colours as kGreyBar; only the spacing of the text differs.
const QString kGreyBarTight = QStringLiteral("background-color:rgb(100,100,100);\ncolor:rgb(255,255,255);");
const QString kPage = QStringLiteral("background-color: rgb(231, 231, 231);");
// The look under the mouse and while pressed, appended by pageButton to both button styles.
const QString kButtonHover = QStringLiteral(
    "QPushButton:hover{color:#ffffff;background-color:#69cbe3;border:1px solid #449aa6;}\n"
    "QPushButton:pressed{color:#ffffff;background-color:#5cbcca;border:1px solid #5cbcca;}");

// The parent owns the label. The name is copied into a QString, so frame may pass the short-lived
// text of qPrintable.
QLabel *calibriLabel(QWidget *parent, const char *name, const QRect &geometry, int pointSize = 12, bool bold = false)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setFont(calibri(pointSize, bold));
    return l;
}

// Title bar, title and the three grey strips that frame a page.
void frame(QWidget *page, const QString &style, QLabel **bg, QLabel **title, QLabel **left, QLabel **right,
           QLabel **bottom, const QString &prefix, int stripHeight, int stripTop, int bottomY)
{
    *bg = calibriLabel(page, qPrintable(prefix + QStringLiteral("TitleBG")), QRect(0, 0, 475, 31));
    (*bg)->setStyleSheet(style);
    *title = calibriLabel(page, qPrintable(prefix + QStringLiteral("Title")), QRect(8, 0, 461, 31));
    (*title)->setStyleSheet(style);
    (*title)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    (*title)->setWordWrap(true);
    *left = calibriLabel(page, qPrintable(prefix + QStringLiteral("TitleBG_2")), QRect(0, stripTop, 5, stripHeight));
    *right = calibriLabel(page, qPrintable(prefix + QStringLiteral("TitleBG_3")), QRect(465, stripTop, 5, stripHeight));
    *bottom = calibriLabel(page, qPrintable(prefix + QStringLiteral("TitleBG_4")), QRect(0, bottomY, 475, 5));
    // The strips take the title bar's style. The left one starts at x 0 and the right one at x
    // 465, each 5 wide, which together frame a page 470 wide.
    for (QLabel *strip : {*left, *right, *bottom})
        strip->setStyleSheet(style);
}

// A filled button is white on grey and an outlined one grey on white; the border and the hover
// colours are the same.
QPushButton *pageButton(QWidget *page, const char *name, const QRect &geometry, bool filled)
{
    auto *b = new QPushButton(page);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setFont(calibri(12, false));
    b->setCursor(Qt::PointingHandCursor);
    // The parentheses matter: + binds tighter than ?:, so without them only the outlined style
    // would get the hover rules.
    b->setStyleSheet((filled ? QStringLiteral("QPushButton{color:#ffffff;background-color:#646464;border:1px solid #646464;}\n")
                             : QStringLiteral("QPushButton{color:#646464;background-color:#ffffff;border:1px solid #646464;}\n"))
                     + kButtonHover);
    return b;
}

} // namespace

// Must run once, before any of the widget pointers is used. Object names are set throughout
// because connectSlotsByName finds the buttons by them.
void Ui::CenterDialog::setupUi(QDialog *dialog)
{
    // A name that the dialog already has is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("CenterDialog"));
    dialog->resize(500, 500);
    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // The size of the offer page. The dialog class shrinks the height to 200 for the download
    // page.
    stackedWidget->setGeometry(0, 0, 470, 440);

    // Page 0: the offer.
    page_1SWUpdate = new QWidget();
    page_1SWUpdate->setObjectName(QStringLiteral("page_1SWUpdate"));
    page_1SWUpdate->setStyleSheet(kPage);
    // The side strips run from y 30 to 441 and the bottom strip from 435 to 440, so the frame
    // closes at the stack's height of 440. Change these together with the geometry.
    frame(page_1SWUpdate, kGreyBar, &lbl_1_TitleBG, &lbl_1_Title, &lbl_1_TitleBG_2, &lbl_1_TitleBG_3, &lbl_1_TitleBG_4,
          QStringLiteral("lbl_1_"), 411, 30, 435);
    lbl_1_TitleIcon = calibriLabel(page_1SWUpdate, "lbl_1_TitleIcon", QRect(20, 50, 31, 31));
    lbl_1_TitleIcon->setPixmap(QPixmap(QStringLiteral(":/REDEzuzaru/Resource/icon_newSW.png")));
    // Fits the icon to the 31 by 31 label whatever the size of the picture.
    lbl_1_TitleIcon->setScaledContents(true);
    lbl_1_TitleContent = calibriLabel(page_1SWUpdate, "lbl_1_TitleContent", QRect(60, 40, 391, 41), 13);
    lbl_1_TitleContent->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_1_TitleContent->setWordWrap(true);
    // The size 11 holds only until the dialog's constructor sets the font again by language.
    lbl_1_TitleContent_alert = calibriLabel(page_1SWUpdate, "lbl_1_TitleContent_alert", QRect(60, 80, 391, 61), 11);
    lbl_1_TitleContent_alert->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_1_TitleContent_alert->setWordWrap(true);
    line_1 = new QFrame(page_1SWUpdate);
    line_1->setObjectName(QStringLiteral("line_1"));
    // The widget is one pixel high, so it shows as a hairline despite the line width of 3.
    line_1->setGeometry(15, 150, 440, 1);
    line_1->setFrameShape(QFrame::HLine);
    line_1->setFrameShadow(QFrame::Plain);
    line_1->setLineWidth(3);
    line_1->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));
    lbl_1_TitleReleaseNote = calibriLabel(page_1SWUpdate, "lbl_1_TitleReleaseNote", QRect(80, 158, 301, 31), 20);
    lbl_1_TitleReleaseNote->setAlignment(Qt::AlignCenter);
    lbl_1_TitleReleaseNote->setWordWrap(true);
    scrollArea_1SWUpdate = new QScrollArea(page_1SWUpdate);
    scrollArea_1SWUpdate->setObjectName(QStringLiteral("scrollArea_1SWUpdate"));
    scrollArea_1SWUpdate->setGeometry(15, 190, 441, 201);
    scrollArea_1SWUpdate->setMinimumSize(340, 200);
    scrollArea_1SWUpdate->setMaximumHeight(400);
    scrollArea_1SWUpdate->setFrameShape(QFrame::NoFrame);
    scrollArea_1SWUpdate->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets the inner widget follow the size of the area and of its layout, so scroll bars appear
    // only when the note needs more room.
    scrollArea_1SWUpdate->setWidgetResizable(true);
    // Thin bars of 8 pixels; the arrow buttons at their ends are shrunk to nothing.
    scrollArea_1SWUpdate->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical,QScrollBar:horizontal{width:8px;height:8px;background:rgb(198, 198, 198);border-radius:2px;}\n"
        "QScrollBar::handle{background:rgb(92, 188, 202);border-radius:2px;}\n"
        "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;}"));
    // Made without a parent; setWidget below hands it to the scroll area.
    scrollAreaWidget_1SWUpdate = new QWidget();
    scrollAreaWidget_1SWUpdate->setObjectName(QStringLiteral("scrollAreaWidget_1SWUpdate"));
    scrollAreaWidget_1SWUpdate->setGeometry(0, 0, 441, 201);
    scrollAreaWidget_1SWUpdate->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    gridLayout = new QGridLayout(scrollAreaWidget_1SWUpdate);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // The empty rectangle is fine here, because the grid layout places this label.
    lbl_1_ReleaseNote = calibriLabel(scrollAreaWidget_1SWUpdate, "lbl_1_ReleaseNote", QRect(), 12);
    lbl_1_ReleaseNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Long lines of the note aren't folded but scroll sideways.
    lbl_1_ReleaseNote->setWordWrap(false);
    gridLayout->addWidget(lbl_1_ReleaseNote, 0, 0, 1, 2);
    // Called after the layout is in place: QScrollArea doesn't show a widget whose layout is added
    // later.
    scrollArea_1SWUpdate->setWidget(scrollAreaWidget_1SWUpdate);
    btn_1_NO = pageButton(page_1SWUpdate, "btn_1_NO", QRect(330, 400, 56, 30), false);
    btn_1_YES = pageButton(page_1SWUpdate, "btn_1_YES", QRect(400, 400, 56, 30), true);
    // Tab doesn't reach the two buttons, and a click on one doesn't move the focus.
    btn_1_NO->setFocusPolicy(Qt::NoFocus);
    btn_1_YES->setFocusPolicy(Qt::NoFocus);
    // The stack takes ownership of the page, which becomes index 0.
    stackedWidget->addWidget(page_1SWUpdate);

    // Page 1: the download.
    page_2SWDownload = new QWidget();
    page_2SWDownload->setObjectName(QStringLiteral("page_2SWDownload"));
    page_2SWDownload->setStyleSheet(kPage);
    // Side strips from y 31 to 200 and a bottom strip from 195 to 200 match the height of 200 that
    // setDownloadProgress gives the stack.
    frame(page_2SWDownload, kGreyBar, &lbl_2_TitleBG, &lbl_2_Title, &lbl_2_TitleBG_2, &lbl_2_TitleBG_3, &lbl_2_TitleBG_4,
          QStringLiteral("lbl_2_"), 169, 31, 195);
    btnCancelDownload = new QPushButton(page_2SWDownload);
    btnCancelDownload->setObjectName(QStringLiteral("btnCancelDownload"));
    // Ends at x 463, just short of the right strip, and at y 27, inside the 31 high title bar. It
    // is created after frame() has run, since later siblings lie on top and the title label would
    // otherwise cover it.
    btnCancelDownload->setGeometry(442, 6, 21, 21);
    btnCancelDownload->setFocusPolicy(Qt::NoFocus);
    btnCancelDownload->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;background-color:rgb(92, 188, 202);image:url(:/login/Resource/btn_cross_normal.png);}\n"
        "QPushButton:hover{background-color:transparent;image:url(:/login/Resource/btn_cross_hover.png);}\n"
        "QPushButton:pressed{background-color:transparent;image:url(:/login/Resource/btn_cross_click.png);}"));
    lbl_2_SWName = calibriLabel(page_2SWDownload, "lbl_2_SWName", QRect(95, 50, 280, 41), 20, true);
    lbl_2_SWName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl_2_SWName->setStyleSheet(QStringLiteral("background:transparent;"));
    // Set here and not in retranslateUi, so a change of language leaves this name as it is.
    lbl_2_SWName->setText(QStringLiteral("VOZazaro"));
    lbl_2_Progress = calibriLabel(page_2SWDownload, "lbl_2_Progress", QRect(70, 100, 341, 31), 14);
    lbl_2_Progress->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl_2_Progress->setStyleSheet(QStringLiteral("background:transparent;"));
    pro_2 = new QProgressBar(page_2SWDownload);
    pro_2->setObjectName(QStringLiteral("pro_2"));
    pro_2->setGeometry(70, 150, 341, 14);
    pro_2->setMinimumWidth(300);
    pro_2->setMaximumHeight(18);
    pro_2->setFont(calibri(12, false));
    // Only a starting value: setDownloadProgress sets the range and the value before it switches
    // to this page.
    pro_2->setValue(55);
    pro_2->setTextVisible(true);
    pro_2->setAlignment(Qt::AlignCenter);
    pro_2->setStyleSheet(QStringLiteral(
        "QProgressBar{border:1px solid rgb(92, 188, 202);border-radius:4px;background-color:rgb(198, 198, 198);}\n"
        "QProgressBar::chunk{background-color:rgb(92, 188, 202);border-radius:4px;}"));
    stackedWidget->addWidget(page_2SWDownload);

    // Page 2: the failure.
    page_3SWDownloadFail = new QWidget();
    page_3SWDownloadFail->setObjectName(QStringLiteral("page_3SWDownloadFail"));
    page_3SWDownloadFail->setStyleSheet(kPage);
    // The same measures as the download page, so the failure page fits the height already set for
    // that one.
    frame(page_3SWDownloadFail, kGreyBarTight, &lbl_3_TitleBG, &lbl_3_Title, &lbl_3_TitleBG_2, &lbl_3_TitleBG_3,
          &lbl_3_TitleBG_4, QStringLiteral("lbl_3_"), 169, 31, 195);
    lbl_3_SWName = calibriLabel(page_3SWDownloadFail, "lbl_3_SWName", QRect(95, 50, 280, 31), 20, true);
    lbl_3_SWName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl_3_SWName->setStyleSheet(QStringLiteral("background:transparent;"));
    lbl_3_Fail = calibriLabel(page_3SWDownloadFail, "lbl_3_Fail", QRect(95, 100, 280, 31), 14);
    lbl_3_Fail->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl_3_Fail->setStyleSheet(QStringLiteral("background:transparent;"));
    btn_3_OK = pageButton(page_3SWDownloadFail, "btn_3_OK", QRect(200, 140, 56, 30), true);
    stackedWidget->addWidget(page_3SWDownloadFail);

    // Comes after the last page because it writes to labels and buttons of all three.
    retranslateUi(dialog);
    // Slots run in the order they were connected, so reject() sets the result before the dialog's
    // own slot for this button, connected by name below, calls hide().
    QObject::connect(btn_1_NO, &QPushButton::clicked, dialog, &QDialog::reject);
    // YES on the offer and OK on the failure page both end in accept(), so the result alone
    // doesn't tell which page was answered.
    QObject::connect(btn_1_YES, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(btn_3_OK, &QPushButton::clicked, dialog, &QDialog::accept);
    // Looks among the dialog's children for objects whose names match its on_..._clicked slots, so
    // the pages must already be in the stack.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui::CenterDialog::retranslateUi(QDialog *dialog)
{
    // The English text is the lookup key within the "CenterDialog" context: changing a single
    // character of it loses the translations, and the English text then shows.
    const auto tr = [](const char *text) { return QCoreApplication::translate("CenterDialog", text); };
    dialog->setWindowTitle(tr("Software New version found"));
    // The frameless window has no title bar of its own, so each page repeats the title in a label.
    // The release note isn't touched here and keeps its text.
    for (QLabel *title : {lbl_1_Title, lbl_2_Title, lbl_3_Title})
        title->setText(tr("Software New version found"));
    lbl_1_TitleContent->setText(tr("New version is available. Update now?"));
    lbl_1_TitleContent_alert->setText(
        tr("Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you "
           "already save the file before installation. "));
    lbl_1_TitleReleaseNote->setText(tr("Release Note"));
    btn_1_NO->setText(tr("NO"));
    btn_1_YES->setText(tr("YES"));
    // The ellipsis is a single non-ASCII character. Qt reads source texts as UTF-8, so the
    // compiler must encode narrow strings that way too.
    lbl_2_Progress->setText(tr("Downloading update file\u2026"));
    lbl_3_SWName->setText(tr("VOZazaro"));
    lbl_3_Fail->setText(tr("Software Download Fail..."));
    btn_3_OK->setText(tr("OK"));
}

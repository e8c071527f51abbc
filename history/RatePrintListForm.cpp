/*
 * Builds the widgets of one history row in two steps: setupUi makes the record page for each row,
 * and setupTitlePage adds the column titles to a row that serves as header. Both pages sit in one
 * stack, records at index 0 and titles at index 1, and each connects its own buttons to the row's
 * slots once it is complete. Object names tie the parts together: the slots, the shared style
 * sheet and the page selectors all depend on them.
 */
#include "history/RatePrintListForm.h"

#include "app/CalibriFont.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

// A flat image button; its pictures come from the rows' shared style sheet,
// by its name.
QPushButton *namedFlatButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    return button;
}

// The rules of image buttons of one page: one picture per state under
// ":/History/Resource/".
QString imageButtonRules(const char *page, std::initializer_list<const char *> names, const char *picture,
                         bool disabledState)
{
    // Common start of the picture paths; each state adds its own ending, such as "-idle.png".
    const QString base = QStringLiteral(":/History/Resource/") + QLatin1String(picture);
    QString rules;
    for (const char *name : names) {
        // Naming the page as well as the button, as in "#page_Text QPushButton#btn_Copy", keeps
        // the rule to that page and gives it two object names, which outranks rules that carry
        // one.
        const QString button = QStringLiteral("#%1 QPushButton#%2").arg(QLatin1String(page), QLatin1String(name));
        rules += QStringLiteral("%1{border:none;background-color:transparent;image:url(%2-idle.png);}"
                                "%1:hover{image:url(%2-hover.png);}"
                                "%1:pressed{image:url(%2-click.png);}")
                     .arg(button, base);
        // Asked for by the title page's buttons; the record page's two buttons get no picture of
        // their own for the disabled state.
        if (disabledState)
            rules += QStringLiteral("%1:disabled{image:url(%2-disable.png);}").arg(button, base);
    }
    return rules;
}

QLabel *namedLabel(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setText(text);
    return l;
}

// line: the divider picture, read once for all the dividers of a row.
QLabel *divider(QWidget *parent, const char *name, const QPixmap &line)
{
    QLabel *l = namedLabel(parent, name);
    // The layout may not stretch the line beyond one pixel, so the width goes to the cells.
    l->setMaximumWidth(1);
    l->setPixmap(line);
    return l;
}

QLabel *rowCell(QWidget *parent, const char *name, const char *sample)
{
    // The sample text is a placeholder until fillRow writes the record's value.
    QLabel *l = namedLabel(parent, name, QLatin1String(sample));
    l->setFont(calibri(12));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setWordWrap(true);
    // Object names and materials come from records; as plain text, markup characters in them
    // appear literally instead of being interpreted.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Each button of the page reaches the row's slot named after it
// ("on_<name>_clicked"); the pages are made at different times, so Qt's
// connection by name over the whole row would find missing buttons.
void connectButtons(QWidget *page, QWidget *row)
{
    // "btn_Copy" becomes "on_btn_Copy_clicked()". Run this once for a page: a second run would
    // connect the buttons again and each click would act twice.
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        const QByteArray slot = "on_" + button->objectName().toLatin1() + "_clicked()";
        // A button without a matching slot is passed over silently. The leading "1" is the code
        // that Qt's SLOT macro puts before a signature, needed here because the name is built at
        // run time.
        if (row->metaObject()->indexOfSlot(slot.constData()) >= 0)
            QObject::connect(button, SIGNAL(clicked()), row, QByteArray("1" + slot).constData());
    }
}

} // namespace

// Makes the record page alone. page_Title must be null until setupTitlePage runs, since
// retranslateUi and setMode test it to learn whether the titles exist.
void Ui::RatePrintList::setupUi(QWidget *row)
{
    if (row->objectName().isEmpty())
        row->setObjectName(QStringLiteral("RatePrintList"));
    // Starting size; setMode later sets the width of the row and of the stack, and leaves the
    // heights.
    row->resize(946, 82);
    stackedWidget = new QStackedWidget(row);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, 908, 92);

    // Made inside the stack: moving a finished page in would restyle all of it.
    page_Text = new QWidget(stackedWidget);
    page_Text->setObjectName(QStringLiteral("page_Text"));
    const QPixmap line(QStringLiteral(":/History/Resource/divider-vertical.png"));
    auto *verticalLayout = new QVBoxLayout(page_Text);
    verticalLayout->setContentsMargins(9, 0, 9, 9);
    auto *row2 = new QHBoxLayout();
    row2->setSpacing(10);
    row2->setContentsMargins(10, 0, 10, 15);
    verticalLayout->addLayout(row2);
    widget_2 = new QWidget(page_Text);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setMinimumWidth(90);
    auto *previewLayout = new QHBoxLayout(widget_2);
    lbl_Preview = namedLabel(widget_2, "lbl_Preview");
    // The fixed size applies at once, before a layout has run, so fillRow can pass the label's
    // size to thumbnail and get 40 by 40.
    lbl_Preview->setFixedSize(40, 40);
    lbl_Preview->setScaledContents(true);
    previewLayout->addWidget(lbl_Preview);
    // The last argument is the stretch: 3 for each cell and 2 for each button, while the dividers
    // get none. Spare width is shared in that proportion.
    row2->addWidget(widget_2, 3);
    row2->addWidget(divider(page_Text, "lbl_vertical", line));
    row2->addWidget(lbl_Name = rowCell(page_Text, "lbl_Name", "Object Name"), 3);
    row2->addWidget(divider(page_Text, "lbl_vertical_2", line));
    row2->addWidget(lbl_Printer = rowCell(page_Text, "lbl_Printer", "ZaviDev200 xTCS"), 3);
    row2->addWidget(divider(page_Text, "lbl_vertical_3", line));
    row2->addWidget(lbl_Material = rowCell(page_Text, "lbl_Material", "PLA"), 3);
    row2->addWidget(divider(page_Text, "lbl_vertical_4", line));
    row2->addWidget(lbl_Finishedat = rowCell(page_Text, "lbl_Finishedat", "2018/7/31 19:50"), 3);
    row2->addWidget(divider(page_Text, "lbl_vertical_5", line));
    row2->addWidget(lbl_PrintTime = rowCell(page_Text, "lbl_PrintTime", "00h:20m:10s"), 3);
    lbl_PrintTime->setMinimumWidth(105);
    row2->addWidget(divider(page_Text, "lbl_vertical_6", line));
    widget = new QWidget(page_Text);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumWidth(191);
    auto *stars = new QHBoxLayout(widget);
    stars->setContentsMargins(4, 9, 0, 9);
    const QPixmap empty(QStringLiteral(":/History/Resource/btn-star-empty.png"));
    // Adds a star to the end of the layout, so the order of the calls below is the order on
    // screen.
    auto star = [&](const char *name) {
        QLabel *l = namedLabel(widget, name);
        l->setPixmap(empty);
        stars->addWidget(l);
        return l;
    };
    lbl_Star = star("lbl_Star");
    lbl_Star_2 = star("lbl_Star_2");
    // Placed between the second and the third star. Hidden widgets take no room in a layout, so
    // when showRating hides the stars this label has the cell to itself, and when it is hidden the
    // five stars close up.
    lbl_notStar = namedLabel(widget, "lbl_notStar");
    lbl_notStar->setFont(calibri(12));
    lbl_notStar->setAlignment(Qt::AlignCenter);
    lbl_notStar->setWordWrap(true);
    stars->addWidget(lbl_notStar);
    lbl_Star_3 = star("lbl_Star_3");
    lbl_Star_4 = star("lbl_Star_4");
    lbl_Star_5 = star("lbl_Star_5");
    row2->addWidget(widget, 3);
    row2->addWidget(divider(page_Text, "lbl_vertical_7", line));
    // Runs over the addresses of the two members, so each new button is stored in the form;
    // comparing the address tells which of the two is being made.
    for (QPushButton **b : {&btn_Copy, &btn_Detail}) {
        const bool copy = b == &btn_Copy;
        *b = namedFlatButton(page_Text, copy ? "btn_Copy" : "btn_Detail");
        (*b)->setMaximumSize(35, 35);
        (*b)->setMinimumSize(35, 35);
        (*b)->setCursor(Qt::PointingHandCursor);
        row2->addWidget(*b, 2);
    }
    // Being a child of the stack does not make it a page; this call does. It comes first and so
    // gets index 0, which setMode counts on.
    stackedWidget->addWidget(page_Text);

    // The title page does not exist yet, so this sets the texts of the record page and stops
    // there.
    retranslateUi(row);
    stackedWidget->setCurrentIndex(0);
    connectButtons(page_Text, row);
}

// Adds the column titles to a row that setupUi has already built. A row that shows a record never
// pays for these widgets.
void Ui::RatePrintList::setupTitlePage(QWidget *row)
{
    // A repeated call changes nothing; otherwise there would be a second page and the members
    // would point away from the first.
    if (page_Title)
        return;
    page_Title = new QWidget(stackedWidget);
    page_Title->setObjectName(QStringLiteral("page_Title"));
    auto *verticalLayout_2 = new QVBoxLayout(page_Title);
    verticalLayout_2->setContentsMargins(9, 10, 9, 9);
    auto *header = new QHBoxLayout();
    header->setSpacing(6);
    header->setContentsMargins(10, 0, 10, 0);
    verticalLayout_2->addLayout(header);
    lbl_PreivewTitle = namedLabel(page_Title, "lbl_PreivewTitle");
    lbl_PreivewTitle->setFont(calibri(11));
    lbl_PreivewTitle->setAlignment(Qt::AlignCenter);
    lbl_PreivewTitle->setWordWrap(true);
    lbl_PreivewTitle->setIndent(6);
    lbl_PreivewTitle->setMinimumSize(40, 40);
    header->addWidget(lbl_PreivewTitle, 2);
    // Builds one sortable column: a title with an up and a down button stacked beside it. The new
    // widgets are stored through the pointer arguments, and the container is returned so that the
    // caller can adjust it.
    auto column = [&](const char *widgetName, const char *titleName, QLabel **title, const char *up,
                      QPushButton **upButton, const char *down, QPushButton **downButton, int stretch) {
        auto *w = new QWidget(page_Title);
        w->setObjectName(QLatin1String(widgetName));
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(9, 6, 9, 9);
        *title = namedLabel(w, titleName);
        (*title)->setFont(calibri(11));
        (*title)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        (*title)->setWordWrap(true);
        (*title)->setMargin(3);
        (*title)->setMinimumHeight(50);
        h->addWidget(*title);
        auto *v = new QVBoxLayout();
        v->setSpacing(0);
        // The bottom margin of 10 lifts the pair of buttons a little above the middle of the
        // title.
        v->setContentsMargins(0, 0, 0, 10);
        *upButton = namedFlatButton(w, up);
        *downButton = namedFlatButton(w, down);
        for (QPushButton *b : {*upButton, *downButton}) {
            b->setFixedSize(25, 15);
            v->addWidget(b);
        }
        h->addLayout(v);
        // The stretches of the header add up to 24: 2 for the preview, 3 or 4 for each sortable
        // column and 1 for each of the last two buttons. A column with 4 thus gets about a sixth
        // of the spare width.
        header->addWidget(w, stretch);
        return w;
    };
    // The names must match the style rules in sharedStyleSheet and the row's slots: btn_UpName
    // gets its picture from the one and its click from on_btn_UpName_clicked.
    column("widget_name", "lbl_NameTitle", &lbl_NameTitle, "btn_UpName", &btn_UpName, "btn_DownName", &btn_DownName, 3)
        ->setMinimumHeight(40);
    column("widget_printer", "lbl_PrinterTitle", &lbl_PrinterTitle, "btn_UpPrinter", &btn_UpPrinter,
           "btn_DownPrinter", &btn_DownPrinter, 3)
        ->setMinimumHeight(50);
    column("widget_material", "lbl_MaterialTitle", &lbl_MaterialTitle, "btn_UpMaterial", &btn_UpMaterial,
           "btn_DownMaterial", &btn_DownMaterial, 3);
    column("widget_finish", "lbl_FinishedatTitle", &lbl_FinishedatTitle, "btn_UpFinishedat", &btn_UpFinishedat,
           "btn_DownFinishedat", &btn_DownFinishedat, 4);
    // Must follow the column call, which is what sets this pointer. It adds a least width of 80
    // and keeps the height of 50.
    lbl_FinishedatTitle->setMinimumSize(80, 50);
    column("widget_printime", "lbl_PrintTimeTitle", &lbl_PrintTimeTitle, "btn_UpPrintTime", &btn_UpPrintTime,
           "btn_DownPrintTime", &btn_DownPrintTime, 3);
    column("widget_rating", "lbl_RatingTitle", &lbl_RatingTitle, "btn_UpRating", &btn_UpRating, "btn_DownRating",
           &btn_DownRating, 4);
    // Has no text and no slot of its name in the row, so it takes up room before the filter button
    // without reacting to clicks.
    pushButton = new QPushButton(page_Title);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setFixedSize(40, 40);
    pushButton->setFlat(true);
    header->addWidget(pushButton, 1);
    btn_Filter = namedFlatButton(page_Title, "btn_Filter");
    btn_Filter->setMinimumSize(40, 40);
    header->addWidget(btn_Filter, 1, Qt::AlignRight);
    // Second into the stack, hence index 1, the one setMode selects for a header.
    stackedWidget->addWidget(page_Title);

    // Run again because the title labels exist only now.
    retranslateUi(row);
    connectButtons(page_Title, row);
}

QString Ui::RatePrintList::sharedStyleSheet()
{
    // Put together at the first call and kept; later calls return the same string. One sheet can
    // serve the rows together because its selectors go by page and object name rather than by a
    // particular row.
    static const QString sheet = [] {
        // A record row is highlighted under the pointer; its text cells and
        // stars stay clear over the highlight. The header page is white.
        QString rules = QStringLiteral(
            "#page_Text:hover,#page_Text QWidget:hover{background-color:rgb(105,203,207);}"
            "#page_Text #lbl_Name,#page_Text #lbl_Printer,#page_Text #lbl_Material,#page_Text #lbl_Finishedat,"
            "#page_Text #lbl_PrintTime,#page_Text #widget,#page_Text #widget QWidget{background-color:transparent;}"
            "#page_Title,#page_Title QWidget{background-color:rgb(255,255,255);}");
        // These rules name both page and button, so their transparent background wins over the
        // hover colour above, which names the page alone.
        rules += imageButtonRules("page_Text", {"btn_Copy"}, "btn-apply-to-next", false);
        rules += imageButtonRules("page_Text", {"btn_Detail"}, "btn-more-detail", false);
        rules += imageButtonRules("page_Title",
                                  {"btn_UpName", "btn_UpPrinter", "btn_UpMaterial", "btn_UpFinishedat",
                                   "btn_UpPrintTime", "btn_UpRating"},
                                  "btn-sort-up", true);
        rules += imageButtonRules("page_Title",
                                  {"btn_DownName", "btn_DownPrinter", "btn_DownMaterial", "btn_DownFinishedat",
                                   "btn_DownPrintTime", "btn_DownRating"},
                                  "btn-sort-down", true);
        // The same button name also exists in the window's own form; the page in the selector
        // limits this rule to the header row.
        rules += imageButtonRules("page_Title", {"btn_Filter"}, "btn-filter", true);
        return rules;
    }();
    return sheet;
}

// Runs once for each page built. The translation context "RatePrintList" must agree with the
// translation files, or the English text is shown.
void Ui::RatePrintList::retranslateUi(QWidget *row)
{
    row->setWindowTitle(QString());
    auto tr = [](const char *text) { return QCoreApplication::translate("RatePrintList", text); };
    // A starting text; showRating replaces it when a record without stars is filled in.
    lbl_notStar->setText(tr("Fail"));
    btn_Copy->setToolTip(tr("APPLY TO NEXT PRINT"));
    btn_Detail->setToolTip(tr("More Detail"));
    // A record row has no title labels, and their pointers must not be used before setupTitlePage
    // has set them.
    if (!page_Title)
        return;
    lbl_PreivewTitle->setText(tr("Preview"));
    lbl_NameTitle->setText(tr("Object Name"));
    lbl_PrinterTitle->setText(tr("Printer"));
    lbl_MaterialTitle->setText(tr("Material"));
    lbl_FinishedatTitle->setText(tr("Finished at"));
    lbl_PrintTimeTitle->setText(tr("Print Time"));
    lbl_RatingTitle->setText(tr("Rating"));
}

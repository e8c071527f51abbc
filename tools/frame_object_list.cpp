/*
 * Shows the objects on the plate as a side panel: a title, three selection buttons, one row per
 * object and a total at the bottom. The constructor builds and connects the fixed widgets, while
 * rebuildList throws the rows away and makes them anew from m_view, so it has to run again
 * whenever the scene changes. The selection buttons act on the view and leave the rows as they
 * are. Collapsing and expanding swap widgets inside the panel and tell the outside through the
 * expand signal.
 */
#include "tools/frame_object_list.h"

#include "scene/Shape.h"
#include "tools/myLabel.h"
#include "tools/object_list_item.h"
#include "view/openGLWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Makes a button 48 high at a fixed y, outside any layout, so the caller has to keep the buttons
// from overlapping. The parent owns it.
QPushButton *headerButton(QWidget *parent, const char *name, int y, int w)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(0, y, w, 48);
    QFont f(QStringLiteral("Calibri"));
    f.setPointSize(11);
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("QPushButton{text-align:left; padding-left:22px; border:none;}"
                                    "QPushButton:hover{color:white; background-color: rgb(105, 204, 228);}"));
    return b;
}

} // namespace

frame_object_list::frame_object_list(QWidget *parent)
    : QWidget(parent)
{
    resize(219, 800);
    setStyleSheet(QStringLiteral("background-color: #9A9A9A;"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("layout_object_list"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QStringLiteral("background-color: rgb(237, 238, 238);"));
    outer->addWidget(frame);
    auto *grid = new QGridLayout(frame);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    auto *title = new QWidget(frame);
    title->setMinimumSize(216, 27);
    title->setMaximumHeight(28);
    auto *titleText = new QLabel(title);
    titleText->setGeometry(0, 0, 230, 28);
    titleText->setStyleSheet(QStringLiteral("background-color: rgb(100, 100, 100);"));
    btn_collapased = new QPushButton(title);
    btn_collapased->setObjectName(QStringLiteral("btn_collapased"));
    btn_expand = new QPushButton(title);
    btn_expand->setObjectName(QStringLiteral("btn_expand"));
    // Both buttons take the same spot in the title, so just one of them may be visible at a time.
    for (QPushButton *b : {btn_collapased, btn_expand}) {
        b->setGeometry(6, 0, 22, 28);
        b->setCursor(Qt::PointingHandCursor);
    }
    btn_collapased->setStyleSheet(
        QStringLiteral("border-image: url(:/ObjectList/ObjectList/Resource/btn-collapased-normal.png);"));
    btn_expand->setStyleSheet(QStringLiteral("border-image: url(:/ObjectList/ObjectList/Resource/btn-expand-normal.png);"));
    grid->addWidget(title, 0, 0);

    auto *buttons = new QWidget(frame);
    // Three header buttons of 48 each, at 0, 48 and 96, fill exactly 144. The buttons are not in a
    // layout, so another button needs this raised by hand.
    buttons->setMinimumHeight(144);
    btn_selectALL = headerButton(buttons, "btn_selectALL", 0, 231);
    btn_deselectALL = headerButton(buttons, "btn_deselectALL", 48, 219);
    btn_invertSelect = headerButton(buttons, "btn_invertSelect", 96, 215);
    grid->addWidget(buttons, 1, 0);

    listWidget_objectList = new QListWidget(frame);
    listWidget_objectList->setObjectName(QStringLiteral("listWidget_objectList"));
    listWidget_objectList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_objectList->setSelectionMode(QAbstractItemView::MultiSelection);
    listWidget_objectList->setDragDropMode(QAbstractItemView::DragDrop);
    // A dragged row is moved by default, not copied.
    listWidget_objectList->setDefaultDropAction(Qt::MoveAction);
    listWidget_objectList->setDropIndicatorShown(true);
    listWidget_objectList->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: 7px; background: rgb(237, 238, 238); }"
                       "QScrollBar::handle:vertical { background: #9A9A9A; }"));
    grid->addWidget(listWidget_objectList, 2, 0);

    widget_bottom = new QWidget(frame);
    widget_bottom->setMaximumHeight(36);
    widget_bottom->setMinimumHeight(36);
    widget_bottom->setStyleSheet(QStringLiteral("background-color: #999999;"));
    lbl_ObjectList = new QLabel(widget_bottom);
    lbl_ObjectList->setGeometry(-38, 1, 91, 161);
    lbl_totalObjects = new QLabel(widget_bottom);
    lbl_totalObjects->setGeometry(0, 1, 217, 36);
    lbl_totalObjects->setIndent(8);
    QFont countFont(QStringLiteral("Calibri"));
    countFont.setPointSize(13);
    lbl_totalObjects->setFont(countFont);
    grid->addWidget(widget_bottom, 3, 0);

    // The panel starts expanded: the expand button and the upright caption's label stay hidden
    // until on_btn_collapased_clicked shows them.
    btn_expand->hide();
    lbl_ObjectList->hide();
    // A child of lbl_ObjectList, so it appears and disappears with that label and is placed
    // relative to it.
    m_caption = new myLabel(lbl_ObjectList);
    m_caption->setGeometry(50, 50, 2222, 1311);
    // Has to come after the widgets are made, m_caption last, since it writes to them without
    // checking.
    retranslateUi();

    connect(btn_collapased, &QPushButton::clicked, this, &frame_object_list::on_btn_collapased_clicked);
    connect(btn_expand, &QPushButton::clicked, this, &frame_object_list::on_btn_expand_clicked);
    connect(btn_selectALL, &QPushButton::clicked, this, &frame_object_list::on_btn_selectALL_clicked);
    connect(btn_deselectALL, &QPushButton::clicked, this, &frame_object_list::on_btn_deselectALL_clicked);
    connect(btn_invertSelect, &QPushButton::clicked, this, &frame_object_list::on_btn_invertSelect_clicked);
}

// Sets the translated texts, both at construction and on a language change. The total uses
// m_countText as the last rebuildList left it, so no access to the scene is needed.
void frame_object_list::retranslateUi()
{
    btn_collapased->setToolTip(tr("Show/Hide details"));
    btn_expand->setToolTip(tr("Show/Hide details"));
    btn_selectALL->setText(QStringLiteral("                    ") + tr("Select All"));
    btn_selectALL->setToolTip(tr("Choose all objects in the workspace"));
    btn_deselectALL->setText(QStringLiteral("                    ") + tr("Deselect All"));
    btn_deselectALL->setToolTip(tr("Unselect all objects in the workspace"));
    btn_invertSelect->setText(QStringLiteral("                    ") + tr("Invert Selection"));
    btn_invertSelect->setToolTip(tr("Reverse current selection of objects"));
    lbl_totalObjects->setText(tr("Total Objects") + QStringLiteral(" : ") + m_countText);
    m_caption->setCaption(tr("Object List"));
}

// Picks the height of the caption by language and screen density. At 96 dpi German gives 30 and a
// language not named here 50; at 120 dpi both give 40.
void frame_object_list::placeCaption()
{
    // The translation of this key is the language's name. Without a translation Qt returns the key
    // itself, which matches no name below, and the otherY heights apply.
    const QString language = QApplication::translate("frame_object_list", "current_language");
    const int dpi = screen() ? int(screen()->logicalDotsPerInchX()) : 96;
    // Up to 96 dpi is band 0, up to 132 band 1, above that band 2; 144 dpi therefore reads the
    // third entry. Without a screen 96 is assumed.
    const int band = dpi <= 96 ? 0 : dpi <= 132 ? 1 : 2;
    static const int otherY[3] = {50, 40, 20}, germanY[3] = {30, 40, 20};
    int y = otherY[band];
    // These languages use 20 at every density, so the band does not matter for them.
    if (QStringList{"Spanish", "Portuguese", "Italian", "French", "Japanese", "Russian", "Ukranian"}.contains(language))
        y = 20;
    else if (language == QLatin1String("German") || language == QLatin1String("Thai"))
        y = germanY[band];
    m_caption->setGeometry(50, y, 2222, 1311);
}

void frame_object_list::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed. The rows are not rebuilt
    // here.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        placeCaption();
    }
}

// Builds the rows from nothing instead of updating them. Without a view the list ends up empty and
// the total keeps its last text.
void frame_object_list::rebuildList(bool narrowRows)
{
    // Rows go after the event loop has run: a row's own click may have
    // started this rebuild.
    for (int i = 0; i < listWidget_objectList->count(); ++i)
        if (QWidget *row = listWidget_objectList->itemWidget(listWidget_objectList->item(i)))
            row->deleteLater();
    // Comes after the loop because itemWidget needs the items, which clear deletes.
    listWidget_objectList->clear();
    if (!m_view)
        return;
    const std::vector<Shape *> objects = m_view->container().expandedObjects();
    const int n = int(objects.size());
    m_countText = QString::number(n);
    lbl_totalObjects->setText(tr("Total Objects") + QStringLiteral(" : ") + m_countText);
    int r = 1;
    for (Shape *s : objects) {
        auto *item = new QListWidgetItem;
        auto *row = new object_list_item(this);
        listWidget_objectList->setSortingEnabled(true);
        listWidget_objectList->sortItems(Qt::AscendingOrder);
        // Set before the item is added, so sorting puts it in its place at once. The id is stored
        // as a number: 9 comes before 10, which text order would reverse.
        item->setData(Qt::DisplayRole, s->id());
        // Index 0 takes the first nozzle's colour, any other index the second's.
        const QColor colour = s->nozzleIndex == 0 ? m_view->nozzle1Color() : m_view->nozzle2Color();
        // X-ray and the geometry palette keep the colours they gave.
        const bool plainMesh =
            s->importFormat() == QLatin1String("STL") || s->importFormat() == QLatin1String("QRT");
        // This recolours the object in the scene, not just its row. Other formats and the two
        // special modes keep their display colour, though their row still gets the nozzle colour.
        if (colour.isValid() && plainMesh && !s->isXrayMode() && !s->isNozzleColorMode())
            s->setDisplayColor(colour);
        item->setSizeHint(QSize(216, 38));
        // n is the total and r the running number from 1 in the container's order, which can
        // differ from the sorted order of the rows.
        row->setObjectInfo(n, r++, s->name(), QString::number(s->id()), m_view, colour, s->nozzleIndex,
                           s->isVisible(), narrowRows);
        row->setSelectedLook(s->isSelected());
        listWidget_objectList->addItem(item);
        // Works only once the item is in the list, hence after addItem. The list then owns the row
        // widget.
        listWidget_objectList->setItemWidget(item, row);
        // Passed on through the panel, so outside code can connect once and need not follow rows
        // that change with every rebuild.
        connect(row, &object_list_item::UPDATE, this, &frame_object_list::UPDATE);
        connect(row, &object_list_item::hide, this, &frame_object_list::hide);
    }
}

void frame_object_list::on_btn_selectALL_clicked()
{
    if (m_view)
        m_view->selectAllObjects();
}

void frame_object_list::on_btn_invertSelect_clicked()
{
    if (m_view)
        m_view->invertSelection();
}

void frame_object_list::on_btn_deselectALL_clicked()
{
    if (m_view)
        m_view->deselectAll();
    // Sent even without a view; the other two selection buttons do not send it.
    emit hidePropertyWidget();
}

// Swaps to the narrow look: the total gives way to the upright caption, which needs the bottom
// strip to grow from 36 to as much as 159. The panel does not resize itself here; expand(false)
// leaves that to whoever listens.
void frame_object_list::on_btn_collapased_clicked()
{
    btn_collapased->QWidget::hide();
    btn_expand->show();
    lbl_ObjectList->show();
    lbl_totalObjects->QWidget::hide();
    widget_bottom->setMaximumHeight(159);
    emit expand(false);
}

// The exact reverse of collapsing; a widget added to one of the two has to be added to the other.
void frame_object_list::on_btn_expand_clicked()
{
    btn_expand->QWidget::hide();
    btn_collapased->show();
    lbl_ObjectList->QWidget::hide();
    lbl_totalObjects->show();
    widget_bottom->setMaximumHeight(36);
    emit expand(true);
}

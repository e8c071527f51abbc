/*
 * Builds one fixed-size row from labels and transparent buttons placed by pixel, fills it in
 * setObjectInfo and carries clicks to the 3D view. The row keeps the object's id as text and no
 * pointer to it: findObject searches the view's container at each use. m_visible steers both the
 * show/hide icon and whether a click on the name selects, so it has to change before the methods
 * that read it run. setObjectInfo comes before setSelectedLook, which redraws the icon from
 * m_visible.
 */
#include "tools/object_list_item.h"

#include "scene/Shape.h"
#include "view/openGLWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

const QString Resource = QStringLiteral(":/ObjectList/ObjectList/Resource/");

// With no style given, none is set: the extruder and visibility backgrounds stay unstyled until
// setSelectedLook colours them.
QLabel *placedLabel(QWidget *parent, int x, int y, int w, int h, const QString &style = QString())
{
    auto *l = new QLabel(parent);
    l->setGeometry(x, y, w, h);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

// Takes clicks over the labels made before it, since Qt stacks later siblings on top.
QPushButton *clickArea(QWidget *parent, int x, int y, int w, int h)
{
    auto *b = new QPushButton(parent);
    b->setGeometry(x, y, w, h);
    b->setCursor(Qt::PointingHandCursor);
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("background-color: transparent; border: none;"));
    return b;
}

} // namespace

object_list_item::object_list_item(QWidget *parent)
    : QWidget(parent)
{
    resize(215, 38);
    background = placedLabel(this, 0, 0, 215, 38, QStringLiteral("background-color: rgb(154, 154, 154);"));
    bg_extruder = placedLabel(this, 142, 1, 36, 36);
    bg_visible = placedLabel(this, 179, 1, 36, 36);
    btn_extruderSwitch_background = placedLabel(this, 142, 1, 36, 36);
    QFont bold(QStringLiteral("Calibri"));
    bold.setPointSize(12);
    bold.setBold(true);
    btn_extruderSwitch_background->setFont(bold);
    btn_visible = clickArea(this, 179, 1, 36, 36);
    btn_visible->setToolTip(tr("Show/Hide details"));
    lbl_extruder = placedLabel(this, 156, 10, 16, 16, QStringLiteral("color: rgb(237, 238, 238);"));
    QFont small(QStringLiteral("Calibri"));
    small.setPointSize(11);
    lbl_extruder->setFont(small);
    btn_extruderSwitch = clickArea(this, 142, 1, 36, 36);
    // Made after the extruder labels and button, so it lies above them: widened to 177 pixels it
    // hides their column, x 142 to 177.
    bg_objectName = placedLabel(this, 1, 1, 140, 36, QStringLiteral("background-color: rgb(237, 238, 238);"));
    lbl_materialColor = placedLabel(this, 6, 5, 6, 28);
    lbl_objName = placedLabel(this, 20, 9, 111, 21, QStringLiteral("color: rgb(100, 100, 100);"));
    QFont nameFont(QStringLiteral("Calibri"));
    nameFont.setPointSize(12);
    lbl_objName->setFont(nameFont);
    // Names come from model files: shown as plain text, never as markup.
    lbl_objName->setTextFormat(Qt::PlainText);
    btn_objSelected = clickArea(this, 1, 1, 141, 36);
    btn_visible->setObjectName(QStringLiteral("btn_visible"));
    btn_extruderSwitch->setObjectName(QStringLiteral("btn_extruderSwitch"));
    btn_objSelected->setObjectName(QStringLiteral("btn_objSelected"));
    // Connected by hand. The object names above also fit Qt's on_name_signal pattern, so calling
    // connectSlotsByName on this row as well would run each slot twice per click.
    connect(btn_objSelected, &QPushButton::clicked, this, &object_list_item::on_btn_objSelected_clicked);
    connect(btn_extruderSwitch, &QPushButton::clicked, this, &object_list_item::on_btn_extruderSwitch_clicked);
    connect(btn_visible, &QPushButton::clicked, this, &object_list_item::on_btn_visible_clicked);
}

void object_list_item::setVisibleLook()
{
    btn_visible->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1%2);} QToolTip { background-color: #CECECE; }")
                                   .arg(Resource, m_visible ? QStringLiteral("ic-visible.png")
                                                            : QStringLiteral("ic-unvisible.png")));
}

void object_list_item::setObjectInfo(int count, int row, const QString &name, const QString &id, openGLWidget *view,
                                     const QColor &colour, int extruder, bool visible, bool narrow)
{
    m_view = view;
    // Tooltips detect rich text by themselves; escaping keeps tags in a name from being rendered.
    btn_objSelected->setToolTip(name.toHtmlEscaped());
    m_id = id;
    lbl_materialColor->setStyleSheet(QStringLiteral("background-color: ") + colour.name() + QStringLiteral(";"));
    if (extruder == 0)
        lbl_extruder->setText(QStringLiteral("1"));
    else if (extruder == 1)
        lbl_extruder->setText(QStringLiteral("2"));
    m_visible = visible;
    setVisibleLook();
    // From y 1, a height of 37 reaches the bottom of the 38-pixel background, while 36 leaves one
    // grey pixel line under the row whose number equals count.
    const int h = row == count ? 36 : 37;
    const int buttonWidth = narrow ? 139 : 177;
    const int nameWidth = narrow ? 120 : 157;
    bg_objectName->setGeometry(1, 1, narrow ? 140 : 177, h);
    btn_objSelected->setGeometry(0, 0, buttonWidth, h);
    lbl_objName->setGeometry(20, 9, nameWidth, 21);
    bg_extruder->setGeometry(142, 1, 36, h);
    bg_visible->setGeometry(179, 1, 36, h);
    // Wide rows cover the extruder column with the name.
    btn_extruderSwitch->setVisible(narrow);
    // Comes after the extruder text is set, because a locked second extruder overrides it with 1.
    // The lookup needs m_view and m_id from above.
    if (m_view && m_view->extruder2Locked() && findObject()) {
        btn_extruderSwitch->setEnabled(false);
        lbl_extruder->setText(QStringLiteral("1"));
    } else {
        btn_extruderSwitch->setEnabled(true);
    }
    // Shortens by average character width, using the button width just set. With 40 characters
    // measuring 278 pixels and a width of 139, 139 * 40 / 278 gives 20, less 6 leaves 14
    // characters plus the dots. The lower bound of 0 matters because QString::left returns the
    // whole string for a negative count.
    const int textWidth = QFontMetrics(lbl_objName->font()).horizontalAdvance(name);
    const int width = btn_objSelected->width();
    if (textWidth > width && !name.isEmpty())
        lbl_objName->setText(name.left(std::max(0, width * name.size() / textWidth - 6)) + QStringLiteral("..."));
    else
        lbl_objName->setText(name);
    lbl_objName->setToolTip(name.toHtmlEscaped());
}

void object_list_item::setSelectedLook(bool selected)
{
    const QString back = selected ? QStringLiteral("background-color: #CECECE;")
                                  : QStringLiteral("background-color: rgb(237, 238, 238);");
    for (QLabel *l : {bg_objectName, bg_extruder, bg_visible})
        l->setStyleSheet(back);
    btn_extruderSwitch_background->setStyleSheet(
        QStringLiteral("border-image: url(%1ic-print-head.png);color: rgb(237, 238, 238);").arg(Resource) + back);
    btn_visible->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1%2);%3} QToolTip { background-color: #CECECE; }")
                                   .arg(Resource, m_visible ? QStringLiteral("ic-visible.png") : QStringLiteral("ic-unvisible.png"),
                                        back));
}

// Compares ids as decimal text. Null means no view or no match, so callers that test the result
// need no separate check of m_view.
Shape *object_list_item::findObject() const
{
    if (!m_view)
        return nullptr;
    for (Shape *s : m_view->container().expandedObjects())
        if (QString::number(s->id()) == m_id)
            return s;
    return nullptr;
}

void object_list_item::on_btn_objSelected_clicked()
{
    if (!m_view)
        return;
    // Clearing comes first so that selections do not add up; for a hidden object the click ends
    // with nothing selected and no refresh.
    m_view->deselectAll();
    Shape *s = findObject();
    if (s && m_visible) {
        s->setSelected(true);
        m_view->refreshViewAndSelection();
    }
}

void object_list_item::on_btn_extruderSwitch_clicked()
{
    // The nozzle setter below takes no object and works on the selection, so this row's object is
    // selected beforehand.
    on_btn_objSelected_clicked();
    Shape *s = findObject();
    if (!s)
        return;
    if (s->nozzleIndex == 0) {
        m_view->container().setNozzleForSelected(1);
        m_view->objSelectNozzle2();
        lbl_extruder->setText(QStringLiteral("2"));
    } else if (s->nozzleIndex == 1) {
        m_view->container().setNozzleForSelected(0);
        m_view->objSelectNozzle1();
        lbl_extruder->setText(QStringLiteral("1"));
    } else {
        m_view->container().setNozzleForSelected(0);
    }
}

void object_list_item::on_btn_visible_clicked()
{
    if (!m_view)
        return;
    m_view->deselectAll();
    Shape *s = findObject();
    if (!s)
        return;
    // Flipped before the calls below: setVisibleLook picks the icon from it, and
    // on_btn_objSelected_clicked selects only when it is true.
    m_visible = !m_visible;
    s->setVisible(m_visible);
    setVisibleLook();
    if (m_visible)
        on_btn_objSelected_clicked();
    // Undoes the selection made when the object was shown again. UPDATE goes out after the new
    // visibility is set on the object, so slots connected directly see it.
    m_view->deselectAll();
    s->setSelected(false);
    emit UPDATE();
    m_view->refreshViewAndSelection();
    m_view->deselectAll();
    s->setSelected(false);
}

/*
 * Reads the state of the settings widgets below a root into a map keyed by object name, and
 * compares two such maps. take() picks the widgets with isSettingsWidget() and stores what
 * stateOf() reads from each; changedFrom() then relies on WidgetState's equality.
 * shownWidgetNames() uses the same name filter but asks the live widgets, not a snapshot.
 */
#include "tests/panel_support/PanelSnapshot.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QWidget>

namespace {

bool isSettingsWidget(const QString &name)
{
    for (const char *prefix : {"lbl_", "btn_", "lne_", "cbb_", "chk_", "sb_", "rb_"})
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

WidgetState stateOf(const QWidget *w)
{
    WidgetState s;
    s.enabled = w->isEnabled();
    s.shown = !w->isHidden();
    s.toolTip = w->toolTip();
    s.styleSheet = w->styleSheet();
    // The two spin box classes are siblings in Qt, neither derived from the other, so each needs
    // its own cast. A widget of another kind, such as a label, keeps an invalid value and an
    // itemCount of -1.
    if (auto *box = qobject_cast<const QDoubleSpinBox *>(w)) {
        s.value = box->value();
        s.minimum = box->minimum();
        s.maximum = box->maximum();
    } else if (auto *box = qobject_cast<const QSpinBox *>(w)) {
        s.value = box->value();
        s.minimum = box->minimum();
        s.maximum = box->maximum();
    } else if (auto *combo = qobject_cast<const QComboBox *>(w)) {
        s.value = QStringList{QString::number(combo->currentIndex()), combo->currentText()};
        s.itemCount = combo->count();
    } else if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        s.value = button->isChecked();
    }
    return s;
}

} // namespace

bool WidgetState::operator==(const WidgetState &o) const
{
    return value == o.value && minimum == o.minimum && maximum == o.maximum && itemCount == o.itemCount
           && enabled == o.enabled && shown == o.shown && toolTip == o.toolTip && styleSheet == o.styleSheet;
}

PanelSnapshot PanelSnapshot::take(const QWidget *root)
{
    PanelSnapshot snapshot;
    // The search covers all levels below the root but not the root itself. Of widgets sharing a
    // name, the last one found stays in the map.
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (isSettingsWidget(name))
            snapshot.m_states.insert(name, stateOf(w));
    }
    return snapshot;
}

QStringList PanelSnapshot::changedFrom(const PanelSnapshot &before) const
{
    QStringList changed;
    // Walks this snapshot only: a name new since `before` is listed, one that has gone is not.
    for (auto it = m_states.cbegin(); it != m_states.cend(); ++it)
        if (!before.m_states.contains(it.key()) || before.m_states.value(it.key()) != it.value())
            changed << it.key();
    return changed;
}

QStringList shownWidgetNames(const QWidget *root)
{
    QStringList names;
    for (const QWidget *w : root->findChildren<QWidget *>())
        if (w->isVisibleTo(root) && isSettingsWidget(w->objectName()))
            names << w->objectName();
    names.sort();
    return names;
}

#pragma once
// What a user sees of the settings panel, widget by widget, so that a test
// can compare the panel before and after an action.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

struct WidgetState
{
    QVariant value;      // spin value, combo index and text, check state
    QVariant minimum, maximum;
    int itemCount = -1;  // combo boxes
    bool enabled = false;
    bool shown = false;  // not hidden by the program (independent of the window being shown)
    QString toolTip;
    QString styleSheet;
    bool operator==(const WidgetState &o) const;
    bool operator!=(const WidgetState &o) const { return !(*this == o); }
};

// Every settings widget (object names beginning lbl_, btn_, lne_, cbb_, chk_,
// sb_ or rb_) under the root, by object name.
class PanelSnapshot
{
public:
    static PanelSnapshot take(const QWidget *root);
    const WidgetState &operator[](const QString &name) const { return m_states.find(name).value(); }
    bool contains(const QString &name) const { return m_states.contains(name); }
    // Names whose state differs between the two snapshots.
    QStringList changedFrom(const PanelSnapshot &before) const;

private:
    QMap<QString, WidgetState> m_states;
};

// Object names of the widgets under the root that show whenever the root
// shows, sorted; what a category page shows.
QStringList shownWidgetNames(const QWidget *root);

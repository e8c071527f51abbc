/*
 * Writes values, limits and list items to panel fields without the caller knowing which spin-box
 * class a field has. Each write tries QDoubleSpinBox, then QSpinBox, and leaves other widgets
 * untouched. The list overloads apply the single-field version to their fields in turn.
 */
#pragma once
// Value and range writes on the settings panel's number fields, whichever
// spin-box class the form gives a field.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>

#include <cmath>
#include <initializer_list>

namespace panelvalues {

inline void setValue(QWidget *field, double value)
{
    // Whole-number boxes get the nearest integer with halves away from zero, so 2.5 becomes 3.
    if (auto *d = qobject_cast<QDoubleSpinBox *>(field))
        d->setValue(value);
    else if (auto *i = qobject_cast<QSpinBox *>(field))
        i->setValue(int(std::lround(value)));
}

inline void setValue(std::initializer_list<QWidget *> fields, double value)
{
    for (QWidget *field : fields)
        setValue(field, value);
}

inline void setMinimum(QWidget *field, double minimum)
{
    if (auto *d = qobject_cast<QDoubleSpinBox *>(field))
        d->setMinimum(minimum);
    else if (auto *i = qobject_cast<QSpinBox *>(field))
        i->setMinimum(int(std::lround(minimum)));
}

inline void setMaximum(QWidget *field, double maximum)
{
    if (auto *d = qobject_cast<QDoubleSpinBox *>(field))
        d->setMaximum(maximum);
    else if (auto *i = qobject_cast<QSpinBox *>(field))
        i->setMaximum(int(std::lround(maximum)));
}

// A range: its tool tip, then the maximum, then the minimum.
inline void setRange(QWidget *field, const QString &toolTip, double minimum, double maximum)
{
    field->setToolTip(toolTip);
    // Setting the minimum last lets it win a conflict: minimum 10 with maximum 5 leaves both ends
    // at 10. Qt also pulls the current value into the new limits, which can emit change signals.
    setMaximum(field, maximum);
    setMinimum(field, minimum);
}

inline void setRange(std::initializer_list<QWidget *> fields, const QString &toolTip, double minimum, double maximum)
{
    for (QWidget *field : fields)
        setRange(field, toolTip, minimum, maximum);
}

inline void setItems(QComboBox *combo, const QStringList &items, int index)
{
    // Clearing and refilling can change the current index before the final one is set, so
    // connected slots may see passing values.
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(index);
}

} // namespace panelvalues

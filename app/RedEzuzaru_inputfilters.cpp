// Keyboard focus and event filtering of the window's input fields.

#include "app/RedEzuzaru.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QToolButton>

void RedEzuzaru::installInputEventFilters()
{
    for (QSpinBox *box : findChildren<QSpinBox *>()) {
        box->installEventFilter(this);
        box->setFocusPolicy(Qt::StrongFocus);
    }
    for (QDoubleSpinBox *box : findChildren<QDoubleSpinBox *>()) {
        box->installEventFilter(this);
        box->setFocusPolicy(Qt::StrongFocus);
    }
    for (QComboBox *box : findChildren<QComboBox *>()) {
        box->installEventFilter(this);
        box->setFocusPolicy(Qt::StrongFocus);
    }
    for (QToolButton *button : findChildren<QToolButton *>())
        button->installEventFilter(this);
}

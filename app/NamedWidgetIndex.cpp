/*
 * Sorts the names under a root into unique ones, answered from a hash, and repeated ones, left to
 * findChild.
 */
#include "app/NamedWidgetIndex.h"

#include <QWidget>

NamedWidgetIndex::NamedWidgetIndex(QWidget *root)
    : root(root)
{
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    unique.reserve(widgets.size());
    for (QWidget *widget : widgets) {
        const QString name = widget->objectName();
        if (name.isEmpty() || shared.contains(name))
            continue;
        // Of three widgets with one name, the first enters unique, the second moves the name to
        // shared, the third is skipped above.
        if (unique.contains(name)) {
            unique.remove(name);
            shared.insert(name);
        } else {
            unique.insert(name, widget);
        }
    }
}

QWidget *NamedWidgetIndex::find(const QString &name) const
{
    if (shared.contains(name))
        return root->findChild<QWidget *>(name);
    return unique.value(name);
}

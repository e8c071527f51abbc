#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class QWidget;

// Finds widgets under a root by object name, as QObject::findChild does, but
// after a single walk of the tree: a pass that looks up hundreds of names in
// the main window would otherwise walk its thousands of widgets once per name.
// Meant for one pass; widgets made or deleted after the walk are not seen.
class NamedWidgetIndex
{
public:
    explicit NamedWidgetIndex(QWidget *root);

    // The widget findChild<QWidget *>(name) would give, or nullptr.
    QWidget *find(const QString &name) const;

private:
    QWidget *root;
    QHash<QString, QWidget *> unique;
    // Names more than one widget carries: findChild decides which one.
    QSet<QString> shared;
};

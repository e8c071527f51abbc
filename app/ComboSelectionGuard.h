#pragma once

#include <QPointer>
#include <QVector>

class QComboBox;
class QWidget;

// Keeps the current index of every combo box under a widget while the guard
// lives. The form's retranslation puts several combo boxes back on their
// first item (it sets their current text again); wrapped in this guard, a
// language change leaves every selection as it was and emits no index
// change for it.
class ComboSelectionGuard
{
public:
    explicit ComboSelectionGuard(QWidget *root);
    ~ComboSelectionGuard();

    ComboSelectionGuard(const ComboSelectionGuard &) = delete;
    ComboSelectionGuard &operator=(const ComboSelectionGuard &) = delete;

private:
    struct KeptSelection
    {
        QPointer<QComboBox> combo;
        int index;
        bool signalsWereBlocked;
    };
    QVector<KeptSelection> kept;
};

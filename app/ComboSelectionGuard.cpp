/*
 * Saves each index and signal state in the constructor and restores both in the destructor.
 */
#include "app/ComboSelectionGuard.h"

#include <QComboBox>

ComboSelectionGuard::ComboSelectionGuard(QWidget *root)
{
    const QList<QComboBox *> combos = root->findChildren<QComboBox *>();
    kept.reserve(combos.size());
    for (QComboBox *combo : combos)
        kept.append({combo, combo->currentIndex(), combo->blockSignals(true)});
}

ComboSelectionGuard::~ComboSelectionGuard()
{
    for (const KeptSelection &selection : kept) {
        if (!selection.combo)
            continue;
        if (selection.index < selection.combo->count())
            selection.combo->setCurrentIndex(selection.index);
        // After the index, so that restoring it emits nothing either; a combo box blocked before
        // the guard stays blocked.
        selection.combo->blockSignals(selection.signalsWereBlocked);
    }
}

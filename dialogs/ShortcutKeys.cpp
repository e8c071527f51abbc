#include "dialogs/ShortcutKeys.h"

ShortcutKeys::ShortcutKeys(QWidget *parent)
    : QDialog(parent)
{
}

// The About box and the shortcut-key map, opened from the tool bar. Neither
// runs a loop of its own (see ModalWithoutLoop.h).

#include "app/RedEzuzaru.h"

#include "app/ModalWithoutLoop.h"
#include "app/core/ProcessState.h"
#include "dialogs/About.h"
#include "dialogs/ShortcutKeys.h"

void RedEzuzaru::on_btn_About_clicked()
{
    if (widget_OpenRecently->isVisible())
        widget_OpenRecently->hide();
    if (widget_OpenRecently_GcodeV->isVisible())
        widget_OpenRecently_GcodeV->hide();
    // The earlier box stays a child of the window.
    aboutDialog = new About(this);
    aboutDialog->move(x() + (width() - aboutDialog->width()) / 2, y() + (height() - aboutDialog->height()) / 2);
    aboutDialog->setModal(true);
    if (dialogRunner)
        dialogRunner(*aboutDialog);
    else
        voz::showModalWithoutLoop(*aboutDialog);
}

void RedEzuzaru::on_btn_Hotkeys_clicked()
{
    shortcutKeysDialog = new ShortcutKeys(this);
    shortcutKeysDialog->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    shortcutKeysDialog->setMinimumSize(790, 600);
    shortcutKeysDialog->setMaximumSize(790, 600);
    shortcutKeysDialog->layoutWidgets();
    shortcutKeysDialog->setModal(true);
    shortcutKeysDialog->move(x() + (width() - shortcutKeysDialog->width()) / 2,
                             y() + (height() - shortcutKeysDialog->height()) / 2);
    shortcutKeysDialog->loadShortcutMap(uiLanguage);
    if (dialogRunner)
        dialogRunner(*shortcutKeysDialog);
    else
        voz::showModalWithoutLoop(*shortcutKeysDialog);
}

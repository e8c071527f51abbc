#pragma once
// Which of the main window's two notice overlays has a notice's page up.
// The first serves the slicing, print and ink notices, the second model
// loading and failed slicing; each notice's page is shown only by its own.

#include "app/RedEzuzaru.h"
#include "dialogs/MaskDialog.h"
#include "dialogs/MaskDialogForm.h"

#include <QStackedWidget>

// The overlay page of each notice number 0 to 12.
inline int noticePage(int notice)
{
    static const int pages[13] = {0, 1, 2, 3, 3, 4, 5, 4, 6, 7, 8, 9, 10};
    return notice >= 0 && notice < 13 ? pages[notice] : -1;
}

// 1 or 2: the overlay that alone shows the notice's page; 0 when none does,
// 3 when both do.
inline int overlayShowingNotice(RedEzuzaru &window, int notice)
{
    const auto shows = [notice](MaskDialog *overlay) {
        return overlay && overlay->form()->stackedWidget->currentIndex() == noticePage(notice);
    };
    return (shows(window.maskDialog.existing()) ? 1 : 0) + (shows(window.maskDialog2.existing()) ? 2 : 0);
}

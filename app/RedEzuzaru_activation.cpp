// The main window's first activation and every language change: the layout
// the form cannot express.

#include "app/RedEzuzaru.h"
#include "app/StatusLineText.h"
#include "printer/VidIdodUzeziR.h"
#include "tools/frame_object_list.h"

#include <QEvent>
#include <QHeaderView>
#include <QTabBar>
#include <QTreeWidget>

void RedEzuzaru::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    const bool firstActivation = event->type() == QEvent::ActivationChange && !firstActivationDone;
    if (event->type() != QEvent::LanguageChange && !firstActivation)
        return;
    if (firstActivation)
        finishFirstActivation();
    else
        retranslateStatusLine(lbl_busyProgress);
    applyLanguageLayout();
}

// The panel's tab widgets are page stacks switched by code; their tab bars
// carry placeholder texts and are never shown to the user.
void RedEzuzaru::finishFirstActivation()
{
    firstActivationDone = true;
    // A dashboard not made yet shows when it is made.
    if (dashboard) {
        dashboard->move(0, 0);
        dashboard->show();
    }
    for (QTreeWidget *tree : {treeWidget, treeWidget2}) {
        tree->setColumnCount(1);
        tree->header()->resizeSection(0, 290);
    }
    treeWidget->setHeaderLabel(QStringLiteral("one"));
    tabWidget->tabBar()->hide();
    tabWidget_2->tabBar()->hide();
    treeWidget_Setup->hide();
    if (objectList)
        objectList->resize(objectList->width(), widgetPrinterDetails->height());
}

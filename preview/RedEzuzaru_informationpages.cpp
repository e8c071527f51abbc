// Construction-time set-up of the print-information pages and the material
// choice of the slicing-parameter page.

#include "app/RedEzuzaru.h"

#include "preview/objectInfoPro.h"

#include <QLabel>
#include <QScrollBar>
#include <QStringListModel>

void RedEzuzaru::setUpInformationPages()
{
    // The thin scroll bars offer no useful context menu.
    scrollArea_ObjectInfo->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    scrollArea_ObjectInfo_Pro->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // One print-information panel per page of the two-nozzle host: advanced
    // layout for nozzle 1 and 2, then basic layout for nozzle 1 and 2. They are
    // children placed at the page origin, not layout items; the window sizes
    // them to fill the page above the BACK strip.
    QWidget *const hostPages[4] = {stackedWidget_objectInfoProPage1, stackedWidget_objectInfoProPage2,
                                   stackedWidget_objectInfoBasicPage1, stackedWidget_objectInfoBasicPage2};
    for (int i = 0; i < 4; ++i) {
        printInfoPanels[i] = new objectInfoPro(hostPages[i]);
        printInfoPanels[i]->resize(informationPageSize() - QSize(0, 61));
    }

    // Values come from print files: shown as text, never as markup.
    for (QWidget *page : {page_ObjectInfo, page_ObjectInfoPro})
        for (QLabel *label : page->findChildren<QLabel *>())
            if (label->objectName().contains(QLatin1String("Value")))
                label->setTextFormat(Qt::PlainText);

    materialListModel = new QStringListModel(this);
    cbb_materialProfile1->setModel(materialListModel);
}

// A stack lays out only the page it shows: a page not shown yet, or not
// since the window last changed size, takes the stack's size when shown.
QSize RedEzuzaru::informationPageSize()
{
    if (panel->currentWidget() == page_objectInfo_new)
        return page_objectInfo_new->size();
    return panel->contentsRect().size();
}

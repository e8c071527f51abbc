// Construction-time set-up of the print-information pages and the material
// choice of the slicing-parameter page; the two-nozzle information panels,
// made on first use.

#include "app/RedEzuzaru.h"

#include "app/ScreenDensity.h"
#include "preview/PrintInformationPanels.h"
#include "preview/objectInfoPro.h"

#include <QLabel>
#include <QScrollBar>
#include <QStringListModel>

void RedEzuzaru::setUpInformationPages()
{
    // The thin scroll bars offer no useful context menu.
    scrollArea_ObjectInfo->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    scrollArea_ObjectInfo_Pro->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // Values come from print files: shown as text, never as markup.
    for (QWidget *page : {page_ObjectInfo, page_ObjectInfoPro})
        for (QLabel *label : page->findChildren<QLabel *>())
            if (label->objectName().contains(QLatin1String("Value")))
                label->setTextFormat(Qt::PlainText);

    materialListModel = new QStringListModel(this);
    cbb_materialProfile1->setModel(materialListModel);
}

// One panel per page of the two-nozzle host: advanced layout for nozzle 1
// and 2, then basic layout for nozzle 1 and 2. They are children placed at
// the page origin, not layout items; the window sizes them to fill the page
// above the BACK strip.
bool voz::makeNextPrintInformationPanel(RedEzuzaru &window, int file)
{
    QWidget *const hostPages[4] = {window.stackedWidget_objectInfoProPage1, window.stackedWidget_objectInfoProPage2,
                                   window.stackedWidget_objectInfoBasicPage1, window.stackedWidget_objectInfoBasicPage2};
    for (int i = 0; i < 4; ++i) {
        // Panels 0 and 2 show file 1, panels 1 and 3 file 2.
        if (window.printInfoPanels[i] || (file > 0 && i % 2 != file - 1))
            continue;
        auto *infoPanel = new objectInfoPro(hostPages[i]);
        // As the window's own widgets are at start-up.
        shrinkLateWidgetFonts(infoPanel);
        infoPanel->resize(window.informationPageSize() - QSize(0, 61));
        QObject::connect(infoPanel, &objectInfoPro::switchInfo, &window, &RedEzuzaru::switchInfo);
        // A child made after its window was shown stays hidden unless told.
        infoPanel->show();
        window.printInfoPanels[i] = infoPanel;
        return true;
    }
    return false;
}

void voz::ensurePrintInformationPanels(RedEzuzaru &window, int file)
{
    while (makeNextPrintInformationPanel(window, file)) {
    }
}

// A stack lays out only the page it shows: a page not shown yet, or not
// since the window last changed size, takes the stack's size when shown.
QSize RedEzuzaru::informationPageSize()
{
    if (panel->currentWidget() == page_objectInfo_new)
        return page_objectInfo_new->size();
    return panel->contentsRect().size();
}

// Opening the print-file information from the print page and leaving it by
// its BACK buttons.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "preview/PreviewModelCodes.h"
#include "preview/PrintInformationPanels.h"
#include "preview/objectInfoPro.h"

namespace {

// Pages of the side panel the information buttons move between.
enum SidePanelPage { PrintPage = 1, BasicInformationPage = 2, ProInformationPage = 3, TwoNozzleInformationPage = 6 };

} // namespace

void RedEzuzaru::on_btn_ObjectInformation_clicked()
{
    // The two large two-nozzle models print synchronously from one file per
    // nozzle: their information is the four-panel stack, one panel per
    // nozzle and layout. Any other file keeps the ordinary pages.
    const int firstPanel = basicMode ? 2 : 0;
    voz::ensurePrintInformationPanels(*this);
    if (!isDualHeadModel(printFileModelCode)) {
        panel->setCurrentIndex(basicMode ? BasicInformationPage : ProInformationPage);
        return;
    }
    if (isSyncPrinting) {
        panel->setCurrentIndex(TwoNozzleInformationPage);
        stackedWidget_objectInfoPro->setCurrentIndex(firstPanel);
    } else {
        panel->setCurrentIndex(basicMode ? BasicInformationPage : ProInformationPage);
    }
    // The panels are plain children of their pages: they follow the page's
    // size only when told, leaving the BACK strip free below them.
    for (int i = firstPanel; i < firstPanel + 2; ++i)
        if (printInfoPanels[i])
            printInfoPanels[i]->resize(informationPageSize() - QSize(0, 62));
}

void RedEzuzaru::leaveObjectInformation()
{
    panel->setCurrentIndex(PrintPage);
    stackedWidget_print_dashboard->setCurrentIndex(1);
}

void RedEzuzaru::on_btn_ObjectInfoBack_clicked()
{
    leaveObjectInformation();
}

void RedEzuzaru::on_btn_ObjectInfoProBack_clicked()
{
    leaveObjectInformation();
}

void RedEzuzaru::on_btn_ObjectInfoProBack_2_clicked()
{
    leaveObjectInformation();
}

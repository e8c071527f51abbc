// The PRINT and DASHBOARD tabs: which side shows, the printer strip's
// sizes, and the polls that run only while the dashboard side is shown.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/PluginSliderWidget.h"
#include "printer/SideTabs.h"
#include "printer/VidIdodUzeziR.h"
#include "printer/PacedWait.h"

#include <QTabBar>
#include <QTimer>

bool RedEzuzaru::fixedNozzleModel() const
{
    for (const char *model : {"VozovezA10", "do1VE0D0", "tsF1W0A0", "ZezovorUZ10", "DudidarER10", "tsF1WSA0"})
        if (currentModelCode().contains(QLatin1String(model)))
            return true;
    return false;
}

void RedEzuzaru::setStripSizes(bool printSide)
{
    const int narrower = printSide ? 0 : 37;
    btn_PleaseSelectPrinter->resize(331 - narrower, 51);
    cbb_SelectPrinter->resize(370 - narrower, 71);
    lbl_SelectPrintBack->resize(351 - narrower, 51);
    lbl_SelectedPrinterNameSub->resize(300 - narrower, 25);
}

void RedEzuzaru::stopStatusPolls()
{
    dashboardPollingDue = false;
    if (dashboard)
        dashboard->stopPolling();
    stopScheduledListener();
    stopWifiTimer();
    stopSerialTimer();
}

// The whole preview shows again and no longer follows a print.
void RedEzuzaru::resetPreviewFollowing()
{
    tickTimer->stop();
    for (GcodeDrawer *drawer : gcodeDrawers) {
        drawer->lowerLayers = false;
        drawer->setCurrentLayer(0);
    }
    widget_Slider_2->setValue(widget_Slider_2->maximum());
}

void RedEzuzaru::on_tabSwitchWidget_tabBarClicked(int index)
{
    if (index == 0) {
        widgetSelectPrinter->show();
        lbl_NozzleSettingName->show();
        lbl_NozzleSettingBack->show();
        btn_NozzleSetting->setVisible(!fixedNozzleModel());
        showPrintSideTabs(tabSwitchWidget, tabSwitchWidget_Print);
        widgetSelectPrinter->setMinimumHeight(100);
        setStripSizes(true);
        // The page goes with its tab: the flush's frame shows both.
        if (returnToBeforePrint) {
            panel->setCurrentIndex(1);
            stackedWidget_print_dashboard->setCurrentIndex(1);
        } else {
            tabWidget->setCurrentIndex(0);
        }
        if (voz::flushEventsHoldingInput() == voz::WaitEnd::Closing)
            return;
        resetPreviewFollowing();
        if (advancedGcodeView) {
            widgetSwitchMode_3->hide();
            widget_AdvancedGcodeView_GL->show();
        } else {
            widgetSwitchMode_3->show();
        }
    } else if (index == 1) {
        selectSideTab(tabSwitchWidget, 1);
        tabSwitchWidget_Print->setCurrentIndex(1);
        tabWidget->setCurrentIndex(1);
        widgetSelectPrinter->setMinimumHeight(70);
        for (QWidget *w : {static_cast<QWidget *>(lbl_NozzleSettingBack), static_cast<QWidget *>(lbl_NozzleSettingName),
                           static_cast<QWidget *>(lbl_NozzleSetting_Dual), static_cast<QWidget *>(btn_NozzleSetting)})
            w->hide();
        if (dashboard && dashboard->isWirelessSettingShown())
            widgetSelectPrinter->hide();
        if (voz::flushEventsHoldingInput() == voz::WaitEnd::Closing)
            return;
        printFollowLayer = 0;
        tickTimer->start(5000);
    }
    refreshNozzleInfoPanel();
}

void RedEzuzaru::on_tabSwitchWidget_Print_tabBarClicked(int index)
{
    if (index == 0) {
        lbl_NozzleSettingBack->show();
        btn_NozzleSetting->setVisible(!fixedNozzleModel());
        tabSwitchWidget->setCurrentIndex(0);
        selectSideTab(tabSwitchWidget_Print, 0);
        tabWidget->setCurrentIndex(0);
        widgetSelectPrinter->setMinimumHeight(100);
        if (voz::flushEventsHoldingInput() == voz::WaitEnd::Closing)
            return;
        resetPreviewFollowing();
        if (!advancedGcodeView) {
            widgetSwitchMode_3->show();
        } else {
            widget_AdvancedGcodeView_GL->setValue(widget_AdvancedGcodeView_GL->maximum());
            widget_AdvancedGcodeView_GL->show();
        }
    } else if (index == 1) {
        selectSideTab(tabSwitchWidget, 1);
        tabWidget->setCurrentIndex(1);
        selectSideTab(tabSwitchWidget_Print, 1);
        for (QWidget *w : {static_cast<QWidget *>(lbl_NozzleSettingBack), static_cast<QWidget *>(lbl_NozzleSettingName),
                           static_cast<QWidget *>(lbl_NozzleSetting_Dual), static_cast<QWidget *>(btn_NozzleSetting)})
            w->hide();
        widgetSelectPrinter->setMinimumHeight(70);
        // The page goes with its tab: the flush's frame shows both.
        panel->setCurrentIndex(0);
        stackedWidget_print_dashboard->setCurrentIndex(0);
        if (voz::flushEventsHoldingInput() == voz::WaitEnd::Closing)
            return;
        returnToBeforePrint = true;
        printFollowLayer = 0;
        tickTimer->start(5000);
    }
}

void RedEzuzaru::on_tabSwitchWidget_Print_currentChanged(int index)
{
    setStripSizes(index == 0);
    if (index == 0)
        stopStatusPolls();
    else
        startDashboardPolling();
}

void RedEzuzaru::on_tabWidget_currentChanged(int index)
{
    if (index == 0) {
        for (QWidget *w : {static_cast<QWidget *>(ExportWidget), static_cast<QWidget *>(widget_exportMain),
                           static_cast<QWidget *>(btn_hide)})
            w->show();
        setStripSizes(true);
        ProgressWidget->show();
        line_5->show();
        stopStatusPolls();
        return;
    }
    if (!hostPrintFileRequest) {
        for (QWidget *w : {static_cast<QWidget *>(ExportWidget), static_cast<QWidget *>(widget_exportMain),
                           static_cast<QWidget *>(btn_hide), static_cast<QWidget *>(ProgressWidget),
                           static_cast<QWidget *>(line_5)})
            w->hide();
    } else {
        ProgressWidget->hide();
        line_5->show();
    }
    startDashboardPolling();
}

// A switch to the dashboard side before the window is shown must not build
// the dashboard there: that would hold the window back by its whole
// construction, and its first poll is five seconds away anyway. Until the
// window is shown and drawn the polls are only marked due.
void RedEzuzaru::startDashboardPolling()
{
    if (!dashboard && !firstFrameShown && !isVisible()) {
        dashboardPollingDue = true;
        return;
    }
    // Made now, if not made ahead, the dashboard (without its pages, which
    // are made on their first use) comes whole in the frame that shows its
    // side.
    dashboardPollingDue = false;
    dashboard->startPolling();
}

bool RedEzuzaru::makeDashboardAhead()
{
    if (dashboard)
        return false;
    dashboard.get();
    return true;
}

void RedEzuzaru::startDueDashboardPolling()
{
    firstFrameShown = true;
    // Called as the first frame is handed to the screen: the dashboard is
    // made from the event loop, not inside that hand-over.
    if (dashboardPollingDue)
        QTimer::singleShot(0, this, [this] {
            if (dashboardPollingDue)
                startDashboardPolling();
        });
}

void RedEzuzaru::setProgressbarText(int value)
{
    lbl_ProgressValue->setText(QString::number(value) + QLatin1Char('%'));
}

void RedEzuzaru::setDashboardStatus()
{
    dashboardPlaced = false;
}

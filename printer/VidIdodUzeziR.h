#pragma once

#include "app/LazyChild.h"
#include "printer/PacedWait.h"
#include "records/ModelTables.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <vector>

class DashboardComplete;
class DashboardError;
class ExtruderClean;
class ExtruderInfo;
class FilamentInfo;
class FilamentLoad;
class FilamentUnload;
class FirmwareUpgrade;
class ListenThread_db;
class PrintQueue;
class PrinterInfo;
class PrinterMonitor;
class QLabel;
class QPushButton;
class QTimer;
class SetupCalibrate;
class SetupInfo;
class SetupJog;
class SetupOthers;
class SetupZOffset;
class WirelessSetting;
class WirelessSetup;

namespace Ui {
class VidIdodUzeziR;
}

// The printer dashboard: the selected printer's live state (status, progress,
// temperatures, filament, ink, connection), print control, the menus and
// every printer page opened from it. While polling, a worker asks the library
// for one status pass every 5 s and the display is redrawn from the result.
class VidIdodUzeziR : public QWidget
{
    Q_OBJECT

public:
    explicit VidIdodUzeziR(QWidget *parent = nullptr);
    ~VidIdodUzeziR() override;

    Ui::VidIdodUzeziR *ui = nullptr;
    PrinterInfo *printerInfo = nullptr;
    // Cleared while the main window runs a status pass of its own; ticks
    // then poll but do not redraw.
    bool refreshEnabled = false;
    QString currentLanguage;

    // The pages opened from the dashboard, each made on its first use or
    // earlier, one at a time, while the window is idle (makeNextPage): made
    // all with the dashboard, they held the window for most of its making.
    LazyChild<ExtruderClean> extruderClean;
    LazyChild<ExtruderInfo> extruderInfo;
    LazyChild<FilamentLoad> filamentLoad;
    LazyChild<FilamentUnload> filamentUnload;
    LazyChild<FilamentInfo> filamentInfo;
    LazyChild<SetupJog> setupJog;
    LazyChild<SetupInfo> setupInfo;
    LazyChild<SetupOthers> setupOthers;
    LazyChild<SetupZOffset> setupZOffset;
    LazyChild<SetupCalibrate> setupCalibrate;
    LazyChild<DashboardComplete> dashboardComplete;
    LazyChild<WirelessSetup> wirelessSetup;
    LazyChild<WirelessSetting> wirelessSetting;
    LazyChild<DashboardError> dashboardError;
    LazyChild<FirmwareUpgrade> firmwareUpgrade;
    LazyChild<PrintQueue> printQueue;
    LazyChild<PrinterMonitor> printerMonitor;
    QTimer *pollTimer = nullptr;
    // Between two status passes while the dashboard polls; a test that
    // follows a print through several states may shorten it.
    int pollIntervalMs = 5000;
    QList<QPushButton *> hoverButtons;
    bool completeRequested = false;
    bool cancelRequested = false;
    ModelNameTable modelNameTable;
    ModelCodeTable modelCodeTable;
    ListenThread_db *pollWorker = nullptr;
    int mainWindowWidth = 0;
    int mainWindowHeight = 0;
    float mainWindowX = 0;
    float mainWindowY = 0;
    bool infoOnlyMenus = false;

    // The 5000 ms poll, run while the print side is shown.
    void startPolling();
    void stopPolling();
    bool isPolling() const;
    void setMainWindowGeometry(int width, int height, float x, float y);
    void hideAllPages();
    // The window has given the dashboard the fonts and the language of
    // widgets made after it was shown; pages made later get them too.
    void fitLateWidgets();
    // Makes the next page not made yet; false when all are made.
    bool makeNextPage();

    // The running print, read by the main window's tick.
    int currentLayer() const;
    int printerStatusCode() const;
    double totalFilament() const;
    int totalLayers() const;

    // Redraws the display from printerInfo; true when the menus may be used.
    bool refreshDashboard();
    void showConnectionState(bool ready);

    // Whether the device set-up (wireless) pages are open.
    bool isWirelessSettingShown() const;

    // How long a print-control request waits for the printer to confirm,
    // before the buttons come back with a message (scaled like every paced wait).
    static constexpr int kConfirmationBoundMs = voz::kConfirmationBoundMs;

public slots:
    void SelectPrinterbyIP2(QString ip);
    void timerMenuTick();
    void leftFWUpgrade();
    void showPrinterList();
    void ChangeToOffline(QString printer);
    void ScanVURDevice();
    bool DetectErrorCode(bool allow0008_0028);

    void on_btn_Pause_clicked();
    void on_btn_Resume_clicked();
    void on_btn_Cancel_clicked();
    void on_btn_Complete_clicked();
    void on_btn_Extruder_Image_clicked();
    void on_btn_Filament_Image_clicked();
    void on_btn_SetUp_Image_clicked();
    void on_btn_SetUp_Image_Dual_clicked();
    void on_btn_SubMenu_Close_0_clicked();
    void on_btn_SubMenu_Close_1_clicked();
    void on_btn_SubMenu_Close_2_clicked();
    void on_btn_SubMenu_Close_4_clicked();
    void on_btn_SetUp_DownNext_clicked();
    void on_btn_Extruder_CleanNozzle_Image_clicked();
    void on_btn_Extruder_Info_Image_clicked();
    void on_btn_Extruder1_Image_clicked();
    void on_btn_Extruder2_Image_clicked();
    void on_btn_Filament_Info_Image_clicked();
    void on_btn_Filament1_Image_clicked();
    void on_btn_Filament2_Image_clicked();
    void on_btn_Filament_Load_Image_clicked();
    void on_btn_Filament_UnLoad_Image_clicked();
    void on_btn_SetUp_Cal_Image_clicked();
    void on_btn_SetUp_Jog_Image_clicked();
    void on_btn_SetUp_Zoff_Image_clicked();
    void on_btn_SetUp_Others_Image_clicked();
    void on_btn_SetUp_Info_Image_clicked();
    void on_btn_WirelessSetup_Info_Image_clicked();
    void on_btn_WifiBox_Image_clicked();
    void on_btn_Connecting_WB_clicked();
    void on_btn_PrintQueue_clicked();
    void on_btn_FwUpgrade_Image_clicked();
    void on_btn_Camera_Image_clicked();
    void on_btn_ContactUs_clicked();
    void on_btn_NeedHelp_clicked();
    void on_btn_FindMoreTips_clicked();
    void on_btn_OnlineGallery_clicked();
    void on_btn_TroubleshootOffline_clicked();
    void on_btn_TroubleshootOffline_2_clicked();
    void on_btn_ErrorDetail_Left_clicked();
    void on_btn_ErrorDetail_Right_clicked();
    void on_btn_ErrorDetailBack_clicked();

signals:
    void leaveFWUpgrade();
    void dashboardfuncShow();
    void dashboardfuncHide();
    void switchToApMode(QString printer);
    void AddPrinter_ProX(QStringList names);
    void SelectPrinterbyIP(QString ip);
    // The user confirmed a print the dashboard showed finished.
    void finishedPrintConfirmed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Construction steps.
    void preparePages();
    template <class Page>
    void preparePage(LazyChild<Page> &page, std::function<void(Page *)> wire = {});
    // A page made after the dashboard: as the pages made with it were.
    void fitLatePage(QWidget *page, std::size_t place);
    // The pages made so far, in their stacking order.
    QList<QWidget *> madePages() const;
    bool anyPageShown(std::initializer_list<QWidget *> pages) const;
    void adjustFontsToScreen();
    // Refresh steps.
    void showPrinterIdentity();
    bool showWifiBoxSection();
    void showJobCount();
    void showTemperatures();
    void showFilamentCards();
    void showConnectionIcon();
    void showProgressAndTimes(QString *percentText);
    void showInkLevels();
    void showFirmwareNotice();
    QString errorMessageAndCode();
    void showErrorDisplay(const QString &message);
    bool showStatusDisplay(const QString &percentText);
    void showOfflineDisplay();
    void chooseLayout();
    void showWarning(const QString &text, bool wide);
    void setStatusLine(const char *back, const char *textColour, const QString &text, const char *light);
    // Print control: disables the buttons, sends the request, waits for the
    // printer's confirming status; returns the library's result.
    int runPrintRequest(const QList<QPushButton *> &buttons, int (*request)(), bool pauseBefore, int paceCount,
                        int targetStatus, bool extraEventPass = false);
    // Page openers.
    void openPage(QWidget *page, const std::function<void()> &prepare);
    void placeSubMenu(bool dual);
    void setMenuStyles(QPushButton *white);
    void openHelpLink(const char *hostKind);

    bool selectedCodeContainsCompact() const;
    bool reportedNameStartsWithCompact() const;

    // The finished print.
    void placeCompletePanel();
    void fitTitleToCompleteButton();
    void noteConfirmedPrint();
    // The title area's minimum height before the job-completed button made
    // room for itself; -1 while the button is hidden.
    int titleHeightBeforeComplete = -1;
    // The state of the last redraw, and whose it was.
    int lastShownStatus = 0;
    QString lastShownPrinter;
    // Every page, in its stacking order (the later one above): made yet,
    // and made now.
    struct PagePlace
    {
        std::function<QWidget *()> made;
        std::function<QWidget *()> make;
    };
    std::vector<PagePlace> pagePlaces;
    bool lateWidgetsFitted = false;
};

// Construction and teardown of the main window, in the fixed start-up order.

#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"

#include "account/AccountServices.h"
#include "account/loginprofile.h"
#include "app/core/DataFolderMigration.h"
#include "app/core/PrinterNameMigration.h"
#include "app/core/PrinterCatalogue.h"
#include "app/core/ProcessState.h"
#include "app/core/AppVersion.h"
#include "app/ScreenDensity.h"
#include "app/SlotsByName.h"
#include "app/overlays/Top.h"
#include "app/overlays/TransparentMask.h"
#include "app/overlays/shadow.h"
#include "platform/PowerEvents.h"
#include "controller/interface/RERuzeririzur.h"
#include "dialogs/About.h"
#include "dialogs/FeedBack.h"
#include "dialogs/MaskDialog.h"
#include "dialogs/PreviewModeFunction.h"
#include "dialogs/PrintingModeToolTip.h"
#include "dialogs/Privacy.h"
#include "dialogs/ShortcutKeys.h"
#include "dialogs/SplpshScreen.h"
#include "files/core/MeshToolsPreload.h"
#include "app/core/EventLoopWait.h"
#include "tools/HeightFollower.h"
#include "history/RatingDialog.h"
#include "platform/DataFolder.h"
#include "platform/GlLibraryPreloader.h"
#include "platform/ThreadPriority.h"
#include "preview/GCodeRenderControlTest.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/OriginDrawer.h"
#include "preview/ToolDrawer.h"
#include "preview/objectInfoPro.h"
#include "printer/ListenThread.h"
#include "printer/ListenThread_UDP.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziR.h"
#include "records/TexturedShapeData.h"
#include "slicing/ProfilesDialog.h"
#include "tools/frame_object_list.h"
#include "view/FrameMultisampler.h"
#include "view/ScreenshotPreview_controller.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QIntValidator>
#include <QScrollBar>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSpinBox>
#include <QStringListModel>
#include <QSurfaceFormat>
#include <QTabBar>
#include <QTimer>

#include <utility>

RedEzuzaru::RedEzuzaru(QWidget *parent)
    : QWidget(parent)
{
    // Before the views' first OpenGL context: a software renderer leaves a
    // core to the GUI thread.
    voz::platform::limitSoftwareRasteriserThreads();
    // A frameless top-level window. Set before the form exists: changing the
    // flags of a window full of styled widgets repolishes every one of them.
    setWindowFlags(windowFlags() | Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint
                   | Qt::WindowCloseButtonHint);

    // Members that need no form; the hidden dialogs and helpers are made on
    // their first use.
    toolDrawer = new ToolDrawer();
    setUpDialogMakers();
    archiverPath = QCoreApplication::applicationDirPath() + QStringLiteral("/7z.exe");
    memberServicePath = QStringLiteral("/DEZAdiderar/Members/WITHTOKEN/JSON");
    clientRegisterPath = QStringLiteral("/VURSupport/Support/ClientRegister/JSON");
    updateCheckPath = QStringLiteral("/api2/CheckForUpdates?");
    replyMessageKey = QStringLiteral("retMessage");
    replyCodeKey = QStringLiteral("retCode");
    replyPrivateKeyKey = QStringLiteral("privateKey");
    accountGroupId = QString::fromLatin1(voz::AccountServices::groupId());
    accountSourceName = QStringLiteral("VUDovaduro");
    tokenFileNames = QStringList{QStringLiteral("tokenstore"), QStringLiteral("tokenstorage.key"),
                      QStringLiteral("passkeystorage.key"), QStringLiteral("tokenClientRegister.key")};
    // The preferences, printer-management, About and shortcut-keys dialogs
    // are made by their buttons, a new one per click. The program's Roboto
    // font, which an About box sets, is set here once for the whole run,
    // before any widget is made with the platform's font.
    About::applyProgramFont();

    // Splash, painted before the long work starts.
    splash = new SplpshScreen();
    splash->show();
    // Nothing can close the program before its window is shown; a close
    // would find the window made whole all the same (its release and the
    // entry point's steps use it), and every wait below ends at once.
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        qDebug() << Q_FUNC_INFO << __LINE__ << "closing while the window is made";

    // Keeps the splash alive whenever events are processed below.
    splashTimer = new QTimer();
    connect(splashTimer, &QTimer::timeout, this, &RedEzuzaru::timerSplash);
    splashTimer->start(0);

    // The printer catalogue. The first discovery pass, which mostly waits on
    // the network, starts once the window is shown; the steps that need its
    // printers join it (finishFirstDiscoveryPass).
    readPrinterCatalogueAndInformLibrary();

    // The main window's creation would load the OpenGL stack on this thread;
    // a worker loads it while the form is built, which needs no OpenGL.
    // Started only once the splash is painted: the loader admits one load at
    // a time, and the splash's picture plugins would wait behind it.
    voz::platform::startGlLibraryPreload();

    // The form, and its on_<name>_<signal> slots tied to their widgets.
    setupUi(this);
    voz::connectSlotsByName(this);

    // Surface format of the 3D view.
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::NoProfile);
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(16);
    format.setStencilBufferSize(0);
    objectPreview->setFormat(format);
    // Four samples per pixel, from the view's second frame on.
    new FrameMultisampler(objectPreview, 4);

    // Data folder.
    dataFolder = voz::platform::dataFolderPath();
    voz::platform::ensurePrivateFolder(dataFolder);
    tempModelPath = dataFolder + QStringLiteral("/tempSTLpath.VOZuveza.stl");

    // One-time migrations of earlier versions' records and printer names.
    {
        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        if (!settings.value(QStringLiteral("IsDirMoved"), false).toBool())
            migrateDataFolder();
        voz::migrateStoredPrinterNames(settings);
        voz::dropEmptyPrinterNames(settings);
    }

    // Start-up state of the form, then the invisible holders of the nozzle use.
    hideStartupWidgets({lbl_NewVersion_2, btn_materialProfile1Edit, chk_reduce, lbl_ModelPreviewTitle, lbl_modelPreview});
    nozzleUseSpin1 = new QSpinBox(this);
    nozzleUseSpin1->setVisible(false);
    nozzleUseSpin2 = new QSpinBox(this);
    nozzleUseSpin2->setVisible(false);
    connect(nozzleUseSpin1, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RedEzuzaru::dualModuleUseNozzleRefresh);
    connect(nozzleUseSpin2, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RedEzuzaru::dualModuleUseNozzleRefresh);
    hideStartupWidgets({btn_release, btn_CancelSlice, btn_CancelPrint, btn_CancelSlice_2, chk_SystemFan, chk_SideFan,
                        chk_WarmFan, btn_show, btn_show_2, cbb_Language});
    btn_CloneFile_2->setEnabled(false);
    hideStartupWidgets({lbl_ScaleX, lbl_ScaleY, lbl_ScaleZ, lbl_SyncPrint, btn_SyncPrint, chk_SyncPrint, lbl_NozzleSetting_2, lbl_NozzleSettingName_2,
                        widget_switch_mode, widgetSwitchMode, lbl_Telephone, lbl_Telephone_Value, lbl_Website,
                        lbl_Website_Value, btn_materialSetting_sync1, btn_materialSetting_sync2, widget_switchMode});
    // The panel's tab widgets are page stacks switched by code; their tab
    // bars carry placeholder texts. The window can be on screen before it is
    // first activated, so they are hidden from the start, not only then.
    tabWidget->tabBar()->hide();
    tabWidget_2->tabBar()->hide();
    // The progress sliders only display progress.
    Slider_progressbar->setEnabled(false);
    Slider_progressbar_Print->setEnabled(false);
    widget_Weak->hide();
    lne_ScalePercentage->setValidator(new QIntValidator(1, 1000, lne_ScalePercentage));
    for (QAbstractScrollArea *area : {static_cast<QAbstractScrollArea *>(treeWidget),
                                      static_cast<QAbstractScrollArea *>(treeWidget2),
                                      static_cast<QAbstractScrollArea *>(scrollArea_Dashboard),
                                      static_cast<QAbstractScrollArea *>(BeforePrint_ScrollArea)})
        area->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // Printer state and its listener; the other workers are made per run.
    printerInfo = new PrinterInfo();
    listenThread = new ListenThread();

    // Banner timers.
    bannerTimer = new QTimer();
    bannerCloseTimer = new QTimer();

    // Widgets whose input the window inspects first (the filter itself is
    // the window's eventFilter).
    for (QObject *watched : std::initializer_list<QObject *>{cbb_SelectPrinter, cbb_SelectPrinter_BeforPrint,
                                                             cbb_profiles, btn_ScaleUp, btn_ScaleDown,
                                                             lbl_CostRemaining})
        watched->installEventFilter(this);
    btn_smartlanding->hide();
    stackedWidget_ToolBar->setCurrentIndex(0);
    hideStartupWidgets({btn_strength_analysis, btn_lampShade, btn_decomposition, cb_ShowWeakPart,
                        btn_PleaseSelectPrinter});

    // Overlays; the printer-choice tips are made when first shown.
    transparentMask = new TransparentMask();
    transparentMask->hide();
    hideStartupWidgets({btn_SmartBannerClose, btn_SmartBannerClose_2, btn_Reset});
    // Log-in opens only when start-up has completed.
    btn_UserLogin->setEnabled(false);
    btn_UserLogin_2->setEnabled(false);
    hideStartupWidgets({btn_SwitchUnit, btn_SwitchUnit_2});
    btn_scaleOK->setEnabled(false);
    btn_ManagePrinters->hide();
    for (QWidget *profileButton : {btn_materialProfile1Minus, btn_materialProfile1Save, btn_materialProfile2Minus,
                                   btn_materialProfile2Save})
        profileButton->setEnabled(false);

    // Object list, in its own frame beside the 3D view.
    objectList = new frame_object_list(frame_list_object);
    new HeightFollower(objectList, widgetPrinterDetails);

    // Set-up of the information and parameter pages.
    setUpInformationPages();

    // The material block shows only on the maker's test machines (General
    // page); the Mac log-in buttons have no use on this platform.
    hideStartupWidgets({WG_material, btn_UserLoginMac, btn_UserLoginMac_2, btn_UserLoginMacGL, btn_UserLoginMacGL_2});

    // Folder of the preview pictures and unrated print records.
    QDir().mkpath(dataFolder + QStringLiteral("/RatePrinting"));

    // Enable tick, started by its users.
    enableTickTimer = new QTimer();
    connect(enableTickTimer, &QTimer::timeout, this, &RedEzuzaru::timerEnableTick);

    // The printer details panel sits translucent above the 3D view.
    widgetPrinterDetails->setStyleSheet(QStringLiteral("#widgetPrinterDetails{background: rgb(102,175,255,120;)}"));
    widgetPrinterDetails->raise();

    // The printer list with the printers known so far; the first discovery
    // pass adds its own once joined.
    showPrinterList();
    // The dashboard lives in the dashboard tab; it is made when first used.
    dashboard.setMaker([this] { return makeDashboard(); });

    // Preview drawables.
    originDrawer = new OriginDrawer();
    toolDrawer->setToolPosition(QVector3D(0, 0, 0));
    connectToolpathPreview();

    // Floating panels, then the dialogs that are children of the window,
    // and the print-tab tick.
    hideStartupWidgets({widget_AdvancedGcodeView_STL, widget_AdvancedGcodeView_GL});
    connectAdvancedPreviewPanels();
    btn_Hotkeys->show();
    btn_Hotkeys_2->show();
    hideStartupWidgets({widget_PreviewAllMode_STL, widget_PreviewAllMode_GL});
    connectStateSignals();
    connectObjectSignals();
    installSliderEventFilters();
    // Drop shadows of the floating panels.
    auto addShadow = [](QWidget *widget, double blur, double distance) {
        auto *effect = new shadow(widget);
        effect->setBlurRadius(blur);
        effect->setDistance(distance);
        effect->setColor(QColor(0, 0, 0, 20));
        widget->setAutoFillBackground(true);
        widget->setGraphicsEffect(effect);
    };
    addShadow(stackedWidget_Properties, 10, 3);
    stackedWidget_Properties->hide();
    addShadow(widget_OpenRecently, 15, 6);
    addShadow(widget_OpenRecently_GcodeV, 15, 6);
    printingModeToolTip.setMaker([this] { return makePrintingModeToolTip(); });
    ratingDialog.setMaker([this] { return makeRatingDialog(); });
    widget_switchMode->resize(56, 56);
    for (QWidget *shown : std::initializer_list<QWidget *>{
             lbl_SupportsOverhangThresholdTitle, lbl_SupportsOverhangThresholdValue, lbl_SupportsGapTitle,
             lbl_SupportsGapValue, lbl_SupportsOverhangThresholdTitle_Pro, lbl_SupportsOverhangThresholdValue_Pro,
             lbl_SupportsGapTitle_Pro, lbl_SupportsGapValue_Pro, lbl_ExtendSupportsTitle, lbl_ExtendSupportsValue,
             lbl_ExtendSupportsTitle_Pro, lbl_ExtendSupportsValue_Pro})
        shown->show();
    hideStartupWidgets({lbl_NoticeEstimated_K, lbl_Notice_CurrentInk_C, lbl_Notice_CurrentInk_M,
                        lbl_Notice_CurrentInk_Y, lbl_Notice_CurrentInk_K});
    tickTimer = new QTimer();
    tickTimer->setInterval(5000);
    titleClickTimer = new QTimer(this);
    connectShellSignals();

    // Smaller fonts on dense screens.
    applyScreenDensityFonts();

    // Frameless window over the screen's available area; it follows the
    // system's suspend and resume.
    Window_initial();
    auto *power = new voz::platform::PowerEvents(this);
    connect(power, &voz::platform::PowerEvents::powerEvent, this, &RedEzuzaru::handlePowerEvent);
    setMouseTracking(true);
    // The frame's grey border comes with the form (a style sheet set here
    // would repolish the whole window).
    frame->setMouseTracking(true);
    lbl_WindowTitle->setMouseTracking(true);
    for (QObject *watched : std::initializer_list<QObject *>{lbl_WindowTitle, page_Main, widget_ToolBar,
                                                             btn_modeSwitch, btn_mode1, btn_mode2, btn_mode3,
                                                             btn_mode4, btn_mode5})
        watched->installEventFilter(this);
    setAcceptDrops(true);

    // Files named on the command line open once the 3D view is ready.
    connect(objectPreview, SIGNAL(openGLIsInitialize()), this, SLOT(checkAndRenderModelByInitializeInput()));
    // The mesh tools load once the window has first been drawn (the plate,
    // or the toolpath preview when a print file opens with the program):
    // their load would hold up the start, and the first open would wait for
    // it. The dashboard is made then too, when its polls were left due.
    auto *untilFirstFrame = new QObject(this);
    const auto firstFrame = [this, untilFirstFrame] {
        delete untilFirstFrame;
        preloadMeshTools();
        startDueDashboardPolling();
    };
    connect(objectPreview, &QOpenGLWidget::frameSwapped, untilFirstFrame, firstFrame);
    connect(glwVisualizer, &QOpenGLWidget::frameSwapped, untilFirstFrame, firstFrame);

    // Developer screenshot camera.
    screenshotController = new ScreenshotPreview_controller(this);
    screenshotController->hide();
    hideStartupWidgets({btn_PreviewTest, lne_SupportsGap, pushButton_GCodeControler});

    // Nozzle temperatures and the material list.
    loadNozzleTemp(0);
    btn_Ironing->hide();
    // Every road of the panel hides the Reinforcement row (either form, a
    // setting record in the basic form, a nozzle change, the nozzle modes)
    // and none shows it: the column starts as those roads leave it.
    btn_Reinforcement->hide();

    // Title.
    lbl_WindowTitle->setText(QStringLiteral("VOZazaro"));
    lbl_WindowIcon->setStyleSheet(
        QStringLiteral("background-color:rgb(73,73,73);image:url(:/REDEzuzaru/Resource/vozazaro_icon.png)"));
    cbb_VerSwitch->setCurrentIndex(0);
    lbl_WindowTitle->setText(QStringLiteral("VOZazaro Beta"));

    // The preview's recent-file panel opens on demand; the test
    // widgets stay only on machines that carry the test marker file.
    widget_OpenRecently_GcodeV->hide();
    if (!voz::platform::testMarkerPresent())
        hideStartupWidgets({SWTest_Decrypt, SWTest_Encrypt, cbb_VerSwitch, pushButton_3, pushButton_4});

    // The splash needs no more keeping alive.
    splashTimer->stop();

    // Every preview-mode switcher works on the 3D view.
    PreviewModeFunction::setSceneView(objectPreview);
}

RedEzuzaru::~RedEzuzaru()
{
    // The preview widget only points at the drawables.
    glwVisualizer->clearDrawables();
    qDeleteAll(gcodeDrawers);
    qDeleteAll(viewParsers);
    delete originDrawer;
    delete toolDrawer;
}

// The dashboard, made on its first use: it takes what the window told it
// before it existed (the language, the window's geometry, the first
// activation, the neutral look of a chosen printer).
VidIdodUzeziR *RedEzuzaru::makeDashboard()
{
    auto *board = new VidIdodUzeziR(WDashboard);
    board->hide();
    board->fitLateWidgets();
    connect(board, &VidIdodUzeziR::leaveFWUpgrade, this, &RedEzuzaru::reSelectPrinter);
    // A confirmed print is looked at for its rating at once, not only at the
    // next choice of a printer; the rest of that choice's refresh would reset
    // the slicing panel. Queued: the rating asks the printer itself and runs
    // its dialog, neither of which belongs inside the dashboard's poll tick.
    connect(board, &VidIdodUzeziR::finishedPrintConfirmed, this, &RedEzuzaru::CheckRating, Qt::QueuedConnection);
    connect(board, &VidIdodUzeziR::switchToApMode, this, &RedEzuzaru::ChangeToOffline);
    connect(board, &VidIdodUzeziR::dashboardfuncShow, this, &RedEzuzaru::PrinterListHide);
    connect(board, &VidIdodUzeziR::dashboardfuncHide, this, &RedEzuzaru::PrinterListShow);
    connect(board, &VidIdodUzeziR::AddPrinter_ProX, this, &RedEzuzaru::AutoAddPrinter_ProX);
    connect(board, &VidIdodUzeziR::SelectPrinterbyIP, this, &RedEzuzaru::selectPrinterbyIP);
    board->setMainWindowGeometry(width(), height(), float(x()), float(y()));
    board->refreshEnabled = dashboardRefreshAllowed;
    if (firstActivationDone) {
        board->move(0, 0);
        board->show();
    }
    if (dashboardLookDue)
        applyDashboardNeutralLook(board);
    // Made by another use while its polls wait for the first frame.
    if (dashboardPollingDue) {
        dashboardPollingDue = false;
        board->startPolling();
    }
    return board;
}

// Status passes hold the dashboard's refresh off while they run; the state
// is kept for a dashboard not made yet.
void RedEzuzaru::setDashboardRefresh(bool allowed)
{
    dashboardRefreshAllowed = allowed;
    if (dashboard)
        dashboard->refreshEnabled = allowed;
}

PrintingModeToolTip *RedEzuzaru::makePrintingModeToolTip()
{
    auto *tip = new PrintingModeToolTip(this);
    voz::shrinkLateWidgetFonts(tip);
    tip->setWindowFlags(tip->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    tip->setAttribute(Qt::WA_TranslucentBackground);
    tip->hide();
    return tip;
}

// The rating prompt, made when a finished print is first offered for rating
// (or a test looks at it); it takes the window's height as the window's
// resizes would have given it.
RatingDialog *RedEzuzaru::makeRatingDialog()
{
    auto *dialog = new RatingDialog(this);
    voz::shrinkLateWidgetFonts(dialog);
    dialog->setModal(true);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    if (!testAttribute(Qt::WA_PendingResizeEvent))
        dialog->setGeometry(0, 29, 380, height());
    dialog->setDialogHeight(height());
    dialog->hide();
    connect(dialog, &RatingDialog::callbackHistory, this, &RedEzuzaru::on_btn_History_clicked);
    return dialog;
}

namespace {

// A modal overlay over the window: translucent, hidden until asked for, with
// the dense-screen font steps of widgets made after the window.
template <typename Dialog>
Dialog *asOverlay(Dialog *dialog)
{
    dialog->setModal(true);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    dialog->hide();
    voz::shrinkLateWidgetFonts(dialog);
    return dialog;
}

} // namespace

// The hidden dialogs and helpers the first frame does not need, made on their
// first use with what the constructor used to give them. The window's own
// modal overlays were its children when the start-up font pass ran, so they
// take its dense-screen steps.
MaskDialog *RedEzuzaru::makeNoticeOverlay()
{
    return asOverlay(new MaskDialog(this));
}

void RedEzuzaru::setUpDialogMakers()
{
    const auto overlay = [](auto *dialog) { return asOverlay(dialog); };
    privacyDialog.setMaker([this, overlay] { return overlay(new Privacy(this)); });
    for (LazyChild<MaskDialog> *mask : {&maskDialog, &maskDialog2})
        mask->setMaker([this] { return makeNoticeOverlay(); });
    profilesDialog.setMaker(
        [this, overlay] { return overlay(new ProfilesDialog(this, Qt::Window | Qt::FramelessWindowHint)); });

    // Separate windows of their own, like the constructor made them.
    feedBackDialog.setMaker([] { return new FeedBack(); });
    gcodeRenderControl.setMaker([] { return new GCodeRenderControlTest(); });
    // The account panel; the start-up completion makes it.
    loginProfile.setMaker([this] {
        auto *profile = new loginprofile(this);
        profile->hide();
        return profile;
    });
    // Hidden children of the window: the side panel that holds the preview's
    // render records, and a spare preview-mode switcher.
    gcodeAdvancedView.setMaker([this] {
        auto *view = new GcodeAdvancedView(this);
        view->hide();
        return view;
    });
    previewModeSwitcher.setMaker([this] {
        auto *switcher = new PreviewModeFunction(this);
        switcher->hide();
        return switcher;
    });

    // Making a network manager loads the network back ends.
    for (LazyChild<QNetworkAccessManager> *manager :
         {&accountNetworkManager, &updateNetworkManager, &extraNetworkManager})
        manager->setMaker([this] { return new QNetworkAccessManager(this); });
}

void RedEzuzaru::hideStartupWidgets(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->hide();
}

void RedEzuzaru::readPrinterCatalogueAndInformLibrary()
{
    printerModels = voz::loadBuiltInPrinterModels();
    if (!printerModels.isEmpty())
        initREDezuzarus(printerModels);
}

// Once the window is shown, so that the pass's network work does not delay
// its first frame.
void RedEzuzaru::startFirstDiscoveryPass()
{
    if (firstDiscoveryPassStarted)
        return;
    firstDiscoveryPassStarted = true;
    discoveryThread = new ListenThread_UDP();
    discoveryThread->start(QThread::InheritPriority);
}

// Joins the first discovery pass and lists its printers, once; the thread
// goes with the join. The start-up steps that read the printer list (the
// first printer choice, the last printer's reselection, the printer named on
// the command line) and a press on a printer picker call it first; the
// library's discovery call has no time limit, and the window stays
// responsive meanwhile.
void RedEzuzaru::finishFirstDiscoveryPass()
{
    startFirstDiscoveryPass();
    if (discoveryThread) {
        // The close joins the pass itself, and lists nothing.
        if (voz::waitForThread(discoveryThread) == voz::WaitEnd::Closing)
            return;
        // A press on a printer picker meanwhile may have joined it already.
        if (discoveryThread) {
            discoveryThread->wait();
            delete discoveryThread;
            discoveryThread = nullptr;
            // A selection under way owns the lists; the pass's printers show
            // at the next refresh (a press on a printer picker refreshes them).
            if (!printerSelectionBusy)
                showPrinterList();
        }
    }
    // Start-up's last steps wait for the pass. They run after the caller
    // (a press on a picker, say) is done, never inside it.
    if (afterFirstDiscoveryPass && !discoveryThread)
        QTimer::singleShot(0, this, std::exchange(afterFirstDiscoveryPass, {}));
}

voz::WaitEnd RedEzuzaru::timerSplash()
{
    if (splash)
        splash->setWindowModality(Qt::ApplicationModal);
    return voz::processPendingEvents();
}

void RedEzuzaru::timerEnableTick()
{
    enableTickTimer->stop();
}

void RedEzuzaru::releaseTexturedModels()
{
    for (QVector<TexturedShapeData *> *list : {&texturedModels, &shapeDataListNozzle1, &shapeDataListNozzle2}) {
        qDeleteAll(*list);
        list->clear();
        list->squeeze();
    }
}

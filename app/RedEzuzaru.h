#pragma once

// The main window. One class, implemented across the subsystems it serves:
// each folder holds the RedEzuzaru methods of its own concern
// (app/RedEzuzaru_*.cpp for the shell, slicing/RedEzuzaru_*.cpp for slicing,
// and so on). Members and slots are grouped here by the same concerns.

#include "records/ModelTables.h"
#include "records/PrintFileInfo.h"
#include "records/PrinterModelRecord.h"
#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodeViewParse.h"
#include "ui_RedEzuzaru.h"

#include <QFutureWatcher>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>

class About;
class FeedBack;
class GCodeRenderControlTest;
class GcodeAdvancedView;
class ListenThread;
class ListenThread_UDP;
class ManagePrinters;
class MaskDialog;
class OriginDrawer;
class PreviewModeFunction;
class PrinterInfo;
class PrintingModeToolTip;
class Privacy;
class ProfilesDialog;
class QListWidget;
class QNetworkAccessManager;
class QSpinBox;
class QStringListModel;
class QTimer;
class RatingDialog;
class ScreenshotPreview_controller;
class SettingDialog;
class ShortcutKeys;
class SplpshScreen;
class ToolDrawer;
class Top;
class TransparentMask;
class VidIdodUzeziR;
class frame_object_list;
class loginprofile;
class objectInfoPro;
class QThread;
class ModelOpenFlow;
struct TexturedShapeData;

class RedEzuzaru : public QWidget, public Ui::RedEzuzaru
{
    Q_OBJECT

public:
    explicit RedEzuzaru(QWidget *parent = nullptr);
    ~RedEzuzaru() override;

    // --- start-up (app/) ------------------------------------------------
    void connectSettingSignals();
    void renderPreview();
    void migrateDataFolder();
    // Deletes the textured-model records, empties the list and gives its
    // storage back.
    void releaseTexturedModels();

    QStringList commandLineFiles;        // files to open once OpenGL is ready
    QString pendingStartupFile;          // the last of them, opened after start-up
    bool pendingStartupFileOpened = false;
    bool startupCompleted = false;       // renderPreview has run
    bool hostPrintFileRequest = false;   // a host asked to open a print file
    QVector<TexturedShapeData *> texturedModels;

    // --- printer catalogue and selection (printer/) ----------------------
    void showPrinterList();
    void selectPrinterByName(QString modelCode);

    PrinterModelList printerModels;      // the visible consumer models
    PrinterModelRecord printFilePrinter; // the model a loaded print file was made for
    PrintFileInfo printFileInfo;         // header settings of the current print file
    ModelNameTable modelNameTable;
    ModelCodeTable modelCodeTable;

    // --- files (files/) --------------------------------------------------
    // Clears the read-only flag of a file, then deletes it.
    void DeleteRealonlyFile(const QString &path);
    void LoadThreeWFile(const QString &path);
    QString archiverPath;
    QString tempModelPath;

    // --- model open flow and the add-file command (files/) -------------
    // Reads a model file on a worker thread and puts its objects on the
    // plate; print files go to LoadThreeWFile.
    void OpenRODIzezIzavozirIzivoTFile(QString path, int forColorPreview, int recentIndex);
    void finishedLoadingFile(const QString &path);
    // Destroys the records of the loaded models.
    void freeTexturedModel();
    // Shows a notice page of the feedback dialog, centred over the window;
    // 0 Yes, 1 No, 2 Cancel, 99 closed.
    int askNotice(int type, int kind);
    ModelOpenFlow &modelOpenFlow();

    // Seams for the tests: answers in place of the notice dialogs and the
    // add-file dialog (an empty path is a cancelled dialog).
    std::function<int(int type, int kind)> noticeAnswer;
    std::function<int(int kind)> meshNoticeAnswer;
    std::function<QString(const QString &filter, const QString &folder)> addFileDialogAnswer;
    bool droppedFilePending = false;
    QString droppedFilePath;
    bool printFileShown = false;
    bool previewFromPrintFile = false;

    // --- slicing (slicing/) ----------------------------------------------
    void loadNozzleTemp(int tableType);

    // --- form (app/, preview/) -----------------------------------------
    // Translates the form again for a newly installed language; every combo
    // box keeps its current index.
    void retranslateKeepingSelections();
    // Scroll bars, print-information panels and material model of the
    // information and slicing-parameter pages.
    void setUpInformationPages();

    // --- print rating (history/, printer/, slicing/) ---------------------
    // Looks in "RatePrinting" for the record of the print the selected
    // printer reports complete and sets ratingDue and the paths below.
    void collectRatingFiles();
    // Applies a print's setting copy to the slicing panel, switching the
    // printer model first when the record beside it names another one.
    void readTheLastSlicerSetting(QString filePath, QString second);
    bool ratingDue = false;
    QString ratingPicturePath;
    QString ratingRecordPath;
    QString ratingDateTimeText;
    QJsonObject lastSlicerSetting;       // the setting record last applied
    QString lastSlicerSettingPath;
    int slicerSettingApplications = 0;

    // --- window frame and close (app/) -----------------------------------
    // Ends the program the way the close button does: placement saved, exit 1000.
    void closeProgram();

protected:
    void closeEvent(QCloseEvent *event) override;

public slots:
    // Offers the rating dialog when the selected printer reports a print complete.
    void CheckRating();
    void on_btn_History_clicked();
    void on_btn_OpenRecently_clicked();
    void on_btn_OpenRecentlyGcodeV_clicked();
    void on_btn_AddFile_clicked();
    void on_btn_WindowClose_clicked();
    void on_btn_WindowShowmax_clicked();
    void on_btn_WindowShowmix_clicked();

private slots:
    void timerSplash();
    void checkAndRenderModelByInitializeInput();
    void timerEnableTick();

public:
    // Objects the constructor creates and keeps. Those without a parent are
    // separate top-level objects that live until the process ends.
    QFutureWatcher<void> modelLoadWatcher;
    ToolDrawer *toolDrawer = nullptr;
    OriginDrawer *originDrawer = nullptr;
    GCodeRenderControlTest *gcodeRenderControl = nullptr;
    GcodeAdvancedView *gcodeAdvancedView = nullptr;
    PreviewModeFunction *previewModeSwitcher = nullptr;
    SplpshScreen *splash = nullptr;
    QTimer *splashTimer = nullptr;
    loginprofile *loginProfile = nullptr;
    SettingDialog *settingDialog = nullptr;
    FeedBack *feedBackDialog = nullptr;
    About *aboutDialog = nullptr;
    ManagePrinters *managePrinters = nullptr;
    ShortcutKeys *shortcutKeysDialog = nullptr;
    PrinterInfo *printerInfo = nullptr;
    ListenThread *listenThread = nullptr;
    QThread *repairThread = nullptr;
    QThread *printThread = nullptr;
    QThread *loadDataThread = nullptr;
    QThread *cellularThread = nullptr;
    QThread *hollowThread = nullptr;
    QThread *slicerThread = nullptr;
    QSpinBox *nozzleUseSpin1 = nullptr;
    QSpinBox *nozzleUseSpin2 = nullptr;
    QTimer *bannerTimer = nullptr;
    QTimer *bannerCloseTimer = nullptr;
    Top *tipOverlays[4] = {nullptr, nullptr, nullptr, nullptr};
    TransparentMask *transparentMask = nullptr;
    frame_object_list *objectList = nullptr;
    objectInfoPro *printInfoPanels[4] = {nullptr, nullptr, nullptr, nullptr};
    QTimer *enableTickTimer = nullptr;
    ListenThread_UDP *discoveryThread = nullptr;
    QListWidget *printerListWidget = nullptr;
    QListWidget *printerListWidget2 = nullptr;
    VidIdodUzeziR *dashboard = nullptr;
    QTimer *tickTimer = nullptr;
    Privacy *privacyDialog = nullptr;
    PrintingModeToolTip *printingModeToolTip = nullptr;
    MaskDialog *maskDialog = nullptr;
    MaskDialog *maskDialog2 = nullptr;
    ProfilesDialog *profilesDialog = nullptr;
    RatingDialog *ratingDialog = nullptr;
    ScreenshotPreview_controller *screenshotController = nullptr;
    QStringListModel *materialListModel = nullptr;

    // G-code reading of the toolpath preview (preview/gcode/).
    GcodeParser gcodeParser;
    GcodeViewParse gcodeViewParse;

    // Start values other subsystems rely on.
    bool advancedGcodeView = true;
    int printingMode = 1;
    bool isSliced = false;
    bool allObjectsStl = true;
    bool switcherAnchorPending = true;
    float buildAreaSize[4] = {150, 150, 150, 150};
    bool basicMode = true;
    bool autoLand = true;
    bool autoPosition = true;
    bool objectListExpanded = true;
    int resizeRegion = 8;
    int screenshotFraming[2] = {86, 86};
    int screenshotFramingMain = 86;
    int screenshotFramingOrbit = 220;
    float shellSpeedDefaults[6] = {30, 30, 30, 30, 30, 30};
    int settingsNozzleIndex = 1;
    int selectedNozzleSwitch = 1;
    int dualZoneSelector = 1;
    int gcodeFileNozzle = 1;
    bool profileRefreshPending = true;
    int modelExtentsMode = 1;
    int printTimeFormat = 8;
    float lastPreCheckFeedRate = 1000.0f;
    bool closing = false;

    // Account service values. Hosts and the service key come from
    // voz::ServiceSettings; these are the paths and reply keys on those hosts.
    QSqlDatabase database;
    QNetworkRequest accountRequest;
    QString memberServicePath;
    QString clientRegisterPath;
    QString updateCheckPath;
    QString replyMessageKey;
    QString replyCodeKey;
    QString replyPrivateKeyKey;
    QString accountGroupId;
    QString accountSourceName;
    QStringList tokenFileNames;
    QNetworkAccessManager *accountNetworkManager = nullptr;
    QNetworkAccessManager *updateNetworkManager = nullptr;
    QNetworkAccessManager *extraNetworkManager = nullptr;

private:
    void bindModelOpenFlow(ModelOpenFlow &flow);
    QString chooseModelFile();
    std::shared_ptr<ModelOpenFlow> m_modelOpenFlow;

    void readPrinterCatalogueAndInformLibrary();
    void openPendingStartupFile();
    void runFirstDiscoveryPass();
    void saveWindowPlacement();
    void stopWorkersAndRelease();
    // Hides form widgets that start hidden; the form builds every widget visible.
    static void hideStartupWidgets(std::initializer_list<QWidget *> widgets);
};

#pragma once

// The main window. One class, implemented across the subsystems it serves:
// each folder holds the RedEzuzaru methods of its own concern
// (app/RedEzuzaru_*.cpp for the shell, slicing/RedEzuzaru_*.cpp for slicing,
// and so on). Members and slots are grouped here by the same concerns.

#include "controller/interface/SoftwareInfo.h"
#include "records/ModelTables.h"
#include "records/PrintFileInfo.h"
#include "records/PrinterModelRecord.h"
#include "preview/gcode/GcodeLineStore.h"
#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodeViewParse.h"
#include "preview/gcode/PrintSettingRules.h"
#include "ui_RedEzuzaru.h"
#include "app/LazyChild.h"
#include "app/core/EventLoopWait.h"
#include "app/core/WindowPlacement.h"

#include "dialogs/PreviewModeFunction.h"

// The update and client-key requests gather their reply whole.
#include "account/ReplyText.h"

#include <QColor>
#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QJsonDocument>
#include <QIcon>
#include <QVector3D>
#include <QJsonObject>
#include <QJsonArray>
#include <QRect>
#include <QUrl>
#include <QNetworkRequest>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>
#include <QVector3D>
#include <QWidget>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <map>
#include <vector>

class About;
class QFile;
class QMouseEvent;
class QNetworkReply;
class FeedBack;
struct FileWriteFailure;
class GCodeRenderControlTest;
class GcodeAdvancedView;
class GcodeDrawer;
class QKeyEvent;
class ListenThread;
class ZipWorker;
class ListenThread_UDP;
class ManagePrinters;
class MaskDialog;
class OriginDrawer;
class PreviewModeFunction;
class PrinterInfo;
class PrintingModeToolTip;
class RatePrintHistory;
class Privacy;
class ProfilesDialog;
class QListWidget;
class QListWidgetItem;
class DetectSWNewVersion;
class QComboBox;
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
class LogIn;
class objectInfoPro;
class QMessageBox;
class QThread;
class Shape;
class ModelOpenFlow;
class RecentFileRecord;
class QDragEnterEvent;
class QDropEvent;
class Shape;
class SlicerThread;
struct TexturedShapeData;
class SliceParameterRecord;
struct SliceParameterValues;
namespace BasicSlicePresets { struct Choices; }
namespace paneldefaults { struct PanelWrite; }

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
    QStringList unopenableStartupArguments; // command-line names of no file, told once start-up is done
    bool pendingStartupFileOpened = false;
    bool startupCompleted = false;       // renderPreview has run
    bool hostPrintFileRequest = false;   // a host asked to open a print file
    QVector<TexturedShapeData *> texturedModels;

    // --- printer catalogue and selection (printer/) ----------------------
    void selectPrinterByName(QString modelCode);
    // Remembered printers: the last one, the offline model, recent models.
    void saveLastPrinter(bool connected);
    void updateRecentPrinters(QString modelCode);
    void reselectLastPrinter();
    // Returns once a printer is remembered; the first-run mask shows meanwhile.
    // Closing when the window closed meanwhile: the caller returns.
    voz::WaitEnd waitForFirstPrinterChoice();
public slots:
    void showPrinterList();
    void showAllPrinterList();
    void on_btn_ManagePrinters_clicked();
    void on_cbb_SelectPrinter_currentIndexChanged(int index);
    void on_cbb_SelectPrinter_BeforPrint_currentIndexChanged(int index);
    void PrinterSelected(QString printer);
    void selectPrinterbyIP(QString ip);
    void ChangeToOffline(QString printer);
    void reSelectPrinter();
    void PrinterListHide();
    void PrinterListShow();
    void clickedaction(QListWidgetItem *listitem);
    void on_btn_PleaseSelectPrinter_clicked();
    void AutoAddPrinter_ProX(QStringList names);
    // Print tab and dashboard: sides, strip sizes and the polls.
    void on_tabSwitchWidget_tabBarClicked(int index);
    void on_tabSwitchWidget_Print_tabBarClicked(int index);
    void on_tabSwitchWidget_Print_currentChanged(int index);
    void on_tabWidget_currentChanged(int index);
    void setProgressbarText(int value);
    void setDashboardStatus();
    // The print side's checks and alerts (printer/).
    void animateTimeout();
    void BeforePrintStatusCheck();
    int DetectBeforePrint();
    void DetectErrorCode();
    // True when it advised taking the cartridges out of a colour printer
    // for a job that prints no ink.
    bool showColorInkAlert();
public:
    QListWidget *printerListView = nullptr;     // model and view of cbb_SelectPrinter
    QListWidget *beforePrintListView = nullptr; // model and view of cbb_SelectPrinter_BeforPrint
    QStringList myPrinters;              // the "My Printers" rows: names, or codes without a row
    bool awaitingFirstPrinter = false;   // nothing remembered yet: the first-run mask is armed
    bool startupPromptDone = false;      // the start-up prompt ran; first-run choices are remembered
    bool returnToBeforePrint = false;    // PRINT goes back to the before-print panel
    bool dashboardPlaced = false;
    int printFollowLayer = 0;
    // Test seams: run in place of showing the my-printers dialog and the
    // ink-removal notice.
    std::function<void(ManagePrinters *)> managePrintersRun;
    std::function<void()> inkRemovalNoticeShown;
private:
    bool offlineFallback(const QString &name, QComboBox *combo);
    void updateFirstRunState();
    void rememberAfterSelection();
    void adoptStandInPrinter();
    void rememberBeforePrintSelection();
    void adviseInkRemoval();
    void updatePrinterButtons();
    void resetPreviewFollowing();
    void setStripSizes(bool printSide);
    void stopStatusPolls();
    void showNoPrinterState();
    void addFoundPrinterRows(const QList<QListWidget *> &lists);
    void addPrinterRow(QListWidget *list, const QString &icon, const QString &name, int rowType,
                       const QString &detail = QString(), const QString &address = QString(),
                       const QString &suffix = QString());
    bool fixedNozzleModel() const;
    bool printerChoiceRemembered = false;  // a choice was stored since the first-run wait began
    void choosePrintTabEntry(const QString &entry);
    QString printerBehindBox() const;
    const PrinterModelRecord *offlineRowModel(const QString &name) const;
    int lastPrinterRow() const;
    int standInRow() const;
    void chooseStandInPrinter(int row);
    bool choosingStandInPrinter = false;  // the start-up's stand-in choice is under way
    bool standInPrinterShown = false;     // the stand-in's row is kept through rebuilds until start-up reselects
    // The printer set up stands in for the remembered one, which stays
    // stored: nothing of it is remembered or counted as used.
    bool printerStandsIn = false;
    QString standInPrinterEntry;           // the stand-in's row, as a printer-list entry
    QObject *comboPressWatcher = nullptr;  // rebuilds the list on a press on either combo
public:

    PrinterModelList printerModels;      // the visible consumer models
    PrinterModelRecord printFilePrinter; // the model a loaded print file was made for
    PrintFileInfo printFileInfo;         // header settings of the current print file
    ModelNameTable modelNameTable;
    ModelCodeTable modelCodeTable;

    // --- files (files/) --------------------------------------------------
    // Clears the read-only flag of a file, then deletes it.
    void DeleteRealonlyFile(const QString &path);
    void LoadThreeWFile(const QString &path);
    bool printFileLoading = false;  // LoadThreeWFile runs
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
    // 0 Yes, 1 No, 2 Cancel, 99 closed. The text fills the page's %1.
    int askNotice(int type, int kind, const QString &text = QString());
    // An OK-only notice page in a dialog of its own, shown without a loop
    // (see ModalWithoutLoop.h): a notice that follows a click cannot hold a
    // wait beneath it, nor take over the dialog of a question that wait's
    // own flow asks.
    void tellNotice(int type, int kind, const QString &text = QString());
    // A question page asked without a loop of its own: `answered` runs with
    // the choice (as askNotice returns it) once the page has closed; not once
    // the window's close has begun.
    void askNoticeWithoutLoop(int type, int kind, const QString &text, std::function<void(int choice)> answered);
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
    // Extruder colours of the view and the toolpath preview from the stored
    // filament colours; set before each model is handed to the view.
    void applyLoadingExtruderColours();
    // The colour of an extruder's loaded material, and the one its tubes
    // are drawn in (the user's nozzle colour where stored).
    QColor extruderMaterialColour(int nozzle);
    QColor extruderPreviewColour(int nozzle);
    void applyPrintFileTubeColours();


    // --- slicing defaults, profiles and lookups (slicing/) ----------------
    // Setting records of the nozzle-1 page and of the nozzle-2 page.
    void writeSettingRecord(QString path);
    void writeProfile2Record(QString path);
    // Material and nozzle-type lists of the printer model.
    void refreshMaterialList(QString material);
    void fillNozzleTypeList();
    void fillSupportExtruderList(int nozzles);
    void updateNozzleTypeLabels();
    // Support, raft-gap and bridge values of nozzle 1 (B) and nozzle 2 (A).
    void applyMaterialDefaultsB();
    void applyMaterialDefaultsA();
    // Extent of the listed objects; the start values when the list is empty.
    void getSceneBounds(const std::vector<Shape *> &objects, QVector3D &minimum, QVector3D &maximum);
    QString nozzleTypeForModel();
    // The "NozzleType" both slice-parameter writers write.
    QString sliceNozzleType();
    QString nozzleTypeToCode();
    QJsonDocument nozzleTempTable;       // the nozzle-temperature table in use
    bool plainGcodeLoaded = false;       // the preview shows a plain G-code file

    // --- form (app/, preview/) -----------------------------------------
    // Translates the form again for a newly installed language; every combo
    // box keeps its current index.
    void retranslateKeepingSelections();
    // Scroll bars, print-information panels and material model of the
    // information and slicing-parameter pages.
    void setUpInformationPages();

    // --- import of G-code from other slicers (preview/) -------------------
public:
    // Test seam: answers the temperature notice in place of the dialog
    // (1 accepted).
    std::function<int()> temperatureNoticeAnswer;
public slots:
    // Makes dataFolder/1.gcode from gcodePath: header, temperatures held to
    // the model's limits; false when unreadable or the notice is declined.
    bool loadOpenGcode(QString gcodePath);

    // --- toolpath preview: G-code loading, layer slider, plate (preview/, slicing/)
public:
    // Shows G-code texts in the preview (two for the files of a synchronised
    // print): new drawers and view parsers replace the old, then each text is
    // loaded. The print-file loader and the slicing run both come here.
    void showGcodeInPreview(const QList<GcodeLineStore> &texts, bool plainGcode);
    void attachPreviewDrawables();
    // Surface format and signal wiring of the preview view and its slider.
    void connectToolpathPreview();
    void loadGCodes_multi(const GcodeLineStore &lines, int type);
    void accumulatePrintTime(bool enabled);
    void resetPrintEstimate();
    void setPrintTime();
    void setLayerSliderRange(int layers);
    void updatePrintInformation(bool fromSettings);

    QList<GcodeViewParse *> viewParsers;   // one per G-code text shown; owned
    QList<GcodeDrawer *> gcodeDrawers;     // parallel to viewParsers; owned
    int syncFileIndex = 0;                 // 1 or 2 while loading a synchronised print's files
    PointSegment *currentPointSegment = nullptr;
    float estimateX = 0, estimateY = 0, estimateZ = 0, estimateE = 0;
    float previousX = 0, previousY = 0, previousZ = 0, previousE = 0;
    float lastFeedRate = 1000;             // millimetres per minute
    double printTimeSeconds = 0;
    int lastLayerCount = 0;
    int maxLayerCount = 0;
    QString filamentIds[2];
    int usedNozzle = 1;
    double nozzleFilamentMetres[2] = {0, 0};
    double fileTotalFilament = 0;
    double printerTotalFilament = 0;

public slots:
    void setPrinterBounds();
    void _oneSliderValueChanged(int value);
    void on_chk_SingleLayer_2_clicked(bool checked);
    void execHotKeysfromOpenGl(QKeyEvent *event);
    void closeOpenRecent();

    // --- print-information pages, print-job record and ink estimate (preview/)
public slots:
    // Makes the catalogue entry of that model code the print file's printer.
    void Printer3wSelected(QString modelCode);
public:
    int fileNozzleMode = 0;              // 0 one nozzle, 1 one of two nozzles, 2 both
    QString previewImagePath;            // the print's plate picture; empty when none
    double inkEstimate[4] = {0, 0, 0, 0}; // C, M, Y, K percent of the last fill
private:
    PrintInformationRoles printInformationRoles() const;
    void choosePrintFilePrinter();
    void showPrintInformationPreview();
    void resetPrintInformationLabels();
    void fillDensityAndShellRows(const PrintInformationRoles &roles);
    void fillSpeedWord();
    void fillBrimSupportRaftRows();
    void fillProcessRows(const PrintInformationRoles &roles);
    void fillNozzleAndMachineRows(const PrintInformationRoles &roles);
    void fillSimpleSettingRows();
    void fillSupportDetailRows();
    void fillInkEstimate();
    void fillPrintJobRecord(const PrintInformationRoles &roles);
    QString printSpeedText(const QString &value, bool doubled) const;
    QString retractSpeedText(const QString &value, const PrintInformationRoles &roles) const;
    // Nozzle 1's entry (and nozzle 2's when both print) of a per-nozzle list.
    QString perNozzleText(const QString &value, const PrintInformationRoles &roles,
                          const std::function<QString(const QString &)> &word = {}) const;
    // The entry of the only nozzle known in a two-entry list; empty otherwise.
    QString eitherNozzleText(const QString &value, const PrintInformationRoles &roles,
                             const std::function<QString(const QString &)> &shown) const;
    bool doublesPrintSpeeds() const;
    bool doublesRetractSpeeds() const;
    bool hasHeatedBedRows() const;
    static void setShown(std::initializer_list<QWidget *> widgets, bool shown);
    static void setTexts(std::initializer_list<QLabel *> labels, const QString &text);

public:
    // --- print rating (history/, printer/, slicing/) ---------------------
    // Looks in "RatePrinting" for the record of the print the selected
    // printer reports complete and sets ratingDue and the paths below.
    void collectRatingFiles();
    // Applies a print's setting copy to the slicing panel, switching the
    // printer model first when the record beside it names another one.
    void readTheLastSlicerSetting(QString filePath, QString profileKind);
    bool ratingDue = false;
    QString ratingPicturePath;
    QString ratingRecordPath;
    QString ratingDateTimeText;
    QJsonObject lastSlicerSetting;       // the setting record last applied
    QString lastSlicerSettingPath;
    int slicerSettingApplications = 0;

    // --- slicing profiles: lists and applying setting records (slicing/) ---
    // "PLA" <-> "PLA (Default)"; other texts unchanged.
    static QString materialDisplayName(QString text);
    // The material name in a decrypted print record; empty when none.
    static QString printRecordMaterialName(QString recordText);
    // Rebuilds the nozzle-2 profile list of the two-nozzle profile models.
    void loadModelProfiles();
    // Rebuilds the nozzle-1 profile list: default entries, then user profiles.
    void refreshProfileWidgets(bool selectFromPrinter);
    // Makes the first entry with exactly that text current; none changes nothing.
    static void selectProfileEntry(QComboBox *combo, const QString &text);
    // The profile lists of a printer model just set up, with the entry of its
    // material current and not applied again.
    void refillProfileListsAfterModelSetup();
    QString rememberedProfile1Name, rememberedProfile2Name;
    // Recently used model codes, and a catalogue name's model code.
    QStringList recentPrinterModels();
    QString findPrinterValueByName(QString name);
    void switchToRecordPrinter(const QString &modelCode);
    void applyRecordMode(bool basic);
    // The value keys of a setting record, in the order they are applied.
    void applyRecordValues(const QJsonObject &record);
    bool profileListRefreshing = false;  // a profile combo is being refilled
    bool printerSelectionBusy = false;   // the printer selector's change is running
    // The chosen printer's set-up runs in steps: the selection, the panel's
    // model set-up and the follow-up a moment later (animateTimeout). Their
    // waits let input through, and a PREPARE pressed meanwhile would slice
    // with the panel half set up: it is held and runs once the set-up is done.
    void schedulePrinterFollowUp();
    bool printerSetUpUnderWay() const;
    bool holdPrepareForPrinterSetUp();   // true when the press was held
    void releaseHeldPrepare();
    QTimer *printerFollowUpTimer = nullptr;
    bool printerFollowUpRunning = false;
    bool preparePressHeld = false;
    QStringList printerEntries;          // parallel to cbb_SelectPrinter; field 3 is the catalogue name

    // --- slicing profiles: create, save, remove, choose and compare (slicing/)
public slots:
    void on_btn_materialProfile1Plus_clicked();
    void on_btn_materialProfile1Save_clicked();
    void on_btn_materialProfile1Minus_clicked();
    void on_btn_materialProfile2Plus_clicked();
    void on_btn_materialProfile2Save_clicked();
    void on_btn_materialProfile2Minus_clicked();
    void on_cbb_profiles_currentIndexChanged(const QString &text);
    void on_cbb_profiles2_currentIndexChanged(const QString &text);
public:
    // Refills a profile list after a Create and selects the new profile.
    void refreshProfileWidgetsPlus(QString newProfileName);
    void Profile2RefreshPLUS(QString newProfileName);
    // A nozzle-2 profile straight onto the nozzle-2 widgets.
    void readProfile2Setting(QString path);
    // A profile chosen for one nozzle: its own values onto that nozzle, the
    // shared values from the reference profile (asked when they differ).
    void readTheProfileSetting(QString otherPath, QString chosenPath, int nozzle);
    // The file of a user profile entry, and of a default entry by the panel's form.
    QString userProfilePath(const QString &entry) const;
    QString defaultProfilePath(const QString &entry) const;
    QString defaultProfileFolder;        // empty: the application folder's "ProfilesDefault"
    bool profileSaveAsPending = false;   // a Create runs
    bool referencePromptArmed = true;    // the reference question may be asked
    QString profileWriteMessage;         // the last "could not be saved" text shown
private:
    void selectProfilesFromPrinter();
    void setUpPanelForEntry(const QString &entry);
    QString comparedProfilePath(const QString &entry, int buttonsOfNozzle);
    // Draft, Normal, High-detailed and, without colour items, Hollow mode.
    void fillQualityItems(QComboBox *combo, bool colourItems);
    // Layer-height items and limits of the colour printers, by the colour switch.
    void applyColourLayerLimits();
    void createProfile(int nozzle);
    // The name dialog of a Create closed: a confirmed name is written and chosen.
    void takeNewProfile(int nozzle, const QString &folder);
    void saveProfile(int nozzle);
    void removeProfile(int nozzle);
    // The Remove question was answered DELETE.
    void deleteChosenProfile(int nozzle);
    bool writeProfileFile(int nozzle, const QString &path);
    // Shows the profiles dialog's page over the window, `lower` pixels down;
    // `answered` gets its result when it closes.
    void showProfilesDialog(int page, int lower, std::function<void(int result)> answered);
    // Applies the chosen profile's own values, and the shared ones of the
    // reference profile.
    void applyProfileChoice(const QString &chosenPath, const QString &referencePath, bool nozzle1Changed);
    void applyNozzleProfileValues(const QJsonObject &record, bool nozzle1);
    void applySharedProfileValues(const QJsonObject &record, bool nozzle1);
public:

    // --- sending a print: before-print panel, checks and print start (printer/) ---
public slots:
    void on_btn_CancelPrint_clicked();
public:
    // True when the user accepted the nozzle-cleaning advice, which ends the print attempt.
    bool checkExtruderLife();
    // The before-print message label's text; printer and file texts go as plain text.
    void setBeforePrintMessage(const QString &text, Qt::TextFormat format = Qt::AutoText);
    // Style of the transfer slider: 0 idle, 1 running, 2 done.
    static QString printSliderStyle(int state);
    // The shown print is a full-colour one: the last PREPARE had colour
    // inkjet on, or the opened package brought its colour model. The
    // preview offers the switch to the colour view only for it.
    bool fullColorPrint = false;
    bool colorPackageLoaded = false;     // a two-part colour package is unpacked in Color3cp
    bool printToServer = false;          // this print goes to the printer's job queue
    bool printUnderWay = false;          // PRINT's press runs: its checks, the file's making, the transfer
    QString printCopyPath;               // the time-stamped copy being sent
    // Test seams: answers in place of the colour-ink notices (notice, texts) and
    // the colour-package error box.
    std::function<int(int notice, const QStringList &texts)> inkNoticeAnswer;
    std::function<void(int error)> printErrorShown;
private:
    void refreshPrinterState();
    bool filamentLoadedForJob() const;
    void refusePrint(const QString &message);
    void sendPrintJob(const QString &colorPart);
    // Stages of the before-print status panel.
    void showInkLevels();
    void checkFilamentSupplyA();
    void checkPrinterMatch();
    void checkFilamentSupplyB();
    int blockPrint(const QString &message);
    void showPrintNotice(const QString &message);
    // Shows an ink or filament notice page with its texts filled; the test
    // seam answers in place of the dialog. Without it, each notice comes in
    // an overlay of its own, without a loop (see ModalWithoutLoop.h), once
    // those before it have been closed; one already waiting is not queued
    // again.
    void runInkNotice(int notice, const QStringList &texts);
    void queueInkNotice(int notice, const QStringList &texts);
    void showNextInkNotice();
    QList<QPair<int, QStringList>> inkNoticesWaiting;
    QPair<int, QStringList> inkNoticeOnScreen{-1, {}};
    bool inkDontShowTicked = false;   // the ink-care page's box, as the user last left it
public:

    // --- window frame and close (app/) -----------------------------------
    // Ends the program the way the close button does: placement saved, exit
    // 1000. requestAgeMs: how long ago the user asked for it.
    void closeProgram(qint64 requestAgeMs = 0);
    // Where the window stands now, as the close button stores it.
    voz::WindowPlacement windowPlacement() const;
    bool printTransferKeepsThePage();
    // What a close refused for work that must not be cut says; null until then.
    QPointer<QMessageBox> closeWaitNotice;
    // Why a command was refused while other work runs (a print under way, a
    // file being opened): one notice beside the window, which goes once
    // `lasts` no longer holds (endWorkRefusalIfOver, called where such work
    // ends). Null until then.
    QPointer<QMessageBox> workRefusalNotice;
    std::function<bool()> workRefusalLasts;
    void showWorkRefusal(const QString &text, std::function<bool()> lasts);
    void endWorkRefusalIfOver();

    // --- window shell: frame, input, density fonts, timers, banner (app/) ---
public:
    void Window_initial();
    bool isSameScreenResolution(const QRect &rect);
    QRect savedGeometry();
    void updateResizeCursor(const QPoint &globalPos);
    void layoutTransparentMask(bool show, int width, int height);
    void placeBanner();
    // Power state of the system: 4 suspend, 7 resume, 18 automatic resume.
    void handlePowerEvent(int code);
    void installSliderEventFilters();
    void connectShellSignals();
    void connectMenuSignals();
    void applyScreenDensityFonts();
    // Closing when the window closed during the consent or the printer wait.
    voz::WaitEnd showFeedbackDialog();
    void layoutSmartBanner();
    void reportBannerDisplayOrView(int kind, const QString &group, QStringList &reported);
    bool probeQaEnvironment();
    // Date and time that name the plate picture of a slice.
    static QString printPictureStampAt(const QDateTime &moment);
    // The print-record pictures of a slice: named and made to wait when it
    // starts, taken one by one once its preview has drawn a frame (or at
    // once when something needs them), dropped when it fails.
    void beginPrintPictures();
    void takePrintPicturesAfterPreviewFrame();
    void queueNextPrintPicture();
    void takePendingPrintPictures();
    void dropPrintPictures();
    // The plate the pictures show is thrown away: a later print's record
    // must not carry its picture.
    void forgetPlatePicture();
    // False when no picture waits any more.
    bool takeOnePrintPicture();
    // The plate pictures into the colour-package folders of the passes
    // that wait for them.
    void copyPicturesIntoPackages();
    // The banner folder of the language; empty base: the platform's rule.
    QString bannerBaseFolder;
    QRect resolutionRect;
    // A worker the close's shut-down asked to stop was still running when
    // its wait ended: the process ends without returning to its wait.
    bool workersLeftRunning = false;
    QPoint dragOffset;
    bool mousePressed = false;
    bool pressedAtScreenSize = false;
    int titleRestoreCount = 0;
    QTimer *titleClickTimer = nullptr;
    bool privacyPromptShown = false;
    bool feedbackPromptDone = false;
    bool loginDialogsCreated = false;
    bool accountShown = false;
    int printTotalLayers = 0;
    double printTotalFilament = 0;
    int printCurrentLayer = 0;
    int previewLayerCount = 0;
    double previewFilament = 0;
    // No picture of the last slice waits to be taken.
    bool screenshotsDone = false;
    // Set while a print-record picture is taken: it is drawn at once,
    // off-screen. Left to the next paint, every picture would repaint the
    // whole plate too, seconds each of a large model.
    bool picturesDrawnAtOnce = false;
    // The print-record pictures of the last slice that wait: the next one
    // (0 the thumbnail, 1 to 8 the views around the plate), -1 none.
    int nextPrintPicture = -1;
    QVector3D printPictureEye;             // the thumbnail's eye, which the views circle
    bool previewDrawnForPictures = false;  // the slice's preview has drawn a frame since it was loaded
    QMetaObject::Connection previewFrameWatch;
    QTimer *printPictureTimer = nullptr;   // the next picture, on the next pass of the event loop
    // Colour-package passes (true: the first) whose folders take the
    // pictures once they are taken.
    QVector<bool> packagePassesAwaitingPictures;
    bool sliceRunActive = false;           // the slicing run, with its preview, is under way
    QString printPicturePath;
    // The camera of the next preview picture: fitted to the objects while
    // screenshotOwnCamera is set (the fit clears it), else
    // screenshotCameraPosition for a framing other than the main one. The
    // fit records its eye in screenshotCameraBase.
    bool screenshotOwnCamera = true;
    QVector3D screenshotCameraBase;
    QVector3D screenshotCameraPosition;
    QString bannerFolder;
    QJsonArray bannerEntries;
    QString bannerImagePath, bannerLink, bannerGroup;
    QStringList displayReportedGroups, viewReportedGroups;
    bool bannerCloseScheduled = false;
    QNetworkAccessManager *bannerNetworkManager = nullptr;
    int bannerRequestsSent = 0;
    // The software-update request.
    bool downloadToFile = false;
    QString downloadPath;
    QFile *downloadTarget = nullptr;
    voz::ReplyText replyText;   // decoded once the reply has finished
    bool requestDone = false;
    bool requestAborted = false;
    QNetworkReply *currentReply = nullptr;
    // Progress of the installer download in the update dialog, when one is shown.
    std::function<void(qint64 read, qint64 total)> updateDialogProgress;
signals:
    void signal_switchSmartLanding(bool on);
    void signal_confirmSmartLanding();
    void signal_cancelSmartLanding();
    void signal_StrengthAnalysis();
    void signal_StrengthAnalysisDone();
    void signal_ShowWeakness(bool show);
    void signal_SmartRotation();
    void signal_IsShowDecompositionPreview(bool show);
    void getPrinterGuide(int guideLine, float x, float y, float z);
public slots:
    void timerTick();
    voz::WaitEnd timerProgressBar();
    void slotTimerTimeOut();
    void timerScreenshot();
    void timerBannerRun();
    void timerBannerCloseShow();
    void on_btn_SmartBanner_clicked();
    void on_btn_SmartBannerClose_clicked();
    void startRequest(QUrl requestedUrl);
    void updateDownloadProgress(qint64 read, qint64 total);
    void httpFinished();
    void httpReadyRead();
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
public:

    // --- slice-parameter file (slicing/) ----------------------------------
public slots:
    // Writes slicePara.txt, LastSetting.txt, its rating copy and the slice note.
    void RunCSliceNew();
public:
    // The record slicePara.txt is written from, made from the panel without
    // writing anything.
    SliceParameterRecord sliceParameters();
    void writeSliceNote();
    // --- slice-parameter presets and colour keys (slicing/) ---
    BasicSlicePresets::Choices basicPresetChoices();
    void fillColourScratchValues(SliceParameterValues &values, const QString &layerHeight);
    void writeColourInkjetKeys(SliceParameterRecord &record, const SliceParameterValues &values);
    QString colourInkjetNoteLines();
public slots:
    void RunCSliceNewForPro();
public:
    void hideFanInformationLabels();
    void writeReinforcement(SliceParameterRecord &record);
    void writeMachineGcodeAndPlates(SliceParameterRecord &record, SliceParameterRecord &nozzle2Record);
    void writeDualCleaningWalls(SliceParameterRecord &record);
    void writePreheating(SliceParameterRecord &record, const QString &material1, const QString &material2,
                         const QString &diameter1);
    void writeMotionSettings(SliceParameterRecord &record);
    void writeNozzle2Record(const SliceParameterRecord &record, SliceParameterRecord &nozzle2Record,
                            const QString &supportDensity2);
    int singleNozzleIndex = 0;           // the nozzle a one-nozzle job of a two-nozzle printer uses
    int cleaningWallIndex = 0;           // position of the cleaning wall
    bool shellMode = false;              // the hollow quality preset is in force

    // --- plate objects flattened for the engines and model tools (slicing/) ---
public:
    // PREPARE's records and triangle lists; Closing when the window closed
    // meanwhile.
    voz::WaitEnd prepareTexturedShapeData();
public slots:
    void prepareSelectedTexturedShapeData();
    int prepareTexturedShapeDataToHollow();
    int prepareTexturedShapeDataToSmartInfill();
    int prepareTexturedShapeDataToSmartInfill_dualnozzle();
public:
    // The model tools' converters: one record, the object count, the
    // object's number from 1 and the sync value; -1 when cancelled.
    int convertVertexArrayToHollow(QVector<TexturedShapeData *> records, int count, int number, int sync);
    int convertVertexArrayToSmartInfill(QVector<TexturedShapeData *> records, int count, int number, int sync);
    int convertVertexArrayToSmartInfill_dualnozzle(QVector<TexturedShapeData *> records, int count, int number,
                                                   int sync, int extruder);

    // --- hollowing and smart infill runs before slicing (tools/) ---
    enum class ModelToolKind { None, Hollow, Cellular };
    // One object's run: input appended first (or together with the result
    // afterwards), the worker waited for with the progress shown; -1 on
    // cancel or when the run gave nothing.
    int runModelTool(QVector<TexturedShapeData *> records, int count, int number, int sync, ModelToolKind kind,
                     bool resetBeforeRun, bool appendInputFirst);
    int convertVertexArrayToTriangle(std::vector<QVector3D> vertexData, float *&position, int &numP,
                                     int *&triangleIndex, int &numT);
    int progressBase = 0;          // the bar's value reached by the objects already processed
    bool keepProgressBar = false;  // status changes leave the bar alone
    QVector<TexturedShapeData *> shapeDataListNozzle1;  // printing mode 4: objects of nozzle 1
    QVector<TexturedShapeData *> shapeDataListNozzle2;  // printing mode 4: objects of nozzle 2
    // Base name of the print record's files in "RatePrinting": "EM" from
    // start-up, the plate pictures' time when a slice takes them, the print's
    // start stamp once PRINT sends it. A slice copies its settings under it.
    QString printRecordName;

    // --- settings panel controls: switches, supports, colour, cleaning walls,
    // category pages and nozzle modes (slicing/) ---------------------------
    // Switch states. Other code forces a switch to a state by writing the
    // opposite into its flag and calling its clicked slot.
    bool supportsEnabled = false, supportsEnabled2 = false;
    bool raftEnabled = false, raftEnabled2 = false;
    bool brimEnabled = false, brimEnabled2 = false;
    bool autoSpeedingEnabled = false, autoSpeedingEnabled2 = false;
    bool avoidCrossingEnabled = false, avoidCrossingEnabled2 = false;
    bool ironingEnabled = false, ironingEnabled2 = false;
    bool chamberEnabled = false;
    bool lightweightEnabled = false, lightweightEnabled2 = false;
    bool triggeredIfZAxisEnabled = false, triggeredIfZAxisEnabled2 = false;
    bool triggeredShellsEnabled = false, triggeredShellsEnabled2 = false;
    bool fullColorEnabled = false;       // the colour-inkjet switch; slicing reads it
    bool fullColorSwitching = false;     // the colour switch is running
    bool cleaningWallEnabled = false;    // the common wall is on; follows chk_cleaningWall
    int cleaningWallDirection = 0;       // direction of the wall checked last
    bool zoneWarning = false;            // the two-nozzle zone shows its warning colour
    QString currentSettingPageTitle;     // untranslated title of the page shown last
    QPointer<RatePrintHistory> historyWindow;

    void resetSettingsToDefaults();
    void resetSettingPageButtons();
    void refreshNozzleInfoPanel();
    double lineWidthFromTriple(const QString &triple) const;
    void showDualNozzlePage(int page, int nozzle);
    void setPrintheadModeImage(const QString &mode);
    void checkCleaningWallOverlap();
    void checkCleaningWallOverlap_N1();
    void checkCleaningWallOverlap_N2();
    void installInputEventFilters();
    // Owned by the setting-record reader and the tool tips.
    QString buildToolTipTable(QString text);

public slots:
    void dualModuleUseNozzleRefresh();
    void getCopysetting();
    // option switches
    void on_btn_AutoSpeeding_clicked();
    void on_btn_AutoSpeeding_2_clicked();
    void on_btn_AvoidCrossing_clicked();
    void on_btn_AvoidCrossing_2_clicked();
    void on_btn_IroningEnable_clicked();
    void on_btn_IroningEnable_2_clicked();
    void on_btn_chamber_clicked();
    void on_btn_DynamicResolution_clicked();
    void on_btn_FanControl_clicked();
    void on_btn_PrintBed_clicked();
    void on_btn_PrintBed_FirstLayer_clicked();
    void on_btn_ReinforcementEnable_clicked();
    void on_btn_SideFan_clicked();
    void on_btn_SystemFan_clicked();
    void on_btn_WarmFan_clicked();
    void on_btn_TriggeredIfZAxis_clicked();
    void on_btn_TriggeredIfZAxis_2_clicked();
    void on_btn_TriggeredShells_clicked();
    void on_btn_TriggeredShells_2_clicked();
    void on_btn_ZAxis_PrintedPart_Movement_clicked();
    void on_btn_accelerationSpeed_clicked();
    void on_btn_adjust_junction_clicked();
    void on_btn_bridgeDetect_clicked();
    void on_btn_bridgeDetect_2_clicked();
    void on_btn_lightweight_clicked();
    void on_btn_lightweight_2_clicked();
    void on_btn_preheating_clicked();
    void on_btn_printbedCompensation_clicked();
    void on_chk_AutoSpeed_toggled(bool checked);
    void on_chk_AutoSpeed_2_toggled(bool checked);
    void on_chk_DynamicResolution_toggled(bool checked);
    void on_chk_FanControl_toggled(bool checked);
    void on_chk_PrintBed_toggled(bool checked);
    void on_chk_PrintBed_FirstLayer_toggled(bool checked);
    void on_chk_ReinforcementEnable_toggled(bool checked);
    void on_chk_SideFan_toggled(bool checked);
    void on_chk_SystemFan_toggled(bool checked);
    void on_chk_WarmFan_toggled(bool checked);
    void on_chk_TriggeredIfZAxis_toggled(bool checked);
    void on_chk_TriggeredIfZAxis_2_toggled(bool checked);
    void on_chk_TriggeredShells_toggled(bool checked);
    void on_chk_TriggeredShells_2_toggled(bool checked);
    void on_chk_ZAxis_PrintedPart_Movement_toggled(bool checked);
    void on_chk_accelerationSpeed_toggled(bool checked);
    void on_chk_adjust_junction_toggled(bool checked);
    void on_chk_bridgeDetect_toggled(bool checked);
    void on_chk_bridgeDetect_2_toggled(bool checked);
    void on_chk_lightweight1_toggled(bool checked);
    void on_chk_lightweight2_toggled(bool checked);
    void on_chk_preheating_toggled(bool checked);
    void on_chk_printbedCompensation_toggled(bool checked);
    void on_rb_cooling_toggled(bool checked);
    // supports, raft and brim
    void on_btn_SupportsEnable_clicked();
    void on_btn_SupportsEnable_2_clicked();
    void on_btn_RaftEnable_clicked();
    void on_btn_RaftEnable_2_clicked();
    void on_btn_BrimEnable_clicked();
    void on_btn_BrimEnable_2_clicked();
    void on_btn_SupportsBaseEnable_clicked();
    void on_btn_SupportsBaseEnable_2_clicked();
    void on_chk_SupportsBaseEnable_toggled(bool checked);
    void on_chk_SupportsBaseEnable_2_toggled(bool checked);
    // value fields
    void on_cbb_InfillDensity_currentIndexChanged(int index);
    void on_cbb_InfillDensity_2_currentIndexChanged(int index);
    void on_cbb_Seam_Corner_Preference_currentIndexChanged(int index);
    void on_lne_DetailThreshold_valueChanged(double value);
    void on_lne_FirstLayerHeight_valueChanged(double value);
    void on_lne_InfillOverlapPer_valueChanged(int value);
    void on_lne_ShellThicknessBottomSurface_valueChanged(int value);
    void on_lne_SideFanHeight_value_valueChanged(double value);
    void on_lne_SideFanLayer_value_valueChanged(int value);
    // full-colour printing
    void on_btn_FullColor_clicked();
    void on_cbb_ColorQuality_currentIndexChanged(int index);
    void on_btn_ColorWall_clicked();
    void on_btn_ColorWall_1_clicked();
    void on_btn_ColorWall_2_clicked();
    // cleaning walls
    void on_chk_cleaningWall_toggled(bool checked);
    void on_chk_cleaningWall_1_toggled(bool checked);
    void on_chk_cleaningWall_2_toggled(bool checked);
    void on_lne_wallPositionX_valueChanged(double value);
    void on_lne_wallPositionY_valueChanged(double value);
    void on_lne_wallWidth_valueChanged(double value);
    void on_lne_wallHeight_valueChanged(double value);
    void on_lne_wallPositionX_1_valueChanged(double value);
    void on_lne_wallPositionY_1_valueChanged(double value);
    void on_lne_wallPositionX_2_valueChanged(double value);
    void on_lne_wallPositionY_2_valueChanged(double value);
    void on_cbb_wallDirections_currentIndexChanged(int index);
    void on_btn_resizeCleaningWall_clicked();
    void on_chk_resizeCleaningWall_toggled(bool checked);
    // category pages
    void on_btn_General_clicked();
    void on_btn_Speed_clicked();
    void on_btn_Retraction_clicked();
    void on_btn_Supports_clicked();
    void on_btn_ExtrusionRatio_clicked();
    void on_btn_Ironing_clicked();
    void on_btn_Reinforcement_clicked();
    void on_btn_ColorPrinting_clicked();
    void on_btn_Others_clicked();
    void on_btn_materialSetting_clicked();
    void on_btn_material2Setting_clicked();
    void on_btn_NozzleSetting_clicked();
    void on_btn_materialSetting_sync1_clicked();
    void on_btn_materialSetting_sync2_clicked();
    // nozzle modes
    void on_btn_mode1_clicked();
    void on_btn_mode2_clicked();
    void on_btn_mode3_clicked();
    void on_btn_mode4_clicked();
    void on_btn_mode5_clicked();
    void on_btn_NozzleSwitch1_clicked();
    void on_btn_NozzleSwitch2_clicked();
    void on_cbb_SupportExtruder_currentIndexChanged(int index);
    void on_cbb_materialGeneral_currentIndexChanged(const QString &text);
    void on_lne_NormalLayersByNozzle1_valueChanged(int value);
    void on_lne_Nozzle1_valueChanged(int value);
    void on_lne_Nozzle2_valueChanged(int value);
    void on_chkAdvanced2_toggled(bool checked);

private:
    void forceFlagSwitch(bool &flag, bool on, void (RedEzuzaru::*clicked)());
    void applyDynamicResolutionValues(bool checked);
    void showRows(std::initializer_list<QWidget *> widgets);
    void setGridMargins(int left);
    void openCategoryPage(const char *title, int left, bool offerSwitches);
    void showGeneralRows();
    void showSpeedRows();
    void showRetractionRows();
    void showMaterialPage(int nozzle);
    void showDualGeneralRows(bool nozzle1, bool switchCondition);
    void hideWallWidgets();
    void setProfileCaptions();
    void refreshCategoryPageForNozzle();
    void forceFullColor(bool on);
    void hideViewWalls();
    bool modeFourSwitchCondition() const;

public:

    // --- window states and prompts: status line, tool bar, prepare/preview/
    //     tool modes, object and extruder glue (app/)
public:
    void setProgressStatus(int type);
    void toolbarChecker();
    void fitSizeToBuildVolume(double &x, double &y, double &z, int axis);
    void positionPreviewModeSwitcher(bool expanded, bool sideChange);
    void reapplyPreviewMode();
    void checkAllObjectsStl();
    // Colours the STL objects of the extruder, and the view's extruder menu
    // icon on the two-extruder model; called before and after models load.
    void applyExtruderColorToModels(QString modelCode, QColor colour, int extruder);
    void computeScaleRatios();
    void computeScaleLimits();
    void showPrinterChoiceMask(bool show, int width, int height);
    QColor parseColorString(QString text);

    // Preview side panel: the user's stored tube colours
    void applyUserPreviewColors(int nozzle);
    // One nozzle's tube colour, in the colour table and on the G-code panel,
    // with the user's stored structure colours over it.
    void takePreviewNozzleColour(int nozzle, const QColor &colour);

    // Preview side panels: the drawers' records registered, the G-code panel
    // set up and placed for a sliced result (the nozzles its plate uses: 0
    // both, 1, 2) or an opened print file, and the colour-mode toggle.
    void connectAdvancedPreviewPanels();
    void registerPreviewRenderData();
    void showAdvancedPreviewOfSlice(int usedNozzles);
    void showAdvancedPreviewOfPrintFile();
    void setUpAdvancedPreviewPanel();
    void placeAdvancedPreviewPanels();
public slots:
    void NewColorMode_Switch(bool openORclose);
public:

    // The lift of the objects below the plate, two decimals ("slice_z").
    QString modelZOffsetText();
    // 0 to go on with the export, -1 when the smart-infill preparation was cancelled.
    int prepareSmartInfillIfNeeded();
    // Whether the panel asks each nozzle's objects for smart infill.
    void smartInfillWanted(bool &nozzle1, bool &nozzle2);
    void resetRecentFileIcons(bool gcodePanel);
    // Records the size of the last plate object and the lowest bounding-box
    // corner below the plate.
    void collectModelExtents();
    // Prepare-button looks: plain, and framed in cyan to ask for PREPARE.
    static QString prepareButtonPlainStyle();
    static QString prepareButtonPromptStyle();

    int progressStatus = 0;
    bool applyingPreferences = false;
    bool exportBusy = false;
    bool printFileLoaded = false;
    bool allObjectsInside = true;
    bool loginSetupRunning = false;
    int buildVolumeX = 150;
    int buildVolumeY = 150;
    int buildVolumeZ = 150;
    int buildVolumeXAlt = 150;
    bool smartLandingApplied = false;
    bool smartLandingClicked = false;
    bool returningForObjectEdit = false;
    bool cancelInProgress = false;
    bool smartLandingActive = false;
    bool strengthAnalysisActive = false;
    bool lampShadeActive = false;
    bool decompositionActive = false;
    Shape *amSelectedShape = nullptr;
    bool bannerShown = false;
    bool bannerDismissed = false;
    bool sceneChangedSinceSlice = false;
    bool prepareRunning = false;       // a prepare (slice for preview) is running
    bool prepareClearedSelection = false;
    double scaleRatios[2][3] = {{1, 1, 1}, {1, 1, 1}};
    double scaleFactor[2] = {1, 1};
    bool scaleToMaximum = false;
    int inchMode = 0;
    int printerChoiceMaskState = 0;
    QList<QIcon> recentFileIcons;
    QVector3D shownObjectSize;
    QVector3D shownObjectPosition;
    QVector3D lowestModelCorner;
    int backSlotRuns = 0;              // runs of the back slot, for the tests

    // Property pages and the smart-infill offsets (tools/).
    using QObject::setProperty;
    void setProperty(Shape *shape, bool show);
    void moveObjectAxisZ(double z);
    void resetModelToolVertexOffset();

signals:
    void signal_ShowFullScreenMask();
    void signal_HideFullScreenMask();
    void signal_IsAllObejectSTL(bool isObejctSTL);
    void signal_IsShowLampShadePreview(bool isShow);

public slots:
    // Each shows its change at once: Closing when the program closed meanwhile.
    voz::WaitEnd slot_SetProgressPercentage(int progress);
    voz::WaitEnd slot_ShowFullScreenMask();
    voz::WaitEnd slot_HideFullScreenMask();
    void slot_SLNotIdle();
    void slot_SLSetIdle();
    void switchInfo(int nozzle);
    void updatePropertyPosition(QVector3D position);
    void AMPrepare();
    void AMReturn();
    void slot_ChangeAMStatus(bool objSelected, Shape *&selectedShape);
    void TurnToPreviewModeByType(PreviewModeType previewModeType);
    void TriggerPrepareEffect(bool isPreviewModeClicked);
    void UIGoBackToObjectInfo();
    void ReceiveSignalFromSmartLanding(bool isMouseClicked);
    void DoAutoLand();
    void NewWorkSpace(bool type);
    void OpenGlNotSupport(QString errorMessage);
    void CheckPrepareStatus();
    void HotkeyForHomeEndEffect(bool isMaxValue);
    int GetVersionInt(QString str, int splitNumber);
    void transferObject(Shape *shape);
    void checkIfObjectIsOutofBounds();
    void on_btn_Cancel_clicked();

    // --- object editing: build-volume check, property pages and unit, object
    //     commands and hot keys, off-plate rescue, preview captures (tools/) ---
public:
    void evaluateNozzleUsage(bool gateOnSingle, bool *mixed, int *first);
    Shape *singleSelectedObject();
    void finishObjectEdit(Shape *shape);
    void resizeAxis(int axis, double value, bool inch);
    void rotateAxis(int axis, double angle);
    void showObjectSizes(Shape *shape);
    void landAndCheckIfEnabled();
    void resetSelectedRotation();
    void setSizeFieldsHotKeyMode(bool uniform, bool enabled);
    void showPropertyPage(int page);
    void closePropertyPage(QPushButton *plain, QPushButton *marked);
    void connectObjectSignals();
    void checkNothingInWorkPlane();
    bool unitSwitching = false;
    bool uniformScale[3] = {false, false, false};
    bool scalePropagating[3] = {false, false, false};
    double lastSizeMm[3] = {0, 0, 0};
    double lastSizeInch[3] = {0, 0, 0};
    QVector3D savedInitialPosition;
    bool smartToolsHidden = false;
    bool cloneInProgress = false;
    bool isNothingInWorkPlane = false;
    bool needsLanding = false;
    bool previewLoadedObjectOnly = false;
    QString loadedFileName;
public slots:
    void moveObjectAxisX(double valueX);
    void moveObjectAxisY(double valueY);
    void moveObjectAxisX_inch(double valueX);
    void moveObjectAxisY_inch(double valueY);
    void moveObjectAxisZ_inch(double valueZ);
    void resizeObjectAxisX(double sizeX);
    void resizeObjectAxisY(double sizeY);
    void resizeObjectAxisZ(double sizeZ);
    void resizeObjectAxisX_inch(double sizeX);
    void resizeObjectAxisY_inch(double sizeY);
    void resizeObjectAxisZ_inch(double sizeZ);
    void rotateObjectAxisX(double angleX);
    void rotateObjectAxisY(double angleY);
    void rotateObjectAxisZ(double angleZ);
    void on_btn_move_reset_clicked();
    void on_btn_rotate_reset_clicked();
    void on_btn_scale_reset_clicked();
    void on_btn_scaleOK_clicked();
    void on_btn_Uniform_clicked();
    void on_btn_ScaleUp_clicked();
    void on_btn_ScaleDown_clicked();
    void on_lne_ScalePercentage_textChanged(const QString &text);
    void on_lne_ScalePercentage_returnPressed();
    void on_btn_move_clicked();
    void on_btn_move_2_clicked();
    void on_btn_scale_clicked();
    void on_btn_scale_2_clicked();
    void on_btn_rotate_clicked();
    void on_btn_rotate_2_clicked();
    void on_btn_son_clicked();
    void on_btn_son_2_clicked();
    void on_stackedWidget_Properties_currentChanged(int index);
    void on_btn_SwitchUnit_clicked();
    void on_btn_Center_clicked();
    void on_btn_CloneFile_clicked();
    void on_btn_DeleteFile_clicked();
    void on_btn_Land_clicked();
    void on_btn_hide_clicked();
    void on_btn_show_clicked();
    void on_btn_hide_2_clicked();
    void on_btn_hide_3_clicked();
    void on_btn_show_2_clicked();
    void on_btn_headMaterialSetting1_clicked();
    void on_btn_headNozzleSetting_clicked();
    void on_btn_SyncPrint_clicked();
    void on_chk_SyncPrint_toggled(bool checked);
    void on_chk_support_generation_settings_clicked(bool checked);
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_btn_FitObjectToMax_clicked();
    void hidePropertyWidget();
    void expand(bool expanded);
    void on_btn_PreviewTest_clicked();
    void screenShotTaking(std::vector<Shape *> &shapeList);
    void screenShot_preview_done(QImage img);
    // One camera set-up from the developer capture dialog to the view.
    void takeScreenShot_preview(int viewport_w, int viewprot_h, QVector3D camera_pos, QVector3D camera_center,
                                double camera_fovy);
    // The recent-file panels (files/), the model save (files/) and the
    // print button (printer/).
    void on_btn_ImportFile_clicked();
    void on_btn_ImportFile_2_clicked();
    void on_btn_SaveFile_clicked();
    void on_btn_Print_clicked();

    // Smart tools: snap landing, strength analysis, auto rotate, and the
    // lamp-shade and decomposition pages.
public slots:
    void on_btn_smartlanding_clicked();
    void on_btn_SmartLandingApply_clicked();
    void on_btn_SmartLandingCancel_clicked();
    void on_btn_strength_analysis_clicked();
    void on_btn_strength_analysis_done_clicked();
    void on_cb_ShowWeakPart_clicked();
    void on_btn_StrengthOptimize_clicked();
    void on_btn_StrengthReset_clicked();
    void on_btn_StrengthCancel_clicked();
    void on_rb_material_saving_clicked();
    void on_rb_high_quality_finish_clicked();
    void on_btn_lampShade_clicked();
    void on_slider_LampShadeThickness_valueChanged(int value);
    void on_slider_LampShadeThickness_rangeChanged(int min, int max);
    void on_btn_LampShadeSingleApply_clicked();
    void on_btn_LampShadeSingleReset_clicked();
    void on_btn_LampShadeApply_clicked();
    void on_btn_LampShadeCancel_clicked();
    void on_btn_decomposition_clicked();
    void on_rb_DecompositionByTrait_clicked();
    void on_rb_DecompositionEvenly_clicked();
    void on_slider_Decomposition_valueChanged(int value);
    void on_btn_DecompositionApply_clicked();
    void on_btn_DecompositionReset_clicked();
    void on_btn_DecompositionConfirm_clicked();
    void on_btn_DecompositionCancel_clicked();
public:
    double savedRotationX = 0, savedRotationY = 0, savedRotationZ = 0;
    // The objects a decomposition START took off the plate, each under its
    // own id and owned here; kept until the page is left.
    std::map<int, std::vector<Shape *>> decompositionBackup;
    // The last failure a smart tool reported to the user.
    QString smartToolMessage;
private:
    void reportSmartToolFailure(const QString &message);
    // Turns the selected object by the optimiser's angles for goal (0
    // material saving, 1 high quality, 2 strength); false when it has none.
    bool runOrientationOptimization(Shape *shape, int goal, QVector3D &angles);
    void setRotationFields(const QVector3D &angles, bool quietly);
    void autoRotate(bool highQuality);
    void leaveSmartLanding();
    void leaveStrengthAnalysis();
    void leaveDecompositionPage();
    void clearDecompositionBackup();
    void restoreDecompositionSource(int sourceId);
protected:
    void keyPressEvent(QKeyEvent *event) override;
private:
    // One hot-key table for the window's own keys and the view's.
    void runHotKeys(QKeyEvent *event, bool fromView);

private:
    // Connections of the window to its view, switchers and own masks.
    void connectStateSignals();

protected:
    void closeEvent(QCloseEvent *event) override;

    // First activation of the shown window: hides the panel's page tab bars.
    void changeEvent(QEvent *event) override;
    void finishFirstActivation();
    bool firstActivationDone = false;

public slots:
    // Offers the rating dialog when the selected printer reports a print complete.
    void CheckRating();
    void on_btn_History_clicked();
    // Also the click of btn_OpenRecentlyGcodeV (connected by the shell: a
    // slot of that button's own name would run the command twice).
    void on_btn_OpenRecently_clicked();
    void on_btn_AddFile_clicked();
    void on_btn_WindowClose_clicked();
    void on_btn_WindowShowmax_clicked();
    void on_btn_WindowShowmix_clicked();

    // Slicing lookups (slicing/), also invoked by name.
    QString getICCProfile();
    QString getInkType();
    QString getMaterialstringByid(int filamentid);
    QString getPrinterByModelName(QString ModelName);
    QVector<int> getPreheatingTime(int decreaseTemp, int increaseTemp, int finalTemp);
    void loadNozzleTemp(int type);

private slots:
    voz::WaitEnd timerSplash();
    void checkAndRenderModelByInitializeInput();
    void timerEnableTick();

public:
    // Objects the constructor creates and keeps. Those without a parent are
    // separate top-level objects that live until the process ends. Hidden
    // parts the first frame does not need are made on their first use (see
    // setUpDialogMakers).
    QFutureWatcher<void> modelLoadWatcher;
    ToolDrawer *toolDrawer = nullptr;
    OriginDrawer *originDrawer = nullptr;
    LazyChild<GCodeRenderControlTest> gcodeRenderControl;
    LazyChild<GcodeAdvancedView> gcodeAdvancedView;
    LazyChild<PreviewModeFunction> previewModeSwitcher;
    SplpshScreen *splash = nullptr;
    QTimer *splashTimer = nullptr;
    LazyChild<loginprofile> loginProfile;  // made by the start-up completion
    SettingDialog *settingDialog = nullptr;  // a new one for each opening
    LazyChild<FeedBack> feedBackDialog;
    About *aboutDialog = nullptr;
    ManagePrinters *managePrinters = nullptr;  // a new one for each opening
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
    bool firstDiscoveryPassStarted = false;
    std::function<void()> afterFirstDiscoveryPass;  // start-up's steps waiting for the pass
    LazyChild<VidIdodUzeziR> dashboard;  // made on first use: makeDashboard
    QTimer *tickTimer = nullptr;
    LazyChild<Privacy> privacyDialog;  // made when the consent is asked
    LazyChild<PrintingModeToolTip> printingModeToolTip;  // made on first use
    LazyChild<MaskDialog> maskDialog;
    LazyChild<MaskDialog> maskDialog2;
    LazyChild<ProfilesDialog> profilesDialog;
    LazyChild<RatingDialog> ratingDialog;  // made on first use
    ScreenshotPreview_controller *screenshotController = nullptr;
    QStringListModel *materialListModel = nullptr;

    // G-code reading of the toolpath preview (preview/gcode/).
    GcodeParser gcodeParser;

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
    // The database connection is added when the account database is opened.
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
    LazyChild<QNetworkAccessManager> accountNetworkManager;
    LazyChild<QNetworkAccessManager> updateNetworkManager;
    LazyChild<QNetworkAccessManager> extraNetworkManager;

    // --- per-model set-up of the settings panel and its forms (slicing/) ---
public slots:
    void initialDefault();
    void on_BasicMode_clicked();
    void on_AdvancedMode_clicked();
public:
    static bool isAdvancedFamilyModel(const QString &code);
    void setSettingToolTipsPro();
    void setSettingToolTips();
    QString toolTipRangeText(const QString &toolTip, bool layers);
    QString layerHeightExplanation();
    QString infillTypeToolTip();
    QString compensationRangeLine() const;
    void applyCatalogueToolTips();
    void applyLayerHeightTips(const QString &material, bool setMinimum);
    void updateLayerHeightRange(const QString &material);
    void updateTemperatureOffsetRange();
    void applyTemperatureOffsetTips();
    void switchesOffForModelSetup();
    void applyDynamicResolutionAndDefaults(const QString &code);
    void applyFixedPanelValues();
    void runModelSetupStatusPass();
    void applyModelVisibility(const QString &code);
    void fillQualityCombos(const QString &code);
    void fillModelMaterialCombos(const QString &code);
    void fillNozzleDiameterCombo(const QString &code);
    void initialDefaultRangesAndValues();
    void applyGeneralRetractionTips();
    void setTravelSpeedRange(const QString &code);
    void applyModelRetraction(const QString &code);
    void applyNozzleTemperatureRanges(const QString &code);
    void applyBedRangesAndShells(const QString &code);
    void applyFixedSpeedRanges(const QString &code);
    void applyNozzle1MaterialValues(const QString &code);
    void applyNozzle2MaterialValues(const QString &code);
    void applyProfessionalBlock(const QString &code);
    void applyStoredPanelMode(const QString &code);
    void applyStoredAutoPlacement();
    void applyFanWidgets(const QString &code);
    void applyBasicLayerAndRetraction(const QString &code);
    void restoreLayerHeightItems(const QString &code);
    // Layer-height and shell-layer checks as the user types.
    QStringList threeLevelSpeedLabels() const;
    QStringList fourLevelSpeedLabels() const;
    QString shellRangeToolTip() const;
    void checkShellLayers(QSpinBox *box, int value);
    void applyShellLook(QSpinBox *box, int value, const QString &layerHeight);
    void recheckShellLayers(const QString &layerHeight);
    // Filament colour by one-character colour code.
    QHash<QString, QColor> materialColorTable;
    void initialMaterialColorTable();
    QColor materialColor(const QString &code);
    // Start-up state and signal wiring of the settings panel.
    void wireSettingsPanel();
    void fillStartupDensityAndExtruderCombos();
    void resetStartupWallPositions();
    void resetStartupObjectArea();
    void resetStartupPages();
    static SoftwareInfo softwareIdentity();
    // The last printer's connection entries, read from the settings.
    QStringList lastPrinterEntry;
    void restoreLastPrinter();
    // The printer the column shows while start-up asks its questions.
    void showStartupPrinter();
    // Status pass of the per-model set-up: nesting depth, passes superseded
    // while an outer one still waits, and a count of set-up runs begun.
    int statusPassDepth = 0;
    QList<ListenThread *> supersededStatusPasses;
    int modelSetupRuns = 0;
    // Language switch keeping the per-model range lines of the setting tips.
    QString languageCode; // the stored locale code, empty when none is stored
    void loadLanguageSetting();
    bool installLanguage(const QString &language);
    void switchLanguageKeepingRanges(const QString &language);
public slots:
    void onLayerHeightTextChanged(const QString &text);
    void onFirstLayerHeightTextChanged(const QString &text);
    void onLayerHeightCurrentIndexChanged();
    void onShellThicknessTopSurfaceTextChanged(int value);
    void onShellThicknessBottomSurfaceTextChanged(int value);
    void onShellThicknessTopSurface2TextChanged(int value);
    void onShellThicknessBottomSurface2TextChanged(int value);
public:

    // --- slicing defaults: material, nozzle, speed, layer-height and
    //     quality changes of the settings panel (slicing/) ----------------
public slots:
    void on_cbb_materialProfile1_currentIndexChanged(const QString &arg1);
    void on_cbb_materialProfile2_currentIndexChanged(const QString &arg1);
    void on_cbb_nozzelDiameter_currentIndexChanged(const QString &arg1);
    void on_cbb_nozzelDiameter2_currentIndexChanged(const QString &arg1);
    void on_cbb_nozzleType_currentIndexChanged(const QString &arg1);
    void on_cbb_nozzleType2_currentIndexChanged(const QString &arg1);
    void on_cbb_Speed_currentIndexChanged(int index);
    void on_cbb_Speed_2_currentIndexChanged(int index);
    void on_lne_LayerHeight_valueChanged(double arg1);
    void on_cbb_quality_currentIndexChanged(int index);
    void on_cbb_PrintType1_currentIndexChanged(int index);
    void on_cbb_PrintType2_currentIndexChanged(int index);
    void on_btn_Reset_clicked();
    void setLow();
    void setStandard();
    void setHigh();
    void setShellMode();
public:
    void applyQualityLevelDefaults(int level);
    // Applies default writes in order; each widget's own handler runs at once.
    void applyPanelWrites(const QVector<paneldefaults::PanelWrite> &writes);
    // Runs of the default handlers above, nested ones included (benchmark).
    int defaultHandlerRuns = 0;
    // Depth of the per-model set-up in progress: it writes the model's values
    // itself, so the default handlers above stand aside while it refills.
    int modelSetupDepth = 0;
    bool defaultHandlersHeld() const { return modelSetupDepth > 0; }
private:
    void applyNozzle1DiameterList(const QString &material);
    void applyNozzle2DiameterList();
    void applyDiameterValues(const QString &diameter);
    void applyNozzleDiameter(const QString &diameter);
    void applyAdvancedDiameterPreset(const QString &preset);
    void applyNozzle1FilamentColour(bool keepStoredColour);
    void selectZuLayerList();
    void fillFourSpeedItems();
    void fillThreeSpeedItems(QComboBox *combo);
    void plainShellLayerTips(QSpinBox *top, QSpinBox *bottom);
    QWidget *panelWidget(const QString &name);
    QHash<QString, QWidget *> panelWidgetCache;
    // --- preferences, language layout, display unit, About and shortcut keys (app/)
public slots:
    void on_btn_Setting_clicked();
    void on_btn_About_clicked();
    void on_btn_Hotkeys_clicked();
    void updateDisplayUnitInch();
    void updateDisplayUnitMM();
public:
    // The user's choices a language change must keep: the indexes of the
    // combos in the order of rebuiltCombos.
    struct WindowChoices
    {
        QList<int> comboIndexes;
    };
    void loadUnitSetting();
    // Rescales the selected object by 25.4 for a model drawn in the other unit.
    void ConvertMMwithInch(bool toMillimetres);
    // Test seams: run the preferences dialog, and the About and shortcut
    // dialogs, in place of showing them.
    std::function<int(SettingDialog &)> settingDialogRunner;
    std::function<void(QDialog &)> dialogRunner;
    QString savedPrinterLabelKeys[4];    // printer labels in untranslated form
    QString savedPrinterName;
    QString preCheckMessageKey;          // key of the pre-print message shown
    bool printFileReady() const;
private:
    void storePreferences(bool feedBack);
    // The preferences dialog closed with `result`: an accepted one applied.
    void applyPreferenceChoices(int result, int oldSlicingOption, const WindowChoices &choices);
    void rememberPrinterLabelKeys();
    WindowChoices rememberWindowChoices();
    QList<QComboBox *> rebuiltCombos() const;
    voz::WaitEnd applyLanguagePreference(int language, const WindowChoices &choices);
    void retranslatePrinterLabels();
    void rebuildTranslatedCombos(const WindowChoices &choices);
    void showPreCheckMessageInLanguage();
    void applySlicingModePreference(int oldSlicingOption);
    void applyLanguageLayout();
    void placeBackButtons(int x, int width);
    void reduceFontsForDensity(const QSet<QWidget *> &freshFonts);
    // Per widget: the font before the density step and the font it set.
    QHash<QWidget *, QPair<QFont, QFont>> densityFonts;
public:

    // --- opening and leaving the print-file information (preview/) -------
public slots:
    void on_btn_ObjectInformation_clicked();
    void on_btn_ObjectInfoBack_clicked();
    void on_btn_ObjectInfoProBack_clicked();
    void on_btn_ObjectInfoProBack_2_clicked();
private:
    void leaveObjectInformation();
public:

    // --- catalogue-driven set-up of the settings panel (slicing/) ---------
public slots:
    void initialDefault_ByJson();
public:
    // Nozzle combos from the catalogue entry's nozzle records.
    void fillNozzleCombosFromTables();
    int catalogueNozzleCount = 1;       // nozzle count of the catalogue entry
    QStringList catalogueInkList;       // inks of the catalogue entry
    QStringList catalogueNozzleTypes;   // nozzle types of the catalogue entry
    bool catalogueSetUpRunning = false; // the set-up in progress is the catalogue-driven one
    void resetPanelForModelSetup();
    void applyMaterialAndWallDefaults();
    void applyBrimRaftBridgeStartValues();
    void fillInfillPatternCombos();
    void useColourTempModelPath();
    void applyCatalogueVisibility(const QString &code);
    void applyStoredNozzleDiameter(const QString &code);
    void applyCatalogueNozzleTemperatureRanges(const QString &code);
    void applyCatalogueColourPrinterValues(const QString &material);
    void applyTopBottomShellStartValues(const QString &code);
    void setShellSpeedStartValues();
    void applyColourPrinterAdvancedExtras();

    // --- slicing run: PREPARE, worker, result and cancel states, print
    //     files, colour packages, test tools, model-tool results (slicing/) ---
public slots:
    void on_btn_Export_clicked();
    void doSlice();
    void cleanSliceTempFile();
public:
    void runSliceWorker(const QString &code, int passes, int pass);
    bool takeSliceMadeAhead();
    // Hands the slice PREPARE would make now to the run ahead of the press,
    // where the plate is small and the slice a plain one; false when it
    // would not.
    bool sliceAheadOfPress();
public slots:
    void on_btn_CancelSlice_clicked();
    void on_btn_release_clicked();
    void on_pushButton_GCodeControler_clicked();
    void on_SWTest_Decrypt_clicked();
    void on_SWTest_Encrypt_clicked();
public:
    void setSliceFinishUI();
    // Hides the print-bed and warning rows of the before-print panel.
    void hideBeforePrintWarnings();
    // Print files of the last slice in the data folder; 0 on success.
    int VURFileCreateK();
    int VURFileCreateSecond(QString firstTotalFilament);
    int writePrintFileHeaders(bool rewrite);
    // Builds Color3cp/0.3cp; non-zero when no package was made.
    unsigned startColorFileThread();
    // The numbered print-file warning (1 to 7) with the failing code.
    void showPrintFileError(int message, int code);
    std::function<void(int message, int code)> printFileErrorShown;  // test seam
    // Test seam: runs where a print file's G-code begins to be parsed (a
    // test holds a long parse there).
    std::function<void()> printFileParseStarts;
    // Colour-inkjet input of a plate without texture images.
    QVector<TexturedShapeData *> convertColorsForPrint(QVector<TexturedShapeData *> records);
    // False when the texture question was answered No: the slice is abandoned.
    bool exportColorModelPly(QString path, QVector<TexturedShapeData *> records);
    // Shows the mask notice at (x, y), modal; its answer (1 YES).
    int runMaskNotice(MaskDialog *mask, int notice, int x, int y);
    // Test seams: answers in place of the mask notices, and the desktop
    // folder and file choice of the print-file test tools.
    std::function<int(int notice)> maskNoticeAnswer;
    std::function<QString()> testToolFileAnswer;
    QString testToolOutputFolder;
    SlicerThread *sliceWorker = nullptr;
    // The stop of PREPARE's flattening worker while it runs: Cancel raises it.
    std::atomic<bool> *plateFlatteningStop = nullptr;
    // Stopping a slice from the cancel button or the window's shutdown.
    void stopSliceEngine();
    void endSliceRun();
    bool stopRunningSlice(unsigned long timeoutMs);
    void requestSliceStop();
    bool isMulti3CP = false;           // the result is a two-part colour package
    bool prepareLock = false;          // the plate is being flattened and sliced
    bool restoringObjects = false;     // the plate's own objects are being put back
    bool inSlicePreview = false;       // the preview was entered through a slice
    bool sidePanelShift = false;       // the switchers are placed for the slice preview
    bool returnToPreview = false;      // leaving the dashboard returns to the preview
    int usedNozzles = 0;               // 0 both, 1 nozzle 1 only, 2 nozzle 2 only
    qint64 lastSliceMilliseconds = 0;  // the time PREPARE took, for the timing marker
    int sliceRuns = 0;                 // slicing runs started, for the tests
    // Calls into neighbours (files/, printer/, tools/, app/).
    // Empties the preview's drawers and parsers.
    void dropPreviewDrawers();
    void setNewColorFilePreview();

    // --- print files and colour packages: opening, colour view, saving (files/)
public:
    // Shows one print file (".3w", ".gcode"), both files of a synchronous
    // print ("sync") or, for an empty text, the last slice in the preview;
    // false when the file can't be decrypted or read (nothing is changed).
    bool DecryptReadGCode(QString mode);
    // Unpacks the part of a two-part package that suits the printer's ink.
    void DecompressMutli3CP(bool partsKept);
    // Assembles and packs the colour package in one call.
    void setColorFileZip();
    // A texture converted to the colours the printer can reproduce.
    void convertTextureColours(QString source, QString target);
    bool colorPrintFileShown = false;  // the shown print file carries a colour model
    QString previewModelPath;          // colour model being loaded by a view switch
    bool modelSaveCompleted = false;   // the last model save wrote its file
    QString mOutputFile3W;             // destination of the last print-file save
    // Model file the model save writes without asking while no recent-file
    // record has been made since start-up or the last open; its suffix
    // gives the format. Empty: the save asks as usual.
    QString presetModelDestination;
    // The model save writes into the preset file without asking.
    bool savesWithoutDialog() const { return recordingRecentFile && !presetModelDestination.isEmpty(); }
    // The save command (the plate's models, or the print shown). Its dialog
    // and questions run no loop of their own: `then` runs once the save has
    // ended, written or not (cancelled, refused, failed), with whether a model
    // file was written; never once the window's close has begun.
    void saveModelsThen(std::function<void(bool saved)> then);
    void savePrintFileThen(std::function<void()> then);
    bool saveUnderWay = false;  // a save command runs, from its press to its end
    // A file is being opened: a model (its read, check and placing) or a print file.
    bool fileOpenUnderWay();
    // A save is refused while a print is under way or a file is being opened
    // (the user is told why), or while a save runs: true when refused.
    bool saveRefused();
private:
    // The same for a print under way or a file being opened alone.
    bool workRefusesSave();
public:
    // Test seams: the save dialogs' answers (the chosen path, empty when
    // cancelled; the model dialog's filter may be changed) and the notice of
    // a save that could not put its file on disk.
    std::function<QString(QString &selectedFilter, const QString &proposed)> modelSaveDialogAnswer;
    std::function<QString(const QStringList &filters, const QString &proposed)> printSaveDialogAnswer;
    std::function<void(const QString &text)> saveFailureShown;
public slots:
    void ColorMode_Switch();
    void GcodeMode_Switch();
    void on_btn_Save_clicked();
private:
    bool readPrintFileLines(const QString &file, GcodeLineStore &lines, bool &plain);
    QList<GcodeLineStore> printFileTexts;  // the texts last read from print files
    bool unpackOpenedPackage(const QString &path);
    void endPrintFileBusyDisplay();
    void loadPackageColourModel(bool fromToggle);
    bool runArchiveWorker(ZipWorker *worker);
    void saveModels(std::function<void(bool saved)> end);
    void writePlateModels(const QString &destination, const QString &format, int fileType,
                          std::function<void(bool saved)> end);
    struct PlateSave;  // one model save's course, from its destination on
    void askTextureLoss(const std::shared_ptr<PlateSave> &save);
    void abandonPlateSave(const std::shared_ptr<PlateSave> &save, bool notice);
    void writePlateRecords(const std::shared_ptr<PlateSave> &save);
    void writePrintFile(const QString &chosen, const std::function<void()> &end);
    // What the user reads when a model file could not be put on disk.
    QString modelWriteFailureText(const FileWriteFailure &failure, const QString &path);
    // The same for a print file (".3w", ".3cp", ".gcode").
    QString printFileWriteFailureText(const FileWriteFailure &failure, const QString &path);
    // A failed save, through saveFailureShown when a test set it.
    void showSaveFailure(const QString &text);
    // Before a failed save says so: a close held back for it is dropped.
    voz::WaitEnd keepOpenAfterFailedSave();
public:

    // --- recent-file record and panels, dropped files (files/) ----------
public:
    // Records an opened or saved model file (or forgets a vanished one);
    // always false.
    bool CheckRecordPath(QString path, QString name, int index);
    QStringList recentPreviewImages();
    static QPixmap makeRecentHoverPixmap(const QPixmap &preview, const QPixmap &overlay);
    RecentFileRecord recentFileRecord();
    // Closing when the program closed during the picture's wait.
    voz::WaitEnd takeRecentPreview();
    void buildRecentTiles(bool gcodePanel);
    void clearRecentPanel(bool gcodePanel);
    void resetWorkspaceForRecentFile();
    void recentFileVanished(const QString &path, int position, bool gcodePanel);
    // Raised at start and by the open flow before recording; lowered once the
    // record is taken or a preset save has written the models.
    bool recordingRecentFile = true;
public slots:
    void doOpenRecentClicked();
    void doOpenRecentClicked_GcodeV();
    void on_btn_OpenRecentlyClear_clicked();
    void on_btn_OpenRecentlyClearGcodeV_clicked();

public:
    // The first printer discovery pass, started once the window is shown.
    void startFirstDiscoveryPass();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void bindModelOpenFlow(ModelOpenFlow &flow);
    QString chooseModelFile();
    // The two roads of the add-file command; false when the user's answer
    // ended the command.
    bool addModelToPlate(const QString &path);
    // Asks, may save the plate first (its save then goes on by itself), and
    // loads; the add-file command's end follows the load.
    void openPrintFileOverPlate(const QString &path);
    // The add-file command's last steps, once its file is open.
    void afterAddedFile();
    // The new-project command's last steps, the plate emptied or kept.
    void afterNewProject(bool backToPlate);
    std::shared_ptr<ModelOpenFlow> m_modelOpenFlow;

    void readPrinterCatalogueAndInformLibrary();
    void openPendingStartupFile();
    void finishFirstDiscoveryPass();
    void completeStartup();
    void saveWindowPlacement();
    void beginClose(int exitCode, qint64 requestAgeMs = 0);
    void releaseAfterClose(int exitCode);
    void closeOnceTheWorkIsSafe(int exitCode);
    void showCloseNotice(const QString &text);
    // The worker threads the close tells to stop and then joins.
    QList<QThread *> closeJoinedThreads() const;
    // Hides form widgets that start hidden; the form builds every widget visible.
    static void hideStartupWidgets(std::initializer_list<QWidget *> widgets);

    // --- cloud account and software update (account/) -------------------
public:
    LogIn *loginDialog = nullptr;
    QString accountToken;
    bool updateCheckStarted = false;
    // The client-register request is sent through accountNetworkManager.
    void requestLoginWithToken();
    void ensureLoginPicKey();
    // Opens the remembered-account database; a damaged one is moved aside
    // (damagedAccountsKept) and a new one begins.
    void openAccountDatabase();
    // Creates the log-in dialog, wires the account panel, checks the token.
    void setUpAccount();
    // Settings files found damaged and moved aside before the window was made.
    QStringList damagedSettingsKept;
    QString damagedAccountsKept;
    // Tells the user once which damaged files were kept and started anew.
    void reportDamagedFiles();
    bool damagedFilesReported = false;
    // Test seam: the notice of reportDamagedFiles instead of a message box.
    std::function<void(const QString &text)> damagedFilesNoticeShown;
public slots:
    void httpFinished_Login(QNetworkReply *reply);
    void loginpic_replyFinished(QNetworkReply *reply);
    void startRequest_Userlogin(QUrl requestedUrl, int type);
    void httpFinished_Userkey();
    void httpFinished_bannerDisplayOrView(QNetworkReply *reply);
    void on_User_logOut();
    void on_loginSuccess();
    void on_profilePicReady();
    void on_userInfoReady();
    void on_btn_UserLogin_clicked();
    void detectSWNewVersion();
    // An update check wired to the window: its installer's start closes it.
    DetectSWNewVersion *newUpdateCheck();
    // Once start-up has completed, asks the update service, when one is set.
    void checkForUpdateAfterStartup();
public:
    // The chosen printer's state carried into the window; the internet probe.
    void setNozzlePreviewColor(int nozzle, QColor colour);
    void takeConnectedPrinterState();
    void takeSpoolColour(const QString &serial, int nozzle);
    void takeRememberedNozzle(const QString &group);
    void checkInternetAccess();
    bool internetReachable = false;      // the last probe fetched its page

    // Start-up speed: parts of the window not needed for its first frame are
    // made on their first use.
    VidIdodUzeziR *makeDashboard();
    void applyDashboardNeutralLook(VidIdodUzeziR *board);
    PrintingModeToolTip *makePrintingModeToolTip();
    RatingDialog *makeRatingDialog();
    void setUpDialogMakers();
    // A notice overlay as the window's own two are made: modal, translucent,
    // hidden, its late fonts shrunk for the screen.
    MaskDialog *makeNoticeOverlay();
    bool dashboardLookDue = false;       // a printer was chosen before the dashboard existed
    // The dashboard's refresh as the last status pass left it; a dashboard
    // made later starts with it.
    bool dashboardRefreshAllowed = false;
    void setDashboardRefresh(bool allowed);
    // The dashboard's polls; before the window's first frame they are only
    // marked due, and the dashboard is made once that frame is on screen;
    // later, the switch to the dashboard side makes it if the window has not
    // made it ahead.
    void startDashboardPolling();
    void startDueDashboardPolling();
    // Makes the dashboard before its first use, while the window waits for
    // other work; false when it is made already.
    bool makeDashboardAhead();
    bool dashboardPollingDue = false;
    bool firstFrameShown = false;
    // The size the print-information page has once its stack shows it.
    QSize informationPageSize();
};

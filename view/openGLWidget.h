#pragma once
// The 3D build-plate view: the selected printer's build volume with the
// models on its plate. Owns every object on the plate (through its container),
// the orbit camera, the shader programs and the build-volume drawer. The main
// window drives it through the setters and slots below; everything runs on the
// GUI thread.
#include "scene/ObjectContainer.h"
#include "view/Grid.h"
#include "view/OrbitCamera.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QMatrix4x4>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector3D>
#include <QVector4D>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class FBO_MultiSampling;
class FeedBack;
class ModelVUR3D;
class QAction;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QRubberBand;
class ScreenShotBackground;
class QWheelEvent;
class QOpenGLShaderProgram;
class STLfile;
class Shape;

class openGLWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit openGLWidget(QWidget *parent = nullptr);
    ~openGLWidget() override;

    // --- build volume (the main window's build-volume check sets these)
    void setPlateSize(float halfWidth, float halfDepth, float height);
    float plateHalfWidth() const { return m_plateHalfWidth; }
    float plateHalfDepth() const { return m_plateHalfDepth; }
    float plateHeight() const { return m_plateHeight; }
    void setBuildVolume(int x, int y, int z);
    void setExceedXPlus(bool on) { m_exceedXPlus = on; }
    void setExceedXMinus(bool on) { m_exceedXMinus = on; }
    void setExceedYPlus(bool on) { m_exceedYPlus = on; }
    void setExceedYMinus(bool on) { m_exceedYMinus = on; }
    void setExceedTop(bool on) { m_exceedTop = on; }
    void setExceedBottom(bool on) { m_exceedBottom = on; }
    void setExceedXPlus_2(bool on) { m_exceedXPlus_2 = on; }
    void setExceedXMinus_2(bool on) { m_exceedXMinus_2 = on; }
    void setExceedYPlus_2(bool on) { m_exceedYPlus_2 = on; }
    void setExceedYMinus_2(bool on) { m_exceedYMinus_2 = on; }
    void setExceedTop_2(bool on) { m_exceedTop_2 = on; }
    void setExceedBottom_2(bool on) { m_exceedBottom_2 = on; }
    int gridStyle() const { return m_gridStyle; }
    int outPrintingZone() const { return m_zoneLayout; }
    int guideLine() const { return m_guideLine; }
    // Far X, near X, far Y, near Y, top, bottom of the first area.
    std::array<bool, 6> exceedFlags() const
    {
        return {m_exceedXPlus, m_exceedXMinus, m_exceedYPlus, m_exceedYMinus, m_exceedTop, m_exceedBottom};
    }

    // --- loading (flags read by renderFile)
    void setNozzle1Color(const QColor &c) { m_nozzle1Colour = c; }
    void setNozzle2Color(const QColor &c) { m_nozzle2Colour = c; }
    QColor nozzle1Color() const { return m_nozzle1Colour; }
    QColor nozzle2Color() const { return m_nozzle2Colour; }
    void setGroupLoadedObjects(bool on) { m_groupLoadedObjects = on; }
    void setApplyNozzleColor(bool on) { m_applyNozzleColour = on; }
    void setAutoScaleSmallModels(bool on) { m_autoScaleSmallModels = on; }
    void setFileExtension(const QString &extension) { m_fileExtension = extension; }
    QString fileExtension() const { return m_fileExtension; }
    void setMainWindowGeometry(const QRect &r) { m_mainWindowGeometry = r; }
    void setMainWindowSize(const QSize &s) { m_mainWindowSize = s; }

    // --- interaction switches
    void setSelectionEnabled(bool on) { m_selectionEnabled = on; }
    void setNavigationEnabled(bool on) { m_navigationEnabled = on; }
    void setContextMenuEnabled(bool on) { m_contextMenuEnabled = on; }
    void setExtruderMenuEnabled(bool on) { m_extruderMenuEnabled = on; }
    bool extruderMenuEnabled() const { return m_extruderMenuEnabled; }
    // While set, the context menu offers the extruder-2 entry disabled.
    void setExtruder2Locked(bool on) { m_extruder2Locked = on; }
    bool extruder2Locked() const { return m_extruder2Locked; }

    // --- selection and nozzle assignment of the plate's objects
    void selectAllObjects();
    void objAllSelectNozzle1();

    // --- camera
    void setCameraTargets(const QVector3D &target, const QVector3D &homeTarget);
    void setCameraState(double minDistance, double homeDistance, double azimuth, double polarAngle,
                        double fieldOfView, double distance);
    const OrbitCamera &camera() const { return m_camera; }
    QMatrix4x4 projectionMatrix() const { return m_projection; }
    QMatrix4x4 viewMatrix() const { return m_view; }
    QRect viewportRect() const { return m_viewport; }

    // --- scene
    ObjectContainer &container() { return m_container; }
    void renderFile(STLfile *file);
    void addRenderedShapes(std::vector<Shape *> shapes);
    void checkNewObjectSizes(const std::vector<Shape *> &objects);
    void scaleObjectsToFit(const std::vector<Shape *> &objects, const QVector3D &factors, const QVector3D &boxMin,
                           const QVector3D &boxMax, int buildHeight);
    void objectBounds(Shape *shape, QVector3D &min, QVector3D &max);
    void refreshObjectBounds();
    void update_renderedObjects(Shape *shape);
    void deselectAll();

    void refreshView();
    void refreshViewAndSelection();

    // --- window states: landing after a slider, the extruder menu actions
    //     (0 extruder 1, 1 extruder 2) and the smart-landing mode
    void landSelectedObject();
    // Centres the selected object on the plate.
    QAction *extruderAction(int extruder) const { return m_actions[extruder == 0 ? 0 : 1]; }
    bool isSmartLandingMode() const { return m_enableSmartLanding; }

    // Counts of the last frame.
    int totalVertices() const { return m_totalVertices; }
    int totalTriangles() const { return m_totalTriangles; }

    // Smart tools: the lamp-shade and decomposition page modes (no dragging,
    // no menus), the strength-analysis state and the smart-landing hover.
    void setLampShadeMode(bool on) { m_lampShadeMode = on; }
    void setDecompositionMode(bool on) { m_decompositionMode = on; }
    bool isLampShadeMode() const { return m_lampShadeMode; }
    bool isDecompositionMode() const { return m_decompositionMode; }
    bool isStrengthAnalysisMode() const { return m_advanceMode; }
    bool isShowingLampShadePreview() const { return m_showLampShadePreview; }
    bool isShowingDecompositionPreview() const { return m_showDecompositionPreview; }
    int weaknessResultCount() const { return int(m_weaknessContourCounts.size()); }
    QVector3D smartLandingNormal() const { return m_smartLandingNormal; }
    bool smartLandingFacePicked() const { return m_smartLandingFacePicked; }
    void smartLandingHover(const Ray &ray);

    // Seams for the tests: the context version initializeGL checks, and the
    // way the size prompt is run (returns the choice; the default shows the
    // dialog modally).
    void setContextVersionOverride(int major, int minor);
    void setScalePromptRunner(std::function<int(FeedBack &)> runner) { m_runScalePrompt = std::move(runner); }
    const std::function<int(FeedBack &)> &scalePromptRunner() const { return m_runScalePrompt; }

    // --- mouse, keys, menus, object commands, placement and preview captures
    void forwardKeyPress(QKeyEvent *event) { keyPressEvent(event); }
    void zoomIn();
    void zoomOut();
    void updateMouseTracking();
    void invertSelection();
    Shape *emitSingleSelection();
    void removeAllObjects();
    void initContextMenuActions();
    void autoPlaceObjects();
    // The key that turns the left button into a pan button (Space), or
    // Qt::Key_unknown.
    int m_heldKey = Qt::Key_unknown;
    // Seam for the tests: how a menu is shown (default: popped up at the
    // cursor, without a loop of its own). The menu holds its actions when it runs.
    void setMenuRunner(std::function<void(QMenu &, const QPoint &)> runner) { m_runMenu = std::move(runner); }
    QMenu *contextMenuForTests() const { return m_contextMenu; }
    QAction *menuAction(int index) const { return m_actions[index]; }
    int pasteCount() const { return m_pasteCount; }
    bool spacePanActive() const { return m_spacePanActive; }
    // The rectangle a left drag from empty space is drawing, while it is shown.
    const QRubberBand *selectionBand() const { return m_selectionBand; }
    bool ctrlHeld() const { return m_ctrlHeld; }
    // Preview capture request; the next paint renders it off-screen.
    struct ScreenshotRequest
    {
        bool pending = false;
        QVector3D eye{50, 50, 50};
        QVector3D target{0, 0, 0};
        float fieldOfView = 60;
        int width = 800;
        int height = 800;
        QString extension;
    };
    ScreenshotRequest screenshotRequest;
    // Draws the pending picture request at once, off-screen, without a paint
    // of the plate, also while the plate is hidden behind the slice's
    // preview; false (the request left to the next paint) when the view has
    // no OpenGL context yet.
    bool drawPendingPicture();
    // Triangles drawn so far of a picture drawn over several paints; it
    // grows while such a picture is under way.
    qint64 pictureProgress() const { return m_pictureDrawnBefore; }
    // A frame is being drawn over several paints; frames drawn to their end.
    bool frameUnderWay() const { return m_frameDrawnBefore > 0; }
    int completedFrames() const { return m_completedFrames; }
    // Objects the screen shows drawn whole: those of the last paint on
    // screen once it drew its frame to the end; 0 while a frame is under way
    // (a grab draws off the screen and changes nothing here).
    int objectsShownWhole() const { return m_objectsShownWhole; }
    // The time a paint on screen may spend on meshes (tests shorten it).
    static int frameSliceMs() { return s_frameSliceMs; }
    static void setFrameSliceMs(int ms) { s_frameSliceMs = ms; }
    int screenshotIndex = 9;
    void setScreenshotShapes(const std::vector<Shape *> &shapes) { screenshotShapes = shapes; }
    void clearScreenshotShapes() { screenshotShapes.clear(); }
    std::vector<Shape *> screenshotShapes;
    bool screenshotMultisample() const { return m_screenshotMultisample; }

public slots:
    void objSelectNozzle1();
    void objSelectNozzle2();
    void objResetNozzleSetting();
    void gridLinesValue(int grid);
    void gridVisibleValue(int gridVisi);
    void setOutPrintingZone_sync(int zone) { m_zoneLayout = zone; }
    void setCleaningWallVisible(int wallVisible, double x, double y, double w, double h, bool red, int direction,
                                int pType);
    void setCleaningWallVisible_N1(int wallVisible, double x, double y, double w, double h, bool red, int direction,
                                   int pType);
    void setCleaningWallVisible_N2(int wallVisible, double x, double y, double w, double h, bool red, int direction,
                                   int pType);
    void setDualDisableZone(int zoneVisible, double x, double y, double w, double h, double d, bool red, int pType);
    void setSyncPrintingZone(int zoneVisible, double x, double y, double w, double h, double d, bool red, int pType);
    void updatePrinterGuide(int guideLine, float lineX, float lineY, float lineZ);
    void slot_ShowWeakness(bool isShow);
    void slot_setSmartLanding(bool sl);
    void slot_confirmSmartLanding();
    void slot_cancelSmartLanding();
    void slot_StrengthAnalysis();
    void slot_StrengthAnalysisDone();
    void slot_IsShowLampShadePreview(bool isShow);
    void slot_IsShowDecompositionPreview(bool isShow);
    void timerForAnimation() {}
    void slot_SmartRotation() {}
    // Object commands of the menus, the hot keys and the main window.
    void objDelete();
    void objCopy();
    void objPaste();
    void clone();
    void centerObject();
    void resetObject();
    void newworkSpace();
    void ReceiveSignalFromObjectList();
    void SetScreenShotBackground(QImage image);
    // Draws the pending picture; on screen a large one may be drawn over
    // several paints. True when it is written, false while it goes on.
    bool _processScreenShot_preview(bool mayGoOn = false);

signals:
    // Emitted once, at the end of the OpenGL set-up: start-up files may load.
    void openGLIsInitialize();
    void errorMessageToCloseApp(QString message);
    void transferObject(Shape *shape);
    void computeTotalVertex(int vertex, int triangles);
    void SIGNAL_DisplayUnitMM();
    void SIGNAL_DisplayUnitInch();
    void warningMessage(QString message);
    void checkOutofBounds();
    // Window states: smart landing, progress, tool selection, edits that
    // make a slice result stale, and the new-workspace menu entry.
    void signal_startSmartLanding();
    void signal_finishSmartLanding();
    void signal_updateProgress(int progress);
    void signal_ChangeAMStatus(bool objSelected, Shape *&selectedShape);
    void Signal_ToChangeUIObjectInfo();
    void Signal_ToChangeUIObjectInfo_ForSmartLanding(bool isMouseClicked);
    void NewWorkSpace(bool type);
    void callUpdatePropertyPosition(QVector3D positoin);
    void contextMenu(bool menu);
    void disable_adjusting_VUR(bool on);
    void DetectZoomUsingWheel();
    void Signal_ToHotkeys(QKeyEvent *event);
    void screenShot_preview_done(QImage image);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

public:
    // New objects are placed automatically; mirrors the main window's setting.
    bool autoPosition = true;

    // What the view was last told to draw: the three cleaning walls (common,
    // nozzle 1, nozzle 2) and the two-nozzle zones.
    struct CleaningWall
    {
        int hidden = 1;
        double x = 0, y = 0, w = 0, h = 0;
        bool red = false;
        int direction = 0;
    };
    struct Zone
    {
        double x = 0, y = 0, w = 0, h = 0, d = 0;
    };
    const CleaningWall &cleaningWall(int index) const { return m_walls[index]; }
    int wallPrinterType() const { return m_wallPrinterType; }
    int disableZoneCode() const { return m_disableZoneCode; }
    const Zone &disableZone() const { return m_disableZone; }
    bool disableZoneRed() const { return m_zoneRed; }
    int zonePrinterType() const { return m_zonePrinterType; }
    const Zone &syncZone() const { return m_syncZone; }

private:
    void assignSelectedToNozzle(int nozzle);

    void buildActions();
    void setWall(int index, const CleaningWall &wall, int printerType);
    std::unique_ptr<QOpenGLShaderProgram> buildProgram(const QString &vertexPath, const QString &fragmentPath);
    void loadLogoTexture();
    void drawBuildVolume();
    void drawPlate();
    void drawLogo(float u, float v);
    void drawPlateShadows();
    void drawObjectPass();
    void drawWeaknessContours();
    void drawToolPreviews();
    void countTotals();
    void wrapped(const std::function<void()> &draw, bool offset);
    // vertexCount: the distinct corners of the object as built, -1 when not known.
    Shape *shapeFromModel(ModelVUR3D &&source, int kind, bool suiteFile, float &bottom, int vertexCount = -1);
    FeedBack &scaleDialog();
    int runScalePrompt(int pageType);

    ObjectContainer m_container;
    std::vector<Shape *> m_clipboard;

    OrbitCamera m_camera;
    QMatrix4x4 m_projection;
    QMatrix4x4 m_view;
    QRect m_viewport;
    int m_width = 0;
    int m_height = 0;

    // A frame whose meshes take long to draw goes on over several paints on
    // screen (see FrameSlice): the triangles of the frame drawn so far, 0
    // when the next paint starts a new frame.
    static int s_frameSliceMs;
    qint64 m_frameDrawnBefore = 0;
    int m_completedFrames = 0;
    int m_objectsShownWhole = 0;
    // The picture under way over several paints, and what it was asked as.
    std::unique_ptr<FBO_MultiSampling> m_pictureTarget;
    qint64 m_pictureDrawnBefore = 0;
    ScreenshotRequest m_pictureAsked;
    int m_pictureIndex = -1;
    bool m_paintingForScreen = false;
    bool m_inPaint = false;

    bool m_enableShader = true;
    std::unique_ptr<QOpenGLShaderProgram> m_lightProgram;
    std::unique_ptr<QOpenGLShaderProgram> m_shadowProgram;
    double m_backgroundColour[4] = {237 / 255.0, 237 / 255.0, 237 / 255.0, 1.0};
    float m_lightPosition[4] = {0, 0, 1000, 1};
    int m_clipPlaneEnabled = 1;
    int m_nozzleClipEnabled = 0;
    int m_clipBorderEnabled = 0;
    int m_clipBehaviour = 1;
    QVector4D m_printBedClipPlane{0, 0, 1, 0};
    QVector4D m_nozzleClipPlane{0, 0, 0, 0};
    bool m_enableSmartLanding = false;
    bool m_advanceMode = false;
    QVector3D m_smartLandingNormal{0, 0, 0};
    bool m_showWeakness = true;
    bool m_showLampShadePreview = false;
    bool m_showDecompositionPreview = false;
    std::vector<std::vector<QVector3D>> m_weaknessPoints;
    std::vector<std::vector<float>> m_weaknessLevels;
    std::vector<std::vector<int>> m_weaknessPointCounts;
    std::vector<int> m_weaknessContourCounts;
    int m_totalVertices = 0;
    int m_totalTriangles = 0;
    GLuint m_logoTexture = 0;

    Grid m_grid;
    float m_plateHalfWidth = 75;
    float m_plateHalfDepth = 75;
    float m_plateHeight = 150;
    bool m_exceedXPlus = false, m_exceedXMinus = false, m_exceedYPlus = false, m_exceedYMinus = false,
         m_exceedTop = false, m_exceedBottom = false;
    bool m_exceedXPlus_2 = false, m_exceedXMinus_2 = false, m_exceedYPlus_2 = false, m_exceedYMinus_2 = false,
         m_exceedTop_2 = false, m_exceedBottom_2 = false;
    int m_zoneLayout = 0;
    int m_gridStyle = 0;
    int m_plateMode = 0;
    CleaningWall m_walls[3];
    int m_wallPrinterType = 1;
    int m_disableZoneCode = 1;
    Zone m_disableZone;
    Zone m_syncZone;
    bool m_syncZoneRed = false;
    bool m_zoneRed = false;
    int m_zonePrinterType = 0;
    int m_guideLine = 2;

    bool m_selectionEnabled = true;
    bool m_navigationEnabled = true;
    bool m_contextMenuEnabled = true;
    bool m_extruderMenuEnabled = false;
    bool m_extruder2Locked = false;
    QMenu *m_contextMenu = nullptr;
    // The context menu's actions, in the order of m_actions.
    enum ActionIndex { Extruder1, Extruder2, Land, Delete, Clone, Center, Reset, NewWorkspace, AutoPlacement };
    QAction *m_actions[9] = {};
    bool m_nozzleAssignmentChanged = false;

    QColor m_nozzle1Colour;
    QColor m_nozzle2Colour;
    QColor m_defaultObjectColour;  // never assigned: reads as opaque black
    bool m_groupLoadedObjects = false;
    bool m_applyNozzleColour = false;
    bool m_autoScaleSmallModels = true;
    QString m_fileExtension;
    int m_buildVolume[3] = {150, 150, 150};
    QRect m_mainWindowGeometry;
    QSize m_mainWindowSize;
    std::unique_ptr<FeedBack> m_scaleDialog;
    std::function<int(FeedBack &)> m_runScalePrompt;

    // Input, menus and captures.
    Ray pickRay(const QPoint &pos) const;
    QVector3D plateHitOf(const Ray &ray) const;
    void startSelectionDragOnPlate(const Ray &ray);
    void panStep(const QPoint &pos);
    void orbitStep(const QPoint &pos);
    void zoomStep(double factor);
    bool toolModeOn() const;
    void showSelectionMenu();
    void showEmptySpaceMenu();
    void runMenu();
    void retranslateActions();
    void drawScreenshotScene(const QMatrix4x4 &projection, const QMatrix4x4 &view);
    QPoint m_pressPos;
    QPoint m_lastMousePos;
    bool m_ctrlHeld = false;
    bool m_spacePanActive = false;
    // A left press on empty space starts a selection rectangle; its release
    // selects the objects the rectangle reaches.
    QRubberBand *m_selectionBand = nullptr;
    bool m_bandActive = false;
    void selectInBand(const QPoint &releasePos);
    QVector3D m_panAnchor;
    int m_rightPressX = -1, m_rightPressY = -1;
    bool m_lampShadeMode = false;
    bool m_decompositionMode = false;
    Shape *m_decompositionShape = nullptr;
    bool m_smartLandingFacePicked = false;
    Shape *m_smartLandingShape = nullptr;
    QList<QPair<QString, QList<int>>> m_smartLandingGroups;
    bool m_contextMenuActionsBuilt = false;
    int m_pasteCount = 0;
    std::function<void(QMenu &, const QPoint &)> m_runMenu;
    bool m_screenshotMultisample = true;
    std::unique_ptr<ScreenShotBackground> m_screenshotBackground;

    int m_versionOverrideMajor = -1;
    int m_versionOverrideMinor = -1;
};

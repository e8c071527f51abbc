#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

class PreviewModeToolTips;
class QPushButton;
class Shape;
class openGLWidget;

// How the build-plate view draws the scene objects. 1 names no mode.
enum PreviewModeType { TextureMode = 0, GeometryMode = 2, XRayMode = 3, PreviewMode = 4 };

namespace Ui {
class PreviewModeFunction;
}

// The preview-mode switcher floating over a view: four image buttons choose
// texture, geometry (one colour per nozzle, with a palette and a reset
// button), x-ray or the sliced preview. A click records the mode and asks the
// owner through SendSignalFromPreviewMode; the owner answers with applyMode on
// the switcher over the object view, which recolours the scene objects.
class PreviewModeFunction : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewModeFunction(QWidget *parent = nullptr);
    ~PreviewModeFunction() override;

    // The scene view shared by every switcher; set before any mode operation.
    static void setSceneView(openGLWidget *view);
    static openGLWidget *sceneView();

    void applyMode(PreviewModeType type, bool objectView);
    void setModeFlags(bool texture, bool mode1, bool geometry, bool xray, bool preview);
    void setModeButtonsVisible(bool texture, bool mode1, bool geometry, bool xray, bool preview);
    void setGeometryButtonsVisible(bool palette, bool reset);
    void setGeometryPaletteVisible(bool visible);
    PreviewModeType previousMode() const { return previousMode_; }
    void highlightModeButton(PreviewModeType type);
    void syncGeometryColors();

    void setObjectViewActive(bool on) { objectViewActive = on; }
    void setPreviewReady(bool on) { previewReady = on; }
    void setPaletteOpen(bool on) { paletteOpen = on; }
    void setColorRefreshPending(bool on) { colorRefreshPending = on; }
    void setPreviewVisited(bool on) { previewVisited = on; }
    void setAdvancedGcodeFlag(bool on) { advancedGcode = on; }

    // Read-only views of the state, for the owner and the tests.
    bool isTextureActive() const { return textureActive; }
    bool isGeometryActive() const { return geometryActive; }
    bool isXrayActive() const { return xrayActive; }
    bool isPreviewActive() const { return previewActive; }
    bool isPreviewReady() const { return previewReady; }
    bool isObjectViewActive() const { return objectViewActive; }
    bool isPaletteOpen() const { return paletteOpen; }
    bool isEffectDone() const { return effectDone; }
    int objectCountAtLastMode() const { return lastObjectCount; }
    QColor paletteColor(int nozzle) const { return nozzle == 2 ? paletteNozzle2Color : paletteNozzle1Color; }
    QColor viewColor(int nozzle) const { return nozzle == 2 ? viewNozzle2Color : viewNozzle1Color; }
    Ui::PreviewModeFunction *form() const { return ui; }

signals:
    void SendSignalFromPreviewMode(PreviewModeType previewModeType);
    void CheckSliceStatus();
    void Signal_Thread();
    void Signal_PrepareEffect(bool isTurnOn);
    void SyncPreviousMode(PreviewModeType previewModeType);
    void Signal_SyncViewPoint(bool isBackToObjectView);

public slots:
    void on_btn_TextureModeSwitch_clicked();
    void on_btn_GeometryModeSwitch_clicked();
    void on_btn_XRayModeSwitch_clicked();
    void on_btn_PreviewModeSwitch_clicked();
    void on_btn_GeometryPallete_clicked();
    void on_btn_GeometryReset_clicked();
    void Run_Thread();
    void ControlTextureModeDisplay(bool isAllObjectSTL);
    void RecordPreviousMode(PreviewModeType previewModeType);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void resetPaletteColors();
    void applyTextureColors(bool xray, bool outline);
    void enterTextureMode();
    void enterGeometryMode();
    void enterXrayMode();
    void enterPreviewMode();
    void hideGeometryButtons();
    // Palette shown, and reset too while a palette colour is in force.
    void showPaletteButtons();
    // Asks the owner for a mode: always from the G-code view, from the
    // object view only when the mode is not in force already.
    void requestMode(PreviewModeType type, bool alreadyActive);
    void setOnlyFlag(PreviewModeType type);
    std::vector<Shape *> sceneObjects() const;
    // The palette's colour dialog closed: a valid colour was chosen for every
    // object, an invalid one puts back their palette colours.
    void paletteChosen(const QColor &picked);
    void refreshAfter(Shape *shape);
    void giveColor(Shape *shape, const QColor &color);
    QColor viewColorOf(const Shape *shape) const;
    QColor paletteColorOf(const Shape *shape) const;
    void setButtonImages(QPushButton *button, const QString &image, bool active);

    Ui::PreviewModeFunction *ui = nullptr;
    bool textureActive = false;
    bool mode1Active = false;
    bool geometryActive = false;
    bool xrayActive = false;
    bool previewActive = false;
    bool colorRefreshPending = true;
    bool previewReady = false;
    bool objectViewActive = false;
    bool advancedGcode = false;
    bool effectDone = true;
    bool paletteOpen = false;
    bool previewVisited = true;
    bool keepPaletteColors = true;
    PreviewModeType previousMode_ = TextureMode;
    int lastObjectCount = 0;
    QColor viewNozzle1Color;
    QColor viewNozzle2Color;
    QColor paletteNozzle1Color = QColor(255, 255, 255, 255);
    QColor paletteNozzle2Color = QColor(255, 255, 255, 255);
};

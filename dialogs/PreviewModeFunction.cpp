/*
 * Switches the 3D view between texture, geometry, x-ray and preview mode and sets the objects'
 * colours to suit. A mode button does not touch the objects: it notes the mode and emits
 * SendSignalFromPreviewMode, while applyMode makes the change by running one of the enter
 * functions. The instances share one view, g_sceneView; until setSceneView has supplied it the
 * object list is empty. Geometry mode works with two colour pairs, the view's nozzle colours and
 * the palette's, and colorRefreshPending, keepPaletteColors and lastObjectCount decide which pair
 * an object gets.
 */
#include "dialogs/PreviewModeFunction.h"
#include "app/ModalWithoutLoop.h"
#include "app/core/EventLoopWait.h"
#include "app/core/WaitBound.h"

#include "dialogs/PreviewModeToolTips.h"
#include "scene/ModelVUR3D.h"
#include "scene/Shape.h"
#include "view/openGLWidget.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QThread>

namespace Ui {

class PreviewModeFunction
{
public:
    QWidget *widget_AllModes;
    QPushButton *btn_TextureModeSwitch;
    QPushButton *btn_GeometryModeSwitch;
    QPushButton *btn_XRayModeSwitch;
    QPushButton *btn_PreviewModeSwitch;
    QPushButton *btn_GeometryPallete;
    QPushButton *btn_GeometryReset;
    PreviewModeToolTips *widget_ToolTips_PreviewModeOnly;
    PreviewModeToolTips *widget_ToolTips;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("PreviewModeFunction"));
        form->resize(400, 200);
        form->setStyleSheet(QString());
        widget_AllModes = new QWidget(form);
        widget_AllModes->setObjectName(QStringLiteral("widget_AllModes"));
        widget_AllModes->setGeometry(232, 0, 168, 115);
        // The object names given here matter: connectSlotsByName finds a slot such as
        // on_btn_GeometryReset_clicked by them, so a button and its slot must be renamed together.
        auto button = [this](const char *name, int x, int y) {
            auto *b = new QPushButton(widget_AllModes);
            b->setObjectName(QString::fromLatin1(name));
            b->setGeometry(x, y, 36, 36);
            b->setText(QString());
            b->setCursor(Qt::PointingHandCursor);
            return b;
        };
        // The mode buttons stand 42 pixels apart, 36 for the button and 6 for the gap. The palette
        // and reset buttons share the geometry button's x of 42 and hang below it. The tip
        // positions in eventFilter depend on these numbers.
        btn_TextureModeSwitch = button("btn_TextureModeSwitch", 0, 6);
        btn_GeometryModeSwitch = button("btn_GeometryModeSwitch", 42, 6);
        btn_XRayModeSwitch = button("btn_XRayModeSwitch", 84, 6);
        btn_PreviewModeSwitch = button("btn_PreviewModeSwitch", 126, 6);
        btn_PreviewModeSwitch->setToolTip(QString());
        btn_GeometryPallete = button("btn_GeometryPallete", 42, 42);
        btn_GeometryReset = button("btn_GeometryReset", 42, 78);
        widget_ToolTips_PreviewModeOnly = new PreviewModeToolTips(form);
        widget_ToolTips_PreviewModeOnly->setObjectName(QStringLiteral("widget_ToolTips_PreviewModeOnly"));
        widget_ToolTips_PreviewModeOnly->setGeometry(170, 45, 220, 110);
        widget_ToolTips = new PreviewModeToolTips(form);
        widget_ToolTips->setObjectName(QStringLiteral("widget_ToolTips"));
        widget_ToolTips->setGeometry(30, 45, 220, 110);
        // The raise order puts both tips above the buttons, and the preview-only tip on top where
        // the two overlap.
        widget_AllModes->raise();
        widget_ToolTips->raise();
        widget_ToolTips_PreviewModeOnly->raise();
        retranslateUi(form);
        // Has to come after the widgets are created and named, because it searches the form's
        // existing children.
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget *form)
    {
        form->setWindowTitle(QCoreApplication::translate("PreviewModeFunction", "Form"));
        for (QPushButton *b : {btn_TextureModeSwitch, btn_GeometryModeSwitch, btn_XRayModeSwitch,
                               btn_PreviewModeSwitch, btn_GeometryPallete, btn_GeometryReset})
            b->setText(QString());
    }
};

} // namespace Ui

namespace {

// Shared by the instances and not owned by them. It is null until setSceneView is called, which is
// why the code below tests it before use.
openGLWidget *g_sceneView = nullptr;

const char *const kTextureImage = "btn-texture-mode";
const char *const kGeometryImage = "btn-mono-mode";
const char *const kXrayImage = "btn-x-ray-mode";
const char *const kPreviewImage = "btn-preview-mode";

// Builds the four state images from one base name. With image "btn-mono-mode-reset" and hover
// "-hover2x", the normal picture is btn-mono-mode-reset2x.png and the hover picture
// btn-mono-mode-reset-hover2x.png.
QString toolButtonStyle(const QString &image, const char *hover, const char *pressed, const char *disabled)
{
    const QString base = QStringLiteral(":/REDEzuzaru/Resource/") + image;
    return QStringLiteral("QPushButton{border-image:url(%1%2.png);}"
                          "QPushButton:hover{border-image:url(%1%3.png);}"
                          "QPushButton:pressed{border-image:url(%1%4.png);}"
                          "QPushButton:disabled{border-image:url(%1%5.png);}")
        .arg(base, QStringLiteral("2x"), QLatin1String(hover), QLatin1String(pressed), QLatin1String(disabled));
}

} // namespace

PreviewModeFunction::PreviewModeFunction(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PreviewModeFunction)
{
    ui->setupUi(this);
    for (auto [button, image] : {std::pair{ui->btn_TextureModeSwitch, kTextureImage},
                                 std::pair{ui->btn_GeometryModeSwitch, kGeometryImage},
                                 std::pair{ui->btn_XRayModeSwitch, kXrayImage},
                                 std::pair{ui->btn_PreviewModeSwitch, kPreviewImage}})
        setButtonImages(button, QLatin1String(image), false);
    ui->btn_GeometryPallete->setStyleSheet(toolButtonStyle(QStringLiteral("btn-mono-mode-color-picker"),
                                                           "-hover2x", "-click2x", "-disable2x"));
    ui->btn_GeometryReset->setStyleSheet(
        toolButtonStyle(QStringLiteral("btn-mono-mode-reset"), "-hover2x", "-click2x", "-disable2x"));
    hideGeometryButtons();
    for (QPushButton *button : {ui->btn_TextureModeSwitch, ui->btn_GeometryModeSwitch, ui->btn_XRayModeSwitch,
                                ui->btn_PreviewModeSwitch}) {
        // Without this attribute Qt sends the buttons no hover events, and eventFilter would have
        // nothing to show the tips on.
        button->setAttribute(Qt::WA_Hover, true);
        button->installEventFilter(this);
    }
    ui->widget_ToolTips->hide();
    ui->widget_ToolTips_PreviewModeOnly->hide();
    // A default connection: when the signal is emitted in this widget's own thread, Run_Thread
    // runs inside the emit and the emitter goes on only after it returns.
    connect(this, &PreviewModeFunction::Signal_Thread, this, &PreviewModeFunction::Run_Thread);
}

PreviewModeFunction::~PreviewModeFunction()
{
    // Frees just the struct of pointers; the widgets are children of this one and Qt deletes them
    // with it.
    delete ui;
}

void PreviewModeFunction::setSceneView(openGLWidget *view)
{
    g_sceneView = view;
}

openGLWidget *PreviewModeFunction::sceneView()
{
    return g_sceneView;
}

// ------------------------------------------------------------ helpers

void PreviewModeFunction::setButtonImages(QPushButton *button, const QString &image, bool active)
{
    const QString base = QStringLiteral(":/REDEzuzaru/Resource/") + image;
    // The active flag changes the resting picture alone: an active button rests on "-active2x",
    // the picture an inactive one shows while pressed. Hover and disabled pictures are the same in
    // both states.
    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1%2.png);}"
                                         "QPushButton:hover{border-image:url(%1-hover2x.png);}"
                                         "QPushButton:pressed{border-image:url(%1-active2x.png);}"
                                         "QPushButton:disabled{border-image:url(%1-disable2x.png);}")
                              .arg(base, active ? QStringLiteral("-active2x") : QStringLiteral("2x")));
    button->setProperty("modeActive", active);
}

void PreviewModeFunction::hideGeometryButtons()
{
    for (QPushButton *button : {ui->btn_GeometryPallete, ui->btn_GeometryReset}) {
        button->hide();
        button->setEnabled(false);
    }
}

void PreviewModeFunction::setOnlyFlag(PreviewModeType type)
{
    // Leaves colorRefreshPending alone, unlike setModeFlags, so each enter function sets that flag
    // itself.
    textureActive = type == TextureMode;
    mode1Active = false;
    geometryActive = type == GeometryMode;
    xrayActive = type == XRayMode;
    previewActive = type == PreviewMode;
}

std::vector<Shape *> PreviewModeFunction::sceneObjects() const
{
    // Builds the list anew on each call and gives an empty one without a view. The pointers belong
    // to the scene, so a list should not be kept across a point where the plate can change.
    return g_sceneView ? g_sceneView->container().expandedObjects() : std::vector<Shape *>();
}

void PreviewModeFunction::refreshAfter(Shape *shape)
{
    if (!g_sceneView)
        return;
    // The selection is cleared on both sides of the refresh, and the shape's own flag separately
    // from the view's. A mode change or a colour pick that comes through here therefore drops the
    // user's selection.
    g_sceneView->deselectAll();
    shape->setSelected(false);
    g_sceneView->refreshViewAndSelection();
    g_sceneView->deselectAll();
    shape->setSelected(false);
}

// Sets the colour the object shows and the one remembered for its nozzle together. X-ray mode
// changes the first alone, so the nozzle colour outlives it.
void PreviewModeFunction::giveColor(Shape *shape, const QColor &color)
{
    shape->setDisplayColor(color);
    shape->setNozzleColor(color);
}

QColor PreviewModeFunction::viewColorOf(const Shape *shape) const
{
    if (!g_sceneView)
        return QColor();
    // Index 0 means the first nozzle and any other index the second. Without a view the result is
    // an invalid colour.
    return shape->nozzleIndex == 0 ? g_sceneView->nozzle1Color() : g_sceneView->nozzle2Color();
}

QColor PreviewModeFunction::paletteColorOf(const Shape *shape) const
{
    return shape->nozzleIndex == 0 ? paletteNozzle1Color : paletteNozzle2Color;
}

// ------------------------------------------------------------ operations

void PreviewModeFunction::applyMode(PreviewModeType type, bool objectView)
{
    // Recorded before the mode is entered, because requestMode and the geometry button use it to
    // decide whether a click on the mode already active is passed on.
    objectViewActive = objectView;
    switch (type) {
    case TextureMode:
        enterTextureMode();
        break;
    case GeometryMode:
        enterGeometryMode();
        break;
    case XRayMode:
        enterXrayMode();
        break;
    case PreviewMode:
        enterPreviewMode();
        break;
    default:
        break;
    }
}

void PreviewModeFunction::setModeFlags(bool texture, bool mode1, bool geometry, bool xray, bool preview)
{
    textureActive = texture;
    mode1Active = mode1;
    geometryActive = geometry;
    xrayActive = xray;
    previewActive = preview;
    // Leaving geometry mode makes the next entry copy the view's nozzle colours afresh instead of
    // trusting the stored pair.
    if (!geometry)
        colorRefreshPending = true;
}

void PreviewModeFunction::setModeButtonsVisible(bool texture, bool mode1, bool geometry, bool xray, bool preview)
{
    Q_UNUSED(mode1)
    ui->btn_TextureModeSwitch->setVisible(texture);
    ui->btn_GeometryModeSwitch->setVisible(geometry);
    ui->btn_XRayModeSwitch->setVisible(xray);
    ui->btn_PreviewModeSwitch->setVisible(preview);
}

void PreviewModeFunction::setGeometryButtonsVisible(bool palette, bool reset)
{
    // While a picked colour is in force both buttons stay visible whatever the caller asks, so
    // that the reset stays within reach.
    if (paletteOpen) {
        palette = true;
        reset = true;
    }
    ui->btn_GeometryPallete->setVisible(palette);
    ui->btn_GeometryPallete->setEnabled(palette);
    ui->btn_GeometryReset->setVisible(reset);
    ui->btn_GeometryReset->setEnabled(reset);
}

void PreviewModeFunction::setGeometryPaletteVisible(bool visible)
{
    ui->btn_GeometryPallete->setVisible(visible);
    ui->btn_GeometryPallete->setEnabled(visible);
    // The reset button is hidden even when the palette is shown, but its enabled state follows the
    // palette, so it is ready as soon as something shows it.
    ui->btn_GeometryReset->setVisible(false);
    ui->btn_GeometryReset->setEnabled(visible);
}

void PreviewModeFunction::highlightModeButton(PreviewModeType type)
{
    // For any other value the buttons keep their images; without this test all four would turn
    // inactive.
    if (type != TextureMode && type != GeometryMode && type != XRayMode && type != PreviewMode)
        return;
    setButtonImages(ui->btn_TextureModeSwitch, QLatin1String(kTextureImage), type == TextureMode);
    setButtonImages(ui->btn_GeometryModeSwitch, QLatin1String(kGeometryImage), type == GeometryMode);
    setButtonImages(ui->btn_XRayModeSwitch, QLatin1String(kXrayImage), type == XRayMode);
    setButtonImages(ui->btn_PreviewModeSwitch, QLatin1String(kPreviewImage), type == PreviewMode);
}

void PreviewModeFunction::syncGeometryColors()
{
    // An empty plate keeps the colours copied last.
    if (sceneObjects().empty() || !g_sceneView)
        return;
    viewNozzle1Color = g_sceneView->nozzle1Color();
    viewNozzle2Color = g_sceneView->nozzle2Color();
}

void PreviewModeFunction::resetPaletteColors()
{
    if (sceneObjects().empty())
        return;
    // Copies the stored pair, not the view itself, so syncGeometryColors has to run first for the
    // palette to get the current nozzle colours.
    paletteNozzle1Color = viewNozzle1Color;
    paletteNozzle2Color = viewNozzle2Color;
}

void PreviewModeFunction::applyTextureColors(bool xray, bool outline)
{
    for (Shape *shape : sceneObjects()) {
        shape->setXrayMode(xray);
        shape->setXrayOutline(outline);
        shape->setNozzleColorMode(false);
        const bool untextured = !shape->modelDataRef().hasContentFlags(ContentTexture);
        // Only an STL object without texture is recoloured, by its nozzle; other objects keep
        // their own colours. The pair used is the one syncGeometryColors stored last, which may be
        // older than the view's present colours.
        if (untextured && shape->importFormat() == QLatin1String("STL"))
            shape->setColor(shape->nozzleIndex == 0 ? viewNozzle1Color : viewNozzle2Color);
        if (g_sceneView)
            g_sceneView->refreshViewAndSelection();
    }
}

void PreviewModeFunction::enterTextureMode()
{
    paletteOpen = false;
    highlightModeButton(TextureMode);
    hideGeometryButtons();
    applyTextureColors(false, false);
    setOnlyFlag(TextureMode);
    // The objects may now carry other colours than geometry mode gave them, so its next entry must
    // start from the view's nozzle colours.
    colorRefreshPending = true;
}

// Chooses a colour for each object by its place in the list, comparing it with the number of
// objects counted earlier. Objects below that number are taken as known and may keep a picked
// colour; those from it on are new and get the view's nozzle colour.
void PreviewModeFunction::enterGeometryMode()
{
    highlightModeButton(GeometryMode);
    const std::vector<Shape *> objects = sceneObjects();
    // After this step the palette pair equals the view pair, so a colour picked before another
    // mode was entered is gone.
    if (colorRefreshPending) {
        syncGeometryColors();
        resetPaletteColors();
    }
    // Example: with 2 objects counted earlier, 3 now and keepPaletteColors set, indexes 0 and 1
    // get the palette colour. Index 2 falls through to the last test and gets the view's colour if
    // a refresh is pending or it has no valid nozzle colour; otherwise its colours stay.
    const int earlier = lastObjectCount;
    for (int i = 0; i < int(objects.size()); ++i) {
        Shape *shape = objects[size_t(i)];
        // Coming from x-ray or preview, the see-through drawing has to be switched off, or the
        // nozzle colour would be set on an object still drawn in that way.
        if (shape->isXrayMode()) {
            shape->setXrayFlag(false);
            shape->setXrayOutline(false);
        }
        shape->setNozzleColorMode(true);
        if (earlier == 0)
            giveColor(shape, viewColorOf(shape));
        else if (keepPaletteColors && i < earlier)
            giveColor(shape, paletteColorOf(shape));
        else if (!keepPaletteColors && i >= earlier)
            giveColor(shape, viewColorOf(shape));
        // An object that never had a nozzle colour (one opened after the
        // plate was emptied takes an earlier object's place) would be drawn
        // without one, in black.
        else if (colorRefreshPending || !shape->nozzleColor().isValid())
            giveColor(shape, viewColorOf(shape));
        refreshAfter(shape);
    }
    // Cleared after the loop, since the last colour test reads it for each object.
    colorRefreshPending = false;
    setOnlyFlag(GeometryMode);
    lastObjectCount = int(objects.size());
}

void PreviewModeFunction::enterXrayMode()
{
    paletteOpen = false;
    highlightModeButton(XRayMode);
    syncGeometryColors();
    // X-ray mode discards a picked colour: the palette goes back to the nozzle colours here, and
    // paletteOpen was cleared above.
    resetPaletteColors();
    hideGeometryButtons();
    const std::vector<Shape *> objects = sceneObjects();
    for (Shape *shape : objects) {
        shape->setXrayMode(true);
        shape->setXrayOutline(true);
        shape->setNozzleColorMode(false);
        // White replaces the display colour but not the nozzle colour, and the pending refresh set
        // below has geometry mode copy the view's colours before it paints again.
        shape->setDisplayColor(QColor(Qt::white));
        refreshAfter(shape);
    }
    setOnlyFlag(XRayMode);
    colorRefreshPending = true;
    lastObjectCount = int(objects.size());
}

// With previewReady set, the view point is synchronised on each call and the slice status is asked
// for on entry only. Otherwise the objects become see-through without outlines, and a repeated
// call while preview is active changes none of them.
void PreviewModeFunction::enterPreviewMode()
{
    paletteOpen = false;
    highlightModeButton(PreviewMode);
    if (previewReady) {
        emit Signal_SyncViewPoint(false);
        if (!previewActive) {
            emit CheckSliceStatus();
            setOnlyFlag(PreviewMode);
            colorRefreshPending = true;
        }
    } else if (!previewActive) {
        hideGeometryButtons();
        for (Shape *shape : sceneObjects()) {
            shape->setXrayMode(true);
            shape->setXrayOutline(false);
            shape->setNozzleColorMode(false);
        }
        if (g_sceneView)
            g_sceneView->refreshViewAndSelection();
        setOnlyFlag(PreviewMode);
        colorRefreshPending = true;
        // The first entry without a ready preview only sets previewVisited; the waiting effect of
        // Run_Thread starts from the second such entry on.
        if (previewVisited)
            emit Signal_Thread();
        previewVisited = true;
    }
    // When Run_Thread ran inside the emit, the objects are counted after its waits, so the number
    // includes changes made meanwhile.
    lastObjectCount = int(sceneObjects().size());
}

// ------------------------------------------------------------ buttons

void PreviewModeFunction::requestMode(PreviewModeType type, bool alreadyActive)
{
    // Outside the object view the request goes out even for the active mode, since the view itself
    // has to change back. Within it, a click on the active mode is dropped.
    if (!objectViewActive) {
        emit Signal_SyncViewPoint(true);
        emit SendSignalFromPreviewMode(type);
    } else if (!alreadyActive) {
        emit SendSignalFromPreviewMode(type);
    }
}

void PreviewModeFunction::showPaletteButtons()
{
    if (paletteOpen) {
        setGeometryButtonsVisible(true, true);
    } else {
        ui->btn_GeometryPallete->show();
        ui->btn_GeometryPallete->setEnabled(true);
        ui->btn_GeometryReset->hide();
    }
}

void PreviewModeFunction::on_btn_TextureModeSwitch_clicked()
{
    previousMode_ = TextureMode;
    emit SyncPreviousMode(TextureMode);
    // enterTextureMode does not update this count, so it is taken here; objects opened later in
    // texture mode then count as new when geometry mode is entered.
    lastObjectCount = int(sceneObjects().size());
    requestMode(TextureMode, textureActive);
}

void PreviewModeFunction::on_btn_GeometryModeSwitch_clicked()
{
    previousMode_ = GeometryMode;
    emit SyncPreviousMode(GeometryMode);
    ui->btn_GeometryPallete->show();
    ui->btn_GeometryReset->hide();
    ui->btn_GeometryPallete->setEnabled(true);
    ui->btn_GeometryReset->setEnabled(true);
    // The same rule as in requestMode, written out because the palette buttons need setting as
    // well.
    if (!objectViewActive) {
        emit Signal_SyncViewPoint(true);
        emit SendSignalFromPreviewMode(GeometryMode);
        return;
    }
    if (geometryActive)
        return;
    emit SendSignalFromPreviewMode(GeometryMode);
    // The reset button was hidden above without regard to a picked colour; this brings it back if
    // paletteOpen is set.
    showPaletteButtons();
}

void PreviewModeFunction::on_btn_XRayModeSwitch_clicked()
{
    previousMode_ = XRayMode;
    emit SyncPreviousMode(XRayMode);
    requestMode(XRayMode, xrayActive);
}

void PreviewModeFunction::on_btn_PreviewModeSwitch_clicked()
{
    previousMode_ = PreviewMode;
    emit SyncPreviousMode(PreviewMode);
    // Both signals go out on every click, whatever mode is active; enterPreviewMode sorts out what
    // a repeated entry does.
    emit CheckSliceStatus();
    emit SendSignalFromPreviewMode(PreviewMode);
}

void PreviewModeFunction::on_btn_GeometryReset_clicked()
{
    // Must precede the handler call at the end, or showPaletteButtons would show the reset button
    // again.
    paletteOpen = false;
    syncGeometryColors();
    resetPaletteColors();
    // Clears geometryActive, without which the geometry handler would return early in the object
    // view and the colours would not be applied again.
    setModeFlags(false, false, false, false, false);
    colorRefreshPending = true;
    on_btn_GeometryModeSwitch_clicked();
}

void PreviewModeFunction::on_btn_GeometryPallete_clicked()
{
    if (g_sceneView)
        g_sceneView->deselectAll();
    const std::vector<Shape *> objects = sceneObjects();
    paletteOpen = false;

    // The dialog opens on the palette colour of the last object's nozzle; an empty plate uses the
    // first nozzle's.
    const bool lastOnNozzle2 = !objects.empty() && objects.back()->nozzleIndex != 0;
    auto *dialog = new QColorDialog(lastOnNozzle2 ? paletteNozzle2Color : paletteNozzle1Color, this);
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Without a loop of its own (see ModalWithoutLoop.h); the objects are
    // looked up again when it closes: the plate may have changed meanwhile.
    voz::showModalWithoutLoop(*dialog, [this, dialog](int result) {
        // An invalid colour stands for a cancelled dialog, and paletteChosen tells the two cases
        // apart by isValid.
        paletteChosen(result == QDialog::Accepted ? dialog->currentColor() : QColor());
    });
}

void PreviewModeFunction::paletteChosen(const QColor &picked)
{
    const bool accepted = picked.isValid();
    if (accepted) {
        // One pick serves both nozzles, so their objects look alike until the palette is filled
        // from the view's pair again.
        paletteNozzle1Color = picked;
        paletteNozzle2Color = picked;
        paletteOpen = true;
        setGeometryButtonsVisible(true, true);
    }
    for (Shape *shape : sceneObjects()) {
        // See-through objects keep their colours, though they are still refreshed and deselected
        // below.
        if (!shape->isXrayMode()) {
            if (accepted) {
                if (shape->importFormat() == QLatin1String("STL"))
                    shape->setColor(picked);
                else
                    shape->setDisplayColor(picked);
                shape->setNozzleColor(picked);
            } else {
                // A cancelled dialog puts the display colour back to the palette's, which still
                // holds the earlier pick or the nozzle colours.
                shape->setDisplayColor(paletteColorOf(shape));
            }
        }
        refreshAfter(shape);
    }
}

// ------------------------------------------------------------ owner slots

void PreviewModeFunction::ControlTextureModeDisplay(bool isAllObjectSTL)
{
    // Clearing a mode's flag before its button handler makes the handler
    // apply the mode again, to the new set of objects.
    auto reenterGeometry = [this]() {
        // Treats the known objects as not to be repainted from the palette: those with a valid
        // nozzle colour keep it unless a refresh is pending, and new ones get the view's colour.
        keepPaletteColors = false;
        geometryActive = false;
        on_btn_GeometryModeSwitch_clicked();
        // Needed for the path on which the handler returns early outside the object view and
        // leaves the reset button hidden.
        showPaletteButtons();
    };
    auto reenterSeeThroughMode = [this]() {
        if (xrayActive) {
            xrayActive = false;
            on_btn_XRayModeSwitch_clicked();
        } else if (previewActive) {
            previewActive = false;
            on_btn_PreviewModeSwitch_clicked();
        } else {
            return false;
        }
        return true;
    };
    if (isAllObjectSTL) {
        ui->btn_TextureModeSwitch->hide();
        if (textureActive) {
            // Must be read before the geometry handler runs, because that handler hides the reset
            // button itself.
            if (ui->btn_GeometryReset->isHidden())
                keepPaletteColors = false;
            on_btn_GeometryModeSwitch_clicked();
        } else if (geometryActive) {
            reenterGeometry();
        } else if (!reenterSeeThroughMode()) {
            on_btn_GeometryModeSwitch_clicked();
        }
    } else {
        // A plate that holds a coloured model shows it in its own colours,
        // whether the texture button was hidden by an all-STL plate or by
        // the owner's refresh just before this call: the geometry mode an
        // all-STL plate imposed must not hide the new model's colours.
        if (geometryActive || !reenterSeeThroughMode())
            on_btn_TextureModeSwitch_clicked();
        ui->btn_TextureModeSwitch->show();
    }
    // The false set above therefore holds only for a mode change carried out inside the handler
    // calls; one that runs later sees true.
    keepPaletteColors = true;
}

void PreviewModeFunction::RecordPreviousMode(PreviewModeType previewModeType)
{
    previousMode_ = previewModeType;
    emit SyncPreviousMode(previewModeType);
}

void PreviewModeFunction::Run_Thread()
{
    // While this is false and no preview is ready, hovering over the preview button shows page 3
    // rather than page 4.
    effectDone = false;
    setButtonImages(ui->btn_TextureModeSwitch, QLatin1String(kTextureImage), false);
    setButtonImages(ui->btn_GeometryModeSwitch, QLatin1String(kGeometryImage), false);
    setButtonImages(ui->btn_XRayModeSwitch, QLatin1String(kXrayImage), false);
    setButtonImages(ui->btn_PreviewModeSwitch, QLatin1String(kPreviewImage), true);
    ui->widget_ToolTips_PreviewModeOnly->show();
    // Makes 599 short waits in the calling thread. Signal_PrepareEffect alternates: false at steps
    // 100, 200 and so on to 500, true at 150, 250 and so on to 550. Step 50 is left out, so the
    // first signal is false.
    for (int i = 1; i < 600; ++i) {
        if (i % 100 == 0)
            emit Signal_PrepareEffect(false);
        else if (i % 100 == 50 && i > 100)
            emit Signal_PrepareEffect(true);
        const voz::WaitBound step(5);
        // The condition never holds, so a wait ends by its bound or by closing. On closing nothing
        // more is touched: the tip stays as it is and effectDone stays false.
        if (voz::waitUntil([] { return false; }, &step, 5) == voz::WaitEnd::Closing)
            return;
    }
    ui->widget_ToolTips_PreviewModeOnly->hide();
    effectDone = true;
}

// ------------------------------------------------------------ events

bool PreviewModeFunction::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::HoverEnter || type == QEvent::HoverMove) {
        int page = -1;
        int x = 0;
        if (watched == ui->btn_TextureModeSwitch) {
            page = 0;
            // The tip is 220 pixels wide and ends level with its button's right edge: 48 + 220 =
            // 268, and the texture button ends at 232 + 0 + 36 = 268. The next buttons add 42
            // each, up to 174 for preview.
            x = 48;
        } else if (watched == ui->btn_GeometryModeSwitch) {
            page = 1;
            x = 90;
        } else if (watched == ui->btn_XRayModeSwitch) {
            page = 2;
            x = 132;
        }
        if (page >= 0) {
            ui->widget_ToolTips->showPage(page);
            ui->widget_ToolTips->move(x, ui->widget_ToolTips->y());
            ui->widget_ToolTips->show();
        } else if (watched == ui->btn_PreviewModeSwitch) {
            if (previewReady || effectDone) {
                ui->widget_ToolTips->showPage(4);
            } else {
                ui->widget_ToolTips->showPage(3);
                ui->widget_ToolTips_PreviewModeOnly->showPage(3);
            }
            const int y = ui->widget_ToolTips->y();
            ui->widget_ToolTips->move(174, y);
            ui->widget_ToolTips_PreviewModeOnly->move(174, y);
            ui->widget_ToolTips->show();
        }
    } else if (type == QEvent::HoverLeave) {
        // Hides the shared tip alone; the preview-only tip is shown and hidden by Run_Thread.
        ui->widget_ToolTips->hide();
    }
    // The event is passed on, so the buttons still get their hover pictures.
    return QWidget::eventFilter(watched, event);
}

void PreviewModeFunction::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

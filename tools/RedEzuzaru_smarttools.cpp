// Orientation tools of the main window: snap landing, strength analysis
// with its orientation optimisation, and auto rotate.

#include "app/RedEzuzaru.h"

#include "dialogs/FeedBack.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "scene/GroupObject.h"
#include "scene/Shape.h"
#include "slicing/core/EngineModelData.h"
#include "slicing/run/EngineCalls.h"
#include "view/openGLWidget.h"

#include <QDebug>
#include <QSignalBlocker>

namespace {

// Axis indexes shared by the loops over the X, Y and Z rotation fields.
const std::initializer_list<int> kAxes = {0, 1, 2};

// The object's facets, three corners of x, y, z each, as it lies with its
// rotation reset. A group's own shape holds no mesh: a user group turns as
// one body, so its members are taken in its frame without its rotation; a
// multiple selection turns each member on its own, each without its own.
void appendUnrotatedFacets(Shape *shape, std::vector<float> &facets)
{
    // A temporary group adds no corners itself: each member calls this again and appends to the
    // same buffer, so nested groups work too and the facets end up one after another.
    auto *group = dynamic_cast<GroupObject *>(shape);
    if (group && group->isTemporaryGroup()) {
        for (Shape *member : group->members())
            appendUnrotatedFacets(member, facets);
        return;
    }
    // The reset is done on a copy, so the object in the scene keeps its rotation while its facets
    // are collected.
    Shape unrotated(*shape);
    unrotated.resetRotation();
    // Takes the object's placement, members' frames included, over to the
    // placement without the rotation.
    const QMatrix4x4 unturn = unrotated.modelMatrix() * shape->modelMatrix().inverted();
    for (const EngineModelData::PlateMesh &mesh : EngineModelData::plateMeshes({shape})) {
        // Matrices act from right to left: the mesh's own frame places a corner first, then unturn
        // takes the rotation out.
        const std::vector<QVector3D> corners = mesh.leaf->worldVertices(unturn * mesh.frame);
        // Nine floats per triangle. The whole division leaves out an unfinished triangle just as
        // the loop below does: 7 corners give 2 triangles and 18 floats, and the seventh corner is
        // dropped.
        facets.reserve(facets.size() + corners.size() / 3 * 9);
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            for (std::size_t k = i; k < i + 3; ++k)
                facets.insert(facets.end(), {corners[k].x(), corners[k].y(), corners[k].z()});
    }
}

} // namespace

// Puts the same text in the log, in smartToolMessage and in the notice the user sees. It changes
// nothing else, so a caller that has raised the full screen mask must lower it itself.
void RedEzuzaru::reportSmartToolFailure(const QString &message)
{
    qDebug() << Q_FUNC_INFO << __LINE__ << message;
    smartToolMessage = message;
    tellNotice(8, 2, message);
}

// Writes the three angles one field after another. Quietly, nothing connected to a field's signals
// hears of the change; otherwise the fields emit as if edited, which is how the callers turn the
// selected object.
void RedEzuzaru::setRotationFields(const QVector3D &angles, bool quietly)
{
    PluginDoubleSliderWidget *fields[3] = {widget_RotateX_Slider, widget_RotateY_Slider, widget_RotateZ_Slider};
    for (int axis : kAxes) {
        // A null blocker blocks nothing, so one line serves both cases. It lives for one pass of
        // the loop, and the field's signals are back before the next axis.
        const QSignalBlocker blocker(quietly ? static_cast<QObject *>(fields[axis]) : nullptr);
        fields[axis]->setValue(double(angles[axis]));
    }
}

// The optimiser sees the object as it lies with its rotation reset, since
// its angles are applied from there. Nothing of the object changes here.
bool RedEzuzaru::runOrientationOptimization(Shape *shape, int goal, QVector3D &angles)
{
    std::vector<float> facets;
    appendUnrotatedFacets(shape, facets);
    double rotation[3] = {0, 0, 0};
    MeshToolCalls &calls = meshToolCalls();
    // The optimiser is a function pointer that may be missing, which counts as a failure like any
    // result other than 0. It takes a triangle count, not a float count: 36 floats are 4
    // triangles.
    const int result = calls.orientation ? calls.orientation(facets.data(), int(facets.size() / 9), rotation, goal)
                                         : -1;
    if (result != 0)
        return false;
    // Written on success alone, so after a failure the caller's angles still hold what they held
    // before.
    angles = QVector3D(float(rotation[0]), float(rotation[1]), float(rotation[2]));
    return true;
}

// ------------------------------------------------------------------ snap landing

void RedEzuzaru::on_btn_smartlanding_clicked()
{
    smartLandingActive = true;
    AMPrepare();
    stackedWidget_toolbar->move(0, 27);
    // The angles are saved before the fields go to zero; the other way round Cancel would bring
    // back zeros. The fields are zeroed quietly, so nothing connected to them acts on it.
    savedRotationX = widget_RotateX_Slider->value();
    savedRotationY = widget_RotateY_Slider->value();
    savedRotationZ = widget_RotateZ_Slider->value();
    setRotationFields(QVector3D(0, 0, 0), true);
    emit signal_switchSmartLanding(true);
}

void RedEzuzaru::on_btn_SmartLandingCancel_clicked()
{
    smartLandingClicked = false;
    // Tested before leaveSmartLanding clears the flag. When the tool is not active, the saved
    // angles belong to an earlier session and are not written back.
    if (smartLandingActive) {
        emit signal_cancelSmartLanding();
        setRotationFields(QVector3D(float(savedRotationX), float(savedRotationY), float(savedRotationZ)), true);
    }
    leaveSmartLanding();
}

// Without smartLandingClicked nothing counts as applied and the tool just closes. The saved angles
// are not restored on either path.
void RedEzuzaru::on_btn_SmartLandingApply_clicked()
{
    if (smartLandingClicked) {
        smartLandingApplied = true;
        UIGoBackToObjectInfo();
    }
    leaveSmartLanding();
}

// Common way out for Cancel and Apply. It undoes what the start of the tool did: AMReturn answers
// AMPrepare, and the toolbar goes from x 0 back to 370.
void RedEzuzaru::leaveSmartLanding()
{
    smartLandingActive = false;
    emit signal_switchSmartLanding(false);
    AMReturn();
    reapplyPreviewMode();
    widget_PreviewAllMode_STL->show();
    frame_list_object->show();
    stackedWidget_toolbar->move(370, 27);
}

// ------------------------------------------------------------------ strength analysis

void RedEzuzaru::on_btn_strength_analysis_clicked()
{
    strengthAnalysisActive = true;
    emit signal_ShowFullScreenMask();
    AMPrepare();
    // The right edge of the check box meets the left edge of the object list: a window 1600 wide,
    // a list of 219 and a box of 150 give x 1231, and 1231 + 150 = 1381 = 1600 - 219.
    cb_ShowWeakPart->move(width() - frame_list_object->width() - cb_ShowWeakPart->width(),
                          showObject->height() - 97);
    widget_Weak->move(24, 20);
    widget_Weak->show();
    widget_Weak->raise();
    // Centred between 0 and the right edge of showObject, not within showObject itself: x 100,
    // width 900 and a button 200 wide give (1000 - 200) / 2 = 400.
    btn_StrengthOptimize->move((showObject->x() + showObject->width() - btn_StrengthOptimize->width()) / 2, 5);
    btn_StrengthReset->move(btn_StrengthOptimize->x() + btn_StrengthOptimize->width() + 10, 5);
    emit signal_StrengthAnalysis();
    cb_ShowWeakPart->show();
    cb_ShowWeakPart->raise();
    Shape *selected = amSelectedShape;
    // Called without a selection as well, then with false and a null shape.
    slot_ChangeAMStatus(selected != nullptr, selected);
    emit signal_HideFullScreenMask();
}

void RedEzuzaru::on_cb_ShowWeakPart_clicked()
{
    emit signal_ShowWeakness(cb_ShowWeakPart->isChecked());
}

// Turns the selected object to its strongest orientation. The angles are computed once per shape
// and kept in optimizedRotation; since they count from the reset rotation, they can be used again
// however the object is turned meanwhile.
void RedEzuzaru::on_btn_StrengthOptimize_clicked()
{
    Shape *shape = amSelectedShape;
    if (!shape)
        return;
    emit signal_ShowFullScreenMask();
    qDebug() << Q_FUNC_INFO << __LINE__ << "on_btn_StrengthOptimize_clicked";
    QVector3D angles = shape->optimizedRotation;
    if (!shape->strengthAnalyzed) {
        if (!runOrientationOptimization(shape, 2, angles)) {
            // The mask must come down on this way out too, or it would stay over the window behind
            // the notice.
            emit signal_HideFullScreenMask();
            reportSmartToolFailure(tr("The strongest orientation could not be computed: the mesh tools are not "
                                      "available. The model was left as it was."));
            return;
        }
        shape->strengthAnalyzed = true;
        shape->optimizedRotation = angles;
    }
    // on_btn_StrengthCancel_clicked finds the objects it has to turn back by this flag.
    shape->strengthOptimized = true;
    // Read before the rotation is reset below, because Reset and Cancel return the object to these
    // angles.
    shape->rotationBeforeOptimize = QVector3D(float(widget_RotateX_Slider->value()),
                                              float(widget_RotateY_Slider->value()),
                                              float(widget_RotateZ_Slider->value()));
    resetSelectedRotation();
    chk_support_generation_settings->setChecked(false);
    // In Qt setChecked does not emit clicked, so the signal is sent by hand for the handlers that
    // wait for it.
    emit chk_support_generation_settings->clicked(false);
    landAndCheckIfEnabled();
    setProperty(shape, true);

    // Not quiet, so the fields pass the angles on to the object, which has just been reset as the
    // angles require.
    setRotationFields(angles, false);
    objectPreview->landSelectedObject();
    checkIfObjectIsOutofBounds();

    btn_StrengthOptimize->setEnabled(false);
    btn_StrengthReset->setEnabled(true);
    setProperty(shape, true);
    emit signal_HideFullScreenMask();
}

void RedEzuzaru::on_btn_StrengthReset_clicked()
{
    Shape *shape = amSelectedShape;
    if (!shape)
        return;
    // Cancel will now pass this object over. strengthAnalyzed stays set, so optimising again
    // reuses the stored angles.
    shape->strengthOptimized = false;
    resetSelectedRotation();
    chk_support_generation_settings->setChecked(false);
    emit chk_support_generation_settings->clicked(false);
    landAndCheckIfEnabled();
    setProperty(shape, true);
    setRotationFields(shape->rotationBeforeOptimize, false);
    objectPreview->landSelectedObject();
    sceneChangedSinceSlice = true;
    checkIfObjectIsOutofBounds();
    btn_StrengthOptimize->setEnabled(true);
    btn_StrengthReset->setEnabled(false);
    setProperty(shape, true);
}

void RedEzuzaru::on_btn_StrengthCancel_clicked()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "on_btn_StrengthCancel_clicked";
    ObjectContainer &plate = objectPreview->container();
    for (Shape *shape : plate.expandedObjects()) {
        // Objects that were never optimised, or were already reset, keep the orientation they
        // have.
        if (!shape->strengthOptimized)
            continue;
        shape->strengthOptimized = false;
        // The rotation fields act on the single selected object.
        plate.deselectAll();
        // Each object has to be the only one selected before the reset and the fields below, or
        // they would turn another object.
        shape->setSelected(true);
        resetSelectedRotation();
        chk_support_generation_settings->setChecked(false);
        emit chk_support_generation_settings->clicked(false);
        landAndCheckIfEnabled();
        setProperty(shape, true);
        setRotationFields(shape->rotationBeforeOptimize, false);
        setProperty(shape, true);
        objectPreview->landSelectedObject();
        sceneChangedSinceSlice = true;
        checkIfObjectIsOutofBounds();
    }
    leaveStrengthAnalysis();
    btn_StrengthOptimize->setEnabled(true);
    btn_StrengthReset->setEnabled(false);
}

// Undoes nothing: the optimised orientations stay, unlike with Cancel.
void RedEzuzaru::on_btn_strength_analysis_done_clicked()
{
    leaveStrengthAnalysis();
}

void RedEzuzaru::leaveStrengthAnalysis()
{
    strengthAnalysisActive = false;
    cb_ShowWeakPart->hide();
    emit signal_StrengthAnalysisDone();
    AMReturn();
    widget_Weak->hide();
}

// ------------------------------------------------------------------ auto rotate

void RedEzuzaru::autoRotate(bool highQuality)
{
    QRadioButton *own = highQuality ? rb_high_quality_finish : rb_material_saving;
    QRadioButton *other = highQuality ? rb_material_saving : rb_high_quality_finish;
    // Without support generation there is nothing to optimise for; the object is at most landed
    // and the radio buttons stay as they are.
    if (!chk_support_generation_settings->isChecked()) {
        landAndCheckIfEnabled();
        return;
    }
    // The chosen button is disabled and the other enabled, so the next click can only be a change
    // of mode.
    other->setEnabled(true);
    own->setEnabled(false);
    Shape *shape = singleSelectedObject();
    // Several selected objects, or none, end here with the rotation reset and no optimisation.
    if (!own->isChecked() || !shape) {
        resetSelectedRotation();
        return;
    }
    other->setChecked(false);
    QVector3D angles;
    // Runs before the reset, so a failure leaves the object's orientation alone. Goal 1 belongs to
    // high quality and 0 to material saving; the strength tool passes 2.
    if (!runOrientationOptimization(shape, highQuality ? 1 : 0, angles)) {
        reportSmartToolFailure(tr("The model could not be turned for less support: the mesh tools are not "
                                  "available. The model was left as it was."));
        return;
    }
    resetSelectedRotation();
    setRotationFields(angles, false);
    objectPreview->landSelectedObject();
    checkIfObjectIsOutofBounds();
}

void RedEzuzaru::on_rb_material_saving_clicked()
{
    autoRotate(false);
}

void RedEzuzaru::on_rb_high_quality_finish_clicked()
{
    autoRotate(true);
}

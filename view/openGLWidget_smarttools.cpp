// The smart tools in the build-plate view: the smart-landing mode, the
// strength analysis and its weak-spot contours, and the contour previews of
// the lamp-shade and decomposition tools.

#include "view/openGLWidget.h"

#include "scene/GroupObject.h"
#include "scene/gl/FrameSlice.h"
#include "scene/gl/ObjectDrawPasses.h"
#include "scene/Shape.h"
#include "slicing/core/EngineModelData.h"
#include "tools/Decomposition.h"
#include "tools/LampShade.h"
#include "view/StrengthThread.h"

#include <QDebug>
#include <QOpenGLShaderProgram>

#include <memory>

// ------------------------------------------------------------------ smart landing

void openGLWidget::slot_setSmartLanding(bool sl)
{
    if (sl) {
        m_enableSmartLanding = true;
        setMouseTracking(true);
        m_smartLandingGroups.clear();
        for (Shape *shape : m_container.objects()) {
            if (shape->importFormat() != QLatin1String("AMF") || !shape->isGroup())
                continue;
            QList<int> ids;
            for (Shape *member : shape->leafShapes())
                if (member != shape)
                    ids << member->id();
            m_smartLandingGroups.append(qMakePair(shape->name(), ids));
        }
        m_container.ungroupAllToHistory();
        for (Shape *shape : m_container.expandedObjects()) {
            shape->smartLandingApplied = false;
            shape->landingUndo.clear();
        }
        m_smartLandingFacePicked = false;
        m_smartLandingShape = nullptr;
        refreshView();
        return;
    }
    m_enableSmartLanding = false;
    m_smartLandingFacePicked = false;
    m_smartLandingShape = nullptr;
    m_smartLandingNormal = QVector3D(0, 0, 0);
    for (const auto &group : m_smartLandingGroups) {
        m_container.dissolveTemporaryGroup();
        m_container.deselectAll();
        const std::vector<Shape *> objects = m_container.objects();
        for (int id : group.second)
            for (Shape *shape : objects)
                if (shape->id() == id)
                    shape->setSelected(true);
        m_container.pendingGroupName = group.first;
        m_container.groupTemporarySelectedObjects();
        m_container.groupSelectedObjects();
        for (Shape *shape : m_container.selectedObjects())
            if (shape->isUserGroup())
                shape->setImportFormat(QStringLiteral("AMF"));
        m_container.deselectAll();
    }
    m_smartLandingGroups.clear();
    setMouseTracking(false);
    m_container.deselectAll();
    emit transferObject(nullptr);
    refreshView();
    refreshView();
}

void openGLWidget::smartLandingHover(const Ray &ray)
{
    m_container.pickObject(ray);
    m_smartLandingFacePicked = false;
    const std::vector<Shape *> selected = m_container.selectedObjects();
    if (selected.size() == 1) {
        m_smartLandingShape = selected.front();
        m_smartLandingFacePicked = m_smartLandingShape->pickLandingFace(ray.origin, ray.direction);
        if (m_smartLandingFacePicked)
            m_smartLandingNormal = m_smartLandingShape->landingNormal;
    } else {
        m_smartLandingNormal = QVector3D(0, 0, 0);
    }
}

void openGLWidget::slot_confirmSmartLanding()
{
    if (m_smartLandingFacePicked && m_smartLandingShape) {
        emit signal_startSmartLanding();
        emit Signal_ToChangeUIObjectInfo_ForSmartLanding(true);
        m_smartLandingShape->applySmartLandingStep();
        m_smartLandingFacePicked = false;
    }
    refreshView();
    emit signal_finishSmartLanding();
}

void openGLWidget::slot_cancelSmartLanding()
{
    for (Shape *shape : m_container.expandedObjects())
        shape->revertSmartLanding();
    refreshView();
    emit signal_finishSmartLanding();
}

// ------------------------------------------------------------------ strength analysis

void openGLWidget::slot_StrengthAnalysis()
{
    m_advanceMode = true;
    m_weaknessPoints.clear();
    m_weaknessLevels.clear();
    m_weaknessPointCounts.clear();
    m_weaknessContourCounts.clear();
    StrengthExchange exchange;
    for (Shape *shape : m_container.expandedObjects()) {
        // A group holds no mesh of its own: its members are analysed as one
        // body, in the group's coordinates the results are drawn in.
        const std::vector<QVector3D> corners = EngineModelData::cornersInOwnFrame(shape);
        exchange.triangleCount = int(corners.size() / 3);
        exchange.vertices.resize(corners.size() * 3);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            exchange.vertices[i * 3] = corners[i].x();
            exchange.vertices[i * 3 + 1] = corners[i].y();
            exchange.vertices[i * 3 + 2] = corners[i].z();
        }
        exchange.resetOutputs();
        auto worker = std::make_unique<StrengthThread>(exchange);
        worker->start(QThread::InheritPriority);
        worker->wait();

        // The library's arrays are copied: they may be released before the
        // next frame is drawn.
        const int contours = exchange.pointCounts ? std::max(0, exchange.contourCount) : 0;
        std::vector<int> counts;
        std::vector<float> levels;
        std::vector<QVector3D> points;
        int total = 0;
        for (int j = 0; j < contours; ++j) {
            counts.push_back(std::max(0, exchange.pointCounts[j]));
            levels.push_back(exchange.levels ? exchange.levels[j] : 0.0f);
            total += counts.back();
        }
        if (exchange.points)
            for (int i = 0; i < total; ++i)
                points.emplace_back(exchange.points[i * 3], exchange.points[i * 3 + 1], exchange.points[i * 3 + 2]);
        m_weaknessPoints.push_back(std::move(points));
        m_weaknessLevels.push_back(std::move(levels));
        m_weaknessPointCounts.push_back(std::move(counts));
        m_weaknessContourCounts.push_back(exchange.points ? contours : 0);
    }
}

void openGLWidget::slot_StrengthAnalysisDone()
{
    for (Shape *shape : m_container.expandedObjects()) {
        shape->clearStrengthFlags();
        shape->setSelected(false);
    }
    m_container.deselectAll();
    emit transferObject(nullptr);
    refreshView();
    m_weaknessPoints.clear();
    m_weaknessLevels.clear();
    m_weaknessPointCounts.clear();
    m_weaknessContourCounts.clear();
    m_advanceMode = false;
}

// ------------------------------------------------------------------ tool previews

namespace {

// Loops lie on the model's surface; each point is drawn this share of its
// distance nearer the eye, along its own line of sight, so that the depth
// test does not hide it behind the very surface it lies on. A point moved
// along its line of sight stays where it is on the screen.
constexpr float kTowardTheEye = 0.002f;

// One object's preview loops, where its tool made them (plate coordinates).
// False when the tool has nothing to show.
bool drawPreviewLoops(const AdvanceModePlugIn *tool, bool kindOneInRed, const QVector3D &eye)
{
    float *points = nullptr;
    int *counts = nullptr, *kinds = nullptr;
    int loops = 0;
    if (!tool || !tool->getPreviewData(points, counts, loops, kinds))
        return false;
    if (!points || !counts)
        return true;
    int next = 0;
    for (int loop = 0; loop < loops; ++loop) {
        if (kindOneInRed && kinds && kinds[loop] == 1)
            glColor3f(1, 0, 0);
        else
            glColor3f(1, 1, 0);
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < counts[loop]; ++i, ++next) {
            const QVector3D p(points[next * 3], points[next * 3 + 1], points[next * 3 + 2]);
            const QVector3D q = p + (eye - p) * kTowardTheEye;
            glVertex3f(q.x(), q.y(), q.z());
        }
        glEnd();
    }
    return true;
}

} // namespace

// One pass per tool over the selected objects in selection order, skipping
// those whose result is already taken; the first object without a preview
// ends its pass. The loops are the tools' data, not the view's: while a
// preview shows, the view keeps repainting, as for the weakness contours, so
// that what a tool changes shows without a call from it.
//
// The loops stand in the scene: the model hides those inside and behind it.
// The tools show their object in x-ray, whose fill writes no depth, so that
// depth is laid first.
void openGLWidget::drawToolPreviews()
{
    const bool lampShade = m_showLampShadePreview && m_lampShadeMode;
    const bool decomposition = m_showDecompositionPreview && m_decompositionMode;
    if (!lampShade && !decomposition)
        return;
    if (m_lightProgram) {
        m_lightProgram->bind();
        ObjectDrawPasses::drawXrayDepth(m_container, m_lightProgram.get());
        m_lightProgram->release();
    }
    // A paint whose time ran out while it laid that depth draws the loops
    // when the frame goes on.
    if (const FrameSlice *slice = FrameSlice::current(); slice && slice->cut())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glLineWidth(3);
    const QVector3D eye = m_camera.eyePosition();
    const std::vector<Shape *> selected = m_container.selectedObjects();
    bool shown = false;
    if (lampShade)
        for (Shape *shape : selected) {
            if (shape->lampShadeApplied)
                continue;
            if (!drawPreviewLoops(shape->lampShade.get(), true, eye))
                break;
            shown = true;
        }
    if (decomposition)
        for (Shape *shape : selected) {
            if (shape->decompositionApplied || shape->decompositionConfirmed)
                continue;
            if (!drawPreviewLoops(shape->decomposition.get(), false, eye))
                break;
            shown = true;
        }
    glPopAttrib();
    if (shown)
        update();
}

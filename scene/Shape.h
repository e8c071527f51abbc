#pragma once
// One object on the build plate: its mesh with transform, bounds, selection,
// drag state, colours, nozzle assignment, draw flags and smart-tool state.
#include "Collision.h"
#include "ModelVUR3D.h"
#include "Ray.h"
#include "ShapeBounds.h"
#include "TransformedBoundsCache.h"

#include <QColor>
#include <QList>
#include <QQuaternion>
#include <QRectF>
#include <QString>
#include <QVector>
#include <array>
#include <memory>
#include <vector>

class QOpenGLShaderProgram;
class LampShade;
class Decomposition;

class Shape : public Collision
{
public:
    enum Type { Dissolved = 0, UserGroup = 1, Model = 2, PlacedModel = 10, TemporaryGroup = 11 };

    Shape();
    Shape(const Shape &other);
    Shape &operator=(const Shape &other);
    virtual ~Shape();

    // --- virtual slots (drawing ones stay empty here; the drawable subclass fills them)
    virtual void drawWithMatrix(QOpenGLShaderProgram *program, const QMatrix4x4 &matrix) {}
    virtual void draw(QOpenGLShaderProgram *program) {}
    virtual void drawFixedFunction() {}
    virtual void updateBoundingBox();
    virtual void updateBoundingBoxFromBox();
    virtual void flipWinding();
    virtual void createBuffers() {}
    virtual void reservedHook() {}
    virtual void setColor(const QColor &c);
    virtual void setXrayMode(bool on) { m_xray = on; }
    virtual void setNozzleColorMode(bool on) { m_nozzleColorMode = on; }
    virtual void setNozzleColor(const QColor &c) { m_nozzleColor = c; }
    virtual QColor nozzleColor() const { return m_nozzleColor; }
    virtual bool hasId(int id) const { return id == m_id; }
    virtual void setSelected(bool on);
    virtual void setVisible(bool on);
    virtual std::vector<Shape *> leafShapes();
    virtual std::vector<QVector3D> verticesInParentSpace() const;
    virtual void setViewMatrix(const QMatrix4x4 &m) { m_viewMatrix = m; }
    virtual void setPlacementMatrix(const QMatrix4x4 &m) { m_placementMatrix = m; }
    virtual void setDisplayColor(const QColor &c);
    virtual void setUseSingleColor(bool on) { m_useSingleColor = on; }
    virtual void setNozzleColorAssigned(bool on) { m_nozzleColorAssigned = on; }
    virtual std::vector<Shape *> extraList() { return {}; }
    virtual bool hasTexture() const { return mesh.hasContentFlags(ContentTexture); }
    virtual void rotateX(float degrees);
    virtual void rotateY(float degrees);
    virtual void rotateZ(float degrees);
    virtual void setPositionX(float v) { m_position.setX(v); }
    virtual void setPositionY(float v) { m_position.setY(v); }
    virtual void setPositionZ(float v) { m_position.setZ(v); }
    virtual void setSizeX(float w);
    virtual void setSizeY(float d);
    virtual void setSizeZ(float h);
    virtual void setScale(float x, float y, float z);
    virtual void setSize(float x, float y, float z);
    virtual double sizeX() const { return m_sizeX; }
    virtual double sizeY() const { return m_sizeY; }
    virtual double sizeZ() const { return m_sizeZ; }
    virtual void dragHorizontally(const Ray &ray);
    virtual void resetScale();
    virtual void resetRotation();
    virtual void resetPlacement();
    virtual void landOnPlate();
    virtual void centerOnPlate();
    virtual Shape *clone() const { return nullptr; }

    // --- identity and kind
    int id() const { return m_id; }
    int shapeType() const { return m_shapeType; }
    void setShapeType(int t) { m_shapeType = t; }
    bool isUserGroup() const { return m_shapeType == UserGroup; }
    bool isTemporaryGroup() const { return m_shapeType == TemporaryGroup; }
    bool isGroup() const { return isUserGroup() || isTemporaryGroup(); }
    bool isDissolved() const { return m_shapeType == Dissolved; }
    // Fresh id from the process-wide counter (paste).
    void assignFreshId();
    static int takeNextId();

    // --- transform
    QMatrix4x4 modelMatrix() const;
    std::array<double, 16> modelMatrixGl() const;
    QMatrix4x4 orientationMatrix() const;
    void setParentMatrix(const QMatrix4x4 &m) { m_parentMatrix = m; }
    QMatrix4x4 parentMatrix() const { return m_parentMatrix; }
    QMatrix4x4 placementMatrix() const { return m_placementMatrix; }
    QMatrix4x4 bakedTransform() const { return m_bakedTransform; }
    void setBakedTransform(const QMatrix4x4 &m) { m_bakedTransform = m; }
    void resetBakedTransform() { m_bakedTransform.setToIdentity(); }
    QMatrix4x4 viewMatrix() const { return m_viewMatrix; }
    QMatrix4x4 rotationRecord() const { return m_rotationRecord; }
    void setRotationRecord(const QMatrix4x4 &m) { m_rotationRecord = m; }
    QVector3D pivot() const { return m_pivot; }
    void setPivot(const QVector3D &p) { m_pivot = p; }
    QVector3D position() const { return m_position; }
    void setPosition(const QVector3D &p) { m_position = p; }
    void setRawPositionX(float v) { m_position.setX(v); }
    void setRawPositionY(float v) { m_position.setY(v); }
    QVector3D initialPosition() const { return m_initialPosition; }
    void setInitialPosition(const QVector3D &p) { m_initialPosition = p; }
    QVector3D localMin() const { return m_localMin; }
    void setLocalMin(const QVector3D &p) { m_localMin = p; }
    QVector3D localMax() const { return m_localMax; }
    void setLocalMax(const QVector3D &p) { m_localMax = p; }
    void lowerBy(float d) { setPositionZ(m_position.z() - d); }
    void centerOnMesh();
    void limitSize();
    void applyPendingTransform();
    void setAngleX(float degrees);
    void setAngleY(float degrees);
    void setAngleZ(float degrees);
    float angleX() const { return m_angleX; }
    float angleY() const { return m_angleY; }
    float angleZ() const { return m_angleZ; }
    QVector3D scaleFactors() const { return QVector3D(m_scaleFactorX, m_scaleFactorY, m_scaleFactorZ); }
    void setScaleFactors(const QVector3D &f);
    float displayAngleX() const { return m_displayAngleX; }
    float displayAngleY() const { return m_displayAngleY; }
    float displayAngleZ() const { return m_displayAngleZ; }
    void setDisplayAngles(float x, float y, float z);
    void dragVertically(const Ray &ray);
    // The next drag moves the shape by the cursor's way from `point` (a
    // drag that starts away from the shape, where no pick set its start).
    void startDragFrom(const QVector3D &point);

    // --- bounds and sizes
    ShapeBounds bounds() const { return m_bounds; }
    ShapeBounds &boundsRef() { return m_bounds; }
    QVector3D boundsSize() const;
    void transformedBounds(const QMatrix4x4 &m, QVector3D &min, QVector3D &max) const;
    double updateSizes();
    // Each side divided by the largest side, written by the view's size check.
    QVector3D sizeProportion() const { return m_sizeProportion; }
    void setSizeProportion(const QVector3D &p) { m_sizeProportion = p; }

    // --- mesh
    // Corners and their normals in world space. A user group's members are
    // placed in the group's frame: `frame` is the matrix of the groups that
    // hold the shape, from the outermost in.
    std::vector<QVector3D> worldVertices(const QMatrix4x4 &frame = QMatrix4x4()) const;
    std::vector<QVector3D> worldNormals(const QMatrix4x4 &frame = QMatrix4x4()) const;
    ModelVUR3D modelData() const { return mesh; }
    ModelVUR3D &modelDataRef() { return mesh; }
    const ModelVUR3D &modelDataRef() const { return mesh; }
    // Taken by value: a moved-in mesh is not copied.
    void setModelData(ModelVUR3D m);
    std::vector<QVector3D> vertices() const { return mesh.vertices(); }
    std::vector<QVector3D> normals() const { return mesh.normals(); }
    std::vector<QVector4D> vertexColors() const { return mesh.colors(); }
    // The lists are taken by value: callers that pass a temporary or move
    // hand the mesh over without a copy.
    void setVertices(std::vector<QVector3D> list);
    void setNormals(std::vector<QVector3D> list);
    void setVertexColors(std::vector<QVector4D> list);
    // Every corner in one colour, kept once (flat meshes).
    void setCornerColor(const QVector4D &color);
    void fillVertexColors();
    void ensureVertexColors();
    void recomputeNormals();
    // Distinct corner positions; counted on first request (a hash over every
    // corner, too slow to run for each large mesh as it is loaded).
    int vertexCount() const;
    int knownVertexCount() const { return m_vertexCount; }  // -1 until counted
    // A count made elsewhere of exactly the positions the mesh holds.
    void setKnownVertexCount(int count) { m_vertexCount = count; }
    int faceCount() const { return m_faceCount; }

    // --- plain attributes
    QColor color() const { return m_color; }
    QString name() const { return m_name; }
    void setName(const QString &n) { m_name = n; }
    QString importFormat() const { return m_importFormat; }
    void setImportFormat(const QString &f) { m_importFormat = f; }
    int objectIndex() const { return m_objectIndex; }
    void setObjectIndex(int i) { m_objectIndex = i; }
    bool hasNozzleColorAssigned() const { return m_nozzleColorAssigned; }
    bool isNozzleColorMode() const { return m_nozzleColorMode; }
    bool isSelected() const { return m_selected; }
    bool isVisible() const { return m_visible; }
    bool isMoving() const { return m_moving; }
    bool isPicked() const { return m_picked; }
    void setPicked(bool on) { m_picked = on; }
    bool isXrayMode() const { return m_xray; }
    bool isXrayOutline() const { return m_xrayOutline; }
    bool isSuppressed() const { return m_suppressed; }
    void setXrayFlag(bool on) { m_xray = on; }
    void setXrayOutline(bool on) { m_xrayOutline = on; }
    void setSuppressed(bool on) { m_suppressed = on; }
    void setLightEnabled(bool on) { m_lightEnabled = on; }
    bool lightEnabled() const { return m_lightEnabled; }
    bool useSingleColor() const { return m_useSingleColor; }
    bool verticesDirty() const { return m_verticesDirty; }
    bool normalsDirty() const { return m_normalsDirty; }
    bool colorsDirty() const { return m_colorsDirty; }
    bool texCoordsDirty() const { return m_texCoordsDirty; }
    void setVerticesDirty(bool on) { m_verticesDirty = on; }
    void setNormalsDirty(bool on) { m_normalsDirty = on; }
    void setColorsDirty(bool on) { m_colorsDirty = on; }
    void setTexCoordsDirty(bool on) { m_texCoordsDirty = on; }
    void markDissolveOnDestroy(bool on = true) { m_dissolveOnDestroy = on; }
    bool dissolveOnDestroy() const { return m_dissolveOnDestroy; }
    QVector3D pickPoint() const { return m_pickPoint; }
    void setPickPoint(const QVector3D &p) { m_pickPoint = p; }
    float pickDistance() const { return m_pickDistance; }
    QVector3D dragStartPoint() const { return m_dragStartPoint; }
    QVector3D dragStartPosition() const { return m_dragStartPosition; }

    // --- ray and rectangle picks
    bool intersectMesh(const QVector3D &origin, const QVector3D &direction);
    bool hitTestWithMatrix(const QVector3D &origin, const QVector3D &direction, const QMatrix4x4 &m);
    bool hitTest(const Ray &ray);
    void pick(const Ray &ray);
    void pickByRect(const QRectF &rect, const Ray &view);
    bool isMeshInRect(const QRectF &rect, const Ray &view) const;

    // Copy of the object (a group with its members) whose objects all carry
    // fresh ids.
    Shape *cloneWithNewIds() const;

    // Smart landing: pick the face under a ray, turn it onto the plate, and
    // undo every step taken since the mode was entered.
    static bool rayCrossesTriangle(const QVector3D &a, const QVector3D &b, const QVector3D &c,
                                   const QVector3D &origin, const QVector3D &direction);
    bool pickLandingFace(const QVector3D &origin, const QVector3D &direction);
    void applySmartLandingStep();
    void revertSmartLanding();

    // Lamp-shade and decomposition tools: the tool gets the mesh in world
    // space; results come back into the object's own space.
    void enterLampShade();
    bool previewLampShade(int thickness);
    // False when the run produced no facets: the object keeps its mesh.
    bool applyLampShade(unsigned int &progress);
    void confirmLampShade();
    void cancelLampShade();
    void enterDecomposition();
    void previewDecomposition(int value);
    // The parts, as copies of this object; empty when the run produced none
    // (the object is then left as it was).
    std::vector<Shape *> applyDecomposition(int &progress);
    void cancelDecomposition();

    // Strength tools: both cleared when an analysis finishes.
    void clearStrengthFlags() { strengthOptimized = strengthAnalyzed = false; }

    // --- members read and written directly by the container, view and tools
    int nozzleIndex = 0;
    // The file gave the mesh no colours: it is shown in its extruder's
    // filament colour (see applyExtruderColorToModels), whatever its format.
    bool plainModel = false;
    bool strengthOptimized = false;
    bool strengthAnalyzed = false;  // the orientation below is computed
    QVector3D rotationBeforeOptimize;  // the rotation fields when it was applied
    QVector3D optimizedRotation;       // degrees about x, y, z
    int decompositionPartId = -1;
    QVector<int> groupMemberIds;
    bool smartLandingApplied = false;
    bool lampShadeApplied = false;
    bool lampShadeConfirmed = false;
    bool decompositionApplied = false;
    bool decompositionConfirmed = false;
    QVector3D landingPoint;
    QVector3D landingNormal;
    QMatrix4x4 landingStep;
    QQuaternion landingRotation;
    QQuaternion landingInverse;
    QList<QQuaternion> landingUndo;
    float savedAngleX = 0, savedAngleY = 0, savedAngleZ = 0;
    // Tools are shared between an object and its copies; the last owner
    // releases them.
    std::shared_ptr<LampShade> lampShade;
    std::shared_ptr<Decomposition> decomposition;

protected:
    void beginDrag();
    bool meshHitUnder(const QMatrix4x4 &m, const QVector3D &origin, const QVector3D &direction);
    void rotateAbout(const QVector3D &axis, float degrees, float &angle, float &displayAngle,
                     QQuaternion &axisRotation);
    void rebuildRotation();
    float scaleFactorFor(int axis, float size) const;
    void applyScaleKeepingBoxCentre();

    ShapeBounds m_bounds;
    mutable TransformedBoundsCache m_transformedBounds;
    QVector3D m_pivot;
    QMatrix4x4 m_parentMatrix;
    QQuaternion m_rotationX, m_rotationY, m_rotationZ, m_rotation;
    float m_angleX = 0, m_angleY = 0, m_angleZ = 0;
    float m_scaleFactorX = 1, m_scaleFactorY = 1, m_scaleFactorZ = 1;
    QMatrix4x4 m_rotationRecord;
    float m_pickDistance = 0;
    int m_shapeType = Dissolved;
    int m_id = 0;
    QColor m_color = Qt::white;
    QVector3D m_pickPoint;
    QVector3D m_dragStartPoint;
    double m_sizeX = 0, m_sizeY = 0, m_sizeZ = 0;
    ModelVUR3D mesh;
    QMatrix4x4 m_bakedTransform;
    QMatrix4x4 m_viewMatrix;
    QMatrix4x4 m_placementMatrix;
    QVector3D m_localMax, m_localMin;
    QVector3D m_dragStartPosition;
    QVector3D m_position;
    QVector3D m_initialPosition;
    float m_displayAngleX = 0, m_displayAngleY = 0, m_displayAngleZ = 0;
    bool m_suppressed = false;
    bool m_picked = false;
    bool m_selected = false;
    bool m_visible = true;
    bool m_moving = false;
    bool m_xray = false;
    bool m_xrayOutline = false;
    bool m_nozzleColorMode = false;
    QColor m_nozzleColor;
    bool m_lightEnabled = true;
    bool m_useSingleColor = true;
    bool m_verticesDirty = false, m_normalsDirty = false, m_colorsDirty = false, m_texCoordsDirty = false;
    QString m_name;
    bool m_dissolveOnDestroy = false;
    int m_objectIndex = 0;
    mutable int m_vertexCount = 0;
    int m_faceCount = 0;
    bool m_dragStartPending = true;
    QString m_importFormat;
    bool m_nozzleColorAssigned = false;
    QVector3D m_sizeProportion;
};

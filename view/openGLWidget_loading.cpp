// Loading models into the build-plate view: one drawable object per mesh,
// landed on the plate, regrouped, optionally merged and size-checked.

#include "view/openGLWidget.h"

#include "dialogs/FeedBack.h"
#include "modelio/STLfile.h"
#include "scene/FuncsMaker.h"
#include "scene/PlainModelColour.h"
#include "scene/Shape.h"
#include "scene/gl/ObjectShader.h"

#include <QAction>
#include <QDebug>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Values shown to users and compared later carry two decimals.
float twoDecimals(double v)
{
    // Going through text makes sides that print alike compare equal: 19.999 and 20.001 both become
    // 20.
    return QString::number(v, 'f', 2).toFloat();
}

// Scale factor as the prompt computes it: six significant digits, cut to five
// characters ("0.666667" becomes 0.666).
float fiveCharacters(double v)
{
    // The text is cut, not rounded: 200 / 300 gives 0.666, so a 300 mm side ends at 199.8.
    // Rounding to 0.667 would give 200.1, more than the 200 available.
    return QString::number(v, 'g', 6).left(5).toFloat();
}

QIcon colourSquare(const QColor &colour)
{
    QPixmap square(20, 20);
    square.fill(colour);
    return QIcon(square);
}

} // namespace

// Builds one drawable object from a loaded mesh, which is moved from, and hands it to the caller
// as a raw pointer. For a suite file, bottom keeps the value the caller put in. A negative
// vertexCount means the count is not known.
Shape *openGLWidget::shapeFromModel(ModelVUR3D &&source, int kind, bool suiteFile, float &bottom, int vertexCount)
{
    ModelVUR3D model = std::move(source);
    // Decided before the default colour goes in below, so a mesh that arrives without colours
    // counts as plain.
    const bool plain = model.binding(ContentColors) == 0 || carriesNoColoursOfItsOwn(model);
    if (model.binding(ContentColors) == 0)
        model.setColor(plainModelColour());

    const bool isAmf = kind == STL_AMF;
    const bool isThreeMf = kind == STL_3MF;
    const bool hasRanges = !model.faceRanges().empty();
    // For AMF and 3MF, face ranges alone select the textured road; the other kinds need a textured
    // material as well.
    const bool textured = (isAmf || isThreeMf) ? hasRanges : (hasRanges && model.hasTexturedMaterial());
    // An untextured 3MF mesh is the one case that keeps the normals it was loaded with.
    if (!isThreeMf || textured)
        model.recomputeNormals();

    ObjectShader *object = nullptr;
    if (textured) {
        object = new ObjectShader();
        object->setShapeType(Shape::PlacedModel);
        object->setModelData(std::move(model));
        object->centerOnMesh();
    } else {
        Shape *plain = FuncsMaker::createShape(std::move(model));
        // The factory returns a base Shape, so its contents are moved into an ObjectShader and the
        // emptied Shape is deleted.
        object = new ObjectShader(std::move(*plain));
        object->setName(model.name());
        delete plain;
    }
    // The loader counted the corners as centred on their box, as both roads
    // above hold them: the first frame need not count a large mesh again.
    if (vertexCount >= 0)
        object->setKnownVertexCount(vertexCount);
    if (isAmf)
        object->setImportFormat(m_fileExtension);
    object->plainModel = plain;
    if (isAmf && textured && m_applyNozzleColour) {
        object->setDisplayColor(m_nozzle1Colour);
        object->fillVertexColors();
        m_actions[0]->setIcon(colourSquare(m_nozzle1Colour));
        m_actions[1]->setIcon(colourSquare(m_nozzle2Colour));
    }
    // Records where the object stands before renderFile lowers the whole set onto the plate.
    if (isAmf)
        object->setInitialPosition(object->position());
    // The mesh is centred on its box, so its local maximum is half its height: at z 12 with a
    // local maximum of 5, the bottom is at 7.
    if (!suiteFile)
        bottom = object->position().z() - std::fabs(object->localMax().z());
    if (kind == STL_AMF || kind == STL_OBJ || kind == STL_PLY)
        object->setSuppressed(false);
    // A mesh with no colour list draws its corners in the colour attribute's
    // leftover value (black at first): it takes its own colour instead.
    object->ensureVertexColors();
    return object;
}

// Both roads collect their new objects in output, which is size-checked and only then handed to
// the container. A null file takes neither road, but the view is still refreshed and the selection
// cleared.
void openGLWidget::renderFile(STLfile *file)
{
    std::vector<Shape *> output;
    const int kind = file ? file->fileType() : STL_NONE;
    const bool suite = file && file->isSuiteFile();

    if (kind == STL_ASCII || kind == STL_BINARY) {
        MeshDataRecord data = file->takeMeshData();
        // A file without vertices adds no object.
        if (!data.vertices.empty()) {
            auto *object = new ObjectShader();
            object->setShapeType(Shape::Model);
            object->setVertices(std::move(data.vertices));
            object->recomputeNormals();
            object->setLocalMin(data.minCorner);
            object->setLocalMax(data.maxCorner);
            object->setDisplayColor(plainModelColour());
            object->plainModel = true;
            object->centerOnMesh();
            object->setSuppressed(false);
            object->updateBoundingBox();
            // For a centred mesh the local maximum is half the height, so a 30 mm tall model is
            // placed at z 15 and its base touches the plate.
            if (!suite)
                object->setPositionZ(object->localMax().z());
            object->ensureVertexColors();
            output.push_back(object);
        }
    } else if (kind == STL_AMF || kind == STL_OBJ || kind == STL_PLY || kind == STL_3MF) {
        std::vector<Shape *> built;
        // Starts at the largest float so that the first measured bottom replaces it. For a suite
        // it stays there and is not used.
        float lowest = std::numeric_limits<float>::max();
        // The view takes the loader's meshes over rather than copying them.
        std::vector<ModelVUR3D> models = file->takeModels();
        for (std::size_t i = 0; i < models.size(); ++i) {
            // Preset to the current lowest, so an object that reports no bottom leaves the minimum
            // unchanged.
            float bottom = lowest;
            built.push_back(shapeFromModel(std::move(models[i]), kind, suite, bottom, file->vertexCount(i)));
            // Bottoms at 7 and 10 give 7; lowering both objects by 7 then puts them at 0 and 3.
            lowest = std::min(lowest, bottom);
        }
        // A suite is regrouped from its face ranges and is not lowered here.
        if (suite) {
            output = applyGroupHistory(built, file->faceRanges());
        } else {
            // The lowest point of the whole set rests on the plate; the
            // objects keep their heights relative to each other.
            if (!built.empty())
                for (Shape *shape : built)
                    shape->lowerBy(lowest);
            output = built;
        }
        const bool mergeable = m_fileExtension == QLatin1String("AMF") || m_fileExtension == QLatin1String("FAV");
        if (kind == STL_AMF && mergeable && m_groupLoadedObjects && output.size() > 1) {
            // The grouping happens in a container of its own, so objects already on the plate and
            // their selection are not drawn into it.
            ObjectContainer merge;
            merge.addObjects(output);
            // Must be set before groupSelectedObjects runs; the group is named after the first
            // mesh loaded.
            merge.pendingGroupName = built.front()->name();
            merge.selectAllVisible();
            merge.groupSelectedObjects();
            // The group is taken out before this container is cleared and goes out of scope. If
            // nothing comes back, output keeps the separate objects.
            std::vector<Shape *> taken = merge.takeSelectedObjects();
            merge.clearObjectList();
            if (!taken.empty()) {
                Shape *group = taken.back();
                group->setImportFormat(m_fileExtension);
                // The member list is rebuilt from the loaded objects, in the order of the file's
                // meshes.
                group->groupMemberIds.clear();
                for (Shape *shape : built)
                    group->groupMemberIds.push_back(shape->objectIndex());
                output = {group};
            }
        }
    }

    // Runs before the objects join the container, so only the new ones are measured and they join
    // at their final size.
    if (m_autoScaleSmallModels)
        checkNewObjectSizes(output);
    if (!output.empty())
        m_container.addObjects(output);
    refreshView();
    m_container.deselectAll();
}

// Puts new objects made from the given shapes on the plate. The originals are not deleted here and
// remain the caller's; null entries are skipped.
void openGLWidget::addRenderedShapes(std::vector<Shape *> shapes)
{
    std::vector<Shape *> made;
    for (Shape *shape : shapes) {
        if (!shape)
            continue;
        const ModelVUR3D model = shape->modelData();
        ObjectShader *object = nullptr;
        if (model.faceRanges().empty() || !model.hasTexturedMaterial()) {
            object = new ObjectShader(*shape);
        } else {
            object = new ObjectShader();
            object->setShapeType(Shape::PlacedModel);
            object->setModelData(model);
            // This object starts from the mesh data alone, so the format and the plain flag are
            // carried over by hand.
            object->setImportFormat(shape->importFormat());
            object->plainModel = shape->plainModel;
            object->centerOnMesh();
        }
        object->setName(shape->name());
        object->decompositionApplied = shape->decompositionApplied;
        object->decompositionConfirmed = shape->decompositionConfirmed;
        object->decompositionPartId = shape->decompositionPartId;
        object->setSuppressed(false);
        made.push_back(object);
    }
    if (m_autoScaleSmallModels)
        checkNewObjectSizes(made);
    m_container.addObjects(made);
    refreshView();
    m_container.deselectAll();
}

void openGLWidget::objectBounds(Shape *shape, QVector3D &min, QVector3D &max)
{
    // The limits start inverted so that the real corners replace them on each axis.
    min = QVector3D(999999, 999999, 999999);
    max = QVector3D(-999999, -999999, -999999);
    // Brings the box up to date first, since the caller may have moved or scaled the shape since
    // it was last measured.
    shape->updateBoundingBox();
    const ShapeBounds bounds = shape->bounds();
    for (int i = 0; i < 3; ++i) {
        min[i] = std::min(min[i], bounds.minCorner()[i]);
        max[i] = std::max(max[i], bounds.maxCorner()[i]);
    }
}

// The scale prompt is made when a small object first needs it.
FeedBack &openGLWidget::scaleDialog()
{
    if (!m_scaleDialog)
        m_scaleDialog = std::make_unique<FeedBack>();
    return *m_scaleDialog;
}

// Returns the user's choice. The sizes the caller set beforehand are on the same dialog, because
// scaleDialog returns one lasting instance.
int openGLWidget::runScalePrompt(int pageType)
{
    FeedBack &dialog = scaleDialog();
    dialog.preparePage(pageType, 2, QString());
    // When this callback is set, it supplies the answer and the dialog is not run modally.
    if (m_runScalePrompt)
        return m_runScalePrompt(dialog);
    dialog.setModal(true);
    // Centres the dialog on the main window: a 400 wide dialog over a 1200 wide window at x 100
    // goes to x 500.
    dialog.move((m_mainWindowSize.width() - dialog.width()) / 2 + m_mainWindowGeometry.x(),
                (m_mainWindowSize.height() - dialog.height()) / 2 + m_mainWindowGeometry.y());
    dialog.exec();
    return dialog.choice();
}

void openGLWidget::checkNewObjectSizes(const std::vector<Shape *> &objects)
{
    const float build[3] = {float(m_buildVolume[0]), float(m_buildVolume[1]), float(m_buildVolume[2])};
    for (Shape *shape : objects) {
        if (!shape)
            continue;
        QVector3D mn, mx;
        objectBounds(shape, mn, mx);
        // The unrounded diagonal decides: a 10 mm cube measures 17.3 and is asked about, a 12 mm
        // cube measures 20.8 and is not.
        const float diagonal = (mx - mn).length();
        const float size[3] = {twoDecimals(mx.x() - mn.x()), twoDecimals(mx.y() - mn.y()),
                               twoDecimals(mx.z() - mn.z())};

        if (diagonal < 20) {
            scaleDialog().setOriginalSize(size[0], size[1], size[2]);
            // Largest side 50 mm, the others in proportion (first largest wins).
            float autoSize[3] = {50, 50, 50};
            // Sides of 10, 5 and 2 become 50, 25 and 10. Three equal sides, zero included, keep
            // the preset 50.
            if (!(size[0] == size[1] && size[1] == size[2])) {
                const float largest = std::max({size[0], size[1], size[2]});
                for (int i = 0; i < 3; ++i)
                    autoSize[i] = largest > 0 ? twoDecimals(50.0 * size[i] / largest) : 50;
            }
            scaleDialog().setAutoScaledSize(autoSize[0], autoSize[1], autoSize[2]);
            float inch[3];
            for (int i = 0; i < 3; ++i)
                inch[i] = twoDecimals(size[i] * 25.4);
            // Sides of 10, 5 and 2 read as inches are 254, 127 and 50.8 mm. In a 200 mm cube the
            // ratio is 200 / 254, giving 200, 100 and 40.
            if (inch[0] > build[0] || inch[1] > build[1] || inch[2] > build[2]) {
                int l = 0;
                for (int i = 1; i < 3; ++i)
                    if (inch[i] > inch[l])
                        l = i;
                const float ratio = build[l] / inch[l];
                for (int i = 0; i < 3; ++i)
                    inch[i] = i == l ? build[l] : inch[i] * ratio;
            }
            scaleDialog().setInchScaledSize(inch[0], inch[1], inch[2]);

            const int choice = runScalePrompt(5);
            // 0 takes the 50 mm size and 3 the inch size; with another answer the object stays as
            // it is and the next one is checked.
            if (choice != 0 && choice != 3)
                continue;
            const float *target = autoSize;
            // Grid and unit belong to the whole view, so with several small objects the last
            // accepted answer stands.
            if (choice == 3) {
                m_gridStyle = 2;
                refreshView();
                m_container.unitText = QStringLiteral("inch");
                target = inch;
            } else {
                m_container.unitText = QStringLiteral("mm");
                m_gridStyle = 0;
                refreshView();
            }
            shape->setSizeX(target[0]);
            shape->setSizeY(target[1]);
            shape->setSizeZ(target[2]);
            if (choice == 3)
                emit SIGNAL_DisplayUnitInch();
            else
                emit SIGNAL_DisplayUnitMM();
            if (m_disableZoneCode == 0) {
                shape->setPositionX(m_zonePrinterType == 0 ? -25.0f : 25.0f);
                shape->setPositionY(0);
            }
            // A FAV object keeps its height instead of being landed.
            if (shape->importFormat() != QLatin1String("FAV"))
                shape->landOnPlate();
            shape->updateBoundingBox();
            shape->applyPendingTransform();
            shape->recomputeNormals();
        } else if (size[0] > build[0] || size[1] > build[1] || size[2] > build[2]) {
            // Finds the largest side; on a tie the lower axis wins.
            int l = 0;
            if (size[1] > size[l])
                l = 1;
            if (size[2] > size[0] && size[2] > size[1])
                l = 2;
            const float largest = size[l];
            // Proportions are relative to the largest side: 300, 150 and 60 give 1, 0.5 and 0.2.
            shape->setSizeProportion(QVector3D(twoDecimals(size[0] / largest), twoDecimals(size[1] / largest),
                                               twoDecimals(size[2] / largest)));
            if (runScalePrompt(6) == 0) {
                const QVector3D factors(fiveCharacters(build[0] / largest), fiveCharacters(build[1] / largest),
                                        fiveCharacters(build[2] / largest));
                // Scales every object in the list, not just this one, so the set stays together.
                // Later objects are measured afresh at their new size.
                scaleObjectsToFit(objects, factors, mn, mx, m_buildVolume[2]);
            }
        }
    }
    refreshView();
}

void openGLWidget::scaleObjectsToFit(const std::vector<Shape *> &objects, const QVector3D &factors,
                                     const QVector3D &boxMin, const QVector3D &boxMax, int buildHeight)
{
    // Where the centre of the measured box ends up once positions are multiplied by the factors.
    const QVector3D centre = ((boxMin + boxMax) * factors) / 2.0f;
    const float height = std::min(float(buildHeight), (boxMax.z() - boxMin.z()) * factors.z());
    for (Shape *shape : objects) {
        if (!shape)
            continue;
        const QVector3D p = shape->position() * factors;
        shape->setScaleFactors(factors);
        float x = p.x() - centre.x();
        if (m_disableZoneCode == 0)
            x += m_zoneRed ? 27.5f : -27.5f;
        // Moves the scaled box centre to the origin, then up by half the height. For a box from z
        // 0 to 300 and a factor of 0.666, an object at z 150 goes to 99.9, half of its new 199.8.
        shape->setPosition(QVector3D(x, p.y() - centre.y(), p.z() - centre.z() + height / 2));
        shape->updateBoundingBox();
        shape->applyPendingTransform();
        // Normals come last: factors that differ between axes change the direction of slanted
        // faces.
        shape->recomputeNormals();
    }
}

void openGLWidget::refreshObjectBounds()
{
    for (Shape *shape : m_container.objects()) {
        shape->updateBoundingBox();
        // The current position becomes the new initial one, replacing the one recorded at loading.
        shape->setInitialPosition(shape->position());
    }
}

void openGLWidget::update_renderedObjects(Shape *shape)
{
    qDebug() << "update_renderedObjects";
    m_container.takeSnapshot(shape, true);
    refreshView();
}

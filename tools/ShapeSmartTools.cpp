// The lamp-shade and decomposition steps of one scene object: the tool gets
// the mesh in world space, the object keeps its mesh in its own space.

#include "scene/Shape.h"
#include "tools/Decomposition.h"
#include "tools/LampShade.h"

#include <QDebug>

namespace {

ModelVUR3D worldCopy(const ModelVUR3D &mesh, const QMatrix4x4 &model)
{
    ModelVUR3D copy = mesh;
    copy.applyMatrix(model);
    return copy;
}

// A tool result back in the object's space, in the source's colour where
// the source had no colour per corner (its input colours were zeros).
void toObjectSpace(ModelVUR3D &result, const QMatrix4x4 &model, const ModelVUR3D &source)
{
    result.applyMatrix(model.inverted());
    result.recomputeNormals();
    result.setColor(source.color());
    if (source.colors().size() != source.vertices().size())
        result.setColorBinding(BindingOverall);
}

void markMeshChanged(Shape &shape)
{
    shape.setVerticesDirty(true);
    shape.setNormalsDirty(true);
    shape.setColorsDirty(true);
    shape.setTexCoordsDirty(true);
}

} // namespace

void Shape::enterLampShade()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "enterLampShade";
    if (lampShade)
        lampShade->reset();
    lampShade = std::make_shared<LampShade>();
    lampShade->set_InputData(worldCopy(mesh, modelMatrix()));
}

bool Shape::previewLampShade(int thickness)
{
    if (!lampShade)
        return false;
    lampShade->setThickness(thickness);
    return lampShade->updatePreview();
}

bool Shape::applyLampShade(unsigned int &progress)
{
    if (!lampShade)
        return false;
    qDebug() << Q_FUNC_INFO << __LINE__ << "applyLampShade";
    qDebug() << Q_FUNC_INFO << __LINE__ << "lampShade->lampShade_Process";
    lampShade->lampShade_Process(progress);
    // A run without facets would leave an empty object: it stays as it was.
    if (lampShade->outputFacetsNum <= 0 || !lampShade->outputVertices) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "lamp shade produced no facets";
        return false;
    }
    lampShade->setOriginalModel(mesh);
    qDebug() << Q_FUNC_INFO << __LINE__ << "lampShade->export_OutputData";
    ModelVUR3D result = mesh;
    lampShade->export_OutputData(result);
    toObjectSpace(result, modelMatrix(), mesh);
    // The shell is the same object: it keeps the name the user knows it by.
    const QString keptName = name();
    setModelData(std::move(result));
    setName(keptName);
    markMeshChanged(*this);
    lampShadeApplied = true;
    return true;
}

void Shape::confirmLampShade()
{
    // The shell is already the object's mesh since the run.
    if (lampShadeApplied)
        lampShadeConfirmed = true;
}

void Shape::cancelLampShade()
{
    // Only a run not yet made final is undone; a confirmed shell stays.
    if (lampShadeApplied && !lampShadeConfirmed && lampShade && lampShade->hasSavedModel) {
        const QString keptName = name();
        setModelData(lampShade->getOriginalModel());
        setName(keptName);
        markMeshChanged(*this);
    }
    if (!lampShadeConfirmed)
        lampShadeApplied = false;
    // The saved mesh must not outlive the run it belongs to.
    lampShade.reset();
}

void Shape::enterDecomposition()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "Decomposition";
    if (decomposition)
        decomposition->reset();
    decomposition = std::make_shared<Decomposition>();
    qDebug() << Q_FUNC_INFO << __LINE__ << "decomposition = new Decomposition();";
    decomposition->set_InputData(worldCopy(mesh, modelMatrix()));
    qDebug() << Q_FUNC_INFO << __LINE__ << "decomposition->set_InputData done.";
}

void Shape::previewDecomposition(int value)
{
    if (!decomposition)
        return;
    decomposition->uniformMode = value != -1;
    decomposition->setPieceCount(value);
    decomposition->updatePreview();
}

std::vector<Shape *> Shape::applyDecomposition(int &progress)
{
    std::vector<Shape *> parts;
    if (!decomposition)
        return parts;
    qDebug() << Q_FUNC_INFO << __LINE__ << "Original model importFormat is : " << importFormat();
    qDebug() << Q_FUNC_INFO << __LINE__ << "applyDecomposition";
    decomposition->decomposition_Process(progress);
    qDebug() << Q_FUNC_INFO << __LINE__ << "decomposition->decomposition_Process";
    QList<ModelVUR3D> meshes;
    decomposition->export_OutputDataList(meshes);
    // Without parts the object is not replaced by nothing: it stays whole.
    if (meshes.isEmpty()) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "decomposition produced no parts";
        return parts;
    }
    decomposition->setOriginalModel(mesh);
    const QMatrix4x4 model = modelMatrix();
    for (ModelVUR3D &part : meshes) {
        auto *shape = new Shape;
        *shape = *this;
        // A part starts with no tool of its own: the source's saved mesh is
        // not the part's to restore.
        shape->lampShade.reset();
        shape->decomposition.reset();
        toObjectSpace(part, model, mesh);
        part.setName(name());
        shape->setModelData(std::move(part));
        markMeshChanged(*shape);
        shape->setImportFormat(importFormat());
        qDebug() << Q_FUNC_INFO << __LINE__ << "Decomposed model importFormat is : " << shape->importFormat();
        shape->decompositionApplied = true;
        parts.push_back(shape);
    }
    qDebug() << Q_FUNC_INFO << __LINE__ << "decomposition->export_OutputData";
    decompositionApplied = true;
    return parts;
}

void Shape::cancelDecomposition()
{
    if (decompositionApplied && !decompositionConfirmed && decomposition && decomposition->hasSavedModel) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "setModelData( decomposition->getOriginalModel() );";
        setModelData(decomposition->getOriginalModel());
        markMeshChanged(*this);
    }
    if (!decompositionConfirmed)
        decompositionApplied = false;
    decomposition.reset();
}

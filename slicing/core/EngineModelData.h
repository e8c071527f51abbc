#pragma once

// Plate objects flattened for the slicing engine and the mesh tools: one
// TexturedShapeData record per object, a plain triangle list in plate
// coordinates that refers back to nothing, and the per-object runs of the
// model-tool converters.

#include "records/TexturedShapeData.h"

#include <QString>
#include <QVector>

#include <functional>
#include <vector>

class Shape;

namespace EngineModelData {

// A new record from the object; the name only where the consumer shows it.
TexturedShapeData *buildRecord(Shape *shape, bool withName);

bool hasTexturedMaterial(const TexturedShapeData &record);

// The smart-infill density of a basic-page level: index 1 to 8 give 5, 10,
// 15, 20, 25, 30, 50 and 90 percent, any other index 0.
int smartInfillPercent(int levelIndex);
// Basic page: the level's percent; advanced page: the spin box's number
// (0 when it is not one).
double smartInfillDensity(bool basicMode, int levelIndex, const QString &spinText);

// Takes a one-record list, the object count, the object's number from 1 and
// the object itself; -1 stops the run.
using Converter = std::function<int(QVector<TexturedShapeData *> records, int count, int number, Shape *shape)>;

// Hands every object to the converter in turn, each as a fresh record that is
// released once the converter returns. Stops at the first -1 and returns it;
// 0 when every object went through. beforeEach, when set, runs first for
// each object. textured is raised when a record has a textured material.
int runToolConverter(const std::vector<Shape *> &objects, const Converter &converter,
                     const std::function<void(Shape *)> &beforeEach, bool &textured);

} // namespace EngineModelData

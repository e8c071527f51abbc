#pragma once
// Turns what the model-file worker read into the main window's per-object
// records, and the helpers the open flow applies to a record first.
#include "modelio/ModelDataRecord.h"
#include "modelio/RODIzezIzavozirIzivo.h"

#include <QString>

// Format code for a lower-case file suffix; FILE_NONE for suffixes the
// worker does not open (print files take their own road).
int modelFileTypeForSuffix(const QString &suffix);
bool isPrintFileSuffix(const QString &suffix);

// The material as the plate draws it; the texture's key is
// dataFolder + "/" + index + ".png".
TextureMaterial plateMaterial(const TexturedModelMaterial &source, int index, const QString &dataFolder);

// A new record (owned by the caller) for one read mesh. textured becomes
// true when one of its materials carries a texture image. The read mesh is
// used up: each of its arrays is released as soon as it is converted, so a
// large mesh is never held twice in full. Corner colours that are all one
// colour become the record's single corner colour.
RODIzezIzavozirIzivo *recordFromModelData(ModelDataRecord &&record, int objectId, const QString &name,
                                          const QString &dataFolder, bool &textured);

// Saves the material images of a PLY record as dataFolder/i.png up to the
// first material with a texture (true) or a colour (false).
bool exportMaterialTextures(const ModelDataRecord &record, const QString &dataFolder);

// Bakes textured ranges into corner colours and drops the materials.
void fillFaceColorsFromMaterials(ModelDataRecord &record);


#pragma once

#include "modelio/ModelDataRecord.h"
#include "records/TexturedShapeData.h"

// Fills `out` (empty) with one prepared object as the model writers take it:
// corners face by face, texture coordinates only when some material has a
// texture, materials named "VUR_Material_<modelIndex>_<k>", and the face
// ranges as (material, first face, last face).
void buildTexturedMeshArrays(const TexturedShapeData &model, ModelDataRecord &out, int modelIndex);

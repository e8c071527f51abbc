// Model-tool output written back into the records of a model being loaded.

#include "app/RedEzuzaru.h"

#include "app/core/ModelToolBuffers.h"
#include "slicing/run/ResultMeshes.h"

void RedEzuzaru::setResultModelVertexData()
{
    applyResultMeshes(texturedModels, modelToolBuffers.resultBuffers, modelToolBuffers.resultCounts);
}

void RedEzuzaru::setResultModelVertexData_repair()
{
    applyResultMeshes(texturedModels, modelToolBuffers.repairBuffers, modelToolBuffers.repairCounts);
}

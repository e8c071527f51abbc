#pragma once
// The open flow's name for the plate-object record the main window builds from
// what the model-file worker read and hands to the loader front (the caller
// keeps the records).
#include "records/TexturedShapeData.h"

using RODIzezIzavozirIzivo = TexturedShapeData;

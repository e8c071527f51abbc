// Entry points the program never calls: they are part of the interface and
// do nothing. Their yes/no answers are "no".

#include "engines/VEZAdav_64/VEZAdav_64.h"

extern "C" {

void balancingFromData(float, void *, int, void *, void *, void *) {}

int balancingPreviewFromData(void *, void *, int, void *, void *, void *, void *)
{
    return 0;
}

bool errorDetectFromColorData(void *, void *, void *, void *, int, void *, void *, void *, void *, void *, bool,
                              void *, void *, void *, void *, void *)
{
    return false;
}

bool errorDetectAfterMeshReduceFromColorData(void *, void *, void *, void *, int, void *, void *, void *, void *,
                                             void *, bool, void *, void *, void *, void *, void *)
{
    return false;
}

bool modelRepairFromColorDataWithPostDetection(void *, void *, void *, void *, int, void *, void *, void *, void *,
                                               void *, bool, void *, void *, void *, void *, void *)
{
    return false;
}

bool meshPreprocessorFromFile(void *, void *, void *, void *)
{
    return false;
}

bool meshReduceFromColorData(double, void *, void *, void *, void *, void *, void *, void *, void *, void *, void *,
                             void *)
{
    return false;
}

bool meshPreprocessorFromDataModelList(void *, const unsigned *, int, void *, int **, void *, void *)
{
    return false;
}

void strengthColoringFromData(int, int, void *, int, void *, void *, void *, void *) {}

} // extern "C"

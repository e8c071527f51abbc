#pragma once
// Turns one loaded mesh into a plain scene object whose flat mesh is centred
// on its own origin, placed where the mesh was.
#include "ModelVUR3D.h"

class Shape;

class FuncsMaker
{
public:
    // The caller owns the new Shape; the model is only read.
    static Shape *createShape(const ModelVUR3D &model);
    // The same, taking the model's lists over instead of copying them.
    static Shape *createShape(ModelVUR3D &&model);
};

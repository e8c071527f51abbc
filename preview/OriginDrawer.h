#pragma once

#include "preview/ShaderDrawable.h"

// Axes with arrow heads (X red, Y green, Z blue) and a small square at the
// G-code origin.
class OriginDrawer : public ShaderDrawable
{
public:
    OriginDrawer();
    bool updateData() override;
};

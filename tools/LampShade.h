#pragma once

// The lamp-shade tool of one object: hollows it into a shell of the chosen
// wall thickness. Minimal for now: what the tool page reads.
class LampShade
{
public:
    int thickness = 4;  // millimetres
    // The largest wall thickness the object allows, in millimetres.
    int computeMaxThickness();
};

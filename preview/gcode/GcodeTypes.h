#pragma once

// Kind of an extrusion move; indexes every per-type array of the preview.
enum GCodeType {
    GCode_Shell = 0,        // perimeters, and every extrusion no marker claims
    GCode_Infill = 1,
    GCode_Skirt = 2,
    GCode_BuildColumn = 3,  // the column printed for colour changes
    GCode_Support = 4,
    GCODE_TYPE_NUM = 5
};

// Nozzle slot; indexes every per-nozzle array of the preview.
enum GCodeNozzle {
    Nozzle_0 = 0,           // every move not made with tool T1
    Nozzle_1 = 1,           // moves made with tool T1
    NOZZLE_TYPE_NUM = 2     // the number of slots, not a nozzle
};

#pragma once

// The lamp-shade tool of one object: turns it into a shell of the chosen
// wall thickness, with a contour preview first.

#include "tools/AdvanceModePlugIn.h"

#include <QThread>

class LampShade : public AdvanceModePlugIn
{
public:
    class LampShadeThread : public QThread
    {
    public:
        explicit LampShadeThread(LampShade *tool) : tool(tool) {}
        void run() override;
        LampShade *tool;
    };

    LampShade() = default;
    ~LampShade();
    LampShade(const LampShade &) = delete;
    LampShade &operator=(const LampShade &) = delete;

    bool applied = false;
    bool running = false;
    LampShadeThread *worker = nullptr;
    int thickness = 4;  // millimetres

    void reset();
    void setThickness(int t) { thickness = t; }
    // The largest wall thickness the object allows, in millimetres; 0 when
    // the thickness-4 preview gives no contour.
    int computeMaxThickness();
    bool updatePreview();
    int lampShade_Process(unsigned int &progressOut);
};

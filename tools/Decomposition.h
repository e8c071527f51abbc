#pragma once

// The decomposition tool of one object: cuts it into even pieces or by its
// shape, with a contour preview first.

#include "tools/AdvanceModePlugIn.h"

#include <QThread>

class Decomposition : public AdvanceModePlugIn
{
public:
    class DecompositionThread : public QThread
    {
    public:
        explicit DecompositionThread(Decomposition *tool) : tool(tool) {}
        void run() override;
        Decomposition *tool;
    };

    Decomposition();
    ~Decomposition();
    Decomposition(const Decomposition &) = delete;
    Decomposition &operator=(const Decomposition &) = delete;

    bool applied = false;
    bool uniformMode = false;  // even pieces; else by the model's shape
    bool running = false;
    DecompositionThread *worker = nullptr;
    int pieceCount = 4;  // -1 by shape
    int tuning1 = 150;
    int tuning2 = 150;

    void reset();
    void setPieceCount(int count) { pieceCount = count; }
    void updatePreview();
    int decomposition_Process(int &progressOut);
};

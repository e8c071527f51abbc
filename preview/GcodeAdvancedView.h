#pragma once

#include <QWidget>

// The advanced G-code side panel of the toolpath preview.
class GcodeAdvancedView : public QWidget
{
    Q_OBJECT

public:
    explicit GcodeAdvancedView(QWidget *parent = nullptr);

    // What the loaded G-code holds: ten switches, no shell, no infill, and
    // whether structure markers were seen.
    void setGcodeContentFlags(bool supportsRowHideable, bool supports1, bool supports2, bool raft1, bool raft2,
                              bool brim1, bool brim2, bool noColorInk, bool colorModeOffered, bool dualHead,
                              bool noShell, bool noInfill, bool structureMarkers);
    void setRange(int min, int max);
    void setSingleStep(int step);
    void setValue(int value);
};

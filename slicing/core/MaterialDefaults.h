#pragma once

#include <QString>

// Support, raft-gap and bridge values that follow a nozzle's material.

struct SupportDensityDefaults
{
    int level = 0;                // support-density combo: 0 Low, 1 Medium, 2 High
    int density = 15;             // support density in percent
    int smallDensity = -1;        // small-support density; -1 leaves it as it is
    bool honeyCombSupport = false; // support type set to "Honey Comb"
};

// Raft gap from the advanced layer-height text, compared as text: from
// "0.02" up to (not including) "0.3" gives 0.25, anything else 0.3.
double raftGapForLayerText(const QString &layerText);

SupportDensityDefaults nozzle1SupportDefaults(const QString &material, const QString &modelCode,
                                              bool dynamicResolution);

// advancedLayerText: the advanced layer-height spin box's text;
// basicLayerText: the basic layer-height combo's current text.
double nozzle1RaftGap(const QString &material, const QString &modelCode, bool basicMode,
                      const QString &advancedLayerText, const QString &basicLayerText);

// Bridge detection of nozzle 1: commercial printers and "ts1FPEA0" models.
bool nozzle1BridgeDetect(const QString &printerType, const QString &modelCode);

SupportDensityDefaults nozzle2SupportDefaults(const QString &material);
double nozzle2RaftGap(const QString &material, const QString &advancedLayerText);

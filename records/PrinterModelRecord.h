#pragma once

#include <QList>
#include <QString>

// One printer model of the catalogue. Passed by value between the program and
// the printer-control library, which both compile this header: the field order
// and types are part of that interface and must not change.
struct PrinterModelRecord
{
    QString PrinterName;            // display name in the printer lists
    QString PrinterModels;          // every code the printer reports, each followed by ';'
    QString PrinterId;              // two-digit catalogue number
    QString File3wModelName;        // model code written into print files
    bool IsVisible = false;
    bool IsDoubleHead = false;
    bool Is3WFileNonZip = false;
    bool IsRetract = false;
    QString PrintAreaWidth = QStringLiteral("150");   // millimetres
    QString PrintAreaDepth = QStringLiteral("150");
    QString PrintAreaHeight = QStringLiteral("150");
    QString SWPublishVersion;
    bool SupportLaserEngraving = false;
    bool NozzleDiameterSetting = false;
    QString FileFormatVersion;
    QString PrintNameDrawSize;      // x;y pairs of the four corners of the name area
    bool PrintSpeedAdvanced = false;
    bool PerimeterSpeedAdd = false;
    int connectionKind = 0;         // not in the catalogue: 0 USB, 1 network, 2 wired network address
    bool PrintingTime = false;
    QString ProjectName;
    bool RateHistory = false;
    bool GCodeSave = false;
    QString SlicingOutput;          // ".3w", ".3cp", ".gcode" or "NA"
    QString SnapShotFormat;         // ".jpg", ".bmp" or "NA"
    QString ColorInkType;
    QString PrinterType;            // "Consumer", "Commercial" or "Others"
    QString LogoImage;
    bool SupportWiFi = false;
    QString FWAcceleration;
};

using PrinterModelList = QList<PrinterModelRecord>;

#pragma once

// What goes into a colour package's working folders after a slicing pass:
// the colour model (PLY, or OBJ with its material file and colour-converted
// textures), the colour-inkjet layer images and the plate pictures; and the
// whole package assembled in one call with its print files. Copies never
// replace a file (the first copy to a name wins).

#include <QString>

#include <functional>

struct ColourPackageAssembly
{
    QString dataFolder;
    QString slicingOutput;   // of the selected printer: ".3w", ".3cp", ...
    QString colorInkType;    // "JB;VUR;" for the printers taking two cartridge types
    QString modelCode;
    QString snapshotFormat;  // ".bmp" or ".jpg"
    bool fullColor = false;  // the full-colour switch
    bool syncPrinting = false;
    bool colourModelAsObj = false; // the colour model was exported as OBJ
    int passIndex = 0;
    int passCount = 1;
    // Writes a colour-converted copy of a texture image.
    std::function<void(const QString &source, const QString &target)> convertTexture;

    bool makesPackage() const { return slicingOutput.contains(QLatin1String(".3cp")); }
    bool takesTwoInkTypes() const { return colorInkType.contains(QLatin1String("JB;VUR;")); }
    bool carriesColourModel() const;

    // The colour model and the layer images into a folder.
    void placeColourModel(const QString &folder) const;
    // The folders and contents of one slicing pass; nothing unless the
    // printer prints from packages.
    void assemblePass() const;
    // The same without the plate pictures, which copySnapshots adds once
    // they are taken.
    void preparePass() const;
    // The plate pictures of a pass (of the first pass when firstPass is set,
    // whatever passIndex says).
    void copySnapshots(bool firstPass) const;
    // "ColorTemp" filled with the print files, colour model and pictures for
    // packing in one go; the archive name the part is packed into.
    QString assembleWhole() const;

private:
    QString path(const char *relative) const { return dataFolder + QLatin1String(relative); }
};

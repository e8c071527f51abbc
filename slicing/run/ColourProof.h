#pragma once

// The colours a colour printer can reproduce: vertex colours run through a
// soft-proofing transform (the models' colour space in and out, the
// printer's profile as the proof). Black and colours with two full channels
// are left as they are.

#include "records/TexturedShapeData.h"

#include <QImage>
#include <QString>

#include <memory>

class ColourProof
{
public:
    // Opens both profiles and builds the transform; without them, valid()
    // is false and convert leaves colours as they are.
    ColourProof(const QString &modelProfile, const QString &printerProfile);
    ~ColourProof();

    bool valid() const { return m_transform != nullptr; }

    // True when the record's colours are 0..1 values, false for 0..255.
    static bool usesUnitScale(const TexturedShapeData &record);
    // Converts the record's colours in place onto the 0..1 scale; without
    // the transform they stay as they are.
    void convert(TexturedShapeData &record) const;
    // Converts an image's pixels the same way and makes every pixel opaque;
    // without the transform only the opacity changes.
    void convertImage(QImage &image) const;

private:
    void *m_transform = nullptr;
};

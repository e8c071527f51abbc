/*
 * Runs the RGB colours of mesh vertices or image pixels through one lcms2 proofing transform,
 * built in the constructor and released in the destructor. Both paths work on 8-bit channels and
 * ask keptAsIs first, so exempt colours do not reach the transform. Vertex colours need their
 * scale found beforehand, while pixels are bytes already.
 */
#include "slicing/run/ColourProof.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>

ColourProof::ColourProof(const QString &modelProfile, const QString &printerProfile)
{
    cmsHPROFILE model = cmsOpenProfileFromFile(modelProfile.toLatin1().constData(), "r");
    cmsHPROFILE printer = cmsOpenProfileFromFile(printerProfile.toLatin1().constData(), "r");
    if (model && printer)
        m_transform = cmsCreateProofingTransform(model, TYPE_RGB_8, model, TYPE_RGB_8, printer, INTENT_PERCEPTUAL,
                                                 INTENT_PERCEPTUAL, cmsFLAGS_SOFTPROOFING | cmsFLAGS_GAMUTCHECK);
    // An lcms2 transform does not need its profiles once it is created, so they are closed here,
    // also when only one of them opened.
    if (model)
        cmsCloseProfile(model);
    if (printer)
        cmsCloseProfile(printer);
}

ColourProof::~ColourProof()
{
    if (m_transform)
        cmsDeleteTransform(static_cast<cmsHTRANSFORM>(m_transform));
}

bool ColourProof::usesUnitScale(const TexturedShapeData &record)
{
    // Only colours that belong to a vertex count; surplus entries are ignored.
    const std::size_t n = std::min(record.colors.size(), record.positions.size());
    bool unit = false;
    auto whole = [](float v) { return v == 0.0f || v == 1.0f; };
    auto inside = [](float v) { return v > 0.0f && v < 1.0f; };
    for (std::size_t i = 0; i < n; ++i) {
        const QVector4D &c = record.colors[i];
        // One channel strictly between 0 and 1, such as 0.5, settles the scale at once.
        if (inside(c.x()) || inside(c.y()) || inside(c.z()))
            return true;
        if (whole(c.x()) && whole(c.y()) && whole(c.z()))
            unit = true;
    }
    return unit;
}

namespace {

// Black and the colours with two full channels are printed as they are.
bool keptAsIs(const unsigned char rgb[3])
{
    // Yellow (255, 255, 0) has two full channels and white has three, so both stay; pure red (255,
    // 0, 0) has one and is converted.
    const int full = (rgb[0] == 255) + (rgb[1] == 255) + (rgb[2] == 255);
    return (rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0) || full >= 2;
}

} // namespace

void ColourProof::convertImage(QImage &image) const
{
    // The 32-bit format lets each scan line be read as QRgb values below.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const auto transform = static_cast<cmsHTRANSFORM>(m_transform);
    // Neighbouring pixels often share a colour: the last conversion is kept.
    QRgb lastIn = 0, lastOut = 0;
    // Until the first conversion there is no result to reuse, whatever lastIn holds.
    bool haveLast = false;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            unsigned char rgb[3] = {static_cast<unsigned char>(qRed(line[x])),
                                    static_cast<unsigned char>(qGreen(line[x])),
                                    static_cast<unsigned char>(qBlue(line[x]))};
            if (transform && !keptAsIs(rgb)) {
                const QRgb in = qRgb(rgb[0], rgb[1], rgb[2]);
                if (!haveLast || in != lastIn) {
                    unsigned char out[3] = {0, 0, 0};
                    cmsDoTransform(transform, rgb, out, 1);
                    lastIn = in;
                    // qRgb sets alpha to 255, so reused results are opaque too.
                    lastOut = qRgb(out[0], out[1], out[2]);
                    haveLast = true;
                }
                line[x] = lastOut;
                continue;
            }
            line[x] = qRgba(rgb[0], rgb[1], rgb[2], 255);
        }
    }
}

void ColourProof::convert(TexturedShapeData &record) const
{
    if (!m_transform)
        return;
    // The scale is judged before the loop, which rewrites the colours as 0..1 values while it
    // runs.
    const bool unit = usesUnitScale(record);
    const std::size_t n = std::min(record.colors.size(), record.positions.size());
    auto toByte = [unit](float v) {
        // On the unit scale 0.5 gives 127.5 and is cut to 127; 0.999 gives about 254.7 and becomes
        // 254, so it does not count as a full channel. The clamp holds out-of-range input, such as
        // 300 on the byte scale, at 255.
        const double scaled = unit ? double(v) * 255.0 : double(v);
        return static_cast<unsigned char>(std::clamp(std::trunc(scaled), 0.0, 255.0));
    };
    for (std::size_t i = 0; i < n; ++i) {
        QVector4D &c = record.colors[i];
        unsigned char rgb[3] = {toByte(c.x()), toByte(c.y()), toByte(c.z())};
        if (!keptAsIs(rgb)) {
            unsigned char out[3] = {0, 0, 0};
            cmsDoTransform(static_cast<cmsHTRANSFORM>(m_transform), rgb, out, 1);
            std::copy(out, out + 3, rgb);
        }
        // Kept colours are written back too, so the converted vertices end on one scale; the
        // fourth component is untouched.
        c.setX(rgb[0] / 255.0f);
        c.setY(rgb[1] / 255.0f);
        c.setZ(rgb[2] / 255.0f);
    }
}

/*
 * Converts between one ARGB image and separate 8-bit channel textures held as base64 text, one
 * byte per pixel, row after row without padding. Merging refuses mismatched channels with an
 * untextured material instead of building a partial image, and runs its cheap checks before it
 * decodes or allocates. Splitting produces the layout that merging expects.
 */
#include "AmfTextureChannels.h"

#include <QDebug>

namespace {

bool sameFormat(const AmfTexture &a, const AmfTexture &b)
{
    return a.width == b.width && a.height == b.height && a.type == b.type;
}

const AmfTexture *lookUp(const std::map<int, AmfTexture> &textures, int id)
{
    // An id of -1 and an id that is not in the map both give null.
    if (id == -1)
        return nullptr;
    const auto it = textures.find(id);
    return it == textures.end() ? nullptr : &it->second;
}

}  // namespace

bool sameTextureFormat(const AmfTexture &red, const AmfTexture &green, const AmfTexture &blue,
                       const AmfTexture *alpha)
{
    if (!sameFormat(red, blue) || !sameFormat(blue, green) || !sameFormat(red, green))
        return false;
    return !alpha || sameFormat(*alpha, red);
}

TextureMaterial mergeChannelTextures(const std::map<int, AmfTexture> &textures, const AmfTexMap &map)
{
    TextureMaterial result;
    const AmfTexture *red = lookUp(textures, map.red);
    const AmfTexture *green = lookUp(textures, map.green);
    const AmfTexture *blue = lookUp(textures, map.blue);
    const AmfTexture *alpha = lookUp(textures, map.alpha);
    // The three colours are required. An alpha that is not found merely makes the image opaque,
    // while one that is found must match the others.
    if (!red || !green || !blue || !sameTextureFormat(*red, *green, *blue, alpha))
        return result;
    const int length = red->data.size();
    if (green->data.size() != length || blue->data.size() != length || (alpha && alpha->data.size() != length))
        return result;
    const int width = red->width, height = red->height;
    if (width <= 0 || height <= 0)
        return result;
    // Every channel must hold a byte per pixel; the decoded size bounds the
    // image, so a file cannot ask for more memory than its own data suggests.
    const qint64 pixels = qint64(width) * height;
    // Four characters decode to at most three bytes, and the extra 3 allows for an incomplete last
    // group. A length of 8 gives 9, so 4 x 2 pixels go on to the exact check and 4 x 3 are refused
    // here.
    const qint64 decodedBound = qint64(length) / 4 * 3 + 3;
    if (pixels > decodedBound)
        return result;
    const QByteArray r = QByteArray::fromBase64(red->data);
    const QByteArray g = QByteArray::fromBase64(green->data);
    const QByteArray b = QByteArray::fromBase64(blue->data);
    const QByteArray a = alpha ? QByteArray::fromBase64(alpha->data) : QByteArray();
    // Decoding skips characters outside the base64 alphabet, such as line breaks, so the real size
    // can fall below the bound. Surplus bytes are ignored.
    if (r.size() < pixels || g.size() < pixels || b.size() < pixels || (alpha && a.size() < pixels))
        return result;
    // Straight alpha, own memory: texels survive any number of round trips.
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return result;
    const auto *rp = reinterpret_cast<const uchar *>(r.constData());
    const auto *gp = reinterpret_cast<const uchar *>(g.constData());
    const auto *bp = reinterpret_cast<const uchar *>(b.constData());
    const auto *ap = reinterpret_cast<const uchar *>(a.constData());
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const qint64 row = qint64(y) * width;
        for (int x = 0; x < width; ++x) {
            const qint64 i = row + x;
            line[x] = qRgba(rp[i], gp[i], bp[i], alpha ? ap[i] : 255);
        }
    }
    result.texture.id = -1;
    result.texture.setImage(image);
    result.hasTexture = true;
    return result;
}

// Appends red, green, blue and, only if some pixel is not fully opaque, alpha, in that order; a
// null image adds nothing. The ids stay -1 and are left to the caller.
void splitChannelTextures(const QImage &source, QList<AmfTexture> &out)
{
    if (source.isNull())
        return;
    // Brings every source format to straight alpha, so the channel values read below are not
    // premultiplied.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width(), height = image.height();
    const int pixels = width * height;
    QByteArray red(pixels, Qt::Uninitialized), green(pixels, Qt::Uninitialized), blue(pixels, Qt::Uninitialized),
        alpha(pixels, Qt::Uninitialized);
    bool opaque = true;
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            red[i] = char(qRed(line[x]));
            green[i] = char(qGreen(line[x]));
            blue[i] = char(qBlue(line[x]));
            alpha[i] = char(qAlpha(line[x]));
            opaque = opaque && qAlpha(line[x]) == 255;
        }
    }
    AmfTexture channel;
    channel.width = width;
    channel.height = height;
    channel.type = QStringLiteral("grayscale");
    for (const QByteArray *bytes : {&red, &green, &blue}) {
        channel.data = bytes->toBase64();
        out.append(channel);
    }
    if (!opaque) {
        channel.data = alpha.toBase64();
        out.append(channel);
    }
}

// Returns the first match or -1. The id is left out of the comparison, and the base64 text is
// compared undecoded, so the same bytes with different line breaks count as different.
int findEqualTexture(const AmfTexture &texture, const QList<AmfTexture> &list)
{
    for (int i = 0; i < list.size(); ++i) {
        const AmfTexture &t = list.at(i);
        if (sameFormat(t, texture) && t.data == texture.data)
            return i;
    }
    return -1;
}

/*
 * Turns a picture into RGB565 bytes by way of a BMP: saveRgb565 has Qt encode the image into
 * memory, parseBmp decodes that into packed RGB rows, and each pixel is then squeezed into two
 * bytes and written out. parseBmp keeps no state and signals failure by an empty vector, in which
 * case width, height and rowBytes keep the values they had.
 */
#include "view/BitmapConverter.h"

#include "platform/WholeFileWrite.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

// Built byte by byte, so it reads little-endian on any host and needs no alignment. Out of range
// gives 0, which looks the same as a stored 0.
std::uint32_t readU32(const QByteArray &b, int at)
{
    if (at < 0 || at + 4 > b.size())
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t readU16(const QByteArray &b, int at)
{
    if (at < 0 || at + 2 > b.size())
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return std::uint16_t(p[0] | p[1] << 8);
}

} // namespace

std::vector<unsigned char> BitmapConverter::parseBmp(const QByteArray &buffer, int &width, int &height, int &rowBytes)
{
    if (buffer.size() < 54)
        return {};
    const std::uint32_t dataOffset = readU32(buffer, 10);
    // Read as signed because a negative height marks a BMP whose rows are stored top first.
    const int w = int(std::int32_t(readU32(buffer, 18)));
    const int h = int(std::int32_t(readU32(buffer, 22)));
    const int bits = readU16(buffer, 28);
    const std::uint32_t compression = readU32(buffer, 30);
    std::uint32_t coloursUsed = readU32(buffer, 46);
    if (compression != 0) {
        qDebug() << "Image compression " + QString::number(compression) + " not supported!";
        return {};
    }
    if (bits != 1 && bits != 8 && bits != 24 && bits != 32) {
        qDebug() << QString::number(bits) + " bit bmp not supported!";
        return {};
    }
    if (w <= 0 || h == 0)
        return {};
    const std::uint32_t infoSize = readU32(buffer, 14);
    unsigned char table[256][3] = {};
    if (coloursUsed > 255)
        coloursUsed = 255;
    // The palette follows the 14-byte file header and the info header, four bytes per entry with
    // blue first. Entries beyond the end of the buffer stay black.
    for (std::uint32_t i = 0; i < coloursUsed; ++i) {
        const int at = int(14 + infoSize + 4 * i);
        if (at + 4 > buffer.size())
            break;
        const auto *p = reinterpret_cast<const unsigned char *>(buffer.constData() + at);
        table[i][0] = p[2];
        table[i][1] = p[1];
        table[i][2] = p[0];
        qDebug() << i << " \t" << p[2] << " \t" << p[1] << " \t" << p[0];
    }
    const bool topDown = h < 0;
    const int rows = std::abs(h);
    // BMP rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 is 8,
    // so 32 bytes hold 30 bytes of pixels.
    const int inRow = ((w * bits + 31) / 32) * 4;
    if (qint64(dataOffset) + qint64(inRow) * rows > buffer.size())
        return {};
    width = w;
    height = rows;
    rowBytes = w * 3;
    // Holds 32 bytes more than the pixels, so take the image size from height and rowBytes and not
    // from the vector's size.
    std::vector<unsigned char> out(std::size_t(rowBytes) * std::size_t(rows) + 32, 0);
    const auto *data = reinterpret_cast<const unsigned char *>(buffer.constData() + dataOffset);
    for (int y = 0; y < rows; ++y) {
        // Bottom-up files are flipped here: with 4 rows, output row 0 reads stored row 3.
        const unsigned char *src = data + std::size_t(topDown ? y : rows - 1 - y) * std::size_t(inRow);
        unsigned char *dst = out.data() + std::size_t(y) * std::size_t(rowBytes);
        for (int x = 0; x < w; ++x, dst += 3) {
            if (bits == 1) {
                // The leftmost pixel is the highest bit: x = 10 tests mask 0x20 in byte 1.
                const bool set = src[x / 8] & (0x80 >> (x % 8));
                dst[0] = dst[1] = dst[2] = set ? 0 : 255;
            } else if (bits == 8) {
                const unsigned char v = src[x];
                if (coloursUsed > 0) {
                    dst[0] = table[v][0];
                    dst[1] = table[v][1];
                    dst[2] = table[v][2];
                } else {
                    dst[0] = dst[1] = dst[2] = v;
                }
            } else {
                // Stored as blue, green, red; the fourth byte of a 32-bit pixel is ignored.
                const unsigned char *p = src + x * (bits / 8);
                dst[0] = p[2];
                dst[1] = p[1];
                dst[2] = p[0];
            }
        }
    }
    return out;
}

int BitmapConverter::saveRgb565(const QImage &image, const QString &path)
{
    if (image.isNull())
        return -1;
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // Converting first drops alpha and palettes, so the decoder gets plain 24-bit pixels.
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    int w = 0, h = 0, rowBytes = 0;
    const std::vector<unsigned char> rgb = parseBmp(bmp, w, h, rowBytes);
    if (rgb.empty())
        return -2;
    QByteArray out(w * h * 2, '\0');
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char *p = rgb.data() + std::size_t(y) * std::size_t(rowBytes) + std::size_t(x) * 3;
            // Keeps the top 5, 6 and 5 bits: (255, 128, 0) becomes 31, 32, 0, which is 0xFC00,
            // stored as 0x00 then 0xFC.
            const std::uint16_t v = std::uint16_t((p[0] >> 3) << 11 | (p[1] >> 2) << 5 | (p[2] >> 3));
            out[2 * (y * w + x)] = char(v & 0xFF);
            out[2 * (y * w + x) + 1] = char(v >> 8);
        }
    }
    // A picture of the print package: whole or not at all.
    if (!voz::platform::writeWholeFile(path, out)) {
        QFile::remove(path);
        return -3;
    }
    return 0;
}

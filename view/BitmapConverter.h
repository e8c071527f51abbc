#pragma once
// Writes a picture as raw 16-bit RGB565 pixels (little-endian, top row
// first, no header): the preview format of printers that show ".bmp"
// previews on their displays.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <vector>

class BitmapConverter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // 0 written, -1 null image, -2 the intermediate BMP cannot be decoded,
    // -3 the file cannot be opened for writing.
    int saveRgb565(const QImage &image, const QString &path);

    // Decodes an uncompressed BMP (1, 8, 24 or 32 bits) into tightly packed
    // 8-bit RGB rows, top row first; empty on failure.
    static std::vector<unsigned char> parseBmp(const QByteArray &buffer, int &width, int &height, int &rowBytes);
};

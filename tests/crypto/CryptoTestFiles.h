#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Small file helpers shared by the crypto tests.
namespace cryptotest {

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A G-code body with a settings header, exactly size bytes long.
inline QByteArray sampleGcode(int size)
{
    QByteArray text = ";machine = ts1MW0C000\n;layerHeight = 0.2\n;printTime = 1234\n";
    for (int line = 0; text.size() < size; ++line)
        text += "G1 X" + QByteArray::number(line % 200) + " Y" + QByteArray::number(line % 150)
                + " E" + QByteArray::number(line * 0.01, 'f', 2) + "\n";
    return text.left(size);
}

// Flips the bits of mask in byte index of data.
inline void flipBits(QByteArray &data, int index, char mask)
{
    data.data()[index] ^= mask;
}

// Every entry of the folder, hidden work files included.
inline QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace cryptotest

#pragma once
// Zip archives made in a test, entry by entry.
#include <quazip.h>
#include <quazipfile.h>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtTest>

namespace fixtures {

// Writes a zip archive whose entries carry the given names and bytes; a
// negative mode leaves the attributes alone, else they carry the Unix mode.
inline void writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries, int unixMode = -1)
{
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const auto &e : entries) {
        QuaZipNewInfo info(e.first);
        if (unixMode >= 0)
            info.externalAttr = quint32(unixMode) << 16;
        QuaZipFile out(&zip);
        QVERIFY(out.open(QIODevice::WriteOnly, info));
        out.write(e.second);
        out.close();
    }
    zip.close();
}

}  // namespace fixtures

// Fuzz target for unpacking a colour package on arbitrary archive bytes: the
// member list, then the unpacking into a fresh folder, leaving out the layer
// images as the package road does. The first byte picks the unpacking limit
// (bit 0: a few hundred bytes, so the limit roads are reached; else the
// usual one). Whatever the archive says, nothing may land outside the folder.
#include "platform/ZipArchiver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include "ScratchPath.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <unistd.h>

namespace {

QString sandbox()
{
    static const QString path = fuzzScratchPath(QStringLiteral("package"));
    return path;
}

// Every path under the sandbox, links not followed.
QStringList contents(const QString &root)
{
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    return paths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString root = sandbox();
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/ColorTemp"));
    const QString archive = root + QStringLiteral("/0.3cp");
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    const qint64 limit = data[0] & 1 ? 300 : voz::platform::kZipExtractLimit;
    voz::platform::zipEntryNames(archive);
    const QString folder = root + QStringLiteral("/ColorTemp");
    voz::platform::zipExtract(archive, folder, {QStringLiteral("*.jbg")}, limit);

    for (const QString &path : contents(root)) {
        if (path != archive && path != folder && !path.startsWith(folder + QLatin1Char('/'))) {
            std::fprintf(stderr, "unpacked outside the folder: %s\n", qPrintable(path));
            __builtin_trap();
        }
        if (path.endsWith(QLatin1String(".jbg"), Qt::CaseInsensitive)) {
            std::fprintf(stderr, "layer image unpacked: %s\n", qPrintable(path));
            __builtin_trap();
        }
    }
    QDir(root).removeRecursively();
    return 0;
}

// Fuzz target: the STL reader (both flavours) and the loader front's kind
// detection and STL roads, on arbitrary file contents. The first byte picks
// the file suffix, so every detection branch is reachable.
#include "modelio/STLReader.h"
#include "modelio/STLfile.h"

#include <QDir>
#include <QFile>
#include "ScratchPath.h"

#include <QString>
#include <cstdint>
#include <unistd.h>

namespace {

QString scratchFile(const char *suffix)
{
    return fuzzScratchPath(QStringLiteral("model.") + QLatin1String(suffix));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const char *const suffixes[] = {"stl", "STL", "3mf", "ply", "obj", "amf", "3w", "3cp", "txt"};
    if (size == 0)
        return 0;
    const char *suffix = suffixes[data[0] % (sizeof suffixes / sizeof *suffixes)];
    const QString path = scratchFile(suffix);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }

    STLReader reader;
    ProgressCounter progress{0};
    reader.processRate = &progress;
    std::string error;
    if (reader.parseSTLFile(path.toStdWString(), error) == 0) {
        TriangleMesh mesh;
        reader.to_triangle_mesh(mesh, error);
    }

    STLfile loader;
    QString text;
    const STL_Type kind = loader.checkSTLType(path, text);
    if (kind == STL_ASCII || kind == STL_BINARY)
        loader.loadByType(path, kind);
    // The binary road must also survive files whose count lies.
    STLfile forced;
    forced.loadByType(path, STL_BINARY);
    forced.meshData();
    QFile::remove(path);
    return 0;
}

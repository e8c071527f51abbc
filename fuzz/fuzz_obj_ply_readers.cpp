// Fuzz target: the OBJ/MTL reader and the PLY readers, through the
// model-file worker's read steps and the loader front, on arbitrary file
// contents. The first byte picks the reader; for OBJ the input is split at
// the first NUL into the OBJ text and a material library it may name as
// "m.mtl".
#include "modelio/FileSupport.h"
#include "modelio/STLfile.h"

#include <QDir>
#include <QFile>
#include "ScratchPath.h"

#include <QString>
#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace {

QString scratchFile(const char *name)
{
    static const QString dir = [] {
        const QString d = fuzzScratchPath(QStringLiteral("objply"));
        QDir().mkpath(d);
        return d;
    }();
    return dir + QLatin1Char('/') + QLatin1String(name);
}

void writeFile(const QString &path, const char *data, std::size_t size)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data, qint64(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char *body = reinterpret_cast<const char *>(data + 1);
    const std::size_t length = size - 1;
    FileSupport worker;
    ModelDataList models;
    if (data[0] % 2 == 0) {
        const char *nul = static_cast<const char *>(std::memchr(body, '\0', length));
        const std::size_t objLength = nul ? std::size_t(nul - body) : length;
        writeFile(scratchFile("t.obj"), body, objLength);
        writeFile(scratchFile("m.mtl"), nul ? nul + 1 : "", nul ? length - objLength - 1 : 0);
        worker.openFile_OBJ(scratchFile("t.obj"), models);
        STLfile front;  // the loader front's own OBJ road
        front.loadByType(scratchFile("t.obj"), STL_OBJ);
    } else {
        writeFile(scratchFile("t.ply"), body, length);
        worker.openFile_PLY(scratchFile("t.ply"), models);
        STLfile front;  // the loader front's own PLY road
        front.loadByType(scratchFile("t.ply"), STL_PLY);
        front.meshData();
    }
    return 0;
}

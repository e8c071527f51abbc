// Fuzz target for the 3MF readers on arbitrary file contents. The first
// byte picks the road: even the plain model document (its check and the
// loader front's step), odd a package through the model-file worker (lib3mf,
// and the package's model part read straight out of the zip when lib3mf
// refuses it).
#include "modelio/FileSupport.h"
#include "modelio/threeMFreader.h"

#include <QFile>
#include "ScratchPath.h"

#include <QString>
#include <cstdint>
#include <unistd.h>

namespace {

QString scratchFile()
{
    static const QString path = fuzzScratchPath(QStringLiteral("3mf.3mf"));
    return path;
}

}  // namespace

// The readers' debug lines on every damaged file would slow the run down.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString path = scratchFile();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    if (data[0] % 2 == 0) {
        threeMFreader reader;
        reader.check(path);
        std::vector<ModelVUR3D> models;
        if (read3mfForLoader(path, models)) {
            for (const ModelVUR3D &m : models) {
                m.vertices();
                m.colors();
                m.texCoords();
            }
        }
    } else {
        ModelDataList out;
        FileSupport worker;
        worker.filePath = path;
        worker.fileType = FILE_3MF;
        worker.outputModels = &out;
        worker.run();
    }
    QFile::remove(path);
    return 0;
}

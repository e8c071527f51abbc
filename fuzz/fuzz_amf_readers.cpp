// Fuzz targets for the two AMF readers on arbitrary file contents. Built with
// FUZZ_AMF_STREAM_READER: the loader front's stream reader. Otherwise the
// worker's side, where the first byte picks the road: even the worker's
// reader, odd the worker's step (which also takes zipped files).
#include "modelio/FileSupport.h"
#include "modelio/amf/AMFFileFactoryReader.h"
#include "modelio/amf/AMFReader.h"

#include <QFile>
#include "ScratchPath.h"

#include <QString>
#include <cstdint>
#include <unistd.h>

namespace {

QString scratchFile()
{
    static const QString path = fuzzScratchPath(QStringLiteral("amf.amf"));
    return path;
}

}  // namespace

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
#ifdef FUZZ_AMF_STREAM_READER
    const int road = 0;
#else
    const int road = 1 + data[0] % 2;
#endif
    switch (road) {
    case 0: {
        AMFReader reader;
        if (reader.read(path)) {
            for (const ModelVUR3D &m : reader.models()) {
                m.vertices();
                m.colors();
                m.texCoords();
            }
        }
        break;
    }
    case 1: {
        AMFFileFactory::AMFReader reader;
        if (reader.read(path)) {
            for (const AmfModel &m : reader.models()) {
                m.vertices();
                m.colors();
                m.texCoords();
            }
        }
        break;
    }
    default: {
        ModelDataList out;
        FileSupport worker;
        worker.filePath = path;
        worker.fileType = FILE_AMF;
        worker.outputModels = &out;
        worker.run();
        break;
    }
    }
    QFile::remove(path);
    return 0;
}

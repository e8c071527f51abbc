// Speed of importing another slicer's G-code into the print G-code, on a
// 50 MB file generated here, against reading the same file raw in the same
// run. Exits non-zero when the import takes more than 30 times the raw read.
#include "../common/Goal.h"
#include "SyntheticGcode.h"

#include "preview/gcode/GcodeImport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("other.gcode"));
    const int layers = writeSyntheticGcode(source, qint64(50) * 1024 * 1024);
    if (layers < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    QFile raw(source);
    if (!raw.open(QIODevice::ReadOnly))
        return 1;
    const qint64 bytes = raw.readAll().size();
    raw.close();
    const double rawMs = std::max<qint64>(clock.elapsed(), 1);

    clock.restart();
    QString text;
    GcodeImport::readText(source, text);
    GcodeImportSettings settings;
    settings.layerCount = layers;
    settings.nozzleTypeCode = QStringLiteral("155");
    settings.limits = lookUpTemperatureLimits(QString(), QString());
    const GcodeImport import(text, settings);
    const QString output = import.output(true);
    const GcodeLineStore lines = GcodeImport::splitLines(output);
    GcodeImport::writePrintFile(dir.filePath(QStringLiteral("1.gcode")), output);
    const double importMs = std::max<qint64>(clock.elapsed(), 1);

    std::printf("file %.1f MB, %d layers, %d lines\n", bytes / 1048576.0, layers, int(lines.size()));
    std::printf("raw read %.0f ms, import %.0f ms\n", rawMs, importMs);
    return bench::judge("import / raw read", importMs / rawMs, 30) ? 0 : 2;
}

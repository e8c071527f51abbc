// A large G-code in the main window's toolpath preview, from opening the file
// to the first drawn frame. Prints that time, one plain repaint right after
// (the software rasteriser's share) and reading the same file raw, with the
// ratio of the first two's difference to the raw read (target: within 40x),
// and peak memory beside the file size. Arguments: a G-code file, or a size
// in MB for a generated one (default 50).
#include "../common/BenchHome.h"
#include "../common/ProcessMemory.h"
#include "SyntheticGcode.h"

#include "app/RedEzuzaru.h"
#include "dialogs/SplpshScreen.h"
#include "preview/openGLGCodeWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::BenchHome home;
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    const QString path = benchmarkGcodeFile(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(), home.path());
    if (path.isEmpty())
        return 1;
    const double fileMB = QFileInfo(path).size() / 1e6;

    RedEzuzaru window;
    if (window.splash)
        window.splash->hide();
    window.showObject->setCurrentIndex(1);
    openGLGCodeWidget &view = *window.glwVisualizer;
    view.resize(1280, 800);
    view.grabFramebuffer();   // the context and programs exist before timing

    QElapsedTimer timer;
    timer.start();
    const QStringList lines = readLines(path);
    const double readStage = timer.nsecsElapsed() / 1e9;
    window.showGcodeInPreview({lines}, true);
    const double loadStage = timer.nsecsElapsed() / 1e9;
    view.grabFramebuffer();
    const double firstFrame = timer.nsecsElapsed() / 1e9;

    timer.restart();
    view.grabFramebuffer();
    const double repaint = timer.nsecsElapsed() / 1e9;

    timer.restart();
    QFile raw(path);
    qint64 rawBytes = 0;
    if (raw.open(QIODevice::ReadOnly))
        rawBytes = raw.readAll().size();
    const double rawRead = timer.nsecsElapsed() / 1e9;

    const double work = firstFrame - repaint;
    std::printf("file: %.1f MB (%lld bytes read raw), %d layers\n", fileMB, static_cast<long long>(rawBytes),
                window.lastLayerCount);
    std::printf("open to first drawn frame: %8.3f s\n", firstFrame);
    std::printf("  of which reading lines:  %8.3f s, parsing to lines and layers %.3f s, tubes and draw %.3f s\n",
                readStage, loadStage - readStage, firstFrame - loadStage);
    std::printf("one plain repaint after:   %8.3f s\n", repaint);
    std::printf("raw read of the file:      %8.3f s\n", rawRead);
    std::printf("(first frame - repaint) / raw read = %.1fx (target <= 40x)\n", rawRead > 0 ? work / rawRead : 0.0);
    std::printf("peak memory: %.1f MB = %.2f x file\n", bench::peakRssKiB() / 1024.0, bench::peakRssKiB() / 1024.0 / fileMB);
    return 0;
}

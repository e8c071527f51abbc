// A large G-code in the main window's toolpath preview, opened as a user
// opens a print file, up to the first drawn frame. Prints that time, one
// plain repaint right after (the software rasteriser's share) and reading the
// same file raw, with the ratio of the first two's difference to the raw read
// (target: within 40x), and the peak memory from the open to the first frame
// against the file size (goal: at most 6x), and apart from it what the file
// itself adds above the window already showing a small print file's preview.
// Exits non-zero when the memory goal is missed. Arguments: a G-code file, or a size in MB for a generated
// one (default 50).
#include "../common/BenchHome.h"
#include "../common/ProcessMemory.h"
#include "SyntheticGcode.h"

#include "app/RedEzuzaru.h"
#include "dialogs/SplpshScreen.h"
#include "preview/GcodeDrawer.h"
#include "preview/TubeBuffer.h"
#include "preview/openGLGCodeWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdio>

namespace {

constexpr double kPeakGoal = 6.0;   // peak memory / file size

double peakMB()
{
    return bench::peakRssKiB() / 1024.0;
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
    window.noticeAnswer = [](int, int) { return 0; };
    window.show();
    openGLGCodeWidget &view = *window.glwVisualizer;
    view.grabFramebuffer();   // the context and programs exist before timing
    const double windowMB = peakMB();
    // The preview's own surfaces, programs and panels, with a small file.
    const QString small = home.path() + QStringLiteral("/small.gcode");
    if (writeSyntheticGcode(small, 200 * 1000) < 0)
        return 1;
    window.previewFromPrintFile = true;
    window.LoadThreeWFile(small);
    view.grabFramebuffer();
    const double previewShownMB = peakMB();

    // The open shows the preview itself (it runs the event loop once the
    // file is read): the first frame on screen with the new file's tubes is
    // the first drawn frame. Only without one does the grab below draw it.
    const auto drawnVertices = [&window] {
        qint64 vertices = 0;
        for (const GcodeDrawer *drawer : window.gcodeDrawers)
            for (const auto &tubes : drawer->tubes())
                vertices += tubes->vertexCount();
        return vertices;
    };
    const qint64 smallVertices = drawnVertices();
    QElapsedTimer timer;
    double shownAt = -1;
    const QMetaObject::Connection swapped = QObject::connect(&view, &QOpenGLWidget::frameSwapped, [&] {
        const qint64 vertices = drawnVertices();
        if (shownAt < 0 && vertices > 0 && vertices != smallVertices)
            shownAt = timer.nsecsElapsed() / 1e9;
    });
    timer.start();
    window.previewFromPrintFile = true;
    window.LoadThreeWFile(path);
    const double loadStage = timer.nsecsElapsed() / 1e9;
    const double loadPeakMB = peakMB();
    view.grabFramebuffer();
    QObject::disconnect(swapped);
    const double firstFrame = shownAt >= 0 ? shownAt : timer.nsecsElapsed() / 1e9;

    timer.restart();
    view.grabFramebuffer();
    const double repaint = timer.nsecsElapsed() / 1e9;
    const double totalPeakMB = peakMB();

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
    if (shownAt >= 0)
        std::printf("  shown by the window's open itself (which returned after %.3f s)\n", loadStage);
    else
        std::printf("  of which the window's open (read, parse, lines, layers): %.3f s, tubes and draw %.3f s\n",
                    loadStage, firstFrame - loadStage);
    std::printf("one plain repaint after:   %8.3f s\n", repaint);
    std::printf("raw read of the file:      %8.3f s\n", rawRead);
    std::printf("(first frame - repaint) / raw read = %.1fx (target <= 40x)\n", rawRead > 0 ? work / rawRead : 0.0);
    std::printf("peak memory: window shown %.1f MB, after the open %.1f MB, after the first frame %.1f MB; "
                "resident now %.1f MB\n",
                windowMB, loadPeakMB, totalPeakMB, bench::currentRssKiB() / 1024.0);
    std::printf("above the window showing a small file's preview (%.1f MB): %.1f MB = %.2fx the file\n",
                previewShownMB, totalPeakMB - previewShownMB, (totalPeakMB - previewShownMB) / fileMB);
    const double ratio = totalPeakMB / fileMB;
    const bool met = ratio <= kPeakGoal;
    std::printf("peak memory / file = %.2fx (goal <= %.0fx): %s\n", ratio, kPeakGoal, met ? "met" : "not met");
    return met ? 0 : 1;
}

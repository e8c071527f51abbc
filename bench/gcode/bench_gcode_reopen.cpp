// The same G-code file opened three times in one session, as a user opens a
// print file in the main window: the resident memory after the third open
// against the first. Each open replaces the previous preview, so the
// memory must stay flat (goal: third open within 10 % of the first); exits
// non-zero when it does not.
// Arguments: a G-code file, or a size in MB for a generated one (default 50).
#include "../common/BenchHome.h"
#include "SyntheticGcode.h"

#include "../common/ProcessMemory.h"
#include "app/RedEzuzaru.h"
#include "dialogs/SplpshScreen.h"
#include "preview/openGLGCodeWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdio>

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
    window.glwVisualizer->grabFramebuffer();   // the context and programs exist before the first open

    double rssMB[3] = {0, 0, 0};
    for (int open = 0; open < 3; ++open) {
        QElapsedTimer timer;
        timer.start();
        window.previewFromPrintFile = true;
        window.LoadThreeWFile(path);
        window.glwVisualizer->grabFramebuffer();
        QCoreApplication::processEvents();
        rssMB[open] = bench::currentRssKiB() / 1024.0;
        std::printf("open %d: %6.2f s to the drawn preview, %d layers, resident %7.1f MB\n", open + 1,
                    timer.nsecsElapsed() / 1e9, window.lastLayerCount, rssMB[open]);
    }
    const double ratio = rssMB[2] / rssMB[0];
    const bool met = ratio <= 1.10;
    std::printf("file %.1f MB; resident after the third open / after the first = %.2f (goal <= 1.10): %s\n", fileMB,
                ratio, met ? "met" : "not met");
    return met ? 0 : 1;
}

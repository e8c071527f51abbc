#pragma once
// The two programs a user-facing benchmark starts as a user starts them:
// ours, from its command line, telling when its frames are on the screen
// (the test build's frame report), and prusa-slicer, the yardstick
// (PeerSlicer.h).
#include "BenchHome.h"
#include "ChildRun.h"
#include "PeerSlicer.h"
#include "WindowPixels.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <functional>
#include <memory>

namespace bench {

// A start of our program with `arguments`; its frames are reported as
// "voz-frame: ..." lines (see app/testhooks/FrameReport.h). With
// `tellPrepare`, it also says where PREPARE is on the screen once the model
// is drawn and the button takes a click ("voz-frame: prepare X Y").
inline std::unique_ptr<WatchedChild> startProgram(const QStringList &arguments, bool tellPrepare = false)
{
    qputenv("VOZ_FRAME_REPORT", "1");
    if (tellPrepare)
        qputenv("VOZ_FRAME_REPORT_PRESS", "PREPARE");
    else
        qunsetenv("VOZ_FRAME_REPORT_PRESS");
    return std::make_unique<WatchedChild>(QStringLiteral(VOZ_PROGRAM), arguments);
}

// A program's run from its command line to a frame: the seconds to the
// frame (-1: none within the time), the peak resident memory up to it, and
// (when asked for) the screen over its window then.
struct FrameRun
{
    double seconds = -1;
    double peakMiB = 0;
    QImage picture;
};

// Our program's frame as it reports it: the report `event` (with
// quietSeconds > 0, the last one before that long without another). Its
// window is grabbed meanwhile as the peer's is watched, so both programs
// pay for the watching alike.
inline FrameRun waitForReportedFrame(WatchedChild &child, const WindowPixels &pixels, const QByteArray &event,
                                     double timeoutSeconds, double quietSeconds = 0, bool keepPicture = false)
{
    FrameRun run;
    SettlingWatch watch(pixels, child.pid());
    const auto watchAlong = [&] {
        watch.tick(child.seconds(), [](const WindowPicture &) { return false; });
        return false;
    };
    const QByteArray line = "voz-frame: " + event;
    run.seconds = quietSeconds > 0 ? child.waitForLast(line, quietSeconds, timeoutSeconds, watchAlong)
                                   : child.waitFor(line, timeoutSeconds, watchAlong);
    if (run.seconds < 0)
        return run;
    run.peakMiB = child.peakKiB() / 1024.0;
    if (keepPicture)
        run.picture = pixels.grab(pixels.windowOf(child.pid()), true).image;
    return run;
}

// A window's picture is taken as final once it has stayed this long: a
// program may keep a picture a second or more between its window's first
// showing and its last frame.
constexpr double SettleSeconds = 3;

// A program's frame read back from the screen: the first grab of the
// picture its window (the largest whose title matches) settles on (keeps
// for settleSeconds; 0: the first picture accepted), once `shows` accepts
// it and no other window of the program covers it.
inline FrameRun waitForSettledFrame(WatchedChild &child, const WindowPixels &pixels, const QRegularExpression &title,
                                    const std::function<bool(const WindowPicture &)> &shows, double timeoutSeconds,
                                    bool keepPicture = false, double settleSeconds = SettleSeconds)
{
    FrameRun run;
    SettlingWatch watch(pixels, child.pid(), title);
    if (child.waitFor({}, timeoutSeconds, [&] { return watch.tick(child.seconds(), shows, settleSeconds); }) < 0)
        return run;
    run.seconds = watch.shownAt();
    run.peakMiB = child.peakKiB() / 1024.0;
    if (keepPicture)
        run.picture = watch.picture(true).image;
    return run;
}

}  // namespace bench

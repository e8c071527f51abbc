#pragma once
// The two programs a user-facing benchmark starts as a user starts them:
// ours, from its command line, telling when its frames are on the screen
// (the test build's frame report), and prusa-slicer, the yardstick, on the
// files the benchmark made, with a data folder of its own and an English
// UTF-8 locale (it switches to the system's language at start; without a
// locale it can switch to it shows "Switching language failed" and never
// opens its main window).
#include "BenchHome.h"
#include "ChildRun.h"
#include "WindowPixels.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <functional>
#include <memory>

namespace bench {

// A start of our program with `arguments`; its frames are reported as
// "voz-frame: ..." lines (see app/testhooks/FrameReport.h).
// With `pressPrepare`, PREPARE is pressed `pressAfterMs` after the model is
// drawn.
inline std::unique_ptr<WatchedChild> startProgram(const QStringList &arguments, bool pressPrepare = false,
                                                  int pressAfterMs = 0)
{
    qputenv("VOZ_FRAME_REPORT", "1");
    if (pressPrepare)
        qputenv("VOZ_FRAME_REPORT_PRESS", "PREPARE");
    else
        qunsetenv("VOZ_FRAME_REPORT_PRESS");
    qputenv("VOZ_FRAME_REPORT_PRESS_AFTER_MS", QByteArray::number(pressAfterMs));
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

class PeerSlicer
{
public:
    explicit PeerSlicer(const BenchHome &home) : dataFolder_(home.filePath(QStringLiteral("peer-data")))
    {
        if (!QFileInfo(program()).isExecutable() || !prepareDataFolder())
            return;
        QProcess locales;
        locales.start(QStringLiteral("locale"), {QStringLiteral("-a")});
        locales.waitForFinished();
        static const QRegularExpression english(QStringLiteral("^en_US\\.utf-?8$"),
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::MultilineOption);
        if (english.match(QString::fromLatin1(locales.readAllStandardOutput())).hasMatch()) {
            environment_ = QStringList {QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LC_ALL=en_US.UTF-8")};
            return;
        }
        const QString compiled = home.filePath(QStringLiteral("locale"));
        QDir().mkpath(compiled);
        if (QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("en_US"), QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), compiled + QStringLiteral("/en_US.UTF-8")}) == 0)
            environment_ = QStringList {QStringLiteral("LOCPATH=") + compiled, QStringLiteral("LANG=en_US.UTF-8"),
                            QStringLiteral("LC_ALL=en_US.UTF-8")};
    }

    static QString program() { return QStringLiteral("/usr/bin/prusa-slicer"); }
    // Installed, with a locale it can start its windows in.
    bool available() const { return !environment_.isEmpty(); }

    // "env" and the words that run prusa-slicer with `arguments`: env execs
    // it, so the process started is the slicer itself.
    QStringList command(const QStringList &arguments) const
    {
        QStringList words = environment_ + QStringList {program()};
        if (!arguments.contains(QStringLiteral("--datadir")))
            words << QStringLiteral("--datadir") << dataFolder_;
        return words + arguments;
    }
    std::unique_ptr<WatchedChild> start(const QStringList &arguments) const
    {
        return std::make_unique<WatchedChild>(QStringLiteral("env"), command(arguments));
    }
    ChildRun run(const QStringList &arguments) const { return runChild(QStringLiteral("env"), command(arguments)); }

    // The model file exported as "3mf" or "amf" by the slicer's command
    // line into `folder`, as a user of it writes one: the model stands in
    // the middle of the bed (else its own windows show it outside the print
    // area). Empty on a failure. It names a zipped AMF "NAME.zip.amf"
    // whatever it is told.
    QString exportModel(const QString &model, const QString &format, const QString &folder) const
    {
        const QString base = QFileInfo(model).completeBaseName();
        const QString target = folder + QLatin1Char('/') + base + QLatin1Char('.') + format;
        if (!run({QStringLiteral("--center"), QStringLiteral("125,105"), QStringLiteral("--export-") + format,
                  QStringLiteral("-o"), target, model})
                 .finished)
            return {};
        for (const QString &written : {target, folder + QLatin1Char('/') + base + QStringLiteral(".zip.") + format})
            if (QFileInfo(written).isFile())
                return written;
        return {};
    }

private:
    // A data folder as after the first run: a printer set up (else its
    // configuration wizard opens over the main window) and the question
    // about sending system information answered for this version; no
    // version check, no preset update (they would go to the network), no
    // hint of the day popping up over a picture once it is drawn.
    bool prepareDataFolder() const
    {
        QProcess help;
        help.start(program(), {QStringLiteral("--help")});
        help.waitForFinished(60000);
        static const QRegularExpression version(QStringLiteral("PrusaSlicer-(\\d+\\.\\d+\\.\\d+)"));
        const QRegularExpressionMatch found = version.match(QString::fromUtf8(help.readAllStandardOutput()));
        if (!found.hasMatch() || !QDir().mkpath(dataFolder_ + QStringLiteral("/printer")))
            return false;
        QFile settings(dataFolder_ + QStringLiteral("/PrusaSlicer.ini"));
        QFile printer(dataFolder_ + QStringLiteral("/printer/Bench printer.ini"));
        return settings.open(QIODevice::WriteOnly) && printer.open(QIODevice::WriteOnly)
            && settings.write(QStringLiteral("version_check = 0\npreset_update = 0\nshow_hints = 0\n"
                                             "version_system_info_sent = %1\n"
                                             "\n[presets]\nprinter = Bench printer\n")
                                  .arg(found.captured(1))
                                  .toUtf8())
                > 0
            // The bed's middle is (125, 105).
            && printer.write("printer_technology = FFF\nbed_shape = 0x0,250x0,250x210,0x210\n"
                             "nozzle_diameter = 0.4\n")
                > 0;
    }

    QString dataFolder_;
    QStringList environment_;
};

}  // namespace bench

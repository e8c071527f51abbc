// A G-code whose height goes back to the first layer again and again, as a
// user makes one by joining copies of a print: prusa-slicer slices four
// spheres (40 mm, 0.15 mm layers, gyroid infill; about 38 MB of G-code) and
// six copies of its file are written one after the other (about 225 MB).
// The preview files all that follows the first copy into its top layer,
// which then holds most of the file. That file is opened by the click
// benchmark beside this one (bench_click_to_frame), which clicks the tabs
// while it opens and states every click against its goal (0.5 s) and the
// open's peak resident memory against its goal (6x the file). Exits
// non-zero when a goal is missed or the file cannot be made.
// Arguments: a G-code file to open instead of the one made here.
#include "../common/BenchHome.h"
#include "../common/SphereStl.h"
#include "../common/UserRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace {

constexpr int kCopies = 6;
constexpr int kGiveUpMs = 30 * 60 * 1000;

// Four spheres sliced by prusa-slicer, then its file six times over; empty
// when it cannot be made.
QString joinedCopies(const bench::PeerSlicer &peer, const QString &folder)
{
    const QString model = folder + QStringLiteral("/sphere.stl");
    const QString one = folder + QStringLiteral("/four-spheres.gcode");
    const QString joined = folder + QStringLiteral("/four-spheres-six-times.gcode");
    // 96 segments, 65 rings: smooth enough that every layer is a circle.
    if (!bench::writeSphereStl(model, 96, 65))
        return {};
    const bench::ChildRun sliced =
        peer.run({QStringLiteral("--scale"), QStringLiteral("0.3333"), QStringLiteral("--duplicate"),
                  QStringLiteral("4"), QStringLiteral("--layer-height"), QStringLiteral("0.15"),
                  QStringLiteral("--fill-pattern"), QStringLiteral("gyroid"), QStringLiteral("--fill-density"),
                  QStringLiteral("30%"), QStringLiteral("--export-gcode"), QStringLiteral("-o"), one, model});
    QFile in(one);
    if (!sliced.finished || !in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = in.readAll();
    QFile out(joined);
    if (text.isEmpty() || !out.open(QIODevice::WriteOnly))
        return {};
    for (int i = 0; i < kCopies; ++i)
        if (out.write(text) != text.size())
            return {};
    std::printf("one copy: %.1f MB of G-code from prusa-slicer; %d copies joined: %.1f MB\n", text.size() / 1e6,
                kCopies, out.size() / 1e6);
    return joined;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::BenchHome home;
    QCoreApplication app(argc, argv);
    QString path = app.arguments().value(1);
    if (path.isEmpty()) {
        const bench::PeerSlicer peer(home);
        if (!peer.available()) {
            std::fprintf(stderr, "bench_gcode_copies: prusa-slicer is not installed: no file to open\n");
            return 1;
        }
        path = joinedCopies(peer, home.path());
    }
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        std::fprintf(stderr, "bench_gcode_copies: no G-code file to open\n");
        return 1;
    }
    std::fflush(stdout);
    QProcess clicks;
    clicks.setProcessChannelMode(QProcess::ForwardedChannels);
    clicks.start(QStringLiteral(VOZ_CLICK_BENCHMARK), {path});
    if (!clicks.waitForFinished(kGiveUpMs)) {
        clicks.kill();
        clicks.waitForFinished();
        std::printf("bench_gcode_copies: the open did not end in time: not met\n");
        return 1;
    }
    return clicks.exitStatus() == QProcess::NormalExit && clicks.exitCode() == 0 ? 0 : 1;
}

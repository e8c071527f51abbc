// Start-up as a user waits for it: from the command line to the main
// window's complete picture, for both programs the same event read the same
// way: the first grab of the picture their main window (found by its title)
// settles on (keeps for 3 s), with no other window of theirs over it. Both
// windows are grabbed alike all along; our frame report of the window's
// first frame is printed beside. Each program starts once on a new data
// folder, then three times warm (the median of the warm starts is the
// figure), in two network namespaces: loopback only, and with a veth pair
// as well, which gives the printer discovery a local IPv4 network to wait
// on (both ends stay inside the namespace, so no packet leaves it). Goal: no
// later than prusa-slicer, both ways. Exits non-zero when a goal is missed.
#include "../common/BenchHome.h"
#include "../common/Goal.h"
#include "../common/UserRun.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

constexpr int WarmRuns = 3;
constexpr double TimeoutSeconds = 120;

// The words that run a command in a network namespace of its own (unshare
// and the shell exec it, so the process started is the command itself).
QStringList inNamespace(bool veth)
{
    QString setUp = QStringLiteral("ip link set lo up");
    if (veth)
        setUp += QStringLiteral(" && ip link add vbench0 type veth peer name vbench1"
                                " && ip addr add 10.211.0.1/24 dev vbench0"
                                " && ip link set vbench0 up && ip link set vbench1 up");
    return {QStringLiteral("-n"), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
            setUp + QStringLiteral(" && exec \"$@\""), QStringLiteral("sh")};
}

// A window is first mapped blank, before anything is drawn in it.
const auto drawnPicture = [](const bench::WindowPicture &picture) { return !picture.blank; };

// With BENCH_PICTURES naming a folder, the screen over our window when its
// picture settled is kept there.
double oursStarted(const bench::WindowPixels &pixels, bool veth)
{
    qputenv("VOZ_FRAME_REPORT", "1");
    bench::WatchedChild child(QStringLiteral("unshare"), inNamespace(veth) << QStringLiteral(VOZ_PROGRAM));
    const QRegularExpression title(QStringLiteral("^%1$").arg(QRegularExpression::escape(voz::mainWindowTitle())));
    bench::SettlingWatch watch(pixels, child.pid(), title);
    bool settled = false;
    const auto tick = [&] { return settled = watch.tick(child.seconds(), drawnPicture, bench::SettleSeconds); };
    // The report of the first frame comes on the way, unless the wait for
    // it ended settled.
    const double reported = child.waitFor("voz-frame: window", TimeoutSeconds, tick);
    const double firstFrame = settled ? -1 : reported;
    if (!settled && child.waitFor({}, TimeoutSeconds, tick) < 0)
        return -1;
    if (firstFrame >= 0)
        std::printf("  (its first frame reported at %.2f s)\n", firstFrame);
    const QString pictures = qEnvironmentVariable("BENCH_PICTURES");
    if (!pictures.isEmpty())
        watch.picture(true).image.save(pictures + QStringLiteral("/started.png"));
    return watch.shownAt();
}

double peerStarted(const bench::PeerSlicer &peer, const bench::WindowPixels &pixels, bool veth)
{
    bench::WatchedChild child(QStringLiteral("unshare"), inNamespace(veth) << QStringLiteral("env")
                                                                        << peer.command({}));
    // Its main window's title starts with its name and version.
    return bench::waitForSettledFrame(child, pixels, QRegularExpression(QStringLiteral("^PrusaSlicer-[0-9]")),
                                      drawnPicture, TimeoutSeconds)
        .seconds;
}

// The cold start's time and the warm starts' median; -1 when a start failed.
template <typename Start>
double measure(const char *label, const char *network, Start start)
{
    std::vector<double> warm;
    for (int run = 0; run <= WarmRuns; ++run) {
        const double seconds = start();
        if (seconds < 0) {
            std::printf("bench_startup: %s, %s: no settled main window\n", label, network);
            return -1;
        }
        std::printf("bench_startup: %-13s %-9s %-30s %.2f s\n", label, network,
                    run == 0 ? "first start (new data folder)" : "warm start", seconds);
        std::fflush(stdout);
        if (run > 0)
            warm.push_back(seconds);
    }
    return bench::median(warm);
}

} // namespace

int main(int argc, char *argv[])
{
    const bench::BenchHome home;
    QGuiApplication app(argc, argv);
    bench::BenchHome::answerFirstStart();
    const bench::WindowPixels pixels;
    bool allMet = true;
    for (const bool veth : {false, true}) {
        const char *network = veth ? "veth" : "loopback";
        // Each network's cold start gets a new data folder (the settings
        // stay: Qt reads their folder once).
        QDir(qEnvironmentVariable("XDG_DATA_HOME")).removeRecursively();
        QDir(home.filePath(QStringLiteral("peer-data"))).removeRecursively();
        const bench::PeerSlicer peer(home);
        const double ours = measure("VOZazaro", network, [&] { return oursStarted(pixels, veth); });
        if (ours < 0 || !peer.available()) {
            allMet = allMet && ours >= 0;
            if (ours >= 0)
                std::printf("bench_startup: prusa-slicer cannot start here: no yardstick\n");
            continue;
        }
        const double theirs = measure("prusa-slicer", network, [&] { return peerStarted(peer, pixels, veth); });
        if (theirs < 0)
            continue;
        std::printf("bench_startup: %s: medians of the warm starts, VOZazaro %.2f s, prusa-slicer %.2f s\n", network,
                    ours, theirs);
        const QByteArray what = QByteArray("bench_startup: command line to the settled main window, ") + network
            + " namespace, / prusa-slicer";
        allMet = bench::judge(what.constData(), ours / theirs, 1) && allMet;
    }
    return allMet ? 0 : 1;
}

// A model of 1.4 million triangles (a 70 mm sphere) as binary STL, 3MF
// package and zipped AMF, each named on our program's command line as a
// user opens a file with it, up to the frame with the model on the plate
// (as its test build reports it); three starts per format, medians kept.
// Per format it prints:
// - command line to the drawn model, and of it the open: from the window's
//   first frame to the model's, against prusa-slicer --info reading the
//   same file (goal: no slower) and, for STL, against the STL reader alone
//   in this process (goal: within 5x);
// - the process's peak resident memory up to the model's frame against the
//   mesh data, 36 bytes a triangle (goal: at most 5x).
// Exits non-zero when a goal is missed; without prusa-slicer its goal is
// left out.
#include "../common/BenchHome.h"
#include "../common/Goal.h"
#include "../common/SphereStl.h"
#include "../common/ThreeMfPackage.h"
#include "../common/UserRun.h"
#include "modelio/STLfile.h"

#include <JlCompress.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 3;
constexpr double TimeoutSeconds = 240;
constexpr double Radius = 35;

// The sphere of the other benchmarks without its degenerate triangles at the
// poles (two corners on the pole): a 3MF mesh may not have them.
constexpr int IndexedTriangles = 2 * bench::SphereSegments * (bench::SphereRings - 2);

// A corner of the sphere, the south pole's exactly on the pole (sin(pi) is
// not quite 0): else the triangles around it do not share their edges, and
// the program asks to repair the model before it shows.
QVector3D corner(int ring, int segment)
{
    return ring == bench::SphereRings - 1 ? QVector3D(0, 0, float(-Radius))
                                          : bench::spherePoint(ring, segment, Radius);
}

int vertexIndex(int ring, int segment)
{
    return ring * bench::SphereSegments + segment % bench::SphereSegments;
}

// The sphere's quads, two triangles each, in the order of the STL file.
template <typename Take>
void forEachTriangle(Take take)
{
    for (int r = 0; r < bench::SphereRings - 1; ++r)
        for (int s = 0; s < bench::SphereSegments; ++s) {
            const int a = vertexIndex(r, s), b = vertexIndex(r + 1, s), c = vertexIndex(r + 1, s + 1),
                      d = vertexIndex(r, s + 1);
            if (r != bench::SphereRings - 2)
                take(a, b, c);
            if (r != 0)
                take(a, c, d);
        }
}

// Binary STL of the same triangles: the STL sphere of the other benchmarks
// keeps degenerate triangles at the poles, which the program offers to
// repair before the model shows.
bool writeStl(const QString &path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    std::vector<QVector3D> points;
    for (int r = 0; r < bench::SphereRings; ++r)
        for (int s = 0; s < bench::SphereSegments; ++s)
            points.push_back(corner(r, s));
    QByteArray data(80, ' ');
    const quint32 count = IndexedTriangles;
    data.append(reinterpret_cast<const char *>(&count), 4);
    forEachTriangle([&](int a, int b, int c) { bench::appendTriangle(data, points[a], points[b], points[c]); });
    return out.write(data) == data.size();
}

bool write3mf(const QString &path)
{
    using namespace NMR;
    std::vector<MODELMESHVERTEX> vertices;
    for (int r = 0; r < bench::SphereRings; ++r)
        for (int s = 0; s < bench::SphereSegments; ++s) {
            const QVector3D p = corner(r, s);
            vertices.push_back({{p.x(), p.y(), p.z()}});
        }
    std::vector<MODELMESHTRIANGLE> triangles;
    forEachTriangle([&](int a, int b, int c) { triangles.push_back({{DWORD(a), DWORD(b), DWORD(c)}}); });
    return bench::writeThreeMfPackage(path, vertices, triangles);
}

// The document written plainly, then zipped as an AMF archive is.
bool writeAmf(const QString &path, const QString &folder)
{
    const QString document = folder + QStringLiteral("/sphere.amf");
    {
        QFile out(document);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<amf unit=\"millimeter\">\n"
                          "<object id=\"0\">\n<mesh>\n<vertices>\n";
        for (int r = 0; r < bench::SphereRings; ++r) {
            for (int s = 0; s < bench::SphereSegments; ++s) {
                const QVector3D p = corner(r, s);
                text += "<vertex><coordinates><x>" + QByteArray::number(p.x(), 'g', 9) + "</x><y>"
                    + QByteArray::number(p.y(), 'g', 9) + "</y><z>" + QByteArray::number(p.z(), 'g', 9)
                    + "</z></coordinates></vertex>\n";
            }
            if (out.write(text) != text.size())
                return false;
            text.clear();
        }
        text += "</vertices>\n<volume>\n";
        int inRing = 0;
        bool written = true;
        forEachTriangle([&](int a, int b, int c) {
            text += "<triangle><v1>" + QByteArray::number(a) + "</v1><v2>" + QByteArray::number(b) + "</v2><v3>"
                + QByteArray::number(c) + "</v3></triangle>\n";
            if (++inRing == 2 * bench::SphereSegments) {
                written = written && out.write(text) == text.size();
                text.clear();
                inRing = 0;
            }
        });
        text += "</volume>\n</mesh>\n</object>\n</amf>\n";
        if (!written || out.write(text) != text.size())
            return false;
    }
    const bool zipped = JlCompress::compressFile(path, document);
    QFile::remove(document);
    return zipped;
}

struct Start
{
    double window = -1;  // seconds to the window's first frame
    double model = -1;   // seconds to the model's frame
    double peakMiB = 0;
};

Start startWith(const QString &path)
{
    Start start;
    const auto child = bench::startProgram({path});
    start.window = child->waitFor("voz-frame: window", TimeoutSeconds);
    if (start.window < 0)
        return start;
    start.model = child->waitFor("voz-frame: model", TimeoutSeconds);
    start.peakMiB = child->peakKiB() / 1024.0;
    return start;
}

// Seconds of the fastest of three runs of `read`, from the page cache.
template <typename Read>
double bestOfThree(Read read)
{
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!read())
            return -1;
        const double seconds = timer.nsecsElapsed() / 1e9;
        best = best < 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    const bench::BenchHome home;
    QGuiApplication app(argc, argv);
    bench::BenchHome::answerFirstStart();
    const QString stl = home.filePath(QStringLiteral("sphere.stl"));
    const QString threeMf = home.filePath(QStringLiteral("sphere.3mf"));
    const QString amf = home.filePath(QStringLiteral("sphere_amf.amf"));
    if (!writeStl(stl) || !write3mf(threeMf) || !writeAmf(amf, home.path())) {
        std::fprintf(stderr, "bench_open_model: cannot write the models\n");
        return 1;
    }
    const bench::PeerSlicer peer(home);
    const double stlRead = bestOfThree([&stl] {
        STLfile reader;
        reader.loadFile(stl);
        return !reader.meshData().vertices.empty();
    });

    bool allMet = true;
    for (const QString &path : {stl, threeMf, amf}) {
        const QString format = QFileInfo(path).suffix().toUpper();
        const int triangles = IndexedTriangles;
        const double meshMiB = 36.0 * triangles / 1048576.0;
        std::vector<double> drawn, opens, peaks;
        for (int run = 0; run < Runs; ++run) {
            const Start start = startWith(path);
            if (start.model < 0)
                break;
            drawn.push_back(start.model);
            opens.push_back(start.model - start.window);
            peaks.push_back(start.peakMiB);
        }
        const QByteArray name = "bench_open_model: " + format.toLatin1();
        if (drawn.size() != std::size_t(Runs)) {
            std::printf("%s: the model was not drawn: not met\n", name.constData());
            allMet = false;
            continue;
        }
        const double open = bench::median(opens), peak = bench::median(peaks);
        std::printf("%s (%.1f MiB file, %d triangles, mesh data %.1f MiB): command line to the drawn model %.2f s "
                    "(runs %.2f, %.2f, %.2f s), of which the open after the window's first frame %.2f s; "
                    "peak %.0f MiB\n",
                    name.constData(), QFileInfo(path).size() / 1048576.0, triangles, meshMiB,
                    bench::median(drawn), drawn[0], drawn[1], drawn[2], open, peak);
        allMet = bench::judge(name + ": peak memory / mesh data", peak / meshMiB, 5) && allMet;
        if (path == stl && stlRead > 0) {
            std::printf("%s: the STL reader alone %.2f s\n", name.constData(), stlRead);
            allMet = bench::judge(name + ": open to the drawn model / the reader", open / stlRead, 5) && allMet;
        }
        if (peer.available()) {
            // Once: it takes longer than our open.
            const bench::ChildRun info = peer.run({QStringLiteral("--info"), path});
            if (info.finished) {
                std::printf("%s: prusa-slicer --info %.2f s, peak %.0f MiB\n", name.constData(), info.seconds,
                            info.peakKiB / 1024.0);
                allMet = bench::judge(name + ": open to the drawn model / prusa-slicer --info", open / info.seconds, 1)
                    && allMet;
            }
        }
    }
    return allMet ? 0 : 1;
}

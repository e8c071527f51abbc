// The 1.4-million-triangle sphere of the open benchmark saved as a 3MF
// package and as a zipped AMF, each opened in the main window as a user
// opens a file, up to the first drawn frame. Per format: that time against
// prusa-slicer --info on the same file (goal: no slower), and the peak
// memory above the settled window against the mesh data, the size of the
// same mesh as binary STL (goal: at most 5x). Exits non-zero when a goal is
// missed; without prusa-slicer only the memory goal is judged.
#include "../common/BenchHome.h"
#include "../common/ChildRun.h"
#include "../common/ProcessMemory.h"
#include "../common/SettledWindow.h"
#include "../common/SphereStl.h"
#include "../common/ThreeMfPackage.h"
#include "files/core/ModelOpenFlow.h"
#include "scene/ObjectContainer.h"

#include <JlCompress.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>
#include <vector>

namespace {

// The STL's degenerate triangles at the poles (two corners on the pole) are
// left out: a 3MF mesh may not have them.
constexpr int Triangles = 2 * bench::SphereSegments * (bench::SphereRings - 2);
constexpr double MeshDataMiB = (84.0 + 50.0 * Triangles) / 1048576.0;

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

bool write3mf(const QString &path)
{
    using namespace NMR;
    std::vector<MODELMESHVERTEX> vertices;
    for (int r = 0; r < bench::SphereRings; ++r)
        for (int s = 0; s < bench::SphereSegments; ++s) {
            const QVector3D p = bench::spherePoint(r, s);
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
                const QVector3D p = bench::spherePoint(r, s);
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

struct FormatRun
{
    double drawnSeconds = 0;
    double peakMiB = 0;
    bool reached = false;
};

FormatRun openToDrawn(RedEzuzaru &window, const QString &path)
{
    window.objectPreview->makeCurrent();
    window.objectPreview->removeAllObjects();
    window.objectPreview->doneCurrent();
    window.modelOpenFlow().modelRecords.clear();
    QTest::qWait(300);
    FormatRun run;
    const long baseKiB = bench::currentRssKiB();
    bench::resetPeakRss();
    QElapsedTimer timer;
    timer.start();
    window.OpenRODIzezIzavozirIzivoTFile(path, 0, -1);
    window.objectPreview->grabFramebuffer();
    run.drawnSeconds = timer.nsecsElapsed() / 1e9;
    run.peakMiB = (bench::peakRssKiB() - baseKiB) / 1024.0;
    run.reached = window.objectPreview->container().objects().size() == 1;
    return run;
}

double prusaInfoSeconds(const QString &prusa, const QString &path)
{
    double best = -1;
    for (int run = 0; !prusa.isEmpty() && run < 3; ++run) {
        const bench::ChildRun info = bench::runChild(prusa, {QStringLiteral("--info"), path});
        if (info.finished && (best < 0 || info.seconds < best))
            best = info.seconds;
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    const bench::BenchHome home;
    QApplication app(argc, argv);
    const QString threeMf = home.path() + QStringLiteral("/sphere.3mf");
    const QString amf = home.path() + QStringLiteral("/sphere_amf.amf");
    if (!write3mf(threeMf)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(threeMf));
        return 1;
    }
    if (!writeAmf(amf, home.path())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(amf));
        return 1;
    }

    PrinterConnection facade;
    RedEzuzaru *window = bench::startSettledWindow(facade);
    if (!window)
        return 1;

    const QString prusa = QStandardPaths::findExecutable(QStringLiteral("prusa-slicer"));
    std::printf("mesh: %d triangles, %.1f MiB as binary STL\n", Triangles, MeshDataMiB);
    bool allMet = true;
    for (const QString &path : {threeMf, amf}) {
        const QString format = QFileInfo(path).suffix().toUpper();
        const FormatRun run = openToDrawn(*window, path);
        if (!run.reached) {
            std::printf("%s: the model did not reach the plate: not met\n", qPrintable(format));
            allMet = false;
            continue;
        }
        const double memoryRatio = run.peakMiB / MeshDataMiB;
        const bool memoryMet = memoryRatio <= 5;
        std::printf("%s (%.1f MiB file): open to drawn %.0f ms; peak %.0f MiB = %.2fx the mesh data (goal <= 5x): %s\n",
                    qPrintable(format), QFileInfo(path).size() / 1048576.0, run.drawnSeconds * 1e3, run.peakMiB,
                    memoryRatio, memoryMet ? "met" : "not met");
        allMet = allMet && memoryMet;
        const double prusaSeconds = prusaInfoSeconds(prusa, path);
        if (prusaSeconds > 0) {
            const double ratio = run.drawnSeconds / prusaSeconds;
            std::printf("%s: open to drawn / prusa-slicer --info %.0f ms = %.2fx (goal <= 1.00x): %s\n",
                        qPrintable(format), prusaSeconds * 1e3, ratio, ratio <= 1 ? "met" : "not met");
            allMet = allMet && ratio <= 1;
        } else {
            std::printf("%s: prusa-slicer is not installed or failed, no time yardstick\n", qPrintable(format));
        }
    }
    return allMet ? 0 : 1;
}

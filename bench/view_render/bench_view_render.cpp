// Draws a generated model of 1.4 million triangles in the build-plate view:
// time to build the object from the loaded file, time to upload its buffers,
// and frames per second of the whole view (each frame painted and read back,
// so the figure includes one framebuffer read per frame).
#include "modelio/STLfile.h"
#include "scene/Shape.h"
#include "scene/gl/ObjectShader.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTemporaryDir>
#include <QVector3D>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int Segments = 1000;
constexpr int Rings = 701;  // 2 x Segments x (Rings - 1) = 1.4 million triangles

QVector3D spherePoint(int ring, int segment)
{
    const double polar = M_PI * ring / (Rings - 1);
    const double azimuth = 2 * M_PI * segment / Segments;
    const double r = 60;
    return QVector3D(float(r * std::sin(polar) * std::cos(azimuth)), float(r * std::sin(polar) * std::sin(azimuth)),
                     float(r * std::cos(polar)));
}

void writeTriangle(QFile &f, const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    const QVector3D n = QVector3D::normal(a, b, c);
    const float record[12] = {n.x(), n.y(), n.z(), a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), c.x(), c.y(), c.z()};
    f.write(reinterpret_cast<const char *>(record), sizeof record);
    const std::uint16_t attribute = 0;
    f.write(reinterpret_cast<const char *>(&attribute), 2);
}

// A sphere of quads split into two triangles each (degenerate ones at the
// poles keep the count exact).
bool writeSphereStl(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray header(80, ' ');
    f.write(header);
    const std::uint32_t count = 2u * Segments * (Rings - 1);
    f.write(reinterpret_cast<const char *>(&count), 4);
    for (int ring = 0; ring < Rings - 1; ++ring)
        for (int s = 0; s < Segments; ++s) {
            const QVector3D a = spherePoint(ring, s), b = spherePoint(ring + 1, s),
                            c = spherePoint(ring + 1, s + 1), d = spherePoint(ring, s + 1);
            writeTriangle(f, a, b, c);
            writeTriangle(f, a, c, d);
        }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/sphere.stl");
    if (!writeSphereStl(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }

    openGLWidget view;
    view.resize(800, 600);
    view.setAutoScaleSmallModels(false);
    view.grabFramebuffer();  // GL set-up

    QElapsedTimer timer;
    timer.start();
    STLfile file;
    file.loadFile(path);
    const qint64 readMs = timer.restart();
    view.renderFile(&file);
    const qint64 buildMs = timer.elapsed();
    const std::vector<Shape *> objects = view.container().objects();
    if (objects.empty()) {
        std::fprintf(stderr, "nothing loaded\n");
        return 1;
    }
    objects.front()->setColor(QColor(182, 182, 182));

    view.makeCurrent();
    timer.restart();
    static_cast<ObjectShader *>(objects.front())->rebuildBuffers();
    view.context()->functions()->glFinish();
    const qint64 uploadMs = timer.elapsed();
    view.doneCurrent();

    view.grabFramebuffer();  // first frame after the upload
    const int frames = 20;
    timer.restart();
    for (int i = 0; i < frames; ++i) {
        view.refreshView();
        view.grabFramebuffer();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;

    const char *renderer = reinterpret_cast<const char *>([&] {
        view.makeCurrent();
        const GLubyte *r = view.context()->functions()->glGetString(GL_RENDERER);
        return r;
    }());
    std::printf("renderer: %s\n", renderer ? renderer : "?");
    std::printf("triangles: %d\n", view.totalTriangles());
    std::printf("read file: %lld ms\n", static_cast<long long>(readMs));
    std::printf("build objects (renderFile): %lld ms\n", static_cast<long long>(buildMs));
    std::printf("upload buffers: %lld ms\n", static_cast<long long>(uploadMs));
    std::printf("frames per second (800x600, painted and read back): %.2f\n", frames / seconds);
    view.doneCurrent();
    return 0;
}

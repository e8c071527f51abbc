// Draws a generated model of 1.4 million triangles in the build-plate view:
// time to build the object from the loaded file, time to upload its buffers,
// and frames per second of the whole view (each frame painted and read back,
// so the figure includes one framebuffer read per frame).
#include "modelio/STLfile.h"
#include "scene/Shape.h"
#include "scene/gl/ObjectShader.h"
#include "view/openGLWidget.h"
#include "../common/SphereStl.h"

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


int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/sphere.stl");
    if (!bench::writeSphereStl(path)) {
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

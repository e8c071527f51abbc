#include "app/testhooks/FrameReport.h"

#include "app/RedEzuzaru.h"
#include "preview/openGLGCodeWidget.h"
#include "scene/ObjectContainer.h"
#include "view/openGLWidget.h"

#include <QPushButton>
#include <QTimer>
#include <unistd.h>

namespace voz {
namespace {

// Unbuffered, so that the line leaves with the frame it reports.
void report(const char *event)
{
    const QByteArray line = QByteArray("voz-frame: ") + event + '\n';
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line.constData(), size_t(line.size()));
}

} // namespace

void installFrameReport(RedEzuzaru &window)
{
    if (qEnvironmentVariableIsEmpty("VOZ_FRAME_REPORT"))
        return;
    const bool pressPrepare = qEnvironmentVariable("VOZ_FRAME_REPORT_PRESS") == QLatin1String("PREPARE");
    auto *firstWindowFrame = new QObject(&window);
    const auto windowShown = [firstWindowFrame] {
        delete firstWindowFrame;
        report("window");
    };
    QObject::connect(window.objectPreview, &QOpenGLWidget::frameSwapped, firstWindowFrame, windowShown);
    QObject::connect(window.glwVisualizer, &QOpenGLWidget::frameSwapped, firstWindowFrame, windowShown);

    auto *firstModelFrame = new QObject(&window);
    QObject::connect(window.objectPreview, &QOpenGLWidget::frameSwapped, firstModelFrame,
                     [&window, firstModelFrame, pressPrepare] {
                         if (window.objectPreview->container().objects().empty())
                             return;
                         delete firstModelFrame;
                         report("model");
                         // The press waits for the event loop, as a user's
                         // click comes after the frame.
                         if (pressPrepare)
                             QTimer::singleShot(0, &window, [&window] {
                                 report("pressed");
                                 window.btn_Export->click();
                             });
                     });

    // Every frame that drew tubes while nothing holds them back: the file's
    // toolpaths may be drawn again once coloured, and the last such frame
    // before the preview falls quiet is the one the user is left with.
    QObject::connect(window.glwVisualizer, &QOpenGLWidget::frameSwapped, &window,
                     [&window, seen = window.glwVisualizer->toolpathFrameCount()]() mutable {
                         openGLGCodeWidget &view = *window.glwVisualizer;
                         const int frames = view.toolpathFrameCount();
                         const bool drewTubes = frames != seen;
                         seen = frames;
                         if (drewTubes && !view.toolpathsHeld())
                             report("toolpath");
                     });
}

} // namespace voz

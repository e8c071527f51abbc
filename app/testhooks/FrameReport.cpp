#include "app/testhooks/FrameReport.h"

#include "app/RedEzuzaru.h"
#include "preview/openGLGCodeWidget.h"
#include "view/openGLWidget.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <unistd.h>

namespace voz {
namespace {

// Unbuffered, so that the line leaves with the frame it reports.
void writeLine(const char *event)
{
    const QByteArray line = QByteArray("voz-frame: ") + event + '\n';
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line.constData(), size_t(line.size()));
}

} // namespace

void installFrameReport(RedEzuzaru &window)
{
    if (qEnvironmentVariableIsEmpty("VOZ_FRAME_REPORT"))
        return;
    installFrameReport(window, writeLine, qEnvironmentVariable("VOZ_FRAME_REPORT_PRESS") == QLatin1String("PREPARE"),
                       qEnvironmentVariableIntValue("VOZ_FRAME_REPORT_PRESS_AFTER_MS"));
}

void installFrameReport(RedEzuzaru &window, std::function<void(const char *event)> sink, bool pressPrepare,
                        int pressAfterMs)
{
    // Every view's frameSwapped comes with each composition of the window,
    // also one for another widget's repaint: what a frame shows is asked of
    // the views, which know what their last paint on screen drew.
    auto *firstWindowFrame = new QObject(&window);
    const auto windowShown = [firstWindowFrame, sink] {
        delete firstWindowFrame;
        sink("window");
    };
    QObject::connect(window.objectPreview, &QOpenGLWidget::frameSwapped, firstWindowFrame, windowShown);
    QObject::connect(window.glwVisualizer, &QOpenGLWidget::frameSwapped, firstWindowFrame, windowShown);

    auto *firstModelFrame = new QObject(&window);
    QObject::connect(window.objectPreview, &QOpenGLWidget::frameSwapped, firstModelFrame,
                     [&window, firstModelFrame, pressPrepare, pressAfterMs, sink] {
                         if (window.objectPreview->objectsShownWhole() == 0)
                             return;
                         delete firstModelFrame;
                         sink("model");
                         // The press waits for the event loop, as a user's
                         // click comes after the frame.
                         if (pressPrepare)
                             QTimer::singleShot(std::max(pressAfterMs, 0), &window, [&window, sink] {
                                 sink("pressed");
                                 window.btn_Export->click();
                             });
                     });

    // The file's toolpaths may be drawn again once coloured: the last
    // complete picture before the preview falls quiet is the one the user
    // is left with.
    QObject::connect(window.glwVisualizer, &QOpenGLWidget::frameSwapped, &window,
                     [&window, sink, reported = window.glwVisualizer->shownToolpathPictures()]() mutable {
                         const int shown = window.glwVisualizer->shownToolpathPictures();
                         if (shown == reported)
                             return;
                         reported = shown;
                         sink("toolpath");
                     });
}

} // namespace voz

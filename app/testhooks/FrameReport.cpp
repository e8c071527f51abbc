#include "app/testhooks/FrameReport.h"

#include "app/RedEzuzaru.h"
#include "dialogs/MaskDialog.h"
#include "preview/openGLGCodeWidget.h"
#include "view/openGLWidget.h"

#include <QPushButton>
#include <QTimer>

#include <unistd.h>

namespace voz {
namespace {

// "WHAT X Y": the middle of the widget on the screen.
QByteArray middleOf(const char *what, const QWidget *widget)
{
    const QPoint middle = widget->mapToGlobal(widget->rect().center());
    return QByteArray(what) + ' ' + QByteArray::number(middle.x()) + ' ' + QByteArray::number(middle.y());
}

// Unbuffered, so that the line leaves with the frame it reports.
void writeLine(const char *event)
{
    const QByteArray line = QByteArray("voz-frame: ") + event + '\n';
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line.constData(), size_t(line.size()));
}

// Once PREPARE takes a click (it shows when the model's open has ended):
// "prepare X Y", the middle of the button on the screen, for a click from
// outside the program.
void tellWherePrepareIs(RedEzuzaru &window, const std::function<void(const char *event)> &sink)
{
    auto *look = new QTimer(&window);
    QObject::connect(look, &QTimer::timeout, &window, [&window, look, sink] {
        QPushButton *prepare = window.btn_Export;
        if (!prepare->isVisible() || !prepare->isEnabled())
            return;
        look->deleteLater();
        look->stop();
        sink(middleOf("prepare", prepare).constData());
    });
    look->start(10);
}

// Each time an in-window question shows its NO: "no X Y".
void tellWhereNoIs(RedEzuzaru &window, const std::function<void(const char *event)> &sink)
{
    auto *look = new QTimer(&window);
    QObject::connect(look, &QTimer::timeout, &window, [&window, sink, asking = false]() mutable {
        const MaskDialog *question = window.maskDialog2.existing();
        const QPushButton *no = question ? question->findChild<QPushButton *>(QStringLiteral("btn_NO")) : nullptr;
        const bool asks = no && no->isVisible() && no->isEnabled();
        if (asks && !asking)
            sink(middleOf("no", no).constData());
        asking = asks;
    });
    look->start(10);
}

} // namespace

void installFrameReport(RedEzuzaru &window)
{
    if (qEnvironmentVariableIsEmpty("VOZ_FRAME_REPORT"))
        return;
    installFrameReport(window, writeLine, qEnvironmentVariable("VOZ_FRAME_REPORT_PRESS") == QLatin1String("PREPARE"));
}

void installFrameReport(RedEzuzaru &window, std::function<void(const char *event)> sink, bool tellPrepare)
{
    // Every view's frameSwapped comes with each composition of the window,
    // also one for another widget's repaint: what a frame shows is asked of
    // the views, which know what their last paint on screen drew.
    auto *firstWindowFrame = new QObject(&window);
    const auto windowShown = [&window, firstWindowFrame, sink] {
        delete firstWindowFrame;
        sink("window");
        sink(middleOf("close", window.btn_WindowClose).constData());
    };
    QObject::connect(window.objectPreview, &QOpenGLWidget::frameSwapped, firstWindowFrame, windowShown);
    QObject::connect(window.glwVisualizer, &QOpenGLWidget::frameSwapped, firstWindowFrame, windowShown);

    tellWhereNoIs(window, sink);

    auto *firstModelFrame = new QObject(&window);
    QObject::connect(window.objectPreview, &QOpenGLWidget::frameSwapped, firstModelFrame,
                     [&window, firstModelFrame, tellPrepare, sink] {
                         if (window.objectPreview->objectsShownWhole() == 0)
                             return;
                         delete firstModelFrame;
                         sink("model");
                         if (tellPrepare)
                             tellWherePrepareIs(window, sink);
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

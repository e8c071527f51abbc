#pragma once
// The program's main window made in the benchmark's own process, as the
// program starts with one file named on its command line, on a computer
// where it ran before. Every notice and the scale question are answered at
// once, as a user who only waits would. Null when no window was made.
#include "BenchHome.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "dialogs/FeedBack.h"
#include "view/openGLWidget.h"

namespace bench {

inline RedEzuzaru *openInProcess(PrinterConnection &facade, const QString &path)
{
    BenchHome::answerFirstStart();
    facade.commandLineFiles << path;
    facade.initializePlugin();
    RedEzuzaru *window = facade.mainWindow();
    if (!window)
        return nullptr;
    window->noticeAnswer = [](int, int) { return 0; };
    window->meshNoticeAnswer = [](int) { return 0; };
    window->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
    return window;
}

}  // namespace bench

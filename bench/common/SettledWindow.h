#pragma once
// The main window as the program starts it, for benchmarks of what a user
// does in it: consent given and a printer chosen on an earlier run (start-up
// neither asks nor waits), notices answered with their first choice, shown,
// and settled: what the start loads in the background after the first
// frame (the mesh tools) has loaded before a user picks a file.
#include "BenchHome.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "dialogs/FeedBack.h"
#include "files/core/MeshToolsPreload.h"
#include "view/openGLWidget.h"

#include <QSettings>
#include <QTest>
#include <functional>

namespace bench {

// Null when the window was not shown. beforeShow sets up further answers.
inline RedEzuzaru *startSettledWindow(PrinterConnection &facade,
                                      const std::function<void(RedEzuzaru &)> &beforeShow = {})
{
    BenchHome::answerFirstStart();
    facade.initializePlugin();
    RedEzuzaru *window = facade.mainWindow();
    window->noticeAnswer = [](int, int) { return 0; };
    window->meshNoticeAnswer = [](int) { return 0; };
    window->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
    if (beforeShow)
        beforeShow(*window);
    facade.texturedModelDataAvailable();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    QTest::qWait(200);
    waitForMeshToolsPreload();
    return window;
}

}  // namespace bench

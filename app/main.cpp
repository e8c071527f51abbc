// Process entry of VOZazaro.

#include "app/CloseButtonWatch.h"
#include "app/InputLateness.h"
#include "app/PrinterConnection.h"
#include "app/ProgramApplication.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/CommandLine.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramInstance.h"
#include "app/core/ProgramExit.h"
#include "files/core/MeshToolsPreload.h"
#include "platform/CrashDump.h"
#include "platform/DataFolder.h"
#ifdef VOZ_TEST_HOOKS
#include "app/testhooks/FrameReport.h"
#endif

#include <QApplication>
#include <QDebug>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

int main(int argc, char *argv[])
{
    // A write to a reader that has gone (an output pipe closed, a display
    // connection the X server dropped) fails with an error the writer
    // handles, and says so; by default the process would die without a word.
    std::signal(SIGPIPE, SIG_IGN);

    // A fatal fault leaves crash.dmp in the data folder.
    voz::platform::installCrashDumpHandler(voz::platform::dataFolderPath() + QStringLiteral("/crash.dmp"));

    // One instance at a time; a second one ends at once and shows nothing.
    std::function<void()> letIn;
#ifdef VOZ_TEST_HOOKS
    // A test holds the closing program once it has let a new start in,
    // while it starts another.
    if (!qEnvironmentVariableIsEmpty("VOZ_HOLD_AT_CLOSE_BEGIN"))
        letIn = [] { std::raise(SIGSTOP); };
#endif
    auto instance = std::make_unique<voz::ProgramInstance>(std::move(letIn));
    if (instance->anotherInstanceRuns())
        return voz::kExitCodeAlreadyRunning;

    // Sizes in pixels as the form gives them, drawn with desktop OpenGL.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    auto app = std::make_unique<voz::ProgramApplication>(argc, argv);

    // The facade, with what the command line asks for.
    auto facade = std::make_unique<PrinterConnection>();
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    const voz::CommandLineRequest request = voz::parseCommandLine(arguments);
    facade->commandLineFiles = request.files;
    facade->commandLineUnopenable = request.unopenable;
    facade->printerModelCode = request.printerModelCode;

    // From a close on, the process ends within a bound, whatever still runs;
    // a click on the close button counts from the moment it was made.
    voz::setProcessEndsWithClose(true);
    const voz::InputLateness inputLateness;
    std::unique_ptr<voz::CloseButtonWatch> closeWatch;

    // The main window is made, stale work files are removed, the window is
    // wired and shown, and the printer the command line names is selected.
    // Start-up runs nested event loops before the program's own: a close
    // that comes in there is released once start-up has returned.
    {
        const voz::NestedWaitScope startingUp;
        facade->initializePlugin();
        RedEzuzaru *window = facade->mainWindow();
        // Its close button is taken in time also while the window's thread
        // is busy.
        closeWatch = std::make_unique<voz::CloseButtonWatch>(
            voz::CloseButtonWatch::Target {window, window->btn_WindowClose, [window] { return window->windowPlacement(); },
                                           [window](qint64 requestAgeMs) { window->closeProgram(requestAgeMs); }},
            inputLateness);
#ifdef VOZ_TEST_HOOKS
        voz::installFrameReport(*facade->mainWindow());
#endif
        facade->LoadPreview();
        facade->texturedModelDataAvailable();
        if (!voz::requestedProgramExit())
            facade->selectCommandLinePrinter();
    }

    // The event loop, unless a close during start-up has ended the program
    // already (the loop would not see it). The close button leaves with
    // kExitCodeClose, which is a normal end for the process (exit statuses
    // only hold 0 to 255).
    const std::optional<int> closedEarly = voz::requestedProgramExit();
    const int result = closedEarly ? *closedEarly : app->exec();
    // Nothing waits any more: what the close still holds is released now.
    voz::releaseClosedProgramIfUnwound();
    closeWatch.reset();
    facade.reset();
    app.reset();
    instance.reset();
    const int status = voz::processExitStatus(result);
    // A close soon after the start can come while the mesh tools' library is
    // still loading on its thread. The ordinary end of the process would wait
    // for that load (it takes the loader's lock); everything of ours is saved
    // and released by now, so the process ends without it.
    if (meshToolsPreloadRunning()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

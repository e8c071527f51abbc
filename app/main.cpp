// Process entry of VOZazaro.

#include "app/PrinterConnection.h"
#include "app/core/AppVersion.h"
#include "app/core/CommandLine.h"
#include "platform/CrashDump.h"
#include "platform/DataFolder.h"
#include "platform/SingleInstanceGuard.h"

#include <QApplication>
#include <memory>

int main(int argc, char *argv[])
{
    // 1. A fatal fault leaves crash.dmp in the data folder.
    voz::platform::installCrashDumpHandler(voz::platform::dataFolderPath() + QStringLiteral("/crash.dmp"));

    // 2. One instance at a time; a second one ends at once and shows nothing.
    auto guard = std::make_unique<voz::platform::SingleInstanceGuard>(voz::singleInstanceKey());
    if (guard->anotherInstanceRuns())
        return voz::kExitCodeAlreadyRunning;

    // 3. - 4.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    auto app = std::make_unique<QApplication>(argc, argv);

    // 5. - 7. The facade, with what the command line asks for.
    auto facade = std::make_unique<PrinterConnection>();
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    const voz::CommandLineRequest request = voz::parseCommandLine(arguments);
    facade->commandLineFiles = request.files;
    facade->printerModelCode = request.printerModelCode;

    // 8. - 11.
    facade->initializePlugin();
    facade->LoadPreview();
    facade->texturedModelDataAvailable();
    facade->selectCommandLinePrinter();

    // 12.
    const int result = app->exec();
    facade.reset();
    app.reset();
    guard.reset();
    return result;
}

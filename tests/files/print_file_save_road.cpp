// print_file_save_road MODEL GCODE DESTINATION MARKER
// The program's window driven as a user saves a print: the model MODEL is
// opened with Import and Open, PREPARE slices it, and the print page's Save
// saves the print under DESTINATION, whose suffix picks the print file as
// the user's choice does (".gcode": the plain G-code; ".3w": the encrypted
// print file). The slicing engine is a stand-in whose G-code is the text of
// the file GCODE: a large print, whose work files take a while to write.
// The file MARKER is made just before Save is pressed. The shell test that
// runs this cuts the process off in the middle of the save; a save that
// ends says "saved" and the program ends with 0, anything else with 1.
// Start-up runs as the program's does, on the settings of XDG_CONFIG_HOME.

#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "files/core/ModelOpenFlow.h"
#include "scene/ObjectContainer.h"
#include "slicing/run/EngineCalls.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QtTest>

#include <cstdio>
#include <functional>

namespace {

// Runs events until `done` holds; false after two minutes without it.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 120000)
            return false;
        QTest::qWait(20);
    }
    return true;
}

int fail(const char *why)
{
    std::fprintf(stderr, "print_file_save_road: %s\n", why);
    return 1;
}

// The engine's stand-in: every slice gives the text.
void installSliceEngine(const QString &text)
{
    SliceEngineCalls &engine = sliceEngineCalls();
    engine.sliceInitial = [](auto &&...) { return 0; };
    engine.sliceInitialColor = [](auto &&...) { return 0; };
    const auto run = [](int *progress) {
        *progress = 100;
        return 0;
    };
    engine.slice = run;
    engine.sliceColor = run;
    engine.sliceExportMemory = [text](int *progress, QString &out, int) {
        *progress = 100;
        out = text;
        return 0;
    };
}

QPushButton *visibleOf(QPushButton *first, QPushButton *second)
{
    return first->isVisible() ? first : second;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 5)
        return fail("usage: print_file_save_road MODEL GCODE DESTINATION MARKER");
    const QString model = QString::fromLocal8Bit(argv[1]);
    const QString destination = QString::fromLocal8Bit(argv[3]);
    const QString marker = QString::fromLocal8Bit(argv[4]);
    QFile gcode(QString::fromLocal8Bit(argv[2]));
    if (!gcode.open(QIODevice::ReadOnly))
        return fail("the G-code cannot be read");
    installSliceEngine(QString::fromLatin1(gcode.readAll()));
    gcode.close();
    QGuiApplication::setQuitOnLastWindowClosed(false);

    PrinterConnection facade;
    facade.initializePlugin();
    RedEzuzaru *w = facade.mainWindow();
    if (!w)
        return fail("no window");
    w->noticeAnswer = [](int, int) { return 0; };
    w->meshNoticeAnswer = [](int) { return 0; };
    int printFileErrors = 0;
    w->printFileErrorShown = [&printFileErrors](int, int) { ++printFileErrors; };
    QStringList saveFailures;
    w->saveFailureShown = [&saveFailures](const QString &text) { saveFailures << text; };
    facade.texturedModelDataAvailable();
    if (!QTest::qWaitForWindowExposed(w))
        return fail("the window was not shown");

    // Import, then Open, which asks for the file.
    w->addFileDialogAnswer = [model](const QString &, const QString &) { return model; };
    QPushButton *open = visibleOf(w->btn_OpenRecently, w->btn_OpenRecentlyGcodeV);
    if (!open->isVisible())
        QTest::mouseClick(visibleOf(w->btn_ImportFile, w->btn_ImportFile_2), Qt::LeftButton);
    if (!waitFor([&] { return visibleOf(w->btn_OpenRecently, w->btn_OpenRecentlyGcodeV)->isVisible(); }))
        return fail("Open did not show");
    QTest::mouseClick(visibleOf(w->btn_OpenRecently, w->btn_OpenRecentlyGcodeV), Qt::LeftButton);
    if (!waitFor([w] {
            return w->objectPreview->container().expandedObjects().size() == 1 && !w->modelOpenFlow().busy
                   && w->btn_Export->isEnabled();
        }))
        return fail("the model was not on the plate");

    QTest::mouseClick(w->btn_Export, Qt::LeftButton);  // PREPARE
    QPushButton *save = nullptr;
    if (!waitFor([&] {
            save = visibleOf(w->btn_SaveFile_2, w->btn_SaveFile);
            return w->isSliced && save->isVisible() && save->isEnabled();
        }))
        return fail("the slice was not shown with Save");

    // Save, under the name the user gives.
    w->printSaveDialogAnswer = [destination](const QStringList &, const QString &) { return destination; };
    QFile(marker).open(QIODevice::WriteOnly);
    QTest::mouseClick(save, Qt::LeftButton);
    if (!waitFor([&] { return QFile::exists(destination) || printFileErrors > 0 || !saveFailures.isEmpty(); }))
        return fail("the save neither ended nor failed");
    if (!QFile::exists(destination))
        return fail("the save failed");
    std::printf("saved\n");
    return 0;
}

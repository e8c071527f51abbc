// The window closed while it works, as a user closes it: in the middle of
// PREPARE's slice, of a model tool run by PREPARE, of a clone, of a model's
// repair, of a large G-code's parse. Each time the work must end promptly
// without doing anything more (no engine call, no paste, no repaired mesh
// taken, no toolpaths built), and what the close releases must be released
// only once the work has returned.
//
// A close is once per process: ctest runs each row in a process of its own
// ("closeDuringWork:<row>"). The tests run with MALLOC_PERTURB_ set, so a
// read of released memory shows.
#include "../panel_support/PanelPrinter.h"
#include "../support/TestBounds.h"
#include "../support/UnexpectedNotices.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProcessState.h"
#include "files/core/ModelOpenFlow.h"
#include "files/core/RecentFileRecord.h"
#include "scene/ObjectContainer.h"
#include "slicing/run/CellularThread.h"
#include "slicing/run/EngineCalls.h"
#include "slicing/run/SlicerThread.h"
#include "view/openGLWidget.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <functional>

namespace {

// How soon after the close the interrupted work must have returned.
const qint64 kReturnBoundMs = voz::test::testBoundMs(2000);

// An STL cube of `size` mm with its top missing: the mesh check finds the
// hole and offers the repair.
QByteArray openBoxStl(float size)
{
    const float s = size;
    const float v[8][3] = {{0, 0, 0}, {s, 0, 0}, {s, s, 0}, {0, s, 0}, {0, 0, s}, {s, 0, s}, {s, s, s}, {0, s, s}};
    const int faces[10][3] = {{0, 2, 1}, {0, 3, 2}, {0, 1, 5}, {0, 5, 4}, {1, 2, 6},
                              {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    QByteArray text = "solid open\n";
    for (const auto &f : faces) {
        text += " facet normal 0 0 0\n  outer loop\n";
        for (int c : f)
            text += QByteArray("   vertex ") + QByteArray::number(v[c][0]) + ' ' + QByteArray::number(v[c][1]) + ' '
                    + QByteArray::number(v[c][2]) + '\n';
        text += "  endloop\n endfacet\n";
    }
    return text + "endsolid open\n";
}

// A plain G-code of many short moves over many layers, `megabytes` large:
// its parse runs on a worker while the window waits.
QByteArray largeGcode(int megabytes)
{
    QByteArray text = "; machine = ts1MW0A0\n; total_layers = 400\nG21\nG90\nM82\nG28\n";
    text.reserve(megabytes << 20);
    int layer = 0;
    while (text.size() < (megabytes << 20)) {
        text += "G1 Z" + QByteArray::number(0.2 * ++layer, 'f', 2) + " F600\n";
        for (int i = 0; i < 400; ++i)
            text += "G1 X" + QByteArray::number(10 + (i % 40), 'f', 1) + " Y" + QByteArray::number(10 + i / 10, 'f', 1)
                    + " E" + QByteArray::number(layer * 10 + i * 0.02, 'f', 4) + "\n";
    }
    return text;
}

// A binary STL of a sphere of about `triangles` triangles, large enough
// that its save runs on a worker for a while.
QByteArray sphereStl(int triangles)
{
    const int segments = 500;
    const int rings = std::max(3, triangles / (2 * segments));
    const float r = 30;
    auto at = [&](int i, int j) {
        const double t = M_PI * i / rings, p = 2 * M_PI * j / segments;
        return QVector3D(float(r * std::sin(t) * std::cos(p)), float(r * std::sin(t) * std::sin(p)),
                         float(r * std::cos(t) + r));
    };
    QByteArray data(80, ' ');
    QByteArray facets;
    quint32 count = 0;
    auto facet = [&](const QVector3D &a, const QVector3D &b, const QVector3D &c) {
        const float values[12] = {0, 0, 0, a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), c.x(), c.y(), c.z()};
        facets.append(reinterpret_cast<const char *>(values), sizeof(values));
        facets.append(2, '\0');
        ++count;
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            const int k = (j + 1) % segments;
            if (i > 0)
                facet(at(i, j), at(i, k), at(i + 1, j));
            if (i < rings - 1)
                facet(at(i, k), at(i + 1, k), at(i + 1, j));
        }
    data.append(reinterpret_cast<const char *>(&count), 4);
    return data + facets;
}

} // namespace

class CloseDuringWorkTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    QTemporaryDir dir;

    // What the fakes saw, and when the close came.
    QStringList engineCalls;
    std::atomic<bool> engineStop {false};
    std::atomic<bool> toolStarted {false};
    bool closed = false;
    bool closeAccepted = false;
    int objectsAtClose = -1;
    QElapsedTimer clock;
    qint64 closedAt = -1;
    // Notices no row expects: each fails the row that met it.
    UnexpectedNotices unexpected;

    void closeNow()
    {
        if (closed)
            return;
        closed = true;
        objectsAtClose = int(w->objectPreview->container().expandedObjects().size());
        engineCalls << QStringLiteral("-- close");
        closedAt = clock.elapsed();
        closeAccepted = w->close();
    }

    // Closes the window from the event loop as soon as `ready` holds.
    void closeWhen(const std::function<bool()> &ready)
    {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll, ready] {
            if (closed || !ready())
                return;
            poll->stop();
            closeNow();
        });
        poll->start(2);
    }

    void installEngine()
    {
        SliceEngineCalls &c = sliceEngineCalls();
        c.sliceInitial = [this](auto &&...) {
            engineCalls << QStringLiteral("initial");
            return 0;
        };
        c.slice = [this](int *progress) {
            engineCalls << QStringLiteral("slice");
            *progress = 100;
            // Runs until it is told to stop, as a long slice does.
            for (QElapsedTimer running; !engineStop;) {
                if (!running.isValid())
                    running.start();
                if (running.elapsed() > 20000)
                    return -1;
                QThread::msleep(2);
            }
            return -1;
        };
        c.sliceExportMemory = [this](int *progress, QString &text, int) {
            engineCalls << QStringLiteral("export");
            *progress = 100;
            text = QStringLiteral("; machine = x\nG1 Z0.2\nG1 X1 Y1 E1\n");
            return 0;
        };
        c.stopNormal = [this] {
            engineCalls << QStringLiteral("stop");
            engineStop = true;
        };
    }

    // Runs `work` (a click) and checks what every row checks once it has
    // returned: it returned soon after the close, nothing was released under
    // it, and the release then comes from the event loop.
    void runAndClose(const std::function<void()> &work)
    {
        clock.start();
        work();
        const qint64 returnedAt = clock.elapsed();
        QVERIFY2(closed, "the close never came: the work ended before its moment");
        QVERIFY(closeAccepted);
        QVERIFY2(returnedAt - closedAt < kReturnBoundMs,
                 qPrintable(QStringLiteral("the work returned %1 ms after the close").arg(returnedAt - closedAt)));
        QVERIFY2(!voz::programCloseReleased(), "the close released the window's state under the work");
        QTRY_VERIFY_WITH_TIMEOUT(voz::programCloseReleased(), 5000);
        QVERIFY(w->objectPreview->container().expandedObjects().empty());
        QVERIFY(w->texturedModels.isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QGuiApplication::setQuitOnLastWindowClosed(false);
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        unexpected.install(*w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(selectCataloguePrinter(QStringLiteral("ts1MW0A0")));
        w->initialDefault();
        w->BasicMode->click();
    }

    void cleanup()
    {
        QVERIFY2(unexpected.seen.isEmpty(), qPrintable(unexpected.text()));
    }

    void closeDuringWork_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("slice") << "slice";
        QTest::newRow("hollow") << "hollow";
        QTest::newRow("clone") << "clone";
        QTest::newRow("repair") << "repair";
        QTest::newRow("gcode") << "gcode";
        QTest::newRow("save") << "save";
        QTest::newRow("record") << "record";
    }

    void closeDuringWork()
    {
        QFETCH(QString, work);
        installEngine();
        if (work == QLatin1String("slice")) {
            clearPlate(*w);
            QVERIFY(placeBox(*w, QVector3D(20, 20, 20), QPointF(0, 0)));
            w->toolbarChecker();
            // A cellular worker made but whose run has not begun: the close
            // may come between its start and its run, a moment no test can
            // hold open, so it stands here as the window would hold it.
            std::atomic<int> cellularRuns {0};
            meshToolCalls().cellularInfill = [&](float, float, const float *, int, float **, int *, int *) {
                ++cellularRuns;
            };
            CellularThread pendingCellular;
            w->cellularThread = &pendingCellular;
            closeWhen([this] { return engineCalls.contains(QStringLiteral("slice")); });
            runAndClose([this] { w->btn_Export->click(); });
            w->cellularThread = nullptr;
            // Begun after the close, the cellular run skips the library's call.
            pendingCellular.start();
            QVERIFY(pendingCellular.wait(10000));
            QVERIFY(pendingCellular.finished.load());
            QCOMPARE(cellularRuns.load(), 0);
            // The engine was stopped; nothing was asked of it after the close
            // but the stop, and no result was taken.
            const int close = engineCalls.indexOf(QStringLiteral("-- close"));
            QCOMPARE(engineCalls.mid(close + 1).filter(QRegularExpression("^(initial|slice|export)$")), QStringList());
            QVERIFY(engineCalls.contains(QStringLiteral("stop")));
            QVERIFY(!w->isSliced);
        } else if (work == QLatin1String("hollow")) {
            clearPlate(*w);
            QVERIFY(placeBox(*w, QVector3D(20, 20, 20), QPointF(-30, 0)));
            QVERIFY(placeBox(*w, QVector3D(20, 20, 20), QPointF(30, 0)));
            w->toolbarChecker();
            if (!w->chk_lightweight1->isChecked())
                w->btn_lightweight->click();
            QVERIFY(w->chk_lightweight1->isChecked());
            // The hollowing of the first object runs until the close's
            // cancel; the second object's must never begin.
            std::atomic<int> runs {0};
            static float shell[9] = {};
            meshToolCalls().hollow = [&](float, const float *, int, float **out, int *outCount, int *progress) {
                ++runs;
                toolStarted = true;
                for (QElapsedTimer running; !modelToolBuffers.cancelRequested;) {
                    if (!running.isValid())
                        running.start();
                    if (running.elapsed() > 20000)
                        break;
                    QThread::msleep(2);
                }
                *progress = 100;
                *out = shell;
                *outCount = 1;
            };
            closeWhen([this] { return toolStarted.load(); });
            runAndClose([this] { w->btn_Export->click(); });
            QCOMPARE(runs.load(), 1);
            QVERIFY2(!engineCalls.contains(QStringLiteral("initial")), "the engine was called after the close");
        } else if (work == QLatin1String("clone")) {
            clearPlate(*w);
            QVERIFY(placeBox(*w, QVector3D(20, 20, 20), QPointF(0, 0)));
            w->toolbarChecker();
            w->objectPreview->selectAllObjects();
            // The close comes with the first events the clone lets through.
            QTimer::singleShot(0, this, [this] { closeNow(); });
            int objectsAfter = -1;
            runAndClose([&] {
                w->on_btn_CloneFile_clicked();
                objectsAfter = int(w->objectPreview->container().expandedObjects().size());
            });
            QVERIFY2(objectsAfter == objectsAtClose,
                     qPrintable(QStringLiteral("%1 objects when the close came, %2 when the clone returned")
                                    .arg(objectsAtClose)
                                    .arg(objectsAfter)));
        } else if (work == QLatin1String("repair")) {
            clearPlate(*w);
            const QString path = dir.filePath(QStringLiteral("open.stl"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(openBoxStl(20));
            file.close();
            // YES to the repair; the repair takes a while, and its result
            // must not reach the plate once the window has closed.
            QList<int> meshNotices;
            w->meshNoticeAnswer = [&meshNotices](int kind) {
                meshNotices << kind;
                return 1;
            };
            std::atomic<bool> repairDone {false};
            static float repaired[9 * 12] = {};
            meshToolCalls().repair = [&](float **, int *, float **out, int *outCount, int *progress) {
                toolStarted = true;
                QThread::msleep(300);
                *progress = 100;
                *out = repaired;
                *outCount = 12;
                repairDone = true;
            };
            closeWhen([this] { return toolStarted.load(); });
            w->addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
            runAndClose([this] { w->on_btn_OpenRecently_clicked(); });
            QCOMPARE(meshNotices, QList<int>{0});  // the repair offered
            QVERIFY(repairDone);
            QCOMPARE(objectsAtClose, 0);
        } else if (work == QLatin1String("gcode")) {
            const QString path = dir.filePath(QStringLiteral("large.gcode"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(largeGcode(24));
            file.close();
            // The drawers are made just before the parse begins: the close
            // comes in the parse's wait.
            closeWhen([this] { return !w->viewParsers.isEmpty(); });
            w->addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
            runAndClose([this] { w->on_btn_OpenRecently_clicked(); });
            QCOMPARE(w->lastLayerCount, 0);
        } else if (work == QLatin1String("save")) {
            // A save is not cut: the window stays, says why, lets the save
            // end and then closes by itself.
            const QString model = dir.filePath(QStringLiteral("sphere.stl"));
            QFile file(model);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(sphereStl(600000));
            file.close();
            // The repair the mesh check offers is declined.
            QList<int> meshNotices;
            w->meshNoticeAnswer = [&meshNotices](int kind) {
                meshNotices << kind;
                return 0;
            };
            w->addFileDialogAnswer = [model](const QString &, const QString &) { return model; };
            w->on_btn_OpenRecently_clicked();
            QCOMPARE(meshNotices, QList<int>{0});
            QCOMPARE(int(w->objectPreview->container().expandedObjects().size()), 1);
            const QString destination = dir.filePath(QStringLiteral("saved.stl"));
            w->modelSaveDialogAnswer = [&](QString &selected, const QString &) {
                selected = QStringLiteral("STL Files (*.stl)");
                return destination;
            };
            bool stayed = false;
            QString said;
            closeWhen([&] { return voz::uncuttableWorkRunning(); });
            auto *look = new QTimer(this);
            connect(look, &QTimer::timeout, this, [&, look] {
                if (!closed)
                    return;
                look->stop();
                stayed = w->isVisible() && !w->closing;
                if (auto *notice = w->closeWaitNotice.data())
                    said = notice->isVisible() ? notice->text() : QString();
            });
            look->start(1);
            clock.start();
            w->btn_SaveFile->click();
            QVERIFY2(closed, "the save ended before the close came");
            QVERIFY2(!closeAccepted && stayed, "the window closed in the middle of the save");
            QCOMPARE(said, QStringLiteral("The file is being saved. The program will close when it is done."));
            QVERIFY(w->modelSaveCompleted);
            QVERIFY(QFileInfo(destination).size() > 1000000);
            // Then the window closes by itself.
            QTRY_VERIFY_WITH_TIMEOUT(voz::programCloseReleased(), 10000);
            QVERIFY(!w->isVisible());
        } else if (work == QLatin1String("record")) {
            // An open is recorded in the recent files once it is on the
            // plate, with a picture of it; a large model's picture takes
            // several paints. A close meanwhile leaves the record as it was:
            // never an entry without its picture.
            const QString model = dir.filePath(QStringLiteral("sphere.stl"));
            QFile file(model);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(sphereStl(600000));
            file.close();
            w->meshNoticeAnswer = [](int) { return 0; };
            w->addFileDialogAnswer = [model](const QString &, const QString &) { return model; };
            closeWhen([this] { return w->objectPreview->screenshotRequest.pending; });
            clock.start();
            w->on_btn_OpenRecently_clicked();
            QTRY_VERIFY_WITH_TIMEOUT(closed, 20000);
            QVERIFY(closeAccepted);
            QTRY_VERIFY_WITH_TIMEOUT(voz::programCloseReleased(), 5000);
            const RecentFileRecord record(dataFolder);
            QCOMPARE(record.paths(), QStringList());
            QCOMPARE(record.previewImages(), QStringList());
        } else {
            QFAIL("unknown row");
        }
    }
};

QTEST_MAIN(CloseDuringWorkTest)
#include "test_close_during_work.moc"

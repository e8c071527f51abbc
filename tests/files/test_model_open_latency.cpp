// A large model opened as a user opens it keeps the window answering: a
// timer of the event loop, every 20 ms, notes the longest work between ticks
// while the file is read, checked, repaired (the mesh-repair question
// answered Yes), put on the plate, drawn and pictured for the recent-file
// record, and the preview's programs are readied for the first PREPARE.
// Before the model's records, its checked mesh and its frames were made in
// bounded steps, the window stood still for seconds at a time.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "files/core/MeshToolsPreload.h"
#include "files/core/ModelOpenFlow.h"
#include "files/core/RecentFileRecord.h"
#include "preview/openGLGCodeWidget.h"
#include "scene/ObjectContainer.h"
#include "tests/support/UserRoad.h"
#include "tests/view/BoxStl.h"
#include "view/openGLWidget.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>
#include <ctime>

namespace {

// A sphere of rings of quads, two triangles each, closed at the poles by
// triangles with two corners on the pole: the mesh check finds them and
// asks to repair the model.
std::vector<StlTriangle> sphereTriangles(int segments, int rings)
{
    auto point = [&](int ring, int segment) {
        const double polar = M_PI * ring / (rings - 1), azimuth = 2 * M_PI * segment / segments;
        return QVector3D(float(50 * std::sin(polar) * std::cos(azimuth)),
                         float(50 * std::sin(polar) * std::sin(azimuth)), float(50 * std::cos(polar)));
    };
    std::vector<StlTriangle> out;
    out.reserve(std::size_t(2 * segments * (rings - 1)));
    for (int r = 0; r < rings - 1; ++r)
        for (int s = 0; s < segments; ++s) {
            const QVector3D a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
            out.push_back({a, b, c});
            out.push_back({a, c, d});
        }
    return out;
}

// The longest stretch of work the window's thread did between two ticks of a
// 20 ms timer, counted in that thread's own processor time: on a loaded
// machine the ticks come late because other processes run, not because the
// window's thread holds on to its work, and only the latter is the fault.
// Each tick also notes the first at which the toolpath view's page was laid
// out at the shown page's size, and the first at which its programs had
// drawn (both made while the window is idle, for the first PREPARE).
class EventLoopGapProbe
{
public:
    EventLoopGapProbe(const std::function<bool()> &laidOut, const std::function<bool()> &drawn)
    {
        QObject::connect(&m_tick, &QTimer::timeout, [this, laidOut, drawn] {
            const qint64 now = threadCpuMs();
            m_longest = std::max(m_longest, now - m_lastTickCpu);
            m_lastTickCpu = now;
            m_longestWall = std::max(m_longestWall, m_sinceTick.restart());
            ++m_ticks;
            if (m_laidOutTick < 0 && laidOut())
                m_laidOutTick = m_ticks;
            if (m_programsTick < 0 && drawn())
                m_programsTick = m_ticks;
        });
        m_lastTickCpu = threadCpuMs();
        m_sinceTick.start();
        m_tick.start(20);
    }
    qint64 longestMs() const { return m_longest; }
    qint64 longestWallMs() const { return m_longestWall; }
    int laidOutTick() const { return m_laidOutTick; }
    int programsTick() const { return m_programsTick; }

private:
    static qint64 threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }

    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_lastTickCpu = 0;
    qint64 m_longest = 0;
    qint64 m_longestWall = 0;
    int m_ticks = 0;
    int m_laidOutTick = -1;
    int m_programsTick = -1;
};

} // namespace

class ModelOpenLatencyTest : public QObject
{
    Q_OBJECT
    PrinterConnection facade;
    RedEzuzaru *window = nullptr;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // Consent given and a printer chosen on an earlier run: the start
        // neither asks nor waits.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue("OfflinePrinter", "Vorevoz mini w+");
        facade.initializePlugin();
        window = facade.mainWindow();
        QVERIFY(window);
        window->noticeAnswer = [](int, int) { return 0; };
        window->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        waitForMeshToolsPreload();
    }

    void largeModelOpensWithoutFreezingTheWindow()
    {
        // A million and a half triangles: seconds of work on the window's thread if it
        // were done there in one go.
        const QString path = dir.filePath(QStringLiteral("sphere.stl"));
        QVERIFY(writeBinaryStl(path, sphereTriangles(1200, 626)));
        window->addFileDialogAnswer = [path](const QString &, const QString &) { return path; };
        int asked = 0;
        window->meshNoticeAnswer = [&asked](int kind) {
            ++asked;
            return kind == 0 ? 1 : 0;  // Yes, repair it
        };
        // Import, then Open in the panel it shows.
        QTRY_VERIFY(window->btn_ImportFile->isVisible());
        UserRoad::click(window->btn_ImportFile);
        QTRY_VERIFY(window->btn_OpenRecently->isVisible());

        const auto laidOut = [this] {
            const QWidget *shown = window->showObject->currentWidget();
            return shown && shown != window->GLView && window->GLView->size() == shown->size();
        };
        const auto drawn = [this] { return window->glwVisualizer->programsDrawn(); };
        // Nothing has needed the toolpath view's page yet.
        QVERIFY(!laidOut() && !drawn());
        EventLoopGapProbe probe(laidOut, drawn);
        UserRoad::click(window->btn_OpenRecently);
        QCOMPARE(asked, 1);
        QVERIFY(window->modelOpenFlow().modelRepaired);
        QCOMPARE(window->objectPreview->container().objects().size(), std::size_t(1));
        // The recent-file record's picture comes after the open; then the
        // frame is drawn to its end.
        QTRY_COMPARE_WITH_TIMEOUT(RecentFileRecord(dataFolder).previewImages().size(), 1, 120000);
        // The preview's page and programs are made once the window is idle,
        // each in a turn of its own: together they hold the thread long on a
        // busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(window->glwVisualizer->programsDrawn(), 120000);
        QTest::qWait(1500);
        qInfo("longest work between two ticks: %lld ms of the thread's time, %lld ms of the clock",
              probe.longestMs(), probe.longestWallMs());
        QVERIFY(probe.laidOutTick() > 0);
        QVERIFY2(probe.programsTick() > probe.laidOutTick(),
                 "the preview's page and its programs' first draws were made in one stretch");
        QVERIFY2(probe.longestMs() < 1000, qPrintable(QStringLiteral("the window's thread worked %1 ms without answering")
                                                          .arg(probe.longestMs())));
    }
};

QTEST_MAIN(ModelOpenLatencyTest)
#include "test_model_open_latency.moc"

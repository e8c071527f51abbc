// The mesh-tools bridge against a missing library and against a library with
// only some entry points.

#include "controller/core/EngineLibrary.h"
#include "controller/mesh/MeshBridge.h"

#include <QTemporaryDir>
#include <QtTest>

using reruz::MeshBridge;

namespace {

// Qt takes a plain function as message handler, which cannot capture a test object, so the
// messages gather at file level.
QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

} // namespace

// Each test points EngineLibrary at a folder before it creates its MeshBridge, and reads the
// bridge's debug output from g_messages.
class MeshBridgeTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_messages.clear();
        qInstallMessageHandler(collect);
    }
    // Runs even after a failed check has left the test early, so neither the handler nor the
    // folder override reaches the next test.
    void cleanup()
    {
        qInstallMessageHandler(nullptr);
        EngineLibrary::setApplicationFolderForTesting(QString());
    }

    void missingLibraryFailsSilently()
    {
        QTemporaryDir empty;
        EngineLibrary::setApplicationFolderForTesting(empty.path());
        MeshBridge bridge;
        float soup[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        float *in = soup;
        int count = 1;
        // The odd pointer, 7 and 33 are sentinels: if a failing call wrote to its outputs, the
        // comparisons below would show it. The pointer is only compared here, never read through.
        float *out = reinterpret_cast<float *>(0x1);
        int outCount = 7;
        int progress = 33;
        QCOMPARE(bridge.meshPreprocessorFromData(&in, &count, &out, &outCount, &progress), -1);
        QCOMPARE(bridge.decompositionUniformPreview(4, soup, 1, nullptr, nullptr, nullptr, nullptr), -1);
        QCOMPARE(bridge.decompositionAutoPreview(soup, 1, nullptr, nullptr, nullptr, nullptr), -1);
        // This preview reports failure as false, where the other two previews return -1.
        QCOMPARE(bridge.lampshadePreview(4.0f, soup, 1, nullptr, nullptr, nullptr, nullptr), false);
        QCOMPARE(bridge.saveasObjFromDataDoublePrecision("/tmp/x.obj", nullptr, nullptr, nullptr, nullptr, 0), -1);
        double rotation[3] = {0, 0, 0};
        QCOMPARE(bridge.orientationOptimization(soup, 1, rotation, 2), -1);
        bridge.hollowFromData(4.0f, soup, 1, &out, &outCount, &progress);
        bridge.freeVertexArray();
        QCOMPARE(out, reinterpret_cast<float *>(0x1));
        QCOMPARE(outCount, 7);
        QCOMPARE(progress, 33);
        QCOMPARE(g_messages, QStringList());
    }

    void missingEntryPoints()
    {
        EngineLibrary::setApplicationFolderForTesting(FAKE_MESH_TOOLS_DIR);
        MeshBridge bridge;
        float soup[9] = {};
        float *in = soup;
        int count = 1, outCount = 5, progress = 9;
        float *out = nullptr;
        // Entry points without a debug line stay silent.
        QCOMPARE(bridge.meshPreprocessorFromData(&in, &count, &out, &outCount, &progress), 0);
        double rotation[3] = {};
        // The same call also gives -1 without a library, whereas the preprocessor above changes
        // from -1 to 0 once the library is there.
        QCOMPARE(bridge.orientationOptimization(soup, 1, rotation, 0), -1);
        QCOMPARE(g_messages, QStringList());
        // Hollowing has no return value here, so its debug line and the untouched counts are the
        // only signs of failure.
        bridge.hollowFromData(4.0f, soup, 1, &out, &outCount, &progress);
        QCOMPARE(g_messages, QStringList {"------Hollowfailed---------"});
        QCOMPARE(outCount, 5);
        QCOMPARE(progress, 9);
        // Emptied so that the last comparison sees just the two calls below, in call order.
        g_messages.clear();
        bridge.cellularInfillFromData(4.0f, 20.0f, soup, 1, &out, &outCount, &progress);
        QCOMPARE(bridge.decompositionAutoPreview(soup, 1, nullptr, nullptr, nullptr, nullptr), 0);
        QCOMPARE(g_messages, (QStringList {"------Cellfailed---------", "-----DecompositionAutoPreviewfailed---------"}));
    }

    void argumentsReachTheEntryPoints()
    {
        EngineLibrary::setApplicationFolderForTesting(FAKE_MESH_TOOLS_DIR);
        MeshBridge bridge;
        // Two facets of nine floats each, matching the count of 2 passed below.
        float soup[18] = {};
        int parts = 0, progress = 0;
        bridge.decompositionAutoFromData(150, 151, soup, nullptr, nullptr, nullptr, 2, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, &parts, &progress);
        QCOMPARE(parts, 5);
        // The expected progress packs three arguments into separate digits: 2, 150 and 151 give
        // 2150151. Swapping the two sizes would give 2151150, which is why they differ by one.
        QCOMPARE(progress, 2 * 1000000 + 150 * 1000 + 151);
        // The uniform form passes its own level through; twice in a row both calls arrive.
        for (int level : {4, 3}) {
            bridge.decompositionUniformFromData(level, 150, 150, soup, nullptr, nullptr, nullptr, 2, nullptr,
                                                nullptr, nullptr, nullptr, nullptr, &parts, &progress);
            // parts holds 5 before the loop and 4 before the second pass, so a call that wrote
            // nothing would fail here.
            QCOMPARE(parts, level);
        }
        // The failure results seen above are -1 and 0, so 60 shows that the entry point's own
        // answer comes back.
        QCOMPARE(bridge.decompositionUniformPreview(6, soup, 2, nullptr, nullptr, nullptr, nullptr), 60);
        // The OBJ export reports the entry point's failure.
        QCOMPARE(bridge.saveasObjFromDataDoublePrecision("/tmp/x.obj", nullptr, nullptr, nullptr, nullptr, 0), -1);
        // The whole list is compared, so this also proves that the decomposition calls above
        // logged nothing.
        QCOMPARE(g_messages, QStringList {"------saveasObjFromData---------"});
    }
};

QTEST_GUILESS_MAIN(MeshBridgeTest)
#include "test_mesh_bridge.moc"

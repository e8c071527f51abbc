// A model or a shown print file saved from the window onto a disk that takes
// no file: a folder on a read-only file system, and a full disk. The user is
// told what happened, in every model format and for ".3w" and ".3cp" print
// files, and the workspace does not count as saved.
//
// Both disks are file systems mounted in a mount namespace of this process's
// own (entered before any thread starts), so nothing is seen outside it and
// everything goes when the test ends; root cannot be stopped by a folder's
// permissions alone.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "dialogs/FeedBack.h"
#include "files/core/ModelOpenFlow.h"
#include "tests/panel_support/PanelPrinter.h"
#include "tests/support/OwnMountNamespace.h"
#include "tests/support/SlicingEngine.h"
#include "scene/Shape.h"
#include "tests/view/BoxStl.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool ownMountNamespace = false;

// A sphere of some 2,400 triangles: larger than the full disk's last bytes in
// every format.
std::vector<StlTriangle> sphere()
{
    return sphereTriangles(20, 48, 25);
}

} // namespace

class ModelSaveFailureTest : public QObject
{
    Q_OBJECT
    PrinterConnection facade;
    RedEzuzaru *window = nullptr;
    QTemporaryDir dir;
    QString readOnlyFolder, fullFolder;
    QString slicedFor;  // the printer whose slice is shown
    QList<QPair<int, int>> notices;
    QStringList failures;

private slots:
    void initTestCase()
    {
        if (!ownMountNamespace)
            QSKIP("no mount namespace of the test's own here");
        readOnlyFolder = dir.filePath(QStringLiteral("read-only"));
        fullFolder = dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(readOnlyFolder) && QDir().mkpath(fullFolder));
        QVERIFY(voz::test::mountSmallDisk(readOnlyFolder, "64k", true));
        QVERIFY(voz::test::mountSmallDisk(fullFolder, "64k"));
        voz::test::fillDisk(fullFolder);

        facade.initializePlugin();
        window = facade.mainWindow();
        QVERIFY(window);
        window->meshNoticeAnswer = [](int) { return 0; };  // an open mesh: not repaired
        window->noticeAnswer = [this](int type, int kind) {
            notices.append({type, kind});
            return 0;
        };
        window->saveFailureShown = [this](const QString &text) { failures << text; };
        window->printFileErrorShown = [this](int message, int code) {
            failures << QStringLiteral("print file error %1, %2").arg(message).arg(code);
        };
        window->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        // Start-up as the program runs it, with consent given and a printer
        // chosen before: it waits for nothing and wires the whole window.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue("OfflinePrinter", "Vorevoz mini w");
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->renderPreview();
        const QString model = dir.filePath(QStringLiteral("ball.stl"));
        QVERIFY(writeBinaryStl(model, sphere()));
        window->addFileDialogAnswer = [model](const QString &, const QString &) { return model; };
        window->on_btn_OpenRecently_clicked();
        QCOMPARE(window->objectPreview->container().expandedObjects().size(), std::size_t(1));

    }

    void cleanupTestCase()
    {
        if (!readOnlyFolder.isEmpty())
            voz::test::unmountDisk(readOnlyFolder);
        if (!fullFolder.isEmpty())
            voz::test::unmountDisk(fullFolder);
    }

    void saysWhyTheDiskTookNoFile_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("why");
        const QString readOnly = QStringLiteral("the folder cannot be written to.");
        const QString full = QStringLiteral("the disk is full.");
        for (const char *filter : {"STL Files (*.stl)", "OBJ Files (*.obj)", "PLY Files (*.ply)", "AMF Files (*.amf)"}) {
            const QByteArray format = QByteArray(filter).left(3);
            QTest::newRow(format + ", read-only folder") << filter << false << readOnly;
            QTest::newRow(format + ", full disk") << filter << true << full;
        }
    }

    void saysWhyTheDiskTookNoFile()
    {
        QFETCH(QString, filter);
        QFETCH(bool, full);
        QFETCH(QString, why);
        const QString format = filter.left(3).toLower();
        const QString destination = (full ? fullFolder : readOnlyFolder) + QStringLiteral("/ball.") + format;
        window->modelSaveDialogAnswer = [&](QString &selected, const QString &) {
            selected = filter;
            return destination;
        };
        notices.clear();
        failures.clear();
        QVERIFY(window->btn_SaveFile->isEnabled());
        window->btn_SaveFile->click();

        QCOMPARE(failures, QStringList{QStringLiteral("The model could not be saved to %1: %2")
                                           .arg(QDir::toNativeSeparators(destination), why)});
        QVERIFY(!notices.contains(qMakePair(4, 1)));  // not "Cannot save with this file format"
        QVERIFY(!window->modelSaveCompleted);
        QVERIFY(!QFile::exists(destination));
        QVERIFY(window->btn_SaveFile->isEnabled());
    }

    // The plate sliced with PREPARE and saved with SAVE: a ".3w" print file,
    // and a colour package on a printer that makes them.
    void printFileSaysWhyTheDiskTookNoFile_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("why");
        const QString readOnly = QStringLiteral("the folder cannot be written to.");
        const QString full = QStringLiteral("the disk is full.");
        const struct
        {
            const char *printer, *format;
        } prints[] = {{"ts1MW0A0", "3w"}, {"ts1SW0A0", "3cp"}};
        for (const auto &print : prints) {
            QTest::newRow(QByteArray(print.format) + ", read-only folder")
                << print.printer << print.format << false << readOnly;
            QTest::newRow(QByteArray(print.format) + ", full disk") << print.printer << print.format << true << full;
        }
    }

    void printFileSaysWhyTheDiskTookNoFile()
    {
        QFETCH(QString, printer);
        QFETCH(QString, format);
        QFETCH(bool, full);
        QFETCH(QString, why);
        VOZ_REQUIRE_SLICING_ENGINE();
        if (slicedFor != printer) {
            if (window->printFileShown)
                window->btn_Cancel->click();  // BACK to the plate
            QVERIFY(selectCataloguePrinter(printer));
            window->initialDefault();
            window->toolbarChecker();
            QVERIFY(window->btn_Export->isEnabled());
            window->btn_Export->click();
            QVERIFY(window->isSliced);
            slicedFor = printer;
        }
        const QString destination = (full ? fullFolder : readOnlyFolder) + QStringLiteral("/ball.") + format;
        window->printSaveDialogAnswer = [&](const QStringList &, const QString &) { return destination; };
        failures.clear();
        QVERIFY(window->btn_SaveFile_2->isEnabled());
        window->btn_SaveFile_2->click();
        QCOMPARE(failures, QStringList{QStringLiteral("The print file could not be saved to %1: %2")
                                           .arg(QDir::toNativeSeparators(destination), why)});
        QVERIFY(!QFile::exists(destination));
        QVERIFY(window->btn_SaveFile_2->isEnabled());
    }
};

int main(int argc, char **argv)
{
    ownMountNamespace = voz::test::enterOwnMountNamespace();
    QApplication app(argc, argv);
    ModelSaveFailureTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_model_save_failure.moc"

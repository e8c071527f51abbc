// Loading models into the build-plate view: STL objects standing on the plate,
// multi-object files keeping their relative heights, merging into one group,
// and the size prompt for tiny and oversized models. No GL is needed: objects
// upload their buffers only when first drawn.

#include "BoxStl.h"
#include "dialogs/FeedBack.h"
#include "modelio/RODIzezIzavozirIzivo.h"
#include "modelio/STLfile.h"
#include "scene/Shape.h"
#include "view/openGLWidget.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

QtMessageHandler defaultHandler = nullptr;
void quietDebug(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg)
        defaultHandler(type, context, message);
}

bool near(const QVector3D &a, const QVector3D &b, float tolerance = 0.02f)
{
    return (a - b).length() <= tolerance;
}

QVector3D boxSize(Shape *s)
{
    s->updateBoundingBox();
    return s->bounds().maxCorner() - s->bounds().minCorner();
}

RODIzezIzavozirIzivo *boxRecord(const QVector3D &mn, const QVector3D &mx, const QString &name, int index)
{
    auto *r = new RODIzezIzavozirIzivo;
    for (const StlTriangle &t : boxTriangles(mn, mx)) {
        for (const QVector3D &p : {t.a, t.b, t.c}) {
            r->positions.push_back(p);
            r->normals.push_back(QVector3D::normal(t.a, t.b, t.c));
            r->colors.push_back(QVector4D(1, 0, 0, 1));
        }
    }
    r->color = Qt::red;
    r->text = name;
    r->objectIndex = index;
    return r;
}

// Prompts seen by the view, answered with a fixed choice.
struct PromptLog
{
    int choice = 99;
    QList<int> pages;
    QList<QVector3D> original, autoScaled, inch;
    std::function<int(FeedBack &)> runner()
    {
        return [this](FeedBack &dialog) {
            pages.append(dialog.pageType());
            original.append(dialog.originalSize());
            autoScaled.append(dialog.autoScaledSize());
            inch.append(dialog.inchScaledSize());
            return choice;
        };
    }
};

} // namespace

class TestViewLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stlStandsOnThePlateUnselected();
    void tinyModelPromptSizes_data();
    void tinyModelPromptSizes();
    void tinyModelChoices_data();
    void tinyModelChoices();
    void oversizedModelIsScaledToFit();
    void multiObjectFileKeepsRelativeHeights();
    void suiteRecordsKeepTheirPlaces();
    void groupFlagMergesIntoOneGroup();
    void unknownKindAddsNothing();

private:
    Shape *loadStl(openGLWidget &view, const QVector3D &mn, const QVector3D &mx);
    QTemporaryDir m_folder;
};

void TestViewLoading::initTestCase()
{
    defaultHandler = qInstallMessageHandler(quietDebug);
    QVERIFY(m_folder.isValid());
}

Shape *TestViewLoading::loadStl(openGLWidget &view, const QVector3D &mn, const QVector3D &mx)
{
    const QString path = m_folder.path() + QStringLiteral("/model.stl");
    if (!writeBinaryStl(path, boxTriangles(mn, mx)))
        return nullptr;
    STLfile file;
    file.loadFile(path);
    view.setFileExtension(QStringLiteral("STL"));
    const std::size_t before = view.container().objects().size();
    view.renderFile(&file);
    const std::vector<Shape *> objects = view.container().objects();
    return objects.size() > before ? objects.back() : nullptr;
}

void TestViewLoading::stlStandsOnThePlateUnselected()
{
    openGLWidget view;
    view.setAutoScaleSmallModels(false);
    Shape *box = loadStl(view, QVector3D(10, 20, 30), QVector3D(50, 40, 70));
    QVERIFY(box);
    box->updateBoundingBox();
    QVERIFY(near(box->bounds().minCorner(), QVector3D(-20, -10, 0)));
    QVERIFY(near(boxSize(box), QVector3D(40, 20, 40)));
    QCOMPARE(box->shapeType(), int(Shape::Model));
    QVERIFY(!box->isSuppressed());
    QCOMPARE(box->vertexColors().size(), std::size_t(36));
    QVERIFY(view.container().selectedObjects().empty());
}

void TestViewLoading::tinyModelPromptSizes_data()
{
    QTest::addColumn<QVector3D>("size");
    QTest::addColumn<QVector3D>("autoScaled");
    QTest::addColumn<QVector3D>("inch");
    QTest::newRow("10 x 5 x 2") << QVector3D(10, 5, 2) << QVector3D(50, 25, 10) << QVector3D(150, 75, 30);
    QTest::newRow("cube 10") << QVector3D(10, 10, 10) << QVector3D(50, 50, 50) << QVector3D(150, 150, 150);
    QTest::newRow("fits in inches") << QVector3D(2, 3, 4) << QVector3D(25, 37.5f, 50)
                                    << QVector3D(50.8f, 76.2f, 101.6f);
}

void TestViewLoading::tinyModelPromptSizes()
{
    QFETCH(QVector3D, size);
    QFETCH(QVector3D, autoScaled);
    QFETCH(QVector3D, inch);
    openGLWidget view;
    PromptLog prompts;
    view.setScalePromptRunner(prompts.runner());
    QVERIFY(loadStl(view, QVector3D(0, 0, 0), size));
    QCOMPARE(prompts.pages, QList<int>{5});
    QVERIFY(near(prompts.original.first(), size));
    QVERIFY2(near(prompts.autoScaled.first(), autoScaled), "auto size");
    QVERIFY2(near(prompts.inch.first(), inch), "inch size");
}

void TestViewLoading::tinyModelChoices_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("zoneCode");
    QTest::addColumn<int>("printerType");
    QTest::addColumn<QVector3D>("size");
    QTest::addColumn<QVector3D>("centre");
    QTest::addColumn<QString>("unit");
    QTest::newRow("auto, zone 0, type 0") << 0 << 0 << 0 << QVector3D(50, 25, 10) << QVector3D(-25, 0, 5) << "mm";
    QTest::newRow("auto, zone 0, type 1") << 0 << 0 << 1 << QVector3D(50, 25, 10) << QVector3D(25, 0, 5) << "mm";
    QTest::newRow("auto, no zone") << 0 << 1 << 0 << QVector3D(50, 25, 10) << QVector3D(0, 0, 5) << "mm";
    QTest::newRow("inches") << 3 << 1 << 0 << QVector3D(150, 75, 30) << QVector3D(0, 0, 15) << "inch";
    QTest::newRow("no") << 1 << 0 << 0 << QVector3D(10, 5, 2) << QVector3D(0, 0, 1) << "mm";
    QTest::newRow("closed") << 99 << 0 << 0 << QVector3D(10, 5, 2) << QVector3D(0, 0, 1) << "mm";
}

void TestViewLoading::tinyModelChoices()
{
    QFETCH(int, choice);
    QFETCH(int, zoneCode);
    QFETCH(int, printerType);
    QFETCH(QVector3D, size);
    QFETCH(QVector3D, centre);
    QFETCH(QString, unit);
    openGLWidget view;
    view.setDualDisableZone(zoneCode, 0, 0, 150, 150, 0, false, printerType);
    PromptLog prompts;
    prompts.choice = choice;
    view.setScalePromptRunner(prompts.runner());
    QSignalSpy mm(&view, &openGLWidget::SIGNAL_DisplayUnitMM);
    QSignalSpy inch(&view, &openGLWidget::SIGNAL_DisplayUnitInch);
    Shape *box = loadStl(view, QVector3D(0, 0, 0), QVector3D(10, 5, 2));
    QVERIFY(box);
    QVERIFY2(near(boxSize(box), size), "size");
    QVERIFY2(near(box->bounds().center(), centre), "placement");
    QCOMPARE(view.container().unitText, unit);
    QCOMPARE(mm.count(), choice == 0 ? 1 : 0);
    QCOMPARE(inch.count(), choice == 3 ? 1 : 0);
    QCOMPARE(view.gridStyle(), choice == 3 ? 2 : 0);
}

void TestViewLoading::oversizedModelIsScaledToFit()
{
    for (int zoneCode : {0, 1}) {
        openGLWidget view;
        view.setBuildVolume(200, 200, 150);
        view.setDualDisableZone(zoneCode, 0, 0, 200, 200, 0, false, 0);
        PromptLog prompts;
        prompts.choice = 0;
        view.setScalePromptRunner(prompts.runner());
        Shape *box = loadStl(view, QVector3D(0, 0, 0), QVector3D(300, 100, 50));
        QVERIFY(box);
        QCOMPARE(prompts.pages, QList<int>{6});
        QVERIFY(near(box->sizeProportion(), QVector3D(1, 0.33f, 0.17f), 1e-5f));
        QVERIFY2(near(boxSize(box), QVector3D(300 * 0.666f, 100 * 0.666f, 25)), "scaled by 0.666, 0.666, 0.5");
        const QVector3D c = box->bounds().center();
        QVERIFY2(near(c, QVector3D(zoneCode == 0 ? -27.5f : 0, 0, 12.5f)), "standing, centred in y");
    }
}

void TestViewLoading::multiObjectFileKeepsRelativeHeights()
{
    // An AMF reader that hands over two boxes, one above the other.
    const LoaderReaders saved = STLfile::readers();
    STLfile::readers().amfCheck = [](const QString &path) { return path.endsWith(QLatin1String(".amf")); };
    STLfile::readers().readAmf = [](const QString &, LoaderReaders::AmfResult &result) {
        for (const auto &box : {std::make_pair(QVector3D(-50, 0, 10), QVector3D(-40, 8, 18)),
                                std::make_pair(QVector3D(40, 0, 30), QVector3D(48, 5, 36))}) {
            std::unique_ptr<RODIzezIzavozirIzivo> r(boxRecord(box.first, box.second, QStringLiteral("box"), 0));
            ModelVUR3D model;
            model.setVertices(r->positions);
            model.setNormals(r->normals);
            result.models.push_back(model);
        }
        result.ownFile = false;
        return true;
    };
    const QString path = m_folder.path() + QStringLiteral("/two.amf");
    QFile(path).open(QIODevice::WriteOnly);
    STLfile file;
    file.loadFile(path);
    STLfile::readers() = saved;

    openGLWidget view;
    PromptLog prompts;
    view.setScalePromptRunner(prompts.runner());
    view.setFileExtension(QStringLiteral("AMF"));
    view.renderFile(&file);

    const std::vector<Shape *> objects = view.container().objects();
    QCOMPARE(objects.size(), std::size_t(2));
    // Both tiny: prompted one after the other (and left as they are).
    QCOMPARE(prompts.pages, (QList<int>{5, 5}));
    objects[0]->updateBoundingBox();
    objects[1]->updateBoundingBox();
    QVERIFY2(std::fabs(objects[0]->bounds().minCorner().z()) < 1e-4f, "the lowest point rests on the plate");
    QCOMPARE(objects[1]->bounds().minCorner().z(), 20.0f);
    QCOMPARE(objects[0]->importFormat(), QStringLiteral("AMF"));
    QVERIFY(view.container().selectedObjects().empty());
}

void TestViewLoading::suiteRecordsKeepTheirPlaces()
{
    openGLWidget view;
    view.setAutoScaleSmallModels(false);
    std::vector<RODIzezIzavozirIzivo *> records = {
        boxRecord(QVector3D(-50, 0, 10), QVector3D(-40, 8, 18), QStringLiteral("low"), 0),
        boxRecord(QVector3D(40, 0, 30), QVector3D(48, 5, 36), QStringLiteral("high"), 1)};
    STLfile file;
    file.loadTexturedModels(records);
    qDeleteAll(records);
    view.renderFile(&file);
    const std::vector<Shape *> objects = view.container().objects();
    QCOMPARE(objects.size(), std::size_t(2));
    QCOMPARE(objects[0]->bounds().minCorner(), QVector3D(-50, 0, 10));
    QCOMPARE(objects[1]->name(), QStringLiteral("high"));
}

void TestViewLoading::groupFlagMergesIntoOneGroup()
{
    openGLWidget view;
    view.setAutoScaleSmallModels(false);
    view.setGroupLoadedObjects(true);
    std::vector<RODIzezIzavozirIzivo *> records = {
        boxRecord(QVector3D(0, 0, 0), QVector3D(10, 10, 10), QStringLiteral("first"), 3),
        boxRecord(QVector3D(20, 0, 0), QVector3D(30, 10, 10), QStringLiteral("second"), 4)};
    STLfile file;
    file.loadTexturedModels(records);
    view.setFileExtension(QStringLiteral("AMF"));
    view.renderFile(&file);
    qDeleteAll(records);

    const std::vector<Shape *> objects = view.container().objects();
    QCOMPARE(objects.size(), std::size_t(1));
    Shape *group = objects.front();
    QVERIFY(group->isUserGroup());
    QCOMPARE(group->name(), QStringLiteral("first"));
    QCOMPARE(group->importFormat(), QStringLiteral("AMF"));
    QCOMPARE(group->groupMemberIds, (QVector<int>{3, 4}));
    QVERIFY(!group->isSelected());
}

void TestViewLoading::unknownKindAddsNothing()
{
    openGLWidget view;
    STLfile file;  // nothing loaded: kind 0
    view.renderFile(&file);
    view.renderFile(nullptr);
    QVERIFY(view.container().objects().empty());
}

QTEST_MAIN(TestViewLoading)
#include "test_view_loading.moc"

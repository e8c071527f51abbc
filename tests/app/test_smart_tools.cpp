#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "modelio/STLfile.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "records/TexturedShapeData.h"
#include "scene/GroupObject.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "slicing/run/EngineCalls.h"
#include "tests/support/PaintCounter.h"
#include "tests/support/PrintedCube.h"
#include "tests/support/TestWindowSize.h"
#include "tests/view/BoxStl.h"
#include "tests/view/ViewBoxLoader.h"
#include "tools/Decomposition.h"
#include "tools/LampShade.h"
#include "view/openGLWidget.h"

#include <QDir>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// The smart tools through the main window and the view: snap landing,
// strength analysis and orientation, auto rotate, lamp shade and
// decomposition, with the mesh tools replaced by recording stand-ins.
class SmartToolsTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    // Borrowed from the facade in initTestCase. The facade is a member, so the window and its view
    // can be used throughout the run without being deleted here.
    RedEzuzaru *w = nullptr;
    openGLWidget *view = nullptr;
    // Counts the notices the window would have shown. It is set back to 0 after each test, so a
    // check for 1 means exactly one notice in that test.
    int notices = 0;
    int previewRuns = 0;  // lamp-shade previews asked of the stand-in

    // What the stand-ins hand back.
    std::vector<std::vector<float>> keptFloats;
    std::vector<std::vector<int>> keptInts;

    // The returned pointer stays valid until cleanup. When keptFloats grows it moves the inner
    // vectors, and a moved vector keeps its heap buffer, so pointers handed out earlier are not
    // disturbed.
    float *keepFloats(std::vector<float> v)
    {
        keptFloats.push_back(std::move(v));
        return keptFloats.back().data();
    }
    // Has the same lifetime as keepFloats. The lamp shade's loop kinds also go through here,
    // although that output is an untyped pointer.
    int *keepInts(std::vector<int> v)
    {
        keptInts.push_back(std::move(v));
        return keptInts.back().data();
    }

    ObjectContainer &plate() { return view->container(); }

    // A box standing where its corners say: a plain STL loads centred on
    // the plate, so it is moved there, as the move fields would.
    Shape *loadBox(const QVector3D &mn, const QVector3D &mx, const QString &name)
    {
        // Gives null when the box could not be loaded, which callers check before use. The
        // position is the middle of the corners, so x from -40 to -20 puts the box at -30. Height
        // is not set, so mn.z() is expected to be 0, the level at which the box stands on the
        // plate.
        Shape *box = loadBoxIntoView(*view, mn, mx, name + QStringLiteral(".stl"));
        if (box) {
            box->setName(name);
            box->setPositionX((mn.x() + mx.x()) / 2);
            box->setPositionY((mn.y() + mx.y()) / 2);
            // The shape's own box is brought up to date first, then the view's bounds, so that
            // picking and the camera see the moved position.
            box->updateBoundingBox();
            view->refreshObjectBounds();
        }
        return box;
    }

    // Selected in the view and reported to the window as the tools' object.
    void choose(Shape *s)
    {
        // Earlier selections are dropped first, so the tool sees a single object. This route skips
        // the mouse; pickGroup is the one that tests a real click. The shape must not be null.
        plate().deselectAll();
        s->setSelected(true);
        w->transferObject(s);
        w->slot_ChangeAMStatus(true, s);
    }

    QPoint screenOf(const QVector3D &p)
    {
        // The clip coordinates are divided by w to get the range -1 to 1, which is then scaled to
        // the widget. Y is flipped because widget rows count downwards: 1 maps to row 0 and -1 to
        // the bottom. The point must lie in front of the camera.
        const QVector4D clip = view->projectionMatrix() * view->viewMatrix() * QVector4D(p, 1);
        const QVector3D ndc = clip.toVector3D() / clip.w();
        return QPoint(int((ndc.x() * 0.5f + 0.5f) * view->width()),
                      int(view->height() - (ndc.y() * 0.5f + 0.5f) * view->height()));
    }

    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // sendEvent delivers before it returns, so a check can follow at once. The button argument
        // is the one that changed and buttons are those still held: left and left for a press,
        // left and none for a release, none and left for a drag.
        QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    // Two 20 mm cubes in one AMF, opened through the open dialog: one group
    // on the plate, holding no mesh of its own.
    Shape *openCubeGroup(const QString &folder)
    {
        // The cubes are 20 mm wide and start at x 0 and x 35, so the row is 55 mm long with a gap
        // from 20 to 35.
        const QString cubes = writeCubesAmf(folder, {QVector3D(0, 0, 0), QVector3D(35, 0, 0)});
        // Stands in for the file dialog, which would otherwise block the test. It is removed right
        // after the open, so that later opens do not get this path.
        w->addFileDialogAnswer = [cubes](const QString &, const QString &) { return cubes; };
        w->on_btn_OpenRecently_clicked();
        w->addFileDialogAnswer = nullptr;
        const std::vector<Shape *> objects = plate().objects();
        // Anything other than one user group on the plate gives null, which the callers treat as a
        // failed setup.
        if (objects.size() != 1 || !objects.front()->isUserGroup())
            return nullptr;
        view->refreshView();
        return objects.front();
    }

    // A click on the group's first member, as the user picks the group.
    bool pickGroup(Shape *group)
    {
        // Aims at the top of the first member, placed by the group's matrix. The middle of the
        // whole group would not do: for the two cubes it is at x 27.5, in the gap between them,
        // and the click would miss.
        group->updateBoundingBox();
        QVector3D mn, mx;
        static_cast<GroupObject *>(group)->members().front()->transformedBounds(group->modelMatrix(), mn, mx);
        const QPoint at = screenOf(QVector3D((mn.x() + mx.x()) / 2, (mn.y() + mx.y()) / 2, mx.z()));
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        // True only when the group itself is the whole selection, not one of its members and not
        // the group along with something else.
        return plate().selectedObjects() == std::vector<Shape *>({group});
    }

    // Pixels of the frame within `tolerance` of the colour.
    int countColour(const QImage &frame, const QColor &colour, int tolerance = 30)
    {
        int n = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                // Each channel must differ by less than the tolerance. For yellow with 12, red and
                // green must be at least 244 and blue at most 11.
                const QColor c = frame.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) < tolerance && std::abs(c.green() - colour.green()) < tolerance
                    && std::abs(c.blue() - colour.blue()) < tolerance)
                    ++n;
            }
        return n;
    }

    static double volumeOf(const std::vector<QVector3D> &v)
    {
        // Each facet adds six times the signed volume of the tetrahedron it forms with the origin,
        // and for a closed mesh the parts outside cancel out. An inner surface turned inwards
        // counts as negative: a 40 mm cube with a 20 mm hollow gives 64000 - 8000 = 56000.
        double sum = 0;
        for (std::size_t i = 0; i + 2 < v.size(); i += 3)
            sum += double(QVector3D::dotProduct(v[i], QVector3D::crossProduct(v[i + 1], v[i + 2])));
        return std::fabs(sum) / 6;
    }

    static bool sameShape(const std::vector<QVector3D> &a, const std::vector<QVector3D> &b)
    {
        // Two empty meshes do not count as the same, so a tool that loses the geometry cannot
        // pass.
        if (a.size() != b.size() || a.empty())
            return false;
        // Corners are compared as offsets from the first one, so a plain move is ignored. A turn
        // is noticed even when the box looks the same afterwards, since the corners are matched by
        // index.
        for (std::size_t i = 1; i < a.size(); ++i)
            if (((a[i] - a[0]) - (b[i] - b[0])).length() > 1e-2f)
                return false;
        return true;
    }

    void shot(const QString &name)
    {
        // The short wait lets the event loop lay out and paint the page before it is grabbed. The
        // picture is for people to look at; nothing compares it.
        QTest::qWait(30);
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    }

    // A closed square contour round the vertical line through (x, y).
    void squareContour(float x, float y, float z, float half, float **points, int **counts)
    {
        *points = keepFloats({x - half, y - half, z, x + half, y - half, z, x + half, y + half, z, x - half,
                              y + half, z});
        *counts = keepInts({4});
    }

    // A contour round the object, `thickness` wider than it, with a loop of
    // kind 1 inside it, and a run that makes a shell: the outside and,
    // turned inwards, a copy shrunk by half.
    void useShellStandIns()
    {
        // Reset here because cleanup does not touch this counter.
        previewRuns = 0;
        meshToolCalls().lampshadePreview = [this](float t, const float *v, int n, float **points, int **counts,
                                                  int *parts, void **kinds) {
            ++previewRuns;
            // The limits start inside out, so the first corner sets both of them.
            QVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
            for (int i = 0; i < n * 3; ++i)
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], v[i * 3 + k]);
                    hi[k] = std::max(hi[k], v[i * 3 + k]);
                }
            const QVector3D c = (lo + hi) / 2;
            // For a 40 mm cube standing on the plate and a thickness t, the outer loop is 20 + t
            // from the middle, the inner one 10, and both lie at z 40.5, just above the top, where
            // the model does not hide them.
            const float outer = (hi.x() - lo.x()) / 2 + t, inner = (hi.x() - lo.x()) / 4, z = hi.z() + 0.5f;
            *points = keepFloats({c.x() - outer, c.y() - outer, z, c.x() + outer, c.y() - outer, z,
                                  c.x() + outer, c.y() + outer, z, c.x() - outer, c.y() + outer, z,
                                  c.x() - inner, c.y() - inner, z, c.x() + inner, c.y() - inner, z,
                                  c.x() + inner, c.y() + inner, z, c.x() - inner, c.y() + inner, z});
            *counts = keepInts({4, 4});
            *kinds = keepInts({0, 1});
            *parts = 2;
            return true;
        };
        // Gives back twice the facets it gets, so a box of 12 becomes 24, or 72 corners. The
        // outputs for the other attributes are left unwritten.
        meshToolCalls().lampshade = [this](float, const float *v, const float *, const float *, const int *, int n,
                                           float **ov, float **, float **, int **, int *on, int *) {
            std::vector<float> out(v, v + n * 9);
            // The mean of the facet corners lies inside a convex box, so a copy shrunk by half
            // towards it stays inside the box as well.
            QVector3D c;
            for (int i = 0; i < n * 3; ++i)
                c += QVector3D(v[i * 3], v[i * 3 + 1], v[i * 3 + 2]) / float(n * 3);
            // Taking the corners in the order 0, 2, 1 reverses the winding, which makes the copy
            // face inwards. Without that volumeOf would add the hollow instead of subtracting it.
            for (int f = 0; f < n; ++f)
                for (int k : {0, 2, 1})
                    for (int j = 0; j < 3; ++j)
                        out.push_back(c[j] + (v[(f * 3 + k) * 3 + j] - c[j]) * 0.5f);
            *ov = keepFloats(out);
            *on = 2 * n;
        };
    }

    // Even splits dealing the facets out in `count` equal runs.
    void useEvenSplitStandIns()
    {
        meshToolCalls().decompositionUniformPreview = [this](int, const float *, int, float **points, int **counts,
                                                             int *parts, void **) {
            // One square loop, 50 mm wide at z 20, so it runs outside the 40 mm boxes and is
            // visible in a frame.
            squareContour(0, 0, 20, 25, points, counts);
            *parts = 1;
            return 1;
        };
        // The division is whole: 12 facets into 4 runs give 3 facets, or 9 corners, for each part.
        // A count that does not divide the facets would leave the rest in no run, as 5 would give
        // 2 each and miss two facets.
        meshToolCalls().decompositionUniform = [this](int count, int, int, const float *v, const float *,
                                                      const float *, const int *, int n, float **ov, float **,
                                                      float **, int **om, int **partCounts, int *parts, int *) {
            *ov = keepFloats(std::vector<float>(v, v + n * 9));
            *om = keepInts(std::vector<int>(std::size_t(n), -1));
            *partCounts = keepInts(std::vector<int>(std::size_t(count), n / count));
            *parts = count;
        };
    }

private slots:
    // Runs once before the first test. The plugin is initialised before its main window is asked
    // for, and the view comes from that window.
    void initTestCase()
    {
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        view = w->objectPreview;
        // Answers a notice with 0 without opening a dialog, which would stop the run waiting for a
        // user.
        w->noticeAnswer = [this](int, int) {
            ++notices;
            return 0;
        };
        // The scale prompt is answered with 1 without being shown, for the same reason.
        view->setScalePromptRunner([](FeedBack &) { return 1; });
        w->resize(testWindowSize());
        w->show();
        // The window has to be on screen before frames are grabbed and before visibility checks on
        // its widgets mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        currentPrinter.File3wModelName = QStringLiteral("ts1MW0A000");
        w->autoLand = true;
    }

    void cleanup()
    {
        plate().deleteAllObjects();
        resetEngineCalls();
        notices = 0;
        w->smartToolMessage.clear();
        w->amSelectedShape = nullptr;
        keptFloats.clear();
        keptInts.clear();
    }

    // ------------------------------------------------ snap landing

    void snapLandingLandsAndCancelsOnTwoObjects()
    {
        Shape *a = loadBox({-40, -10, 0}, {-20, 10, 30}, QStringLiteral("tower"));
        Shape *b = loadBox({20, -10, 0}, {40, 10, 10}, QStringLiteral("slab"));
        QVERIFY(a && b);
        choose(a);
        // The tower is turned before the tool opens, so the cancel at the end has a state other
        // than the default to bring back.
        w->widget_RotateZ_Slider->setValue(15);
        QCOMPARE(a->displayAngleZ(), 15.0f);
        view->refreshObjectBounds();
        const std::vector<QVector3D> beforeA = a->worldVertices(), beforeB = b->worldVertices();

        w->on_btn_smartlanding_clicked();
        QVERIFY(view->isSmartLandingMode());
        QCOMPARE(w->stackedWidget_ToolBar->currentIndex(), 1);
        // The slider starts from 0 on the tool's page although the tower had been turned by 15.
        // Cancel must return both the angle and the slider to 15.
        QCOMPARE(w->widget_RotateZ_Slider->value(), 0.0);

        // Hovering the top of the tower highlights its top faces.
        const QPoint top = screenOf(a->bounds().center() + QVector3D(3, 2, (a->bounds().maxCorner().z() - a->bounds().minCorner().z()) / 2));
        // A move with no button held is a hover. It has to come before the click, since it marks
        // the face that is then landed.
        mouse(QEvent::MouseMove, top, Qt::NoButton, Qt::NoButton);
        QVERIFY(view->smartLandingFacePicked());
        // The picked normal points straight up, which shows that the top was hit and not one of
        // the sides.
        QVERIFY(view->smartLandingNormal().z() > 0.99f);
        const QImage frame = view->grabFramebuffer();
        QVERIFY2(countColour(frame, QColor(15, 243, 100), 40) > 50, "no highlighted face");
        frame.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/snap_landing_hover.png"));
        shot(QStringLiteral("snap_landing_page"));

        // A click turns that face onto the plate.
        mouse(QEvent::MouseButtonPress, top, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, top, Qt::LeftButton, Qt::NoButton);
        // The object keeps one undo entry for its landing. Putting the top face on the plate turns
        // the tower over, so its lowest point is at 0 again while the corner offsets differ.
        QCOMPARE(a->landingUndo.size(), 1);
        QVERIFY(std::fabs(a->bounds().minCorner().z()) < 1e-3f);
        QVERIFY(!sameShape(a->worldVertices(), beforeA));

        // Then the slab, onto its top.
        const QPoint slabTop = screenOf(b->bounds().center() + QVector3D(2, 1, (b->bounds().maxCorner().z() - b->bounds().minCorner().z()) / 2));
        mouse(QEvent::MouseMove, slabTop, Qt::NoButton, Qt::NoButton);
        QVERIFY(view->smartLandingFacePicked());
        mouse(QEvent::MouseButtonPress, slabTop, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, slabTop, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(b->landingUndo.size(), 1);
        QVERIFY(!sameShape(b->worldVertices(), beforeB));
        // Landing the slab must not add to the tower's undo list, as each object records its own
        // landings.
        QCOMPARE(a->landingUndo.size(), 1);

        // CANCEL undoes both landings.
        w->on_btn_SmartLandingCancel_clicked();
        QVERIFY(!view->isSmartLandingMode());
        QCOMPARE(w->stackedWidget_ToolBar->currentIndex(), 0);
        // Both shapes return to the state before the tool opened, although they were landed one
        // after the other and only one cancel was given.
        QVERIFY(sameShape(a->worldVertices(), beforeA));
        QVERIFY(sameShape(b->worldVertices(), beforeB));
        QCOMPARE(a->displayAngleZ(), 15.0f);
        QCOMPARE(w->widget_RotateZ_Slider->value(), 15.0);
    }

    void snapLandingSplitsAndRebuildsAnAmfGroup()
    {
        for (int i = 0; i < 3; ++i)
            QVERIFY(loadBox({float(i * 30), 0, 0}, {float(i * 30 + 20), 20, 20}, QStringLiteral("p%1").arg(i)));
        // The selection is first grouped temporarily, then the name is set, then the lasting group
        // is made, which is when the pending name is taken up.
        plate().selectAllVisible();
        plate().groupTemporarySelectedObjects();
        plate().pendingGroupName = QStringLiteral("trio");
        plate().groupSelectedObjects();
        plate().deselectAll();
        QCOMPARE(int(plate().objects().size()), 1);
        // The boxes were loaded from STL, so the format is set by hand to make the group count as
        // an AMF one.
        plate().objects().front()->setImportFormat(QStringLiteral("AMF"));

        w->on_btn_smartlanding_clicked();
        // Opening the tool takes the group apart so that members can be landed one by one.
        // Applying puts the three back under one group with the old name.
        QCOMPARE(int(plate().objects().size()), 3);
        w->on_btn_SmartLandingApply_clicked();
        const std::vector<Shape *> objects = plate().objects();
        QCOMPARE(int(objects.size()), 1);
        QVERIFY(objects.front()->isUserGroup());
        QCOMPARE(objects.front()->name(), QStringLiteral("trio"));
        QCOMPARE(int(objects.front()->leafShapes().size()), 3);
    }

    // ------------------------------------------------ strength analysis

    void strengthAnalysisDrawsWeakSpotsAndLeaves()
    {
        // The middle box is 40 mm tall and the others 20, so the three meshes differ and the
        // results can be told apart.
        Shape *a = loadBox({-50, -10, 0}, {-30, 10, 20}, QStringLiteral("a"));
        Shape *b = loadBox({-10, -10, 0}, {10, 10, 40}, QStringLiteral("b"));
        Shape *c = loadBox({30, -10, 0}, {50, 10, 20}, QStringLiteral("c"));
        QVERIFY(a && b && c);
        view->refreshObjectBounds();
        QList<QVector3D> firstCorners;
        // Called once for each object. The first corner is noted so that the order of the calls
        // can be compared with the plate's order afterwards.
        meshToolCalls().weaknessDetect = [&](const float *v, int n, float **points, float **levels, int **counts,
                                             int *count, int *) {
            QCOMPARE(n, 12);
            firstCorners << QVector3D(v[0], v[1], v[2]);
            // Leaves the outputs untouched for the first and third object, which stands for an
            // analysis that found no weak spot.
            if (firstCorners.size() != 2)
                return;  // writes nothing for the others
            // b's own coordinates: a neck round its middle, level 1.2.
            float centreZ = 0;
            for (int i = 0; i < n * 3; ++i)
                centreZ += v[i * 3 + 2] / float(n * 3);
            // The loop reaches 14 from the axis while the box reaches 10, so it stays clear of the
            // walls and can be seen.
            squareContour(0, 0, centreZ, 14, points, counts);
            *levels = keepFloats({1.2f});
            *count = 1;
        };
        w->on_btn_strength_analysis_clicked();
        QVERIFY(view->isStrengthAnalysisMode());
        QCOMPARE(w->stackedWidget_ToolBar->currentIndex(), 2);
        QCOMPARE(firstCorners.size(), 3);
        // The tool goes through the objects in expandedObjects order and passes their own
        // coordinates, without the position on the plate, so the first corners must match exactly.
        const std::vector<Shape *> order = plate().expandedObjects();
        for (int k = 0; k < 3; ++k)
            QCOMPARE(firstCorners[k], order[std::size_t(k)]->vertices().front());
        // Objects without a weak spot also count as results, so three calls give three although
        // one contour was written.
        QCOMPARE(view->weaknessResultCount(), 3);
        QVERIFY(w->cb_ShowWeakPart->isVisible() && w->widget_Weak->isVisible());
        // Optimising works on a chosen object, and none has been chosen yet.
        QVERIFY(!w->btn_StrengthOptimize->isEnabled());

        view->refreshView();
        const QImage frame = view->grabFramebuffer();
        frame.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/strength_contours.png"));
        // The contour colour (1, 0.8, 0) becomes 255, 204, 0 in the frame, since 0.8 * 255 = 204.
        QVERIFY2(countColour(frame, QColor(255, 204, 0), 25) > 40, "no (1, 0.8, 0) contour");
        shot(QStringLiteral("strength_page"));

        // The first click hides the contours while the results are kept; the second shows them
        // again. A few stray pixels of a similar colour are allowed when hidden.
        w->cb_ShowWeakPart->click();
        QVERIFY(countColour(view->grabFramebuffer(), QColor(255, 204, 0), 25) < 5);
        w->cb_ShowWeakPart->click();

        // An object is chosen before leaving so that the check below can show that leaving clears
        // the selection.
        choose(b);
        w->on_btn_strength_analysis_done_clicked();
        QVERIFY(!view->isStrengthAnalysisMode());
        QCOMPARE(view->weaknessResultCount(), 0);
        QVERIFY(plate().selectedObjects().empty());
        QCOMPARE(w->stackedWidget_ToolBar->currentIndex(), 0);

        // Dragging works again.
        view->refreshView();
        // The press lands on the object, the move goes 40 pixels with the button held, and the
        // release ends the drag. The position would not change if the analysis mode still took the
        // mouse.
        const QVector3D start = b->position();
        const QPoint p0 = screenOf(b->bounds().center());
        mouse(QEvent::MouseButtonPress, p0, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, p0 + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, p0 + QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
        QVERIFY(b->position() != start);
    }

    void optimizeResetOptimizeAndCancel()
    {
        Shape *a = loadBox({-50, -10, 0}, {-30, 10, 20}, QStringLiteral("a"));
        Shape *b = loadBox({30, -10, 0}, {50, 10, 20}, QStringLiteral("b"));
        QVERIFY(a && b);
        QList<int> goals;
        // Notes the goal of each request and answers with 30 degrees about X and 45 about Z. Any
        // mesh other than a box of 12 facets gets -1, which the tool takes as a failure.
        meshToolCalls().orientation = [&](const float *, int n, double *r, int goal) {
            goals << goal;
            if (n != 12)
                return -1;
            r[0] = 30;
            r[1] = 0;
            r[2] = 45;
            return 0;
        };
        // Writes no weak spots, so the page opens without results and the test is about turning
        // alone.
        meshToolCalls().weaknessDetect = [](const float *, int, float **, float **, int **, int *, int *) {};
        choose(a);
        w->on_btn_strength_analysis_clicked();
        QVERIFY(w->btn_StrengthOptimize->isEnabled() && !w->btn_StrengthReset->isEnabled());

        w->on_btn_StrengthOptimize_clicked();
        // Goal 2 is what the strength optimisation asks for; auto rotate uses 0 and 1 through the
        // same call.
        QCOMPARE(goals, QList<int>({2}));
        QCOMPARE(a->displayAngleX(), 30.0f);
        QCOMPARE(a->displayAngleZ(), 45.0f);
        // Kept to show that optimising again after a reset gives the same pose, this time from the
        // stored angles.
        const std::vector<QVector3D> optimised = a->worldVertices();
        QVERIFY(!w->btn_StrengthOptimize->isEnabled() && w->btn_StrengthReset->isEnabled());
        w->on_btn_StrengthReset_clicked();
        QCOMPARE(a->displayAngleX(), 0.0f);
        w->on_btn_StrengthOptimize_clicked();
        QCOMPARE(goals.size(), 1);  // the angles are reused
        QVERIFY(sameShape(a->worldVertices(), optimised));

        // b: optimised, reset, then turned by hand; a cancel leaves it.
        choose(b);
        w->on_btn_StrengthOptimize_clicked();
        w->on_btn_StrengthReset_clicked();
        w->widget_RotateY_Slider->setValue(20);
        QCOMPARE(b->displayAngleY(), 20.0f);
        // Cancel undoes what the tool did and nothing else. The first box was still optimised, so
        // it returns to 0; the second had been reset and then turned by hand, so it keeps its 20
        // degrees.
        w->on_btn_StrengthCancel_clicked();
        QCOMPARE(a->displayAngleX(), 0.0f);
        QCOMPARE(a->displayAngleZ(), 0.0f);
        QCOMPARE(b->displayAngleY(), 20.0f);
        QVERIFY(!view->isStrengthAnalysisMode());
    }

    void optimizeWithoutTheLibraryLeavesTheObject()
    {
        Shape *a = loadBox({-10, -10, 0}, {10, 10, 20}, QStringLiteral("a"));
        QVERIFY(a);
        // Reports failure for every request, as when the library gives no answer.
        meshToolCalls().orientation = [](const float *, int, double *, int) { return -1; };
        meshToolCalls().weaknessDetect = [](const float *, int, float **, float **, int **, int *, int *) {};
        choose(a);
        // Turned by hand first, so that leaving the object alone can be told from setting it back
        // to 0.
        w->widget_RotateX_Slider->setValue(10);
        const std::vector<QVector3D> before = a->worldVertices();
        w->on_btn_strength_analysis_clicked();
        w->on_btn_StrengthOptimize_clicked();
        // The user is told once, neither flag is set, and the button stays enabled so that the
        // request can be repeated.
        QCOMPARE(notices, 1);
        QVERIFY(!w->smartToolMessage.isEmpty());
        QVERIFY(!a->strengthAnalyzed && !a->strengthOptimized);
        QVERIFY(sameShape(a->worldVertices(), before));
        QCOMPARE(a->displayAngleX(), 10.0f);
        QVERIFY(w->btn_StrengthOptimize->isEnabled());
        w->on_btn_StrengthCancel_clicked();
    }

    // ------------------------------------------------ auto rotate

    void autoRotateButtons()
    {
        Shape *a = loadBox({-10, -10, 0}, {10, 10, 20}, QStringLiteral("a"));
        QVERIFY(a);
        QList<int> goals;
        // Turns about X for goal 0 and about Y for goal 1, so the angles show which goal was
        // applied last.
        meshToolCalls().orientation = [&](const float *, int, double *r, int goal) {
            goals << goal;
            r[0] = goal == 0 ? 90 : 0;
            r[1] = goal == 1 ? 90 : 0;
            r[2] = 0;
            return 0;
        };
        choose(a);
        // Ticking the box runs the goal of the radio button already checked, here goal 0. The
        // active choice is disabled and the other one enabled, so the same goal cannot be asked
        // for twice in a row.
        w->chk_support_generation_settings->click();
        QVERIFY(w->chk_support_generation_settings->isChecked());
        QVERIFY(w->rb_material_saving->isChecked() && !w->rb_material_saving->isEnabled());
        QVERIFY(w->rb_high_quality_finish->isEnabled());
        QCOMPARE(goals, QList<int>({0}));
        QCOMPARE(a->displayAngleX(), 90.0f);

        w->rb_high_quality_finish->click();
        QCOMPARE(goals, QList<int>({0, 1}));
        QVERIFY(!w->rb_high_quality_finish->isEnabled() && w->rb_material_saving->isEnabled());
        // The second goal replaces the first instead of adding to it: X goes back to 0 before Y is
        // turned to 90.
        QCOMPARE(a->displayAngleX(), 0.0f);
        QCOMPARE(a->displayAngleY(), 90.0f);

        // Unticking disables both choices and takes the turn back.
        w->chk_support_generation_settings->click();
        QVERIFY(!w->rb_material_saving->isEnabled() && !w->rb_high_quality_finish->isEnabled());
        QCOMPARE(a->displayAngleY(), 0.0f);
    }

    // A multi-object AMF opened as one group and picked in the view: auto
    // rotate and the strength optimisation hand the mesh tools the members'
    // facets where the plate shows them, and the group turns as one body.
    void orientationToolsTurnAGroupAsOneBody()
    {
        QTemporaryDir folder;
        Shape *group = openCubeGroup(folder.path());
        QVERIFY(group);

        // As the mesh-tools library does, a call without facets turns nothing.
        QList<int> goals, facets;
        QList<QVector3D> lows, highs;
        // Records the goal, the facet count and the limits of the facets received, then asks for a
        // quarter turn about Y. The limits show where the tool believed the group to be.
        meshToolCalls().orientation = [&](const float *v, int n, double *r, int goal) {
            goals << goal;
            facets << n;
            QVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
            for (int i = 0; i < n * 3; ++i)
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], v[i * 3 + k]);
                    hi[k] = std::max(hi[k], v[i * 3 + k]);
                }
            lows << lo;
            highs << hi;
            if (n > 0)
                r[1] = 90;
            return 0;
        };
        meshToolCalls().weaknessDetect = [](const float *, int, float **, float **, int **, int *, int *) {};
        group->updateBoundingBox();
        // A copy taken before any turn. Both tools start from this pose, so both are compared with
        // it.
        const ShapeBounds lying = group->bounds();
        // A failed check inside this lambda leaves the lambda, not the test, so the caller has to
        // look at currentTestFailed itself.
        auto checkTurned = [&](int goal) {
            QCOMPARE(goals.last(), goal);
            // Two cubes of 12 facets each. A tool that read the group's own mesh would pass 0.
            QCOMPARE(facets.last(), 24);  // both cubes
            // The facets as the group lies unturned on the plate.
            QVERIFY2((lows.last() - lying.minCorner()).length() < 0.01f && (highs.last() - lying.maxCorner()).length() < 0.01f,
                     qPrintable(QStringLiteral("facets from (%1, %2, %3) to (%4, %5, %6)")
                                    .arg(lows.last().x()).arg(lows.last().y()).arg(lows.last().z())
                                    .arg(highs.last().x()).arg(highs.last().y()).arg(highs.last().z())));
            QCOMPARE(group->displayAngleY(), 90.0f);
            group->updateBoundingBox();
            // Turned a quarter about Y, the 55 mm row of cubes stands upright.
            QVERIFY(qAbs(group->boundsSize().z() - 55) < 0.01f);
            QVERIFY(qAbs(group->boundsSize().x() - 20) < 0.01f);
            // And it is landed: it stands on the plate.
            QVERIFY(qAbs(group->bounds().minCorner().z()) < 0.01f);
        };

        QVERIFY(pickGroup(group));
        {
            // Unticks the box on an early return too. The window is shared, so a box left ticked
            // would carry over into the following tests.
            const auto autoRotateOff = qScopeGuard([this] {
                if (w->chk_support_generation_settings->isChecked())
                    w->chk_support_generation_settings->click();
            });
            w->chk_support_generation_settings->click();
            checkTurned(0);
            if (QTest::currentTestFailed())
                return;
        }
        // The end of the block has run the guard, so the group lies unturned again when the
        // strength part starts.
        QCOMPARE(group->displayAngleY(), 0.0f);

        w->on_btn_strength_analysis_clicked();
        const auto leave = qScopeGuard([this] { w->on_btn_StrengthCancel_clicked(); });
        // The group is picked again with the strength page open, to show that a click reaches the
        // tool there and sets its chosen object.
        QVERIFY(pickGroup(group));
        QCOMPARE(w->amSelectedShape, group);
        w->btn_StrengthOptimize->click();
        checkTurned(2);
        QCOMPARE(notices, 0);
    }

    // The tools that read a plate object's mesh, on a group picked in the
    // view after it was turned and moved: each must see both members' facets
    // where the plate shows them, not the group's own empty mesh.
    void toolsReadAGroupsMembers_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("strength analysis") << QStringLiteral("strength");
        QTest::newRow("records of the selection") << QStringLiteral("selection");
        QTest::newRow("vertex and triangle totals") << QStringLiteral("totals");
    }

    void toolsReadAGroupsMembers()
    {
        QFETCH(QString, tool);
        QTemporaryDir folder;
        Shape *group = openCubeGroup(folder.path());
        QVERIFY(group);
        QVERIFY(pickGroup(group));
        // The group spans x 0 to 55 and y 0 to 20. A quarter turn takes (x, y) to (-y, x), giving
        // x -20 to 0 and y 0 to 55, and the move by -40 then gives x -60 to -40.
        w->widget_RotateZ_Slider->setValue(90);
        w->widget_MoveX_Slider->setValue(-40);
        group->updateBoundingBox();
        const ShapeBounds shown = group->bounds();
        // Turned a quarter: the 55 mm row of cubes lies along y, moved to x = -60.
        QVERIFY((shown.minCorner() - QVector3D(-60, 0, 0)).length() < 0.01f);
        QVERIFY((shown.maxCorner() - QVector3D(-40, 55, 20)).length() < 0.01f);

        // Starts at a value no count can have, so a tool that never reports anything fails the
        // check.
        int triangles = -1;
        std::vector<QVector3D> corners;  // in plate coordinates; none where the tool only counts
        if (tool == QLatin1String("strength")) {
            // The strength analysis gets facets in the group's own coordinates, so they are mapped
            // through the group's matrix before being compared with the plate.
            meshToolCalls().weaknessDetect = [&](const float *v, int n, float **, float **, int **, int *, int *) {
                triangles = n;
                // The view draws the results in the object's own coordinates.
                for (int i = 0; i < n * 3; ++i)
                    corners.push_back(group->modelMatrix().map(QVector3D(v[i * 3], v[i * 3 + 1], v[i * 3 + 2])));
            };
            w->on_btn_strength_analysis_clicked();
            w->on_btn_strength_analysis_done_clicked();
        } else if (tool == QLatin1String("selection")) {
            // Called by name through the meta-object. The result is checked because a name that is
            // not found gives false and would otherwise leave the records as they were.
            QVERIFY(QMetaObject::invokeMethod(w, "prepareSelectedTexturedShapeData"));
            triangles = 0;
            for (const TexturedShapeData *record : w->texturedModels) {
                triangles += int(record->positions.size() / 3);
                corners.insert(corners.end(), record->positions.begin(), record->positions.end());
            }
        } else {
            // The totals are read after a frame has been drawn, so that they belong to the objects
            // now on the plate.
            view->grabFramebuffer();
            // Two cubes with 8 shared corners each give 16 vertices, while their triangles add up
            // to 24.
            QCOMPARE(view->totalVertices(), 16);
            triangles = view->totalTriangles();
        }
        QCOMPARE(triangles, 24);
        // The totals row has no corners to compare and ends here. The other two have already shown
        // 24 triangles, so they cannot slip out this way.
        if (corners.empty())
            return;
        QVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
        for (const QVector3D &c : corners)
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], c[k]);
                hi[k] = std::max(hi[k], c[k]);
            }
        QVERIFY2((lo - shown.minCorner()).length() < 0.01f && (hi - shown.maxCorner()).length() < 0.01f,
                 qPrintable(QStringLiteral("facets from (%1, %2, %3) to (%4, %5, %6)")
                                .arg(lo.x()).arg(lo.y()).arg(lo.z()).arg(hi.x()).arg(hi.y()).arg(hi.z())));
    }

    // ------------------------------------------------ lamp shade

    void lampShadePage()
    {
        Shape *a = loadBox({-60, -20, 0}, {-20, 20, 40}, QStringLiteral("cubeA"));
        Shape *b = loadBox({20, -20, 0}, {60, 20, 40}, QStringLiteral("cubeB"));
        QVERIFY(a && b);
        view->refreshObjectBounds();
        useShellStandIns();

        w->on_btn_lampShade_clicked();
        QCOMPARE(w->stackedWidget_ToolBar->currentIndex(), 3);
        // With nothing chosen there is no thickness to offer, so neither the run nor the slider is
        // available.
        QVERIFY(!w->btn_LampShadeSingleApply->isEnabled() && !w->slider_LampShadeThickness->isEnabled());
        view->refreshView();
        // A frame before the preview. Its yellow and red pixels are subtracted later, so that
        // colours already in the scene do not count as loops.
        const QImage without = view->grabFramebuffer();

        choose(b);
        QVERIFY(b->lampShade);
        QCOMPARE(previewRuns, 1);  // the maximum's preview is the one shown
        QVERIFY(w->btn_LampShadeSingleApply->isEnabled() && !w->btn_LampShadeSingleReset->isEnabled());
        QCOMPARE(w->slider_LampShadeThickness->maximum(), 23);  // floor(0.5 * 48) - 1
        QCOMPARE(w->lb_LampShadeMax->text(), QStringLiteral("23mm"));
        QVERIFY(view->isShowingLampShadePreview());
        view->refreshView();
        const QImage frame = view->grabFramebuffer();
        frame.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/lamp_shade_preview.png"));
        // The loop round the object in yellow, the loop of kind 1 in red.
        const QColor yellow(255, 255, 0), red(255, 0, 0);
        const int yellowAdded = countColour(frame, yellow, 12) - countColour(without, yellow, 12);
        const int redAdded = countColour(frame, red, 12) - countColour(without, red, 12);
        QVERIFY2(yellowAdded > 40 && redAdded > 40,
                 qPrintable(QStringLiteral("yellow %1, red %2").arg(yellowAdded).arg(redAdded)));
        shot(QStringLiteral("lamp_shade_page"));

        // Taken before the run, because the result must be a hollow body: more facets, yet less
        // volume than the full cube's 64000.
        const double volume = volumeOf(b->vertices());
        w->on_btn_LampShadeSingleApply_clicked();
        QVERIFY(b->lampShadeApplied);
        QVERIFY(b->vertices().size() / 3 > 12);
        QVERIFY(volumeOf(b->vertices()) < volume);
        QVERIFY(!w->btn_LampShadeSingleApply->isEnabled() && w->btn_LampShadeSingleReset->isEnabled());
        view->refreshView();
        view->grabFramebuffer().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/lamp_shade_run.png"));

        w->on_btn_LampShadeSingleReset_clicked();
        QVERIFY(!b->lampShadeApplied);
        // A reset brings back the plain box of 12 facets, or 36 corners.
        QCOMPARE(b->vertices().size(), std::size_t(36));
        // Run again, so that this cube is applied but not confirmed when the page is left with the
        // other one chosen.
        w->on_btn_LampShadeSingleApply_clicked();

        choose(a);
        w->on_btn_LampShadeSingleApply_clicked();
        w->on_btn_LampShadeApply_clicked();
        // Leaving with apply confirms the chosen cube. The other keeps its shell for now but stays
        // unconfirmed.
        QVERIFY(a->lampShadeConfirmed);
        QVERIFY(b->lampShadeApplied && !b->lampShadeConfirmed);
        QCOMPARE(w->stackedWidget_ToolBar->currentIndex(), 0);
        QVERIFY(!view->isLampShadeMode() && !view->isShowingLampShadePreview());

        // A later cancel brings back b only.
        w->on_btn_lampShade_clicked();
        // The unconfirmed shell goes back to 36 corners although the page had been closed in
        // between. The confirmed one keeps 72, which is 24 facets.
        w->on_btn_LampShadeCancel_clicked();
        QCOMPARE(b->vertices().size(), std::size_t(36));
        QVERIFY(!b->lampShadeApplied);
        QCOMPARE(a->vertices().size(), std::size_t(72));
    }

    // While the tool's preview shows, the view keeps painting by itself:
    // the loops are the tool's, and what it changes shows without a call.
    void lampShadePreviewKeepsTheViewPainting()
    {
        Shape *cube = loadBox({-20, -20, 0}, {20, 20, 40}, QStringLiteral("cube"));
        QVERIFY(cube);
        useShellStandIns();
        w->on_btn_lampShade_clicked();
        choose(cube);
        QVERIFY(view->isShowingLampShadePreview());
        view->refreshView();
        PaintCounter paints;
        view->installEventFilter(&paints);
        // Waits for five paints with no further request from the test. A view that draws only when
        // asked would run into the timeout.
        QTRY_VERIFY2(paints.paints >= 5, qPrintable(QString::number(paints.paints)));
        view->removeEventFilter(&paints);
        w->on_btn_LampShadeCancel_clicked();
        QVERIFY(!view->isShowingLampShadePreview());
    }

    // The preview loops stand in the scene with the model: a loop inside
    // the model is hidden by it, one above it shows whole, and one round it
    // shows where it passes in front of the model and not behind it; so
    // does one lying on the model's sides, as a cut's loop does. Both tools'
    // loops alike.
    void previewLoopsAreHiddenByTheModel_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<float>("z");
        QTest::addColumn<float>("radius");
        QTest::addColumn<bool>("square");  // else a circle
        QTest::addColumn<bool>("nearShown");
        QTest::addColumn<bool>("farShown");
        for (const QString &tool : {QStringLiteral("lamp shade"), QStringLiteral("decomposition")}) {
            const QByteArray name = tool.toLatin1();
            // The cube reaches 20 from its axis and from z 0 to 40, so a circle of radius 10 at z
            // 20 is enclosed and one at z 45 floats above the top.
            QTest::newRow(name + ", inside the model") << tool << 20.0f << 10.0f << false << false << false;
            QTest::newRow(name + ", above the model") << tool << 45.0f << 10.0f << false << true << true;
            // The corners are 28.3 from the axis, so a circle of radius 32 passes clear of them.
            // The half behind the cube must be hidden.
            QTest::newRow(name + ", round the model") << tool << 20.0f << 32.0f << false << true << false;
            // Half a side of 20 puts the square exactly on the cube's faces, where the line and
            // the surface have the same depth.
            QTest::newRow(name + ", on the model's sides") << tool << 20.0f << 20.0f << true << true << false;
        }
    }

    void previewLoopsAreHiddenByTheModel()
    {
        QFETCH(QString, tool);
        QFETCH(float, z);
        QFETCH(float, radius);
        QFETCH(bool, square);
        QFETCH(bool, nearShown);
        QFETCH(bool, farShown);
        Shape *cube = loadBox({-20, -20, 0}, {20, 20, 40}, QStringLiteral("cube"));
        QVERIFY(cube);
        const bool lampShade = tool == QLatin1String("lamp shade");
        // One yellow loop round the cube's axis: the lamp shade's of kind
        // 0, the decomposition's.
        auto circle = [&](float **points, int **counts) {
            // The square and the circle share their centre and use radius as the distance to the
            // side, so the near and far points below are worked out the same way for both.
            if (square) {
                squareContour(0, 0, z, radius, points, counts);
                return;
            }
            constexpr int kPoints = 96;
            std::vector<float> xyz;
            for (int i = 0; i < kPoints; ++i) {
                const double a = 2 * M_PI * i / kPoints;
                xyz.insert(xyz.end(), {float(radius * std::cos(a)), float(radius * std::sin(a)), z});
            }
            *points = keepFloats(xyz);
            *counts = keepInts({kPoints});
        };
        meshToolCalls().lampshadePreview = [&, this](float, const float *, int, float **points, int **counts,
                                                     int *parts, void **kinds) {
            circle(points, counts);
            *kinds = keepInts({0});
            *parts = 1;
            return true;
        };
        meshToolCalls().decompositionUniformPreview = [&](int, const float *, int, float **points, int **counts,
                                                          int *parts, void **) {
            circle(points, counts);
            *parts = 1;
            return 1;
        };
        if (lampShade)
            w->on_btn_lampShade_clicked();
        else
            w->on_btn_decomposition_clicked();
        view->refreshView();
        // Taken with the page open but nothing chosen, so the difference between the two frames is
        // what the choice and its preview add.
        const QImage without = view->grabFramebuffer();
        // The lamp shade previews on the choice itself, while the decomposition waits for its
        // slider to change. A Qt slider set to the value it already holds reports no change, so 3
        // is used when it stands at 2, and 2 otherwise.
        choose(cube);
        // The decomposition previews once the slider moves.
        if (!lampShade)
            w->slider_Decomposition->setValue(w->slider_Decomposition->value() == 2 ? 3 : 2);
        QVERIFY(lampShade ? view->isShowingLampShadePreview() : view->isShowingDecompositionPreview());
        view->refreshView();
        const QImage frame = view->grabFramebuffer();
        frame.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preview_loop_%1_%2_%3%4.png")
                       .arg(lampShade ? "lampshade" : "decomposition")
                       .arg(int(z))
                       .arg(int(radius))
                       .arg(square ? "_square" : ""));
        // The page is left before the checks, because a failed check ends the test at once and
        // would leave the tool open for the next one. The frames are already stored.
        if (lampShade)
            w->on_btn_LampShadeCancel_clicked();
        else
            w->on_btn_DecompositionCancel_clicked();

        // The loop's points nearest to the eye and farthest from it (the
        // camera looks along a side of the square).
        const QVector3D eye = view->viewMatrix().inverted().map(QVector3D(0, 0, 0));
        // Only the horizontal direction is kept, so the loop's centre plus or minus radius times
        // this lies on the loop. The camera must not look straight down, as the direction would
        // then have no length.
        const QVector3D towardEye = QVector3D(eye.x(), eye.y(), 0).normalized();
        const QColor yellow(255, 255, 0);
        auto yellowAddedAt = [&](const QVector3D &p) {
            const QPoint at = screenOf(p);
            // A box of 9 by 9 pixels with the point in the middle, four to each side.
            const QRect box(at - QPoint(4, 4), QSize(9, 9));
            return countColour(frame.copy(box), yellow, 12) - countColour(without.copy(box), yellow, 12);
        };
        const int nearYellow = yellowAddedAt(QVector3D(0, 0, z) + towardEye * radius);
        const int farYellow = yellowAddedAt(QVector3D(0, 0, z) - towardEye * radius);
        const int allYellow = countColour(frame, yellow, 12) - countColour(without, yellow, 12);
        const QString counts = QStringLiteral("yellow pixels added: %1 at the near side, %2 at the far side, %3 in all")
                                   .arg(nearYellow)
                                   .arg(farYellow)
                                   .arg(allYellow);
        // Where the loop shows it is drawn at its full width, 3 pixels
        // across the 9 of the box, not cut down by the surface it lies on.
        auto as = [](bool shown, int yellowPixels) { return shown ? yellowPixels >= 14 : yellowPixels == 0; };
        QVERIFY2(as(nearShown, nearYellow) && as(farShown, farYellow), qPrintable(counts));
        // For a loop fully inside the model the two boxes are not enough, so the whole frame must
        // gain no yellow.
        if (!nearShown && !farShown)
            QVERIFY2(allYellow == 0, qPrintable(counts));
    }

    void lampShadeFailuresKeepTheModel()
    {
        Shape *a = loadBox({-20, -20, 0}, {20, 20, 40}, QStringLiteral("cube"));
        QVERIFY(a);
        // No preview contour: no thickness to offer, RUN stays off.
        meshToolCalls().lampshadePreview = [](float, const float *, int, float **, int **, int *, void **) {
            return false;
        };
        w->on_btn_lampShade_clicked();
        choose(a);
        // Without a preview the maximum stays at 0, and with no thickness to choose the run is
        // disabled.
        QCOMPARE(w->slider_LampShadeThickness->maximum(), 0);
        QVERIFY(!w->btn_LampShadeSingleApply->isEnabled());

        // A contour 1 mm across leaves no room for a wall either.
        meshToolCalls().lampshadePreview = [this](float, const float *, int, float **points, int **counts,
                                                  int *parts, void **) {
            // By the same rule as on the page test, a 1 mm loop gives floor(0.5 * 1) - 1 = -1,
            // which must show as 0 and not as a negative maximum.
            squareContour(0, 0, 41, 0.5f, points, counts);
            *parts = 1;
            return true;
        };
        choose(a);
        QCOMPARE(w->slider_LampShadeThickness->maximum(), 0);
        QCOMPARE(w->lb_LampShadeMax->text(), QStringLiteral("0mm"));
        QVERIFY(!w->btn_LampShadeSingleApply->isEnabled() && !w->slider_LampShadeThickness->isEnabled());

        // A run without facets: the model stays, the user is told.
        meshToolCalls().lampshade = [](float, const float *, const float *, const float *, const int *, int, float **,
                                       float **, float **, int **, int *, int *) {};
        // The slot is called directly because the button is disabled. This way the run itself has
        // to cope with a call that returns nothing.
        w->on_btn_LampShadeSingleApply_clicked();
        QCOMPARE(a->vertices().size(), std::size_t(36));
        QVERIFY(!a->lampShadeApplied);
        QCOMPARE(notices, 1);
        w->on_btn_LampShadeApply_clicked();
        // Leaving with apply confirms nothing here, as no run has succeeded.
        QVERIFY(!a->lampShadeConfirmed);
        QCOMPARE(a->vertices().size(), std::size_t(36));
    }

    // ------------------------------------------------ decomposition

    void decompositionStartResetCancel()
    {
        QList<int> pieces;
        meshToolCalls().decompositionUniformPreview = [&](int count, const float *, int, float **points,
                                                          int **counts, int *parts, void **) {
            pieces << count;
            squareContour(0, 0, 20, 25, points, counts);
            *parts = 1;
            return 1;
        };
        meshToolCalls().decompositionUniform = [this](int count, int, int, const float *v, const float *,
                                                      const float *, const int *, int n, float **ov, float **,
                                                      float **, int **om, int **partCounts, int *parts, int *) {
            // Facets dealt out in runs; 12 facets into `count` runs of 3.
            *ov = keepFloats(std::vector<float>(v, v + n * 9));
            *om = keepInts(std::vector<int>(std::size_t(n), -1));
            *partCounts = keepInts(std::vector<int>(std::size_t(count), n / count));
            *parts = count;
        };
        Shape *cube = loadBox({-60, -20, 0}, {-20, 20, 40}, QStringLiteral("cube"));
        Shape *box = loadBox({20, -20, 0}, {60, 20, 40}, QStringLiteral("box"));
        QVERIFY(cube && box);
        // The id, the nozzle and the angle are noted or set now to show later that cancel brings
        // back this very object and not a fresh copy.
        const int cubeId = cube->id();
        cube->nozzleIndex = 1;
        cube->setDisplayAngles(0, 0, 30);

        w->on_btn_decomposition_clicked();
        QCOMPARE(w->stackedWidget_ToolBar->currentIndex(), 4);
        QVERIFY(!w->btn_DecompositionApply->isEnabled());
        choose(cube);
        QVERIFY(w->rb_DecompositionEvenly->isChecked());
        w->slider_Decomposition->setValue(2);
        // Slider position 2 asks for 4 pieces; the position is not the number of pieces.
        QCOMPARE(pieces.last(), 4);
        QVERIFY(w->btn_DecompositionApply->isEnabled() && !w->btn_DecompositionReset->isEnabled());
        view->refreshView();
        const QImage frame = view->grabFramebuffer();
        frame.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/decomposition_preview.png"));
        QVERIFY2(countColour(frame, QColor(255, 255, 0), 12) > 40, "no yellow preview contour");
        shot(QStringLiteral("decomposition_page"));

        // Sorted, because parts and restored objects need not stand on the plate in the order they
        // were loaded.
        auto names = [this] {
            QStringList out;
            for (Shape *s : plate().objects())
                out << s->name();
            out.sort();
            return out;
        };
        w->on_btn_DecompositionApply_clicked();
        QCOMPARE(names(), QStringList({"box", "cube0", "cube1", "cube2", "cube3"}));
        for (Shape *s : plate().objects())
            if (s->name().startsWith(QLatin1String("cube"))) {
                // Parts take the source's name with a running number and carry the source's id,
                // which ties them to the object they came from.
                QCOMPARE(s->decompositionPartId, cubeId);
                QVERIFY(s->decompositionApplied);
            }
        shot(QStringLiteral("decomposition_parts"));

        // RESET on a part brings the source back.
        Shape *part = plate().objects().back();
        // One part is enough for a reset: all four go and the source comes back in their place.
        choose(part);
        QVERIFY(w->btn_DecompositionReset->isEnabled() && !w->btn_DecompositionApply->isEnabled());
        w->on_btn_DecompositionReset_clicked();
        QCOMPARE(names(), QStringList({"box", "cube"}));

        // Two STARTs, then RESET on a part of the first: the first source.
        Shape *source = nullptr;
        // The source is looked up again by name, since the objects on the plate have been replaced
        // twice by now.
        for (Shape *s : plate().objects())
            if (s->name() == QLatin1String("cube"))
                source = s;
        QVERIFY(source && !source->decompositionApplied);
        choose(source);
        w->on_btn_DecompositionApply_clicked();
        Shape *boxNow = nullptr;
        for (Shape *s : plate().objects())
            if (s->name() == QLatin1String("box"))
                boxNow = s;
        choose(boxNow);
        w->on_btn_DecompositionApply_clicked();
        // Four parts of the cube and four of the box.
        QCOMPARE(names().size(), 8);
        for (Shape *s : plate().objects())
            if (s->name() == QLatin1String("cube2"))
                part = s;
        choose(part);
        w->on_btn_DecompositionReset_clicked();
        // A reset on a part of the first split undoes that split alone. The parts of the later one
        // stay.
        QCOMPARE(names(), QStringList({"box0", "box1", "box2", "box3", "cube"}));
        for (Shape *s : plate().objects())
            if (s->name() == QLatin1String("cube")) {
                QVERIFY(!s->decompositionApplied);
                QCOMPARE(s->vertices().size(), std::size_t(36));
            }

        // CANCEL after START removes the parts and brings the source back,
        // the very object with its nozzle and angles.
        w->on_btn_DecompositionCancel_clicked();
        QCOMPARE(names(), QStringList({"box", "cube"}));
        for (Shape *s : plate().objects()) {
            QVERIFY(!s->decompositionApplied);
            QCOMPARE(s->vertices().size(), std::size_t(36));
        }
        const std::vector<Shape *> after = plate().objects();
        // Compared by address: the source was kept while its parts stood on the plate, so pointers
        // to it are still good after the cancel.
        QVERIFY(std::find(after.begin(), after.end(), cube) != after.end());
        QCOMPARE(cube->id(), cubeId);
        QCOMPARE(cube->nozzleIndex, 1);
        QCOMPARE(cube->displayAngleZ(), 30.0f);
        QVERIFY(!view->isDecompositionMode());
        QCOMPARE(w->stackedWidget_ToolBar->currentIndex(), 0);

        // APPLY && LEAVE keeps the parts, confirmed.
        w->on_btn_decomposition_clicked();
        for (Shape *s : plate().objects())
            if (s->name() == QLatin1String("cube"))
                choose(s);
        // Splitting by trait takes no number of pieces, so the slider is switched off until the
        // even split is chosen again.
        w->rb_DecompositionByTrait->click();
        QVERIFY(!w->slider_Decomposition->isEnabled());
        w->rb_DecompositionEvenly->click();
        QVERIFY(w->slider_Decomposition->isEnabled());
        w->on_btn_DecompositionApply_clicked();
        w->on_btn_DecompositionConfirm_clicked();
        // Four confirmed parts and the untouched box.
        QCOMPARE(names().size(), 5);
        for (Shape *s : plate().objects())
            QCOMPARE(s->decompositionConfirmed, s->name() != QLatin1String("box"));
    }

    void decompositionWithoutPartsKeepsTheSource()
    {
        Shape *cube = loadBox({-20, -20, 0}, {20, 20, 40}, QStringLiteral("cube"));
        QVERIFY(cube);
        // Returns without writing any output, which stands for a split that produced no parts.
        meshToolCalls().decompositionUniform = [](int, int, int, const float *, const float *, const float *,
                                                  const int *, int, float **, float **, float **, int **, int **,
                                                  int *, int *) {};
        w->on_btn_decomposition_clicked();
        choose(cube);
        w->on_btn_DecompositionApply_clicked();
        QCOMPARE(int(plate().objects().size()), 1);
        // The same object must still be on the plate. It is neither replaced nor marked as split,
        // and the user is told once.
        QCOMPARE(plate().objects().front(), cube);
        QVERIFY(!cube->decompositionApplied);
        QCOMPARE(notices, 1);
        w->on_btn_DecompositionConfirm_clicked();
        QVERIFY(!cube->decompositionConfirmed);
        QCOMPARE(cube->vertices().size(), std::size_t(36));
    }

    // A tool an object kept from an earlier RUN, START or RESET restores
    // nothing once that run is undone: neither on the parts the object was
    // split into nor over a shell confirmed since.
    void toolsKeptFromUndoneRunsRestoreNothing()
    {
        useShellStandIns();
        useEvenSplitStandIns();
        QVERIFY(loadBox({-60, -20, 0}, {-20, 20, 40}, QStringLiteral("cubeA")));
        QVERIFY(loadBox({20, -20, 0}, {60, 20, 40}, QStringLiteral("cubeB")));
        view->refreshObjectBounds();
        // Looks the object up afresh each time, because splits and resets exchange the objects on
        // the plate and an earlier pointer may no longer be the one shown.
        auto named = [this](const QString &name) -> Shape * {
            for (Shape *s : plate().objects())
                if (s->name() == name)
                    return s;
            return nullptr;
        };
        auto partsOfA = [this] {
            std::vector<Shape *> out;
            // Matches by prefix, so it would also find the unsplit cubeA. The checks on the number
            // and size of the parts tell the two apart.
            for (Shape *s : plate().objects())
                if (s->name().startsWith(QLatin1String("cubeA")))
                    out.push_back(s);
            return out;
        };
        // Splits into four and leaves the page open, so the caller decides whether to confirm,
        // reset or cancel.
        auto split = [this](Shape *s) {
            w->on_btn_decomposition_clicked();
            choose(s);
            w->rb_DecompositionEvenly->click();
            w->slider_Decomposition->setValue(2);
            w->on_btn_DecompositionApply_clicked();
        };

        // Lamp shade RUN and CANCEL on A, then A split into four parts.
        w->on_btn_lampShade_clicked();
        choose(named(QStringLiteral("cubeA")));
        w->on_btn_LampShadeSingleApply_clicked();
        QVERIFY(named(QStringLiteral("cubeA"))->lampShadeApplied);
        w->on_btn_LampShadeCancel_clicked();
        QCOMPARE(named(QStringLiteral("cubeA"))->vertices().size(), std::size_t(36));
        split(named(QStringLiteral("cubeA")));
        w->on_btn_DecompositionConfirm_clicked();
        QCOMPARE(int(partsOfA().size()), 4);

        // The lamp shade opened on B and cancelled leaves the parts as parts.
        w->on_btn_lampShade_clicked();
        choose(named(QStringLiteral("cubeB")));
        w->on_btn_LampShadeCancel_clicked();
        // Each part has 3 facets, or 9 corners. If the lamp shade kept from the earlier run were
        // restored, its 36 corners would appear here.
        for (Shape *part : partsOfA())
            QCOMPARE(part->vertices().size(), std::size_t(9));

        // Decomposition START and RESET on B, then B made a shell and
        // confirmed; a later decomposition CANCEL keeps the shell.
        split(named(QStringLiteral("cubeB")));
        for (Shape *s : plate().objects())
            if (s->name() == QLatin1String("cubeB0"))
                choose(s);
        // The reset removes the parts of B, and the cancel after it has nothing left to undo.
        w->on_btn_DecompositionReset_clicked();
        QVERIFY(named(QStringLiteral("cubeB")));
        w->on_btn_DecompositionCancel_clicked();
        w->on_btn_lampShade_clicked();
        choose(named(QStringLiteral("cubeB")));
        w->on_btn_LampShadeSingleApply_clicked();
        w->on_btn_LampShadeApply_clicked();
        QVERIFY(named(QStringLiteral("cubeB"))->lampShadeConfirmed);
        QCOMPARE(named(QStringLiteral("cubeB"))->vertices().size(), std::size_t(72));
        choose(partsOfA().front());
        w->on_btn_decomposition_clicked();
        w->on_btn_DecompositionCancel_clicked();
        // A decomposition left over from the reset would put back the plain box with 36 corners.
        // The confirmed shell must keep its 72.
        QCOMPARE(named(QStringLiteral("cubeB"))->vertices().size(), std::size_t(72));
        QVERIFY(named(QStringLiteral("cubeB"))->lampShadeConfirmed);
        for (Shape *part : partsOfA())
            QCOMPARE(part->vertices().size(), std::size_t(9));
    }

    // A click beside the objects keeps the chosen one on its page only; a
    // later page starts with nothing chosen, and an object taken off the
    // plate meanwhile is never touched again.
    void decompositionClickKeepsOnlyThisPagesObject()
    {
        useEvenSplitStandIns();
        Shape *cube = loadBox({-20, -20, 0}, {20, 20, 40}, QStringLiteral("cube"));
        QVERIFY(cube);
        view->refreshObjectBounds();
        // A point on the plate well outside the cube, which reaches 20 from the middle. It has to
        // be inside the widget, or the click would prove nothing.
        const QPoint beside = screenOf(QVector3D(70, -60, 0));
        QVERIFY(view->rect().contains(beside));
        auto click = [&] {
            mouse(QEvent::MouseButtonPress, beside, Qt::LeftButton, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, beside, Qt::LeftButton, Qt::NoButton);
        };

        w->on_btn_decomposition_clicked();
        choose(cube);
        click();
        // The click hits no object, yet the chosen one stays selected while its page is open.
        QVERIFY(cube->isSelected());
        w->on_btn_DecompositionCancel_clicked();
        QVERIFY(!cube->isSelected());

        // The page is opened again without a choice. The click must not bring back the object
        // remembered from the previous visit.
        w->on_btn_decomposition_clicked();
        click();
        QVERIFY(!cube->isSelected());

        // Chosen, then deleted from the plate (it waits as the undo object).
        choose(cube);
        click();
        QVERIFY(cube->isSelected());
        plate().removeSelectedObjects();
        // The removed object is kept alive for undo, so its pointer may still be read in the
        // checks that follow.
        QCOMPARE(plate().undoObject(), cube);
        // Both the selection mark and the window's pointer are cleared by hand, so if the next
        // click selected the cube again, it could only come from what the page itself remembers.
        cube->setSelected(false);
        w->amSelectedShape = nullptr;
        click();
        QVERIFY(!cube->isSelected());
        QVERIFY(plate().selectedObjects().empty());
        w->on_btn_DecompositionCancel_clicked();
    }
};

// Creates a full application, which the main window and the GL view need, and runs the private
// slots in the order they are declared.
QTEST_MAIN(SmartToolsTest)
#include "test_smart_tools.moc"

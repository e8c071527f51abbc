// A multi-object AMF opened through Import and Open... stands on the plate
// as one group; the user moves it with the move fields or the mouse and
// saves the plate. Every member is written where the plate shows it, and the
// saved file, opened again with automatic centring off, stands there too.
#include "../panel_support/PanelPrinter.h"
#include "../support/FileDialogAnswer.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "dialogs/FeedBack.h"
#include "dialogs/SettingDialog.h"
#include "dialogs/SettingDialogForm.h"
#include "modelio/FileSupport.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "scene/GroupObject.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "tests/support/PrintedCube.h"
#include "tests/support/TestWindowSize.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A box seen from above and from the side: its lowest and highest corners.
struct Box
{
    // QVector3D starts at zero, so a default Box is the single point at the origin, not an empty
    // box.
    QVector3D min, max;
};

// The box starts from the first corner and not from zero, which would pull the origin in: x values
// 5 and 15 give 5..15, not 0..15. An empty list gives the zero box.
Box boxOf(const QVector<QVector3D> &corners)
{
    Box box {corners.value(0), corners.value(0)};
    for (const QVector3D &c : corners)
        for (int k = 0; k < 3; ++k) {
            box.min[k] = qMin(box.min[k], c[k]);
            box.max[k] = qMax(box.max[k], c[k]);
        }
    return box;
}

QString describe(const Box &b)
{
    return QStringLiteral("(%1, %2, %3)..(%4, %5, %6)")
        .arg(b.min.x()).arg(b.min.y()).arg(b.min.z()).arg(b.max.x()).arg(b.max.y()).arg(b.max.z());
}

// Each pair of corners is compared by straight-line distance, so a shift of 0.008 along both x and
// y (about 0.0113) already counts as different.
bool near(const Box &a, const Box &b)
{
    return (a.min - b.min).length() < 0.01f && (a.max - b.max).length() < 0.01f;
}

// Each member of the plate's one group where the view draws it: through the
// group's matrix.
QList<Box> shownMemberBoxes(Shape *group)
{
    QList<Box> boxes;
    // The cast is unchecked: the caller must have made sure that the shape is a group, as the test
    // does with isUserGroup().
    for (Shape *member : static_cast<GroupObject *>(group)->members()) {
        Box box;
        member->transformedBounds(group->modelMatrix(), box.min, box.max);
        boxes << box;
    }
    return boxes;
}

// The cubes of a saved file, as the program's reader gives its corners back:
// twelve triangles each, in the order they were written.
QList<Box> savedCubeBoxes(const QString &path, int type)
{
    ModelDataList records;
    // run() is called directly and records is read straight after it, so the reading has to be
    // finished when it returns.
    FileSupport reader;
    reader.filePath = path;
    reader.fileType = type;
    reader.outputModels = &records;
    reader.run();
    QVector<QVector3D> corners;
    for (const ModelDataRecord &r : records)
        corners += r.vertices;
    QList<Box> boxes;
    // Twelve triangles of three corners make 36 per cube, so 72 corners give boxes starting at 0
    // and 36. A remainder under 36 is dropped and no corners give an empty list, so callers check
    // the count first.
    for (int i = 0; i + 36 <= corners.size(); i += 36)
        boxes << boxOf(corners.mid(i, 36));
    return boxes;
}

} // namespace

class GroupSaveWindowTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    // Null until initTestCase takes it from the facade; this class never deletes it.
    RedEzuzaru *w = nullptr;
    QTemporaryDir dir;
    QList<QPair<int, int>> notices;

    ObjectContainer &plate() { return w->objectPreview->container(); }

    // Import (unless its panel is open already), then Open..., the dialog
    // answered with the file.
    void addFile(const QString &path)
    {
        if (!w->btn_OpenRecently->isVisible())
            QTest::mouseClick(w->btn_ImportFile, Qt::LeftButton);
        // A failed check returns from this helper only and the test carries on; its own count of
        // the plate's objects, right after each call, then stops it.
        QVERIFY2(w->btn_OpenRecently->isVisible(), "the Open button is not shown");
        FileDialogAnswer dialog({path});
        QTest::mouseClick(w->btn_OpenRecently, Qt::LeftButton);
        QCOMPARE(dialog.answered(), 1);
    }

    // Projects a plate point to a widget pixel, which lets the tests click on what is drawn. The y
    // axis is turned over because widget rows count downwards: in an 800 by 600 view the middle is
    // (400, 300) and the upper edge is row 0.
    QPoint screenOf(const QVector3D &p) const
    {
        openGLWidget *view = w->objectPreview;
        const QVector4D clip = view->projectionMatrix() * view->viewMatrix() * QVector4D(p, 1);
        // toVector3D() just drops w, so the perspective division has to be done here.
        const QVector3D ndc = clip.toVector3D() / clip.w();
        return QPoint(int((ndc.x() * 0.5f + 0.5f) * view->width()),
                      int(view->height() - (ndc.y() * 0.5f + 0.5f) * view->height()));
    }

    // Delivers the event before returning. As Qt expects, button is the one that changed and
    // buttons those held afterwards: a move has no button but the left one held, a release the
    // reverse.
    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        openGLWidget *view = w->objectPreview;
        QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    // The top of the group's first member, where the user sees it.
    QPoint firstMemberTop(Shape *group)
    {
        // The centre of the upper face, e.g. (10, 10, 20) for a box from the origin to (20, 20,
        // 20). It is worked out from the group's present matrix, so a point taken before a move is
        // out of date after it.
        const Box box = shownMemberBoxes(group).front();
        return screenOf(QVector3D((box.min.x() + box.max.x()) / 2, (box.min.y() + box.max.y()) / 2, box.max.z()));
    }

    static void typeInto(PluginDoubleSliderWidget *field, const QString &text)
    {
        QDoubleSpinBox *box = field->form()->doubleSpinBox_mainDoubleSpinBox;
        box->setFocus();
        // With the old text selected the keys replace it; otherwise they would be added to the
        // number already there. Return then finishes the edit.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The preferences' automatic centring, set as a user does (the plate
    // must be empty for the box to take a click).
    void setAutoCentre(bool on)
    {
        // The runner must be in place before the settings button is clicked, since it is what
        // operates the dialog.
        w->settingDialogRunner = [on](SettingDialog &dialog) {
            dialog.show();
            QCheckBox *box = dialog.form()->chk_AutoCenter;
            // A click flips the box, so it is made only when the state differs. It lands near the
            // left edge because a check box ignores clicks beyond its mark and label, where the
            // middle of a wide one may lie.
            if (box->isChecked() != on)
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
            QTest::mouseClick(dialog.form()->btn_Ok, Qt::LeftButton);
            return dialog.result();
        };
        QTest::mouseClick(w->btn_Setting, Qt::LeftButton);
        w->settingDialogRunner = nullptr;
        QCoreApplication::processEvents();
        QCOMPARE(w->autoPosition, on);
    }

private slots:
    void initTestCase()
    {
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        w->meshNoticeAnswer = [](int) { return 0; };
        // Answering at once keeps a notice from waiting for a user; recording it lets the test
        // check that saving raised none.
        w->noticeAnswer = [this](int type, int kind) {
            notices.append({type, kind});
            return 0;
        };
        w->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue("OfflinePrinter", "Vorevoz mini w");
        w->resize(testWindowSize());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->renderPreview();
    }

    // Runs after each row, failed ones too, because the rows share one window. The plate is
    // cleared first, as the centring box needs it empty, and the save answer is dropped because it
    // refers to local variables of the finished test.
    void cleanup()
    {
        clearPlate(*w);
        w->modelSaveDialogAnswer = nullptr;
        if (!w->autoPosition)
            setAutoCentre(true);
    }

    void savedGroupStandsWhereThePlateShowsIt_data()
    {
        QTest::addColumn<QString>("move");    // "fields", "mouse", "turn" or "none"
        QTest::addColumn<QString>("filter");  // the format chosen in the save dialog
        QTest::newRow("placed on open, AMF") << "none" << "AMF Files (*.amf)";
        QTest::newRow("moved with the move fields, AMF") << "fields" << "AMF Files (*.amf)";
        QTest::newRow("dragged with the mouse, AMF") << "mouse" << "AMF Files (*.amf)";
        QTest::newRow("moved with the move fields, STL") << "fields" << "STL Files (*.stl)";
        QTest::newRow("turned with the rotate fields, AMF") << "turn" << "AMF Files (*.amf)";
    }

    // Compares three readings of the same cubes: the boxes shown on the plate, those read from the
    // saved file, and those of the file opened again.
    void savedGroupStandsWhereThePlateShowsIt()
    {
        QFETCH(QString, move);
        QFETCH(QString, filter);
        addFile(writeCubesAmf(dir.path(), {QVector3D(0, 0, 0), QVector3D(35, 0, 0)}));
        QCOMPARE(int(plate().objects().size()), 1);
        Shape *group = plate().objects().front();
        QVERIFY(group->isUserGroup());
        QCOMPARE(int(group->leafShapes().size()), 2);
        w->objectPreview->refreshView();

        const QVector3D before = group->position();
        if (move == QLatin1String("fields")) {
            QTest::mouseClick(w->objectPreview, Qt::LeftButton, Qt::NoModifier, firstMemberTop(group));
            QVERIFY(group->isSelected());
            w->btn_move->click();
            // The fields hold the position itself, not a shift: -30 puts the group at x = -30
            // wherever it stood before.
            typeInto(w->widget_MoveX_Slider, QStringLiteral("-30"));
            typeInto(w->widget_MoveY_Slider, QStringLiteral("25"));
            QCOMPARE(group->position().x(), -30.0f);
            QCOMPARE(group->position().y(), 25.0f);
        } else if (move == QLatin1String("turn")) {
            QTest::mouseClick(w->objectPreview, Qt::LeftButton, Qt::NoModifier, firstMemberTop(group));
            QVERIFY(group->isSelected());
            w->btn_rotate->click();
            typeInto(w->widget_RotateZ_Slider, QStringLiteral("90"));
            QCOMPARE(group->displayAngleZ(), 90.0f);
        } else if (move == QLatin1String("mouse")) {
            // Taken once before the press, since the group moves under the pointer. The four moves
            // end at (60, 40) from here, the same point as the release.
            const QPoint from = firstMemberTop(group);
            mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            for (int step = 1; step <= 4; ++step)
                mouse(QEvent::MouseMove, from + QPoint(15 * step, 10 * step), Qt::NoButton, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, from + QPoint(60, 40), Qt::LeftButton, Qt::NoButton);
            QVERIFY2((group->position() - before).length() > 5, "the drag did not move the group");
        }
        w->objectPreview->deselectAll();
        // Kept as plain numbers, because the plate is cleared before the last comparison and group
        // must not be used after that.
        const QList<Box> shown = shownMemberBoxes(group);
        QCOMPARE(shown.size(), 2);
        // The file lays the cubes out 35 mm apart; the plate keeps that.
        const int along = move == QLatin1String("turn") ? 1 : 0;
        // A quarter turn about z carries the 35 mm spacing from x to y, hence axis 1 for that row.
        // The outer qAbs accepts either cube as the one further along.
        QVERIFY(qAbs(qAbs(shown[1].min[along] - shown[0].min[along]) - 35) < 0.01f);

        // Relies on the filter text starting with a three-letter format name: "AMF Files (*.amf)"
        // gives "amf", which names the file and later picks the reader's type.
        const QString suffix = filter.left(3).toLower();
        const QString saved = dir.filePath(QStringLiteral("group_%1.%2").arg(move, suffix));
        // With any earlier file gone, what is read back below can only come from this save.
        QFile::remove(saved);
        w->modelSaveDialogAnswer = [&](QString &selected, const QString &) {
            selected = filter;
            return saved;
        };
        notices.clear();
        QTest::mouseClick(w->btn_SaveFile, Qt::LeftButton);
        QVERIFY(w->modelSaveCompleted);
        QVERIFY(notices.isEmpty());

        const QList<Box> written = savedCubeBoxes(saved, suffix == QLatin1String("amf") ? FILE_AMF : FILE_STL);
        QCOMPARE(written.size(), 2);
        // Boxes are paired by index, so the file must hold the cubes in the order of the group's
        // members.
        for (int i = 0; i < 2; ++i)
            QVERIFY2(near(written[i], shown[i]), qPrintable(QStringLiteral("cube %1 shown at %2, saved at %3")
                                                                .arg(i).arg(describe(shown[i]), describe(written[i]))));

        // Opened again where the file puts it, the group stands where it
        // was saved from.
        clearPlate(*w);
        // Needs the plate cleared above. With centring left on, the opened model could be moved
        // and would no longer show the place stored in the file.
        setAutoCentre(false);
        addFile(saved);
        const std::vector<Shape *> reopened = plate().expandedObjects();
        QCOMPARE(int(reopened.size()), 1);
        QList<Box> again;
        for (Shape *leaf : reopened.front()->leafShapes()) {
            Box box;
            // An object that is its own leaf has no group matrix to go through, so it gets the
            // identity; members of a group get the group's matrix, as in shownMemberBoxes().
            leaf->transformedBounds(reopened.front() == leaf ? QMatrix4x4() : reopened.front()->modelMatrix(),
                                    box.min, box.max);
            again << box;
        }
        // The boxes' extreme corners are enough to find the box around both: 0..20 and 35..55
        // along x give 0..55. Comparing this outer box works however many leaves the reopened
        // object has.
        const Box whole = boxOf({shown[0].min, shown[0].max, shown[1].min, shown[1].max});
        Box reopenedWhole = again.front();
        for (const Box &b : again)
            reopenedWhole = boxOf({reopenedWhole.min, reopenedWhole.max, b.min, b.max});
        QVERIFY2(near(reopenedWhole, whole),
                 qPrintable(QStringLiteral("saved from %1, opened again at %2").arg(describe(whole), describe(reopenedWhole))));
    }
};

// Creates the QApplication that the window and its widgets need, then runs the slots.
QTEST_MAIN(GroupSaveWindowTest)
#include "test_group_save_window.moc"

// The slicing panel's setting records, material and nozzle lists, material
// defaults and lookups on the main window, and the profiles dialog driven as
// a user would, saving and deleting profiles through the record writers.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "printer/PrinterInfo.h"
#include "slicing/ProfilesDialog.h"
#include "slicing/core/SliceParameterFile.h"
#include "controller/slicing/SliceBridge.h"
#include "controller/slicing/SliceInput.h"
#include "records/TexturedShapeData.h"
#include "scene/ObjectContainer.h"
#include "slicing/SliceRunFlags.h"
#include "tests/panel_support/PanelPrinter.h"
#include "tests/scene/SceneFixtures.h"
#include "view/openGLWidget.h"
#include "ui_ProfilesDialog.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QScopeGuard>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>

namespace {

// The process takes a mount namespace of its own while it is still a single
// thread (unshare refuses a threaded process): what its tests mount stays
// private to it. Needs root, as CI runs.
const bool ownMountNamespace = [] {
    // The initialiser runs before main, so no Qt thread exists yet. A new namespace starts as a
    // copy whose mounts may still be shared with the parent; remounting "/" as private and
    // recursive cuts that link. The second call is tried only when unshare succeeded, and a false
    // result makes the mounting test skip instead of fail.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}();

// A stable number per widget name, so every control gets its own value and a
// value read from the wrong control shows in the record.
uint nameHash(const QString &name)
{
    // Starts at 17 and takes h * 31 plus the next UTF-16 unit, so "a" gives 17 * 31 + 97 = 624.
    // Unsigned arithmetic wraps on long names, which is defined. Unlike qHash there is no seed per
    // process, so the golden files see the same panel values in every run.
    uint h = 17;
    for (QChar c : name)
        h = h * 31 + c.unicode();
    return h;
}

// A file that is missing or cannot be opened gives the same empty bytes as an empty file. Tests
// that compare two reads therefore check for emptiness too, or two missing files would count as
// equal.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text that is no JSON, or whose top level is not an object, gives an empty object. Lookups in it
// then return defaults instead of failing, so an expected value has to differ from the default to
// prove anything.
QJsonObject readRecord(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

// The settings widgets as the window starts: ranges, values, items and
// check states. A printer choice sets values and some ranges anew, but a
// range that a material or nozzle narrowed stays as it was left; putting the
// start back first makes a test's panel independent of the tests before it.
class StartingPanel
{
public:
    // Appends to the lists, so it is meant to run once, before a test has touched the window. A
    // later call would record the changed panel as well, and restore() would end with those later
    // entries.
    void take(QWidget *root)
    {
        for (QDoubleSpinBox *box : root->findChildren<QDoubleSpinBox *>())
            doubles.append({box, box->minimum(), box->maximum(), box->singleStep(), box->value()});
        for (QSpinBox *box : root->findChildren<QSpinBox *>())
            ints.append({box, box->minimum(), box->maximum(), box->value()});
        // A combo is remembered by the texts of its items and its index. Icons and user data
        // attached to the items are not kept, so they do not come back with restore().
        for (QComboBox *combo : root->findChildren<QComboBox *>()) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            combos.append({combo, items, combo->currentIndex()});
        }
        // Buttons that are not checkable have no state to put back and are left out.
        for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
            if (button->isCheckable())
                buttons.append({button, button->isChecked()});
    }

    // Without signals: the printer choice that follows runs the handlers.
    void restore() const
    {
        // The range goes in before the value: setValue cuts a number to the current range, so a
        // value restored under a narrowed range would come back at its limit. The same order holds
        // for the integer boxes below.
        for (const auto &d : doubles) {
            const QSignalBlocker blocker(d.box);
            d.box->setRange(d.minimum, d.maximum);
            d.box->setSingleStep(d.step);
            d.box->setValue(d.value);
        }
        for (const auto &i : ints) {
            const QSignalBlocker blocker(i.box);
            i.box->setRange(i.minimum, i.maximum);
            i.box->setValue(i.value);
        }
        // Clearing and refilling moves the current index by itself, first to -1 and then to the
        // first item, so the saved index is set last. A combo that was empty at the start has -1
        // saved and gets it back.
        for (const auto &c : combos) {
            const QSignalBlocker blocker(c.combo);
            c.combo->clear();
            c.combo->addItems(c.items);
            c.combo->setCurrentIndex(c.index);
        }
        // A checked button of an exclusive group cannot be unchecked directly; it goes off when
        // another one of its group is checked. Where one of the group was saved as checked, the
        // outcome is therefore the same in whichever order the buttons come.
        for (const auto &b : buttons) {
            const QSignalBlocker blocker(b.button);
            b.button->setChecked(b.checked);
        }
    }

private:
    // The records watch widgets that belong to the window and do not own them. take() fills the
    // fields by position, so their order here must match its braces: minimum and maximum have one
    // type, and a swap would still compile.
    struct Double { QPointer<QDoubleSpinBox> box; double minimum, maximum, step, value; };
    struct Int { QPointer<QSpinBox> box; int minimum, maximum, value; };
    struct Combo { QPointer<QComboBox> combo; QStringList items; int index; };
    struct Button { QPointer<QAbstractButton> button; bool checked; };
    QVector<Double> doubles;
    QVector<Int> ints;
    QVector<Combo> combos;
    QVector<Button> buttons;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, on one window that lives through
// the whole run. The tests also share globals such as currentPrinter, dataFolder, slicePassIndex
// and dualNozzleMode. init() resets just a few of these, so a test sets up whatever else it reads.
// A slot whose name ends in _data supplies the rows for the test of the same name.
class SlicingProfilesTest : public QObject
{
    Q_OBJECT
    PrinterConnection facade;
    // Null until initTestCase() fetches it from the facade. The tests use it but do not delete it.
    RedEzuzaru *w = nullptr;
    // Taken once in initTestCase() and put back by choosePrinter(). Tests that use selectModel()
    // alone keep the panel as the test before left it.
    StartingPanel startingPanel;

    // The model code alone, for the lookups that read nothing else.
    void selectModel(const QString &code, const QString &type = QStringLiteral("Consumer"))
    {
        // Writes two fields of the global record and runs no handler. The lists and values on the
        // panel, and other fields such as PrinterName, stay those of the former printer, so
        // callers put in the lists they need themselves.
        currentPrinter.File3wModelName = code;
        currentPrinter.PrinterType = type;
    }

    // The printer as the user chooses it in the printer picker, on the panel
    // as the window started: the selection sets the panel up for it in the
    // form (basic or advanced) that the stored preference names.
    void choosePrinter(const QString &code, bool basic)
    {
        // Stored before the picker acts, because the choice takes the form from this preference.
        // Written afterwards it would affect the next choice and the basicMode check below would
        // see the old form.
        QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue("BasicMode", basic);
        startingPanel.restore();
        // A failing check in a helper like this one returns from the helper, not from the test
        // that called it. The test is marked as failed but carries on with the panel as it is.
        QVERIFY2(choosePrinterInPicker(*w, code), qPrintable(code));
        QCOMPARE(w->basicMode, basic);
    }

    // Every value control of the panel gets a value of its own.
    void fillPanel()
    {
        // Not settings: the printer choices and the language (a printer choice
        // sets the whole panel up anew), and the lists that refill the panel.
        const QStringList skipped{"cbb_materialProfile1", "cbb_materialProfile2", "cbb_materialGeneral",
                                  "cbb_nozzleType", "cbb_nozzleType2", "cbb_profiles", "cbb_profiles2",
                                  "cbb_SelectPrinter", "cbb_SelectPrinter_BeforPrint", "cbb_Language",
                                  "cbb_VerSwitch"};
        // Combos first: a speed or quality choice writes its preset into the
        // fields, which then get values of their own.
        for (QComboBox *combo : w->findChildren<QComboBox *>(QRegularExpression("^cbb_"))) {
            // The skipped lists are those whose handlers would undo the filling half way through.
            if (skipped.contains(combo->objectName()))
                continue;
            if (combo->count() == 0)
                combo->addItems({"0.3", "0.4", "0.6", "0.8", "e"});
            // The remainder lies between 0 and count - 1, so it is a valid index for every combo
            // and the same one in each run as long as the list has the same length.
            combo->setCurrentIndex(int(nameHash(combo->objectName()) % uint(combo->count())));
        }
        // The + 1 makes the maximum reachable: a box from 0 to 100 gets hash % 101, which is 0 to
        // 100. The result depends on the range in force, so the combos, whose handlers may change
        // fields, come before this loop.
        for (QSpinBox *box : w->findChildren<QSpinBox *>(QRegularExpression("^(lne|sb)_")))
            box->setValue(box->minimum() + int(nameHash(box->objectName()) % uint(box->maximum() - box->minimum() + 1)));
        for (QDoubleSpinBox *box : w->findChildren<QDoubleSpinBox *>(QRegularExpression("^lne_"))) {
            // Counts the whole steps in the range so the value lands on the step grid: 0 to 1 in
            // steps of 0.05 gives 20 steps and hash % 21 picks one of 21 positions. The lower
            // bound of 1 covers a range shorter than half a step; setValue then cuts an overshoot
            // to the maximum.
            const int steps = qMax(1, qRound((box->maximum() - box->minimum()) / box->singleStep()));
            box->setValue(box->minimum() + int(nameHash(box->objectName()) % uint(steps + 1)) * box->singleStep());
        }
        // The second lowest bit of the hash decides, so a box's state follows from its name alone
        // and a record that reads another box can be told apart.
        for (QCheckBox *box : w->findChildren<QCheckBox *>(QRegularExpression("^chk_")))
            box->setChecked(nameHash(box->objectName()) & 2);
        // From here on fixed values replace or complete the hashed ones. The radio button matches
        // none of the name patterns above and would otherwise keep the state of the printer's
        // set-up.
        w->rb_cooling->setChecked(true);
        // Replaces the hashed height. The record test looks for the exact text 0.2 of this value
        // in the advanced form.
        w->lne_LayerHeight->setValue(0.2);
        bool on = true;
        // These are plain members, so setting them runs no handler. Raft, brim and ironing get
        // opposite states in the plain flag and in the one ending in 2, so a writer that reads the
        // wrong one of the pair gives a wrong record.
        for (bool *flag : {&w->raftEnabled, &w->brimEnabled2, &w->ironingEnabled, &w->chamberEnabled,
                           &w->autoSpeedingEnabled, &w->triggeredShellsEnabled}) {
            *flag = on;
        }
        // Checked after the loop over the check boxes, which had already given this box a state
        // from its name.
        w->chk_cleaningWall->setChecked(on);
        for (bool *flag : {&w->supportsEnabled, &w->supportsEnabled2, &w->raftEnabled2, &w->brimEnabled,
                           &w->ironingEnabled2, &w->avoidCrossingEnabled, &w->fullColorEnabled,
                           &w->lightweightEnabled, &w->lightweightEnabled2, &w->triggeredIfZAxisEnabled}) {
            *flag = !on;
        }
    }

    // Puts items into a combo as panel data: its change handler (a material
    // or nozzle choice resets the panel to its defaults) does not run.
    void setMaterials(QComboBox *combo, const QStringList &items, const QString &current)
    {
        // The blocker has to stand before clear(), which would itself report a change to index -1.
        // If the wanted text is not among the items, a combo that cannot be edited stays on the
        // first one.
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItems(items);
        combo->setCurrentText(current);
    }

    // Runs exec() on the dialog while a step acts on it as a user would.
    int execWith(QDialog *dialog, std::function<void()> step)
    {
        // The zero timer fires from the event loop that exec() starts, so the step runs while the
        // dialog is open. The step has to end with something that closes the dialog, because
        // exec() does not return before that.
        QTimer::singleShot(0, dialog, [dialog, step] {
            // Polls until the dialog is on screen. If it does not appear in time, the macro
            // returns from the lambda and the step is not run.
            QTRY_VERIFY(dialog->isVisible());
            step();
        });
        // The value is the dialog's own result code, Accepted or Rejected; what was typed or
        // chosen is read from the dialog afterwards.
        return dialog->exec();
    }


    ObjectContainer &plate() { return w->objectPreview->container(); }

    // Two boxes whose footprints together span span by span millimetres.
    void placeTwoBoxes(float span)
    {
        // The boxes are 10 wide and sit at -c and +c on both axes, so the outer edges lie at c + 5
        // = span / 2. For a span of 40, c is 15 and the boxes reach from -20 to -10 and from 10 to
        // 20.
        plate().deleteAllObjects();
        const float c = span / 2 - 5;
        for (float at : {-c, c}) {
            // Half the height as the z of the centre puts the box exactly on the plate.
            Shape *shape = makeBox({10, 10, 10}, {at, at, 5});
            shape->setImportFormat(QStringLiteral("STL"));
            plate().addObject(shape);
        }
    }

    // Writes the file for the panel as it stands and checks it the way the
    // library reads it: strings only, no null, the library's translator
    // takes it. Returns the file's bytes with the machine's folders named.
    QByteArray writeAndCheckSliceParameters()
    {
        // The file is read directly after this call, so the writer must have finished it by the
        // time it returns.
        w->RunCSliceNew();
        const QString path = dataFolder + QStringLiteral("/slicePara.txt");
        QByteArray bytes = readFile(path);
        // The check macros return without a value, which this function cannot do as it returns
        // bytes; the lambda gives them a void scope. A failed check leaves the lambda, and the
        // bytes are still handed back to the caller.
        [&] {
            QVERIFY(!bytes.contains("null"));
            const QJsonObject record = QJsonDocument::fromJson(bytes).object();
            QVERIFY(!record.isEmpty());
            for (auto it = record.begin(); it != record.end(); ++it)
                QVERIFY2(it.value().isString(), qPrintable(it.key()));
            // Zero is the reader's answer for a file it accepts. The next line then goes one step
            // further, as a file can be readable and still give no engine options.
            QCOMPARE(reruz::readSliceParameterFile(path), 0);
            QVERIFY(!reruz::SliceBridge().profileToEngineOptions(path).isEmpty());
        }();
        // The order of the two replacements is part of the golden text. If the data folder lies
        // below the program's folder, this one takes the front of its path too, and the second
        // finds nothing left to replace.
        bytes.replace(QCoreApplication::applicationDirPath().toUtf8(), "@APP@");
        bytes.replace(dataFolder.toUtf8(), "@DATA@");
        return bytes;
    }

    // The printer chosen in the given form, the panel filled, the materials,
    // nozzle and basic presets chosen.
    void setUpPanel(const QString &model, const QString &material, bool basic)
    {
        // The order matters: the printer choice sets up the panel, fillPanel() covers it with
        // hashed values, and the fixed lists below replace those a test depends on. They go in
        // without signals, so no handler resets the panel in between.
        choosePrinter(model, basic);
        fillPanel();
        setMaterials(w->cbb_materialProfile1, {"ABS", "PETG", "PLA"}, material);
        setMaterials(w->cbb_materialProfile2, {"ABS", "PETG", "PLA"}, "ABS");
        setMaterials(w->cbb_nozzelDiameter, {"0.3", "0.4"}, "0.4");
        // The letters carry no meaning; what counts is the position. Speed stands at index 2,
        // layer height at 1, infill density at 4, support density at 2 and shells at 1, and
        // basicPresetsInTheFile() holds the numbers that belong to these positions.
        setMaterials(w->cbb_Speed, {"a", "b", "c", "d"}, "c");
        setMaterials(w->cbb_LayerHeight, {"a", "b", "c", "d"}, "b");
        setMaterials(w->cbb_InfillDensity, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}, "4");
        setMaterials(w->cbb_SupportDensity, {"0", "1", "2"}, "2");
        setMaterials(w->cbb_Shells, {"0", "1", "2"}, "1");
        // The maximum is raised first, because a lower one would cut the 45. An odd speed is
        // useful here: its half is not whole, which shows how the halving models round.
        w->lne_RetractSpeed_general->setMaximum(100);
        w->lne_RetractSpeed_general->setValue(45);
        w->shellMode = false;
        w->fullColorEnabled = false;
        // This resets the pass for every caller, so a test of the second pass has to set the index
        // after the panel is set up.
        slicePassIndex = 0;
    }


    // A colour printer in the advanced form with colour printing switched
    // on, no raft and the inks at their full capacity.
    void colourPanel(const QString &model, double layerHeight)
    {
        // setUpPanel() ends with colour off, so the switch has to come after it. It is thrown as a
        // control of the panel, not by setting the flag, and the check makes sure it could be.
        setUpPanel(model, QStringLiteral("PLA"), false);
        w->lne_LayerHeight->setValue(layerHeight);
        QVERIFY(setColourSwitch(*w, true));
        // fillPanel(), called through setUpPanel(), had switched the raft on.
        w->raftEnabled = false;
        // These boxes match the names fillPanel() looks for and hold hashed values until now. The
        // colour test expects the 100 in the file's notes.
        for (QSpinBox *box : {w->lne_adjustInkjetCapacityC, w->lne_adjustInkjetCapacityM,
                              w->lne_adjustInkjetCapacityY, w->lne_adjustInkjetCapacityK})
            box->setValue(100);
    }

    // Objects on the given nozzles (0 or 1), side by side.
    void placeOnNozzles(std::initializer_list<int> nozzles)
    {
        // Steps of 20 with boxes 10 wide leave a gap of 10 between neighbours. Objects are added
        // in the order of the list, and the per-object lists in the file are expected in that same
        // order, such as 0,1,0.
        plate().deleteAllObjects();
        float x = 0;
        for (int nozzle : nozzles) {
            Shape *shape = makeBox({10, 10, 10}, {x, 0, 5});
            shape->setImportFormat(QStringLiteral("STL"));
            shape->nozzleIndex = nozzle;
            plate().addObject(shape);
            x += 20;
        }
    }

    // Runs the professional writer and checks both files as the library
    // reads them; returns them with the machine's folders named.
    QPair<QByteArray, QByteArray> writeProfessional()
    {
        // One call has to write both files. The second is demanded even for a plate that uses one
        // nozzle: if it were missing, its record would be empty and the check below would fail.
        w->RunCSliceNewForPro();
        QByteArray files[2];
        const char *names[2] = {"/slicePara.txt", "/slicePara2.txt"};
        for (int i = 0; i < 2; ++i) {
            const QString path = dataFolder + QLatin1String(names[i]);
            files[i] = readFile(path);
            // Runs the checks in a void scope, as in writeAndCheckSliceParameters(). A failure in
            // the first file does not stop the second from being checked.
            [&] {
                QVERIFY2(!files[i].contains("null"), names[i]);
                const QJsonObject record = QJsonDocument::fromJson(files[i]).object();
                QVERIFY2(!record.isEmpty(), names[i]);
                for (auto it = record.begin(); it != record.end(); ++it)
                    QVERIFY2(it.value().isString(), qPrintable(it.key()));
                QCOMPARE(reruz::readSliceParameterFile(path), 0);
                QVERIFY(!reruz::SliceBridge().profileToEngineOptions(path).isEmpty());
            }();
            files[i].replace(dataFolder.toUtf8(), "@DATA@");
        }
        return {files[0], files[1]};
    }

    static QJsonObject json(const QByteArray &bytes) { return QJsonDocument::fromJson(bytes).object(); }

    Ui::ProfilesDialog &form() { return *w->profilesDialog->form(); }

    // Compares byte for byte, so the order of keys, the indentation and the way numbers are
    // written count as much as the values. With VOZ_UPDATE_GOLDEN set the file is first replaced
    // by the new bytes, so such a run renews the expectation and does not test it.
    void compareGolden(const QString &name, const QByteArray &bytes)
    {
        const QString path = QStringLiteral(VOZ_GOLDEN_DIR "/") + name + ".json";
        if (qEnvironmentVariableIsSet("VOZ_UPDATE_GOLDEN")) {
            QDir().mkpath(VOZ_GOLDEN_DIR);
            // The file object ends with this block and is closed there, so the comparison below
            // reads the complete new contents.
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        QCOMPARE(bytes, readFile(path));
    }

    // Moves every control away from the values fillPanel gives.
    void scramblePanel()
    {
        // Goes to the maximum, or to the minimum if the box is already there. The value therefore
        // changes in any box whose range holds more than one number, whatever it was before.
        for (QSpinBox *box : w->findChildren<QSpinBox *>(QRegularExpression("^(lne|sb)_")))
            box->setValue(box->value() == box->maximum() ? box->minimum() : box->maximum());
        for (QDoubleSpinBox *box : w->findChildren<QDoubleSpinBox *>(QRegularExpression("^lne_")))
            box->setValue(box->value() == box->maximum() ? box->minimum() : box->maximum());
        // Flipping needs no knowledge of what fillPanel() chose, but it means that a second call
        // would bring the old states back.
        for (QCheckBox *box : w->findChildren<QCheckBox *>(QRegularExpression("^chk_")))
            box->setChecked(!box->isChecked());
        // The counterpart of the cooling choice made in fillPanel().
        w->rb_heating->setChecked(true);
    }

    // Creates the parent folders as needed and replaces old contents completely; without
    // truncation a shorter text would leave the tail of a longer one behind.
    void writeText(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    // Runs once before the tests. The window exists only after the facade is initialised, and the
    // snapshot must be taken before the first test changes a control. A failure here makes Qt Test
    // skip the test functions.
    void initTestCase()
    {
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        startingPanel.take(w);
    }

    // Every test starts from an empty plate, one nozzle and a first pass.
    void init()
    {
        // Qt Test calls this before every test function and also before every data row, so rows do
        // not inherit the plate or the pass of the row before. The chosen printer and the panel's
        // controls are not reset here.
        clearPlate(*w);
        dualNozzleMode = false;
        g_singleNozzleInUse = false;
        w->printingMode = 1;
        slicePassIndex = 0;
    }

    // The row's tag doubles as the name of its golden file, so renaming a row means renaming the
    // file. Page 1 goes through writeSettingRecord() and page 2 through writeProfile2Record(). The
    // two key lists name what the model and form must and must not write.
    void recordsMatchTheirGoldenFiles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("basic");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("advanced_zu1DA3V0") << "zu1DA3V000" << false << 1 << "PC"
            << QStringList{"record_PreHeating", "record_Chamber", "record_GapInfillRatio", "record_AvoidCrossing",
                           "record_Nozzle1Temperature", "record_SupportSmallArea"}
            << QStringList{"record_SystemFan", "record_ColorQuality", "record_Quality", "record_Shells"};
        QTest::newRow("basic_ts1MW0C0") << "ts1MW0C000" << true << 1 << "PLA"
            << QStringList{"record_PreHeating", "record_Chamber", "record_Quality", "record_RetractLength_General"}
            << QStringList{"record_GapInfillRatio", "record_AvoidCrossing", "record_FanControl",
                           "record_Nozzle1Temperature", "record_Heated_bed_temp"};
        QTest::newRow("advanced_ts1SW0A0") << "ts1SW0A000" << false << 1 << "Other Material"
            << QStringList{"record_SystemFan"}
            << QStringList{"record_SideFan", "record_FanControl", "record_PreHeating", "record_Chamber",
                           "record_GapInfillRatio"};
        // This row and the next belong together: the fan control key is written in both, but the
        // heating and cooling keys appear only where the test switches fan control on.
        QTest::newRow("advanced_ts1JPXB0_fan_control_off") << "ts1JPXB000" << false << 1 << "PLA"
            << QStringList{"record_SystemFan", "record_SideFan", "record_FanControl"}
            << QStringList{"record_FanHeating", "record_FanCooling"};
        QTest::newRow("advanced_ts1JPXA0_fan_control_on") << "ts1JPXA000" << false << 1 << "ABS"
            << QStringList{"record_FanControl", "record_FanHeating", "record_FanCooling"} << QStringList{};
        QTest::newRow("basic_ts1MWCA0") << "ts1MWCA000" << true << 1 << "PETG"
            << QStringList{"record_ColorQuality"} << QStringList{"record_SystemFan"};
        QTest::newRow("advanced_ts1MWCA0") << "ts1MWCA000" << false << 1 << "PETG"
            << QStringList{"record_ColorQuality"} << QStringList{"record_PreHeating"};
        QTest::newRow("nozzle2_advanced_vo1VE7D0") << "vo1VE7D000" << false << 2 << "Water_Soluble"
            << QStringList{"record_PreHeating", "record_Insets", "record_AvoidCrossing", "record_Heated_bed_temp"}
            << QStringList{"record_Chamber", "record_SupportSmallArea", "record_GapInfillRatio", "record_SeamCornerPreference",
                           "record_InsetsHole", "record_SupportsBaseEnable", "record_CleanWallSize"};
        // The basic form of page 2 writes record_RetractLength where the basic form of page 1
        // writes record_RetractLength_General, so the two pages cannot share one list of keys.
        QTest::newRow("nozzle2_basic_zu1DA3V0") << "zu1DA3V000" << true << 2 << "Other Material"
            << QStringList{"record_PreHeating", "record_Chamber", "record_RetractLength", "record_Shells"}
            << QStringList{"record_RetractLength_General", "record_RetractSpeed_General", "record_SystemFan",
                           "record_ColorQuality", "record_Insets"};
    }

    // Fills the panel, writes the record twice and compares it with the golden file, then checks
    // single keys. The key checks still hold a wrong record back when the golden files are being
    // renewed and the byte comparison cannot.
    void recordsMatchTheirGoldenFiles()
    {
        QFETCH(QString, model);
        QFETCH(bool, basic);
        QFETCH(int, page);
        QFETCH(QString, material);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        choosePrinter(model, basic);
        fillPanel();
        const QStringList materials{"ABS", "PC", "PETG", "PLA", "Water_Soluble", "Other Material"};
        // The combo of the other page gets a different material unless a page 1 row asks for PLA
        // itself, so a writer that reads the wrong combo shows up in the record.
        setMaterials(w->cbb_materialProfile1, materials, page == 1 ? material : "ABS");
        setMaterials(w->cbb_materialProfile2, materials, page == 2 ? material : "PLA");
        setMaterials(w->cbb_nozzleType, {"Copper", "Hardened Steel"}, "Hardened Steel");
        // Fan control on for one model, off elsewhere; an empty spin box text.
        w->chk_FanControl->setChecked(model.startsWith("ts1JPXA0"));
        w->lne_SupportsGap->findChild<QLineEdit *>()->clear();
        w->lne_SupportsGap_2->findChild<QLineEdit *>()->clear();
        if (page == 2) {
            // Only the second flag is on, so the true expected for record_Support at the end can
            // come from no other place.
            w->supportsEnabled = false;
            w->supportsEnabled2 = true;
        }

        const QString profileFolder = dataFolder + "/Profiles/" + model;
        // Removes what an earlier run left, so the record read below was written by this one.
        QDir(profileFolder).removeRecursively();
        const QString path = profileFolder + "/" + material + " - golden.ini";
        const QString again = dataFolder + "/again.txt";
        if (page == 1) {
            // writeSettingRecord() does not create a missing folder, so page 1 needs it made
            // beforehand. Page 2 starts without the folder on purpose of the check that its writer
            // makes it.
            QDir().mkpath(profileFolder);
            w->writeSettingRecord(path);
            w->writeSettingRecord(again);
        } else {
            w->writeProfile2Record(path); // creates the model folder itself
            w->writeProfile2Record(again);
        }
        const QByteArray bytes = readFile(path);
        QVERIFY(!bytes.isEmpty());
        // Two writes in a row must give the same bytes: writing must neither change the panel nor
        // put anything into the record that varies from call to call.
        QCOMPARE(readFile(again), bytes);
        compareGolden(QTest::currentDataTag(), bytes);

        const QJsonObject record = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(record.value("PrinterModel").toString(), model);
        QCOMPARE(record.value("record_IsBasicMode").toBool(), basic);
        for (const QString &key : present)
            QVERIFY2(record.contains(key), qPrintable(key));
        for (const QString &key : absent)
            QVERIFY2(!record.contains(key), qPrintable(key));
        const QJsonValue mat = record.value("record_Material");
        // The material is stored in three forms: 99 for Other Material, the text for zu1DA3V0, and
        // otherwise the position in the combo, so PLA is 3 in this list. The fallback of -5 can
        // match neither a position nor the -1 of a text that is not found.
        if (material == "Other Material")
            QCOMPARE(mat.toInt(), 99);
        else if (model.startsWith("zu1DA3V0"))
            QCOMPARE(mat.toString(), material);
        else
            QCOMPARE(mat.toInt(-5), materials.indexOf(material));
        // The text of the gap boxes was cleared above, and an empty text is written as 0. The
        // fallback of -1 tells a missing key or a text value from that 0.
        QCOMPARE(record.value("record_SupportGap").toInt(-1), 0);
        // Looks at the raw text, since a parsed value could not show whether 0.2 was written short
        // or with a tail of digits.
        if (!basic) {
            QVERIFY(bytes.contains("\"record_LayerHeight\": 0.2,\n"));
        }
        if (page == 2)
            QCOMPARE(record.value("record_Support").toBool(), true);
    }


    // Every tag here has to exist as a page 1 row of recordsMatchTheirGoldenFiles(), because its
    // golden file is the input of the test.
    void recordsComeBackOntoThePanel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("basic");
        QTest::addColumn<QString>("material");
        QTest::newRow("advanced_zu1DA3V0") << "zu1DA3V000" << false << "PC";
        QTest::newRow("basic_ts1MW0C0") << "ts1MW0C000" << true << "PLA";
        QTest::newRow("advanced_ts1SW0A0") << "ts1SW0A000" << false << "Other Material";
        QTest::newRow("advanced_ts1JPXA0_fan_control_on") << "ts1JPXA000" << false << "ABS";
    }

    // A written record read back gives the panel that writes the same record.
    void recordsComeBackOntoThePanel()
    {
        QFETCH(QString, model);
        QFETCH(bool, basic);
        QFETCH(QString, material);
        const QByteArray golden = readFile(QStringLiteral(VOZ_GOLDEN_DIR "/") + QTest::currentDataTag() + ".json");
        QVERIFY(!golden.isEmpty());
        // Starts in the opposite form, so the basicMode check after the read proves that the
        // record switched it.
        choosePrinter(model, !basic);
        // With one nozzle in use the reader holds the common wall back, so two are set here. The
        // last line of the test puts the count back to one.
        w->nozzleUseSpin1->setValue(2);
        fillPanel();
        // Filling alone would leave the very values the golden record was made from, and a key
        // that is not applied would go unnoticed. Scrambling moves the controls away from them.
        scramblePanel();
        const QStringList materials{"ABS", "PC", "PETG", "PLA", "Water_Soluble", "Other Material"};
        // No row uses Water_Soluble, so it cannot pass for a material that was applied.
        setMaterials(w->cbb_materialProfile1, materials, "Water_Soluble");
        setMaterials(w->cbb_materialGeneral, materials, "Water_Soluble");
        // The record's own nozzle type: a change of type refills the material
        // lists from the catalogue, which this test's lists are not.
        setMaterials(w->cbb_nozzleType, {"Copper", "Hardened Steel"},
                     QJsonDocument::fromJson(golden).object().value("record_NozzleType").toInt() ? "Hardened Steel"
                                                                                                 : "Copper");
        // The flags have no control that scramblePanel() would move, so they are turned over here
        // from what fillPanel() set.
        for (bool *flag : {&w->supportsEnabled, &w->raftEnabled, &w->brimEnabled, &w->ironingEnabled,
                           &w->chamberEnabled, &w->avoidCrossingEnabled})
            *flag = !*flag;

        // The name begins with the material because zu1DA3V0 takes the material from the file name
        // and not from the record.
        const QString path = dataFolder + "/Profiles/" + model + "/" + material + " - golden.ini";
        writeText(path, golden);
        w->readTheLastSlicerSetting(path, "commonProfile");
        QCOMPARE(w->basicMode, basic);
        QCOMPARE(w->cbb_materialProfile1->currentText(), material);
        const QString again = dataFolder + "/roundtrip.txt";
        w->writeSettingRecord(again);
        const QJsonObject expected = QJsonDocument::fromJson(golden).object();
        const QJsonObject actual = readRecord(again);
        // Couplings of the panel that act in the order keys are applied: a change of the
        // lightweight box puts the infill type back to its first item; raft or brim on
        // clears the supports base.
        QStringList differing;
        // Goes through the keys of the golden record. A key that is missing from the new record
        // gives an undefined value and is listed as differing; a key that only the new record has
        // is not looked at.
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (actual.value(it.key()) != it.value())
                differing << it.key();
        }
        differing.removeAll("record_InfillType");
        // The material change rebuilds the quality list (four presets at most)
        // and runs the build-volume check, which counts the nozzles the plate's
        // objects use: the common wall is applied only with both in use.
        if (expected.value("record_Quality").toInt() > 3)
            differing.removeAll("record_Quality");
        differing.removeAll("record_CleaningWall");
        if (expected.value("record_Raft").toBool() || expected.value("record_Brim").toBool())
            differing.removeAll("record_SupportsBaseEnable");
        // The nozzle diameter and material of the record set the ranges of the
        // insets (half the nozzle) and the first layer; a value beyond them
        // comes back at the limit.
        const QPair<const char *, QDoubleSpinBox *> limited[] = {{"record_Insets", w->lne_insets1},
                                                                 {"record_FirstLayerHeight", w->lne_FirstLayerHeight}};
        // A key is excused only if it came back as the golden value cut to the range of its box:
        // with a range of 0.1 to 0.2, a golden 0.35 has to return as 0.2. The comparison allows
        // for rounding in the last digits.
        for (const auto &l : limited) {
            const double bounded = qBound(l.second->minimum(), expected.value(l.first).toDouble(), l.second->maximum());
            if (qFuzzyCompare(actual.value(l.first).toDouble(), bounded))
                differing.removeAll(l.first);
        }
        // The message names all keys that are left, so one failing run shows the whole extent.
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(' ')));
        w->nozzleUseSpin1->setValue(1);
    }

    // The steps build on each other in one window. The temperature of 201 read first, for example,
    // is still expected after the records that follow, so a step cannot be moved without looking
    // at the later checks.
    void recordReaderEdges()
    {
        selectModel("ts1JP0A000");
        w->basicMode = false;
        w->nozzleUseSpin1->setValue(1);
        setMaterials(w->cbb_materialProfile1, {"ABS", "PLA", "Other Material"}, "ABS");
        setMaterials(w->cbb_materialGeneral, {"ABS", "PLA", "Other Material"}, "ABS");

        // An empty path reads the last slice's record.
        writeText(dataFolder + "/LastSetting.txt", R"({"record_Nozzle1Temperature": 201, "record_Material": 99})");
        w->readTheLastSlicerSetting(QString(), QString());
        QCOMPARE(w->lne_Nozzle1->value(), 201);
        // 99 stands for Other Material wherever it is in the list; here it is item 2. Both
        // material combos have to follow the record.
        QCOMPARE(w->cbb_materialProfile1->currentText(), QString("Other Material"));
        QCOMPARE(w->cbb_materialGeneral->currentText(), QString("Other Material"));

        // Raft and brim both on end with the brim on; cleaning walls wait for two nozzles;
        // an index outside the combo leaves it; bed heating off survives.
        w->raftEnabled = false;
        // The start values are the opposite of what a wrong reader would leave: brim, raft and
        // wall are off and the heated bed is on, so an unchanged control cannot pass for an
        // applied one, nor the reverse.
        w->brimEnabled = false;
        w->chk_cleaningWall->setChecked(false);
        w->cbb_RaftType->setCurrentIndex(0);
        w->chk_PrintBed->setChecked(true);
        const QString path = dataFolder + "/edges.txt";
        writeText(path, R"({"record_Raft": true, "record_Brim": true, "record_CleaningWall": true,
                            "record_RaftType": 57, "record_Heated_bed_temp": false, "record_Nozzle1Temperature": null})");
        w->readTheLastSlicerSetting(path, QString());
        // Both flags are true in the record but exclude each other on the panel.
        QVERIFY(w->brimEnabled);
        QVERIFY(!w->raftEnabled);
        // One nozzle is in use since the start of the test, so the record's true is not taken
        // over.
        QVERIFY(!w->chk_cleaningWall->isChecked());
        QCOMPARE(w->cbb_RaftType->currentIndex(), 0);
        QVERIFY(!w->chk_PrintBed->isChecked());
        // The record holds null for this key, which leaves the value from the first record
        // standing.
        QCOMPARE(w->lne_Nozzle1->value(), 201);

        // Missing and broken files change nothing.
        const int applied = w->slicerSettingApplications;
        // This is valid JSON, but an array and no object. The counter read above must stay the
        // same for it and for the missing file, which shows that neither got as far as being
        // applied.
        writeText(path, "[1]");
        w->readTheLastSlicerSetting(path, QString());
        w->readTheLastSlicerSetting(dataFolder + "/missing.txt", QString());
        QCOMPARE(w->slicerSettingApplications, applied);

        // zu1DA3V0 takes the material from the profile's file name.
        selectModel("zu1DA3V000");
        setMaterials(w->cbb_materialProfile1, {"ABS", "PLA", "PETG"}, "ABS");
        setMaterials(w->cbb_materialGeneral, {"ABS", "PLA", "PETG"}, "ABS");
        const QString named = dataFolder + "/PETG - mine.ini";
        // The file name says PETG and the record says PLA, and the name is expected to win.
        writeText(named, R"({"record_Material": "PLA"})");
        w->readTheLastSlicerSetting(named, "commonProfile");
        QCOMPARE(w->cbb_materialProfile1->currentText(), QString("PETG"));
        // With an empty material in the record the name is not used either: the combo is put on
        // its first item, ABS, and has to stay there although the file is still called PETG.
        writeText(named, R"({"record_Material": ""})");
        w->cbb_materialProfile1->setCurrentIndex(0);
        w->readTheLastSlicerSetting(named, "commonProfile");
        QCOMPARE(w->cbb_materialProfile1->currentText(), QString("ABS"));
    }

    // A record of a recent printer other than the chosen one makes the
    // picker take that printer's row, one switch, before it is applied.
    void recordOfARecentPrinterSwitchesFirst()
    {
        choosePrinter("ts1JP0A000", false);
        // The picker's list of recent printers is kept in this store, so the test can change it
        // from outside the window.
        QSettings settings("VOZazaro", "dizazevozu");
        const QString path = dataFolder + "/switch.txt";
        writeText(path, R"({"PrinterModel": "ts1MW0C000"})");
        w->readTheLastSlicerSetting(path, QString());
        // The record names a printer that is not in the list yet, so it must not switch. This is
        // the contrast to the second read of the same file below.
        QCOMPARE(currentModelCode(), QString("ts1JP0A000")); // not a recent printer

        // Both printers used before: the picker lists both.
        settings.remove("recentlyPrinters");
        settings.setValue("recentlyPrinters/P0", "ts1JP0A000");
        settings.setValue("recentlyPrinters/P1", "ts1MW0C000");
        settings.sync();
        // The stored list alone changes nothing on screen; the picker has to be built anew before
        // it has a row the record can select.
        w->showPrinterList();
        // The counter is taken just before the read. One more run is expected: no run would mean
        // that the panel was not set up for the new printer, and two that it was set up again
        // needlessly.
        const int setUps = w->modelSetupRuns;
        w->readTheLastSlicerSetting(path, QString());
        QCOMPARE(currentModelCode(), QString("ts1MW0C000"));
        QCOMPARE(w->modelSetupRuns, setUps + 1);
        // Checks that the picker itself moved to the printer's row and not only the global record.
        QCOMPARE(w->printerEntries.value(w->cbb_SelectPrinter->currentIndex()),
                 QStringLiteral("3,,") + currentPrinter.PrinterName + QLatin1Char(','));
        // The store outlives the test, so the entries are taken out again for the tests that
        // follow.
        settings.remove("recentlyPrinters");
    }


    // Refreshing the list also sorts loose files: a profile lying directly in Profiles moves into
    // the folder of the model it names, while one whose model text leads out of the folder stays.
    // After that the list shows the built-in entries followed by the files of the model's folder.
    void nozzle1ProfileList()
    {
        const QString model = QStringLiteral("ts1JP0A000");
        const QString root = dataFolder + "/Profiles";
        QDir(root + "/" + model).removeRecursively();
        writeText(root + "/flat.ini", R"({"PrinterModel":"ts1JP0A000"})");
        writeText(root + "/escape.ini", R"({"PrinterModel":"../x"})");
        writeText(root + "/" + model + "/alpha.ini", "{}");
        writeText(root + "/" + model + "/Zeta.ini", "{}");
        writeText(root + "/" + model + "/PLA.initial.ini", "{}");
        selectModel(model);
        setMaterials(w->cbb_nozzleType, {"Copper", "Hardened Steel"}, "Copper");
        // The remembered name has to be selected again after the refill, even though it is not the
        // first entry.
        w->rememberedProfile1Name = "Zeta";
        w->refreshProfileWidgets(false);

        // The file must be in the new place and gone from the old one, so it was moved and not
        // copied.
        QVERIFY(QFile::exists(root + "/" + model + "/flat.ini"));
        QVERIFY(!QFile::exists(root + "/flat.ini"));
        QVERIFY(QFile::exists(root + "/escape.ini"));
        QStringList items;
        for (int i = 0; i < w->cbb_profiles->count(); ++i)
            items << w->cbb_profiles->itemText(i);
        // The built-in entries come first. The user's files follow in character order with
        // capitals before small letters, so Zeta stands before alpha. Only the last suffix is cut
        // off, which is why PLA.initial.ini appears as PLA.initial.
        QCOMPARE(items, QStringList({"Anti-Bact (Default)", "Color Inkjet PLA (Default)", "PETG (Default)",
                                     "PLA (Default)", "Tough PLA (Default)", "Other Material (Default)",
                                     "PLA.initial", "Zeta", "alpha", "flat"}));
        QCOMPARE(w->cbb_profiles->currentText(), QString("Zeta"));
        // Otherwise a later refresh would go on looking for this name.
        w->rememberedProfile1Name.clear();
        QFile::remove(root + "/escape.ini");
    }

    // Flat profiles of the model codes the catalogue really has, a hyphen or
    // a trailing blank included, move under their model when the printer is
    // chosen and are offered there; a model text that names another place
    // leaves its file where it is.
    void flatProfilesOfRealModelCodesMove()
    {
        const QString root = dataFolder + "/Profiles";
        // A file left there by an earlier run would make the checks below pass without a move.
        for (const char *model : {"BW-300", "VorevozJR10S "})
            QDir(root + "/" + model).removeRecursively();
        writeText(root + "/PLA - bw.ini", R"({"PrinterModel":"BW-300"})");
        writeText(root + "/PLA - jr.ini", R"({"PrinterModel":"VorevozJR10S "})");
        // A step up, a path with a slash, one with a backslash and the bare parent folder: each
        // would lead somewhere other than a single folder below Profiles.
        const QStringList refused = {"../x", "a/b", "a\\b", ".."};
        for (int i = 0; i < refused.size(); ++i)
            writeText(root + QStringLiteral("/refused%1.ini").arg(i),
                      QJsonDocument(QJsonObject{{"PrinterModel", refused.at(i)}}).toJson());
        // The guard also runs when a check fails and returns early, so the refused files do not
        // stay in the folder that later tests read.
        const auto removeRefused = qScopeGuard([&] {
            for (int i = 0; i < refused.size(); ++i)
                QFile::remove(root + QStringLiteral("/refused%1.ini").arg(i));
        });

        const struct { const char *model, *file, *entry; } moved[] = {
            {"BW-300", "PLA - bw.ini", "PLA - bw"}, {"VorevozJR10S ", "PLA - jr.ini", "PLA - jr"}};
        for (const auto &m : moved) {
            // The choice goes through the picker and not through selectModel(), because the move
            // is part of what choosing a printer does.
            choosePrinter(m.model, true);
            // The code must arrive unchanged, with the trailing blank of the second model, since
            // the folder is named after it.
            QCOMPARE(currentModelCode(), QString(m.model));
            QVERIFY2(QFile::exists(root + "/" + m.model + "/" + m.file), m.model);
            QVERIFY(!QFile::exists(root + "/" + m.file));
            QVERIFY2(w->cbb_profiles->findText(m.entry) >= 0, m.entry);
        }
        for (int i = 0; i < refused.size(); ++i)
            QVERIFY2(QFile::exists(root + QStringLiteral("/refused%1.ini").arg(i)), qPrintable(refused.at(i)));
        // These are the places the refused texts would have led to: "../x" seen from Profiles is x
        // in the data folder, and "a/b" would have needed a folder named a.
        QVERIFY(!QDir(dataFolder + "/x").exists());
        QVERIFY(!QDir(root + "/a").exists());
    }

    // The second nozzle's list offers a file only if model, nozzle type and form all fit the
    // panel. The files below differ from the one that fits in one point each, so a filter that is
    // not applied adds its own file to the list.
    void nozzle2ProfileList()
    {
        const QString model = QStringLiteral("zu1DA3V000");
        const QString folder = dataFolder + "/Profiles/" + model;
        QDir(folder).removeRecursively();
        writeText(folder + "/PLA - kept.ini", R"({"PrinterModel":"zu1DA3V000","record_NozzleType":0,"record_IsBasicMode":false})");
        writeText(folder + "/PLA - type2.ini", R"({"PrinterModel":"zu1DA3V000","record_NozzleType":2,"record_IsBasicMode":false})");
        writeText(folder + "/PLA - basic.ini", R"({"PrinterModel":"zu1DA3V000","record_NozzleType":0,"record_IsBasicMode":true})");
        // The model text here differs from the chosen code after the first eight characters,
        // zu1DA3V0, and the file is still expected in the list. It has no material prefix in its
        // name either.
        writeText(folder + "/PLA.initial.ini", R"({"PrinterModel":"zu1DA3V0X1","record_NozzleType":0,"record_IsBasicMode":false})");

        // Other models leave the list and its buttons alone.
        selectModel("ts1JP0A000");
        w->cbb_profiles2->clear();
        w->cbb_profiles2->addItem("untouched");
        // Enabled beforehand, so that it can be seen that the call leaves the button alone for
        // this model and switches it off for the next one.
        w->btn_materialProfile2Save->setEnabled(true);
        w->loadModelProfiles();
        QCOMPARE(w->cbb_profiles2->count(), 1);
        QVERIFY(w->btn_materialProfile2Save->isEnabled());

        selectModel(model);
        w->basicMode = false;
        w->loadModelProfiles();
        QStringList items;
        for (int i = 0; i < w->cbb_profiles2->count(); ++i)
            items << w->cbb_profiles2->itemText(i);
        QCOMPARE(items.mid(0, 6), QStringList({"ABS (Default)", "Anti-Bact (Default)", "PETG (Default)", "PLA (Default)",
                                               "Tough PLA (Default)", "Water_Soluble (Default)"}));
        // What follows the six built-in entries is sorted before comparing, so the test does not
        // depend on the order in which the folder lists its files.
        QStringList users = items.mid(6);
        users.sort();
        QCOMPARE(users, QStringList({"PLA - kept", "PLA.initial"}));
        // A built-in entry is selected after the fill, and with it neither saving nor deleting is
        // offered.
        QCOMPARE(w->cbb_profiles2->currentIndex(), 0);
        QVERIFY(!w->btn_materialProfile2Save->isEnabled());
        QVERIFY(!w->btn_materialProfile2Minus->isEnabled());
        QVERIFY(!w->profileListRefreshing);
        QCOMPARE(RedEzuzaru::materialDisplayName("Nylon"), QString("Nylon (Default)"));
    }

    // The nozzle 1 writer neither creates folders nor reports a failure. Callers that need the
    // file have to make its folder first, unlike with the nozzle 2 writer, which makes it itself.
    void recordWriteIntoMissingFolderIsSilent()
    {
        selectModel("ts1MW0C000");
        const QString path = dataFolder + "/no/such/folder/LastSetting.txt";
        w->writeSettingRecord(path);
        QVERIFY(!QFileInfo::exists(path));
    }

    // A row gives the model, the nozzle to pick and the material asked for, followed by the lists
    // and the selection expected. A material that the list does not offer, such as Flexible for
    // BW-300, falls back to the first item.
    void materialAndNozzleListsFollowTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("nozzle");  // chosen after the nozzle list is filled; empty keeps the default
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("nozzles");
        QTest::addColumn<bool>("nozzleEnabled");
        QTest::addColumn<QStringList>("materials");
        QTest::addColumn<QString>("selected");
        QTest::newRow("unknown code") << "XX9YY8Z0" << "" << "PLA" << QStringList{"Copper"} << false
            << QStringList{"ABS", "Flexible", "PLA", "Tough PLA"} << "PLA";
        QTest::newRow("missing material keeps the first") << "XX9YY8Z0" << "" << "Nylon" << QStringList{"Copper"} << false
            << QStringList{"ABS", "Flexible", "PLA", "Tough PLA"} << "ABS";
        QTest::newRow("VorevozJR10S") << "VorevozJR10S" << "" << "PETG" << QStringList{"Copper"} << false
            << QStringList{"Anti-Bact", "Color Inkjet PLA", "PETG", "PLA", "Tough PLA"} << "PETG";
        // Differs from the next row in the nozzle as well as the material asked for: the same
        // printer offers four materials with the high temperature nozzle and eleven without it.
        QTest::newRow("ts1FPEA0 high temp") << "ts1FPEA000" << "Hardened Steel High Temp." << "PC"
            << QStringList{"Hardened Steel", "Hardened Steel High Temp."} << true
            << QStringList{"PAHT CF15", "PC", "PET CF15", "Other Material"} << "PC";
        QTest::newRow("ts1FPEA0 hardened") << "ts1FPEA000" << "" << "TPU"
            << QStringList{"Hardened Steel", "Hardened Steel High Temp."} << true
            << QStringList{"ABS", "Anti-Bact", "Nylon", "PETG", "PLA", "PP GF30", "Tough PLA", "TPU",
                           "Premium Metallic PLA", "VUR Carbon Fiber", "Other Material"} << "TPU";
        QTest::newRow("ts1CPSA0 stainless") << "ts1CPSA000" << "" << "Tough PLA"
            << QStringList{"Copper", "Stainless Steel", "Hardened Steel"} << true
            << QStringList{"Anti-Bact", "Color Inkjet PLA", "PETG", "PLA", "Tough PLA"} << "Tough PLA";
        QTest::newRow("BW-300") << "BW-300" << "" << "Flexible" << QStringList{"Copper", "Hardened Steel"} << true
            << QStringList{"ABS", "PLA", "Other Material"} << "ABS";
    }

    void materialAndNozzleListsFollowTheModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, nozzle);
        QFETCH(QString, asked);
        QFETCH(QStringList, nozzles);
        QFETCH(bool, nozzleEnabled);
        QFETCH(QStringList, materials);
        QFETCH(QString, selected);
        selectModel(model);
        // The nozzle list comes first, because the materials on offer depend on the nozzle type
        // selected at the time they are filled.
        w->fillNozzleTypeList();
        QStringList items;
        for (int i = 0; i < w->cbb_nozzleType->count(); ++i)
            items << w->cbb_nozzleType->itemText(i);
        QCOMPARE(items, nozzles);
        QCOMPARE(w->cbb_nozzleType->isEnabled(), nozzleEnabled);
        // This model starts on its second nozzle type, not on the first item.
        if (model.startsWith("ts1CPSA0"))
            QCOMPARE(w->cbb_nozzleType->currentText(), QStringLiteral("Stainless Steel"));
        if (!nozzle.isEmpty())
            w->cbb_nozzleType->setCurrentText(nozzle);

        w->refreshMaterialList(asked);
        // For these models both combos must hold the same list and selection.
        for (QComboBox *combo : {w->cbb_materialProfile1, w->cbb_materialGeneral}) {
            items.clear();
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            QCOMPARE(items, materials);
            QCOMPARE(combo->currentText(), selected);
        }
    }

    void listsTouchOnlyTheirCombos()
    {
        // zu1DA3V0 refills the nozzle-1 material list only.
        selectModel("zu1DA3V000");
        // The single item is a marker: a refill would replace it and change the count.
        setMaterials(w->cbb_materialGeneral, {"kept"}, "kept");
        setMaterials(w->cbb_nozzleType, {"Copper"}, "Copper");
        w->refreshMaterialList("Water_Soluble");
        QCOMPARE(w->cbb_materialProfile1->currentText(), QStringLiteral("Water_Soluble"));
        QCOMPARE(w->cbb_materialGeneral->count(), 1);

        // The two-nozzle models fill the nozzle-2 type list too.
        selectModel("de1ZE1Z000");
        // Emptied first, so the two items found below can only come from the call.
        w->cbb_nozzleType2->clear();
        w->fillNozzleTypeList();
        QCOMPARE(w->cbb_nozzleType2->count(), 2);
        QCOMPARE(w->cbb_nozzleType2->currentIndex(), 0);

        // On ts1FPEA0 with a hardened nozzle the general combo fills silently.
        selectModel("ts1FPEA000");
        setMaterials(w->cbb_nozzleType, {"Hardened Steel"}, "Hardened Steel");
        // The spies count the change signals of the two combos apart. A silent fill means that
        // handlers connected to the general combo do not run a second time for the same change.
        QSignalSpy general(w->cbb_materialGeneral, SIGNAL(currentIndexChanged(int)));
        QSignalSpy profile(w->cbb_materialProfile1, SIGNAL(currentIndexChanged(int)));
        w->refreshMaterialList("ABS");
        QCOMPARE(general.count(), 0);
        QVERIFY(profile.count() >= 1);
        // The same spy hears the refill for another model, which shows that the silence above
        // belongs to ts1FPEA0 and not to the way the spy was set up.
        selectModel("ts1MW0C000");
        general.clear();
        w->refreshMaterialList("PLA");
        // At least one, as clearing and refilling can report several changes.
        QVERIFY(general.count() >= 1);
    }

    void nozzleLabels()
    {
        // The text of the second entry contains that of the third, so a label chosen by a partial
        // match would have to test the longer one first. Copper has no short form and is written
        // in capitals.
        const QList<QPair<QString, QString>> cases{{"Stainless Steel", "SS"}, {"Hardened Steel High Temp.", "HSN(HT)"},
                                                   {"Hardened Steel", "HSN"}, {"Copper", "COPPER"}};
        for (const auto &c : cases) {
            setMaterials(w->cbb_nozzleType, {c.first}, c.first);
            // Other is a type without a label, so the second label has to keep the text put there
            // in the next line.
            setMaterials(w->cbb_nozzleType2, {"Other"}, "Other");
            w->lbl_NozzleSettingName_2->setText("unchanged");
            w->updateNozzleTypeLabels();
            QCOMPARE(w->lbl_NozzleSettingName->text(), c.second);
            QCOMPARE(w->lbl_NozzleSettingName_2->text(), QStringLiteral("unchanged"));
        }
    }

    // applyMaterialDefaultsB() works from the nozzle 1 material and applyMaterialDefaultsA() from
    // the nozzle 2 material. The test calls them by hand after setting a material, and reads the
    // fields they leave behind.
    void materialDefaults()
    {
        selectModel("ts1MW0C000");
        w->basicMode = false;
        w->supportsEnabled = true;
        w->supportsEnabled2 = true;
        // Set without signals, so the defaults found below come from the explicit call and not
        // from the combo's handler.
        setMaterials(w->cbb_materialProfile1, {"PLA", "Flexible", "Water_Soluble"}, "Flexible");
        w->lne_LayerHeight->setValue(0.2);
        w->applyMaterialDefaultsB();
        QCOMPARE(w->cbb_SupportDensity->currentText(), QStringLiteral("High"));
        QCOMPARE(w->lne_SupportDensity->value(), 20);
        QCOMPARE(w->lne_SmallSupportDensity->value(), 20);
        QCOMPARE(w->lne_RaftGapValue->value(), 0.0);
        QCOMPARE(w->lne_SupportsGap->value(), 2);
        QVERIFY(!w->chk_bridgeDetect->isChecked());

        // Printer type and model change together here. The material is changed with signals this
        // time, and the defaults are applied once more by hand.
        selectModel("de1ZE1Z000", "Commercial");
        w->cbb_SupportType->setCurrentIndex(0);
        w->cbb_materialProfile1->setCurrentText("Water_Soluble");
        w->applyMaterialDefaultsB();
        QCOMPARE(w->cbb_SupportType->currentText(), QStringLiteral("Honey Comb"));
        QCOMPARE(w->cbb_SupportDensity->currentText(), QStringLiteral("Low"));
        QVERIFY(w->chk_bridgeDetect->isChecked());

        // Raft gap from the advanced layer-height text.
        selectModel("ts1MW0C000");
        w->cbb_materialProfile1->setCurrentText("PLA");
        // The gap is 0.25 for layers up to 0.25 and 0.3 from 0.30 on. The layer heights on both
        // sides of the change are in the list.
        const QList<QPair<double, double>> layers{{0.05, 0.25}, {0.20, 0.25}, {0.25, 0.25}, {0.30, 0.3}, {0.40, 0.3}};
        for (const auto &layer : layers) {
            w->lne_LayerHeight->setValue(layer.first);
            w->applyMaterialDefaultsB();
            QCOMPARE(w->lne_RaftGapValue->value(), layer.second);
        }
        // The same height of 0.2 gave a gap of 0.25 above. With a decimal comma in the text it
        // gives 0.3, which shows that the text of the box decides and not its value.
        w->lne_LayerHeight->setLocale(QLocale(QLocale::German));
        w->lne_LayerHeight->setValue(0.2);
        QCOMPARE(w->lne_LayerHeight->text(), QStringLiteral("0,20"));
        w->applyMaterialDefaultsB();
        QCOMPARE(w->lne_RaftGapValue->value(), 0.3);
        // Later tests share this box and expect its text with a decimal point.
        w->lne_LayerHeight->setLocale(QLocale::c());

        // Nozzle 2, with supports off: the density widgets stay disabled but
        // take the values.
        w->supportsEnabled2 = false;
        w->cbb_SupportDensity_2->setEnabled(false);
        w->lne_SupportDensity_2->setEnabled(false);
        setMaterials(w->cbb_materialProfile2, {"PLA", "Water_Soluble"}, "Water_Soluble");
        // The widgets were disabled by hand above, so the call must write the values without
        // enabling them. Water_Soluble gives a density of 17 on this nozzle, where Flexible gave
        // 20 on the other.
        w->applyMaterialDefaultsA();
        QCOMPARE(w->cbb_SupportDensity_2->currentText(), QStringLiteral("Medium"));
        QCOMPARE(w->lne_SupportDensity_2->value(), 17);
        QVERIFY(!w->cbb_SupportDensity_2->isEnabled() && !w->lne_SupportDensity_2->isEnabled());
        QCOMPARE(w->lne_RaftGapValue_2->value(), 0.0);
        QCOMPARE(w->lne_SupportsGap_2->value(), 1);
        QVERIFY(w->chk_bridgeDetect_2->isChecked());
        w->supportsEnabled2 = true;
        // With supports on, the same call also has to enable the two density widgets.
        w->applyMaterialDefaultsA();
        QVERIFY(w->cbb_SupportDensity_2->isEnabled() && w->lne_SupportDensity_2->isEnabled());
    }

    void lookups()
    {
        // A pair of temperatures found in the table gives three times. If there is no entry for
        // one, as for 285, or for the pair, as for two equal temperatures, the result is empty, so
        // callers must check the size before they index it.
        QCOMPARE(w->getPreheatingTime(180, 220, 160), (QVector<int>{41, 46, 74}));
        QVERIFY(w->getPreheatingTime(180, 285, 160).isEmpty());
        QVERIFY(w->getPreheatingTime(200, 200, 160).isEmpty());
        // A load replaces the table as a whole: tUp280 is missing after this call and there after
        // the next. Once the second table is in, the lookup gives the same times as at the start
        // of the test.
        w->loadNozzleTemp(1);
        QCOMPARE(w->nozzleTempTable.object().value("tUp260").toInt(), 81);
        QVERIFY(!w->nozzleTempTable.object().contains("tUp280"));
        w->loadNozzleTemp(0);
        QCOMPARE(w->nozzleTempTable.object().value("tUp280").toInt(), 150);
        QCOMPARE(w->getPreheatingTime(180, 220, 160), (QVector<int>{41, 46, 74}));

        QString name;
        // Called by name, which works only if the method is known to Qt's meta-object system. The
        // direct call below does not test that.
        QVERIFY(QMetaObject::invokeMethod(w, "getMaterialstringByid", Q_RETURN_ARG(QString, name), Q_ARG(int, 51)));
        QCOMPARE(name, QStringLiteral("PLA"));
        // An id without a material gives two dashes and not an empty text.
        QCOMPARE(w->getMaterialstringByid(53), QStringLiteral("--"));
        QCOMPARE(w->getPrinterByModelName("FXX"), QStringLiteral("All"));
        // The last part of the code is replaced and the printer is still found, so the first eight
        // characters decide. The expected name is built on a copy, because replace() changes the
        // string it is called on and would otherwise alter the catalogue.
        QCOMPARE(w->getPrinterByModelName(w->printerModels.first().File3wModelName.left(8) + "QQ"),
                 QString(w->printerModels.first().PrinterName).replace("Junior", "Jr."));

        // The cartridge's serial number counts only while the printer is connected: the number
        // stays the same and the answer changes from 75 to 90 when the connection goes.
        w->printerInfo->isConnected = true;
        w->printerInfo->inkCartridges.serialNumberC = "C1234567";
        QCOMPARE(w->getInkType(), QStringLiteral("75"));
        w->printerInfo->isConnected = false;
        QCOMPARE(w->getInkType(), QStringLiteral("90"));

        selectModel("vo1VE7D000");
        setMaterials(w->cbb_nozzleType, {"Copper", "Stainless Steel"}, "Stainless Steel");
        setMaterials(w->cbb_nozzelDiameter, {"0.4", "0.8"}, "0.4");
        QCOMPARE(w->nozzleTypeForModel(), QStringLiteral("50"));
        QCOMPARE(w->nozzleTypeToCode(), QStringLiteral("8671"));
        // The nozzle type stays the same and only the diameter changes, so the code expected below
        // depends on both.
        w->cbb_nozzelDiameter->setCurrentText("0.8");
        QCOMPARE(w->nozzleTypeForModel(), QStringLiteral("8874"));
        QVERIFY(w->getICCProfile().endsWith("/VEKdat/VEKRGBAfterVEKFDM.dat"));

        QVector3D low, high;
        // With no objects the bounds keep their start values and lie the wrong way round, low
        // above high. A caller has to take that as empty before working out a size from them.
        w->getSceneBounds({}, low, high);
        QCOMPARE(low, QVector3D(999999, 999999, 999999));
        QCOMPARE(high, QVector3D(-999999, -999999, -999999));
    }

    // The field takes back a refused text as a whole and returns to the last accepted one. From an
    // empty field "a/b" gives nothing, and from "a" it gives "a"; cutting out the character would
    // have given "ab".
    void nameFieldRefusesForbiddenCharacters()
    {
        ProfilesDialog *d = w->profilesDialog;
        d->showPage(ProfilesDialog::NamePage, 600);
        form().lne_profileName->setText("a/b");
        QCOMPARE(form().lne_profileName->text(), QString());
        QVERIFY(!form().btn_ok->isEnabled());
        QCOMPARE(form().btn_ok->text(), QStringLiteral("SAVE PROFILE"));
        for (const char *bad : {"\"", "?", "*", ":", "^", "<", ">", "|", "\\"}) {
            // Puts an accepted text in place before each character, so the expected result is the
            // same for every round.
            form().lne_profileName->setText("a");
            form().lne_profileName->setText(QStringLiteral("a") + bad);
            QCOMPARE(form().lne_profileName->text(), QStringLiteral("a"));
        }
        form().lne_profileName->setText("a/b");
        QCOMPARE(form().lne_profileName->text(), QStringLiteral("a"));
        QVERIFY(form().btn_ok->isEnabled());

        form().lne_profileName->clear();
        // Typed key by key, as the limit has to hold while typing: the 31st character is dropped.
        QTest::keyClicks(form().lne_profileName, QString(31, QLatin1Char('x')));
        QCOMPARE(form().lne_profileName->text(), QString(30, QLatin1Char('x')));
    }

    // The result code, the result list and the reference choice are three separate answers. This
    // test pins down which of them a caller can rely on after each way of leaving the dialog.
    void dialogOutcomes()
    {
        ProfilesDialog *d = w->profilesDialog;
        d->showPage(ProfilesDialog::NamePage, 600);
        // The name page comes out 32 lower than the height handed in.
        QCOMPARE(d->height(), 568);
        QCOMPARE(execWith(d, [this] { QTest::mouseClick(form().btn_cancel, Qt::LeftButton); }), int(QDialog::Rejected));
        // CANCEL leaves a list of three that starts with "1", where a saved name starts with "0".
        // Escape, tested next, leaves the list empty, so a caller must check it before reading its
        // first item.
        QCOMPARE(d->resultList(), (QStringList{"1", "RuxelZZZ", "RuxelZZZ"}));

        d->showPage(ProfilesDialog::NamePage, 600);
        QCOMPARE(execWith(d, [d] { QTest::keyClick(d, Qt::Key_Escape); }), int(QDialog::Rejected));
        QVERIFY(d->resultList().isEmpty());

        d->showPage(ProfilesDialog::DeletePage, 600);
        QCOMPARE(execWith(d, [this] { QTest::mouseClick(form().btn_delete, Qt::LeftButton); }), int(QDialog::Accepted));
        d->showPage(ProfilesDialog::DeletePage, 600);
        QCOMPARE(execWith(d, [this] { QTest::mouseClick(form().btn_deleteCancel, Qt::LeftButton); }), int(QDialog::Rejected));
        d->showPage(ProfilesDialog::DeletePage, 600);
        QCOMPARE(execWith(d, [d] { QTest::keyClick(d, Qt::Key_Escape); }), int(QDialog::Rejected));

        d->showPage(ProfilesDialog::ReferencePage, 600);
        d->setCompareProfiles("PLA - Fine", "PLA - Fine 2");
        QCOMPARE(form().btn_profile1->text(), QStringLiteral("#1 - PLA - Fine"));
        QCOMPARE(execWith(d, [d] { QTest::keyClick(d, Qt::Key_Escape); }), int(QDialog::Rejected));
        // Escape without a click counts as the first profile.
        QCOMPARE(d->referenceChoice(), 1);
        d->showPage(ProfilesDialog::ReferencePage, 600);
        // Choosing the second profile ends with Rejected just like Escape, so the result code says
        // nothing here and the choice has to be read from referenceChoice().
        QCOMPARE(execWith(d, [this] { QTest::mouseClick(form().btn_profile2, Qt::LeftButton); }), int(QDialog::Rejected));
        QCOMPARE(d->referenceChoice(), 2);
        d->showPage(ProfilesDialog::ReferencePage, 600);
        QCOMPARE(execWith(d, [d] { QTest::keyClick(d, Qt::Key_Escape); }), int(QDialog::Rejected));
        // Opening the page again does not reset the choice: Escape keeps the 2 of the click
        // before.
        QCOMPARE(d->referenceChoice(), 2);
    }

    // Plus, name, SAVE PROFILE as the nozzle-1 and nozzle-2 plus buttons do
    // it; the same name again needs the second click; minus deletes.
    void profilesAreSavedReplacedAndDeleted()
    {
        ProfilesDialog *d = w->profilesDialog;
        const QString model = QStringLiteral("ts1JP0A000");
        // The model alone is enough, since the folder and the material lists are set up by hand
        // below.
        selectModel(model);
        w->basicMode = false;
        setMaterials(w->cbb_materialProfile1, {"ABS", "PLA"}, "PLA");
        setMaterials(w->cbb_materialProfile2, {"ABS", "PLA"}, "PLA");
        const QString folder = dataFolder + "/Profiles/" + model;
        QDir(folder).removeRecursively();

        // Does what the caller has to do before each opening. The two prefixes are what the dialog
        // puts in front of the typed name, once for display and once for the path.
        auto prepare = [&] {
            d->focusNameField();
            d->showPage(ProfilesDialog::NamePage, w->height());
            d->displayPrefix = w->cbb_materialProfile2->currentText() + " - ";
            d->folderPrefix = folder + "/" + d->displayPrefix;
        };

        // A nozzle-2 save creates the model folder.
        prepare();
        execWith(d, [this] {
            QTest::keyClicks(form().lne_profileName, "Fine");
            QTest::mouseClick(form().btn_ok, Qt::LeftButton);
        });
        QStringList result = d->resultList();
        // Typing Fine with the prefix "PLA - " gives the display name "PLA - Fine", and the path
        // is the folder prefix, the same name and .ini. The "0" in front marks a name that was
        // confirmed.
        QCOMPARE(result, (QStringList{"0", "PLA - Fine", folder + "/PLA - Fine.ini"}));
        // The dialog hands over a path, and the record itself is written by whoever opened it,
        // here the test.
        w->writeProfile2Record(result.at(2));
        QVERIFY(QFileInfo::exists(folder + "/PLA - Fine.ini"));
        QCOMPARE(QDir(folder).entryList({"*.ini"}, QDir::Files), QStringList{"PLA - Fine.ini"});
        QCOMPARE(QFileInfo(folder + "/PLA - Fine.ini").completeBaseName(), QStringLiteral("PLA - Fine"));

        // The same name again: warning first, replaced only after "Yes".
        w->lne_Nozzle2->setValue(233);
        prepare();
        // The states are collected in the step and checked after exec() has returned. A check that
        // failed inside the step would leave it early, with the dialog still open and nothing to
        // close it.
        QStringList afterFirstClick;
        bool warned = false;
        execWith(d, [&] {
            QTest::keyClicks(form().lne_profileName, "Fine");
            QTest::mouseClick(form().btn_ok, Qt::LeftButton);
            // The first click must not produce a result yet, since the file exists.
            afterFirstClick = d->resultList();
            warned = d->isVisible() && form().lbl_HasTaken->isVisible() && form().lbl_redIcon->isVisible()
                     && form().btn_ok->text() == QLatin1String("Yes")
                     && form().lne_profileName->styleSheet().contains("3px solid #e9573f");
            QDir().mkpath(VOZ_SCREENSHOT_DIR);
            d->grab().save(VOZ_SCREENSHOT_DIR "/profiles_dialog_name_in_use.png");
            // Editing away and back hides the warning until the next save.
            QTest::keyClick(form().lne_profileName, Qt::Key_Backspace);
            const bool cleared = !form().lbl_HasTaken->isVisible() && form().btn_ok->text() == "SAVE PROFILE";
            // The name is Fine again, but typing does not look for the file: the button must still
            // offer to save, and the next click brings the warning back.
            QTest::keyClicks(form().lne_profileName, "e");
            warned = warned && cleared && form().btn_ok->text() == "SAVE PROFILE";
            QTest::mouseClick(form().btn_ok, Qt::LeftButton);
            warned = warned && form().btn_ok->text() == "Yes" && d->isVisible();
            // This click on "Yes" confirms the replacement and closes the dialog, which lets
            // exec() return.
            QTest::mouseClick(form().btn_ok, Qt::LeftButton);
        });
        QVERIFY(afterFirstClick.isEmpty());
        QVERIFY(warned);
        result = d->resultList();
        QCOMPARE(result, (QStringList{"0", "PLA - Fine", folder + "/PLA - Fine.ini"}));
        w->writeProfile2Record(result.at(2));
        // The temperature of 233 was set on the nozzle 2 field. The nozzle 2 record stores it
        // under the key of nozzle 1, so the key does not tell which nozzle the record came from.
        QCOMPARE(readRecord(folder + "/PLA - Fine.ini").value("record_Nozzle1Temperature").toInt(), 233);

        // A nozzle-1 save into the existing folder.
        w->lne_Nozzle1->setValue(215);
        prepare();
        // prepare() has filled in the prefixes for nozzle 2; a save for nozzle 1 has to take the
        // material of its own combo.
        d->displayPrefix = w->cbb_materialProfile1->currentText() + " - ";
        d->folderPrefix = folder + "/" + d->displayPrefix;
        execWith(d, [this] {
            QTest::keyClicks(form().lne_profileName, "Draft");
            QTest::mouseClick(form().btn_ok, Qt::LeftButton);
        });
        // This writer needs the model folder to exist, and the nozzle 2 save above has made it.
        w->writeSettingRecord(d->resultList().at(2));
        QCOMPARE(readRecord(folder + "/PLA - Draft.ini").value("record_Nozzle1Temperature").toInt(), 215);

        // Minus: CANCEL keeps the file, DELETE removes it.
        const QString fine = folder + "/PLA - Fine.ini";
        d->showPage(ProfilesDialog::DeletePage, w->height());
        // The dialog gives an answer and the file is removed by the caller, so only an accepted
        // result may lead to the removal.
        if (execWith(d, [this] { QTest::mouseClick(form().btn_deleteCancel, Qt::LeftButton); }) == QDialog::Accepted)
            QFile::remove(fine);
        QVERIFY(QFileInfo::exists(fine));
        d->showPage(ProfilesDialog::DeletePage, w->height());
        if (execWith(d, [this] { QTest::mouseClick(form().btn_delete, Qt::LeftButton); }) == QDialog::Accepted)
            QFile::remove(fine);
        QVERIFY(!QFileInfo::exists(fine));
    }

    void languageChangeEmptiesTheFieldAndSetsFonts()
    {
        ProfilesDialog *d = w->profilesDialog;
        d->showPage(ProfilesDialog::NamePage, 600);
        // Gives the field something to lose and enables the button, so the checks after the first
        // change of language show an effect.
        form().lne_profileName->setText("Fine");
        QVERIFY(form().btn_ok->isEnabled());

        const QStringList languages{"German", "Thai", "Korean", "Ukranian"};
        for (const QString &language : languages) {
            QTranslator translator;
            QVERIFY2(translator.load(":/lang/translation/" + language + ".qm"), qPrintable(language));
            // Installing the translator sends the language change through the event loop, and the
            // next line lets the dialog receive it before it is examined.
            QCoreApplication::installTranslator(&translator);
            QCoreApplication::processEvents();
            // The entry holds the language's name and shows that the right file is in force. The
            // names in the list are those of the resource files, so their spelling must not be
            // changed on its own.
            QCOMPARE(QCoreApplication::translate("ProfilesDialog", "current_language"), language);
            QCOMPARE(form().lne_profileName->text(), QString());
            QVERIFY(!form().btn_ok->isEnabled());
            QVERIFY(form().btn_cancel->text() != QLatin1String("CANCEL"));
            const bool thai = language == "Thai";
            // Thai gets smaller type than the other languages in both labels.
            QCOMPARE(form().lbl_HasTaken->font().pointSize(), thai ? 11 : 13);
            QCOMPARE(form().lbl_profileContent->font().pointSize(), thai ? 10 : 13);
            if (thai) {
                QDir().mkpath(VOZ_SCREENSHOT_DIR);
                // The label is shown by hand for the picture, as no name was refused here.
                form().lbl_HasTaken->show();
                d->grab().save(VOZ_SCREENSHOT_DIR "/profiles_dialog_name_thai.png");
                d->showPage(ProfilesDialog::ReferencePage, 600);
                d->grab().save(VOZ_SCREENSHOT_DIR "/profiles_dialog_reference_thai.png");
                d->showPage(ProfilesDialog::NamePage, 600);
            }
            // The translator lives for one round of the loop, so it is taken out before it is
            // destroyed. Handling the events puts the original texts back, and the next language
            // starts from them.
            QCoreApplication::removeTranslator(&translator);
            QCoreApplication::processEvents();
        }
        QCOMPARE(form().btn_cancel->text(), QStringLiteral("CANCEL"));
        QCOMPARE(form().lbl_HasTaken->font().pointSize(), 13);
    }

    // Shows the dialog without exec(), so the test can go through the pages itself. Saving is
    // checked, but what the pictures show is not compared with anything.
    void screenshotsOfThePages()
    {
        ProfilesDialog *d = w->profilesDialog;
        QDir().mkpath(VOZ_SCREENSHOT_DIR);
        d->showPage(ProfilesDialog::NamePage, 420);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QTest::keyClicks(form().lne_profileName, "Fine");
        QVERIFY(d->grab().save(VOZ_SCREENSHOT_DIR "/profiles_dialog_name.png"));
        d->showPage(ProfilesDialog::DeletePage, 420);
        QVERIFY(d->grab().save(VOZ_SCREENSHOT_DIR "/profiles_dialog_delete.png"));
        d->showPage(ProfilesDialog::ReferencePage, 420);
        d->setCompareProfiles("PLA - Fine", "PLA - Draft");
        QVERIFY(d->grab().save(VOZ_SCREENSHOT_DIR "/profiles_dialog_reference.png"));
        // The dialog belongs to the window and is used again, so it must not stay open.
        d->hide();
    }

    // The value forms of the slice-parameter file.
    void sliceParameterValueForms()
    {
        namespace spf = SliceParameterFile;
        // A percentage becomes a fraction with two decimals, and a text that is no number counts
        // as zero. half() on the other hand drops a trailing zero: 30 gives 15, not 15.0.
        QCOMPARE(spf::percent("20"), QStringLiteral("0.20"));
        QCOMPARE(spf::percent("x"), QStringLiteral("0.00"));
        QCOMPARE(spf::half("25"), QStringLiteral("12.5"));
        QCOMPARE(spf::half("30"), QStringLiteral("15"));
        // A height loses its trailing zeros, so 0.20 becomes 0.2. For two models certain heights
        // are replaced by others, such as 0.30 by 0.36 on VozovezA10W, while 0.40 stays on the
        // same model.
        const struct { const char *shown, *model, *written; } heights[] = {
            {"0.20", "ts1MW0C000", "0.2"}, {"0.25", "ts1MW0C000", "0.25"}, {"0.125", "ts1MW0C000", "0.125"},
            {"0.30", "VozovezA10W", "0.36"}, {"0.40", "VozovezA10W", "0.4"}, {"0.10", "VozovezA10", "0.15"}};
        for (const auto &h : heights)
            QCOMPARE(spf::layerHeightText(h.shown, h.model), QString(h.written));
        // The positions 3 and 4 of the list change places in the file, and position 5 has no
        // value. With lightweight infill the result is 5 whatever is selected, even with no
        // selection at all.
        QCOMPARE(spf::infillType(3, false), QStringLiteral("4"));
        QCOMPARE(spf::infillType(4, false), QStringLiteral("3"));
        QCOMPARE(spf::infillType(5, false), QString());
        QCOMPARE(spf::infillType(3, true), QStringLiteral("5"));
        QCOMPARE(spf::infillType(-1, true), QStringLiteral("5"));
    }

    // A file that cannot be written leaves no stale settings behind.
    void unwritableSliceParameterFileIsRemoved()
    {
        // Without a namespace of its own the process would mount into the machine's file tree, or
        // not be allowed to mount at all.
        if (!ownMountNamespace)
            QSKIP("needs a mount namespace of its own (root)");
        const QString folder = dataFolder + QStringLiteral("/unwritable");
        QDir().mkpath(folder);
        // The system call takes bytes in the file system's encoding, not a QString. The variable
        // keeps them alive for the guard that unmounts later.
        const QByteArray mountPoint = QFile::encodeName(folder);
        // A file system of one page: the first record fills it, so no byte
        // more can be written, for root too, while removing needs no room.
        QCOMPARE(mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=4k"), 0);
        // Set up as soon as the mount stands, so a failing check below still unmounts. Detaching
        // works even if something still has a file open in there.
        const auto unmount = qScopeGuard([&] { umount2(mountPoint.constData(), MNT_DETACH); });
        const QString path = folder + QStringLiteral("/slicePara.txt");
        // The small record has to be written successfully first, or there would be no former
        // settings that the failed write could leave behind.
        QVERIFY(SliceParameterFile::write(path, QJsonObject{{"LayerHeight", "0.1"}}));
        QCOMPARE(readRecord(path).value("LayerHeight").toString(), QStringLiteral("0.1"));
        // The notes alone are 8192 bytes and the file system holds 4096, so this record cannot
        // fit.
        QVERIFY(!SliceParameterFile::write(path, QJsonObject{{"LayerHeight", "0.3"}, {"notes", QString(8192, QLatin1Char('x'))}}));
        // No slice may run with the former settings, and nothing is left behind.
        QVERIFY(!QFile::exists(path));
        // The folder must be empty, which also rules out a temporary file left from the attempt.
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A folder where the file belongs: the write fails and says so.
    void folderInPlaceOfTheSliceParameterFileFails()
    {
        const QString path = dataFolder + QStringLiteral("/blocked/slicePara.txt");
        // Makes slicePara.txt itself a folder and puts another one in it, so it is not empty and a
        // plain removal cannot clear it away.
        QDir().mkpath(path + QStringLiteral("/x"));
        QVERIFY(!SliceParameterFile::write(path, QJsonObject{{"LayerHeight", "0.3"}}));
        QVERIFY(QFileInfo(path).isDir());
    }

    void sliceParameterFileFromTheAdvancedPanel()
    {
        choosePrinter(QStringLiteral("ts1MW0A000"), false);
        fillPanel();
        // The name under which the slice puts aside a copy of the setting record. A copy from an
        // earlier run is removed below, so the one found later is from this test.
        w->printRecordName = QStringLiteral("print-1");
        QDir().mkpath(dataFolder + QStringLiteral("/RatePrinting"));
        QFile::remove(dataFolder + QStringLiteral("/RatePrinting/print-1.txt"));
        w->lne_LayerHeight->setValue(0.2);
        // The file is expected to hold half of these speeds: 40 comes out as 20 under
        // PermeterSpeed and 30 as 15 under ShellSpeedNormal.
        w->lne_ShellNormal->setValue(40);
        w->lne_SupportSpeed->setValue(30);
        // Makes sure that position 3 exists; an index beyond the list would not select what is
        // meant.
        while (w->cbb_InfillType->count() < 5)
            w->cbb_InfillType->addItem(QString::number(w->cbb_InfillType->count()));
        w->cbb_InfillType->setCurrentIndex(3);
        // Lightweight infill would force the infill type to 5 and hide the mapping of position 3
        // to 4.
        w->lightweightEnabled = false;
        w->supportsEnabled = true;
        w->raftEnabled = false;
        // With supports on and no raft, this 3 is expected as 8 under raft_expand.
        w->lne_SupportsExpand->setValue(3);
        w->RunCSliceNew();

        const QString path = dataFolder + QStringLiteral("/slicePara.txt");
        const QByteArray bytes = readFile(path);
        QVERIFY(!bytes.contains("null"));
        const QJsonObject record = readRecord(path);
        for (auto it = record.begin(); it != record.end(); ++it)
            QVERIFY2(it.value().isString(), qPrintable(it.key()));
        QCOMPARE(record.value("LayerHeight").toString(), QStringLiteral("0.2"));
        QCOMPARE(record.value("PermeterSpeed").toString(), QStringLiteral("20"));
        QCOMPARE(record.value("ShellSpeedNormal").toString(), QStringLiteral("15"));
        QCOMPARE(record.value("InfillType").toString(), QStringLiteral("4"));
        QCOMPARE(record.value("raft_expand").toString(), QStringLiteral("8"));
        QCOMPARE(record.value("is_pro").toString(), QStringLiteral("1"));
        // The notes repeat the infill type in its written form, 4, and not the position 3 on the
        // panel.
        QCOMPARE(record.value("notes").toString(),
                 QStringLiteral("\n; infill_type = 4\n; Seam_Corner_Preference = %1\n")
                     .arg(w->cbb_Seam_Corner_Preference->currentIndex()));
        QVERIFY(bytes.startsWith("{\n    \""));
        QCOMPARE(reruz::readSliceParameterFile(path), 0);
        // Reading the file fills the global slice input, so this shows that the reader took the
        // contents over and did not just accept the file.
        QCOMPARE(reruz::g_sliceInput.printerModel, QStringLiteral("ts1MW0A000"));

        // A raft replaces the supports' expansion; lightweight infill is 5.
        w->raftEnabled = true;
        w->lightweightEnabled = true;
        w->RunCSliceNew();
        QCOMPARE(readRecord(path).value("raft_expand").toString(), w->lne_RaftExpand->text());
        QCOMPARE(readRecord(path).value("InfillType").toString(), QStringLiteral("5"));

        // The setting record is renewed on every slice, the rating copy kept.
        QVERIFY(QFile::exists(dataFolder + QStringLiteral("/LastSetting.txt")));
        // Taken as the reference before the panel changes. The temperature is then raised by one,
        // so a record written now differs from the copy: the copy has to stay as it is and
        // LastSetting.txt has to move on.
        const QByteArray copy = readFile(dataFolder + QStringLiteral("/RatePrinting/print-1.txt"));
        QVERIFY(!copy.isEmpty());
        w->lne_Nozzle1->setValue(w->lne_Nozzle1->value() + 1);
        w->RunCSliceNew();
        QCOMPARE(readFile(dataFolder + QStringLiteral("/RatePrinting/print-1.txt")), copy);
        QVERIFY(readFile(dataFolder + QStringLiteral("/LastSetting.txt")) != copy);

        // The cube slice of the engine test reads this file.
        w->raftEnabled = false;
        // With supports, raft and brim off the file describes the bare object, and the first layer
        // gets the same height as the others.
        w->supportsEnabled = false;
        w->lightweightEnabled = false;
        w->brimEnabled = false;
        w->lne_FirstLayerHeight->setValue(0.2);
        w->RunCSliceNew();
        QByteArray golden = readFile(path);
        // Only the data folder is replaced before the comparison, as it differs from one machine
        // to another.
        golden.replace(dataFolder.toUtf8(), "@DATA@");
        compareGolden(QStringLiteral("slicePara_advanced_ts1MW0A0"), golden);
    }

    // The basic page's presets reach the file.
    void basicPresetsInTheFile()
    {
        // The basic form takes its numbers from the positions that setUpPanel() selects, and the
        // table below lists what they have to become. Position 4 of the infill density, for
        // example, is written as 0.20.
        setUpPanel(QStringLiteral("ts1MW0C000"), QStringLiteral("PETG"), true);
        currentPrinter.PrintSpeedAdvanced = true;
        currentPrinter.PerimeterSpeedAdd = false;
        placeTwoBoxes(40);
        const QByteArray bytes = writeAndCheckSliceParameters();
        const QJsonObject r = QJsonDocument::fromJson(bytes).object();
        const struct { const char *key, *value; } expected[] = {
            {"LayerHeight", "0.2"}, {"Infill3DDensity", "0.20"}, {"ShellThicknessNormal", "2"},
            {"DensityOfSupports", "0.2"}, {"PermeterSpeed", "40"}, {"InfillSpeedNormal", "70"},
            {"ShellSpeedNormal", "40"}, {"ExtruderMoveSpeed", "120"}, {"BridgeSpeed", "20"},
            {"BottomLayerSpeed", "30"}, {"RetractSpeed", "45"}, {"ExtrusionMultiplier", "1"},
            {"ShellThicknessTopPart", "5"}, {"ExtrusionMultiplierGapfill", "1"}, {"ThinWalls", "2"}};
        // The message shows the key with the value that was written, so a failure in the table can
        // be read without opening the file.
        for (const auto &e : expected)
            QVERIFY2(r.value(e.key).toString() == QLatin1String(e.value),
                     qPrintable(QString("%1 = %2").arg(e.key, r.value(e.key).toString())));
        QCOMPARE(r.value("FineTuneTemperature").toString(), w->lne_temperature_adjust->text());
        // Two keys that do not belong to the basic form of this model.
        QVERIFY(!r.contains("AutoSpeed"));
        QVERIFY(!r.contains("is_pro"));
        QVERIFY(w->lbl_SideFanValue->isHidden() && w->lbl_SystemFanTitle->isHidden());
        compareGolden(QStringLiteral("slicePara_basic_ts1MW0C0"), bytes);

        // Halving models take half the panel's retraction speed, toward zero.
        selectModel(QStringLiteral("ts1MW0A000"));
        // Half of 45 is 22.5 and is written as 22. The file above had the full 45 for the other
        // model.
        QCOMPARE(QJsonDocument::fromJson(writeAndCheckSliceParameters()).object().value("RetractSpeed").toString(),
                 QStringLiteral("22"));
        // The printer record is global, so the flag would otherwise reach the tests that follow.
        currentPrinter.PrintSpeedAdvanced = false;
    }

    void colourInkjetKeys()
    {
        // Layer height and ink capacity both enter the panel here, and the expected colour values
        // below hold for this combination only as a whole.
        colourPanel(QStringLiteral("ts1MWCA000"), 0.1);
        placeTwoBoxes(120);
        QByteArray bytes = writeAndCheckSliceParameters();
        QJsonObject r = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(r.value("MultiColorDensity").toString(), QStringLiteral("0.63,0.63,0.63,0.63,1,1,1,1"));
        QCOMPARE(r.value("MultiColorShrink").toString(), QStringLiteral("4,16,0"));
        QCOMPARE(r.value("MultiColorMultiplePainting").toString(), QStringLiteral("1,3"));
        QCOMPARE(r.value("PrintCenter").toString(), QStringLiteral("65,65"));
        QCOMPARE(r.value("ThinWalls").toString(), QStringLiteral("0"));
        QCOMPARE(r.value("multi_color_inkjet_around").toString(), QStringLiteral("1"));
        QVERIFY(r.value("notes").toString().contains("; Adjust_inkjet_capacity_K = 100\n"));
        QVERIFY(r.value("MultiColorIccIcm").toString().startsWith("@APP@/VEKdat/VEKRGBBefore.dat,"));
        compareGolden(QStringLiteral("slicePara_colour_ts1MWCA0_pass0"), bytes);

        // The plate is the only thing that changes: a footprint of 120 gave "1,3" and one of 115
        // gives "1,-3", so the change of sign lies between the two sizes.
        placeTwoBoxes(115);
        r = QJsonDocument::fromJson(writeAndCheckSliceParameters()).object();
        QCOMPARE(r.value("MultiColorMultiplePainting").toString(), QStringLiteral("1,-3"));

        // The second pass of a side-profile colour printer.
        colourPanel(QStringLiteral("ts1CPSA000"), 0.2);
        // Has to follow colourPanel(), which sets the pass back to 0 through setUpPanel().
        slicePassIndex = 1;
        bytes = writeAndCheckSliceParameters();
        r = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(r.value("MultiColorDensity").toString(), QStringLiteral("0.7,0.7,0.85,0.75,0.7,0.7,0.85,0.75"));
        QCOMPARE(r.value("MultiColorCleanInkjetInterval").toString(), QStringLiteral("3600"));
        QCOMPARE(r.value("MultiColorSpittingTimes").toString(), QStringLiteral("100"));
        QCOMPARE(r.value("InkType").toString(), QStringLiteral("75"));
        // These two keys must be missing from the second pass and not just be empty.
        QVERIFY(!r.contains("MultiColorFirstSpittingTimes"));
        QVERIFY(!r.contains("MultiColorIccIcmSide"));
        compareGolden(QStringLiteral("slicePara_colour_ts1CPSA0_pass1"), bytes);

        // Colour off: the bed position only.
        slicePassIndex = 0;
        // Switched off through the panel's control before the model code is changed, so the switch
        // still acts for the printer that the panel was set up for.
        QVERIFY(setColourSwitch(*w, false));
        selectModel(QStringLiteral("ts1CP0A000"));
        r = QJsonDocument::fromJson(writeAndCheckSliceParameters()).object();
        QCOMPARE(r.value("ThinWalls").toString(), QStringLiteral("1"));
        QCOMPARE(r.value("PrintCenter").toString(), QStringLiteral("100,100"));
        QVERIFY(!r.contains("MultiColorPrinting"));
        QVERIFY(!r.contains("InkType"));
        plate().deleteAllObjects();
    }

    void platePreparedForTheEngines()
    {
        plate().deleteAllObjects();
        Shape *a = makeBox({10, 10, 10}, {0, 0, 5});
        Shape *b = makeBox({10, 10, 10}, {20, 0, 5});
        // One object on each nozzle, which makes the difference between the printing modes below
        // visible.
        b->nozzleIndex = 1;
        for (Shape *shape : {a, b}) {
            shape->setImportFormat(QStringLiteral("STL"));
            plate().addObject(shape);
        }
        w->printingMode = 1;
        QCOMPARE(w->prepareTexturedShapeData(), voz::WaitEnd::Done);
        QCOMPARE(w->texturedModels.size(), 2);
        // In this mode the objects go into one common list and the nozzle is ignored; the lists by
        // nozzle stay empty.
        QVERIFY(w->shapeDataListNozzle1.isEmpty() && w->shapeDataListNozzle2.isEmpty());
        // A box has 12 triangles with 3 corners each. The corners are stored per triangle and not
        // shared, which makes 36 positions instead of 8.
        QCOMPARE(int(w->texturedModels.at(1)->positions.size()), 36);

        // Synchronous printing sorts the objects by nozzle.
        w->printingMode = 4;
        // A second call has to clear the common list it filled before, or the objects would be
        // there twice.
        QCOMPARE(w->prepareTexturedShapeData(), voz::WaitEnd::Done);
        QVERIFY(w->texturedModels.isEmpty());
        QCOMPARE(w->shapeDataListNozzle1.size(), 1);
        QCOMPARE(w->shapeDataListNozzle2.size(), 1);
        QCOMPARE(w->shapeDataListNozzle2.first()->objectIndex, b->id());

        // A user group goes in as its members, both with the group's nozzle.
        a->setSelected(true);
        // Grouping takes two steps: the selected objects form a temporary group, and that one
        // becomes the user's group.
        b->setSelected(true);
        plate().groupTemporarySelectedObjects();
        plate().groupSelectedObjects();
        QVERIFY(plate().hasUserGroup());
        QCOMPARE(w->prepareTexturedShapeData(), voz::WaitEnd::Done);
        QVERIFY(w->texturedModels.isEmpty());
        // The objects had different nozzles before. As members of one group they both go to the
        // first list, and the second stays empty.
        QCOMPARE(w->shapeDataListNozzle1.size(), 2);
        QVERIFY(w->shapeDataListNozzle2.isEmpty());
        w->printingMode = 1;
        // In this mode too the group counts as its two members and not as one object.
        QCOMPARE(w->prepareTexturedShapeData(), voz::WaitEnd::Done);
        QCOMPARE(w->texturedModels.size(), 2);

        // Tool preparers on an empty plate call nothing and succeed.
        plate().deleteAllObjects();
        // Zero means success, also when there is nothing to prepare.
        QCOMPARE(w->prepareTexturedShapeDataToHollow(), 0);
        QCOMPARE(w->prepareTexturedShapeDataToSmartInfill(), 0);
        QVERIFY(w->texturedModels.isEmpty());

        // An object 1.2 mm below the plate lifts the slice by that much.
        Shape *sunk = makeBox({10, 10, 10}, {0, 0, 3.8f});
        sunk->setImportFormat(QStringLiteral("STL"));
        plate().addObject(sunk);
        QCOMPARE(w->modelZOffsetText(), QStringLiteral("1.20"));
        plate().deleteAllObjects();
    }

    void professionalFilesForTheirPanels()
    {
        // Basic page of a professional model, one nozzle.
        setUpPanel(QStringLiteral("ts1JPXA000"), QStringLiteral("PETG"), true);
        // Replaces the speed position 2 of setUpPanel() by 3, for which there is no preset.
        setMaterials(w->cbb_Speed, {"a", "b", "c", "d"}, "d");
        dualNozzleMode = false;
        g_singleNozzleInUse = false;
        w->printingMode = 1;
        placeOnNozzles({0});
        auto files = writeProfessional();
        QJsonObject r = json(files.first);
        QCOMPARE(r.value("LayerHeight").toString(), QStringLiteral("0.2"));
        QCOMPARE(json(files.second).value("LayerHeight").toString(), QStringLiteral("0.2"));
        // An absent key and an empty text both give an empty string here, so this line accepts
        // either.
        QCOMPARE(r.value("PermeterSpeed").toString(), QString()); // speed index 3 has no cell
        QVERIFY(r.contains("InfillSpeedBottomPart"));
        QCOMPARE(r.value("ShellThicknessTopPart").toString(), QStringLiteral("5"));
        QCOMPARE(r.value("OF_M108").toString(), QStringLiteral("M108\n"));
        QCOMPARE(json(files.second).value("OF_M108").toString(), QStringLiteral("M108\n"));
        QVERIFY(!json(files.second).contains("notes"));
        QVERIFY(r.value("FrontGcode").toString().startsWith("M192 S198\nM106 P1 S"));
        compareGolden(QStringLiteral("slicePara_pro_basic_ts1JPXA0"), files.first);
        compareGolden(QStringLiteral("slicePara2_pro_basic_ts1JPXA0"), files.second);

        // Dual printing of zu1DA3V0: per-object lists and the nozzle of each object.
        setUpPanel(QStringLiteral("zu1DA3V000"), QStringLiteral("ABS"), false);
        setMaterials(w->cbb_nozzleType, {"Copper", "Hardened Steel"}, "Copper"); // both nozzles print
        dualNozzleMode = true;
        w->printingMode = 2;
        // Checked with signals, so the box's handler has to raise the flag that the next line
        // looks at.
        w->chk_cleaningWall->setChecked(true);
        QVERIFY(w->cleaningWallEnabled);
        w->cleaningWallIndex = 2;
        w->lightweightEnabled = true;
        // Three objects, so each list in the file needs three entries. The first and third share a
        // nozzle and have to share their values.
        placeOnNozzles({0, 1, 0});
        files = writeProfessional();
        r = json(files.first);
        QCOMPARE(r.value("MaterialID").toString(), QStringLiteral("0,1,0,"));
        QCOMPARE(r.value("InfillType").toString().split(',').size(), 3);
        QVERIFY(r.value("InfillType").toString().startsWith("5,"));
        // The speeds alternate with the nozzles of the objects, and here they are the full texts
        // of the panel and not halves.
        QCOMPARE(r.value("PermeterSpeed").toString(), QStringLiteral("%1,%2,%1")
                 .arg(w->lne_ShellNormal->text(), w->lne_ShellNormal2->text()));
        QCOMPARE(r.value("NozzleDiameter").toString(), QStringLiteral("0.4,0.4"));
        QVERIFY(r.value("DUOWall").toString().startsWith("-4,"));
        QCOMPARE(r.value("skirtMove").toString(), QStringLiteral("-40,0,40,0"));
        QCOMPARE(r.value("BedSize").toString(), QStringLiteral("290,270"));
        QVERIFY(!g_singleNozzleInUse);
        compareGolden(QStringLiteral("slicePara_pro_dual_zu1DA3V0"), files.first);
        compareGolden(QStringLiteral("slicePara2_pro_dual_zu1DA3V0"), files.second);

        // An empty advanced field of one nozzle drops that list whole.
        w->lne_InfillDensity2->findChild<QLineEdit *>()->clear();
        r = json(writeProfessional().first);
        QVERIFY(!r.contains("Infill3DDensity"));
        w->lne_InfillDensity2->setValue(20);
        w->lightweightEnabled = false;

        // de1ZE1Z0 in printing mode 3.
        setUpPanel(QStringLiteral("de1ZE1Z000"), QStringLiteral("PLA"), false);
        placeOnNozzles({0, 1});
        // Clicked and not assigned, so that whatever the button sets up for this mode is in place
        // before the files are written.
        w->btn_mode3->click();
        QCOMPARE(w->printingMode, 3);
        w->chk_SideFan->setChecked(true);
        files = writeProfessional();
        r = json(files.first);
        // The two files name beds of different width but the same centre, so neither value can be
        // copied from one file to the other without a look at the key.
        QCOMPARE(r.value("BedSize").toString(), QStringLiteral("850,470"));
        QCOMPARE(json(files.second).value("BedSize").toString(), QStringLiteral("1115,470"));
        QCOMPARE(r.value("PrintCenter").toString(), QStringLiteral("540,235"));
        QCOMPARE(json(files.second).value("PrintCenter").toString(), QStringLiteral("540,235"));
        QVERIFY(r.value("FrontGcode").toString().endsWith("M106 P3 S1\nM106 P4 S1\n"));
        // The notes start alike in both files apart from the nozzle number, which tells them
        // apart.
        QVERIFY(r.value("notes").toString().startsWith("\n; control_mode = 3\n; nozzle_use = 1\n"));
        QVERIFY(json(files.second).value("notes").toString().startsWith("\n; control_mode = 3\n; nozzle_use = 2\n"));
        compareGolden(QStringLiteral("slicePara_pro_mode3_de1ZE1Z0"), files.first);
        compareGolden(QStringLiteral("slicePara2_pro_mode3_de1ZE1Z0"), files.second);

        // ts1FPEA0 cooling: the side fan at 60 % is 153 of 255.
        setUpPanel(QStringLiteral("ts1FPEA000"), QStringLiteral("PLA"), false);
        w->printingMode = 1;
        w->rb_cooling->setChecked(true);
        w->lne_SideFan_value->setValue(60);
        placeOnNozzles({0});
        files = writeProfessional();
        r = json(files.first);
        QCOMPARE(r.value("LayerGcode").toString(), QStringLiteral("M106 P5 S153\n"));
        QCOMPARE(r.value("FrontGcode").toString(), QString());
        // The line before would also pass for a missing key, so the presence of the empty entry is
        // checked on its own.
        QVERIFY(r.contains("FrontGcode"));
        QVERIFY(r.value("notes").toString().contains("; layer_gcode = M106 P5 S153\n\n"));
        compareGolden(QStringLiteral("slicePara_pro_cooling_ts1FPEA0"), files.first);
        compareGolden(QStringLiteral("slicePara2_pro_cooling_ts1FPEA0"), files.second);
        plate().deleteAllObjects();
    }

    // Preheating follows this slice's nozzle table and needs three times a nozzle.
    void professionalPreheating()
    {
        setUpPanel(QStringLiteral("zu1DA3V000"), QStringLiteral("ABS"), false);
        setMaterials(w->cbb_nozzleType, {"Copper", "Hardened Steel"}, "Copper"); // both nozzles print
        dualNozzleMode = true;
        g_singleNozzleInUse = false;
        w->printingMode = 3;
        w->chk_preheating->setChecked(true);
        // The limits are raised first, as the material chosen may have narrowed them and the
        // temperatures below would be cut.
        w->lne_Nozzle1->setMaximum(300);
        w->lne_Nozzle2->setMaximum(300);
        w->lne_Nozzle1->setValue(230);
        w->lne_Nozzle2->setValue(220);
        setMaterials(w->cbb_materialProfile2, {"PLA"}, "PLA");
        placeOnNozzles({0, 1});
        // Loads the table by hand to find out the expected times, so the test does not repeat the
        // numbers of the table.
        w->loadNozzleTemp(0);
        const QVector<int> t1 = w->getPreheatingTime(210, 230, 180), t2 = w->getPreheatingTime(180, 220, 160);
        // An empty answer from the lookup would make the indexing below read outside the vector.
        QVERIFY(t1.size() == 3 && t2.size() == 3);
        // Three times for the first nozzle, then three for the second, in the same order as the
        // temperatures under PreHeatingTemp.
        const QString expected = QStringLiteral("%1,%2,%3,%4,%5,%6").arg(t1[0]).arg(t1[1]).arg(t1[2])
                                     .arg(t2[0]).arg(t2[1]).arg(t2[2]);
        // The first file is written with the larger nozzle so that the times of the second have to
        // come from a table loaded anew; times left over from the 0.8 nozzle would not match.
        setMaterials(w->cbb_nozzelDiameter, {"0.4", "0.8"}, "0.8");
        QJsonObject r = json(writeProfessional().first);
        // The middle number of each group of three is the temperature set for that nozzle, 230 and
        // 220.
        QCOMPARE(r.value("PreHeatingTemp").toString(), QStringLiteral("210,230,180,180,220,160"));
        setMaterials(w->cbb_nozzelDiameter, {"0.4", "0.8"}, "0.4");
        r = json(writeProfessional().first);
        QCOMPARE(r.value("PreHeatingTime").toString(), expected);

        // A nozzle temperature the table has no times for leaves both keys out.
        w->lne_Nozzle2->setValue(285);
        r = json(writeProfessional().first);
        QVERIFY(!r.contains("PreHeatingTime"));
        QVERIFY(!r.contains("PreHeatingTemp"));
        dualNozzleMode = false;
        w->chk_preheating->setChecked(false);
        plate().deleteAllObjects();
    }

    void sliceNoteOnlyWithItsMarker()
    {
        // The file is both the switch and the target: slicing writes the note only where the file
        // already exists, and does not create it.
        const QString marker = dataFolder + QStringLiteral("/xpyljfxdt.wzqplus");
        QFile::remove(marker);
        w->RunCSliceNew();
        QVERIFY(!QFile::exists(marker));

        QFile seed(marker);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        // Old contents that must be gone after the slice.
        seed.write("old line\n");
        seed.close();
        currentPrinter.PrinterName = QStringLiteral("Printer One");
        // Two slices in a row, because a note that was appended would show 18 lines or more; the 9
        // expected show that it is replaced each time.
        w->RunCSliceNew();
        w->RunCSliceNew();
        const QList<QByteArray> lines = readFile(marker).split('\n');
        QCOMPARE(lines.size(), 10); // nine lines and the empty rest
        // The text is split at the line feed, so the carriage return is still there: a line ends
        // with a blank and both characters.
        QCOMPARE(lines.at(0), QByteArray("\"Printer_Name\" \"Printer One\" \r"));
        QCOMPARE(lines.at(1), ("\"Machine_Code\" \"" + currentModelCode() + "\" \r").toUtf8());
        QVERIFY(lines.at(8).startsWith("\"Quality\" \""));
        QVERIFY(lines.at(7).startsWith("\"Filament_Name_2\" \""));
        // As long as the file exists, later slices would go on writing their note.
        QFile::remove(marker);
    }
};

// Supplies main() with an application object for the widgets. The class and its Q_OBJECT macro
// stand in a source file and not in a header, so the generated moc code is included below, after
// the class is known.
QTEST_MAIN(SlicingProfilesTest)
#include "test_slicing_profiles.moc"

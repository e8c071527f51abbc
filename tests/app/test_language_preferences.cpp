/*
 * Drives one real main window with simulated mouse clicks and checks what language changes,
 * preferences, the unit button and the dialogs leave in its widgets and in two settings stores.
 * The window is made once in initTestCase and shared, so a test starts from the language, mode and
 * flags the one before it left; cleanup resets just the plate and the screen density. Dialogs are
 * answered through runner hooks on the window, set for the length of a click, so that nothing
 * waits for a user. Qt posts the language change to top-level widgets, so events must be processed
 * before labels, fonts or geometry are read.
 */
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/ScreenDensity.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/About.h"
#include "dialogs/AboutForm.h"
#include "dialogs/FeedBack.h"
#include "dialogs/SettingDialog.h"
#include "dialogs/SettingDialogForm.h"
#include "dialogs/ShortcutKeys.h"
#include "dialogs/ShortcutKeysForm.h"
#include "preview/PrintInformationPanels.h"
#include "scene/ObjectContainer.h"
#include "tests/scene/SceneFixtures.h"
#include "view/openGLWidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QPainter>
#include <QSettings>
#include <QtTest>

namespace {

// Notes every text the window asks for and translates none, so the
// translators installed before it still answer.
class RecordingTranslator : public QTranslator
{
public:
    // Mutable because translate() is const. A set of context and source pairs, so a text asked for
    // repeatedly is held once.
    mutable QSet<QPair<QString, QString>> asked;
    // Qt sends no language change when an empty translator is installed, so this must report false
    // although it holds no texts.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (context && source && *source)
            asked.insert(qMakePair(QString::fromUtf8(context), QString::fromUtf8(source)));
        // Qt goes on to the next older translator only on a null string; a non-null empty one
        // would end the search and blank the text.
        return QString();
    }
};

// Renders every text of the main window as "[xx] " and its key: what a
// language change shows is then known whatever the catalogues hold.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Restricted to the main window's own context, so Qt's texts and those of other dialogs
        // keep coming from the translators below. qstrcmp accepts a null context and reports a
        // mismatch.
        if (qstrcmp(context, "RedEzuzaru") != 0 || !source || !*source)
            return QString();
        // "Ready to slice" becomes "[xx] Ready to slice", which no real catalogue would give.
        return QStringLiteral("[xx] ") + QString::fromUtf8(source);
    }
};

} // namespace

// The interface language, the preferences dialog and its application, the
// display unit and the About and shortcut dialogs on one main window.
class LanguagePreferencesTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    // Borrowed from the facade in initTestCase; nothing here deletes it.
    RedEzuzaru *w = nullptr;

    // Opens a new QSettings on each call. Objects on the same store share their values within a
    // process, so what the window has just written is seen here without a sync.
    static QSettings ownStore() { return QSettings(voz::settingsOrganisation(), voz::settingsApplication()); }
    static QSettings suiteStore() { return QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()); }

    // Lies beside the directory of the test binary: a binary in build/bin writes to
    // build/screenshots. An existing folder is no error for mkpath.
    static QString screenshotFolder()
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        return folder;
    }

    // Runs the preferences dialog: `choose` acts on it as a user would, then
    // OK or CANCEL is clicked.
    void runPreferences(const std::function<void(SettingDialog &)> &choose, bool ok)
    {
        // The hook captures this function's arguments by reference, which holds only because the
        // click below runs it before returning and it is cleared straight afterwards.
        w->settingDialogRunner = [&](SettingDialog &dialog) {
            dialog.show();
            choose(dialog);
            QTest::mouseClick(ok ? dialog.form()->btn_Ok : dialog.form()->btn_Cancel, Qt::LeftButton);
            // The dialog is shown, not executed, so there is no return value from a modal loop;
            // the result comes from the OK or Cancel click.
            return dialog.result();
        };
        QTest::mouseClick(w->btn_Setting, Qt::LeftButton);
        w->settingDialogRunner = nullptr;
    }

    // Takes the index in the preferences' language list, for example 0 for English, 6 for German
    // and 10 for Russian. It goes through OK, so the choice is also stored, unlike a direct
    // installLanguage call. The events are processed so that callers can read the new texts at
    // once.
    void switchTo(int language)
    {
        runPreferences([language](SettingDialog &d) { d.form()->cbB_Language->setCurrentIndex(language); }, true);
        QCoreApplication::processEvents();
    }

    // A box on the plate, chosen as a press on it chooses it, with uniform
    // scaling on and landing off; its size page open.
    Shape *chooseForUnitConversion(const QVector3D &size)
    {
        ObjectContainer &plate = w->objectPreview->container();
        // The box needs no deletion by the caller: cleanup empties the plate after the test, even
        // when a check fails.
        Shape *shape = makeBox(size);
        plate.addObject(shape);
        plate.deselectAll();
        shape->setSelected(true);
        w->inchMode = 0;
        for (bool &u : w->uniformScale) u = true;
        w->autoLand = false;
        // A fixed build zone makes the expected sizes independent of the printer selected. The
        // alternative width is narrower, so a test can tell from the result which of the two was
        // applied.
        w->buildVolumeX = 180;
        w->buildVolumeXAlt = 120;
        w->buildVolumeY = 150;
        w->buildVolumeZ = 200;
        w->transferObject(shape);
        QTest::mouseClick(w->btn_scale, Qt::LeftButton);
        return shape;
    }

    // Undoes the landing and uniform scaling flags only; the unit mode and build zone stay as set.
    // The tests call it before comparing sizes, because a failed QCOMPARE returns at once and
    // would leave the flags changed for later tests.
    void endUnitConversion()
    {
        w->autoLand = true;
        for (bool &u : w->uniformScale) u = false;
    }

    // Lists the fonts in the order findChildren walks the widget tree, so two lists from an
    // unchanged tree can be compared position by position. The object names serve the failure
    // message.
    QList<QPair<QString, QFont>> allFonts() const
    {
        QList<QPair<QString, QFont>> fonts;
        for (QWidget *widget : w->findChildren<QWidget *>())
            fonts << qMakePair(widget->objectName(), widget->font());
        return fonts;
    }

private slots:
    void initTestCase()
    {
        // Both stores are emptied before the window is obtained, so preferences left by an earlier
        // run cannot decide how it starts.
        ownStore().clear();
        suiteStore().clear();
        voz::setScreenLogicalDpiOverride(96);
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        // Answers the scale prompt with 1 in place of a user, who would otherwise have to close
        // it.
        w->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
    }

    // Qt Test calls this after each test function and each data row, passed or failed. Language
    // and preferences are not reset here, so tests that change them switch back themselves.
    void cleanup()
    {
        w->objectPreview->container().deleteAllObjects();
        voz::setScreenLogicalDpiOverride(96);
    }

    // ---------------------------------------------------- stored language

    void storedLanguage_data()
    {
        QTest::addColumn<QString>("suite");
        QTest::addColumn<QString>("own");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        // The stores disagree here, and index 6 belongs to de_DE, so the suite's value must take
        // precedence over the window's own.
        QTest::newRow("suite wins") << "de_DE" << "fr_FR" << 6 << "de_DE";
        QTest::newRow("own store") << "" << "fr_FR" << 7 << "fr_FR";
        QTest::newRow("none") << "" << "" << 0 << "";
        QTest::newRow("Ukranian") << "ua_UA" << "" << 12 << "ua_UA";
        // A code outside the list shows the language at index 0, yet languageCode must keep xx_XX
        // and not be rewritten.
        QTest::newRow("unknown kept") << "xx_XX" << "" << 0 << "xx_XX";
    }

    void storedLanguage()
    {
        QFETCH(QString, suite);
        QFETCH(QString, own);
        QFETCH(int, index);
        QFETCH(QString, code);
        suiteStore().remove(QStringLiteral("language"));
        ownStore().remove(QStringLiteral("language"));
        // A row without a value for a store leaves the key out altogether; it is not stored as an
        // empty entry.
        if (!suite.isEmpty())
            suiteStore().setValue(QStringLiteral("language"), suite);
        if (!own.isEmpty())
            ownStore().setValue(QStringLiteral("language"), own);
        w->loadLanguageSetting();
        QCoreApplication::processEvents();
        QCOMPARE(uiLanguage, index);
        QCOMPARE(w->languageCode, code);
        // The catalogues translate this key to the language's own list name, so the check covers
        // the translator really in use and not just the index.
        QCOMPARE(w->tr("current_language"), SettingDialog::languageNames().at(index));
        suiteStore().remove(QStringLiteral("language"));
        ownStore().remove(QStringLiteral("language"));
        w->installLanguage(QStringLiteral("English"));
        QCoreApplication::processEvents();
    }

    // ------------------------------------------------- language layout

    void backButtonsFollowTheLanguage()
    {
        w->installLanguage(QStringLiteral("German"));
        QCoreApplication::processEvents();
        // The casts give the braced list one common element type. German needs the wider button,
        // which grows to the left: 228 + 124 ends at 352, while the English 242 + 111 ends at 353.
        for (QWidget *back : {static_cast<QWidget *>(w->btn_Cancel), static_cast<QWidget *>(w->btn_ObjectInfoBack),
                              static_cast<QWidget *>(w->btn_ObjectInfoProBack)})
            QCOMPARE(back->geometry(), QRect(228, 0, 124, 52));
        QCOMPARE(w->btn_Export->minimumWidth(), 164);
        w->installLanguage(QStringLiteral("English"));
        QCoreApplication::processEvents();
        for (QWidget *back : {static_cast<QWidget *>(w->btn_Cancel), static_cast<QWidget *>(w->btn_ObjectInfoBack),
                              static_cast<QWidget *>(w->btn_ObjectInfoProBack)}) {
            QCOMPARE(back->geometry(), QRect(242, 0, 111, 52));
            // The minimum width is checked apart from the geometry, since one left over from
            // German would stop the button from shrinking again.
            QCOMPARE(back->minimumWidth(), 111);
        }
        QCOMPARE(w->btn_Export->minimumWidth(), 124);
    }

    // Repeated language changes on a dense screen do not shrink the fonts
    // further than the first one did.
    void densityStepIsNotRepeated()
    {
        // 120 dpi is 125 % of the usual 96. Both font lists are taken in German, so any difference
        // comes from the repeated change and not from the language.
        voz::setScreenLogicalDpiOverride(120);
        w->installLanguage(QStringLiteral("German"));
        QCoreApplication::processEvents();
        const QList<QPair<QString, QFont>> first = allFonts();
        w->installLanguage(QStringLiteral("English"));
        QCoreApplication::processEvents();
        w->installLanguage(QStringLiteral("German"));
        QCoreApplication::processEvents();
        const QList<QPair<QString, QFont>> again = allFonts();
        // Must come before the loop, which indexes both lists by the length of the first.
        QCOMPARE(again.size(), first.size());
        for (int i = 0; i < first.size(); ++i)
            QVERIFY2(again.at(i).second == first.at(i).second,
                     qPrintable(first.at(i).first + QLatin1Char(' ') + first.at(i).second.toString() + QLatin1Char(' ')
                                + again.at(i).second.toString()));
        // The density is put back before English is installed, so that the layout left for later
        // tests is made at 96 dpi.
        voz::setScreenLogicalDpiOverride(96);
        w->installLanguage(QStringLiteral("English"));
        QCoreApplication::processEvents();
    }

    // ------------------------------------------------- preferences dialog

    void okStoresEveryPreference()
    {
        currentPrinter.File3wModelName = QStringLiteral("ts1MW0C000");
        suiteStore().remove(QStringLiteral("language"));
        runPreferences(
            [](SettingDialog &d) {
                // The click is aimed near the left edge because a check box reacts only over its
                // indicator and text; the centre of a wide one can miss both. Landing is on at
                // this point, so one click turns it off.
                QTest::mouseClick(d.form()->chk_AutoLand, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
                d.form()->cbB_Language->setCurrentIndex(0);
            },
            true);
        QSettings own = ownStore();
        QSettings suite = suiteStore();
        // The feedback choice and the language are expected in both stores, the remaining
        // preferences in the window's own store.
        QCOMPARE(suite.value(QStringLiteral("FeedBack")).toBool(), false);
        QCOMPARE(own.value(QStringLiteral("FeedBack")).toBool(), false);
        QCOMPARE(own.value(QStringLiteral("AutoPosition")).toBool(), true);
        QCOMPARE(own.value(QStringLiteral("AutoLand")).toBool(), false);
        QVERIFY(!w->autoLand);
        QCOMPARE(own.value(QStringLiteral("CostUnit")).toByteArray(), QByteArray("$"));
        QCOMPARE(own.value(QStringLiteral("Cost/Nozzle1/FilamentPrice")).toString(), QStringLiteral("0"));
        QCOMPARE(own.value(QStringLiteral("Cost/Nozzle1/FilamentWeight")).toString(), QStringLiteral("600"));
        // The key must be spelled exactly as the dialog stores it, "FilamentLenght"; another
        // spelling would read an absent value.
        QCOMPARE(own.value(QStringLiteral("Cost/Nozzle2/FilamentLenght")).toString(), QStringLiteral("200"));
        QVERIFY(!own.contains(QStringLiteral("Cost/Nozzle1/InkPrice")));
        QVERIFY(!own.contains(QStringLiteral("Cost/Nozzle2/InkPrice")));
        QCOMPARE(suite.value(QStringLiteral("language")).toString(), QStringLiteral("en_US"));
        QCOMPARE(own.value(QStringLiteral("language")).toString(), QStringLiteral("en_US"));

        // Ink prices only for the two colour-ink models. The price boxes hold
        // two decimals; what they hold is stored with six significant digits,
        // not as the box shows it.
        currentPrinter.File3wModelName = QStringLiteral("ts1JCXA000");
        // The box turns 12.3456789 into 12.35, which fits six digits and is stored as it is. It
        // keeps 123456.78, which six digits round to 123457. 100000000 needs nine digits and
        // therefore switches to exponent form.
        const QList<QPair<double, QString>> inkPrices = {{12.3456789, QStringLiteral("12.35")},
                                                         {123456.78, QStringLiteral("123457")},
                                                         {100000000, QStringLiteral("1e+08")}};
        for (const auto &price : inkPrices) {
            runPreferences(
                [&](SettingDialog &d) {
                    d.form()->spb_ink->setValue(price.first);
                    d.form()->spb_filament->setValue(price.first);
                },
                true);
            QCOMPARE(ownStore().value(QStringLiteral("Cost/Nozzle1/InkPrice")).toString(), price.second);
            QCOMPARE(ownStore().value(QStringLiteral("Cost/Nozzle1/FilamentPrice")).toString(), price.second);
        }
        QVERIFY(!ownStore().contains(QStringLiteral("Cost/Nozzle2/InkPrice")));
        // This model stores an ink price for the second nozzle, which the model before it must not
        // do. The dialog is accepted untouched, so the value is the one it offers by itself, 0.
        currentPrinter.File3wModelName = QStringLiteral("vo1VE7D000");
        runPreferences([](SettingDialog &) {}, true);
        QCOMPARE(ownStore().value(QStringLiteral("Cost/Nozzle2/InkPrice")).toString(), QStringLiteral("0"));
        // A second click on the same box turns landing on again for the tests that follow.
        runPreferences([](SettingDialog &d) { QTest::mouseClick(d.form()->chk_AutoLand, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10)); }, true);
        QVERIFY(w->autoLand);
    }

    // Calls the formatter directly, without the rounding of a price box: 12.3456789 gives 12.3457
    // here but 12.35 through the dialog.
    void costValuesKeepSixDigits()
    {
        QCOMPARE(SettingDialog::costSettingText(12.3456789), QStringLiteral("12.3457"));
        QCOMPARE(SettingDialog::costSettingText(5), QStringLiteral("5"));
        QCOMPARE(SettingDialog::costSettingText(100000000), QStringLiteral("1e+08"));
    }

    // Both stores are emptied except for the language, so anything Cancel wrote would show up as
    // an extra key.
    void cancelWritesNothing()
    {
        ownStore().clear();
        suiteStore().clear();
        suiteStore().setValue(QStringLiteral("language"), QStringLiteral("en_US"));
        runPreferences(
            [](SettingDialog &d) {
                // Changes the language and the feedback box, so that there is something for Cancel
                // to discard.
                d.form()->cbB_Language->setCurrentIndex(6);
                QTest::mouseClick(d.form()->chk_FeedBack, Qt::LeftButton);
            },
            false);
        QCOMPARE(ownStore().allKeys(), QStringList());
        QCOMPARE(suiteStore().allKeys(), QStringList({QStringLiteral("language")}));
        QCOMPARE(uiLanguage, 0);
        // Cancel puts the stored values back into the dialog.
        QCOMPARE(w->settingDialog->languageIndex(), 0);
        QVERIFY(!w->settingDialog->isFeedBackChecked());
    }

    void languageRoundTripKeepsChoices()
    {
        currentPrinter.File3wModelName = QStringLiteral("ts1MW0C000");
        switchTo(0);
        // The window's own combos; the preferences dialog is replaced on each run.
        QList<QComboBox *> combos;
        for (QComboBox *combo : w->findChildren<QComboBox *>())
            if (combo->window() == w)
                combos << combo;
        QHash<QComboBox *, int> before;
        for (QComboBox *combo : combos) {
            // Choosing the last entry makes a reset to the first one visible after the language
            // change. The printer list and combos with fewer than two entries are left alone, but
            // their index is recorded as well.
            if (combo->count() > 1 && combo != w->cbb_SelectPrinter)
                combo->setCurrentIndex(combo->count() - 1);
            before.insert(combo, combo->currentIndex());
        }
        // Puts the label in its state without a printer. After the round trip the same state must
        // read in English again, without the parentheses.
        w->lbl_SelectedPrinterName_2->setText(w->tr("(No printer connected)"));
        w->lbl_SelectedPrinterNameSub_2->setText(QStringLiteral("x"));
        switchTo(6);
        QCOMPARE(uiLanguage, 6);
        QCOMPARE(w->tr("current_language"), QStringLiteral("German"));
        QCOMPARE(ownStore().value(QStringLiteral("language")).toString(), QStringLiteral("de_DE"));
        switchTo(0);
        QCOMPARE(w->lbl_SelectedPrinterName_2->text(), QStringLiteral("No printer connected"));
        // Collects each combo that moved, so one failure names them all with the old and new
        // index.
        QStringList changed;
        for (QComboBox *combo : combos)
            if (combo->currentIndex() != before.value(combo))
                changed << QStringLiteral("%1: %2 -> %3").arg(combo->objectName()).arg(before.value(combo)).arg(combo->currentIndex());
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
    }

    // The status line shows the status on show in the new language, whether
    // the language changes through the preferences or by a new translator.
    void statusLineFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("status");   // a status type, or -1: a finished slice
        QTest::addColumn<QString>("key");
        QTest::newRow("ready") << 0 << "Ready to slice";
        QTest::newRow("loading") << 1 << "Loading model...";
        QTest::newRow("saving") << 2 << "Saving model...";
        QTest::newRow("repair") << 3 << "Model repair..";
        QTest::newRow("no model") << 4 << "Please load a model...";
        QTest::newRow("infill") << 5 << "Infilling...";
        QTest::newRow("slice complete") << -1 << "Slicing - Complete";
    }

    void statusLineFollowsTheLanguage()
    {
        QFETCH(int, status);
        QFETCH(QString, key);
        switchTo(0);
        if (status < 0)
            w->setSliceFinishUI();
        else
            w->setProgressStatus(status);
        // Looks the key up through the translators installed at the moment of the call, so the
        // same lambda gives the German text after one switch and the English one after the next.
        auto shown = [&key] { return QCoreApplication::translate("RedEzuzaru", key.toUtf8().constData()); };
        switchTo(6);
        // A German text that read as the English one would let a stale label pass.
        QVERIFY2(shown() != key, qPrintable(key));
        QCOMPARE(w->lbl_busyProgress->text(), shown());
        MarkingTranslator marking;
        // Installing a translator announces a language change without the preferences being
        // involved. The newest translator is asked first, so the marked texts win over the German
        // ones.
        QCoreApplication::installTranslator(&marking);
        QCoreApplication::processEvents();
        QCOMPARE(w->lbl_busyProgress->text(), QStringLiteral("[xx] ") + key);
        // Removal announces a change too, and the German translator below answers again.
        QCoreApplication::removeTranslator(&marking);
        QCoreApplication::processEvents();
        QCOMPARE(w->lbl_busyProgress->text(), shown());
        switchTo(0);
        QCOMPARE(w->lbl_busyProgress->text(), shown());
    }

    // Index 3 makes the single-layer box use Calibri at 8 points; going back to English must
    // restore 11 and not keep the smaller size.
    void japaneseSingleLayerFont()
    {
        switchTo(3);
        QCOMPARE(w->chk_SingleLayer->font().family(), QStringLiteral("Calibri"));
        QCOMPARE(w->chk_SingleLayer->font().pointSize(), 8);
        switchTo(0);
        QCOMPARE(w->chk_SingleLayer->font().pointSize(), 11);
    }

    void basicModeLeavesTheParameterPage()
    {
        w->basicMode = false;
        // Starts away from the main page and the first dashboard page, so the checks below can
        // only pass if accepting the dialog moved both back.
        w->panel->setCurrentIndex(4);
        w->stackedWidget_print_dashboard->setCurrentIndex(1);
        runPreferences([](SettingDialog &d) { d.form()->cbB_SlicingOption->setCurrentIndex(0); }, true);
        QVERIFY(w->basicMode);
        QCOMPARE(w->panel->currentWidget(), w->page_Main);
        QCOMPARE(w->stackedWidget_print_dashboard->currentIndex(), 0);
        QCOMPARE(ownStore().value(QStringLiteral("BasicMode")).toBool(), true);
    }

    // With an object on the plate the automatic position box is disabled, and OK must still store
    // the window's current value. The flag starts as true and is false before the second run, so
    // either check fails if the dialog was not opened.
    void autoPositionLockedWithObjectsOnThePlate()
    {
        w->objectPreview->container().addObject(makeBox({10, 10, 10}));
        bool enabled = true;
        runPreferences([&enabled](SettingDialog &d) { enabled = d.form()->chk_AutoCenter->isEnabled(); }, true);
        QVERIFY(!enabled);
        QCOMPARE(ownStore().value(QStringLiteral("AutoPosition")).toBool(), w->autoPosition);
        w->objectPreview->container().deleteAllObjects();
        // Cancelled, because only the state of the box matters once the plate is empty.
        runPreferences([&enabled](SettingDialog &d) { enabled = d.form()->chk_AutoCenter->isEnabled(); }, false);
        QVERIFY(enabled);
    }

    // --------------------------------------------------------------- units

    void unitStartsInInchesUntilClicked()
    {
        ownStore().remove(QStringLiteral("Unit"));
        w->loadUnitSetting();
        QCOMPARE(w->inchMode, 1);
        QCOMPARE(w->btn_SwitchUnit->text(), QStringLiteral("inch"));
        // The stored number runs opposite to inchMode: Unit 0 goes with inchMode 1, and Unit 1
        // with inchMode 0. Without a stored unit the window starts in inches.
        QCOMPARE(ownStore().value(QStringLiteral("Unit")).toInt(), 0);
        QTest::mouseClick(w->btn_SwitchUnit, Qt::LeftButton);
        QCOMPARE(w->inchMode, 0);
        QCOMPARE(ownStore().value(QStringLiteral("Unit")).toInt(), 1);
        // Loading again shows that the click reached the store and did not merely change the
        // field.
        w->loadUnitSetting();
        QCOMPARE(w->inchMode, 0);
        QCOMPARE(w->btn_SwitchUnit_2->text(), QStringLiteral("mm"));
        // Changes the button's text alone; inchMode must stay 0. The matching call at the end puts
        // the text back.
        w->updateDisplayUnitInch();
        QCOMPARE(w->btn_SwitchUnit->text(), QStringLiteral("inch"));
        QCOMPARE(w->inchMode, 0);
        w->updateDisplayUnitMM();
    }

    // The property page's inch/mm buttons rescale the one selected object by
    // 25.4 within the build zone (180 x 150 x 200 here; 120 wide on the
    // model with the narrower zone).
    void modelDrawnInInches_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QVector3D>("size");
        QTest::addColumn<QVector3D>("expected");
        // A height of 300 is brought down to 200, a factor of 2/3, which takes the sides of 10 to
        // 6.67, rounded to 7.
        QTest::newRow("the height fits, the others follow")
            << "ts1MW0C000" << QVector3D(10, 10, 300) << QVector3D(7, 7, 200);
        // Fitting the height gives about 193.5 x 187.1 x 200. The width then exceeds 180, giving
        // 180 x 174 x 186, and the depth exceeds 150, giving 155.2 x 150 x 160.3.
        QTest::newRow("then the width, then the depth")
            << "ts1MW0C000" << QVector3D(300, 290, 310) << QVector3D(155, 150, 160);
        // Fitting the height gives about 193.5 x 64.5 x 200; the width limit of 120 then scales by
        // 0.62 to 120 x 40 x 124. With the 180 limit the result would be larger.
        QTest::newRow("then the narrower width") << "zu1DA3V000" << QVector3D(300, 100, 310) << QVector3D(120, 40, 124);
    }

    void modelDrawnInInches()
    {
        QFETCH(QString, model);
        QFETCH(QVector3D, size);
        QFETCH(QVector3D, expected);
        Shape *shape = chooseForUnitConversion(size);
        QVERIFY(w->btn_ScaleUp->isVisible());
        // The printer record is shared by the whole program, so the model is replaced just for the
        // click and put back before anything can fail.
        const QString saved = currentPrinter.File3wModelName;
        currentPrinter.File3wModelName = model;
        QTest::mouseClick(w->btn_ScaleUp, Qt::LeftButton);
        currentPrinter.File3wModelName = saved;
        endUnitConversion();
        QCOMPARE(QVector3D(qRound(shape->sizeX()), qRound(shape->sizeY()), qRound(shape->sizeZ())), expected);
    }

    // 2 / 25.4 is about 0.08 and falls below a tenth, while 20 / 25.4 is about 0.79 and would
    // pass. One side too small must leave the whole object unchanged.
    void toInchesRefusesASideBelowATenth()
    {
        Shape *small = chooseForUnitConversion({2, 20, 20});
        QVERIFY(w->btn_ScaleDown->isVisible());
        QTest::mouseClick(w->btn_ScaleDown, Qt::LeftButton);
        endUnitConversion();
        QCOMPARE(qRound(small->sizeX()), 2);
        QCOMPARE(qRound(small->sizeZ()), 20);
    }

    // ------------------------------------------------- Qt's own dialogs

    // The open command's file dialog is Qt's own: after a switch through the
    // preferences its labels and buttons speak the chosen language too, and
    // after a switch back English again; the type filter names every model
    // file in the chosen language.
    void fileDialogFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");   // look in, file name, files of type
        QTest::addColumn<QString>("all");         // the type filter's first word
        // The ampersands mark keyboard shortcuts and belong to the label text, so they are
        // compared too.
        QTest::newRow("German") << 6 << QStringList{"Suchen in:", "Datei&name:", "Dateien des Typs:"} << "Alle";
        QTest::newRow("Russian") << 10 << QStringList{"Перейти к:", "&Имя файла:", "Типы файлов:"} << "Все";
        QTest::newRow("English") << 0 << QStringList{"Look in:", "File &name:", "Files of type:"} << "All";
    }

    void fileDialogFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        QFETCH(QString, all);
        switchTo(language);
        QStringList shown;
        QString cancel, filter;
        QTimer watch;
        // The click that opens the file dialog may not return until it is closed, so the labels
        // are read from a timer, which still fires in the dialog's own event loop. Ticks before
        // the dialog is visible do nothing.
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before the dialog is read, so no further tick can interfere; the stopped
            // timer also tells the test that the dialog was seen.
            watch.stop();
            for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
                QLabel *label = dialog->findChild<QLabel *>(QLatin1String(name));
                // A label that is not found leaves its name in the list, so the comparison fails
                // with a readable reason and the positions stay aligned.
                shown << (label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name)));
            }
            if (auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
                filter = types->currentText();
            if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
                if (QPushButton *button = buttons->button(QDialogButtonBox::Cancel))
                    cancel = button->text();
            dialog->grab().save(screenshotFolder() + QStringLiteral("/file_dialog_%1.png").arg(language));
            // Ends the dialog without choosing a file, which lets the click return.
            dialog->reject();
        });
        watch.start(50);
        QTest::mouseClick(w->btn_OpenRecently, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!watch.isActive(), 20000);
        QCOMPARE(shown, texts);
        // Compares two conditions: the button must read "Cancel" in English and something else in
        // the other languages.
        QVERIFY2((cancel == QLatin1String("Cancel")) == (language == 0), qPrintable(cancel));
        QVERIFY2(filter.startsWith(all + QStringLiteral("(*.stl;")), qPrintable(filter));
    }

    // ------------------------------------------------- About and shortcuts

    void aboutAndShortcutsFromTheirButtons()
    {
        switchTo(5);
        QString version;
        QString picture;
        // One hook serves both buttons; the casts tell which dialog was opened. Each value is read
        // before the dialog is closed.
        w->dialogRunner = [&](QDialog &dialog) {
            dialog.show();
            if (auto *about = qobject_cast<About *>(&dialog))
                version = about->versionLine();
            if (auto *keys = qobject_cast<ShortcutKeys *>(&dialog))
                picture = keys->form()->lb_ShortcutKeysTable->styleSheet();
            dialog.close();
        };
        QTest::mouseClick(w->btn_About, Qt::LeftButton);
        QTest::mouseClick(w->btn_Hotkeys, Qt::LeftButton);
        w->dialogRunner = nullptr;
        // Only the end is compared, since the words before the version number depend on the
        // language.
        QVERIFY(version.endsWith(QStringLiteral("2.1.2 (2V15777)")));
        QVERIFY(picture.contains(QStringLiteral("WIN_sp.png")));
        switchTo(0);
        QCOMPARE(w->aboutDialog->versionLine(), QStringLiteral("VOZazaro Beta Version 2.1.2 (2V15777)"));
    }

    // Every text the window and its information panels ask for during a
    // language change has its own rendering in each of the other twelve
    // languages, whatever the completeness of the catalogue files says.
    void everyTextOfTheWindowIsTranslated()
    {
        // The panels must exist before the recording starts, or their texts would not be asked for
        // during the two switches.
        voz::ensurePrintInformationPanels(*w);
        RecordingTranslator recorder;
        QCoreApplication::installTranslator(&recorder);
        switchTo(6);
        switchTo(0);
        QCoreApplication::removeTranslator(&recorder);
        const QStringList checkedContexts = {QStringLiteral("RedEzuzaru"), QStringLiteral("objectInfoPro")};
        int checked = 0;
        QStringList gaps;
        // Skips the first name, English, whose texts are the keys themselves.
        for (const QString &language : SettingDialog::languageNames().mid(1)) {
            // Loaded but never installed, so an answer can come from this one catalogue alone; an
            // empty one is a gap that no other translator hides.
            QTranslator catalogue;
            QVERIFY(catalogue.load(QStringLiteral(":/lang/translation/") + language + QStringLiteral(".qm")));
            for (const auto &text : qAsConst(recorder.asked)) {
                if (!checkedContexts.contains(text.first))
                    continue;
                ++checked;
                if (catalogue.translate(qPrintable(text.first), text.second.toUtf8().constData()).isEmpty())
                    gaps << QStringLiteral("%1/%2: \"%3\"").arg(language, text.first, text.second);
            }
        }
        // Counts each text once per language, so more than 400 texts on average must have been
        // recorded. Without this an empty recording would pass.
        QVERIFY(checked > 12 * 400);
        // A set has no fixed order; sorting groups the gaps by language and keeps the output the
        // same between runs.
        gaps.sort();
        for (const QString &gap : qAsConst(gaps))
            qWarning("untranslated %s", qPrintable(gap));
        QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1Char('\n'))));
    }

    // ---------------------------------------------------------- pictures

    void screenshotsInEveryLanguage()
    {
        const QString folder = screenshotFolder();
        for (int language = 0; language < 13; ++language) {
            const QString name = SettingDialog::languageNames().at(language);
            switchTo(language);
            QVERIFY(w->grab().save(folder + QStringLiteral("/main_window_%1.png").arg(name)));
            runPreferences(
                [&](SettingDialog &d) {
                    d.form()->tabWidget->setCurrentIndex(0);
                    QCoreApplication::processEvents();
                    QPixmap general = d.grab();
                    d.form()->tabWidget->setCurrentIndex(1);
                    QCoreApplication::processEvents();
                    QPixmap editor = d.grab();
                    // Puts the two tabs side by side: if the dialog is 400 wide, the picture is
                    // 800 wide and the second tab starts at 400.
                    QPixmap both(general.width() * 2, general.height());
                    both.fill(Qt::white);
                    QPainter painter(&both);
                    painter.drawPixmap(0, 0, general);
                    painter.drawPixmap(general.width(), 0, editor);
                    painter.end();
                    // A failed QVERIFY returns from the lambda only; the failure is recorded and
                    // the dialog is still cancelled, so nothing is stored.
                    QVERIFY(both.save(folder + QStringLiteral("/preferences_%1.png").arg(name)));
                },
                false);
        }
        switchTo(0);
    }
};

// Runs the private slots in the order they are declared, which matters here because they share one
// window. The moc include is needed since the Q_OBJECT class is defined in a source file.
QTEST_MAIN(LanguagePreferencesTest)
#include "test_language_preferences.moc"

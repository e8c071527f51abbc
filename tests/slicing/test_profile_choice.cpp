// Profiles on the slicing panel as a user meets them: the Create, Save and
// Remove buttons with the profiles dialog, choosing entries of the two
// profile lists, the entries the connected printer's spools select, a
// nozzle-2 profile applied on its own, the reference question of the
// two-nozzle printers and the default profiles shipped with the program.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "dialogs/FeedBack.h"
#include "dialogs/FeedBackForm.h"
#include "app/core/ProcessState.h"
#include "printer/PrinterInfo.h"
#include "slicing/ProfilesDialog.h"
#include "slicing/core/ProfileStore.h"
#include "ui_ProfilesDialog.h"
#include "tests/panel_support/PanelPrinter.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTimer>
#include <QtTest>

namespace {

QJsonObject readRecord(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

void writeText(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList items(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

QString lastProfile(const char *key)
{
    return QSettings("VOZazaro", "dizazevozu").value(key).toString();
}

} // namespace

class ProfileChoiceTest : public QObject
{
    Q_OBJECT
    PrinterConnection facade;
    RedEzuzaru *w = nullptr;

    Ui::ProfilesDialog &form() { return *w->profilesDialog->form(); }

    void selectModel(const QString &code, bool doubleHead = false)
    {
        currentPrinter.File3wModelName = code;
        currentPrinter.IsDoubleHead = doubleHead;
    }

    void setItems(QComboBox *combo, const QStringList &list, const QString &current)
    {
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItems(list);
        combo->setCurrentText(current);
    }

    // Clicks a button whose slot shows the profiles dialog; step acts on the
    // dialog as a user would once it shows. The dialog runs no loop of its
    // own: the click returns at once, and what follows the answer has run
    // once it has closed.
    void clickWithDialog(QAbstractButton *button, std::function<void()> step)
    {
        ProfilesDialog *d = w->profilesDialog;
        button->click();
        QTRY_VERIFY(d->isVisible());
        step();
        QTRY_VERIFY(!d->isVisible());
    }

    void typeAndSave(const QString &name)
    {
        QTest::keyClicks(form().lne_profileName, name);
        QTest::mouseClick(form().btn_ok, Qt::LeftButton);
    }

    bool profileButtonsEnabled(int nozzle)
    {
        return nozzle == 1 ? w->btn_materialProfile1Minus->isEnabled() && w->btn_materialProfile1Save->isEnabled()
                           : w->btn_materialProfile2Minus->isEnabled() && w->btn_materialProfile2Save->isEnabled();
    }

    // Shows the main window's panel with its profile lists and saves a
    // picture of it.
    void grabPanel(const char *name)
    {
        QDir().mkpath(VOZ_SCREENSHOT_DIR);
        const QString base = QStringLiteral(VOZ_SCREENSHOT_DIR "/") + name;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->widget_PrinterSetting->grab().save(base + ".png"));
        w->cbb_profiles->showPopup();
        QTRY_VERIFY(w->cbb_profiles->view()->isVisible());
        QVERIFY(w->cbb_profiles->view()->window()->grab().save(base + "_list.png"));
        w->cbb_profiles->hidePopup();
        w->hide();
    }

    void writeDefaultProfile(const QString &code, bool basic, const QString &material, const QString &path)
    {
        QVERIFY(selectCataloguePrinter(code));
        w->initialDefault();
        w->basicMode = basic;
        if (basic)
            w->on_BasicMode_clicked();
        else
            w->on_AdvancedMode_clicked();
        // The first nozzle type that offers the material.
        for (int type = 0; type < w->cbb_nozzleType->count(); ++type) {
            {
                const QSignalBlocker blocker(w->cbb_nozzleType);
                w->cbb_nozzleType->setCurrentIndex(type);
            }
            w->on_cbb_profiles_currentIndexChanged(material + " (Default)");
            if (w->cbb_materialProfile1->currentText() == material) {
                QDir().mkpath(QFileInfo(path).path());
                w->writeSettingRecord(path);
                return;
            }
        }
        QFAIL(qPrintable("no nozzle type offers " + material + " on " + code));
    }

private slots:
    void initTestCase()
    {
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        w->defaultProfileFolder = QDir::tempPath() + "/voz_defaults_" + QString::number(QCoreApplication::applicationPid());
        QDir(w->defaultProfileFolder).removeRecursively();
    }

    void cleanupTestCase() { QDir(w->defaultProfileFolder).removeRecursively(); }

    // Create, the same name again, Cancel, Save, Remove and an unwritable
    // model folder, through the buttons and the dialog.
    void createSaveAndRemoveAsAUser()
    {
        const QString model = "ts1JP0A000";
        const QString folder = dataFolder + "/Profiles/" + model;
        QDir(folder).removeRecursively();
        selectModel(model);
        w->basicMode = false;
        setItems(w->cbb_nozzleType, {"Copper", "Hardened Steel"}, "Copper");
        w->refreshProfileWidgets(false);
        // The first entry of the refilled list chose its material; the user picks PLA.
        w->cbb_materialProfile1->setCurrentText("PLA");
        QCOMPARE(w->cbb_materialProfile1->currentText(), QString("PLA"));
        w->lne_Nozzle1->setValue(205);

        clickWithDialog(w->btn_materialProfile1Plus, [this] { typeAndSave("fine"); });
        const QString fine = folder + "/PLA - fine.ini";
        QVERIFY(QFileInfo::exists(fine));
        QCOMPARE(readRecord(fine).value("record_Nozzle1Temperature").toInt(), 205);
        QCOMPARE(w->cbb_profiles->currentText(), QString("PLA - fine"));
        QCOMPARE(lastProfile("LastProfile"), QString("PLA - fine"));
        QVERIFY(profileButtonsEnabled(1));
        QVERIFY(!w->profileSaveAsPending);
        QCOMPARE(w->cbb_materialProfile1->currentText(), QString("PLA"));
        grabPanel("profile_combo_user_profile");

        // The same name again: the first press warns, the second replaces.
        w->lne_Nozzle1->setValue(231);
        bool warned = false;
        clickWithDialog(w->btn_materialProfile1Plus, [&] {
            typeAndSave("fine");
            warned = w->profilesDialog->isVisible() && form().btn_ok->text() == "Yes" && form().lbl_HasTaken->isVisible();
            QDir().mkpath(VOZ_SCREENSHOT_DIR);
            w->profilesDialog->grab().save(VOZ_SCREENSHOT_DIR "/profile_create_name_taken.png");
            QTest::mouseClick(form().btn_ok, Qt::LeftButton);
        });
        QVERIFY(warned);
        QCOMPARE(readRecord(fine).value("record_Nozzle1Temperature").toInt(), 231);

        // Cancel writes nothing and stores nothing.
        QSettings("VOZazaro", "dizazevozu").setValue("LastProfile", "kept");
        clickWithDialog(w->btn_materialProfile1Plus, [this] {
            QTest::keyClicks(form().lne_profileName, "other");
            QTest::mouseClick(form().btn_cancel, Qt::LeftButton);
        });
        QVERIFY(!QFileInfo::exists(folder + "/PLA - other.ini"));
        QCOMPARE(lastProfile("LastProfile"), QString("kept"));

        // Save overwrites the chosen profile without a question.
        w->cbb_profiles->setCurrentText("PLA - fine");
        w->lne_Nozzle1->setValue(222);
        w->btn_materialProfile1Save->click();
        QCOMPARE(readRecord(fine).value("record_Nozzle1Temperature").toInt(), 222);

        // Remove: CANCEL keeps the file, DELETE removes it and disables the buttons.
        clickWithDialog(w->btn_materialProfile1Minus, [this] { QTest::mouseClick(form().btn_deleteCancel, Qt::LeftButton); });
        QVERIFY(QFileInfo::exists(fine));
        w->btn_materialProfile2Save->setEnabled(true);
        clickWithDialog(w->btn_materialProfile1Minus, [this] { QTest::mouseClick(form().btn_delete, Qt::LeftButton); });
        QVERIFY(!QFileInfo::exists(fine));
        QVERIFY(!items(w->cbb_profiles).contains("PLA - fine"));
        for (QWidget *button : {w->btn_materialProfile1Minus, w->btn_materialProfile1Save, w->btn_materialProfile2Minus,
                                w->btn_materialProfile2Save})
            QVERIFY(!button->isEnabled());

        // A model folder that cannot take files: a message, no file, the lists as they were.
        QDir(folder).removeRecursively();
        writeText(folder, "a file where the folder would be");
        const auto removeBlocker = qScopeGuard([&] { QFile::remove(folder); });
        w->refreshProfileWidgets(false);
        w->cbb_materialProfile1->setCurrentText("PLA");
        const QStringList before = items(w->cbb_profiles);
        QList<int> notices;
        w->noticeAnswer = [&](int type, int kind) {
            notices << type << kind;
            return 0;
        };
        const auto resetNotices = qScopeGuard([this] { w->noticeAnswer = nullptr; });
        clickWithDialog(w->btn_materialProfile1Plus, [this] { typeAndSave("blocked"); });
        QCOMPARE(notices, (QList<int>{8, 2}));
        QVERIFY(w->profileWriteMessage.contains("PLA - blocked.ini"));
        QCOMPARE(items(w->cbb_profiles), before);
        notices.clear();
        clickWithDialog(w->btn_materialProfile2Plus, [this] { typeAndSave("blocked"); });
        QCOMPARE(notices, (QList<int>{8, 2}));
        // As the user sees it: the message in a dialog of its own, closed with OK.
        w->noticeAnswer = nullptr;
        clickWithDialog(w->btn_materialProfile1Plus, [this] { typeAndSave("blocked"); });
        FeedBack *notice = nullptr;
        QTRY_VERIFY((notice = qobject_cast<FeedBack *>(QApplication::activeModalWidget())));
        QStringList shown;
        for (QLabel *label : notice->findChildren<QLabel *>())
            if (label->isVisible())
                shown << label->text();
        QVERIFY2(shown.join('\n').contains("PLA - blocked.ini"), qPrintable(shown.join('\n')));
        QDir().mkpath(VOZ_SCREENSHOT_DIR);
        notice->grab().save(VOZ_SCREENSHOT_DIR "/profile_write_failure_notice.png");
        QTest::mouseClick(notice->form()->btn_OK, Qt::LeftButton);
        QTRY_VERIFY(!qobject_cast<FeedBack *>(QApplication::activeModalWidget()));
        QCOMPARE(items(w->cbb_profiles), before);
    }

    // A nozzle-2 profile of a two-nozzle printer through its own buttons:
    // Create writes nozzle 2's material, temperature, retraction and
    // supports under the record's keys and becomes nozzle 2's choice; Save
    // writes the chosen profile again.
    void nozzle2ProfileThroughItsButtons()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto hideAgain = qScopeGuard([this] { w->hide(); });
        w->panel->setCurrentWidget(w->page_Main);
        QSettings("VOZazaro", "dizazevozu").setValue("BasicMode", false);
        QVERIFY(choosePrinterInPicker(*w, "zu1DA3V0"));
        const QString folder = dataFolder + "/Profiles/" + currentModelCode();
        QVERIFY(chooseComboItem(w->cbb_profiles2, "PETG (Default)"));
        QCOMPARE(w->cbb_materialProfile2->currentText(), QString("PETG"));
        QVERIFY(!profileButtonsEnabled(2));
        w->lne_Nozzle1->setValue(201);
        w->lne_Nozzle2->setValue(236);
        w->lne_RetractLength->setValue(1.5);
        w->lne_RetractLength2->setValue(3.5);
        if (w->supportsEnabled)
            w->btn_SupportsEnable->click();
        if (!w->supportsEnabled2)
            w->btn_SupportsEnable_2->click();
        QVERIFY(!w->supportsEnabled && w->supportsEnabled2);

        clickWithDialog(w->btn_materialProfile2Plus, [this] { typeAndSave("mine"); });
        const QString mine = folder + "/PETG - mine.ini";
        QVERIFY(QFileInfo::exists(mine));
        QJsonObject record = readRecord(mine);
        QCOMPARE(record.value("record_Nozzle1Temperature").toInt(), 236);
        QCOMPARE(record.value("record_RetractLength").toDouble(), 3.5);
        QCOMPARE(record.value("record_Support").toBool(), true);
        QCOMPARE(w->cbb_profiles2->currentText(), QString("PETG - mine"));
        QCOMPARE(lastProfile("LastProfile2"), QString("PETG - mine"));
        QVERIFY(profileButtonsEnabled(2));

        w->lne_Nozzle2->setValue(241);
        w->lne_RetractLength2->setValue(2.5);
        QTest::mouseClick(w->btn_materialProfile2Save, Qt::LeftButton);
        record = readRecord(mine);
        QCOMPARE(record.value("record_Nozzle1Temperature").toInt(), 241);
        QCOMPARE(record.value("record_RetractLength").toDouble(), 2.5);
        QFile::remove(mine);
    }

    // "PLA.initial.ini" and "PLA.INI" are chosen, applied and removed as their own files.
    void entriesKeepTheirFiles()
    {
        const QString model = "ts1JP0A000";
        const QString folder = dataFolder + "/Profiles/" + model;
        QDir(folder).removeRecursively();
        writeText(folder + "/PLA.initial.ini", R"({"record_Nozzle1Temperature": 212})");
        writeText(folder + "/ABS.INI", R"({"record_Nozzle1Temperature": 243})");
        selectModel(model);
        setItems(w->cbb_nozzleType, {"Copper"}, "Copper");
        w->refreshProfileWidgets(false);
        QVERIFY(items(w->cbb_profiles).contains("PLA.initial"));
        QVERIFY(items(w->cbb_profiles).contains("ABS"));

        w->cbb_profiles->setCurrentText("PLA.initial");
        QCOMPARE(w->lne_Nozzle1->value(), 212);
        QCOMPARE(lastProfile("LastProfile"), QString("PLA.initial"));
        QVERIFY(profileButtonsEnabled(1));
        w->cbb_profiles->setCurrentText("ABS");
        QCOMPARE(w->lne_Nozzle1->value(), 243);
        clickWithDialog(w->btn_materialProfile1Minus, [this] { QTest::mouseClick(form().btn_delete, Qt::LeftButton); });
        QVERIFY(!QFileInfo::exists(folder + "/ABS.INI"));
        QVERIFY(QFileInfo::exists(folder + "/PLA.initial.ini"));
    }

    // A default entry resets the panel to its material; its buttons go off.
    void choosingDefaultEntries()
    {
        const QString model = "ts1JP0A000";
        QDir(dataFolder + "/Profiles/" + model).removeRecursively();
        selectModel(model);
        w->basicMode = true;
        setItems(w->cbb_nozzleType, {"Copper", "Hardened Steel"}, "Copper");
        w->refreshProfileWidgets(false);
        w->cbb_profiles->setCurrentText("Other Material (Default)");
        QCOMPARE(w->cbb_materialProfile1->currentText(), QString("Other Material"));
        w->cbb_profiles->setCurrentText("PETG (Default)");
        QCOMPARE(w->cbb_materialProfile1->currentText(), QString("PETG"));
        QVERIFY(!w->fullColorEnabled);
        QCOMPARE(items(w->cbb_quality).size(), 4);
        QCOMPARE(w->cbb_quality->currentIndex(), 1);
        QVERIFY(!w->btn_materialProfile1Minus->isEnabled());
        QVERIFY(!w->btn_materialProfile1Save->isEnabled());
        grabPanel("profile_combo_default_entry");

        // The colour entry switches colour printing on only on the colour printers.
        selectModel("ts1CP0A000");
        w->refreshProfileWidgets(false);
        w->cbb_profiles->setCurrentText("PLA (Default)");
        w->cbb_profiles->setCurrentText("Color Inkjet PLA (Default)");
        QVERIFY(w->fullColorEnabled);
        QCOMPARE(items(w->cbb_quality).size(), 3);
        w->cbb_profiles->setCurrentText("PLA (Default)");
        QVERIFY(!w->fullColorEnabled);
        QCOMPARE(items(w->cbb_quality).size(), 4);

        // The nozzle-2 buttons know thirteen default entries only.
        selectModel("zu1DA3V000", true);
        setItems(w->cbb_profiles, {"PLA (Default)"}, "PLA (Default)");
        setItems(w->cbb_profiles2, {"PLA (Default)", "TPU (Default)"}, "PLA (Default)");
        w->cbb_profiles2->setCurrentText("TPU (Default)");
        QVERIFY(profileButtonsEnabled(2));
        w->cbb_profiles2->setCurrentText("PLA (Default)");
        QVERIFY(!profileButtonsEnabled(2));
    }

    void spoolsSelectDefaultEntries_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("nozzleType");
        QTest::addColumn<QString>("nozzle1Filament");
        QTest::addColumn<QString>("nozzle2Filament");
        QTest::addColumn<QString>("spool1");
        QTest::addColumn<QString>("spool2");
        QTest::addColumn<QString>("entry1");
        QTest::addColumn<QString>("entry2");
        QTest::addColumn<bool>("armed");
        // Serial numbers carry the material code in their third character: P 50, A 41.
        QTest::newRow("zu1DA3V0 copper, crossed spools") << "zu1DA3V000" << "2" << "3" << "2" << "RAP001" << "RAA001"
                                                         << "ABS (Default)" << "PLA (Default)" << true;
        QTest::newRow("zu1DA3V0 copper, one material") << "zu1DA3V000" << "2" << "3" << "2" << "RAP001" << "RAP001"
                                                       << "PLA (Default)" << "PLA (Default)" << false;
        QTest::newRow("zu1DA3V0 hardened, both from spool 2") << "zu1DA3V000" << "5" << "1" << "3" << "RAP001"
                                                              << "RAA001" << "ABS (Default)" << "ABS (Default)" << false;
        QTest::newRow("ts1JP0A0 spool 1") << "ts1JP0A000" << "" << "" << "" << "RAP001" << "" << "PLA (Default)" << ""
                                          << true;
    }

    void spoolsSelectDefaultEntries()
    {
        QFETCH(QString, model);
        QFETCH(QString, nozzleType);
        QFETCH(QString, nozzle1Filament);
        QFETCH(QString, nozzle2Filament);
        QFETCH(QString, spool1);
        QFETCH(QString, spool2);
        QFETCH(QString, entry1);
        QFETCH(QString, entry2);
        QFETCH(bool, armed);
        const bool twoNozzles = model.startsWith("zu1");
        selectModel(model, twoNozzles);
        QDir(dataFolder + "/Profiles/" + model).removeRecursively();
        setItems(w->cbb_nozzleType, {"Copper", "Hardened Steel"}, "Copper");
        const QByteArray info = QString(R"({"isConnected": true, "Nozzle1Filament": "%1", "Nozzle2Filament": "%2",
            "Nozzles": [{"Index": 1, "NozzleType": "%3", "NozzleDiameter": 0.4}],
            "Filaments": [{"Index": 1, "SerialNumber": "%4"}, {"Index": 2, "SerialNumber": "%5"}]})")
                                    .arg(nozzle1Filament, nozzle2Filament, nozzleType, spool1, spool2)
                                    .toUtf8();
        w->printerInfo->updateFromJson(info);
        w->referencePromptArmed = true;
        setItems(w->cbb_profiles2, {"untouched"}, "untouched");
        w->refreshProfileWidgets(true);
        QCOMPARE(w->cbb_profiles->currentText(), entry1);
        if (twoNozzles)
            QCOMPARE(w->cbb_profiles2->currentText(), entry2);
        else
            QCOMPARE(items(w->cbb_profiles2), QStringList{"untouched"});
        QCOMPARE(w->referencePromptArmed, armed);
        w->referencePromptArmed = true;
        if (QByteArray(QTest::currentDataTag()).contains("crossed"))
            grabPanel("profile_combos_two_nozzles");
    }

    // An unknown material code changes nothing except on ts1FPEA0.
    void unknownSpoolCode()
    {
        for (const QString model : {"ts1FPEA000", "ts1JP0A000"}) {
            selectModel(model);
            setItems(w->cbb_nozzleType, {"Copper"}, "Copper");
            w->printerInfo->updateFromJson(R"({"isConnected": true, "Filaments": [{"Index": 1, "SerialNumber": "RAP001"}]})");
            w->printerInfo->filament1MaterialCode = "99";
            w->refreshProfileWidgets(true);
            if (model.startsWith("ts1FPEA0"))
                QCOMPARE(w->cbb_profiles->currentText(), QString("VUR Carbon Fiber (Default)"));
            else
                QCOMPARE(w->cbb_profiles->currentIndex(), 0);
        }
        w->printerInfo->updateFromJson(R"({"isConnected": false})");
    }

    // A nozzle-2 profile written by its writer comes back onto nozzle 2,
    // directly in nozzle mode 4 of vo1VE7D0.
    void nozzle2ProfileComesBack()
    {
        const QString model = "vo1VE7D000";
        const QString folder = dataFolder + "/Profiles/" + model;
        QDir(folder).removeRecursively();
        selectModel(model, true);
        w->basicMode = false;
        const QStringList materials{"Anti-Bact", "PETG", "PLA", "Water_Soluble"};
        setItems(w->cbb_materialProfile2, materials, "Water_Soluble");
        w->lne_gapfillExtrusionRatio2->setValue(87);
        w->lne_Nozzle2->setValue(219);
        w->lne_insets2->setValue(0.15);
        w->supportsEnabled2 = true;
        const QString path = folder + "/Water_Soluble - two.ini";
        QDir().mkpath(folder);
        w->writeProfile2Record(path);
        QVERIFY(readRecord(path).value("record_Material").isDouble());

        w->cbb_materialProfile2->setCurrentText("PLA");
        w->lne_gapfillExtrusionRatio2->setValue(100);
        w->lne_Nozzle2->setValue(200);
        w->lne_insets2->setValue(0);
        w->supportsEnabled2 = false;
        w->readProfile2Setting(path);
        QCOMPARE(w->cbb_materialProfile2->currentText(), QString("Water_Soluble"));
        QCOMPARE(w->lne_gapfillExtrusionRatio2->value(), 87);
        QCOMPARE(w->lne_insets2->value(), 0.15);
        QVERIFY(w->supportsEnabled2);

        // Chosen in the nozzle-2 list while nozzle 1 has a profile file.
        writeText(folder + "/PLA - one.ini", R"({"record_Nozzle1Temperature": 210})");
        w->printingMode = 4;
        setItems(w->cbb_profiles, {"PLA - one"}, "PLA - one");
        setItems(w->cbb_profiles2, {"PLA (Default)", "Water_Soluble - two"}, "PLA (Default)");
        w->cbb_materialProfile2->setCurrentText("PLA");
        w->lne_gapfillExtrusionRatio2->setValue(100);
        w->cbb_profiles2->setCurrentText("Water_Soluble - two");
        QCOMPARE(w->cbb_materialProfile2->currentText(), QString("Water_Soluble"));
        QCOMPARE(w->lne_gapfillExtrusionRatio2->value(), 87);
        QVERIFY(profileButtonsEnabled(2));
        // A missing file changes nothing.
        w->readProfile2Setting(folder + "/missing.ini");
        QCOMPARE(w->cbb_materialProfile2->currentText(), QString("Water_Soluble"));
        w->printingMode = 1;
    }

    // Two advanced zu1DA3V0 profiles differing only in their insets raise the question.
    void referenceQuestion()
    {
        const QString model = "zu1DA3V000";
        const QString folder = dataFolder + "/Profiles/" + model;
        QDir(folder).removeRecursively();
        selectModel(model, true);
        w->basicMode = false;
        w->panel->setCurrentIndex(0);
        setItems(w->cbb_materialProfile1, {"ABS", "PLA", "PETG"}, "ABS");
        setItems(w->cbb_materialProfile2, {"ABS", "PLA", "PETG"}, "ABS");
        const QString one = folder + "/PLA - one.ini";
        const QString two = folder + "/PETG - two.ini";
        writeText(one, R"({"record_IsBasicMode": false, "record_Insets": 0.05, "record_Material": "PLA",
                           "record_Nozzle1Temperature": 211, "record_LayerHeight": 0.2})");
        writeText(two, R"({"record_IsBasicMode": false, "record_Insets": 0.1, "record_Material": "PETG",
                           "record_Nozzle1Temperature": 236, "record_LayerHeight": 0.2})");

        struct Case {
            const char *answer;
            double insets;
        } cases[] = {{"#2", 0.1}, {"#1", 0.05}};
        for (const Case &c : cases) {
            w->referencePromptArmed = true;
            const double insetsBefore = w->lne_insets1->value();
            w->readTheProfileSetting(two, one, 1);
            // Asked without a loop of its own: the panel changes once answered.
            QTRY_VERIFY(w->profilesDialog->isVisible());
            QCOMPARE(w->lne_insets1->value(), insetsBefore);
            const QString caption1 = form().btn_profile1->text();
            const QString caption2 = form().btn_profile2->text();
            if (QByteArray(c.answer) == "#2") {
                QDir().mkpath(VOZ_SCREENSHOT_DIR);
                w->profilesDialog->grab().save(VOZ_SCREENSHOT_DIR "/profile_reference_question.png");
            }
            QTest::mouseClick(QByteArray(c.answer) == "#1" ? form().btn_profile1 : form().btn_profile2, Qt::LeftButton);
            QTRY_VERIFY(!w->profilesDialog->isVisible());
            QCOMPARE(caption1, QString("#1 - PLA - one"));
            QCOMPARE(caption2, QString("#2 - PETG - two"));
            QCOMPARE(w->lne_insets1->value(), c.insets);
            QCOMPARE(w->lne_Nozzle1->value(), 211);
            QCOMPARE(w->cbb_materialProfile1->currentText(), QString("PLA"));
            QVERIFY(w->referencePromptArmed);
        }

        // Not armed (the first choice after a refresh): no question, the other nozzle is the reference.
        // Nozzle 2 changed: its values land on nozzle 2.
        w->referencePromptArmed = false;
        w->readTheProfileSetting(one, two, 2);
        QCOMPARE(w->lne_insets1->value(), 0.05);
        QCOMPARE(w->lne_Nozzle2->value(), 236);
        QCOMPARE(w->cbb_materialProfile2->currentText(), QString("PETG"));
        QVERIFY(w->referencePromptArmed);

        // Differences only in per-nozzle values ask nothing; ts1JP0A0 never asks.
        writeText(two, R"({"record_IsBasicMode": false, "record_Insets": 0.05, "record_Nozzle1Temperature": 250,
                           "record_LayerHeight": 0.2})");
        w->readTheProfileSetting(one, two, 2);
        QCOMPARE(w->lne_Nozzle2->value(), 250);
        writeText(two, R"({"record_IsBasicMode": false, "record_Insets": 0.3, "record_Nozzle1Temperature": 199})");
        selectModel("ts1JP0A000");
        w->readTheProfileSetting(one, two, 1);
        QCOMPARE(w->lne_insets1->value(), 0.05);
        QCOMPARE(w->lne_Nozzle1->value(), 199);
    }

    // The two-nozzle models ship a default profile per entry and form, made
    // from the material's defaults.
    void shippedDefaultProfiles()
    {
        const QString root = QStringLiteral(VOZ_DEFAULT_PROFILES_DIR);
        struct Model { const char *code; QStringList entries; };
        const Model models[] = {
            {"zu1DA3V000", {"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", "Water_Soluble", "PC",
                            "Premium Metallic PLA", "VUR Carbon Fiber"}},
            {"vo1VE7D000", {"Anti-Bact", "Color Inkjet PLA", "Flexible", "PETG", "PLA", "Tough PLA", "Water_Soluble",
                            "Premium Metallic PLA", "VUR Carbon Fiber"}},
            {"de1ZE1Z000", {"Anti-Bact", "Flexible", "PETG", "PLA", "Tough PLA", "Water_Soluble",
                            "Premium Metallic PLA", "VUR Carbon Fiber"}}};
        // VOZ_UPDATE_DEFAULT_PROFILES=1 writes them again from the panel: the
        // model's set-up, the form, then the entry chosen with no file.
        if (qEnvironmentVariableIsSet("VOZ_UPDATE_DEFAULT_PROFILES")) {
            for (const Model &m : models) {
                for (const char *form : {"Basic", "Advanced"}) {
                    for (const QString &material : m.entries)
                        writeDefaultProfile(m.code, QByteArray(form) == "Basic", material,
                                            root + "/" + m.code + "/" + form + "/" + material + " (Default).ini");
                }
            }
        }
        for (const Model &m : models) {
            for (const char *form : {"Basic", "Advanced"}) {
                for (const QString &material : m.entries) {
                    const QString path = root + "/" + m.code + "/" + form + "/" + material + " (Default).ini";
                    const QJsonObject record = readRecord(path);
                    QVERIFY2(!record.isEmpty(), qPrintable(path));
                    QCOMPARE(record.value("PrinterModel").toString(), QString(m.code));
                    QCOMPARE(record.value("record_IsBasicMode").toBool(), QByteArray(form) == "Basic");
                    const bool basic = QByteArray(form) == "Basic";
                    QVERIFY2(record.contains(basic ? "record_Quality" : "record_Nozzle1Temperature"), qPrintable(path));
                    // zu1DA3V0 records name their material; the others give its place in the list.
                    if (QByteArray(m.code).startsWith("zu1"))
                        QCOMPARE(record.value("record_Material").toString(), material);
                    else
                        QVERIFY2(record.value("record_Material").isDouble(), qPrintable(path));
                }
            }
        }
    }
};

QTEST_MAIN(ProfileChoiceTest)
#include "test_profile_choice.moc"

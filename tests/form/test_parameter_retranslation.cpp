// Retranslation of the form: texts follow the installed language while every
// combo box keeps the selection the user made.

#include "MainWindowForm.h"
#include "app/ComboSelectionGuard.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// Builds a fresh form in each test and checks which texts and combo box selections survive a call
// of retranslateUi. selectLastItems first moves the boxes off their first item and returns the
// indexes to compare with later, since a reset to index 0 would otherwise go unseen.
// retranslateKeepingSelections then runs the translation under a ComboSelectionGuard, while one
// test calls retranslateUi directly to show the difference. Translators are installed in the
// application object, which all tests share, so a test that installs one takes it out again.
class TestParameterRetranslation : public QObject
{
    Q_OBJECT

private slots:
    void languageSwitchAndBackKeepsEveryComboIndex();
    void plainRetranslationWouldResetSelections();
    void englishFileRendersItsOwnTexts();

private:
    static QHash<QComboBox *, int> selectLastItems(MainWindowForm &form);
    static void retranslateKeepingSelections(MainWindowForm &form)
    {
        // The guard must be a named local: it then lives until the function returns and spans the
        // whole retranslateUi call.
        ComboSelectionGuard keep(&form.window);
        form.ui.retranslateUi(&form.window);
    }
};

// Moves every combo box with a choice away from its first item.
QHash<QComboBox *, int> TestParameterRetranslation::selectLastItems(MainWindowForm &form)
{
    QHash<QComboBox *, int> chosen;
    for (QComboBox *combo : form.window.findChildren<QComboBox *>()) {
        // Boxes with no item or a single one are left alone but still recorded below, so their
        // index is compared too.
        if (combo->count() > 1)
            combo->setCurrentIndex(combo->count() - 1);
        chosen.insert(combo, combo->currentIndex());
    }
    return chosen;
}

void TestParameterRetranslation::languageSwitchAndBackKeepsEveryComboIndex()
{
    MainWindowForm form;
    const QHash<QComboBox *, int> chosen = selectLastItems(form);
    // Without a minimum, a search that found no boxes would leave the loops below with nothing to
    // check, and the test would pass.
    QVERIFY(chosen.size() > 30);
    // Created after selectLastItems, so the index changes made there are not counted.
    QSignalSpy supportTypeChanges(form.ui.cbb_SupportType, SIGNAL(currentIndexChanged(int)));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/lang/translation/German.qm")));
    // Texts are looked up while retranslateUi runs, so the translator has to be installed before
    // that call.
    QCoreApplication::installTranslator(&german);
    retranslateKeepingSelections(form);
    QCOMPARE(form.ui.label_10->text(), QStringLiteral("OBJEKTINFORMATIONEN"));
    QCOMPARE(form.ui.cbb_SupportType->itemText(0), QStringLiteral("Geradlinig"));
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        QVERIFY2(it.key()->currentIndex() == it.value(), qPrintable(it.key()->objectName()));

    // With no translator left, lookups return the source texts, which is why English is expected
    // next without loading a file.
    QCoreApplication::removeTranslator(&german);
    retranslateKeepingSelections(form);
    QCOMPARE(form.ui.label_10->text(), QStringLiteral("OBJECT INFORMATION"));
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        QVERIFY2(it.key()->currentIndex() == it.value(), qPrintable(it.key()->objectName()));
    // The user's choice never changed, so nobody is told it did.
    QCOMPARE(supportTypeChanges.count(), 0);
    // Text setters that the form leaves untranslated keep their values.
    QCOMPARE(form.ui.lbl_Color_ShellNormal->text(), QStringLiteral("1"));
    QCOMPARE(form.ui.btn_headMaterialSetting1->text(), QStringLiteral("Material Settings (1)"));
}

// Documents why the guard exists: the form alone puts these back.
void TestParameterRetranslation::plainRetranslationWouldResetSelections()
{
    MainWindowForm form;
    selectLastItems(form);
    form.ui.retranslateUi(&form.window);
    for (QComboBox *combo : {form.ui.cbb_SupportType, form.ui.cbb_RaftType, form.ui.cbb_RaftShape,
                             form.ui.cbb_ReinforcementType, form.ui.cbb_Seam_Corner_Preference,
                             form.ui.cbb_printSequence})
        QVERIFY2(combo->currentIndex() == 0, qPrintable(combo->objectName()));
    // These two stay on the last item chosen by selectLastItems: index 2 of three items, and 15 of
    // sixteen below.
    QCOMPARE(form.ui.cbb_SupportDensity->currentIndex(), 2);
    QCOMPARE(form.ui.cbb_Brim_Width->currentIndex(), 15);
}

void TestParameterRetranslation::englishFileRendersItsOwnTexts()
{
    MainWindowForm form;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/lang/translation/English.qm")));
    QCoreApplication::installTranslator(&english);
    retranslateKeepingSelections(form);
    // The comparisons run after removal, so they read what retranslateUi stored in the widgets.
    QCoreApplication::removeTranslator(&english);

    QCOMPARE(form.ui.lbl_FileNameTitle->text(), QStringLiteral("Filename"));
    QCOMPARE(form.ui.lbl_Nozzle1->text(), QStringLiteral("Nozzle Temperature"));
    QCOMPARE(form.ui.lbl_IroningLine->text(), QStringLiteral("Ironing Line Width"));
    QCOMPARE(form.ui.cbb_printSequence->itemText(0), QStringLiteral("Shells before infills"));
    QCOMPARE(form.ui.btn_headNozzleSetting->text(), QStringLiteral("Nozzle Settings"));
    QCOMPARE(form.ui.lbl_FanControl->toolTip(),
             QStringLiteral("Turn on/off the fan.\nEnhance print quality via cooling or heating."));
    // Keys without an English entry show as written.
    QCOMPARE(form.ui.lbl_NozzleSettingConfigTitle2->text(), QStringLiteral("Nozzle 2 Configuration"));
}

QTEST_MAIN(TestParameterRetranslation)
#include "test_parameter_retranslation.moc"

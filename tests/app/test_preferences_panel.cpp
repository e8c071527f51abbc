#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "dialogs/FeedBack.h"
#include "dialogs/SettingDialog.h"
#include "dialogs/SettingDialogForm.h"
#include "tests/panel_support/PanelPrinter.h"
#include "view/openGLWidget.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>

// The slicing panel of a chosen printer as the preferences dialog, opened
// from the tool bar and confirmed, leaves it. A window of its own: it is on
// screen and has never been activated.
class PreferencesPanelTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;

    // Opens the preferences from the tool bar; `choose` acts on the dialog
    // as a user would, then OK is clicked.
    void runPreferences(const std::function<void(SettingDialog &)> &choose)
    {
        w->settingDialogRunner = [&](SettingDialog &dialog) {
            dialog.show();
            choose(dialog);
            QTest::mouseClick(dialog.form()->btn_Ok, Qt::LeftButton);
            return dialog.result();
        };
        QTest::mouseClick(w->btn_Setting, Qt::LeftButton);
        w->settingDialogRunner = nullptr;
    }

private slots:
    void initTestCase()
    {
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        w->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    // With a printer chosen, the panel's tab widgets are page stacks switched
    // by code; their tab bars carry placeholder texts ("Page", "?") and never
    // show: not on a window that is on screen but not yet activated, and not
    // after any preference is applied. The profile list offers the printer's
    // default profiles throughout, the entry of its material current.
    void chosenPrinterPanelAcrossPreferences()
    {
        QVERIFY(choosePrinterInPicker(*w, QStringLiteral("ts1MW0C000")));
        // The window here skipped the start-up pass that shows the panel's
        // main page; the back arrow of the settings page leads there.
        QTest::mouseClick(w->btn_headMaterialSetting1, Qt::LeftButton);
        QVERIFY(w->tabWidget->isVisible() && w->tabWidget_2->isVisible());
        auto click = [](QAbstractButton *box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10)); };
        const QList<QPair<QString, std::function<void(SettingDialog &)>>> changes = {
            {"nothing", [](SettingDialog &) {}},
            {"placement off", [&](SettingDialog &d) { click(d.form()->chk_AutoCenter); }},
            {"landing off", [&](SettingDialog &d) { click(d.form()->chk_AutoLand); }},
            {"German", [](SettingDialog &d) { d.form()->cbB_Language->setCurrentIndex(6); }},
            {"English", [](SettingDialog &d) { d.form()->cbB_Language->setCurrentIndex(0); }},
            {"advanced", [](SettingDialog &d) { d.form()->cbB_SlicingOption->setCurrentIndex(1); }},
            {"basic", [](SettingDialog &d) { d.form()->cbB_SlicingOption->setCurrentIndex(0); }},
            {"placement and landing on", [&](SettingDialog &d) {
                 click(d.form()->chk_AutoCenter);
                 click(d.form()->chk_AutoLand);
             }},
        };
        const QStringList profiles = {"Anti-Bact (Default)", "Color Inkjet PLA (Default)", "PETG (Default)",
                                      "PLA (Default)", "Tough PLA (Default)"};
        QStringList faults;
        for (const auto &change : changes) {
            runPreferences(change.second);
            QCoreApplication::processEvents();
            for (QTabWidget *stack : {w->tabWidget, w->tabWidget_2})
                if (stack->tabBar()->isVisible())
                    faults << stack->objectName() + QStringLiteral(" tabs after ") + change.first;
            QStringList listed;
            for (int i = 0; i < w->cbb_profiles->count(); ++i)
                listed << w->cbb_profiles->itemText(i);
            const QString material = w->cbb_materialProfile1->currentText() + QStringLiteral(" (Default)");
            if (listed != profiles || w->cbb_profiles->currentText() != material)
                faults << QStringLiteral("profiles after %1: %2, current \"%3\" for %4")
                              .arg(change.first, listed.join(QLatin1Char('|')), w->cbb_profiles->currentText(),
                                   material);
            if (change.first == QLatin1String("nothing"))
                QVERIFY(w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/preferences_applied.png")));
        }
        QVERIFY(w->autoPosition && w->autoLand && w->basicMode);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PreferencesPanelTest)
#include "test_preferences_panel.moc"

#include "../controller/PrivateTestNetwork.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "app/core/PrinterNameMigration.h"
#include "app/core/ProcessState.h"

#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QtTest>

// A returning user whose settings an earlier version wrote, when the catalogue
// named the printers otherwise: the start chooses the remembered printer again,
// under the name it has now, and remembers it so.
class StartEarlierPrinterNamesTest : public QObject
{
    Q_OBJECT

private:
    PrinterConnection facade;

private slots:
    void rememberedPrinterComesBackUnderItsNewName()
    {
        QVERIFY(PrivateTestNetwork::isSealed());
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        {
            QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
            settings.setValue("OfflinePrinter", "Mini W C");
            settings.setValue("UserSelectOfflinePrinter", true);
            settings.setValue("LastPrinterName", "Color Pro");
            // Other keys stay as they are.
            settings.setValue("printerType", "Mini W C");
        }
        facade.initializePlugin();
        RedEzuzaru *window = facade.mainWindow();
        QVERIFY(window);
        window->noticeAnswer = [](int, int) { return 0; };
        facade.LoadPreview();
        facade.texturedModelDataAvailable();
        QTRY_VERIFY_WITH_TIMEOUT(window->startupCompleted, 30000);

        QCOMPARE(window->printerEntries.value(window->cbb_SelectPrinter->currentIndex()),
                 QStringLiteral("3,,Vorevoz mini w+,"));
        QCOMPARE(window->lbl_SelectedPrinterName->text().section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Vorevoz mini w+"));
        QCOMPARE(currentPrinter.PrinterName, QStringLiteral("Vorevoz mini w+"));
        QCOMPARE(currentModelCode(), QStringLiteral("ts1MW0C000"));
        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        QCOMPARE(settings.value("OfflinePrinter").toString(), QStringLiteral("Vorevoz mini w+"));
        QCOMPARE(settings.value("LastPrinterName").toString(), QStringLiteral("Vorevoz Color"));
        QCOMPARE(settings.value("printerType").toString(), QStringLiteral("Mini W C"));

        // Done once: a name stored later under an earlier spelling is the user's own.
        settings.setValue("LastPrinterName", "Color Pro");
        voz::migrateStoredPrinterNames(settings);
        QCOMPARE(settings.value("LastPrinterName").toString(), QStringLiteral("Color Pro"));
    }
};

PRIVATE_NETWORK_GUI_TEST_MAIN(StartEarlierPrinterNamesTest)
#include "test_start_earlier_printer_names.moc"

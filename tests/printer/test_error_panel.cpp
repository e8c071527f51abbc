// The dashboard's error page as a translator of printer error codes, in
// English as the program shows it.

#include "app/core/ProcessState.h"
#include "printer/DashboardError.h"
#include "printer/DashboardErrorForm.h"
#include "printer/PrinterInfo.h"

#include <QLabel>
#include <QTranslator>
#include <QtTest>

namespace {

// These texts are compared character by character, so the spaces before line breaks, the trailing
// space of kCartridge1Out and the missing space in "CODE:0028" all count.
const QString kHeating0011 = QStringLiteral(
    "Heating Error. \nPlease turn off the printer and contact service center for support.\nERROR CODE: 0011");
const QString kTopDoor = QStringLiteral("Printer top door open. Please close the top door.");
const QString kCartridge1Out = QStringLiteral(
    "Cartridge 1 not installed properly. \nPlease reinstall Cartridge 1 (\"Unload Filament\" then \"Load "
    "Filament\") on your printer. \nIf error persists, please contact service center for further support. ");
const QString kEepromRead1 = QStringLiteral(
    "Cartridge 1 Error\nPlease remove cartridge and install again.\nIf errors exist, please contact service "
    "center for support.\nERROR CODE: 0008");
const QString kNoCassette1 = QStringLiteral("Cartridge 1 can not be found. Please install one. \nERROR CODE:0028");

} // namespace

// Each check builds its own DashboardError, so collected text cannot pass from one slot or row to
// the next; only the installed translator and the global printFileModelCode are shared. The append
// calls add a message plus separator and return whether the collected text is still empty. The
// messageFor calls replace the text and return it without a separator, and flushMessages empties
// it onto the form.
class ErrorPanelTest : public QObject
{
    Q_OBJECT

    QTranslator english;

private slots:
    // QtTest runs this once before the other slots and skips them if a check here fails. The
    // translator is a member because installTranslator keeps only a pointer to it, so it has to
    // outlive every slot.
    void initTestCase()
    {
        QVERIFY(english.load(QStringLiteral(":/lang/translation/English.qm")));
        QCoreApplication::installTranslator(&english);
    }

    // QtTest calls this before each slot and each data row. Without it, the model code that one
    // check leaves in the global would show up in a later "020D" message.
    void init() { printFileModelCode.clear(); }

    // The main window's table: each code's message followed by the separator.
    void appendByCode_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("modelCode");
        QTest::addColumn<QString>("collected");
        const QString sep = DashboardError::separator;
        QTest::newRow("heating and door") << QStringList{"0011", "0401"} << QString()
                                          << kHeating0011 + sep + kTopDoor + sep;
        // This row and the next are the reverse of messageFor(), where "0204_1" is known and
        // "0204" is not: the two tables spell the same cartridge fault differently.
        QTest::newRow("unsuffixed 0204 is known here") << QStringList{"0204"} << QString() << kCartridge1Out + sep;
        QTest::newRow("suffixed 0204 is not") << QStringList{"0204_1"} << QString() << QString();
        QTest::newRow("dashboard-only codes") << QStringList{"E2", "0203_1", "0"} << QString() << QString();
        QTest::newRow("printable-by carries the file's model")
            << QStringList{"020D"} << QStringLiteral("ts1MW0C000") << "File is printable by :ts1MW0C000" + sep;
        QTest::newRow("printable-by without a file") << QStringList{"020D"} << QString()
                                                     << "File is printable by :" + sep;
        QTest::newRow("case matters") << QStringList{"020d", "e2"} << QString() << QString();
        // The last code is "0011" with a trailing space. It must stay unknown, which shows that
        // codes are matched whole, without trimming.
        QTest::newRow("empty and unknown") << QStringList{"", "9999", "0011 "} << QString() << QString();
        QTest::newRow("wifi box") << QStringList{"0224"} << QString()
                                  << "We have detected an error with the WiFi Box. Please restart both VOZazaro "
                                     "and the WiFi Box before proceeding."
                                         + sep;
    }
    void appendByCode()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, modelCode);
        QFETCH(QString, collected);
        printFileModelCode = modelCode;
        DashboardError panel;
        bool stillEmpty = true;
        for (const QString &code : codes)
            stillEmpty = panel.appendErrorByCode(code);
        // The text holds every message of the row in call order, each followed by its separator,
        // including the last one.
        QCOMPARE(panel.collectedText, collected);
        // Only the last call's result is kept. It is false as soon as something has been
        // collected, so it must agree with the expected text being empty.
        QCOMPARE(stillEmpty, collected.isEmpty());
    }

    // Numeric codes: no-fault numbers, unknown numbers, texts that are not
    // numbers, and the two codes a laser-engraver head silences.
    void appendByNumber_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("laser");
        QTest::addColumn<QString>("collected");
        const QString sep = DashboardError::separator;
        // The decimal number 2 selects the message that prints 0011, so the number passed in need
        // not appear in the text shown.
        QTest::newRow("2 shows the hexadecimal number") << "2" << false << kHeating0011 + sep;
        QTest::newRow("16") << "16" << false << kCartridge1Out + sep;
        QTest::newRow("0") << "0" << false << QString();
        QTest::newRow("22") << "22" << false << QString();
        QTest::newRow("12 unknown") << "12" << false << QString();
        QTest::newRow("negative") << "-2" << false << QString();
        QTest::newRow("not a number") << "abc" << false << QString();
        QTest::newRow("8") << "8" << false << kEepromRead1 + sep;
        // The same number as the row before, with only the head changed, so the missing text can
        // come from nothing but the laser flag.
        QTest::newRow("8 laser") << "8" << true << QString();
        QTest::newRow("28") << "28" << false << kNoCassette1 + sep;
        QTest::newRow("28 laser") << "28" << true << QString();
        // The neighbour of 28 still reports with a laser head, so the silence covers single codes
        // and not the cartridge messages as a group.
        QTest::newRow("29 laser") << "29" << true
                                  << "There is no filament left in Cartridge 1. Please replace Cartridge 1 before "
                                     "printing.  \nERROR CODE:0029"
                                         + sep;
    }
    void appendByNumber()
    {
        QFETCH(QString, code);
        QFETCH(bool, laser);
        QFETCH(QString, collected);
        DashboardError panel;
        // The head type has to be set before the number is appended, because the message is chosen
        // during that call.
        panel.printerInfo().nozzles[0].isLaserHead = laser;
        QCOMPARE(panel.appendErrorByNumber(code), collected.isEmpty());
        QCOMPARE(panel.collectedText, collected);
    }

    // The dashboard's operations replace the collected text, keep it for an
    // unknown code, and treat "0" differently in the two schemes.
    void messageFor()
    {
        // One panel serves the whole sequence on purpose: each expected value depends on the text
        // the previous call left, so the calls cannot be reordered.
        DashboardError panel;
        QCOMPARE(panel.messageForCode("0204_1"), kCartridge1Out);
        QCOMPARE(panel.messageForCode("0204"), kCartridge1Out);       // unknown here: unchanged
        QCOMPARE(panel.messageForCode("0401"), kTopDoor);
        QCOMPARE(panel.messageForCode("0224"), kTopDoor);             // main window only
        QCOMPARE(panel.messageForCode("E2"),
                 QStringLiteral("Updating Firmware for printer.\n Do not power off your printer now!"));
        // In this scheme "0" clears the collected text, unlike an unknown code, which leaves it
        // standing.
        QCOMPARE(panel.messageForCode("0"), QString());
        QVERIFY(panel.collectedText.isEmpty());

        QCOMPARE(panel.messageForNumber("16"), kCartridge1Out);
        // Here "0" returns an empty string but does not clear: the cartridge text is still
        // collected, and the unknown number 13 returns it again.
        QCOMPARE(panel.messageForNumber("0"), QString());
        QCOMPARE(panel.collectedText, kCartridge1Out);                // kept
        QCOMPARE(panel.messageForNumber("13"), kCartridge1Out);
        QCOMPARE(panel.messageForNumber("8"), kEepromRead1);
        panel.printerInfo().nozzles[0].isLaserHead = true;
        // A silenced number behaves like an unknown one, so the result is the text left by number
        // 8 and not an empty string.
        QCOMPARE(panel.messageForNumber("28"), kEepromRead1);
    }

    // Showing the panel moves the collected text onto it; a language change
    // does the same after translating the form again.
    void flushAndLanguageChange()
    {
        DashboardError panel;
        Ui::DashboardError *form = panel.form();
        QCOMPARE(panel.size(), QSize(350, 820));
        QCOMPARE(form->lbl_DashBoardError_Title->text(), QStringLiteral("Warning"));
        QCOMPARE(form->lbl_Telephone->text(), QStringLiteral("Customer Service Hotline\uff1a"));
        QCOMPARE(form->lbl_ErrorContent->textFormat(), Qt::PlainText);

        // Markup in the model code tells plain text from rich text: the label's text must hold the
        // tags literally, in line with its PlainText format.
        printFileModelCode = QStringLiteral("<b>x</b>");
        panel.messageForCode("020D");
        panel.flushMessages();
        // Flushing puts a line break ahead of the message, and the collected text is empty
        // afterwards, so a second flush would not repeat it.
        QCOMPARE(form->lbl_ErrorContent->text(), QStringLiteral("\r\nFile is printable by :<b>x</b>"));
        QVERIFY(panel.collectedText.isEmpty());

        panel.messageForCode("0401");
        QCoreApplication::removeTranslator(&english);
        // Removing a translator makes QApplication post a LanguageChange event to its top-level
        // widgets. The panel gets it only once events are processed, so the checks below would
        // otherwise see the old title.
        QCoreApplication::processEvents();
        // With the translator gone, the title falls back to its source text, which differs from
        // the translated "Warning" and so proves that the form was translated again.
        QCOMPARE(form->lbl_DashBoardError_Title->text(), QStringLiteral("Something Wrong"));
        QCOMPARE(form->lbl_ErrorContent->text(), "\r\n" + kTopDoor);
        QVERIFY(panel.collectedText.isEmpty());
        // Restores the shared translator, since any slot placed after this one would expect the
        // English texts.
        QCoreApplication::installTranslator(&english);
    }
};

// The panel is a widget, so this main creates an application object before the test object runs.
QTEST_MAIN(ErrorPanelTest)
#include "test_error_panel.moc"

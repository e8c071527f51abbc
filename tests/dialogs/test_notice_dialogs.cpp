/*
 * Exercises the notice, message, tip and overlay widgets one at a time through Qt Test, reading
 * their labels, pages, fonts and sizes straight from the form objects. Two pieces of global state
 * steer the results, the forced screen density and the installed translator, and init() puts both
 * back to 96 dpi and English before each data row. Tests that need another language or density set
 * it themselves, mostly before building the widget, or afterwards where the reaction to a language
 * change is what they check. Dialogs that must be answered run modally, with the click queued
 * beforehand. Most tests are table driven, a function ending in _data supplying rows to the one of
 * the same name.
 */
#include "app/ScreenDensity.h"
#include "app/core/AppVersion.h"
#include "app/overlays/Top.h"
#include "app/overlays/TransparentMask.h"
#include "dialogs/FeedBack.h"
#include "dialogs/FeedBackForm.h"
#include "dialogs/MaskDialog.h"
#include "dialogs/MaskDialogForm.h"
#include "dialogs/NozzleMaterialName.h"
#include "dialogs/PreviewModeFunction.h"
#include "dialogs/PreviewModeToolTips.h"
#include "dialogs/PrintingModeToolTip.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// The notice overlay, the message dialog, the tool-tip panels and the
// printer-choice overlays, each on its own with a language catalogue
// installed as the program does.
class NoticeDialogsTest : public QObject
{
    Q_OBJECT

    QTranslator translator;
    QWidget host;  // the main window the notice overlay lies in

    // Swaps the one translator over to another catalogue. The QVERIFY returns from this helper
    // alone: a failed load marks the running test as failed, but the caller still goes on to its
    // next line.
    void useLanguage(const QString &language)
    {
        // Taken out before the reload so that the application's list holds this translator once,
        // however often the language changes. On the first call nothing is installed yet and the
        // removal does nothing.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(translator.load(QStringLiteral(":/lang/translation/%1.qm").arg(language)));
        // Installing is what raises the language change, so the new catalogue has to be loaded by
        // now. Widgets built earlier hear of it through events, while those built later translate
        // their texts as they are set up.
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::processEvents();  // delivers the language change
    }

    // Runs the dialog and, once it shows, lets `answer` press what a user would.
    static int runAnswered(QDialog &dialog, const std::function<void()> &answer)
    {
        // Must be queued before exec(), which blocks until the dialog closes. The zero timeout
        // fires once the dialog's own event loop runs, that is, after exec() has shown it. The
        // dialog is also the timer's context, so the answer is dropped should the dialog be
        // destroyed first.
        QTimer::singleShot(0, &dialog, answer);
        return dialog.exec();
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so a density or
    // language set by one row can't reach the next.
    void init()
    {
        voz::setScreenLogicalDpiOverride(96);
        useLanguage(QStringLiteral("English"));
    }

    // ----------------------------------------------------------- notices

    void noticePages_data()
    {
        QTest::addColumn<int>("notice");
        QTest::addColumn<int>("page");
        // The index is the notice number and the value the expected page. Two pages serve two
        // notices each: notices 3 and 4 share page 3, and notices 5 and 7 share page 4. Notice 8
        // is therefore on page 6, not 8.
        const int pages[13] = {0, 1, 2, 3, 3, 4, 5, 4, 6, 7, 8, 9, 10};
        for (int notice = 0; notice <= 12; ++notice)
            QTest::addRow("notice %d", notice) << notice << pages[notice];
        // Numbers outside the table keep the page the overlay shows.
        QTest::addRow("13 keeps") << 13 << 9;
        // Page 9 is what noticePages() shows beforehand through notice 11, so it is the page that
        // an unknown number has to leave standing.
        QTest::addRow("-1 keeps") << -1 << 9;
    }

    void noticePages()
    {
        QFETCH(int, notice);
        QFETCH(int, page);
        MaskDialog dialog(&host);
        // Gives a known starting page, 9. In the rows that expect another page, this proves that
        // the second call really switches; in the rows for 13 and -1 it proves that nothing moves.
        dialog.showNotice(11);
        dialog.showNotice(notice);
        QCOMPARE(dialog.form()->stackedWidget->currentIndex(), page);
    }

    void cleaningRemindersDifferOnlyInHours()
    {
        MaskDialog dialog(&host);
        dialog.showNotice(3);
        // Both notices write to the same label, so the first text is copied out before notice 4
        // replaces it.
        const QString twentyFive = dialog.form()->lbl_CleanNozzleMsg->text();
        dialog.showNotice(4);
        const QString fifteen = dialog.form()->lbl_CleanNozzleMsg->text();
        QVERIFY(twentyFive.contains(QLatin1String("25-hour")));
        // replace() changes the string it is called on, hence the temporary copy. Comparing the
        // whole result shows that the two texts differ in the hours and nowhere else.
        QCOMPARE(QString(twentyFive).replace(QLatin1String("25-hour"), QLatin1String("15-hour")), fifteen);
        QVERIFY(twentyFive.startsWith(QLatin1String("Please clean the printer head(s).\n")));
    }

    void buttonFontsFollowDensityAndLanguage_data()
    {
        // Points fall as density rises: 12 at 96 dpi, 11 at 120 and 8 at 144. Japanese takes two
        // more off the buttons, for example 12 to 10 at 96 dpi, and leaves the labels alone, which
        // is why the two sizes have separate columns.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("buttonPoints");
        QTest::addColumn<int>("labelPoints");
        QTest::newRow("English 96") << "English" << 96 << 12 << 12;
        QTest::newRow("English 120") << "English" << 120 << 11 << 11;
        QTest::newRow("English 144") << "English" << 144 << 8 << 8;
        QTest::newRow("Japanese 96") << "Japanese" << 96 << 10 << 12;
        QTest::newRow("Japanese 120") << "Japanese" << 120 << 9 << 11;
        QTest::newRow("Japanese 144") << "Japanese" << 144 << 6 << 8;
    }

    void buttonFontsFollowDensityAndLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, dpi);
        QFETCH(int, buttonPoints);
        QFETCH(int, labelPoints);
        useLanguage(language);
        // Language and density are both in place before the dialog is built and showNotice() runs,
        // so the fonts are worked out for this row's values.
        voz::setScreenLogicalDpiOverride(dpi);
        MaskDialog dialog(&host);
        dialog.showNotice(-1);  // fonts are set even when the page stays
        QCOMPARE(dialog.form()->btn_ApplyModiSet->font().pointSize(), buttonPoints);
        QCOMPARE(dialog.form()->btn_ColorInk_Cancel_2->font().pointSize(), buttonPoints);
        QCOMPARE(dialog.form()->chk_DontShow->font().pointSize(), buttonPoints);
        QCOMPARE(dialog.form()->lbl_Note->font().pointSize(), labelPoints);
        QCOMPARE(dialog.form()->btn_ApplyModiSet->font().family(), QStringLiteral("Calibri"));
    }

    void thaiMaterialNoticeIsSmaller()
    {
        useLanguage(QStringLiteral("Thai"));
        voz::setScreenLogicalDpiOverride(120);
        MaskDialog dialog(&host);
        dialog.showNotice(11);
        // At 120 dpi an ordinary label has 11 points. In Thai this one label goes down to 8, and
        // the next line makes sure that the reduction does not spread to its neighbours.
        QCOMPARE(dialog.form()->lbl_materialNotice->font().pointSize(), 8);
        QCOMPARE(dialog.form()->lbl_LayerHeightMsg->font().pointSize(), 11);
    }

    void inkNoticeRemembersTodayOnlyWhenTicked()
    {
        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        // Clears what an earlier run may have stored in the real settings. Without this, the check
        // that nothing is stored could fail on an old date.
        settings.remove(QStringLiteral("ColorInkCHKDate"));
        MaskDialog dialog(&host);
        dialog.showNotice(5);
        QVERIFY(!dialog.form()->chk_DontShow->isHidden());
        QCOMPARE(dialog.form()->lbl_ColorInkMsg->text(),
                 QStringLiteral("If you don't plan on printing for 24 hours or more, we recommend that you remove "
                                "the ink cartridge from the printer and replace its cap. This will protect the ink "
                                "from drying out and prolong its lifespan. "));
        QVERIFY(!dialog.form()->lbl_ColorInkPic->pixmap()->isNull());

        // OK without the tick stores nothing.
        int result = runAnswered(dialog, [&] { dialog.form()->btn_OK_ColorInk->click(); });
        QCOMPARE(result, int(QDialog::Accepted));
        // runAnswered() only gives back the dialog's result, so the test makes the confirming call
        // itself, and looks for the stored key once both steps are done.
        dialog.confirmNotice(5);
        // Brings this settings object up to date with the stored values before the key is looked
        // up.
        settings.sync();
        QVERIFY(!settings.contains(QStringLiteral("ColorInkCHKDate")));

        result = runAnswered(dialog, [&] {
            // The box is ticked while the dialog is running and before OK closes it, in the order
            // a user would do it. The same dialog is used as in the first round, so the tick is
            // the only difference between storing nothing and storing the date.
            dialog.form()->chk_DontShow->setChecked(true);
            dialog.form()->btn_OK_ColorInk->click();
        });
        QCOMPARE(result, int(QDialog::Accepted));
        dialog.confirmNotice(5);
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("ColorInkCHKDate")).toDate(), QDate::currentDate());

        // Notice 7 hides the box; the tick is still there for the next notice 5.
        dialog.showNotice(7);
        QVERIFY(dialog.form()->chk_DontShow->isHidden());
        dialog.showNotice(5);
        QVERIFY(dialog.form()->chk_DontShow->isChecked());
    }

    // In every language the ink notices' sentences are apart: no full stop
    // runs into the next word.
    void inkNoticeSentencesAreApart_data()
    {
        QTest::addColumn<QString>("language");
        // The rows come from the catalogues built into the program's resources, so a new language
        // is covered without a new row. The count below has to be raised with it, and it also
        // catches an empty list, which would otherwise leave the test without rows.
        const QStringList catalogues = QDir(QStringLiteral(":/lang/translation")).entryList({"*.qm"}, QDir::Files);
        QCOMPARE(catalogues.size(), 13);
        for (const QString &catalogue : catalogues)
            QTest::newRow(qPrintable(catalogue)) << QFileInfo(catalogue).completeBaseName();
    }

    void inkNoticeSentencesAreApart()
    {
        QFETCH(QString, language);
        useLanguage(language);
        MaskDialog dialog(&host);
        // Starts with the text the form itself carries before any notice is shown, so three texts
        // are checked for each language: that one and those of notices 5 and 7.
        QStringList texts {dialog.form()->lbl_ColorInkMsg->text()};
        for (int notice : {5, 7}) {
            dialog.showNotice(notice);
            texts << dialog.form()->lbl_ColorInkMsg->text();
        }
        // Matches a sentence end directly followed by a letter of any script. "out.This" is
        // caught, "out. This" is not, and neither is "1.5", because a digit is not a letter.
        static const QRegularExpression runOn(QStringLiteral("[.!?]\\p{L}"));
        for (const QString &text : texts) {
            QVERIFY(!text.trimmed().isEmpty());
            QVERIFY2(!runOn.match(text).hasMatch(), qPrintable(text));
        }
    }

    void noticeButtonsAnswer_data()
    {
        // Buttons are given by object name and looked up in the dialog when the row runs, so
        // renaming one in the form means changing it here too. Accepted and Rejected are the
        // values that exec() returns.
        QTest::addColumn<int>("notice");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("repair yes") << 0 << "btn_YES" << int(QDialog::Accepted);
        QTest::newRow("repair no") << 0 << "btn_NO" << int(QDialog::Rejected);
        QTest::newRow("temperature apply") << 6 << "btn_ApplyModiSet" << int(QDialog::Accepted);
        QTest::newRow("temperature cancel") << 6 << "btn_Cancel" << int(QDialog::Rejected);
        QTest::newRow("shop cancel") << 8 << "btn_ColorInk_Cancel" << int(QDialog::Rejected);
        QTest::newRow("layer height no") << 12 << "btn_LHMsg_NO" << int(QDialog::Rejected);
    }

    void noticeButtonsAnswer()
    {
        QFETCH(int, notice);
        QFETCH(QString, button);
        QFETCH(int, result);
        MaskDialog dialog(&host);
        dialog.showNotice(notice);
        // The button is looked up only when the queued answer runs. Its click has to end exec(),
        // otherwise this line would never return.
        QCOMPARE(runAnswered(dialog, [&] { dialog.findChild<QPushButton *>(button)->click(); }), result);
        QVERIFY(dialog.isHidden());
    }

    void shoppingNoticesCarryTheirTexts()
    {
        MaskDialog dialog(&host);
        dialog.showShoppingNotice(QStringLiteral("Replace C"));
        // Page 6 is the page of notice 8, and page 8 further down is that of notice 10. The two
        // confirmations at the end use those notice numbers, not the page numbers.
        QCOMPARE(dialog.form()->stackedWidget->currentIndex(), 6);
        QCOMPARE(dialog.form()->lbl_ColorInkEmpty_Title->text(), QStringLiteral("Replace C"));
        QCOMPARE(dialog.form()->btn_ColorInk_Purchase->iconSize(), QSize(32, 32));
        dialog.showTwoTextNotice(QStringLiteral("ink"), QStringLiteral("filament"));
        QCOMPARE(dialog.form()->stackedWidget->currentIndex(), 8);
        QCOMPARE(dialog.form()->lbl_ColorInkEmpty_Title_2->text(), QStringLiteral("ink"));
        QCOMPARE(dialog.form()->lbl_FilamentLow_Title->text(), QStringLiteral("filament"));
        // No shop address is set: confirming opens nothing and does not fail.
        dialog.confirmNotice(8);
        dialog.confirmNotice(10);
    }

    void languageChangeRestoresFormTexts()
    {
        MaskDialog dialog(&host);
        // This and the next call replace two form texts with notice texts in English. The German
        // texts expected afterwards must therefore come from the form's own wording, not from a
        // translation of what the notices had written.
        dialog.showNotice(3);
        dialog.showGcodeTemperatureNotice({"MAX", "260"}, {"", ""}, QString());
        useLanguage(QStringLiteral("German"));
        QVERIFY(dialog.form()->lbl_Note->text().contains(QLatin1String("299")));
        QVERIFY(dialog.form()->lbl_CleanNozzleMsg->text().startsWith(
            QString::fromUtf8("Bitte reinigen Sie die Druckk\u00f6pfe.\n")));
    }

    // ------------------------------------------------ temperature notice

    void temperatureText_data()
    {
        QTest::addColumn<QStringList>("call");  // nozzle status, value, bed status, value, model
        QTest::addColumn<QString>("text");
        // Both pieces are shared by the rows; the line break between them is part of the expected
        // text and varies. It is a bare \n when only the nozzle is quoted, and \r\n as soon as the
        // bed appears, alone or beside the nozzle.
        const QString head = QStringLiteral("G-code contains an unsupported temperature setting");
        const QString modified = QStringLiteral("\r\n\r\nYou can print with our modified setting\r\n");
        // The model code picks the limit that replaces a value that is too high. A nozzle at 260
        // becomes 240 for this code but 250 for ts2JW0B000 in the last row.
        QTest::newRow("nozzle above, unlisted model")
            << QStringList{"MAX", "260", "", "", "zz9QQ000"}
            << head + "\n(Nozzle: 260\u00b0C)" + modified + "(Nozzle: 260\u00b0C will be changed to 240\u00b0C)";
        // With both parts quoted, the nozzle's new value has a blank before the degree sign, "260
        // °C", while the bed's has none. The comparison is exact, so the blank counts.
        QTest::newRow("both above on a heated-bed model")
            << QStringList{"MAX", "260", "MAX", "100", "ts1JPXA000"}
            << head + "\r\n(Nozzle: 260\u00b0C, Heated Bed: 100\u00b0C)" + modified
                   + "(Nozzle: 260\u00b0C will be changed to 260 \u00b0C, Heated Bed: 100\u00b0C will be changed to "
                     "80\u00b0C)";
        // The bed is reported as MAX at 100, yet the text must stay silent about it because of the
        // model code. The nozzle is below its minimum here, so 18 is raised to 190.
        QTest::newRow("no heated bed never names the bed")
            << QStringList{"MIN", "18", "MAX", "100", "ts1JP0A000"}
            << head + "\n(Nozzle: 18\u00b0C)" + modified + "(Nozzle: 18\u00b0C will be changed to 190\u00b0C)";
        // An empty status leaves its part out altogether, so the text names only the bed, whose 35
        // is raised to 41.
        QTest::newRow("bed only")
            << QStringList{"", "", "MIN", "35", "zz9QQ000"}
            << head + "\r\n(Heated Bed: 35\u00b0C)" + modified + "(Heated Bed: 35\u00b0C will be changed to 41\u00b0C)";
        // The status is matched with regard to case: "max" does not count as MAX, so the 300 for
        // the nozzle is never mentioned and the bed stands alone.
        QTest::newRow("lower-case max is not quoted")
            << QStringList{"max", "300", "MIN", "35", ""}
            << head + "\r\n(Heated Bed: 35\u00b0C)" + modified + "(Heated Bed: 35\u00b0C will be changed to 41\u00b0C)";
        // The status only has to contain MAX, not equal it, so 270 is treated as too high and
        // becomes 240.
        QTest::newRow("MAX inside a longer status")
            << QStringList{"overMAXimum", "270", "", "", ""}
            << head + "\n(Nozzle: 270\u00b0C)" + modified + "(Nozzle: 270\u00b0C will be changed to 240\u00b0C)";
        // Without a model code the limits are 240 for the nozzle and 90 for the bed, against the
        // 80 for the bed of ts1JPXA000 above.
        QTest::newRow("empty model has a heated bed")
            << QStringList{"MAX", "300", "MAX", "120", ""}
            << head + "\r\n(Nozzle: 300\u00b0C, Heated Bed: 120\u00b0C)" + modified
                   + "(Nozzle: 300\u00b0C will be changed to 240 \u00b0C, Heated Bed: 120\u00b0C will be changed to "
                     "90\u00b0C)";
        // The notice names the value the import writes into the file.
        QTest::newRow("the import's own limits")
            << QStringList{"MAX", "260", "", "", "ts2JW0B000"}
            << head + "\n(Nozzle: 260\u00b0C)" + modified + "(Nozzle: 260\u00b0C will be changed to 250\u00b0C)";
    }

    void temperatureText()
    {
        QFETCH(QStringList, call);
        QFETCH(QString, text);
        // Built on the first row and kept for the rest, so the label still holds the previous
        // row's text when a call starts. Each call must write the whole text anew to pass.
        static MaskDialog *dialog = new MaskDialog(&host);  // shared: nothing of a call leaks into the next
        // Read before the call because this notice may only change the text. Bringing its page to
        // the front is left to showNotice(), as screenshots() does with notice 6.
        const int page = dialog->form()->stackedWidget->currentIndex();
        dialog->showGcodeTemperatureNotice({call[0], call[1]}, {call[2], call[3]}, call[4]);
        QCOMPARE(dialog->form()->lbl_Note->text(), text);
        QCOMPARE(dialog->form()->stackedWidget->currentIndex(), page);
    }

    // ----------------------------------------------------- message dialog

    void messagePages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("message");
        // Each entry is the object name, an equals sign and the caption. Cancel also carries its x
        // position after an @, since it moves: 90 when three buttons share the page, 190 when only
        // Yes stands beside it.
        QTest::addColumn<QStringList>("buttons");  // visible buttons of the page, with their captions

        QTest::newRow("log-in needed") << 0 << 1 << "" << 0
            << "Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn't "
               "work, try downloading the file again."
            << QStringList{"btn_Yes=OK"};
        QTest::newRow("save before new") << 1 << 3 << "" << 0
            << "Workspace will be reset. Do you want to save current object(s) now?"
            << QStringList{"btn_Cancel=Cancel@90", "btn_No=No", "btn_Yes=Yes"};
        QTest::newRow("texture lost") << 2 << 2 << "ply" << 0
            << "When saving in this file format, the texture mapping information will be lost. We recommend that "
               "you save the model using the .obj  and .amf format.  Would you like to continue saving in this "
               "file format?"
            << QStringList{"btn_No=No", "btn_Yes=Yes"};
        // The suffix is compared with regard to case. "ply" gives the warning about textures with
        // No and Yes, while "PLY" misses it and gets the workspace message with Cancel and Yes.
        QTest::newRow("upper-case PLY resets the workspace") << 2 << 2 << "PLY" << 0 << "Workspace will be reset."
            << QStringList{"btn_Cancel=Cancel@190", "btn_Yes=Yes"};
        QTest::newRow("cannot render") << 3 << 1 << "" << 0
            << "Cannot render the selected file.\nThe file has missing or damaged file contents."
            << QStringList{"btn_Yes=OK"};
        QTest::newRow("cannot save, no suffix") << 4 << 1 << "" << 0 << "Cannot save with this file format "
            << QStringList{"btn_Yes=OK"};
        QTest::newRow("too large") << 6 << 2 << "" << 0 << "Object is too large. Do you want to auto resize object?"
            << QStringList{"btn_No=No", "btn_Yes=Yes"};
        QTest::newRow("profile exists") << 7 << 2 << "" << 0 << "Profile already existing, Overwrite or Rename?"
            << QStringList{"btn_No=Overwrite", "btn_Yes=Rename"};
        QTest::newRow("not found") << 9 << 1 << "" << 0
            << "VOZazaro can't find or validate the file you are trying to open." << QStringList{"btn_Yes=OK"};
        // Here the third argument is the message itself and is shown unchanged on page 2. In the
        // ply row it only selects which message appears.
        QTest::newRow("error text") << 8 << 2 << "GL too old" << 2 << "GL too old" << QStringList{"btn_OK=OK"};
        QTest::newRow("missing image") << 0 << 4 << "" << 2
            << "Unable to find the image file when loading this model.\n\nPlease check that the image file is in "
               "the same folder as the 3D model file(.obj) and material file(.png)\nPlease check that material "
               "file (.mtl) has the correct image file name."
            << QStringList{"btn_OK=OK"};
        // The expected message is empty because messagePages() compares a text for pages 0 and 2
        // only. The sentences of page 1 are covered by smallObjectSizes().
        QTest::newRow("small object") << 5 << 2 << "" << 1 << ""
            << QStringList{"btn_No_2=No", "btn_Inch=Import in inches", "btn_AutoScale=Auto Scale"};
    }

    void messagePages()
    {
        QFETCH(int, type);
        QFETCH(int, option);
        QFETCH(QString, text);
        QFETCH(int, page);
        QFETCH(QString, message);
        QFETCH(QStringList, buttons);
        FeedBack dialog;
        dialog.preparePage(type, option, text);
        Ui::FeedBack *ui = dialog.form();
        QCOMPARE(ui->stackedWidget->currentIndex(), page);
        // 99 means that no answer has been given. Preparing a page must not set a choice.
        QCOMPARE(dialog.choice(), 99);
        QCOMPARE(dialog.size(), page == 0 ? QSize(420, 205) : QSize(500, 280));
        if (page == 0) {
            QCOMPARE(ui->lbl_title->text(), QStringLiteral("Oops!"));
            QCOMPARE(ui->lbl_content->text(), message);
        } else if (page == 2) {
            QCOMPARE(ui->lbl_contentOBJ->text(), message);
        }
        QStringList shown;
        for (QPushButton *button : ui->stackedWidget->currentWidget()->findChildren<QPushButton *>()) {
            // The dialog is never shown in this test, so isVisible() would be false for every
            // button. isHidden() tells apart those that were hidden explicitly, which is what
            // preparing a page decides.
            if (button->isHidden())
                continue;
            QString entry = button->objectName() + '=' + button->text();
            if (button == ui->btn_Cancel)
                entry += '@' + QString::number(button->x());
            shown << entry;
        }
        // findChildren() returns the buttons in the order of the object tree, while the table
        // lists them freely. Sorting both sides makes the comparison independent of order.
        std::sort(shown.begin(), shown.end());
        std::sort(buttons.begin(), buttons.end());
        QCOMPARE(shown, buttons);
    }

    void unmatchedPairKeepsTheLastMessage()
    {
        FeedBack dialog;
        dialog.preparePage(6, 2, QString());
        // Type 8 has a message for option 2 but none for option 1. The page and sentence of the
        // first call stay and "ignored" is not shown, yet the buttons are still reset: No, which
        // the first call had shown, is hidden again.
        dialog.preparePage(8, 1, QStringLiteral("ignored"));
        QCOMPARE(dialog.form()->stackedWidget->currentIndex(), 0);
        QCOMPARE(dialog.form()->lbl_content->text(),
                 QStringLiteral("Object is too large. Do you want to auto resize object?"));
        QVERIFY(dialog.form()->btn_No->isHidden());
        QCOMPARE(dialog.form()->btn_Yes->text(), QStringLiteral("Yes"));
    }

    void smallObjectSizes()
    {
        FeedBack dialog;
        dialog.preparePage(5, 2, QString());
        // Before any size is set the sentence shows zeros, not blanks.
        QCOMPARE(dialog.form()->lbl_OriginalSize->text(),
                 QStringLiteral("\uff0eOriginal size of the object is (0) X (0) X (0) mm\u00b3"));
        // The figures belong together. Scaling the longest side from 254 to 50 turns 12.35 into
        // 2.43 and 50 into 9.84, and reading 50 as inches gives 50 x 25.4 = 1270. The tiny 0.00001
        // is there to show that such values come out in exponent form, 1e-05.
        dialog.setOriginalSize(12.35f, 50, 254);
        dialog.setAutoScaledSize(2.43f, 9.84f, 50);
        dialog.setInchScaledSize(0.00001f, 1270, 6451.6f);
        // The sizes are set first and the page prepared afterwards, the order in which the
        // sentences are sure to hold the new figures.
        dialog.preparePage(5, 2, QString());
        QCOMPARE(dialog.form()->lbl_OriginalSize->text(),
                 QStringLiteral("\uff0eOriginal size of the object is (12.35) X (50) X (254) mm\u00b3"));
        QCOMPARE(dialog.form()->lbl_AfterScale->text(),
                 QStringLiteral("\uff0eAuto scale it to (2.43) X (9.84) X (50) mm\u00b3"));
        QCOMPARE(dialog.form()->lbl_AfterScaleInch->text(),
                 QStringLiteral("\uff0eImport in inches (Scale it to) (1e-05) X (1270) X (6451.6) mm\u00b3"));
    }

    void answersGiveTheirCodes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("button");  // empty: Escape
        QTest::addColumn<int>("choice");
        // The codes follow the meaning of the button, not its place: 0 for Yes or Auto Scale, 1
        // for either No, 2 for Cancel and 3 for inches.
        QTest::newRow("yes") << 1 << 3 << "btn_Yes" << 0;
        QTest::newRow("no") << 1 << 3 << "btn_No" << 1;
        QTest::newRow("cancel") << 1 << 3 << "btn_Cancel" << 2;
        QTest::newRow("auto scale") << 5 << 2 << "btn_AutoScale" << 0;
        QTest::newRow("small no") << 5 << 2 << "btn_No_2" << 1;
        QTest::newRow("inches") << 5 << 2 << "btn_Inch" << 3;
        // OK on the error page leaves the choice at 99, the same as Escape, so a caller can't tell
        // those two apart by the code.
        QTest::newRow("error OK") << 8 << 2 << "btn_OK" << 99;
        QTest::newRow("escape") << 1 << 3 << "" << 99;
    }

    void answersGiveTheirCodes()
    {
        QFETCH(int, type);
        QFETCH(int, option);
        QFETCH(QString, button);
        QFETCH(int, choice);
        FeedBack dialog;
        dialog.preparePage(type, option, QStringLiteral("text"));
        // The result of exec() is not used, since the answer is read from choice(). An empty
        // button name sends Escape, which closes a QDialog without any button being pressed.
        runAnswered(dialog, [&] {
            if (button.isEmpty())
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.findChild<QPushButton *>(button)->click();
        });
        QCOMPARE(dialog.choice(), choice);
        QVERIFY(dialog.isHidden());
    }

    void plyWarningFontByDensity_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        QTest::newRow("English") << "English" << 8;
        QTest::newRow("French") << "French" << 7;
        QTest::newRow("Ukranian") << "Ukranian" << 7;
    }

    void plyWarningFontByDensity()
    {
        QFETCH(QString, language);
        QFETCH(int, points);
        useLanguage(language);
        voz::setScreenLogicalDpiOverride(144);
        FeedBack dialog;
        const int titlePoints = dialog.form()->lbl_title->font().pointSize();
        // Prepared three times on purpose: the smaller font has to be set to a fixed size. Were it
        // reduced from the current size on each call, the third pass would end below the expected
        // 8 or 7.
        for (int i = 0; i < 3; ++i)
            dialog.preparePage(2, 2, QStringLiteral("ply"));
        QCOMPARE(dialog.form()->lbl_content->font().pointSize(), points);
        QCOMPARE(dialog.form()->lbl_title->font().pointSize(), titlePoints);
        QCOMPARE(titlePoints, 16);
        QCOMPARE(dialog.form()->lbl_title_2->font().pointSize(), 15);
    }

    // ------------------------------------------------------------- tips

    void tipFrameHeights_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("height");
        // The height depends on language and density together. German is cut to 80 at 96 dpi but
        // 75 at 120, where English has 65.
        QTest::newRow("German 96") << "German" << 96 << 80;
        QTest::newRow("German 120") << "German" << 120 << 75;
        QTest::newRow("English 120") << "English" << 120 << 65;
        QTest::newRow("Russian 96") << "Russian" << 96 << 95;
        QTest::newRow("Ukranian 96") << "Ukranian" << 96 << 70;
        QTest::newRow("Ukranian 144") << "Ukranian" << 144 << 60;
    }

    void tipFrameHeights()
    {
        QFETCH(QString, language);
        QFETCH(int, dpi);
        QFETCH(int, height);
        voz::setScreenLogicalDpiOverride(dpi);
        PreviewModeToolTips tips;
        // A new panel still has the form's full height of 110, so the smaller values below can
        // only come from the language change.
        QCOMPARE(tips.findChild<QLabel *>("XRay_Frame")->height(), 110);
        // The panel has to exist and the density has to be set by now, because the frames are cut
        // in answer to this event.
        useLanguage(language);  // the language change cuts the frames
        for (const char *name : {"Texture_Frame", "Geometry_Frame", "XRay_Frame", "PreviewBS_Frame", "PreviewAS_Frame"})
            QCOMPARE(tips.findChild<QLabel *>(name)->geometry(), QRect(0, 0, 220, height));
        // Only the frames are cut; the text label inside keeps its own place and size.
        QCOMPARE(tips.findChild<QLabel *>("XRay_ToolTips")->geometry(), QRect(9, 10, 204, 95));
    }

    void tipPagesOutOfRangeKeepThePage()
    {
        PreviewModeToolTips tips;
        // Pages run from 0 to 4 and a new panel starts on the last. Page 1 is then chosen so that
        // the check at the end can't pass merely because the starting page came back.
        QCOMPARE(tips.currentPage(), 4);
        tips.showPage(1);
        tips.showPage(5);
        tips.showPage(-1);
        QCOMPARE(tips.currentPage(), 1);
    }

    void printingModeSizes()
    {
        PrintingModeToolTip tip;
        tip.showPrintingMode(true, 0);
        QCOMPARE(tip.currentPage(), 0);
        QCOMPARE(tip.sizeLabel("lbl_mode1_width")->text(), QStringLiteral("1000mm"));
        QCOMPARE(tip.sizeLabel("lbl_mode4_height_N2")->text(), QStringLiteral("470mm"));
        tip.showPrintingMode(false, 4);
        QCOMPARE(tip.currentPage(), 3);
        QCOMPARE(tip.sizeLabel("lbl_mode4_width_N1")->text(), QStringLiteral("350mm"));
        QCOMPARE(tip.sizeLabel("lbl_mode5_width")->text(), QStringLiteral("700mm"));
        // A language change sets form texts again, and the sizes must survive it. The label has to
        // read 400mm, the value for false, and not the 1000mm that it had for true.
        useLanguage(QStringLiteral("German"));
        QCOMPARE(tip.sizeLabel("lbl_mode1_width")->text(), QStringLiteral("400mm"));
    }

    void nozzleMaterials_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("8876") << "8876" << "Hardened Steel High Temp.";
        QTest::newRow("52") << "52" << "Stainless Steel";
        QTest::newRow("8890") << "8890" << "Hardened Steel";
        // Copper is the answer for codes that are not listed, the empty one included, so a caller
        // always gets a name to show.
        QTest::newRow("empty") << "" << "Copper";
        QTest::newRow("1") << "1" << "Copper";
        QTest::newRow("leading zero") << "08671" << "Copper";
    }

    void nozzleMaterials()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(nozzleMaterialName(code), name);
    }

    // --------------------------------------------------------- overlays

    void overlaysResizeWithTheirContent()
    {
        Top top;
        QVERIFY(!top.isTipVisible());
        // One call has to resize both the overlay and the label that fills it; otherwise part of
        // the window would stay uncovered.
        top.resizeMask(800, 600);
        QCOMPARE(top.size(), QSize(800, 600));
        QCOMPARE(top.findChild<QLabel *>("lbl_MaskBack")->size(), QSize(800, 600));
        top.setTipVisible(true);
        QVERIFY(top.isTipVisible());
        // The text is rich text, so the search takes in the end of the opening tag and the closing
        // one. That shows the sentence is the whole content of its span.
        QVERIFY(top.tipText()->text().contains(QLatin1String(">Please select your printer type</span>")));
        QVERIFY(!top.findChild<QLabel *>("lbl_MaskBack")->pixmap()->isNull());

        TransparentMask mask;
        mask.resizeMask(800, 600);
        QCOMPARE(mask.maskWidget()->size(), QSize(800, 600));
        // Style 1 adds a black background with an alpha of 150 out of 255, and style 0 takes it
        // away again. The style sheets are compared as plain strings, so even a changed blank in
        // them would fail.
        mask.setMaskStyle(1);
        QCOMPARE(mask.maskWidget()->styleSheet(),
                 QStringLiteral("background-color:rgba(0,0,0,150);transparent:background;"));
        mask.setMaskStyle(0);
        QCOMPARE(mask.maskWidget()->styleSheet(), QStringLiteral("transparent:background;"));
        QVERIFY(mask.testAttribute(Qt::WA_TranslucentBackground));
    }

    // Writes pictures for people to look at. The checks only cover that each file could be saved,
    // not what is drawn in it, so a change in looks does not fail here.
    void screenshots()
    {
        const QString folder = QStringLiteral(VOZ_APP_DIR "/../screenshots");
        QDir().mkpath(folder);
        host.resize(1150, 725);
        MaskDialog mask(&host);
        mask.showGcodeTemperatureNotice({"MAX", "260"}, {"MAX", "100"}, QStringLiteral("ts1JPXA000"));
        // The temperature notice has filled in its text without changing the page, so notice 6 is
        // needed to bring that page into the picture.
        mask.showNotice(6);
        mask.move(0, 0);
        mask.resize(380, 725);
        mask.show();
        QVERIFY(mask.grab().save(folder + "/notice_temperature.png"));
        mask.showNotice(5);
        QVERIFY(mask.grab().save(folder + "/notice_ink.png"));
        FeedBack message;
        message.setOriginalSize(12.35f, 50, 254);
        message.preparePage(5, 2, QString());
        message.show();
        QVERIFY(message.grab().save(folder + "/message_small_object.png"));
        message.preparePage(1, 3, QString());
        QVERIFY(message.grab().save(folder + "/message_save.png"));
        PrintingModeToolTip tip;
        tip.showPrintingMode(false, 4);
        tip.show();
        QVERIFY(tip.grab().save(folder + "/printing_mode_tip.png"));
        PreviewModeFunction switcher;
        switcher.setObjectViewActive(true);
        switcher.applyMode(GeometryMode, true);
        switcher.setGeometryButtonsVisible(true, true);
        switcher.show();
        QTest::mouseMove(switcher.findChild<QPushButton *>("btn_XRayModeSwitch"));
        QEvent hover(QEvent::HoverEnter);
        // sendEvent() returns only after the button has handled the event, so the hover state is
        // in place before the switcher is grabbed.
        QCoreApplication::sendEvent(switcher.findChild<QPushButton *>("btn_XRayModeSwitch"), &hover);
        QVERIFY(switcher.grab().save(folder + "/preview_mode_switcher.png"));
    }
};

// Creates the QApplication before the test object, which matters because the class holds a QWidget
// as a member and no widget may be built without an application. The include below brings in the
// meta-object code that Q_OBJECT needs in a class defined in a source file.
QTEST_MAIN(NoticeDialogsTest)
#include "test_notice_dialogs.moc"

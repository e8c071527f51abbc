/*
 * Drives the real dialogs through their public calls and simulated input, then reads the results
 * back from the widgets of each form. Before a test function or data row runs, init() puts back
 * the state they share: the screen density, the English translator, the recorded addresses and
 * both settings stores. A test then writes the settings it needs, builds its own dialog and
 * compares. Addresses opened through the desktop end up in the recorder, so link tests check a
 * list instead of starting a browser. The host widget serves as parent for overlays and stays
 * alive across tests, so a test that shows it has to hide it again.
 */
#include "app/ScreenDensity.h"
#include "app/core/AppVersion.h"
#include "dialogs/About.h"
#include "dialogs/AboutForm.h"
#include "dialogs/GcodeEditor.h"
#include "dialogs/Privacy.h"
#include "dialogs/PrivacyForm.h"
#include "dialogs/SettingDialog.h"
#include "dialogs/SettingDialogForm.h"
#include "dialogs/ShortcutKeys.h"
#include "dialogs/ShortcutKeysForm.h"
#include "dialogs/SplpshScreen.h"
#include "dialogs/SplpshScreenForm.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

// Records the addresses the dialogs hand to the desktop instead of opening
// them.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Grows in opening order across a whole test, which lets policyPages() compare the page and
    // the mail address as one ordered list. init() empties it.
    QList<QUrl> opened;
public slots:
    // Has to stay a slot with a single QUrl parameter: setUrlHandler() is given the name "open" as
    // text and looks it up at run time, so the compiler would not notice a rename.
    void open(const QUrl &url) { opened << url; }
};

// The preferences dialog with its cost page, the privacy overlay, the About
// box and the shortcut map, each on its own with a language installed as the
// program does.
class PreferenceDialogsTest : public QObject
{
    Q_OBJECT

    QTranslator translator;
    // Never shown except in unsetAddressesSaySo(). Children of a hidden parent report isVisible()
    // as false even after their own show(), which matters when choosing between isVisible() and
    // isHidden() in a check.
    QWidget host;
    // A member rather than a local, because the URL handlers registered in initTestCase() point at
    // it for the whole run.
    UrlRecorder recorder;

    // Swaps the one shared translator and lets open dialogs retranslate before returning. A failed
    // QVERIFY leaves only this helper, not the test that called it: the failure is recorded, but
    // the caller runs on without a translator installed.
    void useLanguage(const QString &language)
    {
        // Taken out before loading, so the translator is not refilled while installed and the
        // later installTranslator() announces a real change.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(translator.load(QStringLiteral(":/lang/translation/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        // Language change events for existing top-level widgets are posted, not sent. Without this
        // pass through the event queue a test such as freshCostSettings() would still read the old
        // texts.
        QCoreApplication::processEvents();
    }

    // QSettings cannot be copied, so returning it by value depends on the guaranteed copy elision
    // of C++17. Each call makes a short-lived object, and instances in one process that name the
    // same store see each other's changes at once. The two stores differ only in their
    // organisation.
    static QSettings ownStore() { return QSettings(voz::settingsOrganisation(), voz::settingsApplication()); }
    static QSettings suiteStore() { return QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()); }

    // Sends a press without a release, which is enough for the policy links. The button can be
    // overridden, and policyPages() passes the right one to show that it opens nothing.
    static void leftPress(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(widget, button, Qt::NoModifier, QPoint(5, 5));
    }

    void saveScreenshot(QWidget &widget, const QString &name)
    {
        // Resolved from the executable's folder, not the working directory, so the pictures land
        // in the same place however the test is started.
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        // grab() renders the widget itself rather than the screen, so windows lying over it do not
        // appear. The suffix in the name selects the image format. A folder that could not be
        // created shows up here, as a failed save.
        QVERIFY(widget.grab().save(folder + QLatin1Char('/') + name));
    }

private slots:
    void initTestCase()
    {
        // The handlers apply to the whole process and are set once. Schemes other than these three
        // would still go to the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
        host.resize(1200, 800);
    }

    void init()
    {
        // densityReducesFonts() and shortcutDialogAsTheWindowOpensIt() raise the density and do
        // not put it back. Without this line their smaller fonts would leak into later tests.
        voz::setScreenLogicalDpiOverride(96);
        useLanguage(QStringLiteral("English"));
        recorder.opened.clear();
        // Both stores are emptied, so a test that writes nothing sees the defaults, and addresses
        // written by one policy row cannot satisfy the next.
        ownStore().clear();
        suiteStore().clear();
    }

    // ------------------------------------------------- preferences dialog

    void languageIndexForLocale_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("pt_PT") << "pt_PT" << 11;
        QTest::newRow("fr_FR") << "fr_FR" << 7;
        QTest::newRow("it_IT") << "it_IT" << 8;
        QTest::newRow("th_TH") << "th_TH" << 9;
        QTest::newRow("ru_RU") << "ru_RU" << 10;
        QTest::newRow("ua_UA") << "ua_UA" << 12;
        // Ukrainian is matched as ua_UA, giving 12. The standard code uk_UA is not recognised and
        // falls back to 0, the same index as English and the empty string.
        QTest::newRow("uk_UA") << "uk_UA" << 0;
        QTest::newRow("en_GB") << "en_GB" << 0;
        QTest::newRow("EN_US") << "EN_US" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void languageIndexForLocale()
    {
        QFETCH(QString, code);
        QFETCH(int, index);
        SettingDialog dialog;
        // Starts from 5, an index no row expects. A row expecting 0 therefore also shows that the
        // call moved the selection, instead of passing because the box already stood at 0.
        dialog.form()->cbB_Language->setCurrentIndex(5);
        QCOMPARE(dialog.languageIndexForLocale(code), index);
        QCOMPARE(dialog.languageIndex(), index);
    }

    void languageItemsAreFixed()
    {
        // The items are checked under German because language names must stay in their own script
        // whatever language is installed. The trailing space in the Japanese entry is part of the
        // text compared.
        useLanguage(QStringLiteral("German"));
        SettingDialog dialog;
        QComboBox *combo = dialog.form()->cbB_Language;
        QCOMPARE(combo->count(), 13);
        QCOMPARE(combo->itemText(11), QString::fromUtf8("Português -- Portuguese"));
        QCOMPARE(combo->itemText(3), QString::fromUtf8("日本語 -- Japanese "));
        QCOMPARE(combo->itemText(12), QString::fromUtf8("український -- Ukranian"));
        // The visible dialog: two pages, buttons at y 280, the editor page first.
        QCOMPARE(dialog.size(), QSize(350, 320));
        QCOMPARE(dialog.form()->btn_Ok->geometry(), QRect(140, 280, 91, 30));
        QCOMPARE(dialog.form()->tabWidget->count(), 2);
        QCOMPARE(dialog.form()->tabWidget->currentIndex(), 1);
    }

    void slicingOptionsAndFlags()
    {
        SettingDialog dialog;
        dialog.fillSlicingOptions(QStringLiteral("PLA"), QStringLiteral("ts1MW0C000"));
        // Filling again, here with empty names, must replace the entries and not add to them: the
        // count stays at 2. True then selects index 0, "Basic", and false index 1.
        dialog.fillSlicingOptions(QString(), QString());
        QCOMPARE(dialog.form()->cbB_SlicingOption->count(), 2);
        dialog.setSlicingOption(true);
        QCOMPARE(dialog.slicingOptionIndex(), 0);
        QCOMPARE(dialog.form()->cbB_SlicingOption->currentText(), QStringLiteral("Basic"));
        dialog.setSlicingOption(false);
        QCOMPARE(dialog.slicingOptionIndex(), 1);
        // The first argument is the check state and the second whether the box can be used, so
        // this leaves it checked but greyed out.
        dialog.setAutoCenter(true, false);
        QVERIFY(dialog.isAutoCenterChecked());
        QVERIFY(!dialog.form()->chk_AutoCenter->isEnabled());
        dialog.setAutoLandChecked(false);
        QVERIFY(!dialog.isAutoLandChecked());
    }

    void generalSettingsFromTheSuiteStore()
    {
        SettingDialog dialog;
        dialog.loadGeneralSettings();
        QCOMPARE(dialog.languageIndex(), 0);
        QVERIFY(!dialog.isFeedBackChecked());
        // The dialog reads the suite store only.
        ownStore().setValue(QStringLiteral("language"), QStringLiteral("de_DE"));
        // Written alone first: FeedBack turns true while the language stays at 0, although the
        // other store now says de_DE. Only ko_KR in this store moves the index, to 4.
        suiteStore().setValue(QStringLiteral("FeedBack"), true);
        dialog.loadGeneralSettings();
        QCOMPARE(dialog.languageIndex(), 0);
        QVERIFY(dialog.isFeedBackChecked());
        suiteStore().setValue(QStringLiteral("language"), QStringLiteral("ko_KR"));
        dialog.loadGeneralSettings();
        QCOMPARE(dialog.languageIndex(), 4);
        QVERIFY(dialog.graphicsEffect());
    }

    void densityReducesFonts_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("checkBox");
        QTest::addColumn<int>("combo");
        QTest::newRow("96") << 96 << 9 << 0;
        QTest::newRow("120") << 120 << 7 << 1;
        QTest::newRow("144") << 144 << 6 << 2;
    }

    void densityReducesFonts()
    {
        QFETCH(int, dpi);
        QFETCH(int, checkBox);
        QFETCH(int, combo);
        // Measured at 96, the density init() has just set, so it has to come before the override
        // below. The combo box is checked by its drop from this size, 1 point at 120 and 2 at 144,
        // while the check box is held to fixed sizes.
        const int comboBefore = SettingDialog().form()->cbB_Language->font().pointSize();
        voz::setScreenLogicalDpiOverride(dpi);
        SettingDialog dialog;
        QCOMPARE(dialog.form()->chk_AutoLand->font().pointSize(), checkBox);
        QCOMPARE(dialog.form()->cbB_Language->font().pointSize(), comboBefore - combo);
    }

    void thaiAndUkranianFonts()
    {
        useLanguage(QStringLiteral("Thai"));
        QCOMPARE(SettingDialog().form()->tabWidget->font().pointSize(), 8);
        useLanguage(QStringLiteral("Ukranian"));
        SettingDialog ukranian;
        // Ukrainian shrinks this label to 8 points but leaves the tab widget at 11, whereas Thai
        // brings the tab widget itself down to 8.
        QCOMPARE(ukranian.form()->lbl_FeedBack_content->font().pointSize(), 8);
        QCOMPARE(ukranian.form()->tabWidget->font().pointSize(), 11);
    }

    void costPerMetre_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        // Price divided by length, with two decimals: 50 / 200 = 0.25. A length of 0 gives 0.00
        // instead of a division by zero, and an empty unit is shown as "$" in the result.
        QTest::newRow("dollar") << 50.0 << 200 << "$" << "~ 0.25 $/m";
        QTest::newRow("euro") << 50.0 << 200 << "EUR" << "~ 0.25 EUR/m";
        QTest::newRow("length 0") << 50.0 << 0 << "$" << "~ 0.00 $/m";
        QTest::newRow("empty unit") << 50.0 << 200 << "" << "~ 0.25 $/m";
    }

    void costPerMetre()
    {
        QFETCH(double, price);
        QFETCH(int, length);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        SettingDialog dialog;
        Ui::SettingDialog *f = dialog.form();
        f->line_unit->setText(unit);
        // The form's " $ " stays until the unit text changes.
        if (unit != QLatin1String("$"))
            QCOMPARE(f->spb_filament->prefix(), unit + QLatin1Char(' '));
        // The second spool's text is kept so that later checks can prove that changes to the first
        // spool's price, length, weight and ink leave it alone.
        const QString untouched = f->lbl_Set_MeterVaue_2->text();
        f->spb_filament->setValue(price);
        f->spb_lenght->setValue(length);
        QCOMPARE(f->lbl_Set_MeterVaue->text(), text);
        QCOMPARE(f->lbl_Set_MeterVaue_2->text(), untouched);
        // Weight and ink take no part; spool numbers out of range change nothing.
        f->spb_weight->setValue(900);
        f->spb_ink->setValue(3);
        dialog.UpdateUnit(3);
        dialog.UpdateUnit(-1);
        QCOMPARE(f->lbl_Set_MeterVaue->text(), text);
        QCOMPARE(f->lbl_Set_MeterVaue_2->text(), untouched);
    }

    void freshCostSettings()
    {
        SettingDialog dialog;
        // Two equal groups of four values. The label further down still reads "~ 10 $/m", without
        // the two decimals a calculated cost has, because no input has changed yet.
        QCOMPARE(dialog.costSettings(), QVector<double>({0, 600, 200, 0, 0, 600, 200, 0}));
        QCOMPARE(dialog.unitText(), QByteArray("$"));
        QCOMPARE(dialog.form()->spb_weight->prefix(), QStringLiteral(" "));
        QVERIFY(dialog.form()->spb_weight->isHidden());
        QCOMPARE(dialog.form()->lbl_Set_MeterVaue->text(), QStringLiteral("~ 10 $/m"));
        // A language change gives the integer boxes no prefix at all.
        useLanguage(QStringLiteral("French"));
        QCOMPARE(dialog.form()->spb_weight->prefix(), QString());
    }

    void dragsOnlyByTheTitleStrip()
    {
        SettingDialog dialog;
        dialog.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read after the window is exposed, since a window manager may place it somewhere other
        // than the position asked for.
        const QPoint start = dialog.pos();
        QTest::mousePress(&dialog, Qt::RightButton, Qt::NoModifier, QPoint(100, 10));
        // Built by hand so that the move reports the right button as held. sendEvent() delivers it
        // before returning, so the position can be compared straight away. The press at y 10 shows
        // that the right button does not drag the dialog.
        QMouseEvent move(QEvent::MouseMove, QPoint(150, 40), dialog.mapToGlobal(QPoint(150, 40)), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &move);
        QCOMPARE(dialog.pos(), start);
    }

    // ----------------------------------------------------- privacy overlay

    void policyLayout()
    {
        Privacy privacy(&host);
        Ui::Privacy *f = privacy.form();
        // Taken before the first showPolicy(), because one overlay is reused and each call starts
        // from what the last one left. Height goes from base to base + 10 for language 0, stays
        // there for 1, and returns to base for 4, which moves the second label down by 10 instead.
        // Reordering the calls would change the expected values.
        const int baseHeight = f->lbl_content->height();
        const int baseY = f->lbl_content2->y();
        privacy.showPolicy(864, 465, 0);
        QCOMPARE(f->lbl_content->height(), baseHeight + 10);
        QVERIFY(!f->lbl_content->pixmap()->isNull());
        // Chinese_Traditional leaves the English height.
        privacy.showPolicy(864, 465, 1);
        QCOMPARE(f->lbl_content->height(), baseHeight + 10);
        privacy.showPolicy(864, 465, 4);
        QCOMPARE(f->lbl_content2->y(), baseY + 10);
        QCOMPARE(f->lbl_content->height(), baseHeight);
        privacy.showPolicy(864, 465, 5);
        QCOMPARE(f->btn_disable->font().pointSize(), 8);
        // The panel's centre is 50 pixels above the overlay's.
        privacy.move(0, 0);
        // With integer division the panel lands at x = 369 / 2 = 184 and y = 369 / 2 - 50 = 134.
        privacy.showPolicy(1000, 700, 6);
        QCOMPARE(f->widget->pos(), QPoint((1000 - 631) / 2, (700 - 331) / 2 - 50));
    }

    void unknownLanguageShowsNothingAndSwallowsClicks()
    {
        // The US page is set on purpose: if an unknown language fell back to it, the click would
        // open an address and the recorder would not be empty.
        ownStore().setValue(QStringLiteral("Services/PrivacyPage/US"), QStringLiteral("https://example.invalid/us"));
        Privacy privacy(&host);
        privacy.showPolicy(864, 465, 13);
        // In Qt 5 pixmap() returns a null pointer when no picture was ever set, so the pointer is
        // tested before the picture.
        QVERIFY(!privacy.form()->lbl_content->pixmap() || privacy.form()->lbl_content->pixmap()->isNull());
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The call goes through QObject, where eventFilter() is public, and virtual dispatch still
        // reaches the overlay's override. A result of true means the press is consumed.
        QVERIFY(static_cast<QObject &>(privacy).eventFilter(privacy.form()->lbl_content, &press));
        QVERIFY(recorder.opened.isEmpty());
    }

    void policyPages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("page");
        QTest::newRow("English") << 0 << "us";
        // Thai and Ukranian have no page of their own here and share the US one, while German and
        // Portuguese open theirs.
        QTest::newRow("Thai") << 9 << "us";
        QTest::newRow("Ukranian") << 12 << "us";
        QTest::newRow("German") << 6 << "de";
        QTest::newRow("Portuguese") << 11 << "pt";
    }

    void policyPages()
    {
        QFETCH(int, language);
        QFETCH(QString, page);
        // The region is upper case in the key and lower case in the address: "DE" is stored with
        // ".../de". Each row thus has three pages to choose from, and a wrong choice shows in the
        // recorded address.
        for (const char *region : {"US", "DE", "PT"})
            ownStore().setValue(QStringLiteral("Services/PrivacyPage/") + region,
                                QStringLiteral("https://example.invalid/") + QString::fromLatin1(region).toLower());
        ownStore().setValue(QStringLiteral("Services/ContactAddress"), QStringLiteral("privacy@example.invalid"));
        Privacy privacy(&host);
        privacy.showPolicy(864, 465, language);
        leftPress(privacy.form()->lbl_content, Qt::RightButton);
        QVERIFY(recorder.opened.isEmpty());
        leftPress(privacy.form()->lbl_content);
        leftPress(privacy.form()->lbl_content2);
        QCOMPARE(recorder.opened, QList<QUrl>({QUrl(QStringLiteral("https://example.invalid/") + page),
                                               QUrl(QStringLiteral("mailto:privacy@example.invalid"))}));
    }

    // Clicked on screen while its address is unset, each link opens nothing
    // and a line on the panel says so, in the user's language, for a while.
    void unsetAddressesSaySo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("policyNotice");
        QTest::addColumn<QString>("contactNotice");
        QTest::newRow("English") << "English" << "The privacy policy page is not configured."
                                 << "The contact address is not configured.";
        QTest::newRow("German") << "German" << "Die Seite der Datenschutzerklärung ist nicht eingerichtet."
                                << "Die Kontaktadresse ist nicht eingerichtet.";
    }

    void unsetAddressesSaySo()
    {
        QFETCH(QString, language);
        QFETCH(QString, policyNotice);
        QFETCH(QString, contactNotice);
        useLanguage(language);
        // The notice can only report isVisible() as true if its ancestors are on screen, so the
        // host is really shown here.
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        Privacy privacy(&host);
        privacy.move(2, 29);
        // Fits the overlay to the host, 1196 by 769 for a host of 1200 by 800. The index passed
        // must agree with the installed language, as the translator alone does not choose the
        // policy picture.
        privacy.showPolicy(host.width() - 4, host.height() - 31, language == QLatin1String("German") ? 6 : 0);
        privacy.show();
        QLabel *notice = privacy.linkNoticeLabel();
        QVERIFY(!notice->isVisible());
        QTest::mouseClick(privacy.form()->lbl_content, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), policyNotice);
        QVERIFY(privacy.form()->widget->rect().contains(notice->geometry()));
        saveScreenshot(host, QStringLiteral("privacy_unset_%1.png").arg(language));
        QTest::mouseClick(privacy.form()->lbl_content2, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
        QCOMPARE(notice->text(), contactNotice);
        QVERIFY(recorder.opened.isEmpty());
        // The notice hides itself after a delay. The check polls and returns as soon as that
        // happens, and fails only after ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 10000);
        host.hide();
    }

    // Set addresses open and leave the notice line hidden.
    void setAddressesOpenWithoutANotice()
    {
        ownStore().setValue(QStringLiteral("Services/PrivacyPage/US"), QStringLiteral("https://example.invalid/us"));
        ownStore().setValue(QStringLiteral("Services/ContactAddress"), QStringLiteral("privacy@example.invalid"));
        Privacy privacy(&host);
        privacy.showPolicy(864, 465, 0);
        leftPress(privacy.form()->lbl_content);
        leftPress(privacy.form()->lbl_content2);
        QCOMPARE(recorder.opened.size(), 2);
        // The overlay is never shown in this test, so isVisible() would be false in any case.
        // isHidden() looks at the label's own state and can fail if a notice was raised.
        QVERIFY(privacy.linkNoticeLabel()->isHidden());
    }

    void allowAndDisable()
    {
        Privacy privacy(&host);
        privacy.showPolicy(864, 465, 0);
        // exec() blocks in its own event loop, so the click has to be queued first. The zero timer
        // fires once that loop runs.
        QTimer::singleShot(0, privacy.form()->btn_allow, &QPushButton::click);
        QCOMPARE(privacy.exec(), int(QDialog::Accepted));
        QTimer::singleShot(0, privacy.form()->btn_disable, &QPushButton::click);
        QCOMPARE(privacy.exec(), int(QDialog::Rejected));
    }

    // ------------------------------------------------------------- About

    void aboutVersionLine()
    {
        About about(&host);
        QCOMPARE(about.versionLine(), QStringLiteral("VOZazaro Beta Version 2.1.2 (2V15777)"));
        about.show();
        QVERIFY(about.form()->label_4->text().contains(QStringLiteral("VOZazaro Beta Version 2.1.2 (2V15777)")));
        QCOMPARE(about.form()->lblBitInfo->text(), QStringLiteral("64 bit"));
        QCOMPARE(about.form()->testing_4->geometry(), QRect(155, 70, 150, 120));
        QVERIFY(about.form()->widgetabout->isHidden());
        saveScreenshot(about, QStringLiteral("about_English.png"));
        about.close();
    }

    void aboutMovesOnlyByItsTitleBar()
    {
        About about;
        about.move(200, 200);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QPoint start = about.pos();
        // A left drag from the white area does not move the box.
        QTest::mousePress(&about, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
        QTest::mouseMove(&about, QPoint(260, 190));
        QCOMPARE(about.pos(), start);
        QTest::mouseRelease(&about, Qt::LeftButton, Qt::NoModifier, QPoint(260, 190));
        about.close();
    }

    void aboutPagesByLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("region");
        QTest::newRow("pt_BR") << "pt_BR" << "pt_BR";
        // The whole locale has to match, not just the language: pt_PT gets the en_US page although
        // a pt_BR page is set.
        QTest::newRow("pt_PT") << "pt_PT" << "en_US";
        QTest::newRow("es_MX") << "es_MX" << "en_US";
        QTest::newRow("de_DE") << "de_DE" << "de_DE";
    }

    void aboutPagesByLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, region);
        for (const char *r : {"pt_BR", "en_US", "de_DE"})
            ownStore().setValue(QStringLiteral("Services/HelpPage/") + r,
                                QStringLiteral("https://example.invalid/help/") + r);
        QCOMPARE(About::helpPage(locale), QStringLiteral("https://example.invalid/help/") + region);
        // No product address was stored, so the result is empty. The help addresses must not be
        // used in its place.
        QCOMPARE(About::productPage(locale), QString());
    }

    // ------------------------------------------------------ shortcut keys

    void shortcutPictures_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Japanese") << 3 << "WIN_ja.png";
        QTest::newRow("Spanish") << 5 << "WIN_sp.png";
        QTest::newRow("Ukranian") << 12 << "WIN_ua.png";
        // Outside the range 0 to 12 a new dialog has no language code yet, which leaves the name
        // as "WIN_.png".
        QTest::newRow("13 on a fresh dialog") << 13 << "WIN_.png";
        QTest::newRow("-1 on a fresh dialog") << -1 << "WIN_.png";
    }

    void shortcutPictures()
    {
        QFETCH(int, language);
        QFETCH(QString, picture);
        ShortcutKeys keys;
        keys.loadShortcutMap(language);
        QCOMPARE(keys.form()->lb_ShortcutKeysTable->styleSheet(),
                 QStringLiteral("image: url(:/textFiles/htmlImages/") + picture + QStringLiteral(");"));
    }

    void everyShortcutPictureExists()
    {
        // A picture that cannot be loaded gives a null QPixmap, and the failure message then names
        // its code. The policy pictures below use other codes, such as JP where this list has ja.
        for (const char *code : {"en", "zh-Hant", "zh-Hans", "ja", "ko", "sp", "de", "fr", "it", "th", "ru", "pt", "ua"})
            QVERIFY2(!QPixmap(QStringLiteral(":/textFiles/htmlImages/WIN_%1.png").arg(code)).isNull(), code);
        for (const char *code : {"EN", "TW", "CN", "JP", "KR", "SP", "DE", "FR", "IT", "TH", "RU", "PO", "UK"}) {
            QVERIFY2(!QPixmap(QStringLiteral(":/Privacy/Resource/Privacy_%1.png").arg(code)).isNull(), code);
            QVERIFY2(!QPixmap(QStringLiteral(":/Privacy/Resource/Privacy_%12.png").arg(code)).isNull(), code);
        }
    }

    void shortcutDialogAsTheWindowOpensIt()
    {
        voz::setScreenLogicalDpiOverride(120);
        ShortcutKeys keys(&host);
        keys.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        keys.setMinimumSize(790, 600);
        keys.setMaximumSize(790, 600);
        keys.layoutWidgets();
        // Read between layoutWidgets() and loadShortcutMap(), so the 2 points lost at a density of
        // 120 are pinned on the second call.
        const int title = keys.form()->lb_ShortcutKeys_title->font().pointSize();
        keys.loadShortcutMap(6);
        QCOMPARE(keys.form()->lb_ShortcutKeys_title->font().pointSize(), title - 2);
        QCOMPARE(keys.form()->scrollArea_ShortKeysScrollBar->geometry(), QRect(0, 0, 760, 545));
        keys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        QVERIFY(keys.form()->scrollArea_ShortKeysScrollBar->verticalScrollBar()->isVisible());
        useLanguage(QStringLiteral("German"));
        QVERIFY(keys.form()->lb_ShortcutKeys_title->text() != QLatin1String("Shortcut Keys"));
        QCOMPARE(keys.pictureLanguage(), QStringLiteral("de"));
        saveScreenshot(keys, QStringLiteral("shortcut_keys_German.png"));
        keys.close();
    }
    // ------------------------------------------------------------ splash

    // The strip is a real animation that plays once per start; the splash
    // starts it again at each end, so it keeps moving until it is deleted.
    void splashStripRestartsAtItsEnd()
    {
        // Created on the heap because the test deletes it halfway, to check what happens after its
        // end.
        auto *splash = new SplpshScreen();
        QMovie *movie = splash->loadingMovie();
        QVERIFY(movie->isValid());
        QCOMPARE(movie->format(), QByteArray("gif"));
        QVERIFY(movie->frameCount() > 1);
        // Zero means that the file asks for no repeats, so the movie really finishes and any
        // further round comes from the splash.
        QCOMPARE(movie->loopCount(), 0);
        QCOMPARE(splash->findChild<QLabel *>(QStringLiteral("label_2"))->movie(), movie);
        QVERIFY(!splash->findChild<QLabel *>(QStringLiteral("label"))->pixmap()->isNull());
        QVERIFY(splash->testAttribute(Qt::WA_TranslucentBackground));
        // Drawn in software, so that its creation does not set up OpenGL;
        // windows made after it can still host OpenGL views.
        QCOMPARE(splash->windowHandle()->surfaceType(), QSurface::RasterSurface);
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets));
        QWidget later;
        // winId() forces the native window into being. Until then windowHandle() would be null and
        // there would be no surface type to read.
        later.winId();
        QCOMPARE(later.windowHandle()->surfaceType(), QSurface::RasterGLSurface);

        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QSignalSpy finished(movie, &QMovie::finished);
        // One finish could come from a single run. A second one proves that the strip was started
        // again in between.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 8000);
        QCOMPARE(movie->state(), QMovie::Running);
        QTRY_VERIFY(movie->currentFrameNumber() > 0);
        saveScreenshot(*splash, QStringLiteral("splash.png"));

        delete splash;  // the loop ends with the splash
        // Keeps the event loop turning after the deletion, so a timer or queued call still aimed
        // at the splash would surface inside this test.
        QTest::qWait(100);
    }

    // The text view reports a selection through its name-matched slot.
    void gcodeViewReportsTheSelection()
    {
        GcodeEditor editor;
        editor.textEdit()->setPlainText(QStringLiteral("G1 X10 Y20\nG1 X30"));
        // Has to be announced before the selection is made, and the test fails if the message
        // never comes. The inner quotes are those qDebug() puts around a QString.
        QTest::ignoreMessage(QtDebugMsg, "\"X10\"");
        QTextCursor cursor = editor.textEdit()->textCursor();
        // Positions 3 to 6 of "G1 X10 Y20" cover "X10". The cursor is a copy, so the view sees
        // nothing until setTextCursor() hands over the finished selection in one change.
        cursor.setPosition(3);
        cursor.setPosition(6, QTextCursor::KeepAnchor);
        editor.textEdit()->setTextCursor(cursor);
        useLanguage(QStringLiteral("German"));
        GcodeEditor german;
        QCOMPARE(german.findChild<QLabel *>()->text(), QStringLiteral("NEU"));
    }
};

// Widgets need a full QApplication, which this macro creates. The moc file is included after it
// because both Q_OBJECT classes are defined in this source file.
QTEST_MAIN(PreferenceDialogsTest)
#include "test_preference_dialogs.moc"

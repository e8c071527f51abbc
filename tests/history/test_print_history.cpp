// The print-history window under Xvfb: loading and paging the records, the
// filter pop-up clicked as a user, the sorts, the row cells, the record
// detail dialog with its stars, note and apply button, and the write-back.

#include "app/ScreenDensity.h"
#include "app/core/PrinterCatalogue.h"
#include "app/core/ProcessState.h"
#include "history/Canlendar.h"
#include "../support/AnswerModal.h"
#include "history/HistoryFilter.h"
#include "history/HistoryFilterForm.h"
#include "history/HistoryParameter.h"
#include "history/HistoryParameterForm.h"
#include "history/PrintRecordCrypto.h"
#include "history/RatePrintHistory.h"
#include "history/RatePrintHistoryForm.h"
#include "history/RatePrintList.h"
#include "history/RatePrintListForm.h"
#include "preview/QxtSpanSlider.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCursor>
#include <QHoverEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Builds a record with one entry as compact JSON. The result is still plain text: callers encrypt
// it before writing it to a file.
QByteArray record(const QString &name, int rating, const QString &material = QStringLiteral("PLA"),
                  const QString &time = QStringLiteral("1h:20m:0s"), const QString &note = QString())
{
    QJsonObject mf{{"on", name}, {"of", ".3w"}, {"mm", "ts1JA0A0XX"}, {"ssn", rating}, {"sc", note}, {"m", 0}};
    QJsonObject p{{"c", material}, {"et", time}, {"m", "ts1JA0A0XX"}, {"n", 0.4}};
    QJsonObject g{{"id", 0.2}, {"it", 1}, {"s", 2}, {"l", 0.2}, {"fl", 0.3}, {"scp", ""}};
    QJsonObject entry{{"mf", mf}, {"p", p}, {"g", g}, {"su", QJsonObject{{"s", "N"}, {"bw", 999}}},
                      {"t", QJsonObject{{"n", 210}, {"f", 999}}}};
    return QJsonDocument(QJsonObject{{"r", QJsonArray{entry}}}).toJson(QJsonDocument::Compact);
}

// Compares pixels, since a button does not tell which icon file it shows. Both pictures are drawn
// through QIcon at 18 by 17, so that scaling cannot make them differ.
bool starLit(QPushButton *star)
{
    const QImage shown = star->icon().pixmap(18, 17).toImage();
    return shown == QIcon(QStringLiteral(":/History/Resource/btn-star-full.png")).pixmap(18, 17).toImage();
}

int litStars(HistoryParameter *dialog)
{
    int lit = 0;
    for (QPushButton *star : dialog->stars())
        lit += starLit(star) ? 1 : 0;
    return lit;
}

// Clicks near the left edge, on the tick box itself. The centre, where QTest clicks by default,
// can lie beyond the end of the label on a wide box, and the click would then miss.
void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

} // namespace

// Most tests write records into an empty folder, open the window with openWindow() and then work
// its buttons. Dialogs that block are handled through answerModal(): its first function opens the
// dialog, its second one acts on it and closes it. The row, the filter and the detail dialog are
// also tested on their own, without a window.
class PrintHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadsNewestFirstAndPages();
    void emptyFolderOffersBack();
    void damagedRecordsAreLeftOutAndCounted_data();
    void damagedRecordsAreLeftOutAndCounted();
    void escapeWaitsForTheLoad();
    void rowCells_data();
    void rowCells();
    void rowSignals();
    void filterSelectAll();
    void filterCriteria();
    void filterDatesAndRange();
    void filterAppliedInTheWindow();
    void sortsFromTheHeader();
    void detailStarsNoteAndApply();
    void longStoredNoteKeepsItsOwnLength();
    void writeBackKeepsTheFilter();
    void detailSpeedInWords_data();
    void detailSpeedInWords();
    void detailDisplay_data();
    void detailDisplay();
    void detailFormLayouts();
    void screenshots();

private:
    QString folder() const { return dataFolder + QStringLiteral("/RatePrintingHistory"); }
    // The first and oldest record gets firstRating and the others their index modulo 7. With 14
    // records the ratings run 3, 1 to 6, 0, 1 to 6.
    QString writeRecords(int count, int firstRating = 3);
    // The window stays in the member of that name and is removed by cleanup(), so callers must not
    // delete the pointer.
    RatePrintHistory *openWindow(int height = 700);

    // One temporary folder serves the whole run, and init() empties the history folder inside it
    // before each test.
    QTemporaryDir data;
    // Installing a translator does not hand over ownership, so it is a member and lives as long as
    // the tests do.
    QTranslator english;
    // Closing a window can delete it. QPointer turns null when that happens, so cleanup() does not
    // delete it a second time.
    QPointer<RatePrintHistory> window;
};

void PrintHistoryTest::initTestCase()
{
    QVERIFY(data.isValid());
    // Points the program's data folder at the temporary one before a window is made, so the tests
    // work on their own records.
    dataFolder = data.path();
    // Several tests compare shown texts such as "Fail" or "APPLIED", so the language must be fixed
    // first.
    QVERIFY(english.load(QStringLiteral(":/lang/translation/English.qm")));
    QCoreApplication::installTranslator(&english);
    // Fixes the density, so sizes that depend on it, such as the 11 rows of a page, do not change
    // with the display.
    voz::setScreenLogicalDpiOverride(96);
}

// Removes what the last test left behind and makes the folder anew, as the tests count files and
// rows exactly.
void PrintHistoryTest::init()
{
    QDir(folder()).removeRecursively();
    QVERIFY(QDir().mkpath(folder()));
}

// close() only schedules the deletion, so a window that is set to delete itself is still there for
// the delete, which removes it before the next test starts.
void PrintHistoryTest::cleanup()
{
    if (window) {
        window->close();
        delete window;
    }
}

// Records named by their minute, the newest written last, rated firstRating.
QString PrintHistoryTest::writeRecords(int count, int firstRating)
{
    // The records are a minute apart and start an hour ago. Up to 60 of them stay in the past, so
    // a record rewritten during a test becomes the newest.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
    for (int i = 0; i < count; ++i) {
        const QDateTime at = start.addSecs(i * 60);
        // The finish time is shown from this file name. The record, its .txt settings and its .jpg
        // picture share the name and differ in the ending.
        const QString base = folder() + QLatin1Char('/') + at.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
        QByteArray hex;
        // QVERIFY returns without a value, which does not compile in a function that returns a
        // QString, so it gets a lambda of its own. A failure leaves just the lambda, and the
        // function goes on.
        [&] { QVERIFY(PrintRecordCrypto::encrypt(record(QStringLiteral("Part %1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                                         i == 0 ? firstRating : (i % 7)), &hex)); }();
        QFile file(base + QStringLiteral(".json"));
        [&] { QVERIFY(file.open(QIODevice::WriteOnly)); }();
        file.write(hex);
        // The data must reach the disk before the time is set. If it were still in the buffer,
        // closing the file would write it and move the modification time to now.
        file.flush();
        file.setFileTime(at, QFileDevice::FileModificationTime);
        file.close();
        // The settings file stays empty, as the tests look at its path and not at its content.
        QFile setting(base + QStringLiteral(".txt"));
        [&] { QVERIFY(setting.open(QIODevice::WriteOnly)); }();
        // The size matters: rowSignals() checks that the picture handed on still measures 60 by
        // 60.
        QImage picture(60, 60, QImage::Format_RGB32);
        picture.fill(QColor(92, 188, 202));
        picture.save(base + QStringLiteral(".jpg"), "JPG");
    }
    return folder();
}

RatePrintHistory *PrintHistoryTest::openWindow(int height)
{
    window = new RatePrintHistory(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The printer models must be in place before initial(), which reads the records and builds
    // their rows.
    window->printerModels = voz::loadBuiltInPrinterModels();
    window->move(10, 10);
    // The records are loaded when this returns, so tests can read the rows at once. Events are
    // handled during the load, which escapeWaitsForTheLoad() makes use of.
    window->initial(1300, height);
    return window;
}

// Walks through a list of 35 records with the page strip and the two page buttons, and tries each
// button at the end where it has nowhere to go.
void PrintHistoryTest::loadsNewestFirstAndPages()
{
    writeRecords(35);
    RatePrintHistory *w = openWindow(700);
    Ui::RatePrintHistory *f = w->form();
    QCOMPARE(w->pageRows(), 11);
    QCOMPARE(w->listedRows().size(), 35);
    // 35 rows at 11 a page make three full pages and a fourth with the last 2.
    QCOMPARE(w->pages(), 4);
    QCOMPARE(w->listedRows().first()[HistoryRows::Name], QStringLiteral("Part 35"));
    // Page 0 of the stack is the list, and page 1 is the message that nothing was found.
    QCOMPARE(f->stackedWidget->currentIndex(), 0);
    QCOMPARE(f->listWidget_Preview->count(), 11);
    QVERIFY(f->btn_NextPage->isVisible() && f->btn_NextPage->isEnabled());
    QVERIFY(!f->btn_PreviousPage->isEnabled());

    f->btn_PreviousPage->click();   // nothing before page 1
    QCOMPARE(w->page(), 1);
    // The strip has a cell for each page, so row 3 is page 4, even if its cell were empty.
    const QModelIndex fourth = f->listView->model()->index(3, 0);
    QTest::mouseClick(f->listView->viewport(), Qt::LeftButton, {}, f->listView->visualRect(fourth).center());
    QCOMPARE(w->page(), 4);
    QCOMPARE(f->listWidget_Preview->count(), 2);
    // The second row on the last page is the last of the 35, and so the oldest record.
    auto *last = qobject_cast<RatePrintList *>(f->listWidget_Preview->itemWidget(f->listWidget_Preview->item(1)));
    QCOMPARE(last->form()->lbl_Name->text(), QStringLiteral("Part 01"));
    QVERIFY(!f->btn_NextPage->isEnabled());
    // The button is disabled on the last page, so this click must change nothing.
    f->btn_NextPage->click();
    QCOMPARE(w->page(), 4);
    f->btn_PreviousPage->click();
    QCOMPARE(w->page(), 3);
    QCOMPARE(f->listWidget_Preview->count(), 11);
}

// With no records there is no filter to correct, so BACK is offered without TRY AGAIN, and it
// leaves the window by sending quit.
void PrintHistoryTest::emptyFolderOffersBack()
{
    RatePrintHistory *w = openWindow();
    QSignalSpy quit(w, &RatePrintHistory::quit);
    QCOMPARE(w->form()->stackedWidget->currentIndex(), 1);
    QCOMPARE(w->form()->lbl_notFound->text(), QStringLiteral("No matching records found"));
    QVERIFY(w->form()->btn_Back->isVisible());
    QVERIFY(!w->form()->btn_TryAgain->isVisible());
    w->form()->btn_Back->click();
    QCOMPARE(quit.count(), 1);
}

// Record files damaged in the ways a disk or a copy damages them: none
// becomes a row without a name; the user is told once how many were left
// out, and the files stay as they were.
void PrintHistoryTest::damagedRecordsAreLeftOutAndCounted_data()
{
    QTest::addColumn<int>("good");
    QTest::newRow("among good records") << 3;
    QTest::newRow("nothing else") << 0;
}

// Places nine unreadable files beside the good ones and checks that one message gives their
// number, that the good rows are listed, and that a second load of the same window is silent.
void PrintHistoryTest::damagedRecordsAreLeftOutAndCounted()
{
    QFETCH(int, good);
    writeRecords(good);
    QByteArray hex;
    // One sound record is encrypted first, and the first three kinds of damage are made from its
    // hex text.
    QVERIFY(PrintRecordCrypto::encrypt(record(QStringLiteral("Damaged"), 4), &hex));
    auto encrypted = [](const QByteArray &json) {
        QByteArray out;
        [&] { QVERIFY(PrintRecordCrypto::encrypt(json, &out)); }();
        return out;
    };
    QByteArray badDigit = hex;
    badDigit[10] = 'g';
    // The first five spoil the stored bytes themselves. The other four decrypt to valid JSON whose
    // structure or types do not fit, so they have to be found after decryption.
    const QList<QByteArray> damaged = {
        hex.left(hex.size() / 2),                                    // half a record
        hex.left(hex.size() - 1),                                    // its last digit cut
        badDigit,                                                    // a digit that is none
        QByteArray::fromHex("8be1c3047a9f00d2e55b3c1f9a70c6e4ffee"), // random bytes
        QByteArray(),                                                // empty
        encrypted(R"({"r":{"mf":{"on":"x"}}})"),                     // "r" no array
        encrypted(R"({"r":[{"mf":"x","p":{"c":"PLA"}}]})"),          // "mf" no object
        encrypted(R"({"r":[{"mf":{"on":7,"ssn":3}}]})"),             // a number for a name
        encrypted(R"({"r":[{"p":{"c":"PLA"}}]})"),                   // no "mf" at all
    };
    // The names follow the pattern of real records with the year 2001, so the files are told apart
    // by their content and not by an odd name.
    for (int i = 0; i < damaged.size(); ++i) {
        QFile file(folder() + QStringLiteral("/2001_01_01_00_00_%1.json").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged[i]);
    }

    // Every message box the window puts up is read and closed.
    QStringList told;
    // The message box is modal and may hold up the code that opened it, so a timer reads and
    // closes it. It is declared after told, which its function writes to, and is therefore
    // destroyed before it.
    QTimer reader;
    reader.setInterval(20);
    connect(&reader, &QTimer::timeout, [&told] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // One picture is enough, so it is taken at the first box alone.
            if (told.isEmpty()) {
                const QString shots = QStringLiteral(VOZ_APP_DIR "/../screenshots");
                QDir().mkpath(shots);
                box->grab().save(shots + "/history_unreadable_records.png");
            }
            told << box->text();
            box->accept();
        }
    });
    reader.start();
    RatePrintHistory *w = openWindow();
    // Waits, because the box may come after openWindow() has returned. The list must hold exactly
    // one text, so a message for each file would fail here.
    QTRY_COMPARE(told, QStringList{QStringLiteral("Print records that could not be read and are not listed: %1")
                                       .arg(damaged.size())});
    QCOMPARE(w->listedRows().size(), good);
    for (const HistoryEntryTexts &row : w->listedRows())
        QVERIFY(row[HistoryRows::Name].startsWith(QLatin1String("Part ")));
    QCOMPARE(w->form()->stackedWidget->currentIndex(), good ? 0 : 1);
    // The damaged files must still be in the folder beside the good ones: nothing was deleted.
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.json")}).size(), good + damaged.size());

    // A reload of the same window (after a rating write-back) says nothing new.
    told.clear();
    // Loads the same window again. The damaged files are still there, but they were reported once
    // already.
    w->initial(1300, 700);
    QVERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    QVERIFY(told.isEmpty());
}

// Tries to leave the window while it is loading and again afterwards. The first try must be
// ignored and the second must quit once.
void PrintHistoryTest::escapeWaitsForTheLoad()
{
    writeRecords(12);
    // Made by hand, because openWindow() returns after the load and the key has to come during it.
    // The window is not set to delete itself either, so it can still be asked at the end whether
    // it is visible.
    window = new RatePrintHistory(nullptr);
    QSignalSpy quit(window.data(), &RatePrintHistory::quit);
    bool stayedOpen = false;
    // With no delay the timer fires as soon as initial() handles events, which is in the middle of
    // the load.
    QTimer::singleShot(0, window.data(), [&] {
        QVERIFY(window->isLoading());
        QTest::keyClick(window.data(), Qt::Key_Escape);
        window->close();
        stayedOpen = window->isVisible();
    });
    window->initial(1300, 700);
    // The flag starts as false, so the test also fails if the timer did not run before initial()
    // returned.
    QVERIFY(stayedOpen);
    QCOMPARE(quit.count(), 0);
    QTest::keyClick(window.data(), Qt::Key_Escape);
    QCOMPARE(quit.count(), 1);
    QVERIFY(!window->isVisible());
}

// An empty tip or word means that the row shows none. The word takes the place of the stars when
// there is no star rating.
void PrintHistoryTest::rowCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("fullStars");
    QTest::addColumn<QString>("word");
    const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
    // A name of 20 characters is shown whole and needs no tip. The next row has 21: the first 20
    // and "..." are shown, and the tip carries the full name.
    QTest::newRow("20 whole") << twenty << "3" << twenty << QString() << 3 << QString();
    QTest::newRow("21 cut") << twenty + "u" << "5" << twenty + "..." << twenty + "u" << 5 << QString();
    // Tags in a name must appear as typed, and therefore the label is held to plain text below.
    QTest::newRow("fail") << "<b>bold</b>" << "0" << "<b>bold</b>" << QString() << 0 << "Fail";
    QTest::newRow("unrated -999") << "x" << "-999" << "x" << QString() << 0 << "Unrated";
    QTest::newRow("unrated 6") << "x" << "6" << "x" << QString() << 0 << "Unrated";
    // An empty code counts as a failed print, as it does in the filter.
    QTest::newRow("empty code") << "x" << "" << "x" << QString() << 0 << "Fail";
}

void PrintHistoryTest::rowCells()
{
    QFETCH(QString, name);
    QFETCH(QString, rating);
    QFETCH(QString, shownName);
    QFETCH(QString, tip);
    QFETCH(int, fullStars);
    QFETCH(QString, word);
    RatePrintList row;
    // The first argument chooses between a record row and, when true, the header row with its sort
    // buttons.
    row.setMode(false, 1200);
    // There is no such file. The finish time passed in below is empty too, so the date shown has
    // to come from this path.
    const QString path = folder() + QStringLiteral("/2019_05_07_14_03_59.json");
    row.fillRow({name, "Vorevoz nano", "PLA", "1h:0m:0s", "", rating, path, ""});
    row.show();
    Ui::RatePrintList *f = row.form();
    QCOMPARE(f->lbl_Name->text(), shownName);
    QCOMPARE(f->lbl_Name->textFormat(), Qt::PlainText);
    QCOMPARE(f->lbl_Name->toolTip(), tip);
    QCOMPARE(f->lbl_Finishedat->text(), QStringLiteral("2019/05/07 14:03"));
    QCOMPARE(f->lbl_notStar->isVisible(), !word.isEmpty());
    if (!word.isEmpty())
        QCOMPARE(f->lbl_notStar->text(), word);
    // Pixmaps cannot be compared by content, so both sides are turned into images.
    const QImage full = QPixmap(QStringLiteral(":/History/Resource/btn-star-full.png")).toImage();
    int lit = 0;
    for (QLabel *star : {f->lbl_Star, f->lbl_Star_2, f->lbl_Star_3, f->lbl_Star_4, f->lbl_Star_5})
        lit += star->isVisible() && star->pixmap()->toImage() == full ? 1 : 0;
    QCOMPARE(lit, fullStars);
}

// Checks what a record row sends to the window on its detail and copy buttons, and then that each
// header button sends its own code.
void PrintHistoryTest::rowSignals()
{
    writeRecords(1);
    // Cutting five characters removes ".json" and leaves the name shared by the record, the
    // settings and the picture.
    const QString base = QDir(folder()).entryList({"*.json"}).first().chopped(5);
    RatePrintList row;
    row.fillRow({"n", "", "", "", "", "3", folder() + "/" + base + ".json", ""});
    // The three receivers write into one list, so it shows the order of the signals and not just
    // that they came.
    QStringList order;
    QString sentPath;
    connect(&row, &RatePrintList::getImage, [&](QPixmap p) {
        order << "image";
        QVERIFY(!p.isNull());
        // The detail gets the whole picture, not the cell's small copy.
        QCOMPARE(p.size(), QSize(60, 60));
    });
    const QPixmap *cell = row.form()->lbl_Preview->pixmap();
    QVERIFY(cell && !cell->isNull());
    connect(&row, &RatePrintList::getFileName, [&](QString p) { order << "file"; sentPath = p; });
    connect(&row, &RatePrintList::slicingSetting, [&](QVector<_SliceParaHistory_t> s) {
        order << "settings";
        QCOMPARE(s.size(), 1);
    });
    QVector<QString> applied;
    connect(&row, &RatePrintList::h_ParaSetting, [&](QVector<QString> p) { applied = p; });
    // A second press must send the same three signals again, so nothing may be used up by the
    // first.
    row.form()->btn_Detail->click();
    row.form()->btn_Detail->click();
    QCOMPARE(order, (QStringList{"image", "file", "settings", "image", "file", "settings"}));
    QCOMPARE(sentPath, folder() + "/" + base + ".txt");
    // The copy button sends the path of the settings file as the single item of a list.
    row.form()->btn_Copy->click();
    QCOMPARE(applied, QVector<QString>{folder() + "/" + base + ".txt"});

    RatePrintList header;
    header.setMode(true, 1200);
    QSignalSpy codes(&header, &RatePrintList::CallbackDownName);
    QSignalSpy filter(&header, &RatePrintList::CallbackFilter);
    Ui::RatePrintList *f = header.form();
    // The buttons stand here in the order of their codes, 0 for btn_UpName to 11 for
    // btn_DownRating, which is what the loop below relies on. The sorts use the same numbers:
    // btn_DownName sends 1, which sorts names upwards.
    for (QPushButton *b : {f->btn_UpName, f->btn_DownName, f->btn_UpPrinter, f->btn_DownPrinter, f->btn_UpMaterial,
                           f->btn_DownMaterial, f->btn_UpFinishedat, f->btn_DownFinishedat, f->btn_UpPrintTime,
                           f->btn_DownPrintTime, f->btn_UpRating, f->btn_DownRating})
        b->click();
    QCOMPARE(codes.count(), 12);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(codes.at(i).first().toInt(), i);
    f->btn_Filter->click();
    // This button must send neither signal: the filter count stays at 1 and the code count at 12.
    f->pushButton->click();
    QCOMPARE(filter.count(), 1);
    QCOMPARE(codes.count(), 12);
}

// Checks that Select All and the single boxes keep in step, and what the sections report to the
// filter.
void PrintHistoryTest::filterSelectAll()
{
    HistoryFilter filter;
    filter.initFilter();
    filter.show();
    Ui::HistoryFilter *f = filter.form();
    // A section with everything ticked reports the single word "All" and not the list of its
    // values.
    QCOMPARE(filter.getRatings(), QStringList{"All"});
    QCOMPARE(filter.getPrinters(), QStringList{"All"});
    QCOMPARE(filter.getMaterials(), QStringList{"All"});
    // Opens the sections first, as the mouse clicks below need boxes that are shown.
    filter.form()->btn_Rating->click();
    filter.form()->btn_Printer->click();
    QVERIFY(f->widget_rating->isVisible());

    clickBox(f->checkBox_3);   // one star box off: Select All follows
    QVERIFY(!f->r_checkBox_all->isChecked());
    // The list has the values of the boxes still ticked. The Unrated box gives two codes, 999 and
    // 6.
    QCOMPARE(filter.getRatings(), (QStringList{"5", "4", "2", "1", "0", "999", "6"}));
    clickBox(f->checkBox_3);   // the last one back on
    QVERIFY(f->r_checkBox_all->isChecked());
    clickBox(f->r_checkBox_all);   // Select All off clears the section
    QVERIFY(!f->checkBox->isChecked() && !f->checkBox_7->isChecked());
    QCOMPARE(filter.getRatings(), QStringList());
    clickBox(f->checkBox_7);
    QCOMPARE(filter.getRatings(), (QStringList{"999", "6"}));
    // This box was ticked after the Unrated one, but its 0 comes first: the list follows the order
    // of the boxes, not of the clicks.
    clickBox(f->checkBox_6);
    QCOMPARE(filter.getRatings(), (QStringList{"0", "999", "6"}));

    QCheckBox *wisp = nullptr;
    // The box is looked up by its label. The label has no blank at its end, although one of the
    // two names the box stands for has.
    for (QCheckBox *b : f->widget_printer->findChildren<QCheckBox *>())
        if (b->text() == QLatin1String("Vorevoz wispTrail"))
            wisp = b;
    QVERIFY(wisp);
    // One click on the fully ticked section clears it, so that the next click leaves a single
    // printer.
    clickBox(f->p_checkBox_all);
    clickBox(wisp);
    // One box gives the name with and without the blank at the end, because the filter compares
    // printers exactly.
    QCOMPARE(filter.getPrinters(), (QStringList{"Vorevoz wispTrail ", "Vorevoz wispTrail"}));
}

void PrintHistoryTest::filterCriteria()
{
    HistoryFilter filter;
    filter.initFilter();
    QCOMPARE(filter.getText(), QString());
    // The dates start with a range of a week that ends today.
    QCOMPARE(filter.getFinishDates(),
             (QList<QDate>{QDate::currentDate().addDays(-7), QDate::currentDate()}));
    QCOMPARE(filter.getElapsedHours(), (QList<int>{0, 24}));
    QxtSpanSlider *slider = filter.form()->horizontalSlider_fiter;
    // Short of 24 the label shows the range in hours. A lower end of 24 in the next step, with no
    // width to the range, is shown as "All".
    slider->setSpan(0, 23);
    QCOMPARE(filter.form()->lbl_RangeValue->text(), QStringLiteral("0 ~ 23h"));
    QCOMPARE(filter.getElapsedHours(), (QList<int>{0, 23}));
    slider->setSpan(24, 24);
    QCOMPARE(filter.form()->lbl_RangeValue->text(), QStringLiteral("All"));
    // Zero is a valid upper bound and must not be taken for a value that is not set.
    slider->setSpan(0, 0);
    QCOMPARE(filter.getElapsedHours(), (QList<int>{0, 0}));
    // A narrow range is set first, so that the reset by the language change can be seen: the range
    // goes back to 0 to 24 and the label to "All".
    slider->setSpan(3, 12);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&filter, &change);
    QCOMPARE(filter.form()->lbl_RangeValue->text(), QStringLiteral("All"));
    QCOMPARE(filter.getElapsedHours(), (QList<int>{0, 24}));
    QCOMPARE(filter.languageLocale(), QLocale(QLocale::English, QLocale::UnitedStates));
}

// Opens the two date pickers in turn. Escape and CANCEL must leave the range as it was, and
// picking a day must take effect at once.
void PrintHistoryTest::filterDatesAndRange()
{
    HistoryFilter filter;
    filter.initFilter();
    filter.show();
    // The start picker opens on a week ago and keeps that day on Escape.
    QVERIFY(answerModal<Canlendar>([&] { filter.form()->btn_Finish_First->click(); }, [](Canlendar *picker) { QTest::keyClick(picker, Qt::Key_Escape); }));
    const QDate weekAgo = QDate::currentDate().addDays(-7);
    QCOMPARE(filter.getFinishDates().first(), weekAgo);
    // The button shows the day, the short month name and the year, built here from the same date
    // so that the test does not depend on when it runs.
    QCOMPARE(filter.form()->btn_Finish_First->text(),
             QStringLiteral("%1 %2 %3").arg(weekAgo.day()).arg(QDate::shortMonthName(weekAgo.month())).arg(weekAgo.year()));
    // The end picker left with Escape picks nothing; CANCEL on the start picker neither.
    QVERIFY(answerModal<Canlendar>([&] { filter.form()->btn_Finish_Second->click(); }, [](Canlendar *picker) { QTest::keyClick(picker, Qt::Key_Escape); }));
    QVERIFY(answerModal<Canlendar>([&] { filter.form()->btn_Finish_First->click(); }, [](Canlendar *picker) { picker->form()->pushButton->click(); }));
    QCOMPARE(filter.getFinishDates(), (QList<QDate>{weekAgo, QDate::currentDate()}));
    // A day picked in the calendar closes the picker at once.
    const QDate picked = QDate::currentDate().addDays(-2);
    // Setting the selected date stands in for a click on a day. No button is pressed after it, so
    // the picker has to close by itself.
    QVERIFY(answerModal<Canlendar>([&] { filter.form()->btn_Finish_Second->click(); }, [picked](Canlendar *picker) { picker->form()->calendarWidget->setSelectedDate(picked); }));
    QCOMPARE(filter.getFinishDates().last(), picked);
}

// Filters the same window several times. The dialog opens each time with the choices last
// confirmed, so each step starts from the one before it.
void PrintHistoryTest::filterAppliedInTheWindow()
{
    writeRecords(30);
    RatePrintHistory *w = openWindow(700);
    QCOMPARE(w->pages(), 3);
    // Only Unrated: ratings 6 (and 999) pass.
    QVERIFY(answerModal<HistoryFilter>([&] { w->headerRow()->form()->btn_Filter->click(); }, [](HistoryFilter *filter) {
        Ui::HistoryFilter *f = filter->form();
        // Opens the rating section, clears it through Select All and then ticks the Unrated box
        // alone.
        f->btn_Rating->click();
        clickBox(f->r_checkBox_all);
        clickBox(f->checkBox_7);
        f->btn_ok->click();
    }));
    QCOMPARE(w->matchingRows().size(), 4);   // parts 7, 14, 21, 28 are rated 6
    QCOMPARE(w->pages(), 1);
    // With a single page there is nothing to turn to, so the button is hidden and not merely
    // disabled.
    QVERIFY(!w->form()->btn_NextPage->isVisible());
    QCOMPARE(w->form()->listWidget_Preview->count(), 4);
    // Text "part 1" with all ratings again: parts 10 to 19.
    QVERIFY(answerModal<HistoryFilter>([&] { w->headerRow()->form()->btn_Filter->click(); }, [](HistoryFilter *filter) {
        Ui::HistoryFilter *f = filter->form();
        // Just the Unrated box is ticked from the step before, so one click on Select All brings
        // back all the ratings.
        clickBox(f->r_checkBox_all);
        QTest::keyClicks(f->lne_TextContainsValue, QStringLiteral("part 1"));
        f->btn_ok->click();
    }));
    QCOMPARE(w->matchingRows().size(), 10);
    QCOMPARE(w->pages(), 1);
    // Nothing matches: the not-found page, TRY AGAIN and BACK.
    QVERIFY(answerModal<HistoryFilter>([&] { w->headerRow()->form()->btn_Filter->click(); }, [](HistoryFilter *filter) {
        // Replaces the text left from the last filter. Typing would have added to "part 1".
        filter->form()->lne_TextContainsValue->setText(QStringLiteral("nothing like it"));
        filter->form()->btn_ok->click();
    }));
    QCOMPARE(w->form()->stackedWidget->currentIndex(), 1);
    QVERIFY(w->form()->btn_TryAgain->isVisible());
    // After a filter without a match, BACK returns to the list. In a folder without records the
    // same button leaves the window.
    w->form()->btn_Back->click();
    QCOMPARE(w->form()->stackedWidget->currentIndex(), 0);
    // CANCEL keeps what was there.
    QVERIFY(answerModal<HistoryFilter>([&] { w->form()->btn_TryAgain->click(); }, [](HistoryFilter *filter) { filter->form()->btn_cancel->click(); }));
    // BACK changed the page shown and not the filter, so the empty result is still in place after
    // CANCEL.
    QCOMPARE(w->matchingRows().size(), 0);
}

// Sorts from the header buttons, checking the list behind the window and the row widget on the
// page, and then presses a second button while the first sort is still at work.
void PrintHistoryTest::sortsFromTheHeader()
{
    writeRecords(14);
    RatePrintHistory *w = openWindow(700);
    Ui::RatePrintList *header = w->headerRow()->form();
    // Sends code 11, which sorts the ratings upwards. Of the 14 records part 08 has index 7 and so
    // the rating 0, which puts it first.
    header->btn_DownRating->click();
    // Reads the rating from the row widget, to show that the page was built anew and not just the
    // list sorted.
    auto shownRating = [w](int i) {
        auto *row = qobject_cast<RatePrintList *>(w->form()->listWidget_Preview->itemWidget(w->form()->listWidget_Preview->item(i)));
        return row->entries().first().mf.ssn;
    };
    QCOMPARE(w->listedRows().first()[HistoryRows::RatingCode], QStringLiteral("0"));
    QCOMPARE(shownRating(0), 0);
    header->btn_UpRating->click();
    QCOMPARE(w->listedRows().first()[HistoryRows::RatingCode], QStringLiteral("6"));
    QCOMPARE(w->page(), 1);
    // A press while a sort's page is being built is dropped.
    int pressesSeen = 0;
    // The timer fires while btn_UpName's click is still being handled, because events are
    // processed as the page is built.
    QTimer::singleShot(0, w, [&] {
        header->btn_DownName->click();
        ++pressesSeen;
    });
    header->btn_UpName->click();
    // Shows that the second press did fall within the first. Had it come later, the count would
    // still be 0 here and the check on the order would prove nothing.
    QCOMPARE(pressesSeen, 1);
    QCOMPARE(w->listedRows().first()[HistoryRows::Name], QStringLiteral("Part 14"));
}

// Follows one record through the detail dialog: hovering over and setting the stars, the note's
// limit, applying the settings, and the write-back when the dialog closes. Then it opens the
// record again without a change and leaves the window.
void PrintHistoryTest::detailStarsNoteAndApply()
{
    writeRecords(3, 3);
    RatePrintHistory *w = openWindow(700);
    auto rowAt = [w](int i) {
        return qobject_cast<RatePrintList *>(w->form()->listWidget_Preview->itemWidget(w->form()->listWidget_Preview->item(i)));
    };
    // The newest record is on top, so row 2 of 3 is part 01, the one that writeRecords() gives the
    // first rating.
    RatePrintList *row = rowAt(2);
    QCOMPARE(row->entries().first().mf.ssn, 3);
    // Kept as text, because the write-back reloads the list and the record then has another place
    // in it.
    const QString recordPath = w->listedRows().at(2)[HistoryRows::RecordPath];
    QString settingPath = recordPath;
    settingPath.replace(QStringLiteral(".json"), QStringLiteral(".txt"));

    int applyMs = -1;
    QString applyingText;
    QVERIFY(answerModal<HistoryParameter>([&] { row->form()->btn_Detail->click(); }, [&](HistoryParameter *d) {
        Ui::HistoryParameter *f = d->form();
        QCOMPARE(litStars(d), 3);
        QHoverEvent move(QEvent::HoverMove, QPointF(5, 5), QPointF(0, 0));
        QApplication::sendEvent(f->widget_Rating, &move);   // the first event installs the star filters
        // Hovering previews a rating: the fifth star lights all five, and leaving it goes back to
        // the 3 that are set.
        QApplication::sendEvent(f->btn_RatingStar5, &move);
        QCOMPARE(litStars(d), 5);
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(5, 5));
        QApplication::sendEvent(f->btn_RatingStar5, &leave);
        QCOMPARE(litStars(d), 3);
        // A click sets the rating, so when the mouse leaves this time, 4 stars stay lit.
        f->btn_RatingStar4->click();
        QApplication::sendEvent(f->btn_RatingStar4, &leave);
        QCOMPARE(litStars(d), 4);
        QCOMPARE(d->currentRating(), 4);

        // The note: 200 characters at most for new input.
        f->btn_RatingNote->click();
        QVERIFY(f->widget_NoteEdit->isVisible());
        // Starts 10 characters below the limit, so that the text inserted next fits in part.
        f->textEdit_Note->setPlainText(QString(190, QLatin1Char('a')));
        QTextCursor end = f->textEdit_Note->textCursor();
        end.movePosition(QTextCursor::End);
        f->textEdit_Note->setTextCursor(end);
        // Of these 30 characters the first 10 fit. The insertion is cut at the limit and not
        // refused as a whole.
        f->textEdit_Note->insertPlainText(QStringLiteral("0123456789ABCDEFGHIJ0123456789"));
        QCOMPARE(f->textEdit_Note->toPlainText(), QString(190, QLatin1Char('a')) + QStringLiteral("0123456789"));
        // Cutting the text must not throw the cursor back to the start. It stays at the end, at
        // 200.
        QCOMPARE(f->textEdit_Note->textCursor().position(), 200);
        QTest::keyClick(f->textEdit_Note, Qt::Key_X);
        QCOMPARE(f->textEdit_Note->toPlainText().size(), 200);
        QVERIFY(d->noteChanged);

        QElapsedTimer clock;
        clock.start();
        // Reads the button 100 ms into the click that follows. This works because the click keeps
        // handling events while it waits.
        QTimer::singleShot(100, [&] { applyingText = f->btn_copy->text(); });
        f->btn_copy->click();
        applyMs = int(clock.elapsed());
        // When the click returns, after at least a second, the button has its final text and
        // cannot be pressed again.
        QCOMPARE(f->btn_copy->text(), QStringLiteral("APPLIED"));
        QVERIFY(!f->btn_copy->isEnabled());
        f->btn_ok->click();
    }));
    QCOMPARE(applyingText, QStringLiteral("APPLYING"));
    QVERIFY2(applyMs >= 1000, qPrintable(QString::number(applyMs)));
    // The window remembers the settings file that was applied, which has the record's name with
    // .txt in place of .json.
    QCOMPARE(w->copiedSettingPath, settingPath);
    // The record now holds the new stars and the note, and the list was reloaded.
    const QVector<_SliceParaHistory_t> stored = SliceParaHistory::parseRecord(decryptJsonFile(recordPath));
    // Read from the file and not from the window, to show that the change reached the disk.
    QCOMPARE(stored.first().mf.ssn, 4);
    QCOMPARE(stored.first().mf.sc.size(), 200);
    // The rewritten record is now the newest one.
    QCOMPARE(w->listedRows().at(0)[HistoryRows::RecordPath], recordPath);
    QCOMPARE(w->listedRows().at(0)[HistoryRows::RatingCode], QStringLiteral("4"));

    // Opened and closed unchanged: nothing is written and the mark stays.
    QFile file(recordPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The reload moved the record to the top, so its row is fetched again at index 0 and the
    // earlier row pointer is no longer used.
    RatePrintList *again = rowAt(0);
    QVERIFY(answerModal<HistoryParameter>([&] { again->form()->btn_Detail->click(); }, [](HistoryParameter *d) {
        d->form()->btn_RatingStar4->click();   // the stored rating again
        QTest::keyClick(d, Qt::Key_Escape);
    }));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    // A visit without pressing apply must not clear the settings chosen before.
    QCOMPARE(w->copiedSettingPath, settingPath);

    QSignalSpy quit(w, &RatePrintHistory::quit);
    QString pathAtQuit;
    // Reads the path while quit is being sent, which is when a receiver needs it. A path set or
    // cleared around the signal would show here.
    connect(w, &RatePrintHistory::quit, [&] { pathAtQuit = w->copiedSettingPath; });
    w->form()->btn_Close->click();
    QCOMPARE(quit.count(), 1);
    QCOMPARE(pathAtQuit, settingPath);
}

// A note stored longer than 200 characters (by an earlier version, or a
// record edited by hand) is shown and kept whole. Its own length is its
// limit: typing cannot make it longer, and what the user takes away makes
// room again, up to that length.
void PrintHistoryTest::longStoredNoteKeepsItsOwnLength()
{
    // The note has 250 characters, 50 more than new input may have. It ends in digits, so a lost
    // or changed end can be seen.
    const QString stored = QString(240, QLatin1Char('n')) + QStringLiteral("0123456789");
    const QString base = folder() + QStringLiteral("/2020_01_02_03_04_05");
    QByteArray hex;
    // The files are made by hand because writeRecords() has no parameter for the note.
    QVERIFY(PrintRecordCrypto::encrypt(record(QStringLiteral("Long note"), 3, QStringLiteral("PLA"),
                                              QStringLiteral("1h:20m:0s"), stored),
                                       &hex));
    QFile file(base + QStringLiteral(".json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(hex);
    file.close();
    QFile setting(base + QStringLiteral(".txt"));
    QVERIFY(setting.open(QIODevice::WriteOnly));
    setting.close();
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QVERIFY(picture.save(base + QStringLiteral(".jpg"), "JPG"));

    RatePrintHistory *w = openWindow(700);
    QCOMPARE(w->listedRows().size(), 1);
    auto *row = qobject_cast<RatePrintList *>(
        w->form()->listWidget_Preview->itemWidget(w->form()->listWidget_Preview->item(0)));
    QVERIFY(row);
    // The result to expect: the first 245 characters and the five typed ones that fit, 250 again.
    const QString edited = stored.left(245) + QStringLiteral("ABCDE");
    // The states are collected here and compared after the dialog has closed. A failed QCOMPARE
    // inside the function would return before btn_ok is pressed.
    QStringList shown;
    QVERIFY(answerModal<HistoryParameter>([&] { row->form()->btn_Detail->click(); }, [&](HistoryParameter *d) {
        Ui::HistoryParameter *f = d->form();
        QTextEdit *note = f->textEdit_Note;
        shown << note->toPlainText() << (d->noteChanged ? "changed" : "unchanged");
        QTest::mouseClick(f->btn_RatingNote, Qt::LeftButton);
        QTextCursor end = note->textCursor();
        end.movePosition(QTextCursor::End);
        note->setTextCursor(end);
        // The note is at its own limit of 250, so these keys must do nothing, and input that is
        // refused must not mark the note as changed.
        QTest::keyClicks(note, QStringLiteral("xyz"));
        shown << note->toPlainText() << (d->noteChanged ? "changed" : "unchanged");
        // Five taken away, eight typed: five of them fit.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(note, Qt::Key_Backspace);
        // Deleting five characters made room up to 250 again, so "ABCDE" goes in and "FGH" is
        // refused.
        QTest::keyClicks(note, QStringLiteral("ABCDEFGH"));
        shown << note->toPlainText() << QString::number(note->textCursor().position());
        // Closes the note editor first, then the dialog, which writes the edited note back.
        QTest::mouseClick(f->btn_NoteEdit, Qt::LeftButton);
        f->btn_ok->click();
    }));
    QCOMPARE(shown, (QStringList{stored, "unchanged", stored, "unchanged", edited, "250"}));
    const QVector<_SliceParaHistory_t> kept = SliceParaHistory::parseRecord(decryptJsonFile(base + ".json"));
    // value(0) gives an empty entry if the record cannot be read, so the comparison fails without
    // reading past the end.
    QCOMPARE(kept.value(0).mf.sc, edited);
}

// A write-back reloads the records. The filter set before it must still hold for the reloaded
// list.
void PrintHistoryTest::writeBackKeepsTheFilter()
{
    writeRecords(30);
    RatePrintHistory *w = openWindow(700);
    QVERIFY(answerModal<HistoryFilter>([&] { w->headerRow()->form()->btn_Filter->click(); }, [](HistoryFilter *filter) {
        // The search runs over the names, and "part 2" finds parts 20 to 29. Part 02 is written
        // with a zero and does not match.
        QTest::keyClicks(filter->form()->lne_TextContainsValue, QStringLiteral("part 2"));
        filter->form()->btn_ok->click();
    }));
    QCOMPARE(w->matchingRows().size(), 10);
    auto *row = qobject_cast<RatePrintList *>(w->form()->listWidget_Preview->itemWidget(w->form()->listWidget_Preview->item(0)));
    const int stored = row->entries().first().mf.ssn;
    // Picks a star that differs from the stored rating, as an unchanged one would not be written
    // and nothing would be reloaded.
    QVERIFY(answerModal<HistoryParameter>([&] { row->form()->btn_Detail->click(); }, [stored](HistoryParameter *d) {
        (stored == 5 ? d->form()->btn_RatingStar1 : d->form()->btn_RatingStar5)->click();
        d->form()->btn_ok->click();
    }));
    // The full list is back with its 30 records, and the filter still narrows it to 10.
    QCOMPARE(w->listedRows().size(), 30);
    QCOMPARE(w->matchingRows().size(), 10);
    QCOMPARE(w->form()->listWidget_Preview->count(), 10);
}

// A Mini printer's record keeps twice the speed its words name (the file's
// own speed on the "C0" model, the doubled one on the "A0"): the detail picked
// in the history window names it as the print's information did, and a speed
// without a word carries its unit.
void PrintHistoryTest::detailSpeedInWords_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("layer");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("shown");
    // The same 70 reads "Standard" on both Mini models here. The layer height is given as well,
    // since the words are checked for more than one height.
    QTest::newRow("Vorevoz mini w+, standard") << "ts1MW0C000" << 0.3 << 70 << "Standard";
    QTest::newRow("Vorevoz mini w+, fine layers, fast") << "ts1MW0C000" << 0.2 << 100 << "Fast";
    QTest::newRow("Vorevoz mini w, standard") << "ts1MW0A000" << 0.3 << 70 << "Standard";
    // No word fits 77, so the number appears as stored, without being halved, and with its unit.
    QTest::newRow("Vorevoz mini w+, no word") << "ts1MW0C000" << 0.3 << 77 << "77 mm/s";
    QTest::newRow("other printer, no word") << "ts1CP0A000" << 0.3 << 33 << "33 mm/s";
}

void PrintHistoryTest::detailSpeedInWords()
{
    QFETCH(QString, model);
    QFETCH(double, layer);
    QFETCH(int, speed);
    QFETCH(QString, shown);
    const QString base = folder() + QStringLiteral("/2026_01_02_03_04_05");
    // Built by hand, because record() writes no "sp" block and has no parameter for the model or
    // the layer height.
    QJsonObject mf{{"on", "cube.3w"}, {"of", ".3w"}, {"mm", model}, {"ssn", 6}, {"sc", ""}, {"m", 0}};
    QJsonObject p{{"c", "PLA"}, {"et", "0h:23m:34s"}, {"m", model}, {"n", 0.4}};
    QJsonObject g{{"id", 0.1}, {"it", 0}, {"s", 2}, {"l", layer}, {"fl", 0.3}, {"scp", ""}};
    QJsonObject sp{{"ifn", speed}, {"pn", 30}};
    QJsonObject entry{{"mf", mf}, {"p", p}, {"g", g}, {"sp", sp}, {"su", QJsonObject{{"s", "N"}, {"bw", 999}}},
                      {"t", QJsonObject{{"n", 200}, {"f", 999}}}};
    QByteArray hex;
    QVERIFY(PrintRecordCrypto::encrypt(QJsonDocument(QJsonObject{{"r", QJsonArray{entry}}}).toJson(QJsonDocument::Compact),
                                       &hex));
    QFile file(base + QStringLiteral(".json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(hex);
    file.close();
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QVERIFY(picture.save(base + QStringLiteral(".jpg"), "JPG"));

    RatePrintHistory *w = openWindow(700);
    QTRY_COMPARE(w->form()->listWidget_Preview->count(), 1);
    auto *row = qobject_cast<RatePrintList *>(w->form()->listWidget_Preview->itemWidget(w->form()->listWidget_Preview->item(0)));
    QVERIFY(row);
    // The text is copied while the dialog is open and compared once it has closed.
    QString speedText;
    QVERIFY(answerModal<HistoryParameter>([&] { row->form()->btn_Detail->click(); }, [&](HistoryParameter *d) {
        speedText = d->form()->label("lbl_SpeedValue")->text();
        d->form()->btn_ok->click();
    }));
    QCOMPARE(speedText, shown);
}

// Each row gives a fill as a fraction and the text for it, which is a word and the rounded
// percentage.
void PrintHistoryTest::detailDisplay_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("text");
    QTest::newRow("hollow") << 0.0 << "Hollow (0%)";
    QTest::newRow("almost hollow") << 0.004 << "Hollow (0%)";
    QTest::newRow("low") << 0.12 << "Low (12%)";
    // The word comes from the exact fraction and the number is rounded: 0.199999 is still "Low"
    // although it prints as 20%, while 0.2 is "Medium".
    QTest::newRow("just under 20") << 0.199999 << "Low (20%)";
    QTest::newRow("medium") << 0.2 << "Medium (20%)";
    QTest::newRow("solid") << 0.95 << "Solid (95%)";
    // Values above 1 are not cut back to 100%, and a negative one in the next row gives an empty
    // text.
    QTest::newRow("over full") << 1.5 << "Solid (150%)";
    QTest::newRow("negative") << -0.1 << "";
}

void PrintHistoryTest::detailDisplay()
{
    QFETCH(double, fraction);
    QFETCH(QString, text);
    QCOMPARE(HistoryParameter::fillDensityText(fraction), text);
    // The rest does not depend on the table, so it runs for one row instead of being repeated for
    // each.
    if (QTest::currentDataTag() != QLatin1String("hollow"))
        return;
    // A record without seam preference, rated 6, with a long note shown whole.
    HistoryParameter dialog;
    // The entry is filled in memory, without a file. Fields that are not set below keep the
    // defaults of the type.
    QVector<_SliceParaHistory_t> entries(1);
    entries[0].mf.ssn = 6;
    entries[0].mf.m = 1;
    entries[0].mf.sc = QString(250, QLatin1Char('n'));
    entries[0].p.m = QStringLiteral("FXX");
    entries[0].su.bw = 999;
    entries[0].t.f = 999;
    dialog.initial(entries, QPixmap());
    Ui::HistoryParameter *f = dialog.form();
    QCOMPARE(f->tabWidget_2->count(), 5);
    QCOMPARE(f->stackedWidget->currentIndex(), 1);
    QCOMPARE(f->tabWidget->currentIndex(), 1);
    QCOMPARE(litStars(&dialog), 0);
    QCOMPARE(f->textEdit_Note->toPlainText().size(), 250);
    // Loading a stored note into the editor must not count as an edit, or closing the dialog would
    // rewrite the record.
    QVERIFY(!dialog.noteChanged);
    QCOMPARE(dialog.currentNote().size(), 250);
    QCOMPARE(f->label("lbl_PrinterTypeValue")->text(), QStringLiteral("All"));
    QCOMPARE(f->label("lbl_TemperatureAdjustValue")->text(), QStringLiteral("0 (±°C)"));
    QCOMPARE(f->label("lbl_BrimValue")->text(), QStringLiteral("No"));
    QCOMPARE(f->label("lbl_InnerShellsValue_Pro")->text(), QStringLiteral("0 mm"));
    // Without a model name a placeholder is shown, and an unknown one is shown as it is. The list
    // treats this differently and leaves the printer empty there.
    QCOMPARE(dialog.getPrinterByModelName(QString()), QStringLiteral("--"));
    QCOMPARE(dialog.getPrinterByModelName(QStringLiteral("qq9QQ9Q9")), QStringLiteral("qq9QQ9Q9"));
}


// The record detail form's layout tree: every named layout on its widget,
// with the margins and columns the rows depend on, and no extra spacers.
void PrintHistoryTest::detailFormLayouts()
{
    HistoryParameter dialog;
    // Maps each named layout to the widget it belongs to. A layout that is added, renamed or moved
    // in the form needs its entry changed here.
    const QHash<QString, QString> owners{
        {"formLayout_2", "scrollAreaWidgetContents_4"}, {"formLayout_5", "scrollAreaWidgetContents_5"},
        {"formLayout_8", "scrollAreaWidgetContents_8"}, {"formLayout_7", "scrollAreaWidgetContents_7"},
        {"formLayout_6", "scrollAreaWidgetContents_6"}, {"gridLayout", "tab_2"},
        {"gridLayout_2", "widget_2"},   {"gridLayout_3", "widget_3"},   {"gridLayout_4", "widget_5"},
        {"gridLayout_5", "widget_6"},   {"gridLayout_10", "widget_11"}, {"gridLayout_11", "widget_12"},
        {"gridLayout_8", "widget_9"},   {"gridLayout_9", "widget_10"},  {"gridLayout_6", "widget_7"},
        {"gridLayout_7", "widget_8"},   {"verticalLayout_2", "widget_13"}, {"verticalLayout_3", "widget_14"},
        {"verticalLayout_4", "widget_15"}, {"verticalLayout_6", "widget_17"}, {"verticalLayout", "widget_18"},
        {"verticalLayout_7", "scrollAreaWidgetContents_2"}, {"verticalLayout_5", "widget_4"},
        {"horizontalLayout", "widget_Rating"}, {"horizontalLayout_2", "widget_16"},
        {"horizontalLayout_3", "widget_RatingNote"}};
    QHash<QString, QString> found;
    // Layouts without a name are skipped. For a nested layout parentWidget() gives the widget that
    // the outermost one is set on.
    for (QLayout *layout : dialog.findChildren<QLayout *>())
        if (!layout->objectName().isEmpty())
            found.insert(layout->objectName(), layout->parentWidget()->objectName());
    // Compared before the maps, so that a missing or extra layout is reported as a plain number.
    QCOMPARE(found.size(), 26);
    QCOMPARE(found, owners);

    // The lookup gives null for an unknown name. The names were confirmed by the comparison above,
    // so the results can be used directly.
    auto layout = [&dialog](const char *name) { return dialog.findChild<QLayout *>(QLatin1String(name)); };
    // Left column in the label role, right column in the field role.
    auto *form = qobject_cast<QFormLayout *>(layout("formLayout_2"));
    QVERIFY(form);
    QCOMPARE(form->itemAt(0, QFormLayout::LabelRole)->widget()->objectName(), QStringLiteral("widget_2"));
    QCOMPARE(form->itemAt(0, QFormLayout::FieldRole)->widget()->objectName(), QStringLiteral("widget_3"));
    QCOMPARE(form->horizontalSpacing(), 0);
    QCOMPARE(layout("formLayout_8")->contentsMargins().right(), 6);
    QCOMPARE(layout("gridLayout_2")->contentsMargins().left(), 15);
    QCOMPARE(layout("gridLayout_10")->contentsMargins().top(), 6);
    // The bottom margin is compared with itself, so this line fixes just the left, top and right
    // ones.
    QCOMPARE(layout("gridLayout_11")->contentsMargins(), QMargins(9, 6, 9, layout("gridLayout_11")->contentsMargins().bottom()));
    QCOMPARE(layout("gridLayout")->contentsMargins(), QMargins());
    QCOMPARE(layout("verticalLayout_2")->contentsMargins().left(), 15);
    QCOMPARE(layout("verticalLayout_5")->contentsMargins().left(), 0);
    QCOMPARE(layout("horizontalLayout")->contentsMargins(), QMargins(0, 0, 71, 0));
    QCOMPARE(layout("horizontalLayout")->spacing(), 15);
    QCOMPARE(layout("horizontalLayout_2")->spacing(), 3);
    QCOMPARE(layout("horizontalLayout_3")->contentsMargins(), QMargins(0, 0, 198, 0));
    // The speed tab's left rows stand in the grid's second column.
    auto *speed = qobject_cast<QGridLayout *>(layout("gridLayout_8"));
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    // If the label is not in the grid, indexOf() gives -1 and the position is not filled in. The
    // column then keeps its -1 and the next check fails.
    speed->getItemPosition(speed->indexOf(dialog.form()->label("lbl_SpeedNormalValue")), &row, &column, &rowSpan,
                           &columnSpan);
    QCOMPARE(column, 1);
    QCOMPARE(dialog.findChild<QScrollArea *>("scrollArea_2")->height(), 393);
    // These label names must not exist in the form. The name is passed as the message, so a
    // failure tells which one was found.
    for (const char *extra : {"label_12", "label_13", "label_14"})
        QVERIFY2(!dialog.findChild<QLabel *>(QLatin1String(extra)), extra);
}

// Saves pictures of the window and its dialogs for viewing. The test checks that each one could be
// written, not how it looks.
void PrintHistoryTest::screenshots()
{
    writeRecords(30);
    const QString shots = QStringLiteral(VOZ_APP_DIR "/../screenshots");
    QDir().mkpath(shots);
    RatePrintHistory *w = openWindow(800);
    QVERIFY(w->grab().save(shots + "/history_window.png"));
    QVERIFY(answerModal<HistoryFilter>([&] { w->headerRow()->form()->btn_Filter->click(); }, [shots](HistoryFilter *filter) {
        filter->form()->btn_Rating->click();
        // Lets the section just opened be laid out before the picture is taken.
        QCoreApplication::processEvents();
        QVERIFY(filter->grab().save(shots + "/history_filter.png"));
        filter->form()->btn_cancel->click();
    }));
    auto *row = qobject_cast<RatePrintList *>(w->form()->listWidget_Preview->itemWidget(w->form()->listWidget_Preview->item(0)));
    QVERIFY(answerModal<HistoryParameter>([&] { row->form()->btn_Detail->click(); }, [shots](HistoryParameter *d) {
        QVERIFY(d->grab().save(shots + "/history_detail.png"));
        // Turns to the second page of the detail for another picture of the same record.
        d->form()->stackedWidget->setCurrentIndex(1);
        QVERIFY(d->grab().save(shots + "/history_detail_pro.png"));
        d->form()->btn_ok->click();
    }));
    // The detail form in German, whose longer texts must fit its layout.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/lang/translation/German.qm")));
    // The translator installed last is asked first, so German goes before English without English
    // being removed.
    QCoreApplication::installTranslator(&german);
    {
        // Created after the German translator is installed, so its texts are German from the
        // start. The block ends the dialog's life before the translator is taken out again.
        HistoryParameter detail;
        detail.show();
        QCoreApplication::processEvents();
        QVERIFY(detail.grab().save(shots + "/history_detail_german.png"));
        detail.form()->stackedWidget->setCurrentIndex(1);
        detail.form()->tabWidget_2->setCurrentIndex(1);
        QVERIFY(detail.grab().save(shots + "/history_detail_pro_german.png"));
    }
    // Brings English back for the calendar picture below and for whatever runs afterwards.
    QCoreApplication::removeTranslator(&german);
    Canlendar picker;
    picker.show();
    QVERIFY(picker.grab().save(shots + "/history_calendar.png"));
}

// These tests show widgets, so they need the main that sets up a full application, unlike the
// tests of the list logic.
QTEST_MAIN(PrintHistoryTest)
#include "test_print_history.moc"

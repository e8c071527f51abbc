// The rating dialog under Xvfb: offered by the main window when the printer
// simulator (inside a private network namespace) reports the print complete,
// its steps, stars, note and picture, and the files it leaves behind.

#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"

#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "printer/PrinterInfo.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "history/PrintRecordCrypto.h"
#include "history/RatingDialog.h"
#include "tests/support/FileDialogAnswer.h"
#include "ui_RatingDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

const QString kPrinter = QStringLiteral("10.213.7.8");
const QString kBase = QStringLiteral("2024_05_01_13_45_10");

const QByteArray kRecord = R"({"r":[{"mf":{"on":"Cube","of":".3w","w":"1","osl":"20","osw":"20","osh":"20",
 "ssn":-999,"sc":"null","ac":"Y","dt":0.01},"p":{"c":"PLA","m":"ts1MW0C0","n":0.4,"nt":0},
 "g":{"l":0.2,"fl":0.3,"s":2,"id":0.15,"it":1,"i":"N","brd":"Y","bex":0.9,"in":999},
 "sp":{"pn":30,"ifn":45,"a":"Y"},"su":{"s":"Y","st":"rectilinear","d":0.15,"bw":999,"r":"N"},
 "t":{"h":0,"n":210,"nf":215,"f":999},"re":{"r":1.5,"rb":"Y"},"ex":{"s":1,"i":1,"cnl":"3,0,1,5"}}]})";

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QJsonObject decryptedRecord(const QString &path)
{
    QString text = decryptJson(path);
    text.truncate(text.lastIndexOf('}') + 1);
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// A JPEG whose EXIF orientation asks for a quarter turn: stored 40 x 20.
QByteArray rotatedJpeg()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    const QByteArray tiff = QByteArray("MM\0*\0\0\0\x08", 8) + QByteArray("\0\x01", 2)
                            + QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) + QByteArray(4, '\0');
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = payload.size() + 2;
    const QByteArray app1 = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + payload;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

} // namespace

class RatingDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void offeredAndSaved_data();
    void offeredAndSaved();
    void neverOfferedWithout_data();
    void neverOfferedWithout();
    void offeredAfterThePrinterRefresh();
    void starsFollowThePointer();
    void failurePathNeedsText();
    void pictureChoice_data();
    void pictureChoice();
    void noteSurvivesLanguageChange();
    void screenshots();

private:
    QString pending(const QString &suffix) const { return m_pending + "/" + kBase + suffix; }
    QString history(const QString &suffix) const { return m_history + "/" + kBase + suffix; }
    void showForPrint();

    PrinterConnection m_facade;
    RedEzuzaru *m_window = nullptr;
    RatingDialog *m_dialog = nullptr;
    SimulatorRig m_rig;
    SimulatedPrinter *m_printer = nullptr;
    QString m_pending, m_history;
};

void RatingDialogTest::initTestCase()
{
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY(PrivateTestNetwork::addAddress(kPrinter));
    PrinterIdentity identity;
    identity.address = kPrinter;
    StatusScript script;
    QVERIFY(StatusScript::fromJson(
        R"({"steps":[{"phase":"idle","printFile":"2024_05_01_13_45_10.3w","complete":1}]})", &script, nullptr));
    m_printer = &m_rig.addNetworkPrinter(identity, script);

    m_facade.initializePlugin();
    m_window = m_facade.mainWindow();
    QVERIFY(m_window);
    m_window->noticeAnswer = [](int, int) { return 0; };
    // The dialog lives inside the window, as it does for a user.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_dialog = m_window->ratingDialog;
    m_pending = dataFolder + "/RatePrinting";
    m_history = dataFolder + "/RatePrintingHistory";
    openWithIP4(kPrinter.toLatin1().constData(), QByteArray::number(m_printer->identity().commandPort).constData());
    sendQueryCommand("a");
}

void RatingDialogTest::init()
{
    QSettings(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu")).setValue("FeedBack", true);
    currentPrinter.RateHistory = true;
    QDir(m_pending).removeRecursively();
    QDir(m_history).removeRecursively();
    QVERIFY(QDir().mkpath(m_pending));
    QImage picture(234, 234, QImage::Format_RGB32);
    picture.fill(QColor(92, 188, 202));
    QVERIFY(picture.save(pending(".jpg"), "JPG"));
    writeFile(pending(".txt"), R"({"machine":"ts1MW0C0"})");
    QByteArray hex;
    QVERIFY(PrintRecordCrypto::encrypt(kRecord, &hex));
    writeFile(pending(".json"), hex);
    m_window->slicerSettingApplications = 0;
}

void RatingDialogTest::showForPrint()
{
    m_dialog->setDialogHeight(900);
    QCOMPARE(m_dialog->showForPrint("2024/05/01, 13:45:10", pending(".jpg"), pending(".json"),
                                    QVector<PrinterModelRecord>(m_window->printerModels.begin(),
                                                                m_window->printerModels.end())),
             voz::WaitEnd::Done);
    // The dialog is a panel inside the main window.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_dialog->show();
    QTRY_VERIFY(m_dialog->isVisible());
}

using Steps = std::function<void(Ui::RatingDialog &, RatingDialog &)>;
Q_DECLARE_METATYPE(Steps)

void RatingDialogTest::offeredAndSaved_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("rating");   // -1: nothing saved
    QTest::addColumn<QString>("note");
    QTest::newRow("four stars and a note") << Steps([](Ui::RatingDialog &f, RatingDialog &) {
        f.btn_successYes->click();
        f.btn_star_9->click();
        f.btn_leaveNote->click();
        QTest::keyClicks(f.edit_content, "good");
        f.btn_RatingOK->click();
    }) << 4 << "good";
    QTest::newRow("skip") << Steps([](Ui::RatingDialog &f, RatingDialog &) {
        f.btn_successNo->click();
        f.btn_Skip->click();
    }) << 0 << "";
    QTest::newRow("close") << Steps([](Ui::RatingDialog &f, RatingDialog &) {
        f.btn_successYes->click();
        f.btn_RatingClose->click();
    }) << 6 << "";
    QTest::newRow("escape") << Steps([](Ui::RatingDialog &, RatingDialog &d) {
        QTest::keyClick(&d, Qt::Key_Escape);
    }) << -1 << "";
}

void RatingDialogTest::offeredAndSaved()
{
    QFETCH(Steps, steps);
    QFETCH(int, rating);
    QFETCH(QString, note);
    QString shownDate;
    bool ran = false;
    // The steps run once the dialog is on screen; it runs no loop of its
    // own, so the offer returns at once and the answer follows.
    QTimer waitForDialog;
    waitForDialog.setInterval(50);
    connect(&waitForDialog, &QTimer::timeout, &waitForDialog, [&] {
        if (ran || !m_dialog->isVisible())
            return;
        waitForDialog.stop();
        shownDate = m_dialog->form()->lbl_RatePrintingDateTime->text();
        ran = true;
        steps(*m_dialog->form(), *m_dialog);
        if (m_dialog->isVisible())
            m_dialog->reject();
    });
    waitForDialog.start();
    m_window->CheckRating();
    QTRY_VERIFY(ran);
    QTRY_VERIFY(!m_dialog->isVisible());
    QCOMPARE(shownDate, QStringLiteral("Printed at 2024/05/01, 13:45:10"));
    QVERIFY(QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).value("RateHistory").toBool());

    if (rating < 0) {
        for (const char *suffix : {".jpg", ".txt", ".json"})
            QVERIFY(QFile::exists(pending(suffix)));
        QCOMPARE(m_window->slicerSettingApplications, 0);
        return;
    }
    for (const char *suffix : {".jpg", ".txt", ".json"}) {
        QVERIFY2(!QFile::exists(pending(suffix)), suffix);
        QVERIFY2(QFile::exists(history(suffix)), suffix);
    }
    const QJsonObject record = decryptedRecord(history(".json"));
    const QJsonArray elements = record.value("r").toArray();
    QCOMPARE(elements.size(), 1);
    const QJsonObject mf = elements.first().toObject().value("mf").toObject();
    QCOMPARE(mf.value("ssn").toInt(), rating);
    QCOMPARE(mf.value("sc").toString(), note);
    QCOMPARE(mf.value("on").toString(), QStringLiteral("Cube"));
    QCOMPARE(m_window->slicerSettingApplications, 1);
    QCOMPARE(m_window->lastSlicerSettingPath, history(".txt"));
}

void RatingDialogTest::neverOfferedWithout_data()
{
    QTest::addColumn<bool>("feedBackSet");
    QTest::addColumn<bool>("rateHistory");
    QTest::newRow("no consent") << false << true;
    QTest::newRow("model without rating") << true << false;
}

void RatingDialogTest::neverOfferedWithout()
{
    QFETCH(bool, feedBackSet);
    QFETCH(bool, rateHistory);
    if (!feedBackSet)
        QSettings(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu")).remove("FeedBack");
    currentPrinter.RateHistory = rateHistory;
    bool shown = false;
    QObject scope;
    QTimer::singleShot(300, &scope, [&] {
        shown = m_dialog->isVisible();
        m_dialog->reject();
    });
    m_window->CheckRating();
    QTest::qWait(400);
    QVERIFY(!shown);
    QVERIFY(QFile::exists(pending(".json")));
}

// The printer refresh that picking a printer starts offers the rating last,
// over a panel that already shows the picked printer's state.
void RatingDialogTest::offeredAfterThePrinterRefresh()
{
    m_window->printerInfo->updatePrinterInfo();
    QVERIFY(m_window->printerInfo->isConnected);
    m_window->lbl_materialGeneralColor->setStyleSheet(QStringLiteral("/* before the refresh */"));
    QString swatchWhenOffered;
    QTimer waitForDialog;
    waitForDialog.setInterval(20);
    connect(&waitForDialog, &QTimer::timeout, &waitForDialog, [&] {
        if (!m_dialog->isVisible())
            return;
        waitForDialog.stop();
        swatchWhenOffered = m_window->lbl_materialGeneralColor->styleSheet();
        m_dialog->reject();
    });
    waitForDialog.start();
    m_window->animateTimeout();
    QTRY_VERIFY2(!swatchWhenOffered.isEmpty(), "the rating was not offered");
    QTRY_VERIFY(!m_dialog->isVisible());
    QVERIFY(swatchWhenOffered.startsWith(QLatin1String("background-color: ")));
}

void RatingDialogTest::starsFollowThePointer()
{
    showForPrint();
    Ui::RatingDialog &f = *m_dialog->form();
    f.btn_successYes->click();
    m_dialog->UpdateStar(0);
    auto lit = [&f](QPushButton *star) { return star->styleSheet().contains("icon-star-on.png"); };
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.btn_star_8, &enter);
    const QList<QPushButton *> first {f.btn_star, f.btn_star_2, f.btn_star_3, f.btn_star_4, f.btn_star_5};
    const QList<QPushButton *> second {f.btn_star_6, f.btn_star_7, f.btn_star_8, f.btn_star_9, f.btn_star_10};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(lit(first[i]), i < 3);
        QCOMPARE(lit(second[i]), i < 3);
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.btn_star_8, &leave);
    for (QPushButton *star : first + second)
        QVERIFY(!lit(star));
    QVERIFY(!f.btn_leaveNote->isEnabled());
    f.btn_star_9->click();
    QCOMPARE(m_dialog->starsChosen(), 4);
    QVERIFY(f.btn_leaveNote->isEnabled() && f.btn_RatingOK->isEnabled());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(lit(first[i]), i < 4);
    QCOMPARE(f.btn_star->styleSheet().count("icon-star"), 1);
    m_dialog->reject();
}

void RatingDialogTest::failurePathNeedsText()
{
    showForPrint();
    Ui::RatingDialog &f = *m_dialog->form();
    f.btn_successNo->click();
    f.btn_LeaveComment->click();
    QVERIFY(f.edit_content->isVisible());
    QVERIFY(!f.btn_star_6->isVisible());
    QVERIFY(!f.btn_RatingOK->isEnabled());
    QTest::keyClick(f.edit_content, Qt::Key_Space);
    QVERIFY(f.btn_RatingOK->isEnabled());
    f.edit_content->clear();
    QVERIFY(!f.btn_RatingOK->isEnabled());
    m_dialog->reject();

    // The next showing's note step has its title and second star row back.
    showForPrint();
    f.btn_successYes->click();
    f.btn_star_2->click();
    f.btn_leaveNote->click();
    QVERIFY(f.lbl_FeelTitle->isVisible());
    QVERIFY(f.btn_star_6->isVisible() && f.btn_star_10->isVisible());
    m_dialog->reject();
}

void RatingDialogTest::pictureChoice_data()
{
    QTest::addColumn<bool>("asUser");
    QTest::newRow("answered through the seams") << false;
    QTest::newRow("dialogs answered as a user does") << true;
}

// A file that is no picture is told and the file dialog comes again; the
// picture then chosen is kept. Through the real dialogs, which run no loop
// of their own, the answers follow the click.
void RatingDialogTest::pictureChoice()
{
    QFETCH(bool, asUser);
    QTemporaryDir folder;
    const QString notImage = folder.filePath("notes.txt");
    writeFile(notImage, "not a picture");
    const QString photo = folder.filePath("photo.jpg");
    writeFile(photo, rotatedJpeg());

    showForPrint();
    Ui::RatingDialog &f = *m_dialog->form();
    f.btn_successYes->click();
    f.btn_star_4->click();
    f.btn_leaveNote->click();
    QStringList answers {notImage, photo};
    QStringList titles;
    QStringList failures;
    FileDialogAnswer fileDialogs(asUser ? answers : QStringList());
    QTimer user;
    if (asUser) {
        connect(&user, &QTimer::timeout, &user, [&failures] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                failures << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        user.start(20);
    } else {
        m_dialog->pictureDialogAnswer = [&](QFileDialog &dialog) {
            titles << dialog.windowTitle();
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
        m_dialog->pictureFailureShown = [&](const QString &message) { failures << message; };
    }
    const auto seamsOff = qScopeGuard([this] {
        m_dialog->pictureDialogAnswer = nullptr;
        m_dialog->pictureFailureShown = nullptr;
    });
    f.btn_uploadImage->click();
    if (asUser) {
        QTRY_COMPARE(fileDialogs.answered(), 2);
        titles = fileDialogs.titles;
        QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == m_dialog
                    || QApplication::activeModalWidget() == m_window);
    }
    QCOMPARE(titles, (QStringList{"Select an image", "Select an image"}));
    QCOMPARE(failures.size(), 1);
    QVERIFY(failures.first().startsWith("Cannot load " + QDir::toNativeSeparators(notImage) + ": "));
    // Written upright over the print's picture, in the picture's own format.
    QImageReader written(pending(".jpg"));
    QCOMPARE(written.format(), QByteArray("jpeg"));
    QCOMPARE(written.size(), QSize(20, 40));

    // A drop counts only on the picture step.
    m_dialog->loadDroppedImage(notImage);
    QCOMPARE(failures.size(), 1);
    m_dialog->reject();
}

void RatingDialogTest::noteSurvivesLanguageChange()
{
    showForPrint();
    Ui::RatingDialog &f = *m_dialog->form();
    f.btn_successYes->click();
    f.btn_star_2->click();
    f.btn_leaveNote->click();
    QTest::keyClicks(f.edit_content, "half done");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(m_dialog, &change);
    QCOMPARE(f.edit_content->toPlainText(), QStringLiteral("half done"));
    QCOMPARE(f.edit_content->placeholderText(), QStringLiteral("leave a comment here"));
    m_dialog->reject();
}

void RatingDialogTest::screenshots()
{
    const QString folder = QStringLiteral(VOZ_APP_DIR "/../screenshots");
    QDir().mkpath(folder);
    showForPrint();
    Ui::RatingDialog &f = *m_dialog->form();
    QVERIFY(m_dialog->grab().save(folder + "/rating_question.png"));
    f.btn_successYes->click();
    f.btn_star_4->click();
    QVERIFY(m_dialog->grab().save(folder + "/rating_stars.png"));
    f.btn_leaveNote->click();
    QTest::keyClicks(f.edit_content, "good");
    QVERIFY(m_dialog->grab().save(folder + "/rating_note.png"));
    m_dialog->reject();
    showForPrint();
    f.btn_successNo->click();
    f.btn_LeaveComment->click();
    QVERIFY(m_dialog->grab().save(folder + "/rating_comment.png"));
    m_dialog->reject();
}

PRIVATE_NETWORK_GUI_TEST_MAIN(RatingDialogTest)

#include "test_rating_dialog.moc"

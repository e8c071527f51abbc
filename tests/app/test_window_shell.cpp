/*
 * Drives one real main window through its start state, frame, input, fonts, timers, start-up
 * steps, banner and close, and checks what each leaves behind. Qt Test runs the private slots in
 * the order they are declared, and they share the window, the stored settings and the lazily made
 * dialogs. So the tests of first use come before those that make the parts, and the close test
 * comes last. Callbacks set on the window answer its dialogs in place of a user. A local HTTPS
 * server, a URL recorder and recording versions of the library's shut-down calls capture what
 * leaves the window.
 */
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"
#include "app/ScreenDensity.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "account/AccountKeyring.h"
#include "tests/support/StoredSecrets.h"
#include "account/loginprofile.h"
#include "app/overlays/Top.h"
#include "dialogs/FeedBack.h"
#include "dialogs/MaskDialog.h"
#include "dialogs/PrintingModeToolTip.h"
#include "dialogs/Privacy.h"
#include "dialogs/SettingDialog.h"
#include "history/RatingDialog.h"
#include "platform/PowerEvents.h"
#include "preview/GCodeRenderControlTest.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/PluginSliderWidget.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziR.h"
#include "slicing/ProfilesDialog.h"
#include "tools/frame_object_list.h"
#include "view/openGLWidget.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>

#include <dlfcn.h>

// The library's shut-down calls, recorded in order and passed on to the
// library itself.
static QStringList g_libraryCalls;

template <typename Function>
static Function realLibraryFunction(const char *name)
{
    // RTLD_NEXT looks past this program to the next object that defines the name. The recording
    // functions below carry the library's own names, so a plain call or an ordinary lookup would
    // find them again and recurse without end. The name and the Function type are not checked
    // against each other, so both must match the library's real function.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

extern "C" {
// C linkage keeps the plain symbol name, which lets these definitions take the place of the
// library's at link time and lets dlsym find the originals by the same string. Each one records
// before it passes the call on, so the list shows the order in which calls began, even if one call
// leads to another.
int ClosePortAndWifi()
{
    g_libraryCalls << QStringLiteral("ClosePortAndWifi");
    return realLibraryFunction<int (*)()>("ClosePortAndWifi")();
}
int CloseAll()
{
    g_libraryCalls << QStringLiteral("CloseAll");
    return realLibraryFunction<int (*)()>("CloseAll")();
}
void stopScheduledDiscovery()
{
    g_libraryCalls << QStringLiteral("stopScheduledDiscovery");
    realLibraryFunction<void (*)()>("stopScheduledDiscovery")();
}
void stopWifiTimer()
{
    g_libraryCalls << QStringLiteral("stopWifiTimer");
    realLibraryFunction<void (*)()>("stopWifiTimer")();
}
void stopSerialTimer()
{
    g_libraryCalls << QStringLiteral("stopSerialTimer");
    realLibraryFunction<void (*)()>("stopSerialTimer")();
}
bool meshRelease()
{
    g_libraryCalls << QStringLiteral("meshRelease");
    return realLibraryFunction<bool (*)()>("meshRelease")();
}
}

// A local HTTPS server that records each request's target and "key" header.
class RecordingHttpsServer : public QTcpServer
{
public:
    // Both certificate and key must be set before the first connection arrives, because each new
    // socket takes its own copy from here in incomingConnection.
    QSslCertificate certificate;
    QSslKey key;
    struct Request
    {
        QString target;
        QByteArray key;
    };
    // Holds one entry per request whose header has fully arrived, in order of arrival. The server
    // runs in the test's own thread, so the list only grows while the test lets the event loop
    // run.
    QList<Request> requests;

protected:
    // The base class would wrap the descriptor in a plain QTcpSocket, which can't speak TLS, so
    // this override builds the QSslSocket itself. The server is its parent, so a socket still open
    // is deleted with the server at the end of the test.
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(handle);
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        // The lambda holds the shared buffer, so it lives as long as the connection does and
        // gathers a header that arrives in several pieces. Until the blank line that ends the
        // header is in, the handler just returns and waits for more data.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (!buffer->contains("\r\n\r\n"))
                return;
            // The request line has the form "GET /path?query HTTP/1.1", so the second word is the
            // target. value(1) gives an empty array instead of failing when the line has no second
            // word.
            const QList<QByteArray> lines = buffer->split('\n');
            Request request;
            request.target = QString::fromUtf8(lines.first().split(' ').value(1));
            // Header names are not case sensitive, so the line is lowered for the comparison only
            // and the value is cut from the original. From "key: client-key-1\r", mid(4) drops
            // "key:" and trimmed() removes the blank and the carriage return left by splitting at
            // '\n'.
            for (const QByteArray &line : lines)
                if (line.toLower().startsWith("key:"))
                    request.key = line.mid(4).trimmed();
            requests.append(request);
            // Content-Length is 2 for the two bytes of "{}", so the client knows the reply is
            // complete. disconnectFromHost then closes the connection only after the written bytes
            // have gone out.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                          "Connection: close\r\n\r\n{}");
            socket->disconnectFromHost();
        });
        // The handshake starts last, once the certificate, the key and the readyRead handler are
        // in place.
        socket->startServerEncryption();
    }
};

// Records the addresses handed to the desktop's browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls its handler by name with a QUrl, so this has to remain a slot called
    // "open", the name given to setUrlHandler in the banner test.
    void open(const QUrl &url) { opened.append(url); }
};

// The window's frame, input, start state, fonts, timers, start-up
// completion and banner, on one window as the program builds it.
class WindowShellTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    // Set once in initTestCase and used by nearly every test, so a change one test leaves on the
    // window is seen by the next. That is why many tests put values back at their end.
    RedEzuzaru *w = nullptr;
    // Holds the certificate, the key and the banner pictures, and is deleted with its contents
    // when the test object goes.
    QTemporaryDir temp;

    QRect available() const { return w->screen()->availableGeometry(); }

    void sendMouse(QEvent::Type type, const QPoint &global, Qt::MouseButton button, Qt::MouseButtons buttons,
                   QObject *target = nullptr)
    {
        // The target must be a widget, since the cast is not checked. The event gets the position
        // both in the widget's own coordinates and on the screen, and sendEvent delivers it before
        // it returns, so a test can check the result on its next line.
        QWidget *to = target ? static_cast<QWidget *>(target) : w;
        QMouseEvent event(type, to->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &event);
    }

    // A new object per call is enough: QSettings objects on the same location in one process see
    // each other's changes at once. The second helper differs only in the organisation name, and
    // the consent test checks the two stores separately.
    static QSettings appSettings() { return QSettings(voz::settingsOrganisation(), voz::settingsApplication()); }
    static QSettings suiteSettings()
    {
        return QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication());
    }

    // Answers the next modal dialog, once it is up.
    // Answers the next modal dialog once it is open; laying a dialog out may
    // process events before it opens, so this keeps looking until one is.
    static void answerModal(QDialog *expected, bool accept, bool *seen, int triesLeft = 100)
    {
        // This must be scheduled before the call that opens the dialog, because that call blocks
        // and only the dialog's own event loop lets the timer fire. With the default of 100 tries
        // it looks up to 101 times, 50 ms apart, so for about five seconds. The copied seen
        // pointer means that the caller's bool must outlive the last look.
        QTimer::singleShot(50, [=] {
            QWidget *modal = QApplication::activeModalWidget();
            // The privacy overlay runs as a child of the window, not as a
            // window of its own, so it is never the active modal window.
            if (!modal && expected->isVisible())
                modal = expected;
            // With no tries left and nothing open, modal is still null, so *seen becomes false and
            // nothing is closed.
            if (!modal && triesLeft > 0)
                return answerModal(expected, accept, seen, triesLeft - 1);
            *seen = modal == expected;
            // Whatever modal dialog is up gets closed, even one that was not expected. Otherwise
            // the blocked call would not return and the test would hang instead of failing on
            // *seen.
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                accept ? dialog->accept() : dialog->reject();
        });
    }

    // How many connections join a sender's signal to one slot: they are
    // taken off, counted by what the sender lost, and put back.
    template <typename TakeOff, typename PutBack>
    static int connectionsBetween(const QObject *sender, const char *signal, TakeOff takeOff, PutBack putBack)
    {
        // QObject::receivers is protected. The using declaration makes the name reachable, and the
        // member pointer taken through it still belongs to QObject, so it can be applied to any
        // sender. It takes the signal in SIGNAL() form, which is why callers pass that string even
        // where they connect by function pointer.
        struct Receivers : QObject
        {
            using QObject::receivers;
        };
        const auto count = [&] { return (sender->*(&Receivers::receivers))(signal); };
        // Disconnecting removes every matching connection at once, so the drop in the count shows
        // how many there were. With three receivers, one of them the slot in question, the count
        // goes from 3 to 2 and the result is 1; had the slot been wired twice, it would be 2.
        // Putting back the same number restores the wiring, though the restored ones now run after
        // the others.
        const int before = count();
        takeOff();
        const int lost = before - count();
        for (int i = 0; i < lost; ++i)
            putBack();
        return lost;
    }

    // The menu's unit button switches the unit once per click.
    void unitSwitchTakesOneStep()
    {
        // The mode is 0 or 1, so 1 - unit is the other one. If the button were wired twice, one
        // click would switch there and back and the first comparison would fail. This helper is
        // not a private slot, so Qt Test does not run it by itself; two tests call it after
        // running start-up's last step.
        const int unit = w->inchMode;
        w->btn_SwitchUnit_2->click();
        QCOMPARE(w->inchMode, 1 - unit);
        w->btn_SwitchUnit_2->click();
        QCOMPARE(w->inchMode, unit);
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this before all other tests and skips them if it fails, so the tests below
        // can rely on the window being there.
        QVERIFY(temp.isValid());
        // Set before the plugin is initialized and the window is made, so that their start-up
        // already runs with it.
        voz::AccountKeyring::setFileStoreOnly(true);
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        // These two callbacks give fixed answers for the whole run, so a notice or scale prompt
        // doesn't wait for someone to click. They are set before show() because showing the window
        // sets off further work.
        w->noticeAnswer = [](int, int) { return 0; };
        w->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    // ------------------------------------------------------------ start state

    void startsOverTheAvailableAreaWithItsWidgetsInTheirStartStates()
    {
        QCOMPARE(w->geometry(), available());
        QCOMPARE(w->resolutionRect, available());
        QVERIFY(w->btn_WindowShowmax->styleSheet().contains(QLatin1String("btn-title-bar-restore-idle.png")));
        // The casts bring the different widget classes to one type, which the braced list needs.
        // isHidden() is true only for a widget that is hidden itself, while !isVisible() would
        // also hold for one whose parent is not shown.
        for (QWidget *hidden : {static_cast<QWidget *>(w->btn_CancelSlice), static_cast<QWidget *>(w->btn_CancelPrint),
                                static_cast<QWidget *>(w->chk_SystemFan), static_cast<QWidget *>(w->chk_SideFan),
                                static_cast<QWidget *>(w->chk_WarmFan), static_cast<QWidget *>(w->lne_SupportsGap),
                                static_cast<QWidget *>(w->lbl_modelPreview)})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(!w->Slider_progressbar->isEnabled());
        QVERIFY(!w->Slider_progressbar_Print->isEnabled());
        QVERIFY(w->widget_OpenRecently->graphicsEffect());
        // The picture is for a person to look at; whether it could be saved is not checked.
        QDir().mkpath(QStringLiteral(VOZ_APP_DIR "/../screenshots"));
        w->grab().save(QStringLiteral(VOZ_APP_DIR "/../screenshots/window_shell_started.png"));
        QCOMPARE(w->tickTimer->interval(), 5000);
        // At screen size the border shows no resize cursor.
        sendMouse(QEvent::MouseMove, w->geometry().topLeft(), Qt::NoButton, Qt::NoButton);
        // Region 8 means that the cursor is on no border. The full table of region numbers is in
        // borderRegionsSetTheirCursors.
        QCOMPARE(w->resizeRegion, 8);
    }

    // The hidden dialogs and helpers are not made with the window (the view's
    // scale prompt is a FeedBack as well); a first use makes one, set up as
    // the window's start-up used to set it up, and later uses take that one.
    void hiddenDialogsAreMadeOnceOnFirstUse()
    {
        // Counts existing widgets by their exact class name, including hidden ones and those
        // without a parent. A subclass with its own meta-object counts under its own name.
        const auto instances = [](const char *className) {
            const QWidgetList all = QApplication::allWidgets();
            return int(std::count_if(all.begin(), all.end(), [&](QWidget *widget) {
                return qstrcmp(widget->metaObject()->className(), className) == 0;
            }));
        };
        // Testing one of these members as a bool tells whether it has been made and does not make
        // it, whereas get() does. The checks therefore come before any use, and no earlier test
        // may touch these dialogs.
        QVERIFY(!w->settingDialog);
        QVERIFY(!w->managePrinters);
        for (const char *className : {"SettingDialog", "ManagePrinters", "FeedBack", "Privacy", "MaskDialog",
                                      "ProfilesDialog", "loginprofile", "GCodeRenderControlTest"})
            QVERIFY2(instances(className) == 0, className);
        // Start-up has not opened the default database connection either.
        QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));

        // overlay: a modal, translucent child of the window without a help button.
        const struct
        {
            const char *className;
            std::function<QWidget *()> use;
            QWidget *parent;
            bool overlay;
        } cases[] = {
            {"Privacy", [this] { return w->privacyDialog.get(); }, w, true},
            {"MaskDialog", [this] { return w->maskDialog.get(); }, w, true},
            {"MaskDialog", [this] { return w->maskDialog2.get(); }, w, true},
            {"ProfilesDialog", [this] { return w->profilesDialog.get(); }, w, true},
            {"FeedBack", [this] { return w->feedBackDialog.get(); }, nullptr, false},
            {"GCodeRenderControlTest", [this] { return w->gcodeRenderControl.get(); }, nullptr, false},
            {"loginprofile", [this] { return w->loginProfile.get(); }, w, false},
            {"GcodeAdvancedView", [this] { return w->gcodeAdvancedView.get(); }, w, false},
            {"PreviewModeFunction", [this] { return w->previewModeSwitcher.get(); }, w, false},
        };
        for (const auto &c : cases) {
            // The count is taken fresh for each row because some classes appear more than once.
            // MaskDialog has two holders with an instance each, so its second row starts at 1 and
            // must end at 2.
            const int before = instances(c.className);
            QWidget *made = c.use();
            QVERIFY2(made && qstrcmp(made->metaObject()->className(), c.className) == 0, c.className);
            // The second use must return the same object. Together with the count below, this
            // shows that one instance was made for two calls.
            QCOMPARE(c.use(), made);
            QCOMPARE(instances(c.className), before + 1);
            // A null parent in the table means that the dialog stands outside the window's widget
            // tree.
            QCOMPARE(made->parentWidget(), c.parent);
            QVERIFY2(made->isHidden(), c.className);
            if (c.overlay) {
                QVERIFY2(made->isModal(), c.className);
                QVERIFY2(made->testAttribute(Qt::WA_TranslucentBackground), c.className);
                QVERIFY2(!(made->windowFlags() & Qt::WindowContextHelpButtonHint), c.className);
            }
        }
        QVERIFY(w->profilesDialog->windowFlags() & Qt::FramelessWindowHint);

        // The network managers are made on first use as well, and get the window as their parent,
        // so they go when it goes.
        for (LazyChild<QNetworkAccessManager> *manager :
             {&w->accountNetworkManager, &w->updateNetworkManager, &w->extraNetworkManager}) {
            QVERIFY(!*manager);
            QVERIFY(manager->get()->parent() == w);
        }
    }

    // Start-up's settings pass leaves the print side and makes no dashboard.
    // A switch to the dashboard side before the window is shown (the tab
    // slot, as the printer list's Add Device calls it) makes the dashboard,
    // and starts its polls, once the first frame is on screen, not while the
    // user waits for the window.
    void dashboardBeforeTheWindowWaitsForTheFirstFrame()
    {
        // This test uses windows of its own because the shared one is already on screen, and only
        // a window not yet shown can prove what waits for the first frame.
        RedEzuzaru fresh;
        fresh.noticeAnswer = [](int, int) { return 0; };
        fresh.connectSettingSignals();
        QCOMPARE(fresh.tabWidget->currentIndex(), 0);
        QCOMPARE(fresh.tabSwitchWidget->currentIndex(), 0);
        QVERIFY(!fresh.tickTimer->isActive());
        fresh.on_tabSwitchWidget_tabBarClicked(1);
        QCOMPARE(fresh.tabWidget->currentIndex(), 1);
        // Checked right after the tab slot returns: the tab has changed, but the dashboard is only
        // due. QTRY_VERIFY further down runs the event loop until the first frame has led to its
        // making.
        QVERIFY(!fresh.dashboard);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QTRY_VERIFY(fresh.dashboard);
        QVERIFY(fresh.dashboard->isPolling());
        // A window that opens on the toolpath preview (a print file named on
        // the command line) never draws the plate: its first frame is the
        // preview's.
        RedEzuzaru onPreview;
        onPreview.noticeAnswer = [](int, int) { return 0; };
        onPreview.connectSettingSignals();
        onPreview.on_tabSwitchWidget_tabBarClicked(1);
        onPreview.showObject->setCurrentIndex(1);
        QVERIFY(!onPreview.dashboard);
        onPreview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&onPreview));
        QTRY_VERIFY(onPreview.dashboard);
        QVERIFY(onPreview.dashboard->isPolling());
        // Confirms that the plate view was not on screen, so the dashboard can't have been set off
        // by a frame of that view.
        QVERIFY(!onPreview.objectPreview->isVisible());
        // Leaving the side before the first frame leaves nothing due.
        RedEzuzaru left;
        left.noticeAnswer = [](int, int) { return 0; };
        left.connectSettingSignals();
        left.on_tabSwitchWidget_tabBarClicked(1);
        left.on_tabSwitchWidget_tabBarClicked(0);
        left.show();
        QVERIFY(QTest::qWaitForWindowExposed(&left));
        // The wait for the first frame is what gives the next check its meaning: before that frame
        // the dashboard would be absent in any case.
        QTRY_VERIFY(left.firstFrameShown);
        QVERIFY(!left.dashboard);
    }

    // The parts the first frame does not show are made when first used, and
    // then take what the window told them before: the dashboard its place
    // in the dashboard tab, the rating prompt the window's height.
    void partsNotShownAtStartAreMadeOnFirstUse()
    {
        // These parts must all still be unmade, so this test has to stay ahead of those that use
        // the dashboard, the rating dialog or the mode tip.
        QVERIFY(!w->dashboard);
        QVERIFY(!w->ratingDialog);
        QVERIFY(!w->printingModeToolTip);
        QVERIFY(!w->aboutDialog);
        QVERIFY(!w->shortcutKeysDialog);

        VidIdodUzeziR *board = w->dashboard.get();
        QVERIFY(board);
        QVERIFY(w->dashboard);
        QCOMPARE(w->dashboard.get(), board);
        QCOMPARE(board->parentWidget(), w->WDashboard);

        QVERIFY(w->ratingDialog->isModal());
        QCOMPARE(w->ratingDialog->parentWidget(), w);
        // The window got its size long before this dialog existed, so the height has to be taken
        // over when the dialog is made.
        QCOMPARE(w->ratingDialog->height(), w->height());
        QVERIFY(w->ratingDialog->isHidden());
        QCOMPARE(w->printingModeToolTip->parentWidget(), w);
        QVERIFY(w->printingModeToolTip->isHidden());
    }

    // The program shows Roboto from the start (nothing before has opened
    // About); opening About, whose box sets the same font, changes nothing.
    void programFontIsRobotoFromTheStart()
    {
        const QFont atStart = QApplication::font();
        QCOMPARE(atStart.family(), QStringLiteral("Roboto"));
        QCOMPARE(atStart.pointSize(), 10);
        QCOMPARE(w->font().family(), QStringLiteral("Roboto"));
        QList<QDialog *> opened;
        // The runner takes the place of running the dialog and only notes which one was to open,
        // so the click returns at once. It holds a reference to the local list and so is reset
        // before the list goes out of scope.
        w->dialogRunner = [&](QDialog &dialog) { opened << &dialog; };
        QTest::mouseClick(w->btn_About, Qt::LeftButton);
        w->dialogRunner = nullptr;
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QApplication::font(), atStart);
        QCOMPARE(w->font(), atStart);
    }

    // Parts made after start-up take the dense-screen font steps the window's
    // own start-up pass gave its widgets.
    void latePartsTakeTheDensityFonts()
    {
        // Each row gives the sizes expected from a 12 point label and a 14 pixel combo. At 96 dpi
        // both stay as they are; at 120 the label goes to 11 and the combo to 12; at 144 they go
        // to 9 and 11.
        const struct
        {
            int dpi;
            int label;
            int pixelCombo;
        } cases[] = {{96, 12, 14}, {120, 11, 12}, {144, 9, 11}};
        for (const auto &c : cases) {
            // New widgets are made for each row with their sizes set by hand, so every step starts
            // from 12 and 14 and not from the result of the row before.
            QWidget part;
            auto *label = new QLabel(&part);
            auto *combo = new QComboBox(&part);
            QFont points = label->font();
            points.setPointSize(12);
            label->setFont(points);
            QFont pixels = combo->font();
            pixels.setPixelSize(14);
            combo->setFont(pixels);
            voz::setScreenLogicalDpiOverride(c.dpi);
            voz::shrinkLateWidgetFonts(&part);
            QCOMPARE(label->font().pointSize(), c.label);
            QCOMPARE(combo->font().pixelSize(), c.pixelCombo);
        }
        // The override applies to the whole process, so it is set back to 0 for the tests that
        // follow.
        voz::setScreenLogicalDpiOverride(0);
    }

    // The object list beside the view is placed by hand: at the first,
    // full-screen show it must still take the view's final height.
    void objectListFillsItsStripAtStart()
    {
        QVERIFY(w->objectList->isVisible());
        QCOMPARE(w->objectList->height(), w->widgetPrinterDetails->height());
        // The strip lies deep in the widget tree, so its corner is mapped into window coordinates
        // before the comparison. QRect::right() is left + width - 1, so in a window 1920 wide the
        // strip must reach at least x = 1916.
        const QRect strip(w->frame_list_object->mapTo(w, QPoint(0, 0)), w->frame_list_object->size());
        QVERIFY2(strip.right() >= w->width() - 4, "the strip reaches the window's right border");
        QVERIFY(w->objectList->width() >= strip.width());
    }

    // ------------------------------------------------------------------ frame

    void borderRegionsSetTheirCursors()
    {
        // QRect::bottomRight() lies on the last pixel inside, so with this geometry the corners
        // are (100, 100) and (1399, 899).
        w->setGeometry(100, 100, 1300, 800);
        const QPoint TL = w->mapToGlobal(w->rect().topLeft());
        const QPoint BR = w->mapToGlobal(w->rect().bottomRight());
        // The rows show the region numbers: 0 top, 1 bottom, 2 left, 3 right, 4 top left, 5 bottom
        // left, 6 bottom right, 7 top right and 8 no border. They also fix the border's width on
        // the left: an offset of 2 pixels still counts as border, an offset of 3 no longer does.
        const struct
        {
            QPoint at;
            int region;
            Qt::CursorShape cursor;
        } cases[] = {
            {TL, 4, Qt::SizeFDiagCursor},
            {BR, 6, Qt::SizeFDiagCursor},
            {{TL.x() + 1, BR.y()}, 5, Qt::SizeBDiagCursor},
            {{BR.x() - 2, TL.y() + 2}, 7, Qt::SizeBDiagCursor},
            {{TL.x() + 2, TL.y() + 400}, 2, Qt::SizeHorCursor},
            {{BR.x(), TL.y() + 400}, 3, Qt::SizeHorCursor},
            {{TL.x() + 600, TL.y()}, 0, Qt::SizeVerCursor},
            {{TL.x() + 600, BR.y() - 1}, 1, Qt::SizeVerCursor},
            {{TL.x() + 3, TL.y() + 400}, 8, Qt::ArrowCursor},
        };
        for (const auto &c : cases) {
            w->updateResizeCursor(c.at);
            QCOMPARE(w->resizeRegion, c.region);
            QCOMPARE(w->cursor().shape(), c.cursor);
        }
        // Leaves no border selected, so that a press in a later test doesn't begin a resize.
        w->resizeRegion = 8;
    }

    void bordersResizeAndStoreTheGeometry()
    {
        w->setGeometry(100, 100, 1300, 800);
        QCoreApplication::processEvents();
        // Bottom-right corner: both far edges follow, every step is stored.
        QPoint corner = w->frame->mapToGlobal(w->frame->rect().bottomRight());
        // The region has to be set before the press, since it decides which edges the following
        // moves will drag.
        w->updateResizeCursor(corner);
        QCOMPARE(w->resizeRegion, 6);
        sendMouse(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
        // The corner starts at (1399, 899) and the last step adds (30, 15), which puts the cursor
        // at (1429, 914). Less the near corner at (100, 100), this gives the size of 1329 by 814
        // expected below. The settings are read after each move, so a geometry stored only on
        // release would fail here.
        for (int step = 1; step <= 3; ++step) {
            sendMouse(QEvent::MouseMove, corner + QPoint(10 * step, 5 * step), Qt::NoButton, Qt::LeftButton);
            QCOMPARE(appSettings().value("geometry").toRect(), w->geometry());
        }
        QCOMPARE(w->geometry().topLeft(), QPoint(100, 100));
        // Each far edge goes to the cursor: width and height are the cursor less the near corner.
        QCOMPARE(w->geometry().size(), QSize(1329, 814));
        sendMouse(QEvent::MouseButtonRelease, corner, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!w->mousePressed);
        QCOMPARE(w->resizeRegion, 8);

        // Left edge: stops where the remaining width would not exceed the
        // minimum; the bottom-left corner keeps moving the left edge.
        const int right = w->geometry().right();
        // The right edge is at 100 + 1329 - 1 = 1428. This x leaves five pixels less than the
        // minimum width between itself and that edge, so a drag of the left edge to it must be
        // ignored and left stays at 100. The next move, to 150, leaves enough width and is
        // followed.
        const QPoint pastMinimum(right - w->minimumWidth() + 5, w->geometry().center().y());
        w->resizeRegion = 2;
        sendMouse(QEvent::MouseButtonPress, w->geometry().topLeft(), Qt::LeftButton, Qt::LeftButton);
        // Set again after the press, so that the move runs as a left-edge drag whatever the press
        // did to the region.
        w->resizeRegion = 2;
        sendMouse(QEvent::MouseMove, pastMinimum, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w->geometry().left(), 100);
        sendMouse(QEvent::MouseMove, QPoint(150, pastMinimum.y()), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w->geometry().left(), 150);
        // The same x that region 2 refused is accepted here, so the stop at the minimum width
        // applies to the left edge alone and not to this corner.
        w->resizeRegion = 5;
        const QPoint bottomLeft(pastMinimum.x(), w->geometry().bottom());
        sendMouse(QEvent::MouseMove, bottomLeft, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w->geometry().left(), pastMinimum.x());
        sendMouse(QEvent::MouseButtonRelease, bottomLeft, Qt::LeftButton, Qt::NoButton);
    }

    void restoreWithoutStoredGeometryStaysOnScreen()
    {
        // Without the stored rectangle the restore has nothing to go back to and must choose a
        // placement itself. The button restores when the window fills the available area and fills
        // the area otherwise, so the first click below restores and the second fills the screen
        // again.
        appSettings().remove("geometry");
        w->setGeometry(available());
        w->on_btn_WindowShowmax_clicked();
        QVERIFY2(available().contains(w->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(w->x()).arg(w->y())
                                                                  .arg(w->width()).arg(w->height())));
        QVERIFY(w->geometry() != available());
        QVERIFY(w->btn_WindowShowmax->styleSheet().contains(QLatin1String("maximize-idle")));
        w->on_btn_WindowShowmax_clicked();
        QCOMPARE(w->geometry(), available());
    }

    void powerCodesHideShowAndToggle()
    {
        voz::platform::PowerEvents power;
        QSignalSpy codes(&power, &voz::platform::PowerEvents::powerEvent);
        // The slot is invoked by name, as if the system had announced sleep and then waking. True
        // must come out as code 4 and false as code 7, the two codes that hide and show the window
        // below.
        QMetaObject::invokeMethod(&power, "prepareForSleep", Q_ARG(bool, true));
        QMetaObject::invokeMethod(&power, "prepareForSleep", Q_ARG(bool, false));
        QCOMPARE(codes.count(), 2);
        QCOMPARE(codes.at(0).at(0).toInt(), 4);
        QCOMPARE(codes.at(1).at(0).toInt(), 7);

        w->setGeometry(available());
        w->handlePowerEvent(4);
        QVERIFY(!w->isVisible());
        w->handlePowerEvent(7);
        QVERIFY(w->isVisible());
        w->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->setGeometry(available());
        // Code 18 is expected to leave the geometry as it was, and so is 99, a code the window
        // does not act on, which must not hide it either.
        const QRect before = w->geometry();
        w->handlePowerEvent(18);
        // Two toggles in a row come back to where they started.
        QCOMPARE(w->geometry(), before);
        w->handlePowerEvent(99);
        QCOMPARE(w->geometry(), before);
        QVERIFY(w->isVisible());
    }

    // ------------------------------------------------------------------ input

    void outsidePressHidesTheOpenRecentPanelAndHoverSwapsOneIcon()
    {
        // Three recent entries, each with its normal and hover icon.
        QList<QToolButton *> buttons;
        // The list holds two icons per button, the normal one at 2 * i and the hover one at 2 * i
        // + 1, so button 2 uses entries 4 and 5. The buttons' names end in the same index, and the
        // window must be their event filter to see the pointer enter and leave.
        w->recentFileIcons.clear();
        for (int i = 0; i < 3; ++i) {
            auto *button = new QToolButton(w->widget_OpenRecentButton);
            button->setObjectName(QStringLiteral("OpenRecent,%1").arg(i));
            button->installEventFilter(w);
            buttons << button;
            QPixmap normal(8, 8), hover(8, 8);
            normal.fill(Qt::white);
            hover.fill(QColor(i * 40, 100, 200));
            w->recentFileIcons << QIcon(normal) << QIcon(hover);
        }
        w->widget_OpenRecently->show();
        w->resetRecentFileIcons(false);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(buttons[2], &enter);
        // Icons can't be compared directly, but copies of one icon share its cacheKey. While the
        // pointer is over button 2 it must show entry 5, and the others keep entries 0 and 2.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(buttons[i]->icon().cacheKey(), w->recentFileIcons.at(2 * i + (i == 2 ? 1 : 0)).cacheKey());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(buttons[2], &leave);
        QCOMPARE(buttons[2]->icon().cacheKey(), w->recentFileIcons.at(4).cacheKey());

        // A press on another watched widget closes the panel.
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->lbl_WindowTitle, &press);
        QVERIFY(w->widget_OpenRecently->isHidden());
        // Buttons and icons belong together by index, so both are removed and no later test finds
        // one without the other.
        qDeleteAll(buttons);
        w->recentFileIcons.clear();
    }

    void wheelChangesOnlyAFocusedCombo()
    {
        auto *combo = new QComboBox(w->page_Main);
        combo->addItems({"a", "b", "c"});
        combo->setGeometry(10, 200, 120, 24);
        combo->show();
        // Called after the combo is made, so that the new combo is covered as well. StrongFocus
        // leaves out focus by wheel, which keeps scrolling over an unfocused combo from selecting
        // it.
        w->installInputEventFilters();
        QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
        auto wheel = [&] {
            // A delta of -120 is one notch downwards, which moves a combo to its next entry. A
            // working wheel therefore takes index 0 to 1, and an ignored one leaves it alone.
            QWheelEvent event(QPointF(5, 5), QPointF(combo->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(combo, &event);
        };
        wheel();
        QCOMPARE(combo->currentIndex(), 0);
        // A click gives the combo the focus.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        // The focus event is sent directly, so the test does not depend on the window being the
        // active one on the desktop.
        QCoreApplication::sendEvent(combo, &focusIn);
        QCOMPARE(combo->focusPolicy(), Qt::WheelFocus);
        wheel();
        QCOMPARE(combo->currentIndex(), 1);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(combo, &focusOut);
        QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
        wheel();
        QCOMPARE(combo->currentIndex(), 1);
        delete combo;
    }

    void printingModeHoverWidensTheBarAndPlacesTheTip()
    {
        // currentPrinter is shared by the whole program, so its model name is kept here and put
        // back at the end. The bar's width and the tip's place depend on the model and the button:
        // the two pairs tried give widths of 279 and 337, with the tip at x = 562 and x = 450.
        const QString saved = currentPrinter.File3wModelName;
        currentPrinter.File3wModelName = QStringLiteral("de1ZE1Z000");
        QEvent enter(QEvent::HoverEnter);
        QCoreApplication::sendEvent(w->btn_mode3, &enter);
        QCOMPARE(w->widget_switchMode->width(), 279);
        QCOMPARE(w->printingModeToolTip->pos(), QPoint(562, 138));
        QVERIFY(w->printingModeToolTip->isVisible());
        QEvent leave(QEvent::HoverLeave);
        QCoreApplication::sendEvent(w->btn_mode3, &leave);
        QCOMPARE(w->widget_switchMode->size(), QSize(56, 56));
        QVERIFY(!w->printingModeToolTip->isVisible());
        currentPrinter.File3wModelName = QStringLiteral("ts1MW0C000");
        QCoreApplication::sendEvent(w->btn_mode1, &enter);
        QCOMPARE(w->widget_switchMode->width(), 337);
        QCOMPARE(w->printingModeToolTip->pos(), QPoint(450, 138));
        QCoreApplication::sendEvent(w->btn_mode1, &leave);
        currentPrinter.File3wModelName = saved;
    }

    // ---------------------------------------------------------------- density

    void densityFontsShrinkByBand()
    {
        // Labels on the before-print page shrink further than those elsewhere: from 12 points to
        // 10 and 7, where others go to 11 and 9. The tab bar has its own sizes and keeps 11 points
        // until the 144 row.
        const struct
        {
            int dpi;
            int windowLabel;
            int beforePrintLabel;
            int pixelCombo;
            int tabPoints;
        } cases[] = {{96, 12, 12, 14, 11}, {120, 11, 10, 12, 11}, {144, 9, 7, 11, 8}};
        for (const auto &c : cases) {
            auto *label = new QLabel(w->widget_ToolBar);
            auto *beforePrint = new QLabel(w->page_BeforePrint);
            auto *combo = new QComboBox(w->widget_ToolBar);
            auto *pointCombo = new QComboBox(w->widget_ToolBar);
            QFont points = label->font();
            points.setPointSize(12);
            label->setFont(points);
            beforePrint->setFont(points);
            pointCombo->setFont(points);
            QFont pixels = combo->font();
            pixels.setPixelSize(14);
            combo->setFont(pixels);
            voz::setScreenLogicalDpiOverride(c.dpi);
            w->applyScreenDensityFonts();
            QCOMPARE(label->font().pointSize(), c.windowLabel);
            QCOMPARE(beforePrint->font().pointSize(), c.beforePrintLabel);
            QCOMPARE(combo->font().pixelSize(), c.pixelCombo);
            // At this density only the combo sized in pixels shrinks, from 14 to 12, while one
            // sized in points keeps its 12.
            if (c.dpi == 120)
                QCOMPARE(pointCombo->font().pointSize(), 12);
            QCOMPARE(w->tabSwitchWidget->font().family(), QStringLiteral("Calibri"));
            QCOMPARE(w->tabSwitchWidget->font().pointSize(), c.tabPoints);
            delete label;
            delete beforePrint;
            delete combo;
            delete pointCombo;
        }
        voz::setScreenLogicalDpiOverride(0);
    }

    // ----------------------------------------------------------------- timers

    void tickFollowsTheRunningPrintOfThePreviewedFile()
    {
        // The window only holds a pointer to this drawer, so the test takes it off the list before
        // deleting it. A tick after a deletion alone would reach a drawer that no longer exists.
        auto *drawer = new GcodeDrawer();
        w->gcodeDrawers.append(drawer);
        w->previewLayerCount = 120;
        w->previewFilament = 3.5; // 350 after the scaling
        // The preview's 350 is compared with the printer's figure with a tolerance of 2: 352 and
        // 348 still count as the same file, 353 does not. The last two rows have a matching figure
        // but fail on the connection or on the status.
        const struct
        {
            bool connected;
            int status;
            int printerFilament;   // the printer reports whole units
            bool follows;
        } cases[] = {
            {true, 9505, 352, true}, {true, 9505, 353, false}, {true, 9601, 348, true},
            {false, 9505, 350, false}, {true, 10, 350, false},
        };
        int layer = 10;
        for (const auto &c : cases) {
            // The layer number is different in every row, 11 to 15, and the drawer is set back to
            // 0 first, so a value left from an earlier row can't pass for a match.
            ++layer;
            drawer->setCurrentLayer(0);
            w->widget_AdvancedGcodeView_GL->setPrintingState(false);
            // The connection flag is read from the window's printer data, and the status, layers
            // and filament from the dashboard's. Both have to be set for a tick to follow the
            // print.
            w->printerInfo->isConnected = c.connected;
            w->dashboard->printerInfo->printerStatus = QString::number(c.status);
            w->dashboard->printerInfo->totalLayers = 120;
            w->dashboard->printerInfo->currentLayer = layer;
            w->dashboard->printerInfo->totalFilaments = c.printerFilament;
            // Called directly, so the test need not wait for the five-second timer.
            w->timerTick();
            QCOMPARE(drawer->getCurrentLayer(), c.follows ? layer : 0);
        }
        // One drawer and a one-nozzle model: no lower layers.
        QVERIFY(!drawer->lowerLayers);
        w->gcodeDrawers.removeAll(drawer);
        delete drawer;
        w->printerInfo->isConnected = false;
        w->dashboard->printerInfo->printerStatus.clear();
    }

    void screenshotSeriesNamesItsPictureAndFrames()
    {
        // Hour, minute and second are padded to two digits and joined by underscores, since a
        // colon is not allowed in file names everywhere: 7:05:08 becomes 07_05_08.
        QCOMPARE(RedEzuzaru::printPictureStampAt(QDateTime(QDate(2026, 12, 12), QTime(7, 5, 8))),
                 QStringLiteral("2026-12-12T07_05_08"));
        const QString saved = currentPrinter.File3wModelName;
        for (const auto &model : {std::make_pair(QStringLiteral("ts1FPEA000"), 86),
                                  std::make_pair(QStringLiteral("ts1MW0C000"), 106)}) {
            currentPrinter.File3wModelName = model.first;
            // Starts one series per model; the main framing value differs, 86 against 106, while
            // the first entry of the framing list is 220 for both. The loop's limit of nine steps
            // ends it even if the series does not report that it is done, and the check below then
            // fails.
            w->beginPrintPictures();
            // The series' steps, as its timer runs them; here the preview
            // draws no frame to wait for.
            for (int step = 0; step < 9 && !w->screenshotsDone; ++step)
                w->timerScreenshot();
            QCOMPARE(w->screenshotFramingMain, model.second);
            QCOMPARE(w->screenshotFraming[0], 220);
            QVERIFY(w->screenshotsDone);
            QVERIFY(w->printPicturePath.startsWith(dataFolder + "/RatePrinting/"));
            QVERIFY(w->printPicturePath.endsWith(w->printRecordName + ".jpg"));
        }
        currentPrinter.File3wModelName = saved;
    }

    // ---------------------------------------------------------------- start-up

    void consentIsAskedUntilGivenAndOnlyOncePerRun()
    {
        suiteSettings().remove("FeedBack");
        // A printer chosen before, so the first-run printer wait ends at once.
        appSettings().setValue("OfflinePrinter", "Vorevoz mini w+");
        // The answer is arranged first because showFeedbackDialog does not return until the dialog
        // is closed.
        bool shown = false;
        answerModal(w->privacyDialog, false, &shown);
        QVERIFY(w->showFeedbackDialog() == voz::WaitEnd::Done);
        QVERIFY(shown);
        QCOMPARE(suiteSettings().value("FeedBack").toBool(), false);
        // A refusal is stored as false, which toBool() can't tell from a key that was never
        // written, so the key itself is checked as well.
        QVERIFY(suiteSettings().contains("FeedBack"));
        // Once per run only.
        shown = false;
        // No answer is arranged for this call. A dialog would keep it waiting, so its return
        // already shows that none was opened.
        QVERIFY(w->showFeedbackDialog() == voz::WaitEnd::Done);
        QVERIFY(!shown);
        // Next start: declined before, so it comes again; accepted, stored true.
        w->feedbackPromptDone = false;
        answerModal(w->privacyDialog, true, &shown);
        QVERIFY(w->showFeedbackDialog() == voz::WaitEnd::Done);
        QVERIFY(shown);
        QCOMPARE(suiteSettings().value("FeedBack").toBool(), true);
        // Consent is written to both stores, while start-up's question depends on the suite's, the
        // one cleared at the top.
        QCOMPARE(appSettings().value("FeedBack").toBool(), true);
        // And then not again.
        w->feedbackPromptDone = false;
        shown = false;
        // With no tries left the timer looks just once, after 50 ms. The wait of 100 ms below lets
        // it fire while the local bool still exists.
        answerModal(w->privacyDialog, true, &shown, 0);
        QVERIFY(w->showFeedbackDialog() == voz::WaitEnd::Done);
        QTest::qWait(100);
        QVERIFY(!shown);
    }

    // Start-up's last step wires the shell once, however often it runs: every
    // connection joins its sender to its slot exactly once, and a click on a
    // menu copy runs its slot once.
    void shellConnectionsReachTheirSlotsOnce()
    {
        // Consent given and a printer chosen before: start-up waits for nothing.
        suiteSettings().setValue("FeedBack", true);
        appSettings().setValue("OfflinePrinter", "Vorevoz mini w+");
        // Run twice on purpose: if the step connected again each time, every count below would be
        // 2.
        w->renderPreview();
        w->renderPreview();

        // Each row is a second copy of a menu button and the slot it shares with the original.
        // Slots are kept as SLOT() strings so that one loop can disconnect and reconnect them all.
        const struct
        {
            QObject *sender;
            const char *slot;
        } copies[] = {
            {w->btn_AddFile_2, SLOT(on_btn_AddFile_clicked())},
            {w->btn_OpenRecentlyGcodeV, SLOT(on_btn_OpenRecently_clicked())},
            {w->btn_Setting_2, SLOT(on_btn_Setting_clicked())},
            {w->btn_SaveFile_2, SLOT(on_btn_SaveFile_clicked())},
            {w->btn_About_2, SLOT(on_btn_About_clicked())},
            {w->btn_History_2, SLOT(on_btn_History_clicked())},
            {w->btn_CloneFile_2, SLOT(on_btn_CloneFile_clicked())},
            {w->btn_Hotkeys_2, SLOT(on_btn_Hotkeys_clicked())},
            {w->btn_UserLogin_2, SLOT(on_btn_UserLogin_clicked())},
            {w->btn_SwitchUnit_2, SLOT(on_btn_SwitchUnit_clicked())},
            {w->btn_SmartBannerClose_2, SLOT(on_btn_SmartBannerClose_clicked())},
        };
        const char *clicked = SIGNAL(clicked(bool));
        for (const auto &c : copies)
            QVERIFY2(connectionsBetween(c.sender, clicked, [&] { QObject::disconnect(c.sender, clicked, w, c.slot); },
                                        [&] { QObject::connect(c.sender, clicked, w, c.slot); })
                         == 1,
                     c.slot);
        const char *accepted = SIGNAL(accepted());
        QCOMPARE(connectionsBetween(w->loginProfile, accepted,
                                    [&] { QObject::disconnect(w->loginProfile, accepted, w, SLOT(on_User_logOut())); },
                                    [&] { QObject::connect(w->loginProfile, accepted, w, SLOT(on_User_logOut())); }),
                 1);
        for (QSpinBox *holder : {w->nozzleUseSpin1, w->nozzleUseSpin2}) {
            // Spin boxes may have overloads of valueChanged, so the int version is named
            // explicitly.
            const auto changed = QOverload<int>::of(&QSpinBox::valueChanged);
            QCOMPARE(connectionsBetween(
                         holder, SIGNAL(valueChanged(int)),
                         [&] { QObject::disconnect(holder, changed, w, &RedEzuzaru::dualModuleUseNozzleRefresh); },
                         [&] { QObject::connect(holder, changed, w, &RedEzuzaru::dualModuleUseNozzleRefresh); }),
                     1);
        }
        QCOMPARE(connectionsBetween(
                     w->titleClickTimer, SIGNAL(timeout()),
                     [&] { QObject::disconnect(w->titleClickTimer, &QTimer::timeout, w, &RedEzuzaru::slotTimerTimeOut); },
                     [&] { QObject::connect(w->titleClickTimer, &QTimer::timeout, w, &RedEzuzaru::slotTimerTimeOut); }),
                 1);

        // Clicked as the user clicks them.
        unitSwitchTakesOneStep();
        int settingRuns = 0;
        // Answering with Rejected ends the dialog as if cancelled, so the click is counted but no
        // setting is taken over.
        w->settingDialogRunner = [&](SettingDialog &) {
            ++settingRuns;
            return int(QDialog::Rejected);
        };
        w->btn_Setting_2->click();
        w->settingDialogRunner = nullptr;
        QCOMPARE(settingRuns, 1);
        QList<QDialog *> opened;
        w->dialogRunner = [&](QDialog &dialog) { opened << &dialog; };
        w->btn_About_2->click();
        w->btn_Hotkeys_2->click();
        w->dialogRunner = nullptr;
        QCOMPARE(opened.size(), 2);
        QVERIFY(opened[0] != opened[1]);
        // The close buttons take clicks once their timer has shown them,
        // ten seconds after the first banner picture (shortened here).
        w->bannerShown = true;
        // click() does nothing on a disabled button, so the banner must still be there after this
        // one. Restarting the timer with 1 ms then enables the button without the long wait.
        w->btn_SmartBannerClose_2->click();
        QVERIFY(!w->bannerDismissed);
        w->bannerCloseTimer->start(1);
        QTRY_VERIFY(w->btn_SmartBannerClose_2->isEnabled());
        w->btn_SmartBannerClose_2->click();
        QVERIFY(w->bannerDismissed);
        QVERIFY(!w->bannerShown);
        // Both flags are reset so that the banner can be shown again by later tests.
        w->bannerDismissed = false;
        w->bannerCloseScheduled = false;
        // The title guard timer stops itself when it runs out.
        w->titleClickTimer->start(1);
        QTRY_VERIFY(!w->titleClickTimer->isActive());
    }

    // The toolpath view's Import panel: one click on its Open button opens
    // one file dialog.
    void toolpathOpenAsksForOneFile()
    {
        int dialogs = 0;
        // An empty name is the answer of a user who cancels, so the dialog is counted and no file
        // is loaded.
        w->addFileDialogAnswer = [&dialogs](const QString &, const QString &) {
            ++dialogs;
            return QString();
        };
        QTest::mouseClick(w->btn_ImportFile_2, Qt::LeftButton);
        QTest::mouseClick(w->btn_OpenRecentlyGcodeV, Qt::LeftButton);
        w->addFileDialogAnswer = nullptr;
        QCOMPARE(dialogs, 1);
    }

    // Runs once start-up has connected the title guard timer.
    void titleDoubleClickTogglesAndGuardsFor500ms()
    {
        // The window must fill the available area, with no drag or border active, so that the
        // double-click can only mean a restore to a smaller size.
        w->setGeometry(available());
        w->mousePressed = false;
        w->resizeRegion = 8;
        QCoreApplication::processEvents();
        // Taken as a screen position before the window changes size. The later presses go to the
        // window itself at the same screen point.
        const QPoint title = w->lbl_WindowTitle->mapToGlobal(QPoint(300, 10));
        sendMouse(QEvent::MouseButtonDblClick, title, Qt::LeftButton, Qt::LeftButton, w->lbl_WindowTitle);
        QVERIFY(w->titleClickTimer->isActive());
        QVERIFY(w->geometry() != available());
        // Presses in the guard are ignored.
        sendMouse(QEvent::MouseButtonPress, title, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!w->mousePressed);
        QTRY_VERIFY_WITH_TIMEOUT(!w->titleClickTimer->isActive(), 5000);
        // The same press as before, now that the timer has run out: it is accepted this time,
        // which shows that the guard and nothing else held it back.
        sendMouse(QEvent::MouseButtonPress, title, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(w->mousePressed);
        sendMouse(QEvent::MouseButtonRelease, title, Qt::LeftButton, Qt::NoButton);
    }

    void startupCompletionClearsAStaleRecentFolder()
    {
        const QString folder = dataFolder + "/OpenRecent";
        // The folder is made anew in each round. With an entry in the settings it must survive
        // start-up's last step, and without one it must be gone. Removing "recentlyPath" also
        // removes the numbered keys below it.
        for (bool withEntry : {true, false}) {
            QDir().mkpath(folder);
            QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
            settings.remove("recentlyPath");
            if (withEntry)
                settings.setValue("recentlyPath/0", "/tmp/a.stl");
            settings.sync();
            w->renderPreview();
            QCOMPARE(QFileInfo(folder).isDir(), withEntry);
        }
        QVERIFY(w->btn_UserLogin->isEnabled());
        QVERIFY(w->loginDialogsCreated);
        // Running start-up's last step again wires nothing twice.
        unitSwitchTakesOneStep();
        QVERIFY(w->loginProfile->parent() == w);
        QVERIFY(w->btn_Save->isHidden());
    }

    // ----------------------------------------------------------------- banner

    void bannerKeepsCurrentEntriesAndReportsEachGroupOnce()
    {
        // Certificate of the local HTTPS server, trusted by this process only.
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                                  "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                  temp.filePath("key.pem"), "-out", temp.filePath("cert.pem")});
        QVERIFY(openssl.waitForFinished(30000));
        QCOMPARE(openssl.exitCode(), 0);
        RecordingHttpsServer server;
        server.certificate = QSslCertificate::fromPath(temp.filePath("cert.pem")).value(0);
        QFile keyFile(temp.filePath("key.pem"));
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        server.key = QSslKey(&keyFile, QSsl::Rsa);
        QVERIFY(!server.certificate.isNull() && !server.key.isNull());
        // Requests take the default configuration, so the certificate is added to it before the
        // first one is sent. Otherwise the handshake with the self-signed certificate would fail
        // and no request would be recorded.
        QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
        trust.setCaCertificates(trust.caCertificates() << server.certificate);
        QSslConfiguration::setDefaultConfiguration(trust);
        // No port is given, so the system picks a free one, and the setting below tells the window
        // which.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        appSettings().setValue("Services/GalleryHost", QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()));

        // The fixture folder of de_DE.
        const QString base = temp.filePath("suite");
        const QString folder = base + "/DIZazivovarIri/VAZoreveDevor/ad/cycle/de_DE";
        QVERIFY(QDir().mkpath(folder));
        for (const char *name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) {
            QPixmap picture(728, 90);
            picture.fill(Qt::darkCyan);
            QVERIFY(picture.save(folder + "/" + name));
        }
        QPixmap outside(10, 10);
        outside.fill(Qt::red);
        // This picture really exists at the place "../x.png" leads to from the language folder.
        // The entry is therefore dropped for pointing outside the folder and not because its file
        // can't be found.
        QVERIFY(outside.save(base + "/DIZazivovarIri/VAZoreveDevor/ad/cycle/x.png"));
        auto entry = [](const char *file, const char *group, const char *duration) {
            return QJsonObject{{"imageFile", file}, {"imageGroup", group}, {"switchingDuration", duration},
                               {"imageLink", "https://example.invalid/offer"}};
        };
        QJsonObject serialOnly = entry("c.png", "g-serial", "3");
        serialOnly["activity"] = "8RM1XP";
        QJsonObject future = entry("d.png", "g-future", "3");
        future["startDatetime"] = "2099-01-01 00:00:00.0";
        QJsonObject fileLink = entry("e.png", "g-file", "3");
        fileLink["imageLink"] = "file:///etc/passwd";
        // Six entries, most with one oddity: b.png has a duration that is no number, c.png asks
        // for a certain serial number, d.png starts in 2099, one points outside the folder and
        // e.png links to a local file.
        const QJsonArray list = {entry("a.png", "g-a", "8"), entry("b.png", "g-b", "x"), serialOnly, future,
                                 entry("../x.png", "g-outside", "3"), fileLink};
        // The name ends in .xml but the content is JSON. The file is closed before the window
        // reads it, so that everything has been written out.
        QFile xml(folder + "/de_DE.xml");
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write(QJsonDocument(QJsonObject{{"ADList", list}}).toJson());
        xml.close();

        suiteSettings().setValue("language", "de_DE");
        suiteSettings().setValue("LastPrinterSN", "8RX999000");
        voz::test::storeClientKey(QByteArray());
        // Start-up has already run the banner steps on this window, so its entries, picture, flags
        // and report lists are reset by hand to begin from nothing.
        w->languageCode = QStringLiteral("de_DE");
        w->bannerBaseFolder = base;
        w->bannerEntries = QJsonArray();
        w->bannerImagePath.clear();
        w->bannerDismissed = false;
        w->bannerCloseScheduled = false;
        w->displayReportedGroups.clear();
        w->viewReportedGroups.clear();

        UrlRecorder browser;
        // "file" is handled as well, so that a local link would be recorded if the window opened
        // it, and no real browser starts.
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(scheme, &browser, "open");

        // Without a key nothing is sent, and the group still counts as reported.
        w->layoutSmartBanner();
        // c.png is dropped because the stored serial number does not match, and ../x.png for its
        // path. d.png and e.png stay in the list at this stage.
        QStringList kept;
        for (const QJsonValue &value : qAsConst(w->bannerEntries))
            kept << value.toObject().value("imageFile").toString();
        QCOMPARE(kept, QStringList({"a.png", "b.png", "d.png", "e.png"}));
        w->timerBannerRun();
        QVERIFY(w->bannerImagePath.endsWith("/a.png"));
        QCOMPARE(w->bannerTimer->interval(), 8000);
        QCOMPARE(w->displayReportedGroups, QStringList{"g-a"});
        QTest::qWait(200);
        QCOMPARE(server.requests.size(), 0);

        // With the key: one report per group, region "eu".
        w->displayReportedGroups.clear();
        voz::test::storeClientKey("client-key-1");
        w->bannerImagePath.clear();
        w->timerBannerRun();
        w->timerBannerRun();
        QVERIFY(w->bannerImagePath.endsWith("/b.png"));
        // b.png's duration "x" is not a number, so the timer falls back to five seconds, while
        // a.png's "8" gave 8000 ms.
        QCOMPARE(w->bannerTimer->interval(), 5000);
        // The third run returns to a.png, so d.png and e.png are passed over although they are in
        // the list.
        w->timerBannerRun(); // back to a.png: already reported
        QVERIFY(w->bannerImagePath.endsWith("/a.png"));
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 2, 10000);
        QTest::qWait(200);
        QCOMPARE(server.requests.size(), 2);
        QStringList targets = {server.requests[0].target, server.requests[1].target};
        // The two reports may arrive in either order, so they are sorted before the comparison.
        targets.sort();
        QCOMPARE(targets, QStringList({"/VUDOvaduro/Gallery/DISPLAYBANNER/JSON?region=eu&imageGroup=g-a"
                                       "&targetpage=software&app=VOZazaro",
                                       "/VUDOvaduro/Gallery/DISPLAYBANNER/JSON?region=eu&imageGroup=g-b"
                                       "&targetpage=software&app=VOZazaro"}));
        QCOMPARE(server.requests[0].key, QByteArray("client-key-1"));

        // Clicks: a web link opens, a "file:" link does not; one report per group.
        w->on_btn_SmartBanner_clicked();
        w->on_btn_SmartBanner_clicked();
        QCOMPARE(browser.opened.size(), 2);
        QCOMPARE(browser.opened.first(), QUrl("https://example.invalid/offer"));
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 3, 10000);
        QVERIFY(server.requests[2].target.startsWith("/VUDOvaduro/Gallery/VIEWBANNER/JSON?region=eu"));
        w->bannerLink = QStringLiteral("file:///etc/passwd");
        w->on_btn_SmartBanner_clicked();
        QCOMPARE(browser.opened.size(), 2);

        // "8RM1XP" stays only with a matching serial number.
        suiteSettings().setValue("LastPrinterSN", "8RM1XP0042");
        // The empty list shows that the entries are read again with the new serial number. c.png
        // now joins the four kept before, which makes 5; the entry outside the folder stays out.
        w->bannerEntries = QJsonArray();
        w->layoutSmartBanner();
        QCOMPARE(w->bannerEntries.size(), 5);
        // The handler is a local object, so the schemes are given back before it goes out of
        // scope.
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
        w->on_btn_SmartBannerClose_clicked();
        QVERIFY(w->bannerDismissed);
    }

    void startRequestWithAnUnwritableFileFailsAtOnce()
    {
        w->downloadToFile = true;
        // The folders in this path do not exist, so the file can't be opened. Both flags must be
        // set as soon as startRequest returns, and the absent reply shows that nothing was sent to
        // the network.
        w->downloadPath = temp.filePath("no/such/folder/installer.bin");
        w->startRequest(QUrl("https://127.0.0.1:1/x"));
        QVERIFY(w->requestDone);
        QVERIFY(w->requestAborted);
        QVERIFY(!w->currentReply);
        w->downloadToFile = false;
    }

    // ------------------------------------------------------------------ close

    // Last: the close button saves the placement as rectangles, runs the
    // close event's shut-down in its order and leaves with 1000.
    void closeButtonShutsDownInOrderAndLeavesWith1000()
    {
        w->setGeometry(120, 80, 1400, 900);
        // Other windows were closed in earlier tests, so the list is emptied to hold only the
        // calls of this shut-down.
        g_libraryCalls.clear();
        // The click is put off with a zero timer until exec() is running, because an exit asked
        // for before that has no effect on a loop started later.
        QTimer::singleShot(0, w->btn_WindowClose, &QPushButton::click);
        QCOMPARE(QCoreApplication::exec(), 1000);
        // The release follows once nothing waits, from the event loop.
        QTRY_VERIFY(voz::programCloseReleased());
        QSettings settings = appSettings();
        for (const char *key : {"geometry", "windowState", "Resolution", "screenNumber", "screenCount"})
            QVERIFY2(settings.contains(key), key);
        QCOMPARE(settings.value("geometry").toRect(), QRect(120, 80, 1400, 900));
        QCOMPARE(settings.value("Resolution").toRect(), w->resolutionRect);
        // Compared only after the release has been seen, since part of the shut-down follows
        // exec(). The list must match in full, so an extra or repeated call fails as well as a
        // wrong order.
        QCOMPARE(g_libraryCalls, QStringList({"ClosePortAndWifi", "CloseAll", "stopScheduledDiscovery",
                                              "stopWifiTimer", "stopSerialTimer", "meshRelease"}));
        QVERIFY(w->closing);
        QVERIFY(w->btn_CancelSlice->isHidden());
        QCOMPARE(w->lbl_PrintProgressValue->text(), QStringLiteral("0%"));
    }
};

// Creates the application and runs the tests. The .moc file is included after it because the
// classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(WindowShellTest)
#include "test_window_shell.moc"

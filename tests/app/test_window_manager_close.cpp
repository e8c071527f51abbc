// Alt+F4 over a window the main window opened, as a window manager takes it:
// the window that holds the keyboard focus is asked to close. The print
// history, like the preferences, closes alone; the program goes on.
// (The test displays run no window manager: the window the program makes
// active holds the keyboard focus.) Each row runs in a process of its own,
// so that a close of the program ends that row alone.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"
#include "dialogs/SettingDialog.h"
#include "history/RatePrintHistory.h"
#include "../support/RealClick.h"
#include "../support/StartAnswered.h"

#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The X window holding the keyboard focus is sent WM_DELETE_WINDOW, as a
// window manager does for Alt+F4. False when no window holds it.
bool altF4()
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                    &xcb_disconnect);
    xcb_connection_t *c = connection.get();
    if (xcb_connection_has_error(c))
        return false;
    const Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr),
                                                   &std::free);
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return false;
    auto atom = [c](const char *name) {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
        return reply ? reply->atom : XCB_ATOM_NONE;
    };
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = focus->focus;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, focus->focus, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return true;
}

} // namespace

class WindowManagerCloseTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;
    RealClick click;

private slots:
    void initTestCase()
    {
        QVERIFY(click.connected());
        answerStartQuestionsBefore();
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        facade.LoadPreview();
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY_WITH_TIMEOUT(w->startupCompleted, 30000);
        QTest::qWait(300);
    }

    void altF4ClosesTheOpenedWindowOnly_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::newRow("history") << QStringLiteral("history");
        QTest::newRow("preferences") << QStringLiteral("preferences");
    }

    void altF4ClosesTheOpenedWindowOnly()
    {
        QFETCH(QString, opened);
        const bool history = opened == QLatin1String("history");
        QWidget *button = history ? static_cast<QWidget *>(w->btn_History) : w->btn_Setting;
        QVERIFY(button->isVisible());
        QVERIFY(click.onCentreOf(button));
        const auto shown = [&]() -> QWidget * {
            if (history)
                return w->historyWindow && !w->historyWindow->isLoading() ? w->historyWindow.data() : nullptr;
            return w->settingDialog;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown() && shown()->isVisible() && shown()->isActiveWindow(), 15000);
        QPointer<QWidget> window = shown();

        QVERIFY2(altF4(), "no window holds the keyboard focus");
        QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), 10000);
        // And nothing more: the program stays, its window shown.
        QTest::qWait(1000);
        QVERIFY(!voz::programCloseBegun());
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(WindowManagerCloseTest)
#include "test_window_manager_close.moc"

// Keyboard focus, mouse wheels, hover looks and event filtering of the
// window's own widgets; the connections of the secondary tool-bar buttons.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "account/loginprofile.h"
#include "dialogs/PrintingModeToolTip.h"
#include "preview/PluginDoubleSliderWidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace {

// Makes the window the event filter of its own input widgets and sliders, and reacts to what they
// receive in eventFilter. The two install methods register the widgets; eventFilter then tests the
// watched object and the event type, branch by branch. The branches for an open recent list, the
// printer combos and the scale buttons return early, while the others fall through to the shared
// cursor, wheel and key handling. Separately, connectMenuSignals ties the second set of tool-bar
// buttons to the slots of the first, and expand lays out what stands beside the object list.
struct SwitchStyles
{
    // Style sheet set while the pointer is over the button; leave is the one that restores the
    // resting look.
    const char *enter;
    const char *leave;
};

const SwitchStyles kSwitchBackground = {"QWidget{background-color:rgb(92,188,202);}", ""};
const SwitchStyles kSwitchText = {"background-color:rgb(92,188,202); color:white; Margin-Bottom:2px;",
                                  "background-color:transparent; color:black; Margin-Bottom:2px;"};
const SwitchStyles kSwitchImage = {
    "background-color:rgb(92,188,202); border:1px solid rgb(92,188,202); "
    "image: url(:/REDEzuzaru/Resource/ic-inchtomm-hover.png);",
    "background-color:transparent; image: url(:/REDEzuzaru/Resource/ic-inchtomm-normal.png);"};

// Qt sends Enter to a widget in any case but HoverEnter only where hover events are switched on,
// so both count. A widget with both gets two calls for one entry, and whatever is done on entering
// must bear repeating.
bool isHoverEnter(QEvent::Type type)
{
    return type == QEvent::HoverEnter || type == QEvent::Enter;
}

bool isHoverLeave(QEvent::Type type)
{
    return type == QEvent::HoverLeave || type == QEvent::Leave;
}

} // namespace

// findChildren searches the whole tree below the window but finds only widgets that exist at the
// time of the call, so this has to run after the form is built. A field created later gets neither
// the filter nor the focus policy.
void RedEzuzaru::installInputEventFilters()
{
    for (QSpinBox *box : findChildren<QSpinBox *>()) {
        box->installEventFilter(this);
        // StrongFocus allows focus by click and Tab but not by wheel. The policy also serves as a
        // flag: eventFilter raises it to WheelFocus while the field has the focus and reads it
        // back to decide whether the wheel may change the value.
        box->setFocusPolicy(Qt::StrongFocus);
    }
    for (QDoubleSpinBox *box : findChildren<QDoubleSpinBox *>()) {
        box->installEventFilter(this);
        box->setFocusPolicy(Qt::StrongFocus);
    }
    for (QComboBox *box : findChildren<QComboBox *>()) {
        box->installEventFilter(this);
        box->setFocusPolicy(Qt::StrongFocus);
    }
    for (QToolButton *button : findChildren<QToolButton *>())
        button->installEventFilter(this);
}

// Lets eventFilter see the keys that arrive at the object sliders. Move and scale have a second
// slider for inches, rotation has one slider per axis. All these pointers must be set before the
// call.
void RedEzuzaru::installSliderEventFilters()
{
    for (QWidget *slider : {static_cast<QWidget *>(widget_MoveX_Slider), static_cast<QWidget *>(widget_MoveX_Slider_inch),
                            static_cast<QWidget *>(widget_MoveY_Slider), static_cast<QWidget *>(widget_MoveY_Slider_inch),
                            static_cast<QWidget *>(widget_MoveZ_Slider), static_cast<QWidget *>(widget_MoveZ_Slider_inch),
                            static_cast<QWidget *>(widget_ScaleX_Slider), static_cast<QWidget *>(widget_ScaleX_Slider_inch),
                            static_cast<QWidget *>(widget_ScaleY_Slider), static_cast<QWidget *>(widget_ScaleY_Slider_inch),
                            static_cast<QWidget *>(widget_ScaleZ_Slider), static_cast<QWidget *>(widget_ScaleZ_Slider_inch),
                            static_cast<QWidget *>(widget_RotateX_Slider), static_cast<QWidget *>(widget_RotateY_Slider),
                            static_cast<QWidget *>(widget_RotateZ_Slider)})
        slider->installEventFilter(this);
}

// Returning true keeps the event from the watched widget. That happens only for a wheel turned
// over a field without focus; the other branches act and then let the event go on to its widget.
// The widget pointers compared here must be valid as soon as the first filter is installed.
bool RedEzuzaru::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();

    // Open-recent panels close on a press outside them.
    for (QWidget *recent : {widget_OpenRecently, widget_OpenRecently_GcodeV})
        if (recent->isVisible() && type == QEvent::MouseButtonPress && watched != recent)
            recent->hide();

    // While a recent list is open only its hover looks are handled.
    const bool modelListOpen = widget_OpenRecently->isVisible();
    if (modelListOpen || widget_OpenRecently_GcodeV->isVisible()) {
        // The model list takes precedence, so the second panel is the one served only when the
        // model list is hidden.
        const bool gcodePanel = !modelListOpen;
        QWidget *host = gcodePanel ? widget_OpenRecentButtonGcodeV : widget_OpenRecentButton;
        const QString name = watched->objectName();
        if (!name.contains(QLatin1String("OpenRecent"))) {
            resetRecentFileIcons(gcodePanel);
        } else if (type == QEvent::Enter || type == QEvent::HoverEnter || type == QEvent::HoverMove) {
            // The row number is the second comma-separated part of the object name: a name ending
            // in ",3" gives 3. A name without a comma gives -1, and text that is no number gives 0
            // with ok false, which is why ok is tested as well as the range.
            const QStringList parts = name.split(QLatin1Char(','));
            bool ok = false;
            const int index = parts.size() >= 2 ? parts.at(1).toInt(&ok) : -1;
            resetRecentFileIcons(gcodePanel);
            // The icons are stored in pairs, the hover look of row i at 2 * i + 1, so row 3 uses
            // icon 7. Halving the size keeps that index inside the list even with an odd count: 7
            // icons allow rows 0 to 2, at most icon 5.
            if (ok && index >= 0 && index < recentFileIcons.size() / 2) {
                // The row number is also taken as the position among the tool buttons found under
                // the host, so the buttons must be created in row order. QIcon has no comparison
                // operator; the cache keys tell whether the hover icon is already in place.
                const QList<QToolButton *> buttons = host->findChildren<QToolButton *>();
                if (index < buttons.size()
                    && buttons.at(index)->icon().cacheKey() != recentFileIcons.at(2 * index + 1).cacheKey())
                    buttons.at(index)->setIcon(recentFileIcons.at(2 * index + 1));
            }
        } else if (isHoverLeave(type)) {
            resetRecentFileIcons(gcodePanel);
        }
        return QWidget::eventFilter(watched, event);
    }

    if (watched == lbl_CostRemaining) {
        if (isHoverEnter(type))
            widget_CostDetail->show();
        else if (isHoverLeave(type))
            widget_CostDetail->hide();
    }

    if (watched == cbb_SelectPrinter || watched == cbb_SelectPrinter_BeforPrint) {
        // These combos return before the general cursor reset further down. Without that return
        // the hand cursor would be turned back into the arrow by the same event.
        if (isHoverEnter(type) && static_cast<QWidget *>(watched)->isEnabled())
            setCursor(Qt::PointingHandCursor);
        else if (isHoverLeave(type))
            setCursor(Qt::ArrowCursor);
        // A press refills the list through the combos' press watcher (made
        // with the first list): a second refill here would undo the choice
        // the first one made for a printer no longer connected.
        else if (type == QEvent::Show) {
            setWindowModality(Qt::ApplicationModal);
        }
        return QWidget::eventFilter(watched, event);
    }

    if (watched == btn_ScaleUp || watched == btn_ScaleDown) {
        // The upper button drives the plain set of widgets, the lower one the set with the suffix
        // _2. Frame, labels and image change together so that the group lights up as one control.
        const bool up = watched == btn_ScaleUp;
        const bool enter = isHoverEnter(type);
        if (enter || isHoverLeave(type)) {
            auto pick = [enter](const SwitchStyles &styles) { return QString::fromLatin1(enter ? styles.enter : styles.leave); };
            (up ? widget_inchmm : widget_inchmm_2)->setStyleSheet(pick(kSwitchBackground));
            (up ? lbl_mm : lbl_mm_2)->setStyleSheet(pick(kSwitchText));
            (up ? lbl_inch : lbl_inch_2)->setStyleSheet(pick(kSwitchText));
            (up ? lbl_ScaleUPImage : lbl_ScaleUPImage_2)->setStyleSheet(pick(kSwitchImage));
            static_cast<QWidget *>(watched)->setStyleSheet(
                enter ? QStringLiteral("background-color:transparent;border:1px solid #449aa6;")
                      : up ? QStringLiteral("background-color:transparent;border:1px solid rgb(100,100,100);;")
                           : QStringLiteral("background-color:transparent;border:1px solid rgb(100,100,100);"));
        }
        return QWidget::eventFilter(watched, event);
    }

    // The title label is the window's drag and double-click area.
    if (watched == lbl_WindowTitle) {
        // The label receives the mouse events, but the dragging is done by the window's handlers,
        // so they are called directly. The event is not remapped: its local position is relative
        // to the label. The cast is valid because the type has been checked.
        if (type == QEvent::MouseMove && mousePressed) {
            setCursor(Qt::ArrowCursor);
            mouseMoveEvent(static_cast<QMouseEvent *>(event));
        } else if (type == QEvent::MouseButtonRelease && mousePressed) {
            setCursor(Qt::ArrowCursor);
            mouseReleaseEvent(static_cast<QMouseEvent *>(event));
        } else if (type == QEvent::MouseButtonDblClick) {
            setCursor(Qt::ArrowCursor);
            on_btn_WindowShowmax_clicked();
            // The timer runs for 500 ms and then calls slotTimerTimeOut, through the connection
            // made in connectMenuSignals. Another double click within that time starts the
            // interval again.
            titleClickTimer->start(500);
        }
    }
    // This applies to every watched widget that gets this far, not just the title: the arrow
    // returns on leaving, and on any event at all while no drag is under way.
    if (isHoverLeave(type) || !mousePressed)
        setCursor(Qt::ArrowCursor);

    // Printing-mode bar: widens under the pointer and explains the mode.
    QWidget *const modeButtons[5] = {btn_mode1, btn_mode2, btn_mode3, btn_mode4, btn_mode5};
    // std::find gives the end of the array for any other object, so modeIndex is 0 to 4 for a mode
    // button and 5 otherwise. The switch button itself has 5: it widens the bar but has no mode to
    // explain.
    const int modeIndex = int(std::find(modeButtons, modeButtons + 5, watched) - modeButtons);
    if (watched == btn_modeSwitch || modeIndex < 5) {
        const bool large = currentModelCode().contains(QLatin1String("de1ZE1Z0"));
        if (type == QEvent::HoverEnter || type == QEvent::HoverMove || type == QEvent::Enter) {
            widget_switchMode->resize(large ? 279 : 337, 56);
            if (modeIndex < 5) {
                printingModeToolTip->showPrintingMode(large, modeIndex + 1);
                // The tip follows the button in steps of 56 pixels, the height of the bar: the
                // third mode has index 2 and puts the tip at x = 450 + 112 = 562.
                printingModeToolTip->move(450 + 56 * modeIndex, 138);
                printingModeToolTip->show();
            }
        } else if (isHoverLeave(type)) {
            widget_switchMode->resize(56, 56);
            if (printingModeToolTip)
                printingModeToolTip->hide();
        }
    }

    // Wheels change a number or a choice only once the field has been
    // clicked or tabbed into; otherwise the view around it scrolls.
    if (qobject_cast<QAbstractSpinBox *>(watched) || qobject_cast<QComboBox *>(watched)) {
        auto *field = static_cast<QWidget *>(watched);
        if (type == QEvent::Wheel) {
            // WheelFocus means that the field has received the focus since it last lost it.
            // Returning false then hands the wheel to the field itself.
            if (field->focusPolicy() == Qt::WheelFocus) {
                event->accept();
                return false;
            }
            // Both lines are needed. Returning true keeps the field from changing its value, and
            // the ignored state makes Qt offer the wheel to the parent widget, which can scroll.
            event->ignore();
            return true;
        }
        if (type == QEvent::FocusIn)
            field->setFocusPolicy(Qt::WheelFocus);
        else if (type == QEvent::FocusOut)
            field->setFocusPolicy(Qt::StrongFocus);
    }

    // Key presses reach the focused object slider.
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Any key counts when pressed, but only Home and End also count on release and as a
        // shortcut override, which Qt sends before the press. One stroke of Home can therefore
        // reach callKeyPressEvent three times, a letter only once.
        if (type == QEvent::KeyPress || key->key() == Qt::Key_Home || key->key() == Qt::Key_End) {
            const struct
            {
                PluginDoubleSliderWidget *slider;
                // inch marks the slider of the inch set, length is false for the rotations, which
                // are angles; callKeyPressEvent gets both.
                bool inch;
                bool length;
            } sliders[] = {
                {widget_MoveX_Slider, false, true},   {widget_MoveX_Slider_inch, true, true},
                {widget_MoveY_Slider, false, true},   {widget_MoveY_Slider_inch, true, true},
                {widget_MoveZ_Slider, false, true},   {widget_MoveZ_Slider_inch, true, true},
                {widget_ScaleX_Slider, false, true},  {widget_ScaleX_Slider_inch, true, true},
                {widget_ScaleY_Slider, false, true},  {widget_ScaleY_Slider_inch, true, true},
                {widget_ScaleZ_Slider, false, true},  {widget_ScaleZ_Slider_inch, true, true},
                {widget_RotateX_Slider, false, false}, {widget_RotateY_Slider, false, false},
                {widget_RotateZ_Slider, false, false},
            };
            // The slider is chosen by focus and not by the watched object, which is passed along
            // because it can be a different widget.
            for (const auto &entry : sliders)
                if (entry.slider->hasFocus())
                    entry.slider->callKeyPressEvent(entry.inch, entry.length, watched, key);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Made once the account dialogs exist. Connections to slots that another
// part of the window adds later are made by signature and take effect then.
void RedEzuzaru::connectMenuSignals()
{
    const struct
    {
        QObject *sender;
        const char *slot;
    } clicks[] = {
        {btn_AddFile_2, SLOT(on_btn_AddFile_clicked())},
        {btn_OpenRecentlyGcodeV, SLOT(on_btn_OpenRecently_clicked())},
        {btn_Setting_2, SLOT(on_btn_Setting_clicked())},
        {btn_SaveFile_2, SLOT(on_btn_SaveFile_clicked())},
        {btn_About_2, SLOT(on_btn_About_clicked())},
        {btn_History_2, SLOT(on_btn_History_clicked())},
        {btn_CloneFile_2, SLOT(on_btn_CloneFile_clicked())},
        {btn_Hotkeys_2, SLOT(on_btn_Hotkeys_clicked())},
        {btn_UserLogin_2, SLOT(on_btn_UserLogin_clicked())},
    };
    // SLOT() puts one code character before the signature, so click.slot + 1 is the bare signature
    // the meta-object knows. Looking it up first avoids Qt's run-time warning for a slot the class
    // does not have; such a button stays unconnected.
    for (const auto &click : clicks)
        if (metaObject()->indexOfSlot(QMetaObject::normalizedSignature(click.slot + 1)) >= 0)
            connect(click.sender, SIGNAL(clicked(bool)), this, click.slot);
    if (loginProfile && metaObject()->indexOfSlot("on_User_logOut()") >= 0)
        connect(loginProfile, SIGNAL(accepted()), this, SLOT(on_User_logOut()));
    if (metaObject()->indexOfSlot("on_btn_SwitchUnit_clicked()") >= 0)
        connect(btn_SwitchUnit_2, SIGNAL(clicked(bool)), this, SLOT(on_btn_SwitchUnit_clicked()));
    // Each call of connect adds a further connection, so this method is to run once; after a
    // second call every slot would run twice per signal.
    connect(titleClickTimer, &QTimer::timeout, this, &RedEzuzaru::slotTimerTimeOut);
}

// Lays out the object list and its neighbours for the wide or the narrow state. The flag is stored
// first because AMReturn and the mode switch read it later to place things for the same state.
void RedEzuzaru::expand(bool expanded)
{
    objectListExpanded = expanded;
    const int detailsWidth = widgetPrinterDetails->width();
    // The two widths differ by 167 pixels, the distance positionPreviewModeSwitcher and the unit
    // buttons also move by. The boundary label stays 10 pixels left of the list: with a details
    // width of 1000 it stands at 775 or 942, the list beginning at 785 or 952.
    frame_list_object->setMinimumWidth(expanded ? 215 : 48);
    lbl_outOfBoundary_right->move(expanded ? detailsWidth - 225 : detailsWidth - 58, 0);
    // This must follow the new minimum width, since one branch in there activates the layout to
    // find the list's new place.
    positionPreviewModeSwitcher(expanded, true);
    const int x = showObject->width() - (expanded ? 325 : 158);
    const int y = showObject->height() - 97;
    btn_SwitchUnit->move(x, y);
    btn_SwitchUnit_2->move(x, y);
    // The minimum width is used because the actual width changes only when the layout runs. In a
    // window 1200 wide with the list expanded, a check box of 100 goes to 1200 - 215 - 100 = 885.
    cb_ShowWeakPart->move(width() - frame_list_object->minimumWidth() - cb_ShowWeakPart->width(), y);
}

void RedEzuzaru::hidePropertyWidget()
{
    widget_Properties->hide();
}

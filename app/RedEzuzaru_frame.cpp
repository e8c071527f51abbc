// The window's own frame: it has no system frame, so it moves by its title,
// resizes by a 2-pixel border, maximizes and restores itself, and places its
// floating widgets whenever it moves or changes size.

#include "app/RedEzuzaru.h"

#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "app/overlays/Top.h"
#include "app/overlays/TransparentMask.h"
#include "dialogs/Privacy.h"
#include "history/RatingDialog.h"
#include "preview/objectInfoPro.h"
#include "printer/VidIdodUzeziR.h"
#include "tools/frame_object_list.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>

namespace {

// The tests in updateResizeCursor include both ends, so the band covers offsets 0 to 2 from each
// edge.
constexpr int kBorder = 2;

// One arg() call replaces every %1, so the three button states share the same base path and differ
// only in the idle, hover or click suffix.
QString windowButtonStyle(const QString &picture)
{
    const QString base = QStringLiteral(":/REDEzuzaru/Resource/btn-title-bar-%1-").arg(picture);
    return QStringLiteral("QPushButton{border:none;border-radius:20px;background:transparent;image:url(%1idle.png);}"
                          "QPushButton:hover{border-radius:20px;background:transparent;image:url(%1hover.png);}"
                          "QPushButton:pressed{background:transparent;border:none;image:url(%1click.png);}")
        .arg(base);
}

// Indexed by resizeRegion: 0 top, 1 bottom, 2 left, 3 right, 4 top left, 5 bottom left, 6 bottom
// right, 7 top right, 8 no edge. The order must match updateResizeCursor and the switch in
// mouseMoveEvent.
const Qt::CursorShape kRegionCursors[9] = {Qt::SizeVerCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,
                                           Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                                           Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::ArrowCursor};

QSettings windowSettings()
{
    return QSettings(voz::settingsOrganisation(), voz::settingsApplication());
}

} // namespace

// The window belongs to the screen under its centre. If the centre lies on no screen, the native
// window's screen is used, then the primary one, so the result can still be null and availableArea
// has a fixed rectangle for that case. geometry() is in global coordinates only for a top-level
// widget.
static QScreen *currentScreen(const QWidget *widget)
{
    if (QScreen *screen = QGuiApplication::screenAt(widget->geometry().center()))
        return screen;
    if (widget->windowHandle() && widget->windowHandle()->screen())
        return widget->windowHandle()->screen();
    return QGuiApplication::primaryScreen();
}

static QRect availableArea(const QWidget *widget)
{
    const QScreen *screen = currentScreen(widget);
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1040);
}

void RedEzuzaru::Window_initial()
{
    // The mouse handlers and resizeEvent compare against this rectangle to tell whether the window
    // fills the screen, so it has to be set before they can judge that.
    resolutionRect = availableArea(this);
    QSettings settings = windowSettings();
    const int screenNumber = QGuiApplication::screens().indexOf(currentScreen(this));
    if (settings.contains(QStringLiteral("screenNumber"))
        && settings.value(QStringLiteral("screenNumber")).toInt() == screenNumber
        && isSameScreenResolution(resolutionRect))
        setGeometry(savedGeometry());
    // The window always starts over the whole available area; the stored
    // geometry only comes back when the user restores the window.
    setGeometry(resolutionRect);
}

// Compares position as well as size, so two monitors of equal resolution count as different when
// their available areas start at different points.
bool RedEzuzaru::isSameScreenResolution(const QRect &rect)
{
    QSettings settings = windowSettings();
    return settings.contains(QStringLiteral("Resolution"))
        && settings.value(QStringLiteral("Resolution")).toRect() == rect;
}

// Gives an empty rectangle when nothing is stored, so the restore paths ask contains() before they
// use the result.
QRect RedEzuzaru::savedGeometry()
{
    return windowSettings().value(QStringLiteral("geometry")).toRect();
}

void RedEzuzaru::on_btn_WindowShowmix_clicked()
{
    setWindowState(Qt::WindowMinimized);
    activateWindow();
}

// Width alone decides the direction: a window as wide as the current screen's available area is
// restored, any other is maximized to that area.
void RedEzuzaru::on_btn_WindowShowmax_clicked()
{
    const QRect A = availableArea(this);
    if (A.width() != width()) {
        setGeometry(A);
        btn_WindowShowmax->setStyleSheet(windowButtonStyle(QStringLiteral("restore")));
    } else {
        QSettings settings = windowSettings();
        const QRect S = savedGeometry();
        if (!settings.contains(QStringLiteral("geometry")) || !isSameScreenResolution(A)) {
            setGeometry((A.x() + A.width()) / 2 + 300, A.y() + 100, A.width() / 2 + 400, A.height() / 2 + 300);
        } else if (resolutionRect.size() == size() && size() != S.size()) {
            // A stored left edge beyond this area's width would put the window off this screen, so
            // it gets a computed size and place instead: on a 1920 by 1040 area, 1360 by 820 at
            // (384, 173).
            if (S.x() > A.width()) {
                resize(width() / 2 + 400, height() / 2 + 300);
                move(A.width() / 5, A.height() / 6);
            } else {
                setGeometry(S);
            }
        } else {
            // The moves below read width() after this resize. From a 1920-wide window at x 0, the
            // new width is 1360 and the last branch puts the left edge at 1360 / 2 - 300 = 380.
            resize(width() / 2 + 400, height() / 2 + 300);
            if (A.x() > 0)
                move((x() + width()) / 2 + 300, y() + 100);
            else if (S.x() > A.width())
                move(A.width() / 5, A.height() / 6);
            else
                move((x() + width()) / 2 - 300, y() + 100);
        }
        // The computed rectangle may spill off the screen (a 1920-wide screen
        // puts its left edge at 1260 and its width at 1360): keep it inside.
        QRect kept = geometry();
        // The minimum size is applied last and so wins over the screen's size.
        kept.setSize(kept.size().boundedTo(A.size()).expandedTo(minimumSize()));
        // QRect::right() is left + width - 1, hence the + 1. With a 1920-wide area and a 1360-wide
        // window the largest left edge is 1919 - 1360 + 1 = 560, so 1260 becomes 560.
        kept.moveLeft(qBound(A.left(), kept.left(), A.right() - kept.width() + 1));
        kept.moveTop(qBound(A.top(), kept.top(), A.bottom() - kept.height() + 1));
        setGeometry(kept);
        // Set after the geometry because resizeEvent also picks this picture, but by
        // resolutionRect, which can differ from the area of the screen the window is on now.
        btn_WindowShowmax->setStyleSheet(windowButtonStyle(QStringLiteral("maximize")));
    }
    placeBanner();
    stackedWidget_ToolBar->resize(lbl_WindowTitle->width(), 40);
    page_SmartLandToolBar->resize(lbl_WindowTitle->width(), 40);
    lbl_SmartLandingback->resize(lbl_WindowTitle->width(), lbl_SmartLandingback->height());
}

// Both banners share one spot and both close buttons another, 12 pixels above the banner's top and
// 12 pixels in from its right edge. With showObject 1000 wide and a banner of 300, the banner
// starts at 350 and the close button at 638.
void RedEzuzaru::placeBanner()
{
    const int x = (showObject->width() - btn_SmartBanner->width()) / 2;
    const int y = showObject->height() - 150;
    btn_SmartBanner->move(x, y);
    btn_SmartBanner_2->move(x, y);
    btn_SmartBannerClose->move(x + btn_SmartBanner->width() - 12, showObject->height() - 162);
    btn_SmartBannerClose_2->move(x + btn_SmartBanner->width() - 12, showObject->height() - 162);
}

void RedEzuzaru::mousePressEvent(QMouseEvent *event)
{
    for (QWidget *recent : {widget_OpenRecently, widget_OpenRecently_GcodeV})
        if (recent->isVisible())
            recent->hide();
    if (event->button() != Qt::LeftButton || titleClickTimer->isActive())
        return;
    // The offset is taken from the frame's corner because move() positions the frame. It and
    // mousePressed are set before the region test, since a border resize needs mousePressed too.
    dragOffset = event->globalPos() - frameGeometry().topLeft();
    mousePressed = true;
    if (resizeRegion != 8)
        return;
    if (panel->underMouse())
        return;
    if (lbl_WindowTitle->underMouse()) {
        // Starts a new title drag: the count lets the stored size be applied once per press, and
        // pressedAtScreenSize remembers the state from before the drag changes the size.
        titleRestoreCount = 0;
        pressedAtScreenSize = resolutionRect.size() == size();
    }
    event->accept();
}

// Serves three cases: dragging by the title, hovering with no button down, and resizing by an
// edge. Hovering picks resizeRegion, which then stays fixed while the button is held. Hover events
// reach a widget only with mouse tracking on.
void RedEzuzaru::mouseMoveEvent(QMouseEvent *event)
{
    if (titleClickTimer->isActive())
        return;
    const QPoint P = event->globalPos();

    if ((event->buttons() & Qt::LeftButton) && lbl_WindowTitle->underMouse()) {
        if (resolutionRect.width() >= width()) {
            const QSize half(resolutionRect.width() / 2 + 400, resolutionRect.height() / 2 + 300);
            // On a screen whose available area differs from resolutionRect, the window takes a
            // size computed from resolutionRect: 1360 by 820 for 1920 by 1040.
            if (availableArea(this) != resolutionRect) {
                resize(half);
            } else if (pressedAtScreenSize) {
                if (!windowSettings().contains(QStringLiteral("geometry"))) {
                    resize(half);
                } else if (titleRestoreCount == 0) {
                    const QRect S = savedGeometry();
                    // Without the count, the next move would find the window no longer at screen
                    // size and fall into the else branch, shrinking it again and again: 1360 would
                    // become 1080, then 940.
                    ++titleRestoreCount;
                    if (size() == resolutionRect.size() && size() != S.size())
                        resize(S.size());
                    else
                        resize(width() / 2 + 400, height() / 2 + 300);
                }
            }
        }
        placeBanner();
        move(P - dragOffset);
        event->accept();
    }

    const QPoint TL = frame->mapToGlobal(frame->rect().topLeft());
    const QPoint BR = frame->mapToGlobal(frame->rect().bottomRight());
    if (!mousePressed) {
        if (geometry() != resolutionRect)
            updateResizeCursor(P);
        return;
    }
    // A title drag falls through to here and ends, so it never reaches setGeometry below. This
    // also makes the title win over the top edge where the two overlap.
    if (resizeRegion == 8 || panel->underMouse() || lbl_WindowTitle->underMouse()) {
        resizeRegion = 8;
        setCursor(Qt::ArrowCursor);
        event->accept();
        return;
    }
    QRect R(TL, BR);
    // With checked set, the left edge stops while the width is still above the minimum. For a
    // right edge at 1500 and a minimum of 800, the pointer moves it as far as 699 and no further.
    // topFollows does the same for the height.
    auto leftFollows = [&](bool checked) {
        if (!checked || BR.x() - P.x() > minimumWidth())
            R.setLeft(P.x());
    };
    auto topFollows = [&](bool checked) {
        if (!checked || BR.y() - P.y() > minimumHeight())
            R.setTop(P.y());
    };
    // The top-left corner stays put here, so no check is needed: setGeometry raises a size that is
    // too small to the minimum.
    auto widthFollows = [&] { R.setWidth(P.x() - TL.x()); };
    auto heightFollows = [&] { R.setHeight(P.y() - TL.y()); };
    switch (resizeRegion) {
    case 0: topFollows(true); break;
    case 1: heightFollows(); break;
    case 2: leftFollows(true); break;
    case 3: widthFollows(); break;
    case 4: leftFollows(true); topFollows(true); break;
    case 5: leftFollows(false); heightFollows(); break;
    case 6: widthFollows(); heightFollows(); break;
    case 7: widthFollows(); topFollows(false); break;
    default: break;
    }
    setGeometry(R);
    // Stored on each move of a border resize, and read back through geometry() so that size limits
    // are included. savedGeometry() returns this value when the window is restored.
    windowSettings().setValue(QStringLiteral("geometry"), geometry());
}

void RedEzuzaru::updateResizeCursor(const QPoint &P)
{
    const QPoint TL = mapToGlobal(rect().topLeft());
    const QPoint BR = mapToGlobal(rect().bottomRight());
    const bool left = P.x() >= TL.x() && P.x() <= TL.x() + kBorder;
    const bool right = P.x() >= BR.x() - kBorder && P.x() <= BR.x();
    const bool top = P.y() >= TL.y() && P.y() <= TL.y() + kBorder;
    const bool bottom = P.y() >= BR.y() - kBorder && P.y() <= BR.y();
    // Corners are tested before single edges, because a point in a corner also satisfies the test
    // for each of its two edges.
    if (left && top)
        resizeRegion = 4;
    else if (right && bottom)
        resizeRegion = 6;
    else if (left && bottom)
        resizeRegion = 5;
    else if (right && top)
        resizeRegion = 7;
    else if (left)
        resizeRegion = 2;
    else if (right)
        resizeRegion = 3;
    else if (top)
        resizeRegion = 0;
    else if (bottom)
        resizeRegion = 1;
    else
        resizeRegion = 8;
    setCursor(kRegionCursors[resizeRegion]);
}

void RedEzuzaru::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mousePressed = false;
    // Back to 8, so the next press starts no resize until a hover has found an edge again.
    resizeRegion = 8;
    releaseMouse();
    setCursor(Qt::ArrowCursor);
}

void RedEzuzaru::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (dashboard)
        dashboard->setMainWindowGeometry(width(), height(), float(x()), float(y()));
}

// Places the floating widgets by hand from the new size. Pointers that may still be null are
// tested first, as a resize can come before those widgets exist.
void RedEzuzaru::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int W = width();
    const int H = height();
    const int detailsWidth = widgetPrinterDetails->width();
    const int detailsHeight = widgetPrinterDetails->height();
    lbl_outOfBoundary->setGeometry(0, detailsHeight - 50, detailsWidth, 50);
    // An expanded object list shifts this label 167 pixels further left, the same distance as the
    // unit buttons below (325 - 158).
    lbl_outOfBoundary_right->move(objectListExpanded ? detailsWidth - 225 : detailsWidth - 58, 0);

    if (objectList)
        objectList->resize(objectList->width(), detailsHeight);
    for (int i = 0; i < 2; ++i)
        if (printInfoPanels[i])
            printInfoPanels[i]->resize(informationPageSize() - QSize(0, 62));

    if (dashboard)
        dashboard->setMainWindowGeometry(W, H, float(x()), float(y()));
    if (ratingDialog) {
        ratingDialog->setGeometry(0, 29, 380, H);
        ratingDialog->setDialogHeight(H);
    }

    const bool atScreenSize = resolutionRect.width() == W;
    const int T = atScreenSize ? resolutionRect.width() : W;
    // The title spans the window and its buttons are placed from the right end: at a width of
    // 1920, close sits at 1890, maximize at 1861 and minimize at 1831.
    lbl_WindowTitle->resize(T, lbl_WindowTitle->height());
    btn_WindowClose->move(T - 30, 0);
    btn_WindowShowmax->move(T - 59, 0);
    btn_WindowShowmix->move(T - 89, 0);
    btn_UserLogin->move(T - 150, 0);
    btn_UserLogin_2->move(T - 120, 0);
    btn_WindowShowmax->setStyleSheet(windowButtonStyle(atScreenSize ? QStringLiteral("restore")
                                                                    : QStringLiteral("maximize")));

    stackedWidget_ToolBar->resize(W, 40);
    page_SmartLandToolBar->resize(W, 40);
    lbl_SmartLandingback->resize(W, lbl_SmartLandingback->height());

    if (bannerShown) {
        // Centres the banner in the window's width less the panel's, where placeBanner uses
        // showObject's width.
        const int bx = (W - panel->width() - btn_SmartBanner->width()) / 2;
        btn_SmartBanner->move(bx, showObject->height() - 150);
        btn_SmartBanner_2->move(bx, showObject->height() - 150);
        btn_SmartBannerClose->move(bx + btn_SmartBanner->width() - 12, showObject->height() - 162);
        btn_SmartBannerClose_2->move(bx + btn_SmartBanner->width() - 12, showObject->height() - 162);
    }

    if (transparentMask)
        layoutTransparentMask(transparentMask->isVisible(), W, H);

    if (privacyPromptShown) {
        if (privacyDialog)
            privacyDialog->showPolicy(W - 4, H - 31, uiLanguage);
    } else {
        QSettings suite(voz::accountSettingsOrganisation(), voz::settingsApplication());
        // The first-run printer-choice mask follows the window while it is up.
        if (suite.contains(QStringLiteral("FeedBack")) && tipOverlays[0] && tipOverlays[0]->isVisible()) {
            if (suite.value(QStringLiteral("FeedBack")).toBool()) {
                // The Wi-Fi set-up page opened from the list keeps the left
                // column's mask that leaves the page free.
                printerChoiceMaskState = dashboard && dashboard->isWirelessSettingShown() ? 1 : 0;
                showPrinterChoiceMask(true, W, H);
            } else {
                printerChoiceMaskState = 0;
                showPrinterChoiceMask(false, W, H);
            }
        }
    }

    const QSize S = showObject->size();
    const int y = S.height() - 97;
    const int unitX = objectListExpanded ? S.width() - 325 : S.width() - 158;
    btn_SwitchUnit->move(unitX, y);
    btn_SwitchUnit_2->move(unitX, y);
    cb_ShowWeakPart->move(W - frame_list_object->width() - cb_ShowWeakPart->width(), y);

    // Each button takes its place from the widget before it, 10 pixels to the right, so the moves
    // must run from left to right.
    widget_LampShade->move((showObject->x() + S.width() - widget_LampShade->width()) / 2, 0);
    btn_LampShadeSingleApply->move(widget_LampShade->x() + widget_LampShade->width() + 10, 5);
    btn_LampShadeSingleReset->move(btn_LampShadeSingleApply->x() + btn_LampShadeSingleApply->width() + 10, 5);
    btn_StrengthOptimize->move((showObject->x() + S.width() - btn_StrengthOptimize->width()) / 2, 5);
    btn_StrengthReset->move(btn_StrengthOptimize->x() + btn_StrengthOptimize->width() + 10, 5);

    widget_PreviewAllMode_STL->move(frame_list_object->x() - widget_PreviewAllMode_STL->width(),
                                    widget_PreviewAllMode_STL->y());
    widget_PreviewAllMode_GL->move(glwVisualizer->width() - widget_PreviewAllMode_GL->width(),
                                   widget_PreviewAllMode_GL->y());
}

// The mask leaves the left 380 pixels of the window free. The caller must make sure that
// transparentMask is not null.
void RedEzuzaru::layoutTransparentMask(bool show, int width, int height)
{
    if (!show) {
        transparentMask->hide();
        return;
    }
    transparentMask->resizeMask(width - 380, height);
    // A change of parent hides a widget and moves it to (0, 0), so move() and show() have to
    // follow.
    transparentMask->setParent(this);
    transparentMask->setModal(true);
    transparentMask->move(380, 0);
    transparentMask->setMaskStyle(0);
    transparentMask->show();
}

void RedEzuzaru::handlePowerEvent(int code)
{
    switch (code) {
    case 4:
        on_btn_WindowShowmix_clicked();
        hide();
        break;
    case 7:
        show();
        break;
    case 18:
        // The first call switches the window between full and restored, and the second switches it
        // back, so the layout runs again. A full window ends full; a smaller one ends at the
        // rectangle the restore branch picks, which may not be where it was.
        on_btn_WindowShowmax_clicked();
        on_btn_WindowShowmax_clicked();
        break;
    default:
        break;
    }
}

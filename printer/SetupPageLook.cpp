/*
 * Supplies the widgets, style strings and hover handling that the set-up pages have in common. The
 * builders return widgets owned by the given parent. For hovering, a page collects its buttons
 * with buttonsUnder, installs itself on them with watchButtons and passes the events its filter
 * receives to followHover.
 */
#include "printer/SetupPageLook.h"

#include "app/CalibriFont.h"
#include "printer/FilamentWizardLook.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace SetupPageLook {

QLabel *picture(QWidget *parent, const char *name, int x, int y, int w, int h, const char *resource)
{
    QLabel *l = FilamentWizardLook::label(parent, name, x, y, w, h);
    l->setPixmap(QPixmap(QLatin1String(resource)));
    // Stretches the picture to the label's rectangle without keeping proportions, so w and h
    // should have the picture's own ratio.
    l->setScaledContents(true);
    l->setStyleSheet(QStringLiteral("background-color:transparent;"));
    return l;
}

QPushButton *overlayButton(QWidget *parent, const char *name, int x, int y, int w, int h, bool pressedBorder)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, w, h);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(calibri(11, false));
    // The rules' order matters: a pressed button is usually hovered too, and the later :pressed
    // rule wins. %1 becomes either the yellow border or nothing, so with pressedBorder false the
    // button keeps border:0px while held down.
    b->setStyleSheet(QStringLiteral("QPushButton{color:white;background-color:transparent;border:0px;text-align:bottom;"
                                    "padding-bottom:4px;}"
                                    "QPushButton:hover{background-color:rgba(108,169,226,50);}"
                                    "QPushButton:pressed{background-color:rgba(108,169,226,150);%1}"
                                    "QPushButton:disabled{color:Lightgrey;background-color:rgba(205,205,205,110);}")
                         .arg(pressedBorder ? QStringLiteral("border:1px solid rgb(253,255,125);") : QString()));
    return b;
}

QPushButton *commandButton(QWidget *parent, const char *name, int x, int y, int w, int h, bool dark)
{
    QPushButton *b = FilamentWizardLook::button(parent, name, x, y, dark);
    // The shared builder takes no size, so the geometry is set again here with w and h.
    b->setGeometry(x, y, w, h);
    return b;
}

// The three style strings are literals: callers neither free nor change them.
const char *greenNotice()
{
    return "color: rgb(255, 255, 255); background-color:rgb(54, 186,154); image: url(:/DashBoard/Resource/ic_cali-notice.png); "
           "border-width: 20px; image-position: left center;";
}

const char *greenProgress()
{
    return "color: rgb(255, 255, 255); background-color:rgb(54, 186,154); image: url(:/DashBoard/Resource/ic_cali-printbed.png); "
           "border-width: 20px; image-position: left center;";
}

const char *redNotice()
{
    return "color: rgb(255, 255, 255); background-color:rgb(246,110,82); image: url(:/DashBoard/Resource/ic_cali-notice.png); "
           "border-width: 20px; image-position: left center;";
}

// A snapshot of pointers the list does not own; a null parent gives an empty list.
QList<QPushButton *> buttonsUnder(QWidget *parent)
{
    return parent ? parent->findChildren<QPushButton *>() : QList<QPushButton *>();
}

void followHover(QWidget *page, const QList<QPushButton *> &watched, QObject *object, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(object);
    if (!button || !watched.contains(button))
        return;
    // Entering a disabled button leaves the cursor alone, but leaving resets it even then, so a
    // button disabled under the mouse does not leave the hand behind.
    if (event->type() == QEvent::Enter && button->isEnabled())
        page->setCursor(Qt::PointingHandCursor);
    else if (event->type() == QEvent::Leave)
        page->setCursor(Qt::ArrowCursor);
}

void watchButtons(QWidget *page, const QList<QPushButton *> &watched)
{
    for (QPushButton *button : watched) {
        // Pages call this at every opening. Removing first keeps a single registration, and
        // removing a filter that was not installed does nothing.
        button->removeEventFilter(page);
        button->installEventFilter(page);
    }
}

} // namespace SetupPageLook

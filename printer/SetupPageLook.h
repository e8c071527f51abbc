#pragma once

#include <QList>

class QEvent;
class QLabel;
class QObject;
class QPushButton;
class QWidget;

// Pieces the set-up pages' forms share, next to FilamentWizardLook's fonts,
// labels, lines and dark and light buttons.
namespace SetupPageLook {

// A label showing a resource picture scaled to its size.
QLabel *picture(QWidget *parent, const char *name, int x, int y, int w, int h, const char *resource);
// A transparent button laid over a picture: white text at the bottom, a blue
// veil under the mouse, grey when disabled.
QPushButton *overlayButton(QWidget *parent, const char *name, int x, int y, int w, int h, bool pressedBorder = true);
// The dark or light command button of the given size.
QPushButton *commandButton(QWidget *parent, const char *name, int x, int y, int w, int h, bool dark);
// A banner or notice label: white text on green or red beside the notice icon.
const char *greenNotice();
const char *greenProgress();
const char *redNotice();

// Every push button under parent, at any depth.
QList<QPushButton *> buttonsUnder(QWidget *parent);
// The hover cursor of the set-up pages: pointing hand over an enabled watched
// button, arrow on leaving; never consumes the event.
void followHover(QWidget *page, const QList<QPushButton *> &watched, QObject *object, QEvent *event);
// Installs page as event filter on the watched buttons (once each).
void watchButtons(QWidget *page, const QList<QPushButton *> &watched);

} // namespace SetupPageLook

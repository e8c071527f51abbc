#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QFrame;
class QPushButton;
class QRoundProgressBar;
class QWidget;

// Pieces both filament wizards' forms are made of.
namespace FilamentWizardLook {

QLabel *label(QWidget *parent, const char *name, int x, int y, int w, int h);
QFrame *line(QWidget *parent, const char *name);
// CANCEL is light, RETRY and START dark.
QPushButton *button(QWidget *parent, const char *name, int x, int y, bool dark);
// The temperature ring with its palette; the disabled group differs.
QRoundProgressBar *ring(QWidget *parent, int x, int y, int w, int h, bool unloadPalette);
// Sets the ring up to show a whole temperature: thin arc, value alone.
void prepareRing(QRoundProgressBar *ring);

} // namespace FilamentWizardLook

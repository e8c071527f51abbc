#pragma once
// Puts any catalogue entry, visible to users or not, in place as the
// selected printer, and objects on the plate, for the tests of the main
// window.

#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QVector3D>

class QComboBox;
class RedEzuzaru;
class Shape;

// Selects the first catalogue entry whose model code begins with `code`
// (all entries of the built-in catalogue); false when none does.
bool selectCataloguePrinter(const QString &code);

// Chooses the first catalogue entry whose model code begins with `code` as
// the user does with no printer connected: it is the one printer under "My
// Printers", a click on the picker `cbb_SelectPrinter` fills its list and
// opens it, and the pointer moves onto the model's row and clicks it, so the
// window's selection runs whole. A model the program does not offer (hidden,
// or not a consumer model) is offered for the choice as the catalogue has it.
// False, with a warning saying which step failed, when the choice did not
// make it the selected printer.
bool choosePrinterInPicker(RedEzuzaru &window, const QString &code);

// Chooses the item with exactly this text in a combo on screen, as the user
// does: a click opens its list, the pointer moves onto the row and clicks
// it. False, with a warning saying which step failed, when the combo is not
// offered, lacks the item or did not take the choice.
bool chooseComboItem(QComboBox *combo, const QString &text);

// Removes every object from the plate.
void clearPlate(RedEzuzaru &window);

// Adds a box of the given size standing on the plate, centred at `at`
// (plate millimetres), for the given nozzle (0 or 1): a binary STL file of
// the box (named fileName, the model's name) opened as the user's open does,
// a question whether to scale it answered No, the box then moved to `at`.
// Null, with a warning saying why, when the open asked anything else or did
// not put the box on the plate as it is.
Shape *placeBox(RedEzuzaru &window, const QVector3D &size, const QPointF &at, int nozzle = 0,
                const QString &fileName = QStringLiteral("box.stl"));

// The notice page (type, kind) the window shows before New file, or a file
// opened through the add-file command (openedPath), replaces what it shows:
// leaving a shown print (2, 2); else leaving the plate's objects (1, 3),
// for New file or a print file; none otherwise.
QList<QPair<int, int>> pageBeforeReplacing(RedEzuzaru &window, const QString &openedPath = QString());

// The colour switch as the user sets it: a click when it shows the other
// state. True when colour printing is then as asked.
bool setColourSwitch(RedEzuzaru &window, bool on);

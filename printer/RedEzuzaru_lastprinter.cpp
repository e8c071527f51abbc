// The printer remembered from the last session, read back at start-up.

#include "app/RedEzuzaru.h"

#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "printer/CatalogueLookup.h"
#include "printer/PrinterEntry.h"
#include "printer/PrinterInfo.h"
#include "printer/RememberedPrinter.h"

#include <QApplication>
#include <QMap>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

namespace {

// How often the first-run wait looks whether a printer was chosen.
constexpr int kFirstChoiceLookMs = 20;

} // namespace

// A complete connection gives its kind, address or port and name, then the
// offline model when one is kept; an offline model alone is entry kind "3".
void RedEzuzaru::restoreLastPrinter()
{
    // A choice stores the model and the offline name with the connection;
    // connection entries without them are what a damaged file left. Nothing
    // then counts as remembered, and the start is a first start.
    if (!printerRemembered())
        return;
    const QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    const bool hasAddress = settings.contains(QStringLiteral("LastPrinterIP"))
        || settings.contains(QStringLiteral("LastPrinterPort"));
    const bool complete = settings.contains(QStringLiteral("LastPrinterConnection")) && hasAddress
        && settings.contains(QStringLiteral("LastPrinterName"));
    const bool offline = settings.contains(QStringLiteral("OfflinePrinter"));
    if (complete) {
        lastPrinterEntry << settings.value(QStringLiteral("LastPrinterConnection")).toString();
        lastPrinterEntry << (settings.contains(QStringLiteral("LastPrinterIP"))
                                 ? settings.value(QStringLiteral("LastPrinterIP")).toString()
                                 : settings.value(QStringLiteral("LastPrinterPort")).toString());
        lastPrinterEntry << settings.value(QStringLiteral("LastPrinterName")).toString();
        if (offline)
            lastPrinterEntry << settings.value(QStringLiteral("OfflinePrinter")).toString();
    } else if (offline) {
        lastPrinterEntry << QStringLiteral("3") << QString()
                         << settings.value(QStringLiteral("OfflinePrinter")).toString() << QString();
    }
}

bool printerRemembered()
{
    const QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    return settings.contains(QStringLiteral("LastPrinterModel")) || settings.contains(QStringLiteral("OfflinePrinter"));
}

namespace {

// The recent models in key order. Every "P" key counts, so a list stored
// with gaps in its numbering loses no model; an empty code, which earlier
// versions stored for a choice that set up no model, is no model.
// `emptyFound` tells whether there was one.
QStringList storedRecentModels(QSettings &settings, bool *emptyFound = nullptr)
{
    settings.beginGroup(QStringLiteral("recentlyPrinters"));
    QMap<int, QString> byNumber;
    for (const QString &key : settings.childKeys()) {
        bool numbered = false;
        const int number = key.mid(1).toInt(&numbered);
        if (!key.startsWith(QLatin1Char('P')) || !numbered || number < 0)
            continue;
        const QString code = settings.value(key).toString();
        if (!code.trimmed().isEmpty())
            byNumber.insert(number, code);
        else if (emptyFound)
            *emptyFound = true;
    }
    settings.endGroup();
    return byNumber.values();
}

void writeRecentModels(QSettings &settings, const QStringList &codes)
{
    settings.beginGroup(QStringLiteral("recentlyPrinters"));
    for (int i = 0; i < codes.size(); ++i)
        settings.setValue(QStringLiteral("P") + QString::number(i), codes.at(i));
    settings.endGroup();
}

} // namespace

// Stores only what names a printer: a choice that set up no model (the
// Manage row, the Wi-Fi box with no printer known behind it) or a printer
// that reported no model leaves the remembered printer as it was.
void RedEzuzaru::saveLastPrinter(bool connected)
{
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    const auto storeName = [&settings](const char *key, const QString &name) {
        if (!name.trimmed().isEmpty())
            settings.setValue(QLatin1String(key), name);
    };
    if (connected) {
        settings.setValue(QStringLiteral("LastPrinterSN"), printerInfo->printerSerial);
        storeName("LastPrinterModel", printerInfo->printerModelName);
        settings.setValue(QStringLiteral("LastPrinterConnection"), printerInfo->connectionType);
        storeName("LastPrinterName", lbl_SelectedPrinterName->text());
        if (printerInfo->connectionType == 1)
            settings.setValue(QStringLiteral("LastPrinterIP"), printerInfo->printerIp);
        else
            settings.setValue(QStringLiteral("LastPrinterPort"), printerInfo->portName);
    }
    const bool modelChosen = !currentPrinter.PrinterName.trimmed().isEmpty();
    storeName("OfflinePrinter", currentPrinter.PrinterName);
    if (connected || modelChosen)
        settings.setValue(QStringLiteral("UserSelectOfflinePrinter"), !connected);
    settings.sync();
    printerChoiceRemembered = printerRemembered();
}

void RedEzuzaru::updateRecentPrinters(QString modelCode)
{
    // A choice that set up no model is no printer used.
    if (modelCode.trimmed().isEmpty())
        return;
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    QStringList kept;
    for (const QString &code : storedRecentModels(settings))
        if (!code.contains(QLatin1String("zu1DA3V0")))
            kept << code;
    if (kept.contains(modelCode))
        return;
    settings.remove(QStringLiteral("recentlyPrinters"));
    if (kept.size() < 10)
        kept << modelCode;
    writeRecentModels(settings, kept);
}

QStringList RedEzuzaru::recentPrinterModels()
{
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    QStringList codes;
    bool emptyFound = false;
    for (const QString &code : storedRecentModels(settings, &emptyFound))
        if (code != QLatin1String("zu1DA3V000"))
            codes << code;
    // Rewritten also when only empty codes were stored, so that they go.
    if (!codes.isEmpty() || emptyFound) {
        settings.remove(QStringLiteral("recentlyPrinters"));
        codes.removeDuplicates();
        writeRecentModels(settings, codes);
    }
    return codes;
}

void RedEzuzaru::AutoAddPrinter_ProX(QStringList names)
{
    for (const QString &name : names) {
        if (name.contains(QLatin1String("Jr. Pro X+")))
            updateRecentPrinters(QStringLiteral("ts1JPXA000"));
        else if (name.contains(QLatin1String("Jr. Pro Xe+")))
            updateRecentPrinters(QStringLiteral("ts1JPXB000"));
    }
    if (!printerSelectionBusy)
        showPrinterList();
}

// The printer an offline row of that name sets up: its catalogue entry, or
// for the Wi-Fi box the printer behind it. None for the Manage row, and for
// the box when nothing says which printer stands behind it.
const PrinterModelRecord *RedEzuzaru::offlineRowModel(const QString &name) const
{
    const bool box = name == QLatin1String("WiFi Box");
    const PrinterModelRecord *model = voz::catalogueEntryFor(printerModels, box ? printerBehindBox() : name);
    return model && !model->PrinterName.contains(QLatin1String("WiFi Box")) ? model : nullptr;
}

// The row of the picker the remembered printer is chosen by; -1 for none.
// An offline row that sets up no printer shows none, and the remembered Wi-Fi
// box is shown by the row of the printer behind it as well as by its own.
int RedEzuzaru::lastPrinterRow() const
{
    const QStringList &last = lastPrinterEntry;
    if (last.isEmpty())
        return -1;
    const bool offlineChoiceStored = QSettings(voz::settingsOrganisation(), voz::settingsApplication()).contains(QStringLiteral("UserSelectOfflinePrinter"));
    for (int row = 0; row < cbb_SelectPrinter->count() && row < printerEntries.size(); ++row) {
        const QString entry = printerEntries.at(row);
        if (entry.isEmpty() || entry.section(QLatin1Char(','), 0, 0) == QLatin1String("2"))
            continue;
        const QStringList d = printerEntryFields(entry);
        const QString &kind = d.at(0);
        const bool offline = kind == QLatin1String("3");
        const PrinterModelRecord *offlineModel = offline ? offlineRowModel(d.value(2)) : nullptr;
        if (offline && !offlineModel)
            continue;
        const auto shows = [&](const QString &remembered) {
            return d.at(2) == remembered
                   || (offline && remembered == QLatin1String("WiFi Box") && offlineRowModel(remembered) == offlineModel);
        };
        bool chosen = false;
        if (d.value(2).size() > 0 && last.size() >= 3) {
            chosen = (kind == last.at(0) && d.at(1) == last.at(1) && shows(last.at(2)))
                     || (kind == QLatin1String("0") && d.at(2) == last.at(2))
                     || (kind == QLatin1String("1") && d.at(2) == last.at(2))
                     || kind == QLatin1String("0")
                     || (offline && last.size() > 3 && shows(last.at(3)))
                     || (kind == last.at(0) && shows(last.at(2)))
                     || (offlineChoiceStored && shows(last.at(2)));
        } else if (last.size() == 1) {
            chosen = kind == last.at(0);
        }
        if (chosen)
            return row;
    }
    return -1;
}

// The row that stands in for a remembered printer the list does not have:
// the first of "My Printers" that sets up a printer. A start never connects
// to a printer the user did not choose. -1 when none does.
int RedEzuzaru::standInRow() const
{
    for (int row = 1; row < cbb_SelectPrinter->count() && row < printerEntries.size(); ++row) {
        const QStringList d = printerEntryFields(printerEntries.at(row));
        if (d.value(0) == QLatin1String("3") && offlineRowModel(d.value(2)))
            return row;
    }
    return -1;
}

// Shows `row`, or with none the first printer the catalogue offers, in place
// of the remembered printer: set up in full, so that the column shows its
// settings, but neither remembered nor counted among the printers used. The
// remembered printer stays stored, for a start that finds it again.
void RedEzuzaru::chooseStandInPrinter(int row)
{
    const QScopedValueRollback<bool> choosing(choosingStandInPrinter, true);
    standInPrinterShown = true;
    printerStandsIn = true;
    if (row > 0) {
        if (row == cbb_SelectPrinter->currentIndex())
            reSelectPrinter();
        else
            cbb_SelectPrinter->setCurrentIndex(row);
        standInPrinterEntry = printerEntries.value(cbb_SelectPrinter->currentIndex());
        return;
    }
    QString entry;
    for (const PrinterModelRecord &model : printerModels)
        if (entry.isEmpty() && offlineRowModel(model.PrinterName) == &model)
            entry = QStringLiteral("3,,") + model.PrinterName + QLatin1Char(',');
    if (entry.isEmpty() || printerSelectionBusy)
        return;
    // The model has no row: the picker shows its title row, the labels the model.
    {
        const QSignalBlocker quiet(cbb_SelectPrinter);
        cbb_SelectPrinter->setCurrentIndex(0);
    }
    standInPrinterEntry = entry;
    btn_Export->setEnabled(false);
    cbb_SelectPrinter->setEnabled(false);
    choosePrintTabEntry(entry);
}

// Until start-up has asked its questions and reselects the remembered
// printer, the column shows a printer's settings, as a first start does: the
// remembered printer's row when the list has it, else a stand-in. With a
// printer remembered, that choice only stands in: nothing of it is
// remembered, so that a start closed before the reselection leaves the
// remembered printers as they were.
void RedEzuzaru::showStartupPrinter()
{
    if (cbb_SelectPrinter->count() <= 1)
        return;
    if (lastPrinterEntry.isEmpty()) {
        cbb_SelectPrinter->setCurrentIndex(1);
        return;
    }
    const int row = lastPrinterRow();
    chooseStandInPrinter(row > 0 ? row : standInRow());
}

void RedEzuzaru::reselectLastPrinter()
{
    const bool standInShown = std::exchange(standInPrinterShown, false);
    if (lastPrinterEntry.isEmpty())
        return;
    const int row = lastPrinterRow();
    if (row < 0) {
        // The remembered printer is not listed (a model no longer offered, a
        // printer that is off, the Wi-Fi box with no printer known behind
        // it). A printer already set up stays, the one standing in still
        // standing in; else a stand-in shows.
        if (!currentModelCode().isEmpty() && !currentPrinter.PrinterName.contains(QLatin1String("WiFi Box"))) {
            standInPrinterShown = standInShown;
            return;
        }
        chooseStandInPrinter(standInRow());
        return;
    }
    if (standInShown && printerEntries.value(row) == standInPrinterEntry
        && standInPrinterEntry.section(QLatin1Char(','), 0, 0) == QLatin1String("3")) {
        // The first discovery pass rebuilt the rows, which moved no choice.
        const QSignalBlocker quiet(cbb_SelectPrinter);
        cbb_SelectPrinter->setCurrentIndex(row);
        adoptStandInPrinter();
    } else if (row != cbb_SelectPrinter->currentIndex()) {
        cbb_SelectPrinter->setCurrentIndex(row);
    } else if (standInShown) {
        reSelectPrinter();  // the printer standing in stays: chosen in full now
    }
}

// The offline printer standing in is the one the reselection chose: it is set
// up as choosing it again would set it up (an offline row opens no
// connection, and nothing the discovery pass found changes it), so only what
// the stand-in left out follows: it is remembered as the printer used, and
// the selection's follow-up counts it among the recent printers. Choosing it
// again would only redraw the column through the same states.
void RedEzuzaru::adoptStandInPrinter()
{
    printerStandsIn = false;
    rememberAfterSelection();
    schedulePrinterFollowUp();
}

voz::WaitEnd RedEzuzaru::waitForFirstPrinterChoice()
{
    if (awaitingFirstPrinter) {
        printerChoiceMaskState = 0;
        showPrinterChoiceMask(true, width(), height());
        btn_PleaseSelectPrinter->show();
    }
    if (!printerRemembered()) {
        // Ended by a choice (saveLastPrinter), or by the window's close.
        printerChoiceRemembered = false;
        if (voz::waitUntil([this] { return printerChoiceRemembered; }, nullptr, kFirstChoiceLookMs)
            == voz::WaitEnd::Closing)
            return voz::WaitEnd::Closing;
    }
    awaitingFirstPrinter = false;
    printerChoiceMaskState = 0;
    showPrinterChoiceMask(false, width(), height());
    btn_PleaseSelectPrinter->hide();
    return voz::WaitEnd::Done;
}

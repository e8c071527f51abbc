// The printer remembered from the last session, read back at start-up.

#include "app/RedEzuzaru.h"

#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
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
// with gaps in its numbering loses no model.
QStringList storedRecentModels(QSettings &settings)
{
    settings.beginGroup(QStringLiteral("recentlyPrinters"));
    QMap<int, QString> byNumber;
    for (const QString &key : settings.childKeys()) {
        bool numbered = false;
        const int number = key.mid(1).toInt(&numbered);
        if (key.startsWith(QLatin1Char('P')) && numbered && number >= 0)
            byNumber.insert(number, settings.value(key).toString());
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

void RedEzuzaru::saveLastPrinter(bool connected)
{
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    if (connected) {
        settings.setValue(QStringLiteral("LastPrinterSN"), printerInfo->printerSerial);
        settings.setValue(QStringLiteral("LastPrinterModel"), printerInfo->printerModelName);
        settings.setValue(QStringLiteral("LastPrinterConnection"), printerInfo->connectionType);
        settings.setValue(QStringLiteral("LastPrinterName"), lbl_SelectedPrinterName->text());
        if (printerInfo->connectionType == 1)
            settings.setValue(QStringLiteral("LastPrinterIP"), printerInfo->printerIp);
        else
            settings.setValue(QStringLiteral("LastPrinterPort"), printerInfo->portName);
    }
    settings.setValue(QStringLiteral("OfflinePrinter"), currentPrinter.PrinterName);
    settings.setValue(QStringLiteral("UserSelectOfflinePrinter"), !connected);
    settings.sync();
    printerChoiceRemembered = true;
}

void RedEzuzaru::updateRecentPrinters(QString modelCode)
{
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
    for (const QString &code : storedRecentModels(settings))
        if (code != QLatin1String("zu1DA3V000"))
            codes << code;
    if (!codes.isEmpty()) {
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

// The row of the picker the remembered printer is chosen by; -1 for none.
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
        bool chosen = false;
        if (d.value(2).size() > 0 && last.size() >= 3) {
            const QString &kind = d.at(0);
            chosen = (kind == last.at(0) && d.at(1) == last.at(1) && d.at(2) == last.at(2))
                     || (kind == QLatin1String("0") && d.at(2) == last.at(2))
                     || (kind == QLatin1String("1") && d.at(2) == last.at(2))
                     || kind == QLatin1String("0")
                     || (kind == QLatin1String("3") && last.size() > 3 && d.at(2) == last.at(3))
                     || (kind == last.at(0) && d.at(2) == last.at(2))
                     || (offlineChoiceStored && d.at(2) == last.at(2));
        } else if (last.size() == 1) {
            chosen = d.at(0) == last.at(0);
        }
        if (chosen)
            return row;
    }
    return -1;
}

// Until start-up has asked its questions and reselects the remembered
// printer, the column shows a printer's settings, as a first start does: the
// remembered printer's row when "My Printers" lists it, else the first row.
// With a printer remembered, that choice only stands in: nothing of it is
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
    const QScopedValueRollback<bool> choosing(choosingStandInPrinter, true);
    standInPrinterShown = true;
    cbb_SelectPrinter->setCurrentIndex(row > 0 ? row : 1);
    standInPrinterEntry = printerEntries.value(cbb_SelectPrinter->currentIndex());
}

void RedEzuzaru::reselectLastPrinter()
{
    const bool standInShown = std::exchange(standInPrinterShown, false);
    if (lastPrinterEntry.isEmpty())
        return;
    int row = lastPrinterRow();
    // The remembered printer is not in the list (a model listed only while
    // connected, say): rather than a picker showing nothing, the start takes
    // row 1 as a start with nothing remembered does.
    const QString shown = printerEntries.value(cbb_SelectPrinter->currentIndex());
    if (row < 0 && (shown.isEmpty() || shown.section(QLatin1Char(','), 0, 0) == QLatin1String("2"))
        && cbb_SelectPrinter->count() > 1)
        row = 1;
    if (standInShown && row >= 0 && printerEntries.value(row) == standInPrinterEntry
        && standInPrinterEntry.section(QLatin1Char(','), 0, 0) == QLatin1String("3")) {
        // The first discovery pass rebuilt the rows, which moved no choice.
        const QSignalBlocker quiet(cbb_SelectPrinter);
        cbb_SelectPrinter->setCurrentIndex(row);
        adoptStandInPrinter();
    } else if (row >= 0 && row != cbb_SelectPrinter->currentIndex()) {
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

#include "preview/gcode/GcodeImport.h"

#include "preview/gcode/WholeFileRead.h"
#include "platform/WholeFileCommit.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kFilenameLine = QStringLiteral("; filename = 1.gcode\r\n");
const QString kMachineLine = QStringLiteral("; machine = RIRADO\r\n");
const QString kExtruderLine = QStringLiteral("; extruder = 1\r\n");
const QString kRetractLine = QStringLiteral("; only_retract_when_crossing_perimeters\r\n");
const QString kUnitsLine = QStringLiteral("G21 ;metric values\r\n");
const QString kCuraMark = QStringLiteral(";Generated with Cura_SteamEngine");
const char *const kWords[] = {"M104", "M109", "M190", "M140"};

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

int lineStartAt(const QString &text, int pos)
{
    return pos <= 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), pos - 1) + 1;
}

// Just past the LF ending the line at pos, or the text's end.
int lineEndAt(const QString &text, int pos)
{
    const int lf = text.indexOf(QLatin1Char('\n'), pos);
    return lf < 0 ? text.size() : lf + 1;
}

// True when the word at pos stands as a command token outside a comment.
bool isCommandToken(const QString &text, int pos, int length)
{
    const int start = lineStartAt(text, pos);
    if (pos > start && !isBlank(text.at(pos - 1)))
        return false;
    const int after = pos + length;
    if (after < text.size()) {
        const QChar c = text.at(after);
        if (!isBlank(c) && c != QLatin1Char(';') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return false;
    }
    for (int i = start; i < pos; ++i)
        if (text.at(i) == QLatin1Char(';'))
            return false;
    return true;
}

// Position of the first command of a word in the text, or -1.
int firstCommand(const QString &text, const QString &word)
{
    for (int pos = text.indexOf(word); pos >= 0; pos = text.indexOf(word, pos + word.size()))
        if (isCommandToken(text, pos, word.size()))
            return pos;
    return -1;
}

// The S word of the command at pos on its line: its value's position and
// length, or false when the command has none before the comment.
bool findSWord(const QString &text, int pos, int &valuePos, int &valueLen)
{
    const int end = lineEndAt(text, pos);
    int i = pos;
    while (i < end) {
        while (i < end && isBlank(text.at(i)))
            ++i;
        if (i >= end || text.at(i) == QLatin1Char(';') || text.at(i) == QLatin1Char('\r')
            || text.at(i) == QLatin1Char('\n'))
            return false;
        int tokenEnd = i;
        while (tokenEnd < end && !isBlank(text.at(tokenEnd)) && text.at(tokenEnd) != QLatin1Char(';')
               && text.at(tokenEnd) != QLatin1Char('\r') && text.at(tokenEnd) != QLatin1Char('\n'))
            ++tokenEnd;
        if (text.at(i) == QLatin1Char('S') || text.at(i) == QLatin1Char('s')) {
            valuePos = i + 1;
            valueLen = tokenEnd - i - 1;
            return true;
        }
        i = tokenEnd;
    }
    return false;
}

} // namespace

GcodeImport::GcodeImport(const QString &source, const GcodeImportSettings &importSettings)
    : text(source), settings(importSettings)
{
    scanWindow();
    checkTemperatures();
}

bool GcodeImport::readText(const QString &path, QString &result)
{
    QByteArray bytes;
    if (!voz::gcode::readWholeFile(path, bytes))
        return false;
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    result = QString::fromUtf8(bytes);
    return true;
}

bool GcodeImport::writePrintFile(const QString &path, const QString &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = content.toLatin1();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return commitWholeFile(file);
}

GcodeLineStore GcodeImport::splitLines(const QString &content)
{
    return GcodeLineStore::fromText(content.toUtf8(), GcodeLineStore::LineEnds::KeepCr);
}

QString GcodeImport::headerBlock() const
{
    return kFilenameLine + kMachineLine + printTimeLine + kCrLf
           + QStringLiteral("; total_layers = %1\r\n").arg(settings.layerCount) + filamentLine + kCrLf
           + kRetractLine + QStringLiteral("; nozzle_type = %1\r\n").arg(settings.nozzleTypeCode)
           + QStringLiteral("; nozzle_diameter = %1\r\n").arg(QString::number(settings.nozzleDiameter, 'g', 6))
           + kExtruderLine;
}

void GcodeImport::scanWindow()
{
    int windowSize = 3000;
    if (text.size() > 3000 && text.size() <= 5000)
        windowSize = 1000;
    const QString window = text.left(windowSize);
    windowEnd = window.size();
    if (!window.contains(QLatin1Char('\n')))
        return;
    // The header edits below land in the window: the rest keeps its length.
    const int restSize = text.size() - window.size();

    const QString nozzleDiameterLine =
        QStringLiteral("; nozzle_diameter = %1\r\n").arg(QString::number(settings.nozzleDiameter, 'g', 6));
    const QString layersLine = QStringLiteral("; total_layers = %1\r\n").arg(settings.layerCount);
    const QString nozzleTypeLine = QStringLiteral("; nozzle_type = %1\r\n").arg(settings.nozzleTypeCode);
    auto insertAfterFirst = [this](const QString &anchor, const QString &insert) {
        const int at = text.indexOf(anchor);
        if (at >= 0)
            text.insert(at + anchor.size(), insert);
    };

    const QStringList lines = window.split(kCrLf);
    for (const QString &line : lines) {
        const bool code = !line.startsWith(QLatin1Char(';'));
        if (line.contains(QLatin1String("; filename ="))) {
            text.replace(line, kFilenameLine);
            headerFound = true;
        } else if (line.contains(QLatin1String("; print_time"))) {
            printTimeLine = line;
            text.remove(line);
            headerFound = true;
        } else if (line.contains(QLatin1String("; machine ="))) {
            text.replace(line, kMachineLine);
            headerFound = true;
        } else if (line.contains(QLatin1String("; filamentid ="))) {
            text.remove(line);
            headerFound = true;
        } else if (line.contains(QLatin1String("; total_filament ="))) {
            text.replace(line, layersLine);
            headerFound = true;
        } else if (line.contains(QLatin1String("; extruder_filament ="))) {
            text.replace(line, filamentLine);
            headerFound = true;
        } else if (line.contains(QLatin1String("; nozzle_type ="))) {
            text.replace(line, nozzleTypeLine);
            headerFound = true;
        } else if (line.contains(QLatin1String("; dimension ="))) {
            text.remove(line);
            headerFound = true;
        } else if (line.contains(QLatin1String("; extruder = 1"))) {
            text.replace(line, kExtruderLine);
            insertAfterFirst(kExtruderLine, nozzleDiameterLine);
            insertAfterFirst(nozzleDiameterLine, kRetractLine);
            insertAfterFirst(kRetractLine, QStringLiteral("G21 ;"));
            headerFound = true;
        } else if (code && line.contains(QLatin1String("M104"))) {
            found[SetNozzle] = true;
            foundLine[SetNozzle] = line;
        } else if (code && line.contains(QLatin1String("M109"))) {
            found[WaitNozzle] = true;
            foundLine[WaitNozzle] = line;
        } else if (code && line.contains(QLatin1String("M190"))) {
            found[WaitBed] = true;
            foundLine[WaitBed] = line;
        } else if (code && line.contains(QLatin1String("M140"))) {
            found[SetBed] = true;
            foundLine[SetBed] = line;
        } else if (line.contains(kCuraMark)) {
            if (line.contains(QLatin1String("G21")))
                curaWithG21 = true;
            else
                curaPlain = true;
        } else if (line.contains(QLatin1String("Filament used"))) {
            QString value = line;
            value.remove(QStringLiteral(";Filament used:"));
            value.remove(QLatin1Char(' '));
            value.remove(QLatin1Char('m'));
            const float metres = value.toFloat();
            filamentLine += QString::number(double(metres * 1000.0f), 'g', 6);
        } else if (line.contains(QLatin1String(";TIME:"))) {
            QString value = line;
            value.remove(QStringLiteral(";TIME:"));
            value.remove(QLatin1Char(' '));
            printTimeLine += value;
        }
    }
    windowEnd = std::max(0, text.size() - restSize);
}

// The start-up temperatures (those of the scan window) are held within the
// model's limits both ways. Later commands are the file's own choice, a
// cooler standby nozzle among them; only a value above the maximum is held,
// as it would otherwise reach the printer.
void GcodeImport::checkTemperatures()
{
    const QString prefix = QStringLiteral("M1");
    for (int pos = text.indexOf(prefix); pos >= 0; pos = text.indexOf(prefix, pos + 2)) {
        int kind = -1;
        for (int k = 0; k < KindCount; ++k)
            if (text.midRef(pos, 4) == QLatin1String(kWords[k]))
                kind = k;
        if (kind < 0 || !isCommandToken(text, pos, 4))
            continue;
        if (kind == WaitBed || kind == SetBed)
            normaliseBedCommand(pos);
        else
            normaliseNozzleCommand(pos);
    }
}

void GcodeImport::normaliseNozzleCommand(int pos)
{
    holdWithinLimits(pos, settings.limits.nozzleMin, settings.limits.nozzleMax, nozzleChange);
}

void GcodeImport::normaliseBedCommand(int pos)
{
    if (!settings.limits.hasHeatedBed())
        return;  // the model has no heated bed: its bed commands are not looked at
    holdWithinLimits(pos, settings.limits.bedMin, settings.limits.bedMax, bedChange);
}

// Notes the edit that holds the S value of the command at pos within
// [low, high] (after the scan window, only one above high); a later
// command's flag replaces an earlier one's.
void GcodeImport::holdWithinLimits(int pos, int low, int high, TemperatureNoticeFlag &change)
{
    int valuePos = 0;
    int valueLen = 0;
    if (!findSWord(text, pos + 4, valuePos, valueLen))
        return;
    const QString valueText = text.mid(valuePos, valueLen);
    bool ok = false;
    const double value = valueText.toDouble(&ok);
    if (ok && value == 0)
        return;  // heater off
    if (pos >= windowEnd && !(ok && value > high))
        return;
    TemperatureNoticeFlag flag;
    int held = 0;
    if (ok && value > high) {
        flag = {QStringLiteral("MAX"), QString::number(value)};
        held = high;
    } else if (!ok || value < low) {
        flag = {QStringLiteral("MIN"), ok ? QString::number(value) : valueText};
        held = low;
    } else {
        return;
    }
    edits.append({valuePos, valueLen, QString::number(held)});
    change = flag;
}

// The value a found command holds once normalised, for the default commands.
int GcodeImport::heldValue(int kind, const QString &line) const
{
    const bool bed = kind == WaitBed || kind == SetBed;
    const int low = bed ? settings.limits.bedMin : settings.limits.nozzleMin;
    const int high = bed ? settings.limits.bedMax : settings.limits.nozzleMax;
    const int at = line.indexOf(QLatin1String(kWords[kind]));
    int valuePos = 0;
    int valueLen = 0;
    if (at < 0 || !findSWord(line, at + 4, valuePos, valueLen))
        return low;
    bool ok = false;
    const double value = line.mid(valuePos, valueLen).toDouble(&ok);
    if (ok && value == 0)
        return 0;
    if (!ok || value < low)
        return low;
    return value > high ? high : int(value);
}

void GcodeImport::insertMissingCommands(QString &result) const
{
    const TemperatureLimits &limits = settings.limits;
    if (firstCommand(result, QStringLiteral("M104")) < 0)
        result.prepend(QStringLiteral("M104 S%1\r\n").arg(190));
    if (firstCommand(result, QStringLiteral("M109")) < 0)
        result.prepend(QStringLiteral("M109 S%1\r\n").arg(190));
    if (!limits.hasHeatedBed())
        return;
    for (int kind : {int(WaitBed), int(SetBed)}) {
        if (firstCommand(result, QLatin1String(kWords[kind])) >= 0)
            continue;
        int anchor = firstCommand(result, QStringLiteral("M109"));
        if (anchor < 0)
            anchor = firstCommand(result, QStringLiteral("M104"));
        int at = anchor < 0 ? 0 : lineEndAt(result, anchor);
        QString line = QStringLiteral("%1 S%2\r\n").arg(QLatin1String(kWords[kind])).arg(limits.bedMin);
        if (at > 0 && result.at(at - 1) != QLatin1Char('\n'))
            line.prepend(kCrLf);
        result.insert(at, line);
    }
}

// Whether the file's first command of a kind heats at start-up: it stands in
// the scan window and does not switch the heater off.
bool GcodeImport::heatsAtStartUp(const QString &word) const
{
    const int pos = firstCommand(text, word);
    if (pos < 0 || pos >= windowEnd)
        return false;
    int valuePos = 0;
    int valueLen = 0;
    if (!findSWord(text, pos + word.size(), valuePos, valueLen))
        return true;
    bool ok = false;
    const double value = text.mid(valuePos, valueLen).toDouble(&ok);
    return !(ok && value == 0);
}

// "M191" on a line of its own after the line of the last start-up
// temperature command, or before the first "G21" line when there is none.
// Start-up commands are the file's first heating ones of the scan window and
// the ones the import put in; a heater switched off, as at the end of a
// file, is none of them. A model without heated bed has no bed commands to
// follow.
void GcodeImport::insertM191(QString &result) const
{
    if (result.contains(QLatin1String("M191")))
        return;
    int last = -1;
    for (int kind = 0; kind < KindCount; ++kind) {
        const QString word = QLatin1String(kWords[kind]);
        if ((kind == WaitBed || kind == SetBed) && !settings.limits.hasHeatedBed())
            continue;
        if (heatsAtStartUp(word) || firstCommand(text, word) < 0)  // absent from the file: put in, if at all
            last = std::max(last, firstCommand(result, word));
    }
    if (last >= 0) {
        const int at = lineEndAt(result, last);
        if (at > 0 && result.at(at - 1) == QLatin1Char('\n'))
            result.insert(at, at > 1 && result.at(at - 2) == QLatin1Char('\r') ? QStringLiteral("M191\r\n")
                                                                             : QStringLiteral("M191\n"));
        else
            result.insert(at, QStringLiteral("\r\nM191\r\n"));
        return;
    }
    const int g21 = result.indexOf(QLatin1String("G21"));
    result.insert(g21 < 0 ? 0 : lineStartAt(result, g21), QStringLiteral("M191\r\n"));
}

// The text with every noted edit applied, in one pass in file order; the
// missing commands are put in unless the default block brings them.
QString GcodeImport::rewriteTemperatureCommands(bool insertMissing) const
{
    QString result;
    result.reserve(text.size() + 64);
    int from = 0;
    for (const ValueEdit &edit : edits) {
        result += text.midRef(from, edit.position - from);
        result += edit.replacement;
        from = edit.position + edit.length;
    }
    result += text.midRef(from);
    if (insertMissing)
        insertMissingCommands(result);
    return result;
}

QString GcodeImport::output(bool noticeAccepted) const
{
    const bool defaultCommands =
        !headerFound && !(curaWithG21 && !curaPlain) && !found[SetNozzle] && !found[WaitNozzle];
    QString result = noticeAccepted && needsNotice() ? rewriteTemperatureCommands(!defaultCommands) : text;
    insertM191(result);

    if (headerFound)
        return result;
    if (curaWithG21 && !curaPlain)
        return headerBlock() + result;
    if (!defaultCommands)
        return headerBlock() + kUnitsLine + result;
    QString waitBed;
    if (settings.limits.hasHeatedBed())
        waitBed = QStringLiteral("M190 S%1\r\n")
                      .arg(found[WaitBed] ? heldValue(WaitBed, foundLine[WaitBed]) : settings.limits.bedMin);
    return headerBlock() + kUnitsLine + QStringLiteral("M104 S190\r\n\r\nM109 S190\r\n\r\n") + waitBed + result;
}

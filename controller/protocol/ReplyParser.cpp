/*
 * Reads a printer's reply line by line and stores what it finds in the printing record. parse
 * filters the lines and stops at the end mark; applyLine picks a branch by the one-letter key and
 * hands the longer formats to the apply methods. Values a reply does not mention mostly keep what
 * an earlier reply left. Some keys build on others, so line order matters: "X:" uses the
 * temperatures stored by "t:", "i:" looks at the model name from "p:", "s:" may read the region
 * from the serial number, and "f:" and "w:" complete each other's spool entries.
 */
#include "controller/protocol/ReplyParser.h"

#include "controller/format/PrinterFormatTable.h"
#include "controller/protocol/ReplyCodeTables.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonValue>
#include <algorithm>
#include <climits>

namespace {

// The value of a line: from after its first ":" up to the next ":" or the end.
QString valueText(const QString &line)
{
    // Without a colon indexOf gives -1, so start is 0 and the whole line is the value. Text behind
    // a second colon is dropped, which is why the JSON branches work on the line itself and not on
    // this value.
    const int start = line.indexOf(QLatin1Char(':')) + 1;
    const int end = line.indexOf(QLatin1Char(':'), start);
    return end < 0 ? line.mid(start) : line.mid(start, end - start);
}

// The split yields at least one element, even for an empty value, so callers may read fields.at(0)
// unchecked.
QStringList fieldList(const QString &line)
{
    return valueText(line).split(QLatin1Char(','));
}

// Fields are numbered from 1; a missing field reads as empty.
QString field(const QStringList &fields, int number)
{
    return number >= 1 && number <= fields.size() ? fields.at(number - 1) : QString();
}

// Text that is no decimal number, or one too large for an int, counts as 0.
int integerOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// The line without its first three characters and its last one.
QString bracketedText(const QString &line)
{
    // "c:{ab}" has six characters, so two are taken from position 3: "ab". With four characters or
    // fewer the result is empty.
    return line.size() > 3 ? line.mid(3, line.size() - 4) : QString();
}

// The target is written only on success; after a failure the caller's object still holds what it
// held before.
bool parseObject(const QString &text, QJsonObject *object)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return false;
    *object = document.object();
    return true;
}

// A key whose value is JSON null counts as absent, so it cannot overwrite a stored value.
bool present(const QJsonObject &object, const char *key)
{
    const auto it = object.constFind(QLatin1String(key));
    return it != object.constEnd() && !it.value().isNull() && !it.value().isUndefined();
}

// A value of another type, such as a number, reads as empty text.
QString textOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// Numbers written as JSON text read as 0, and so do fractions, because toInt accepts whole numbers
// only.
int intOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? value.toInt() : 0;
}

// An absent key leaves the member alone, but a present one that is not text empties it.
void setTextIfPresent(const QJsonObject &object, const char *key, QString &member)
{
    if (present(object, key))
        member = textOf(object, key);
}

} // namespace

ReplyParser::ReplyParser(PrintingInfo &info, ReplyParserState &state, const Context &context)
    : m_info(info), m_state(state), m_context(context)
{
}

void ReplyParser::parse(const QStringList &lines)
{
    for (const QString &line : lines) {
        // A bare "F:" is an empty job list: it must clear the jobs of the last reply.
        if (line.size() < 3 && line != QLatin1String("F:"))
            continue;
        // "$E0" has to be tested before the end mark: a line that starts with it also starts with
        // '$' and would otherwise end the reply.
        if (line.contains(QLatin1String("$E0")))
            m_info.errorCode = QStringLiteral("E0");
        else if (line.startsWith(QLatin1Char('$')))
            return;   // the end mark: nothing after it belongs to this reply
        if (line.contains(QLatin1String("E2$")))
            m_info.errorCode = QStringLiteral("E2");
        applyLine(line);
    }
}

// Needs a line of at least two characters, because the key test reads position 1. The length check
// in parse guarantees this.
void ReplyParser::applyLine(const QString &line)
{
    if (line.startsWith(QLatin1String("getversion:"))) {
        QString date = line;
        date.remove(QLatin1String("getversion:")).remove(QLatin1String("\n$\n"));
        m_info.filamentInfoDate = date;
        return;
    }
    // Keys are one letter followed by a colon; other lines are ignored.
    if (line.at(1) != QLatin1Char(':'))
        return;
    const QStringList fields = fieldList(line);
    QJsonObject object;
    switch (line.at(0).unicode()) {
    case '4':
        applyNetworkInterfaces(line);
        break;
    case 'N':
        applyWifiBoxOrInkAvailability(line, fields);
        break;
    case 'b':
        m_info.printerBedTemperature = integerOf(field(fields, 1));
        break;
    case 'c':
        m_info.KVlue = bracketedText(line);
        break;
    case 'e':
        applyErrorCodes(fields);
        break;
    case 'd':
        // Only the three-field and the seven-field form are accepted. The short form updates the
        // progress values and leaves the layer and line values as they were.
        if (fields.size() == 3 || fields.size() == 7) {
            m_info.printingPercentage = integerOf(fields.at(0));
            m_info.printingElapsed = integerOf(fields.at(1));
            m_info.printingEstimated = integerOf(fields.at(2));
        }
        if (fields.size() == 7) {
            m_info.TotalLayers = integerOf(fields.at(3));
            m_info.TotalFilaments = integerOf(fields.at(4));
            m_info.CurrentLayer = integerOf(fields.at(5));
            m_info.CurrentGcodeLine = integerOf(fields.at(6));
        }
        break;
    case 'P':
        applyInkRemain(fields);
        break;
    case 'f':
        applyFilaments(fields, false);
        break;
    case 'i':
        applySerialNumber(line, fields);
        break;
    case 'I':
        applyInkCartridges(fields);
        break;
    case 'j':
        // The status is replaced on each "j:" line, while the later fields are optional and keep
        // their old values when the line is shorter.
        m_info._printStatus = fields.at(0);
        if (fields.size() >= 2)
            m_info.printerSubStatus = fields.at(1);
        if (fields.size() >= 3)
            m_info.printReceivable = integerOf(fields.at(2));
        if (fields.size() >= 4)
            m_info.printServerStatus = integerOf(fields.at(3));
        if (fields.size() >= 5)
            m_info.printServerCount = integerOf(fields.at(4));
        break;
    case 'K':
        m_info.ColorInkKValue = bracketedText(line);
        break;
    case 'L':
        if (fields.size() >= 2)
            m_info.printerLifeTime = integerOf(fields.at(1));
        if (fields.size() >= 3)
            m_info.extruderLifeTime = integerOf(fields.at(2));
        if (fields.size() > 3)
            m_info.lastPrintingTime = integerOf(fields.at(3));
        break;
    case 'o': {
        // The printer reports its block size in KiB behind a letter.
        const qint64 kib = integerOf(fields.at(0).mid(1));
        // The multiplication is done in 64 bits because a large reported number times 1024 does
        // not fit an int; the clamp then limits the result. A field such as "k8" gives 8 * 1024 =
        // 8192.
        m_info.PackageSize = static_cast<int>(std::clamp<qint64>(kib * 1024, INT_MIN, INT_MAX));
        // Set on each "o:" line: with fewer than four fields the flag becomes false and does not
        // keep its old value.
        m_info.isAutoLeveling = fields.size() > 3 && fields.at(3).startsWith(QLatin1String("a+"));
        break;
    }
    case 'p':
        m_info.printerModelName = valueText(line);
        break;
    case 's':
        if (parseObject(line.mid(2), &object))
            applySwitches(object);
        break;
    case 't':
        // The first field is skipped: "t:2,210,205" stores 210 and 205. They wait in the state
        // until applyNozzles copies them into the nozzle entries, so an "X:" line shows the
        // temperatures of the last "t:" line before it.
        if (fields.size() > 1)
            m_state.nozzleTemperatures[0] = integerOf(fields.at(1));
        if (fields.size() > 2)
            m_state.nozzleTemperatures[1] = integerOf(fields.at(2));
        break;
    case 'v':
        // With fewer than three fields, the first one is taken as the engine version and the other
        // two versions stay unchanged.
        if (fields.size() >= 3) {
            m_info.firmwareOSVersion = fields.at(0);
            m_info.firmwareAPPVersion = fields.at(1);
            m_info.firmwareEngieVersion = fields.at(2);
        } else {
            m_info.firmwareEngieVersion = fields.at(0);
        }
        break;
    case 'w':
        m_state.filamentReplyLine = line;
        applyFilaments(fields, true);
        break;
    case 'n':
        m_info.PrinterCustomerName = valueText(line);
        break;
    case 'k':
        m_info.printerCalibrated = valueText(line);
        break;
    case 'X':
        applyNozzles(fields);
        break;
    case 'z':
        m_info.zOffsetValue = valueText(line);
        break;
    case 'V':
        m_info.wifiBoxFirmwareVersion = valueText(line);
        break;
    case 'D':
        m_info.wifiBoxUptime = valueText(line);
        break;
    case 'Z':
        if (parseObject(line.mid(2), &object)) {
            setTextIfPresent(object, "PrintFile", m_info.PrintFile);
            if (present(object, "Complete"))
                m_info.Complete = intOf(object, "Complete");
        }
        break;
    case 'G':
        if (parseObject(line.mid(2), &object))
            setTextIfPresent(object, "LastUsed", m_info.LastUsed);
        break;
    case 'F':
        applyPrintQueue(line);
        break;
    case 'g':
        m_info.ImageStream = fields.at(0);
        break;
    case 'h':
        // The end mark can stick to this line, and the JSON parser rejects text behind the closing
        // brace, so '$' is removed first.
        if (parseObject(line.mid(2).remove(QLatin1Char('$')), &object)) {
            if (present(object, "remain"))
                m_info.RemainStorage = object.value(QLatin1String("remain")).toDouble();
            if (present(object, "total"))
                m_info.TotalStorage = object.value(QLatin1String("total")).toDouble();
        }
        break;
    case 'S':
        // Either all three chambers are reported or just the first, in which case the other two
        // are reset to 0. Other field counts change nothing.
        if (fields.size() == 3) {
            m_info.Chamber1Temperature = integerOf(fields.at(0));
            m_info.Chamber2Temperature = integerOf(fields.at(1));
            m_info.Chamber3Temperature = integerOf(fields.at(2));
        } else if (fields.size() == 1) {
            m_info.Chamber1Temperature = integerOf(fields.at(0));
            m_info.Chamber2Temperature = 0;
            m_info.Chamber3Temperature = 0;
        }
        break;
    default:
        break;   // "W:" and unknown keys carry nothing the record keeps
    }
}

// Accepts three shapes: an object that starts with "mode", an ordinary object with "wlan" and
// "eth" parts, and text that does not parse as a whole. Each tries to fill the local wireless
// object, and the shared part at the end copies it into the record.
void ReplyParser::applyNetworkInterfaces(const QString &line)
{
    QJsonObject wireless;
    QJsonObject object;
    const QString afterKey = line.mid(2);
    if (afterKey.startsWith(QLatin1String("{\"mode\""))) {
        // {"mode":...,"wlan":{...}} as the module writes it, read in two pieces.
        const QString inner = line.mid(2, line.size() - 3);
        // inner lacks the line's last character. Cutting it at the first comma leaves {"mode":"x"
        // and the added brace closes it; without a comma the brace just restores the dropped one.
        const int innerComma = inner.indexOf(QLatin1Char(','));
        if (parseObject((innerComma < 0 ? inner : inner.left(innerComma)) + QLatin1Char('}'), &object)
            && present(object, "mode"))
            m_info.ModeName = textOf(object, "mode");
        const int lineComma = line.indexOf(QLatin1Char(','));
        if (lineComma >= 0) {
            // The text ,"wlan": is eight characters long, so start points at the inner object's
            // opening brace. The length leaves out the line's last character, which closes the
            // outer object.
            const int start = lineComma + 8;
            parseObject(line.mid(start, line.size() - 1 - start), &wireless);
        }
    } else if (parseObject(afterKey, &object)) {
        const QJsonValue wlan = object.value(QLatin1String("wlan"));
        if (wlan.isObject())
            wireless = wlan.toObject();
        const QJsonValue eth = object.value(QLatin1String("eth"));
        if (eth.isObject()) {
            const QJsonObject wired = eth.toObject();
            setTextIfPresent(wired, "ip", m_info.EthernetIP);
            setTextIfPresent(wired, "MAC", m_info.EthernetMacAddress);
        }
    } else {
        m_info.ModeName.clear();
        // Ten characters is the length of 4:{"wlan": so the text from there, less the last
        // character, is tried as the wireless object. This rescues a line such as
        // 4:{"wlan":{"ip":"x"}$ that is not valid JSON as a whole.
        if (line.size() > 11)
            parseObject(line.mid(10, line.size() - 11), &wireless);
    }
    // Cleared before the early return, so an access point name from an earlier reply does not
    // survive a line that brings none.
    m_info.APModeName.clear();
    if (wireless.isEmpty())
        return;
    setTextIfPresent(wireless, "ip", m_info.PrinterIP);
    setTextIfPresent(wireless, "ssid", m_info.WirelessAPssid);
    setTextIfPresent(wireless, "MAC", m_info.MacAddress);
    // Unlike the neighbouring keys, a missing signal value is reset to "0" and does not keep the
    // last reading.
    if (present(wireless, "rssiValue"))
        m_info.rssiValue = textOf(wireless, "rssiValue");
    else
        m_info.rssiValue = QStringLiteral("0");
    // Runs after the outer "mode" was stored, so a mode inside the wireless object wins.
    setTextIfPresent(wireless, "mode", m_info.ModeName);
    setTextIfPresent(wireless, "APMode_ssid", m_info.APModeName);
}

// The key "N" carries two unrelated things, told apart by the opening text: network settings of
// the Wi-Fi box as JSON, or ink availability as a plain list.
void ReplyParser::applyWifiBoxOrInkAvailability(const QString &line, const QStringList &fields)
{
    if (line.mid(2).startsWith(QLatin1String("{\"submask\""))) {
        QJsonObject object;
        // The line's last character is replaced by a closing brace, so a line that already ends in
        // one is parsed unchanged.
        if (parseObject(line.mid(2, line.size() - 3) + QLatin1Char('}'), &object)) {
            setTextIfPresent(object, "submask", m_info.wifiBoxnetmask);
            setTextIfPresent(object, "DNS", m_info.wifiBoxDNS);
            setTextIfPresent(object, "gateway", m_info.wifiBoxgateway);
            setTextIfPresent(object, "iptype", m_info.wifiBoxiptype);
        }
        return;
    }
    InkAvailableEntry entry;
    if (fields.size() >= 4) {
        entry.InkAvailableK = integerOf(fields.at(0));   // black comes first
        entry.InkAvailableC = integerOf(fields.at(1));
        entry.InkAvailableM = integerOf(fields.at(2));
        entry.InkAvailableY = integerOf(fields.at(3));
        entry.InkAvailable = 0;
    } else {
        const int all = integerOf(fields.at(0));
        // A single value applies to every colour and to the common member. "N:1" sets all five
        // members to 1, while the four-value form above leaves the common member at 0.
        entry = {all, all, all, all, all};
    }
    m_info.ColorInkAvailable = {entry};
}

// The fields are kept as received in the state, while the record gets the translated,
// comma-separated text.
void ReplyParser::applyErrorCodes(const QStringList &fields)
{
    m_state.rawErrorCodes = fields;
    QString codes;
    for (int i = 0; i < fields.size(); ++i) {
        bool ok = false;
        const qint64 number = fields.at(i).trimmed().toLongLong(&ok, 10);
        if (!ok || number == 0) {
            codes = QStringLiteral("0");
        } else {
            const QString text = ReplyCodeTables::errorCodeText(number);
            // A number without a code text is passed on as the printer sent it. "e:258,9999"
            // becomes "0003,9999": 258 is 0x102, and 9999 has no row.
            codes += text.isEmpty() ? fields.at(i) : text;
        }
        if (i + 1 < fields.size())
            codes += QLatin1Char(',');
    }
    m_info.errorCode = codes;
}

void ReplyParser::applyInkRemain(const QStringList &fields)
{
    InkRemainEntry entry;
    // A missing field leaves the entry's own default in place and does not blank it.
    const auto fieldOr = [&fields](int number, const QString &fallback) {
        return number <= fields.size() ? fields.at(number - 1) : fallback;
    };
    // With four inks black comes first and moves the colours back by one: "P:4,10,20,30,40" gives
    // K 10 and C 20. "P:3,20,30,40" starts with C at 20 and leaves K at its default.
    if (integerOf(field(fields, 1)) == 4) {
        entry.InkNumber = 4;
        entry.RemainInkCapacityK = fieldOr(2, entry.RemainInkCapacityK);
        entry.RemainInkCapacityC = fieldOr(3, entry.RemainInkCapacityC);
        entry.RemainInkCapacityM = fieldOr(4, entry.RemainInkCapacityM);
        entry.RemainInkCapacityY = fieldOr(5, entry.RemainInkCapacityY);
    } else {
        entry.InkNumber = integerOf(field(fields, 1));
        entry.RemainInkCapacityC = fieldOr(2, entry.RemainInkCapacityC);
        entry.RemainInkCapacityM = fieldOr(3, entry.RemainInkCapacityM);
        entry.RemainInkCapacityY = fieldOr(4, entry.RemainInkCapacityY);
    }
    m_info.ColorInksRemain = {entry};
}

void ReplyParser::applySerialNumber(const QString &line, const QStringList &fields)
{
    const QString value = valueText(line);
    const QString first = fields.at(0);
    if (value.endsWith(QLatin1String(",8RWB1"))) {
        m_info.printerSerialNumber = value;   // the Wi-Fi box keeps its suffix
        return;
    }
    // Depends on the model name already in the record, so the "p:" line has to come before the
    // "i:" line, in this reply or an earlier one.
    const bool paddedModel = m_info.printerModelName.contains(QLatin1String("do1VE0D0"))
        || m_info.printerModelName.contains(QLatin1String("ts1MW0C0"));
    if (m_context.networkConnection && paddedModel) {
        // These modules pad the serial number to 20 characters over the network.
        if (first.size() == 20 && first.endsWith(QLatin1String("  ")))
            m_info.printerSerialNumber = first.left(18);
        return;
    }
    m_info.printerSerialNumber = first;
}

// Builds one entry that replaces the whole list. Serial numbers are taken from the line only when
// it announces four inks; otherwise fixed texts are stored with the reported count.
void ReplyParser::applyInkCartridges(const QStringList &fields)
{
    InkCartridgeEntry entry;
    if (integerOf(field(fields, 1)) == 4) {
        const auto serialAt = [&fields](int number) {
            const QString text = field(fields, number);
            // 0x1C marks a slot without a readable cartridge.
            return text.isEmpty() || text.startsWith(QChar(0x1C)) ? QStringLiteral("XXX") : text;
        };
        entry.InkNumber = 4;
        entry.SerialnumberK = serialAt(2);
        entry.SerialnumberC = serialAt(3);
        entry.SerialnumberM = serialAt(4);
        entry.SerialnumberY = serialAt(5);
        // A slot that reads "XXX" has no tenth character and therefore gets the default capacity
        // of 40.
        entry.TotalInkCapacityC = ReplyCodeTables::inkCapacityForSerial(entry.SerialnumberC);
        entry.TotalInkCapacityM = ReplyCodeTables::inkCapacityForSerial(entry.SerialnumberM);
        entry.TotalInkCapacityY = ReplyCodeTables::inkCapacityForSerial(entry.SerialnumberY);
        entry.TotalInkCapacityK = ReplyCodeTables::inkCapacityForSerial(entry.SerialnumberK);
    } else {
        entry.InkNumber = integerOf(field(fields, 1));
        entry.Serialnumber = QStringLiteral("TEMPSNFORQUARNFW");
        entry.SerialnumberY = QStringLiteral("YTEMPSNFORQUARNFW");
        entry.SerialnumberM = QStringLiteral("MTEMPSNFORQUARNFW");
        entry.SerialnumberC = QStringLiteral("CTEMPSNFORQUARNFW");
        entry.SerialnumberK = QStringLiteral("KTEMPSNFORQUARNFW");
        // The tenth character of this text is 'Q', neither 'A' nor 'B', so the capacity is 40.
        entry.TotalInkCapacity = ReplyCodeTables::inkCapacityForSerial(entry.Serialnumber);
    }
    m_info.ColorInkSn = {entry};
}

// Each switch is applied only if its key is present, except "of", which falls back to the serial
// number. The yes/no switches are compared as text, the filament sensors are read as numbers, and
// "wc" takes both.
void ReplyParser::applySwitches(const QJsonObject &object)
{
    if (present(object, "sd"))
        m_info.isSDCardExisting = textOf(object, "sd") == QLatin1String("yes");
    if (present(object, "eh"))
        m_info.isSupportsEngraving = textOf(object, "eh") == QLatin1String("1");
    if (present(object, "of")) {
        m_info.isOpenFilament = textOf(object, "of") == QLatin1String("1");
    } else {
        // Printers for open markets report no switch; their region code says it.
        const QString region = m_info.printerSerialNumber.mid(6, 2);
        m_info.isOpenFilament = region == QLatin1String("CN") || region == QLatin1String("US")
            || region == QLatin1String("EU");
    }
    if (present(object, "buzzer"))
        m_info.isBuzzOn = textOf(object, "buzzer") == QLatin1String("on");
    const QJsonValue doors = object.value(QLatin1String("dr"));
    if (doors.isObject()) {
        const QJsonObject dr = doors.toObject();
        if (present(dr, "front"))
            m_info.isFrontDoorOpening = textOf(dr, "front") == QLatin1String("on");
        if (present(dr, "top"))
            m_info.isTopDoorOpening = textOf(dr, "top") == QLatin1String("on");
    }
    if (present(object, "fd"))
        m_info.isFilamentInserted = intOf(object, "fd") != 0;
    if (present(object, "fm"))
        m_info.isFilamentInserted_fm = intOf(object, "fm") != 0;
    if (present(object, "f1"))
        m_info.isFilament1Inserted = intOf(object, "f1") != 0;
    if (present(object, "f2"))
        m_info.isFilament2Inserted = intOf(object, "f2") != 0;
    if (present(object, "wc")) {
        // Firmware sends the flag as text or as a number; 0 means not connected either way.
        const QJsonValue wc = object.value(QLatin1String("wc"));
        m_info.isWifiPrinterConnected = wc.isDouble() ? wc.toDouble() != 0
                                                      : textOf(object, "wc") != QLatin1String("0");
    }
    const QJsonValue nozzles = object.value(QLatin1String("nf"));
    if (nozzles.isObject()) {
        const QJsonObject nf = nozzles.toObject();
        setTextIfPresent(nf, "n1", m_info.Nozzle1Filament);
        setTextIfPresent(nf, "n2", m_info.Nozzle2Filament);
    }
    if (present(object, "2d")) {
        // Here the text "0" sets the flag, whereas "eh" and "of" are set by "1".
        m_info._is2DModuleConnected = textOf(object, "2d") == QLatin1String("0");
        qDebug() << (m_info._is2DModuleConnected ? "_is2DModuleConnected true"
                                                 : "_is2DModuleConnected false");
    }
}

// Fills an entry from its serial number, which the caller must have set. A loaded format table
// supplies all figures and ends the work. Without one, only the built-in length and weight are
// available, and material, name and price keep the entry's defaults.
void ReplyParser::deriveSpoolFigures(FilamentEntry &entry, bool withTableOnlyWeight) const
{
    if (m_context.format && m_context.format->isLoaded()) {
        entry.FilamentMaterial = ReplyCodeTables::materialCodeForSerial(entry.SerialNumber);
        entry.FilamentName = m_context.format->formatFilamentName(entry.SerialNumber);
        const auto figures = m_context.format->formatFilamentFigures(entry.SerialNumber);
        entry.TotalFilamentLength = figures.length;
        entry.FilamentWeight = figures.weight;
        entry.FilamentPrice = figures.price;
        return;
    }
    // With the flag set, the caller has already put the known total length into the entry, so only
    // the weight is derived.
    if (!withTableOnlyWeight)
        entry.TotalFilamentLength = ReplyCodeTables::filamentLengthForSerial(entry.SerialNumber);
    entry.FilamentWeight = ReplyCodeTables::filamentWeightForSerial(entry.SerialNumber);
}

// "w:" brings serial numbers and "f:" brings remaining lengths of the same spools. When the count
// matches the stored list, each line updates its half and takes the other half from the old entry
// at the same position. When it differs, the list is rebuilt and the half not received gets a
// default.
void ReplyParser::applyFilaments(const QStringList &fields, bool serialNumbers)
{
    // Never read past the last field, whatever count the printer claims.
    const int count = std::clamp(integerOf(fields.at(0)), 0, int(fields.size()) - 1);
    const bool inPlace = count == m_info.Filaments.size();
    QVector<FilamentEntry> spools;
    spools.reserve(count);
    for (int i = 1; i <= count; ++i) {
        FilamentEntry entry;
        entry.Index = i;
        const QString value = fields.at(i);
        if (inPlace) {
            // Within range because inPlace means both lists have the same length.
            const FilamentEntry &old = m_info.Filaments.at(i - 1);
            if (serialNumbers) {
                entry.SerialNumber = value;
                entry.RemainingLength = old.RemainingLength;
                deriveSpoolFigures(entry, false);
            } else {
                entry.SerialNumber = old.SerialNumber;
                entry.RemainingLength = integerOf(value);
                // Carried over by hand: without a loaded format table, deriveSpoolFigures does not
                // set the length when called with true.
                entry.TotalFilamentLength = old.TotalFilamentLength;
                deriveSpoolFigures(entry, true);
            }
        } else {
            entry.SerialNumber = serialNumbers ? value : QStringLiteral("XXX");
            entry.RemainingLength = serialNumbers ? 0 : integerOf(value);
            // For an "f:" line the serial is "XXX", which without a format table gives length 0
            // and weight 3000 until a "w:" line names the spool.
            deriveSpoolFigures(entry, false);
        }
        spools.append(entry);
    }
    // Assigned only after the loop, which still reads the old entries.
    m_info.Filaments = spools;
}

// Fields come in pairs, a type code followed by a text with parts joined by '-'. The list is
// rebuilt from them, except when the first field is "0", which leaves the stored nozzles as they
// are.
void ReplyParser::applyNozzles(const QStringList &fields)
{
    if (fields.at(0) == QLatin1String("0"))
        return;
    // No printer has more than two nozzles: pairs past them are no nozzles.
    constexpr int kMostNozzles = 2;
    QVector<NozzleInfo> nozzles;
    // A pair counts as soon as its type field exists: "X:3" has one field and gives one nozzle,
    // without a serial number.
    for (int k = 1; k <= kMostNozzles && 2 * k - 1 <= fields.size(); ++k) {
        NozzleInfo nozzle;
        nozzle.Index = k;
        // The first nozzle carries both stored temperatures, the second only its own.
        if (k == 1) {
            nozzle.Temperature = m_state.nozzleTemperatures[0];
            nozzle.Temperature2 = m_state.nozzleTemperatures[1];
        } else if (k == 2) {
            nozzle.Temperature = m_state.nozzleTemperatures[1];
        }
        const QString type = fields.at(2 * k - 2);
        nozzle.NozzleType = type.isEmpty() ? QStringLiteral("0") : type;
        nozzle.NozzleDiameter = ReplyCodeTables::nozzleDiameter(nozzle.NozzleType);
        nozzle.IsLaserHead = ReplyCodeTables::isLaserHead(nozzle.NozzleType);
        const QStringList parts = field(fields, 2 * k).split(QLatin1Char('-'));
        // "a-b-c-d-e-f-120" gives the serial "abcdef" from its first six parts, and the seventh
        // sets the life time to 120. Type "0" takes no serial number.
        if (type != QLatin1String("0") && parts.size() >= 6) {
            const QString serial = parts.mid(0, 6).join(QString());
            if (!serial.isEmpty())
                nozzle.SerialNumber = serial;
        }
        if (parts.size() >= 7)
            nozzle.NozzleLifeTime = integerOf(parts.at(6));
        nozzles.append(nozzle);
    }
    m_info.Nozzles = nozzles;
}

// Jobs are separated by ';' and do not carry braces of their own, so the outer braces are stripped
// and each part is wrapped again before parsing. A part that does not parse is skipped and the
// others are kept.
void ReplyParser::applyPrintQueue(const QString &line)
{
    QString value = line.mid(2);
    value.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('$'));
    const QStringList parts = value.split(QLatin1Char(';'));
    QVector<PrintQueueJob> jobs;
    // The text behind the last ';' is not a job, so the final part is left out. A bare "F:" gives
    // a single empty part and so no jobs.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        QJsonObject object;
        if (!parseObject(QLatin1Char('{') + parts.at(i) + QLatin1Char('}'), &object))
            continue;
        // Every job starts from the defaults: a key one job leaves out must not
        // inherit the job before it (its owner or password flag above all).
        PrintQueueJob job;
        if (present(object, "jobId"))
            job.JobId = intOf(object, "jobId");
        setTextIfPresent(object, "filename", job.FileName);
        if (present(object, "filesize"))
            job.FileSize = intOf(object, "filesize");
        if (present(object, "priority"))
            job.Priority = intOf(object, "priority");
        if (present(object, "jobstatus"))
            job.JobStatus = intOf(object, "jobstatus");
        setTextIfPresent(object, "filetime", job.FileTime);
        setTextIfPresent(object, "ID", job.Account);
        if (present(object, "PWflag"))
            job.HasPassword = intOf(object, "PWflag");
        setTextIfPresent(object, "printsize", job.PrintSize);
        setTextIfPresent(object, "printtime", job.PrintTime);
        setTextIfPresent(object, "printfilament", job.PrintFilament);
        jobs.append(job);
    }
    // Replaces the whole list, so jobs missing from this reply disappear and an empty reply clears
    // the queue.
    m_info.PrintQueue = jobs;
}

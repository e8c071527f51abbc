/*
 * Turns JSON steps into printer snapshots and picks the one due at a given status query. stepFrom
 * lets applyPhase set a phase's typical values, then lays the step's own keys over them.
 * snapshotAt walks the steps by their poll counts and works out progress from the query number
 * alone, so reading a state advances nothing. uploadedPrintAt reuses applyPhase on top of a given
 * snapshot to play a print that is in no step list.
 */
#include "StatusScript.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace {

// Writes only the fields that belong to the phase, so the rest of the snapshot shows through:
// "error" leaves the status alone, and "idle" or an unknown name changes nothing. *percentTo is
// set by "printing" only, so the caller must initialise it.
void applyPhase(const QString &phase, PrinterSnapshot &s, int *percentTo)
{
    if (phase == QLatin1String("heating")) {
        s.status = QStringLiteral("9501");
        s.bedTemperature = 45;
        s.nozzle1Temperature = 150;
    } else if (phase == QLatin1String("printing")) {
        s.status = QStringLiteral("9505");
        s.printReceivable = 0;
        s.bedTemperature = 60;
        s.nozzle1Temperature = 215;
        s.totalLayers = 200;
        s.estimated = 3600;
        *percentTo = 100;
    } else if (phase == QLatin1String("paused")) {
        s.status = QStringLiteral("9601");
        s.printReceivable = 0;
        s.bedTemperature = 60;
        s.nozzle1Temperature = 180;
        s.totalLayers = 200;
        s.percent = 40;
        s.currentLayer = 80;
    } else if (phase == QLatin1String("finished")) {
        s.status = QStringLiteral("9508");
        s.percent = 100;
        s.totalLayers = 200;
        s.currentLayer = 200;
    } else if (phase == QLatin1String("error")) {
        s.errorNumbers = QStringLiteral("264");   // nozzle heater fault
    }
}

// The fallback also stands in for a value that is not a whole number, such as "5" in quotes or
// 2.5.
int intOr(const QJsonObject &o, const char *key, int fallback)
{
    return o.contains(QLatin1String(key)) ? o.value(QLatin1String(key)).toInt(fallback) : fallback;
}

QString textOr(const QJsonObject &o, const char *key, const QString &fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : v.isDouble() ? QString::number(v.toInt()) : fallback;
}

// The nozzle type code a printer reports for a nozzle of that diameter;
// other diameters keep the current code.
QString nozzleTypeForDiameter(double diameter, const QString &current)
{
    static const struct
    {
        double diameter;
        const char *code;
    } kinds[] = {{0.3, "3"}, {0.4, "2"}, {0.6, "8876"}, {0.8, "142"}};
    for (const auto &kind : kinds)
        if (qFuzzyCompare(kind.diameter, diameter))
            return QString::fromLatin1(kind.code);
    return current;
}

// A spool serial whose third character carries the material code: "77",
// "72", "74" and "88" are the letters M, H, J and X in decimal; "177", "182"
// and "183" the digits 1, 6 and 7 raised by 128; any other code is the
// character in hexadecimal ("54" is T).
QString spoolSerialForMaterialCode(const QString &code, int spool)
{
    QChar material;
    // These decimal codes must be tried before the hexadecimal reading, which would turn "77" into
    // w instead of M.
    for (const char c : {'M', 'H', 'J', 'X'})
        if (code == QString::number(int(c)))
            material = QLatin1Char(c);
    for (const char c : {'1', '6', '7'})
        if (code == QString::number(int(c) + 128))
            material = QLatin1Char(c);
    if (material.isNull()) {
        bool ok = false;
        const int value = code.toInt(&ok, 16);
        material = ok && value > 0x20 && value < 0x7f ? QChar(value) : QLatin1Char('P');
    }
    // The spool number is padded to three digits: "77" for spool 1 gives "RAM3SIM001", and "54"
    // for spool 2 gives "RAT3SIM002". A code that could not be read has become P by now.
    return QStringLiteral("RA") + material + QStringLiteral("3SIM%1").arg(spool, 3, 10, QLatin1Char('0'));
}

} // namespace

StatusScript::StatusScript()
{
    m_steps.append(Step {});
}

StatusScript StatusScript::preset(const QString &phase)
{
    StatusScript script;
    // The step lasts one poll, so a "printing" preset stays at its starting percent instead of
    // ramping.
    script.m_steps[0] = stepFrom(QJsonObject {{"phase", phase}});
    return script;
}

StatusScript::Step StatusScript::stepFrom(const QJsonObject &o)
{
    Step step;
    PrinterSnapshot &s = step.snapshot;
    // The phase comes first because the keys read below use its values as their fallbacks.
    applyPhase(o.value(QLatin1String("phase")).toString(QStringLiteral("idle")), s, &step.percentTo);
    // A step of zero polls would be passed over by snapshotAt unless it came last.
    step.polls = std::max(1, intOr(o, "polls", 1));
    // A percentTo key makes a ramp of any phase; a negative one turns off the printing ramp.
    step.percentTo = intOr(o, "percentTo", step.percentTo);
    s.status = textOr(o, "status", s.status);
    s.subStatus = textOr(o, "subStatus", s.subStatus);
    s.printReceivable = intOr(o, "printReceivable", s.printReceivable);
    s.bedTemperature = intOr(o, "bed", s.bedTemperature);
    s.nozzle1Temperature = intOr(o, "nozzle1", s.nozzle1Temperature);
    s.nozzle2Temperature = intOr(o, "nozzle2", s.nozzle2Temperature);
    s.percent = intOr(o, "percent", s.percent);
    s.elapsed = intOr(o, "elapsed", s.elapsed);
    s.estimated = intOr(o, "estimated", s.estimated);
    s.totalLayers = intOr(o, "totalLayers", s.totalLayers);
    s.currentLayer = intOr(o, "currentLayer", s.currentLayer);
    s.errorNumbers = textOr(o, "errorNumbers", s.errorNumbers);
    s.nozzleType = textOr(o, "nozzleType", s.nozzleType);
    s.nozzleSerial = textOr(o, "nozzleSerial", s.nozzleSerial);
    s.zOffset = textOr(o, "zOffset", s.zOffset);
    s.printFile = textOr(o, "printFile", s.printFile);
    s.complete = o.value(QLatin1String("complete")).toInt(s.complete);
    if (o.contains(QLatin1String("sdCard")))
        s.sdCard = o.value(QLatin1String("sdCard")).toBool();
    if (o.contains(QLatin1String("filamentInserted")))
        s.filamentInserted = o.value(QLatin1String("filamentInserted")).toBool();
    // Read after nozzleType, so a diameter with a known code wins over it, and laserHead further
    // down wins over both.
    if (o.contains(QLatin1String("nozzleDiameter")))
        s.nozzleType = nozzleTypeForDiameter(o.value(QLatin1String("nozzleDiameter")).toDouble(), s.nozzleType);
    if (o.contains(QLatin1String("nozzle2Diameter")))
        s.nozzle2Type = nozzleTypeForDiameter(o.value(QLatin1String("nozzle2Diameter")).toDouble(), s.nozzle2Type);
    // For the second nozzle the explicit type is read last and wins over the diameter.
    s.nozzle2Type = textOr(o, "nozzle2Type", s.nozzle2Type);
    s.nozzle2Serial = textOr(o, "nozzle2Serial", s.nozzle2Serial);
    if (o.value(QLatin1String("laserHead")).toBool())
        s.nozzleType = QStringLiteral("160");   // an engraving head in place of the nozzle
    s.nozzle1Filament = textOr(o, "nozzle1Filament", s.nozzle1Filament);
    s.nozzle2Filament = textOr(o, "nozzle2Filament", s.nozzle2Filament);
    if (o.contains(QLatin1String("filamentInsertedFm")))
        s.filamentInsertedFm = o.value(QLatin1String("filamentInsertedFm")).toBool() ? 1 : 0;
    const QJsonObject inks = o.value(QLatin1String("inks")).toObject();
    if (!inks.isEmpty()) {
        // {"K": {"serial": "...", "remaining": 35}, ...}; a colour left out is an empty slot.
        s.inkSerials.clear();
        s.inkRemaining.clear();
        s.inkAvailable.clear();
        // This order fixes each colour's place in the three lists. With only
        // {"K":{"remaining":35}} the serials are SIMINKKK0000 and three XXX, the levels 35,0,0,0
        // and the presence 1,0,0,0.
        for (const char *colour : {"K", "C", "M", "Y"}) {
            const QJsonObject cartridge = inks.value(QLatin1String(colour)).toObject();
            const bool fitted = !cartridge.isEmpty() && cartridge.value(QLatin1String("serial")).toString() != QLatin1String("XXX");
            s.inkSerials << (fitted ? textOr(cartridge, "serial", QStringLiteral("SIMINK%1K0000").arg(QLatin1String(colour)))
                                    : QStringLiteral("XXX"));
            s.inkRemaining << textOr(cartridge, "remaining", QStringLiteral("0"));
            s.inkAvailable << (fitted ? 1 : 0);
        }
    }
    // One figure for the whole cartridge set, as a one-cartridge printer reports it.
    if (o.contains(QLatin1String("inkAvailable")))
        s.inkAvailable = {o.value(QLatin1String("inkAvailable")).toInt()};
    if (o.value(QLatin1String("spools")).isArray()) {
        // An empty array leaves a printer with no spools, while an absent key keeps the snapshot's
        // own.
        s.spoolSerials.clear();
        s.spoolRemaining.clear();
        for (const QJsonValue &value : o.value(QLatin1String("spools")).toArray()) {
            const QJsonObject spool = value.toObject();
            QString serial = spool.value(QLatin1String("serial")).toString();
            // A serial key, even an empty one, takes precedence over the material code. The list's
            // size plus one numbers the spools from 1.
            if (!spool.contains(QLatin1String("serial")) && spool.contains(QLatin1String("materialCode")))
                serial = spoolSerialForMaterialCode(spool.value(QLatin1String("materialCode")).toString(),
                                                    s.spoolSerials.size() + 1);
            s.spoolSerials.append(serial);
            s.spoolRemaining.append(spool.value(QLatin1String("remaining")).toInt());
        }
    }
    return step;
}

bool StatusScript::fromJson(const QByteArray &json, StatusScript *script, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    const QJsonArray steps = document.object().value(QLatin1String("steps")).toArray();
    // Checked before anything is written to the script, so a failure leaves the caller's script
    // unchanged.
    if (!document.isObject() || steps.isEmpty()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                   : QStringLiteral("no \"steps\" array");
        return false;
    }
    const QJsonObject top = document.object();
    // Zero heating polls skip that phase, but printing needs at least one because uploadedPrintAt
    // divides by it. Absent keys keep the lengths the script already has.
    script->m_uploadHeatingPolls = std::max(0, intOr(top, "uploadHeatingPolls", script->m_uploadHeatingPolls));
    script->m_uploadPrintingPolls = std::max(1, intOr(top, "uploadPrintingPolls", script->m_uploadPrintingPolls));
    script->m_steps.clear();
    for (const QJsonValue &step : steps)
        script->m_steps.append(stepFrom(step.toObject()));
    return true;
}

PrinterSnapshot StatusScript::snapshotAt(int query) const
{
    int remaining = std::max(0, query);
    for (int i = 0; i < m_steps.size(); ++i) {
        const Step &step = m_steps.at(i);
        const bool last = i + 1 == m_steps.size();
        // Uses up the polls of steps already over; the last step is never passed. With steps of 2
        // and 3 polls, query 3 leaves 1 in the second.
        if (remaining >= step.polls && !last) {
            remaining -= step.polls;
            continue;
        }
        PrinterSnapshot s = step.snapshot;
        if (step.percentTo >= 0) {
            // The ramp reaches its end on the step's last poll: 0 to 100 over 5 polls gives 0, 25,
            // 50, 75, 100. The cap holds the final value when the last step runs on, and a span of
            // at least 1 avoids dividing by zero for a single poll.
            const int progressed = std::min(remaining, step.polls - 1);
            const int span = std::max(1, step.polls - 1);
            s.percent = s.percent + (step.percentTo - s.percent) * progressed / span;
            s.currentLayer = s.totalLayers * s.percent / 100;
            s.elapsed = s.estimated * s.percent / 100;
            s.gcodeLine = s.currentLayer * 250;
        }
        return s;
    }
    return PrinterSnapshot {};
}

PrinterSnapshot StatusScript::uploadedPrintAt(const PrinterSnapshot &base, const QString &file, int query) const
{
    PrinterSnapshot s = base;
    int percentTo = -1;
    s.printFile = file;
    s.complete = 0;
    // With the default lengths of 1 and 3, query 0 heats, queries 1 to 3 report 0, 33 and 66
    // percent, query 4 gives 9508 and later ones 9509.
    if (query < m_uploadHeatingPolls) {
        applyPhase(QStringLiteral("heating"), s, &percentTo);
    } else if (query < m_uploadHeatingPolls + m_uploadPrintingPolls) {
        applyPhase(QStringLiteral("printing"), s, &percentTo);
        s.percent = (query - m_uploadHeatingPolls) * 100 / m_uploadPrintingPolls;
        s.currentLayer = s.totalLayers * s.percent / 100;
        s.elapsed = s.estimated * s.percent / 100;
    } else {
        // Finishing for one poll, then waiting for the user to confirm the
        // job at the printer or from the program.
        applyPhase(QStringLiteral("finished"), s, &percentTo);
        if (query > m_uploadHeatingPolls + m_uploadPrintingPolls)
            s.status = QStringLiteral("9509");
        s.complete = 1;
    }
    return s;
}

StatusScript StatusScript::fromSteps(const QByteArray &steps)
{
    StatusScript result;
    QString error;
    // An empty list is fatal too, since fromJson wants at least one step.
    if (!fromJson("{\"steps\":[" + steps + "]}", &result, &error))
        qFatal("bad script: %s", qPrintable(error));
    return result;
}

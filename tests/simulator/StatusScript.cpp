#include "StatusScript.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace {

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

int intOr(const QJsonObject &o, const char *key, int fallback)
{
    return o.contains(QLatin1String(key)) ? o.value(QLatin1String(key)).toInt(fallback) : fallback;
}

QString textOr(const QJsonObject &o, const char *key, const QString &fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : v.isDouble() ? QString::number(v.toInt()) : fallback;
}

} // namespace

StatusScript::StatusScript()
{
    m_steps.append(Step {});
}

StatusScript StatusScript::preset(const QString &phase)
{
    StatusScript script;
    script.m_steps[0] = stepFrom(QJsonObject {{"phase", phase}});
    return script;
}

StatusScript::Step StatusScript::stepFrom(const QJsonObject &o)
{
    Step step;
    PrinterSnapshot &s = step.snapshot;
    applyPhase(o.value(QLatin1String("phase")).toString(QStringLiteral("idle")), s, &step.percentTo);
    step.polls = std::max(1, intOr(o, "polls", 1));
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
    if (o.value(QLatin1String("spools")).isArray()) {
        s.spoolSerials.clear();
        s.spoolRemaining.clear();
        for (const QJsonValue &spool : o.value(QLatin1String("spools")).toArray()) {
            s.spoolSerials.append(spool.toObject().value(QLatin1String("serial")).toString());
            s.spoolRemaining.append(spool.toObject().value(QLatin1String("remaining")).toInt());
        }
    }
    return step;
}

bool StatusScript::fromJson(const QByteArray &json, StatusScript *script, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    const QJsonArray steps = document.object().value(QLatin1String("steps")).toArray();
    if (!document.isObject() || steps.isEmpty()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                   : QStringLiteral("no \"steps\" array");
        return false;
    }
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
        if (remaining >= step.polls && !last) {
            remaining -= step.polls;
            continue;
        }
        PrinterSnapshot s = step.snapshot;
        if (step.percentTo >= 0) {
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

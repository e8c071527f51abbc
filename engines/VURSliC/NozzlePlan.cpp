#include "NozzlePlan.h"

QStringList NozzlePlan::materialIds(const EngineLine &line)
{
    QStringList ids;
    for (const QString &part : line.value(QStringLiteral("materialid")).split(QLatin1Char(',')))
        if (!part.trimmed().isEmpty())
            ids << part.trimmed();
    return ids;
}

NozzlePlan NozzlePlan::fromLine(const EngineLine &line, int objectCount)
{
    const QStringList ids = materialIds(line);
    NozzlePlan plan = oneNozzle(objectCount);
    for (int i = 0; i < objectCount && i < ids.size(); ++i)
        plan.extruders[i] = ids[i] == QLatin1String("0") ? 1 : 2;
    return plan;
}

NozzlePlan NozzlePlan::oneNozzle(int objectCount)
{
    NozzlePlan plan;
    plan.extruders.fill(1, objectCount);
    return plan;
}

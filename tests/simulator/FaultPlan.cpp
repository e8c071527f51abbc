/*
 * Turns the text form of a fault plan into a FaultPlan and tells whether a plan asks for anything
 * at all. Parsing fills a local plan part by part and hands it over only at the end, so a bad part
 * sets the error text and leaves the caller's plan as it was.
 */
#include "FaultPlan.h"

#include <QStringList>

bool FaultPlan::parse(const QString &text, FaultPlan *plan, QString *error)
{
    FaultPlan result;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = part.section(QLatin1Char('='), 1);
        // These two take free text, so they come before the number check. Everything after the
        // first "=" is kept: "reply=a=b" answers "a=b" and a line break.
        if (key == QLatin1String("block-reply") || key == QLatin1String("reply")) {
            (key == QLatin1String("reply") ? result.commandReply : result.blockReply)
                = part.section(QLatin1Char('='), 1, -1).toLatin1() + '\n';
            continue;
        }
        bool ok = true;
        // A missing value counts as 0, which lets a bare "e35" through. Flags still need a valid
        // number if one is given: "silent=x" is an error.
        const int number = value.isEmpty() ? 0 : value.toInt(&ok);
        if (!ok || number < 0) {
            *error = QStringLiteral("bad number in fault \"%1\"").arg(part);
            return false;
        }
        if (key == QLatin1String("delay"))
            result.delayMs = number;
        else if (key == QLatin1String("split"))
            result.splitBytes = number;
        else if (key == QLatin1String("gap"))
            result.pieceGapMs = number;
        else if (key == QLatin1String("e35"))
            result.refuseE35 = true;
        else if (key == QLatin1String("refuse-blocks"))
            result.refuseBlocks = true;
        else if (key == QLatin1String("silent"))
            result.silent = true;
        else if (key == QLatin1String("garbage"))
            result.garbage = true;
        else if (key == QLatin1String("drop") && value.isEmpty())
            result.drop = true;
        else if (key == QLatin1String("drop"))
            result.dropAfterBytes = number;
        else if (key == QLatin1String("stall"))
            result.stallAfterBytes = number;
        else if (key == QLatin1String("silent-after-upload"))
            result.silentAfterUpload = true;
        else if (key == QLatin1String("gone-after-upload")) {
            result.goneAfterUpload = true;
            result.goneDelayMs = number;
        } else {
            *error = QStringLiteral("unknown fault \"%1\"").arg(part);
            return false;
        }
    }
    *plan = result;
    return true;
}

bool FaultPlan::isNone() const
{
    // The byte limits are off at -1, because 0 is a limit of its own: "drop=0" is a fault. The two
    // pause lengths are left out, as "gap=50" alone changes nothing.
    return delayMs == 0 && splitBytes == 0 && !refuseE35 && !silent && !garbage && !drop && dropAfterBytes < 0
           && !refuseBlocks && stallAfterBytes < 0 && blockReply.isEmpty() && commandReply.isEmpty() && !goneAfterUpload
           && !silentAfterUpload;
}

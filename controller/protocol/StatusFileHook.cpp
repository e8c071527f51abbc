/*
 * When built with RERUZ_TEST_HOOKS, swaps a status reply for text read from the working folder;
 * otherwise apply leaves the reply untouched and returns false, and isCompiledIn tells a caller
 * which of the two it has.
 */
#include "controller/protocol/StatusFileHook.h"

#include "controller/core/WorkingFolder.h"

#include <QFile>

bool StatusFileHook::isCompiledIn()
{
#ifdef RERUZ_TEST_HOOKS
    return true;
#else
    return false;
#endif
}

bool StatusFileHook::apply(QString *replyText)
{
#ifdef RERUZ_TEST_HOOKS
    const QString replacement = WorkingFolder::filePath(QStringLiteral("querya.txt"));
    if (!QFile::exists(replacement) || !QFile::exists(WorkingFolder::filePath(QStringLiteral("xpyljfxdt.wzq"))))
        return false;
    QFile file(replacement);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *replyText = QString::fromUtf8(file.readAll()).remove(QLatin1Char('\r'));
    return true;
#else
    Q_UNUSED(replyText)
    return false;
#endif
}

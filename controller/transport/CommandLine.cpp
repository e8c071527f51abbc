#include "controller/transport/CommandLine.h"

#include <QList>

namespace reruz {

QByteArray CommandLine::bytes(const QString &line)
{
    QByteArray latin = line.toLatin1();
    const int zero = latin.indexOf('\0');
    if (zero >= 0)
        latin.truncate(zero);
    return latin;
}

bool CommandLine::isSafeValue(const QString &value)
{
    // Line breaks and NUL are control characters; the rest frame fields.
    static const QString framing = QStringLiteral(",[]{}\"$");
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || framing.contains(c))
            return false;
    return true;
}

bool CommandLine::isJobQueueVerb(const QString &verb)
{
    if (verb == QLatin1String("PrintServerResume") || verb == QLatin1String("PrintServerPause"))
        return true;
    for (const char *marker : {"PriorityDOWN", "PriorityUP", "PriorityTOP", "QueueJobPause", "QueueJobResume",
                               "Delete:", "EmptyPrintQueue"})
        if (verb.contains(QLatin1String(marker)))
            return true;
    return false;
}

namespace {

// line opens with word, and the word ends there: the line ends or goes on
// with something other than a letter or digit.
bool opensWithWord(const QByteArray &line, const QByteArray &word)
{
    if (word.isEmpty() || !line.startsWith(word))
        return false;
    if (line.size() == word.size())
        return true;
    const char next = line.at(word.size());
    return !((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9'));
}

template <typename Test>
bool anyLine(const QByteArray &reply, Test test)
{
    for (const QByteArray &line : reply.split('\n'))
        if (test(line.trimmed()))
            return true;
    return false;
}

} // namespace

bool CommandLine::hasRefusalLine(const QByteArray &reply)
{
    return anyLine(reply, [](const QByteArray &line) { return line.startsWith("E35") || opensWithWord(line, "E0"); });
}

bool CommandLine::hasErrorLine(const QByteArray &reply)
{
    return anyLine(reply, [](const QByteArray &line) { return opensWithWord(line, "E0"); });
}

bool CommandLine::hasLeadingWord(const QByteArray &reply, const QByteArray &word)
{
    return anyLine(reply, [&word](const QByteArray &line) { return opensWithWord(line, word); });
}

CommandLine::ReplyVerdict CommandLine::judgeReply(const QByteArray &reply, const QList<QByteArray> &expected)
{
    if (hasErrorLine(reply))
        return ReplyVerdict::Error;
    if (hasRefusalLine(reply))
        return ReplyVerdict::Refused;
    for (const QByteArray &word : expected)
        if (hasLeadingWord(reply, word))
            return ReplyVerdict::Accepted;
    return ReplyVerdict::Pending;
}

} // namespace reruz

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace reruz {

// The printer's command lines: a prefix and an argument, sent as Latin-1
// bytes with no terminator.
class CommandLine
{
public:
    static QString action(const QString &verb) { return QStringLiteral("DAZe3/action=") + verb; }
    static QString config(const QString &setting) { return QStringLiteral("DAZe3/config=") + setting; }
    static QString query(const QString &code) { return QStringLiteral("DAZe3/query=") + code; }
    static QString fetchFile(const QString &name) { return QStringLiteral("DAZe3/fetch=[file:%1]").arg(name); }
    static QString cameraFetch() { return QStringLiteral("DAZe3/fetch=[filename:capture.jpg]"); }
    static QString materialQuery(const QString &name) { return QStringLiteral("DAZe3/materialupload=") + name; }
    static QString finish() { return QStringLiteral("DAZe3/uploadDidFinish"); }

    // Latin-1 bytes up to the first zero byte; other characters become "?".
    static QByteArray bytes(const QString &line);

    // A value put into a command (network name, key, printer name, file
    // name): no line breaks, NUL or the characters that frame the command's
    // own fields, so it cannot end the command or smuggle in another one.
    static bool isSafeValue(const QString &value);

    // Verbs of the printer's print-server queue, answered "ok" rather than
    // with progress reports.
    static bool isJobQueueVerb(const QString &verb);

    // A refusal ("E35") or error ("E0") at the start of one of the reply's lines.
    static bool hasRefusalLine(const QByteArray &reply);
    // An error ("E0", "E0: ...") at the start of one of the reply's lines.
    static bool hasErrorLine(const QByteArray &reply);
    // A line of the reply that opens with word as a word of its own: "ok",
    // "ok 12", "ok:..." answer "ok"; "broken" or "checksum not ok" do not.
    // Callers test for a refusal or an error first: a refusal may well say "ok".
    static bool hasLeadingWord(const QByteArray &reply, const QByteArray &word);

    enum class ReplyVerdict { Pending, Accepted, Refused, Error };
    // What a reply read so far says, for every wait on an acknowledgement.
    // An error ("E0") and then a refusal ("E35") opening a line decide first:
    // a printer may explain either with "ok" in it ("E0: checksum not ok").
    // Then one of the expected words opening a line as a word of its own
    // accepts; the same letters inside another word ("broken") never do.
    // Pending: none of these yet, read on.
    static ReplyVerdict judgeReply(const QByteArray &reply, const QList<QByteArray> &expected);
};

} // namespace reruz

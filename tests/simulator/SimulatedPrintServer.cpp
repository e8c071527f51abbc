/*
 * Answers queue queries and applies queue actions on a job list held in priority order. reply()
 * sorts out the command and passes actions to applyAction(); an empty optional tells the caller
 * that the command is not for the queue. withServerState() separately writes the pause state and
 * the job count into a finished status reply. List positions and priority numbers have to change
 * together, since the list is sorted only in setJobs().
 */
#include "SimulatedPrintServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

const QByteArray kQuery = "DAZe3/query=";
const QByteArray kAction = "DAZe3/action=";

// Parses the JSON that follows the first colon, as in "Delete:{"jobId":3}". With no colon or with
// invalid JSON the result is an empty object, whose jobId then reads as 0.
QJsonObject objectAfterColon(const QByteArray &verb)
{
    const int colon = verb.indexOf(':');
    return colon < 0 ? QJsonObject() : QJsonDocument::fromJson(verb.mid(colon + 1)).object();
}

} // namespace

void SimulatedPrintServer::setJobs(const QList<Job> &jobs)
{
    m_jobs = jobs;
    sortByPriority();
}

QList<SimulatedPrintServer::Job> SimulatedPrintServer::jobs() const
{
    return m_jobs;
}

void SimulatedPrintServer::setStorage(qint64 totalBytes, qint64 remainBytes)
{
    m_total = totalBytes;
    m_remain = remainBytes;
}

int SimulatedPrintServer::pictureQueries(int jobId) const
{
    return int(std::count(m_pictureQueries.begin(), m_pictureQueries.end(), jobId));
}

void SimulatedPrintServer::sortByPriority()
{
    // Stable, so jobs of equal priority keep the order in which they were given.
    std::stable_sort(m_jobs.begin(), m_jobs.end(), [](const Job &a, const Job &b) { return a.priority < b.priority; });
}

int SimulatedPrintServer::indexOf(int jobId) const
{
    for (int i = 0; i < m_jobs.size(); ++i)
        if (m_jobs[i].jobId == jobId)
            return i;
    return -1;
}

QByteArray SimulatedPrintServer::jobListLine() const
{
    if (m_jobs.isEmpty())
        return m_bareEmptyList ? "F:" : "F:{}";
    QByteArray line = "F:";
    for (const Job &job : m_jobs) {
        // "ID" carries the encoded owner, whereas owner actions are checked against the plain
        // account. Of the password only its presence is reported.
        const QJsonObject object {{QStringLiteral("jobId"), job.jobId},
                                  {QStringLiteral("filename"), job.fileName},
                                  {QStringLiteral("filesize"), double(job.fileSize)},
                                  {QStringLiteral("priority"), job.priority},
                                  {QStringLiteral("jobstatus"), job.jobStatus},
                                  {QStringLiteral("ID"), job.encodedOwner},
                                  {QStringLiteral("PWflag"), job.ownerPassword.isEmpty() ? 0 : 1},
                                  {QStringLiteral("printtime"), job.printTime},
                                  {QStringLiteral("printfilament"), job.printFilament}};
        // The separator follows each job, the last one included: "F:{...};{...};".
        line += QJsonDocument(object).toJson(QJsonDocument::Compact) + ';';
    }
    return line;
}

std::optional<QByteArray> SimulatedPrintServer::reply(const QByteArray &command)
{
    if (command == kQuery + "F")
        return jobListLine() + "\n$\n";
    if (command == kQuery + "h") {
        const QJsonObject storage {{QStringLiteral("remain"), double(m_remain)}, {QStringLiteral("total"), double(m_total)}};
        return "h:" + QJsonDocument(storage).toJson(QJsonDocument::Compact) + "\n$\n";
    }
    if (command.startsWith(kQuery + "g:")) {
        const int jobId = objectAfterColon(command.mid(kQuery.size())).value(QStringLiteral("jobId")).toInt();
        // Noted before the lookup, so a request for an unknown job counts too.
        m_pictureQueries << jobId;
        // For an unknown job the result is an empty answer, not an empty optional: the command
        // still counts as handled.
        const int index = indexOf(jobId);
        // The picture goes as raw bytes; the reader takes whatever arrives.
        return index < 0 ? QByteArray() : m_jobs[index].picture;
    }
    if (command.startsWith(kAction)) {
        // An empty answer means the verb is no queue action, so the command goes back to the
        // caller.
        const QByteArray answer = applyAction(command.mid(kAction.size()));
        if (!answer.isEmpty())
            return answer;
    }
    return std::nullopt;
}

QByteArray SimulatedPrintServer::applyAction(const QByteArray &verb)
{
    if (verb == "PrintServerPause" || verb == "PrintServerResume") {
        m_paused = verb == "PrintServerPause";
        return "ok\n";
    }
    if (verb == "EmptyPrintQueue") {
        m_jobs.clear();
        return "ok\n";
    }
    const QJsonObject args = objectAfterColon(verb);
    const int index = indexOf(args.value(QStringLiteral("jobId")).toInt());
    const bool priorityVerb = verb.startsWith("PriorityUP:") || verb.startsWith("PriorityDOWN:")
                              || verb.startsWith("PriorityTOP:");
    const bool ownerVerb = verb.startsWith("QueueJobPause:") || verb.startsWith("QueueJobResume:")
                           || verb.startsWith("Delete:");
    // Has to come before the index check; otherwise an unrelated action, which has no job, would
    // be refused with "E35".
    if (!priorityVerb && !ownerVerb)
        return QByteArray();
    if (index < 0)
        return "E35\n";
    if (ownerVerb) {
        const Job &job = m_jobs[index];
        // A job without an owner account can be changed by anyone. Otherwise both the account and
        // the password must match exactly.
        if (!job.ownerAccount.isEmpty()
            && (args.value(QStringLiteral("ID")).toString() != job.ownerAccount
                || args.value(QStringLiteral("PW")).toString() != job.ownerPassword))
            return "E35\n";
        // job refers into m_jobs, so it must not be used once removeAt() has run.
        if (verb.startsWith("Delete:"))
            m_jobs.removeAt(index);
        else
            m_jobs[index].jobStatus = verb.startsWith("QueueJobPause:") ? 1 : 0;
        return "ok\n";
    }
    // Moves swap priorities with the neighbour, so the numbers stay the printer's own.
    auto swapWith = [this](int a, int b) {
        // Each job takes the priority of the place it moves to, which keeps the list sorted. With
        // priorities 1, 2, 5, moving the last job up gives it 2 and its neighbour 5.
        std::swap(m_jobs[a].priority, m_jobs[b].priority);
        m_jobs.swapItemsAt(a, b);
    };
    // Moving the first job up or the last one down changes nothing and is still answered "ok". The
    // move to the top goes one neighbour at a time, so the other jobs keep their order among
    // themselves.
    if (verb.startsWith("PriorityUP:") && index > 0)
        swapWith(index, index - 1);
    else if (verb.startsWith("PriorityDOWN:") && index + 1 < m_jobs.size())
        swapWith(index, index + 1);
    else if (verb.startsWith("PriorityTOP:"))
        for (int i = index; i > 0; --i)
            swapWith(i, i - 1);
    return "ok\n";
}

QByteArray SimulatedPrintServer::withServerState(const QByteArray &statusReply) const
{
    QList<QByteArray> lines = statusReply.split('\n');
    for (QByteArray &line : lines) {
        if (!line.startsWith("j:"))
            continue;
        // Short lines are filled up with "0" so that fields 3 and 4 exist: with the queue paused
        // and two jobs, "j:7,0" becomes "j:7,0,0,1,2". Fields after these stay as they are.
        QList<QByteArray> fields = line.mid(2).split(',');
        while (fields.size() < 5)
            fields << "0";
        fields[3] = QByteArray::number(serverStatus());
        fields[4] = QByteArray::number(m_jobs.size());
        line = "j:" + fields.join(',');
    }
    return lines.join('\n');
}

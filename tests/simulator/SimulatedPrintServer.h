#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The job queue of a simulated print-server printer: answers the queue
// queries ("F" jobs, "h" storage, "g:" one job's picture), applies the queue
// actions and reports the server state in the status line. Owner actions
// (pause, resume, delete one job) need the owner's account and password.
class SimulatedPrintServer
{
public:
    struct Job
    {
        int jobId = 0;
        QString fileName;
        qint64 fileSize = 0;
        int priority = 1;
        int jobStatus = 0;              // 0 waiting, 1 paused, 2 incompatible
        QString ownerAccount;           // plain account that owner actions must carry
        QString ownerPassword;
        QString encodedOwner;           // the owner field as the printer reports it
        QString printTime = QStringLiteral("01:00:00");
        QString printFilament = QStringLiteral("12");
        QByteArray picture;             // PNG bytes
    };

    void setJobs(const QList<Job> &jobs);
    QList<Job> jobs() const;            // in priority order
    void setStorage(qint64 totalBytes, qint64 remainBytes);
    int serverStatus() const { return m_paused ? 1 : 0; }
    // An empty queue is reported as "F:{}", or as the bare "F:" when set.
    void setBareEmptyList(bool bare) { m_bareEmptyList = bare; }
    // How often each job's picture was asked for.
    int pictureQueries(int jobId) const;

    // The reply to a queue query or action; nothing for other commands.
    std::optional<QByteArray> reply(const QByteArray &command);
    // The status reply with the server state and job count in its "j:" line.
    QByteArray withServerState(const QByteArray &statusReply) const;

private:
    QByteArray jobListLine() const;
    QByteArray applyAction(const QByteArray &verb);
    int indexOf(int jobId) const;
    void sortByPriority();

    QList<Job> m_jobs;
    qint64 m_total = 0;
    qint64 m_remain = 0;
    bool m_paused = false;
    bool m_bareEmptyList = false;
    QList<int> m_pictureQueries;
};

/*
 * Answers a printer's commands from one state guarded by m_lock. reply() logs the command, lets
 * the control reaction and the cleaning see it, then offers it to the print server, the Wi-Fi
 * module and the set-up features before the general answers; the first to answer wins. Status
 * queries serve as the clock: m_statusQueries picks the scripted moment, and stateAt() lays the
 * reaction, the cleaning and an uploaded print over it. storeUpload() starts such a print, and
 * takeFault() hands out the faults queued by a test.
 */
#include "SimulatedPrinter.h"

#include "StatusReplyBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

SimulatedPrinter::SimulatedPrinter(PrinterIdentity identity, StatusScript script)
    : m_identity(std::move(identity)), m_script(std::move(script))
{
}

QByteArray SimulatedPrinter::reply(const QByteArray &command)
{
    QMutexLocker locker(&m_lock);
    m_commands.append(command);
    // Taken before the command is applied: once a reaction is active, stateAt() no longer shows
    // the uploaded print, and its completion could not be read.
    const PrinterSnapshot before = stateAt(m_statusQueries);
    if (!m_ignoresControl && m_reaction.apply(command, before)) {
        // A control command ends the uploaded print; a finished one stays
        // the last print that query "Z" reports.
        if (!m_printingUpload.isEmpty() && before.complete != 0)
            m_lastPrint = m_printingUpload;
        m_printingUpload.clear();
    }
    // Print-server queue and nozzle cleaning.
    if (!m_ignoresControl)
        m_cleaning.apply(command, m_statusQueries);
    // Queue queries answered here leave m_statusQueries alone, so asking for the job list does not
    // move the script on.
    if (const auto queueAnswer = m_printServer.reply(command))
        return *queueAnswer;
    static const QByteArray query = "DAZe3/query=";
    static const QByteArray config = "DAZe3/config=";
    // The Wi-Fi module: joins, leaving, access-point mode, name; its network line.
    if (m_wifi.isActive()) {
        if (const std::optional<QByteArray> answer = m_wifi.observe(command))
            return *answer;
        if (command.startsWith(query)) {
            m_wifi.countQuery();
            const QString code = QString::fromLatin1(command.mid(query.size()));
            const PrinterSnapshot state = m_setup.isActive() ? m_setup.shape(stateAt(m_statusQueries), true)
                                                             : stateAt(m_statusQueries);
            // Raised once per reply and only after the state was taken, so that no scripted moment
            // is skipped.
            ++m_statusQueries;
            const PrinterIdentity id = m_setup.isActive() ? m_setup.identity(m_identity) : m_identity;
            QByteArray reply = StatusReplyBuilder::build(id, state, code);
            if (m_setup.isActive())
                reply = m_setup.decorate(reply);
            return m_wifi.decorate(m_printServer.withServerState(reply));
        }
    }
    // Set-up pages: calibration, Z offset, switches, camera, firmware restart.
    // Until a test configures them they leave every status reply as it is.
    if (m_setup.isActive()) {
        if (const std::optional<QByteArray> answer = m_setup.observe(command))
            return *answer;
    }
    if (command.startsWith(query)) {
        const QString code = QString::fromLatin1(command.mid(query.size()));
        // The old count is used and then raised: the first query reports moment 0, the next one
        // moment 1.
        const PrinterSnapshot state = m_setup.shape(stateAt(m_statusQueries++), true);
        return m_printServer.withServerState(
            m_setup.decorate(StatusReplyBuilder::build(m_setup.identity(m_identity), state, code)));
    }
    // Reached only while the set-up features are off, as their observe() answers this command
    // itself.
    if (command.startsWith("DAZe3/fetch=[filename:capture.jpg]"))
        return "vekok";   // no camera fitted
    if (command == config + "info")
        return "info:{" + QByteArray(32, '\x5a') + "}\n";
    if (command == config + "filament")
        return "filament:" + m_identity.serialNumber.toLatin1() + "\n";
    // Has to stay ahead of the general "DAZe3/" answer below, which would match it as well.
    if (command == "DAZe3/uploadDidFinish")
        return QByteArray();   // the sender awaits no reply
    if (UploadReceiver::isMaterialQuery(command))
        return m_materialReply;
    if (UploadReceiver::isAnnounce(command))
        return "ok\n";
    // Actions and settings: acknowledged, with the state token serial waits look for.
    if (command.startsWith("DAZe3/"))
        return "ok\nstat\n";
    // Left for lines that match nothing above and lack the "DAZe3/" prefix.
    return "E0\n";
}

void SimulatedPrinter::setScript(const StatusScript &script)
{
    QMutexLocker locker(&m_lock);
    m_script = script;
    // The new script starts at its first moment, so what was tied to the old count goes too: the
    // reaction, the uploaded and last print, and the cleaning. Logged commands, stored uploads and
    // queued faults remain.
    m_statusQueries = 0;
    m_reaction = CommandReaction();
    m_printingUpload.clear();
    m_lastPrint.clear();
    m_cleaning.reset();
}

void SimulatedPrinter::setModelCode(const QString &code)
{
    QMutexLocker locker(&m_lock);
    m_identity.modelCode = code;
}

void SimulatedPrinter::setRelayName(const QString &name)
{
    QMutexLocker locker(&m_lock);
    m_identity.relayName = name;
}

void SimulatedPrinter::setMaterialReply(const QByteArray &reply)
{
    QMutexLocker locker(&m_lock);
    m_materialReply = reply;
}

void SimulatedPrinter::setIgnoresControl(bool ignores)
{
    QMutexLocker locker(&m_lock);
    // While set, commands are still logged and answered, but they neither start a reaction or
    // cleaning nor end a print.
    m_ignoresControl = ignores;
}

void SimulatedPrinter::queueFault(const FaultPlan &plan)
{
    QMutexLocker locker(&m_lock);
    m_faults.enqueue(plan);
}

FaultPlan SimulatedPrinter::takeFault()
{
    QMutexLocker locker(&m_lock);
    // A drop caused by a Wi-Fi restart comes first and uses up no queued fault; those wait for
    // later calls.
    if (m_wifi.isActive() && m_wifi.takeRestartDrop()) {
        FaultPlan restarting;
        restarting.drop = true;
        return restarting;
    }
    // Plans are handed out in the order queued, each one once. With none left, the default plan
    // means no misbehaviour.
    return m_faults.isEmpty() ? FaultPlan {} : m_faults.dequeue();
}

QByteArray SimulatedPrinter::lastCommand() const
{
    QMutexLocker locker(&m_lock);
    return m_commands.isEmpty() ? QByteArray() : m_commands.last();
}

bool SimulatedPrinter::isRestarting() const
{
    QMutexLocker locker(&m_lock);
    return m_wifi.isRestarting();
}

QString SimulatedPrinter::currentStatus() const
{
    QMutexLocker locker(&m_lock);
    // Looks at the moment the next status query would report, without counting as a query.
    return stateAt(m_statusQueries).status;
}

// Takes no lock itself, so the caller must hold m_lock.
PrinterSnapshot SimulatedPrinter::stateAt(int query) const
{
    const PrinterSnapshot scripted = m_cleaning.shape(m_reaction.shape(m_script.snapshotAt(query)), query);
    // An active control reaction outranks the uploaded print. A finished print that was ended by a
    // control command is still reported as complete.
    if (m_printingUpload.isEmpty() || m_reaction.isActive()) {
        if (m_lastPrint.isEmpty())
            return scripted;
        PrinterSnapshot confirmed = scripted;
        confirmed.printFile = m_lastPrint;
        confirmed.complete = 1;
        return confirmed;
    }
    // Progress counts from the upload: stored at count 7, the print is at step 2 when the count is
    // 9.
    return m_script.uploadedPrintAt(scripted, m_printingUpload, query - m_uploadQuery);
}

QString SimulatedPrinter::printingUpload() const
{
    QMutexLocker locker(&m_lock);
    return m_printingUpload;
}

int SimulatedPrinter::statusQueries() const
{
    QMutexLocker locker(&m_lock);
    return m_statusQueries;
}

void SimulatedPrinter::countReceived(qint64 bytes)
{
    QMutexLocker locker(&m_lock);
    m_bytesReceived += bytes;
}

qint64 SimulatedPrinter::bytesReceived() const
{
    QMutexLocker locker(&m_lock);
    return m_bytesReceived;
}

QList<QByteArray> SimulatedPrinter::commandsSeen() const
{
    QMutexLocker locker(&m_lock);
    return m_commands;
}

void SimulatedPrinter::storeUpload(const UploadReceiver::File &file)
{
    UploadHook hook;
    {
        // The hook is copied under the lock but called without it, so it may itself call methods
        // that take m_lock. It runs before the upload appears in uploads() or in the status.
        QMutexLocker locker(&m_lock);
        hook = m_uploadHook;
    }
    if (hook)
        hook(file);
    QMutexLocker locker(&m_lock);
    m_uploads.append(file);
    m_setup.uploaded(file);
    if (m_wifi.isActive() && file.kind == QLatin1String("firmware"))
        m_wifi.firmwareUploaded();
    if (file.kind == QLatin1String("upload") || file.kind == QLatin1String("printserverupload")) {
        // A received print file is printed at once.
        m_printingUpload = QFileInfo(file.name).fileName();
        // The new print replaces the remembered one, which stateAt() would otherwise report again
        // after a later control command.
        m_lastPrint.clear();
        m_uploadQuery = m_statusQueries;
        // A reaction still active from an earlier command would make stateAt() hide the new print.
        m_reaction = CommandReaction();
    }
    // Only the last part of the name is used, so "a/b.gcode" is written as "b.gcode" directly in
    // the store folder. Empty names, "." and ".." name no file and are not written.
    const QString plainName = QFileInfo(file.name).fileName();
    if (m_storeFolder.isEmpty() || plainName.isEmpty() || plainName == QLatin1String("..")
        || plainName == QLatin1String("."))
        return;
    // A file of the same name is overwritten. If it cannot be opened, the upload is still kept in
    // m_uploads.
    QFile out(QDir(m_storeFolder).filePath(plainName));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(file.data);
}

QList<UploadReceiver::File> SimulatedPrinter::uploads() const
{
    QMutexLocker locker(&m_lock);
    return m_uploads;
}

void SimulatedPrinter::setStoreFolder(const QString &folder)
{
    QMutexLocker locker(&m_lock);
    m_storeFolder = folder;
}

void SimulatedPrinter::setUploadHook(UploadHook hook)
{
    QMutexLocker locker(&m_lock);
    m_uploadHook = std::move(hook);
}

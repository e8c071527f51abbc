/*
 * Runs the command-line client once per question or command and turns its terse output into lists,
 * names or yes/no answers. Calls that need the client go through runClient, which bounds the wait
 * and hands back the exit result with the output lines, and the list readers then split those
 * lines with terseFields. Nothing is kept between calls, so each answer is as fresh as the run
 * behind it. A profile carries the same name as its network: addProfile sets that up, and join and
 * leave rely on it when they address a profile by SSID.
 */
#include "platform/WirelessNetworks.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>

#include <algorithm>

namespace voz {

namespace {

// ok needs a normal exit with code 0. The lines are filled after any run that ended by itself,
// even with another exit code; they stay empty when the client did not start or was killed.
struct ClientRun
{
    bool ok = false;
    QStringList lines;
};

// How often a run that may be cancelled looks at its flag.
constexpr int kCancelLookMs = 50;

// Blocks the calling thread until the client ends, waitMs passes or *cancel becomes true. Without
// a flag it waits in one stretch; with one it wakes every kCancelLookMs, the last slice cut to the
// time left: at 29980 of 30000 ms it waits 20 ms, not 50.
ClientRun runClient(const QStringList &arguments, int waitMs = 30000, const std::atomic<bool> *cancel = nullptr)
{
    ClientRun result;
    QProcess process;
    process.setProgram(WirelessNetworks::clientPath());
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(5000)) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "wireless client not started:" << process.errorString();
        return result;
    }
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    while (!done && clock.elapsed() < waitMs && !(cancel && cancel->load()))
        done = process.waitForFinished(cancel ? qMin<qint64>(kCancelLookMs, waitMs - clock.elapsed()) : waitMs);
    // Timed out or cancelled: the client is killed and given a second to go, so that the QProcess
    // is not destroyed around a running child. Output it had already printed is dropped.
    if (!done) {
        process.kill();
        process.waitForFinished(1000);
        return result;
    }
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QString trimmed = line;
        // Only the line ending goes; spaces stay, because they can be part of a network's name.
        if (trimmed.endsWith(QLatin1Char('\r')))
            trimmed.chop(1);
        if (!trimmed.isEmpty())
            result.lines << trimmed;
    }
    return result;
}

} // namespace

QString WirelessNetworks::clientPath()
{
    const QString configured = qEnvironmentVariable("VOZ_NMCLI");
    return configured.isEmpty() ? QStringLiteral("nmcli") : configured;
}

// A bare name such as "nmcli" is looked up in PATH, an absolute path is taken as it stands. Either
// way the result must be an executable file, so a folder of that name counts as missing.
bool WirelessNetworks::clientMissing()
{
    const QString client = clientPath();
    const QString found = QFileInfo(client).isAbsolute() ? client : QStandardPaths::findExecutable(client);
    const QFileInfo info(found);
    return found.isEmpty() || !info.isFile() || !info.isExecutable();
}

// Walks the line once, and a backslash makes the next character literal: "Caf\:e:6:70" gives
// "Caf:e", "6", "70". A backslash at the very end is kept as itself. The last field is added after
// the loop, so an empty line still yields one empty field.
QStringList WirelessNetworks::terseFields(const QString &line)
{
    QStringList fields;
    QString current;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            current += line.at(++i);
        } else if (c == QLatin1Char(':')) {
            fields << current;
            current.clear();
        } else {
            current += c;
        }
    }
    fields << current;
    return fields;
}

QVector<VisibleNetwork> WirelessNetworks::visible()
{
    // The client lists every access point it hears (a dual-band or mesh
    // network once per radio); the user picks a network by its name.
    QVector<VisibleNetwork> networks;
    const ClientRun run = runClient({"-t", "-f", "SSID,CHAN,SIGNAL", "device", "wifi", "list"});
    for (const QString &line : run.lines) {
        const QStringList fields = terseFields(line);
        if (fields.size() < 3 || fields.at(0).isEmpty())
            continue;
        const VisibleNetwork heard {fields.at(0), fields.at(1).toInt(), fields.at(2).toInt()};
        const auto known = std::find_if(networks.begin(), networks.end(),
                                        [&](const VisibleNetwork &n) { return n.ssid == heard.ssid; });
        // A stronger access point overwrites the entry in place, which keeps the list order:
        // "Home" on channel 6 at 40, then on 36 at 70, leaves one "Home" with 36 and 70.
        if (known == networks.end())
            networks.append(heard);
        else if (heard.signal > known->signal)
            *known = heard;
    }
    return networks;
}

// Starts a fresh listing on each call. The first match is enough, since visible() has already
// merged the access points of one name.
int WirelessNetworks::channelOf(const QString &ssid)
{
    for (const VisibleNetwork &network : visible())
        if (network.ssid == ssid)
            return network.channel;
    return 0;
}

QStringList WirelessNetworks::profiles()
{
    QStringList names;
    const ClientRun run = runClient({"-t", "-f", "NAME,TYPE", "connection", "show"});
    for (const QString &line : run.lines) {
        const QStringList fields = terseFields(line);
        if (fields.size() >= 2 && fields.at(1) == QLatin1String("802-11-wireless"))
            names << fields.at(0);
    }
    return names;
}

QString WirelessNetworks::activeWlanSSID()
{
    const ClientRun run = runClient({"-t", "-f", "ACTIVE,SSID", "device", "wifi", "list"});
    for (const QString &line : run.lines) {
        const QStringList fields = terseFields(line);
        if (fields.size() >= 2 && fields.at(0) == QLatin1String("yes"))
            return fields.at(1);
    }
    return QString();
}

bool WirelessNetworks::join(const QString &ssid, const QString &key, int waitMs, const std::atomic<bool> *cancel)
{
    if (ssid.isEmpty())
        return false;
    // The client takes whole seconds, at least 1 here: 500 ms becomes 1, 30000 ms becomes 30.
    const int waitSeconds = qMax(1, waitMs / 1000);
    QStringList arguments {"--wait", QString::number(waitSeconds), "connection", "up", "id", ssid};
    QTemporaryFile secrets;   // owner-only; removed when the join returns
    if (!key.isEmpty()) {
        if (!secrets.open())
            return false;
        QTextStream(&secrets) << "802-11-wireless-security.psk:" << key << '\n';
        // The client opens the file by name, so the key must have left our buffer before it
        // starts. The file object has to outlive the run below for the same reason.
        secrets.flush();
        arguments << "passwd-file" << secrets.fileName();
    }
    // The extra 5 seconds let the client reach its own time limit and report failure before
    // runClient would kill it.
    return runClient(arguments, waitMs + 5000, cancel).ok;
}

bool WirelessNetworks::leave(const QString &ssid)
{
    if (ssid.isEmpty())
        return false;
    return runClient({"connection", "down", "id", ssid}).ok;
}

bool WirelessNetworks::addProfile(const QString &ssid, const QString &key)
{
    if (ssid.isEmpty())
        return false;
    // The client accepts several profiles of one name, so the old one goes first; otherwise join()
    // could bring up the outdated one.
    if (profiles().contains(ssid))
        runClient({"connection", "delete", "id", ssid});
    QStringList arguments {"connection", "add", "type", "wifi", "con-name", ssid, "ifname", "*", "ssid", ssid,
                           "autoconnect", "no"};
    if (!key.isEmpty())
        arguments << "wifi-sec.key-mgmt" << "wpa-psk";   // the key itself goes only to join()
    return runClient(arguments).ok;
}

// Any answer but "full", such as one for a login portal or a limited connection, counts as
// offline, and so does a failed run.
bool WirelessNetworks::online()
{
    const ClientRun run = runClient({"networking", "connectivity"});
    return run.ok && !run.lines.isEmpty() && run.lines.first().trimmed() == QLatin1String("full");
}

} // namespace voz

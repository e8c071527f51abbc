/*
 * Holds the network state that status replies show and moves it on by counting status queries, not
 * by time. observe() takes the config commands it knows and returns nullopt for others, leaving
 * them to the caller. A join or a delayed leave that it starts is completed by countQuery(), and
 * decorate() writes the state reached into a reply. A poll counter of -1 means that nothing is
 * pending.
 */
#include "WifiFeatures.h"

#include "ControlCommand.h"

#include <QJsonDocument>
#include <QJsonObject>

void WifiFeatures::setJoinOutcome(const QString &address, int pollsUntilAddress)
{
    m_joinAddress = address;
    m_joinPolls = pollsUntilAddress;
}

void WifiFeatures::setNetwork(const QString &ssid, const QString &address)
{
    m_ssid = ssid;
    m_address = address;
    m_pendingPolls = -1;
    m_leavePolls = -1;
}

void WifiFeatures::setMode(const QString &mode, const QString &accessPointName)
{
    m_mode = mode;
    m_apName = accessPointName;
}

std::optional<QByteArray> WifiFeatures::observe(const QByteArray &command)
{
    if (!command.startsWith(ControlCommand::configPrefix))
        return std::nullopt;
    const QByteArray verb = command.mid(ControlCommand::configPrefix.size());
    if (verb.startsWith("ssid:[") && verb.endsWith("]")) {
        if (m_refuseNext) {
            m_refuseNext = false;
            return QByteArray("E0\n");
        }
        // 6 is the length of "ssid:[" and 7 adds the closing bracket, so "ssid:[net,key,1]" yields
        // "net", "key" and "1".
        const QList<QByteArray> parts = verb.mid(6, verb.size() - 7).split(',');
        m_pendingSsid = QString::fromLatin1(parts.value(0));
        m_pendingPolls = m_joinPolls;
        m_mode = QStringLiteral("0");
        return QByteArray("ok\nstat\n");
    }
    if (verb == "disconnectap") {
        // Leaving cancels a join still under way; otherwise a later query would bring the address
        // back.
        m_pendingPolls = -1;
        m_leavePolls = m_leaveDelay;
        if (m_leavePolls <= 0) {
            m_address.clear();
            m_ssid.clear();
        }
        return QByteArray("ok\nstat\n");
    }
    if (m_box && verb.startsWith("switchSTA,")) {
        const QList<QByteArray> parts = verb.split(',');
        m_mode = QStringLiteral("station");
        m_ssid = QString::fromLatin1(parts.value(2));
        m_moved = true;
        return QByteArray("ok\nstat\n");
    }
    if (verb == "switchAP") {
        m_moved = m_box;
        m_mode = m_box ? QStringLiteral("AP") : QStringLiteral("1");
        m_address.clear();
        m_ssid.clear();
        return QByteArray("ok\nstat\n");
    }
    if (verb.startsWith("name:[") && verb.endsWith("]")) {
        m_name = QString::fromLatin1(verb.mid(6, verb.size() - 7));
        return QByteArray("ok\nstat\n");
    }
    return std::nullopt;
}

void WifiFeatures::countQuery()
{
    // With 2 polls the first two queries still show the old state and the third applies the join,
    // leaving the counter at -1.
    if (m_pendingPolls >= 0 && m_pendingPolls-- == 0) {
        m_ssid = m_pendingSsid;
        m_address = m_joinAddress;
    }
    // Decremented before the test, unlike the join: a delay of 2 clears the address at the second
    // query.
    if (m_leavePolls > 0 && --m_leavePolls == 0) {
        m_address.clear();
        m_ssid.clear();
    }
}

void WifiFeatures::setBoxFirmwareAfterUpgrade(const QString &version, int restartConnections)
{
    m_boxFirmwareAfter = version;
    m_restartConnections = restartConnections;
    m_restartLeft = 0;
}

void WifiFeatures::firmwareUploaded()
{
    if (!m_box || m_boxFirmwareAfter.isEmpty())
        return;
    // The new version is set at once, but takeRestartDrop() must use up the counted connections
    // before answersDiscovery() can be true again.
    m_boxFirmware = m_boxFirmwareAfter;
    m_restartLeft = m_restartConnections;
}

bool WifiFeatures::takeRestartDrop()
{
    if (m_restartLeft == 0)
        return false;
    --m_restartLeft;
    return true;
}

QByteArray WifiFeatures::decorate(const QByteArray &reply) const
{
    const QJsonObject wlan {{"ip", m_address}, {"ssid", m_ssid}, {"rssiValue", "-40"}, {"mode", m_mode},
                            {"APMode_ssid", m_apName}};
    const QByteArray line = "4:" + QJsonDocument(QJsonObject {{"wlan", wlan}}).toJson(QJsonDocument::Compact);
    QList<QByteArray> lines = reply.split('\n');
    bool full = false;
    for (QByteArray &l : lines) {
        if (l.startsWith("4:")) {
            l = line;
            full = true;
        }
        if (m_box && !m_printerAttached && l.startsWith("s:"))
            l.replace("\"wc\":\"1\"", "\"wc\":\"0\"");
    }
    // The version goes only into replies that had a "4:" line, placed before the closing "$" or at
    // the end if there is none.
    if (full && !m_boxFirmware.isEmpty()) {
        const int end = lines.lastIndexOf("$");
        lines.insert(end < 0 ? lines.size() : end, "V:" + m_boxFirmware.toLatin1());
    }
    return lines.join('\n');
}

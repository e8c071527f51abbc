#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The printer's own Wi-Fi module as the Wi-Fi set-up page drives it: joining
// a network ("ssid:[name,key,channel]"), leaving it ("disconnectap"), its
// access-point mode ("switchAP") and its name ("name:[...]"). Off until a
// test configures it; then status replies carry its network line.
class WifiFeatures
{
public:
    bool isActive() const { return m_active; }
    void activate() { m_active = true; }

    // The address the printer reports once a join was accepted, after that
    // many further status queries (0: at the next one).
    void setJoinOutcome(const QString &address, int pollsUntilAddress);
    // The next join is refused with "E0".
    void refuseNextJoin() { m_refuseNext = true; }
    // On a network already ("0" station mode), or in access-point mode.
    void setNetwork(const QString &ssid, const QString &address);
    void setMode(const QString &mode, const QString &accessPointName);
    // Status queries that keep reporting the old address after "disconnectap".
    void setLeaveDelay(int polls) { m_leaveDelay = polls; }
    // A Wi-Fi box: its modes read "AP" and "station", and a mode switch
    // takes it off its present address (it answers no discovery after).
    void setBoxModes(bool box) { m_box = box; }
    bool answersDiscovery() const { return !m_moved && m_restartLeft == 0; }
    // Whether it answers discovery now (a box that has not moved, or moved back).
    void setAnswersDiscovery(bool on) { m_moved = !on; }

    // Whether a printer is plugged into the box (its status "wc" flag).
    void setBoxPrinterAttached(bool attached) { m_printerAttached = attached; }
    // A box's firmware version: reported on a status line ("V:") and in
    // discovery replies in place of the identity's module firmware.
    void setBoxFirmware(const QString &version) { m_boxFirmware = version; }
    QString boxFirmware() const { return m_boxFirmware; }
    // A firmware upload restarts a box: the next `restartConnections`
    // connections close unanswered and it answers no discovery meanwhile;
    // then it reports `version`. Without a version the box keeps running
    // its old firmware (an upload it took and never installed).
    void setBoxFirmwareAfterUpgrade(const QString &version, int restartConnections);
    void firmwareUploaded();
    bool isRestarting() const { return m_restartLeft > 0; }
    // One connection arrived: true when the restarting box leaves it unanswered.
    bool takeRestartDrop();

    QString customerName() const { return m_name; }
    QString mode() const { return m_mode; }

    // Takes one command line; the answer when the module gives it.
    std::optional<QByteArray> observe(const QByteArray &command);
    // One status query passed: a pending join or leave moves on.
    void countQuery();
    // Replaces the network line of one status reply.
    QByteArray decorate(const QByteArray &reply) const;

private:
    bool m_active = false;
    bool m_refuseNext = false;
    bool m_box = false;
    bool m_moved = false;
    QString m_ssid, m_address, m_mode = QStringLiteral("0"), m_apName, m_name;
    QString m_joinAddress = QStringLiteral("192.168.5.23");
    int m_joinPolls = 2;
    QString m_pendingSsid;
    int m_pendingPolls = -1;
    int m_leaveDelay = 0;
    int m_leavePolls = -1;
    bool m_printerAttached = true;
    QString m_boxFirmware, m_boxFirmwareAfter;
    int m_restartConnections = 0;
    int m_restartLeft = 0;
};

#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

// The PC's wireless networks: what it sees, what it is on, joining and
// leaving a network and adding a profile for one. On Linux this runs
// NetworkManager's command-line client with argument lists (never a shell).
// The client's path comes from the environment variable VOZ_NMCLI when set
// (tests point it at a scripted stand-in), otherwise "nmcli" from PATH.
namespace voz {

struct VisibleNetwork
{
    QString ssid;
    int channel = 0;   // 0 when the client did not say
    int signal = 0;    // 0 to 100
};

class WirelessNetworks
{
public:
    // Networks in range, one entry per name, in the order the client first
    // names them; an entry carries the channel and signal of the strongest
    // access point of that name (the earlier one of equals). Hidden
    // (nameless) ones are left out.
    static QVector<VisibleNetwork> visible();
    // The channel of the strongest access point named ssid; 0 when none is seen.
    static int channelOf(const QString &ssid);
    // Names of the wireless profiles the PC keeps.
    static QStringList profiles();
    // The network the PC is on now; empty when none.
    static QString activeWlanSSID();
    // Joins the network through its profile; the key, when given, is handed
    // to the client in a file readable by the user only. Waits at most waitMs;
    // ends the client early (false) once *cancel is set.
    static bool join(const QString &ssid, const QString &key = QString(), int waitMs = 30000,
                     const std::atomic<bool> *cancel = nullptr);
    // Leaves the network (brings its profile down).
    static bool leave(const QString &ssid);
    // Adds (or replaces) a profile for ssid; an empty key makes an open network.
    static bool addProfile(const QString &ssid, const QString &key = QString());
    // True when the PC reaches the internet.
    static bool online();

    // Splits one line of the client's terse output into its fields
    // ("\:" is a colon inside a field, "\\" a backslash).
    static QStringList terseFields(const QString &line);
    // The client that runs (for messages).
    static QString clientPath();
    // True when the client cannot be run: not installed, or not executable.
    static bool clientMissing();
};

} // namespace voz

#pragma once
// The scripted state of the wireless client's stand-in (tests/platform/fake_nmcli).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FakeWirelessState
{
public:
    FakeWirelessState() { qputenv("FAKE_NMCLI_STATE", m_dir.path().toLocal8Bit()); }
    // Only its own folder is withdrawn: a state made before this one goes
    // (a fixture replacing its member) keeps the stand-in pointed at it.
    ~FakeWirelessState()
    {
        if (qgetenv("FAKE_NMCLI_STATE") == m_dir.path().toLocal8Bit())
            qunsetenv("FAKE_NMCLI_STATE");
    }

    // True when the stand-in, not a real client, answers.
    static bool standInActive() { return qEnvironmentVariable("VOZ_NMCLI").endsWith(QLatin1String("/fake_nmcli")); }

    void write(const QString &file, const QStringList &lines)
    {
        QFile f(m_dir.filePath(file));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString &line : lines)
            f.write(line.toUtf8() + '\n');
    }
    QStringList read(const QString &file) const
    {
        QFile f(m_dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// locked_wallet MARKER
// A desktop wallet on the session bus (KWallet's service) that stays locked,
// as one waiting for its owner's password does: it names its wallet, and
// leaves a request to open it, and every other call, unanswered. The first
// request to open it creates the file MARKER. Says "ready" on its output
// once its name is on the bus; ends when killed.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>

#include <cstdio>

namespace {

class LockedWallet : public QDBusVirtualObject
{
public:
    explicit LockedWallet(QString marker) : m_marker(std::move(marker)) {}

    QString introspect(const QString &) const override { return QString(); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() == QLatin1String("networkWallet")) {
            connection.send(message.createReply(QStringLiteral("kdewallet")));
            return true;
        }
        if (message.member() == QLatin1String("open") && !QFile::exists(m_marker)) {
            QFile marker(m_marker);
            marker.open(QIODevice::WriteOnly);
        }
        // Handled, and never answered.
        return true;
    }

private:
    QString m_marker;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: locked_wallet MARKER\n");
        return 2;
    }
    LockedWallet wallet(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(QStringLiteral("/modules/kwalletd5"), &wallet, QDBusConnection::SubPath)
        || !bus.registerService(QStringLiteral("org.kde.kwalletd5"))) {
        std::fprintf(stderr, "locked_wallet: the session bus refused the wallet's name\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

// locked_keyring BACKEND MARKER
// A desktop keyring on the session bus that stays locked, as one waiting for
// its owner's password does. BACKEND is the service the keyring offers:
//   kwallet5        KWallet of Plasma 5 (org.kde.kwalletd5): it names its
//                   wallet, and leaves a request to open it unanswered;
//   kwallet4        the same under KDE 4's name (org.kde.kwalletd);
//   secret-service  the desktop's Secret Service (org.freedesktop.secrets),
//                   as gnome-keyring runs it: it opens a plain session,
//                   finds the entry asked for in a locked collection, and
//                   the prompt its unlock asks for never completes.
// Every other call is left unanswered. The first request that would wait
// for the owner (the wallet's open, the prompt) creates the file MARKER.
// Says "ready" on its output once its name is on the bus; ends when killed.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>

#include <cstdio>

namespace {

void markAsked(const QString &marker)
{
    if (QFile::exists(marker))
        return;
    QFile file(marker);
    file.open(QIODevice::WriteOnly);
}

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
        if (message.member() == QLatin1String("open"))
            markAsked(m_marker);
        // Handled, and never answered.
        return true;
    }

private:
    QString m_marker;
};

// Paths of the Secret Service's objects, all below its root.
const QString kSecretsRoot = QStringLiteral("/org/freedesktop/secrets");
const QString kSession = kSecretsRoot + QStringLiteral("/session/s1");
const QString kLockedItem = kSecretsRoot + QStringLiteral("/collection/login/1");
const QString kPrompt = kSecretsRoot + QStringLiteral("/prompt/u1");

class LockedSecretService : public QDBusVirtualObject
{
public:
    explicit LockedSecretService(QString marker) : m_marker(std::move(marker)) {}

    QString introspect(const QString &) const override { return QString(); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString member = message.member();
        std::fprintf(stderr, "locked_keyring: %s %s\n", qPrintable(message.path()), qPrintable(member));
        if (member == QLatin1String("GetAll")) {
            // No property of the service or its objects is needed to reach
            // the prompt.
            connection.send(message.createReply(QVariant::fromValue(QVariantMap())));
        } else if (member == QLatin1String("OpenSession")) {
            // The plain session only: a client asks for an encrypted one
            // first, and takes the plain one when told the other is not
            // supported.
            if (message.arguments().value(0).toString() == QLatin1String("plain")) {
                connection.send(message.createReply(
                    QVariantList{QVariant::fromValue(QDBusVariant(QString())), QVariant::fromValue(QDBusObjectPath(kSession))}));
            } else {
                connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                                                         QStringLiteral("only plain sessions")));
            }
        } else if (member == QLatin1String("SearchItems")) {
            // Whatever is looked for lies in the locked collection.
            connection.send(message.createReply(QVariantList{QVariant::fromValue(QList<QDBusObjectPath>()),
                                                 QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(kLockedItem)})}));
        } else if (member == QLatin1String("Unlock")) {
            // Unlocking needs the owner: a prompt.
            connection.send(message.createReply(
                QVariantList{QVariant::fromValue(QList<QDBusObjectPath>()), QVariant::fromValue(QDBusObjectPath(kPrompt))}));
        } else if (member == QLatin1String("Prompt")) {
            // Shown to the owner, who never answers: no Completed signal.
            markAsked(m_marker);
            connection.send(message.createReply());
        }
        // Anything else: handled, and never answered.
        return true;
    }

private:
    QString m_marker;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString backend = QString::fromLocal8Bit(argc == 3 ? argv[1] : "");
    const QString marker = QString::fromLocal8Bit(argc == 3 ? argv[2] : "");
    QScopedPointer<QDBusVirtualObject> keyring;
    QString service, path;
    if (backend == QLatin1String("kwallet5")) {
        keyring.reset(new LockedWallet(marker));
        service = QStringLiteral("org.kde.kwalletd5");
        path = QStringLiteral("/modules/kwalletd5");
    } else if (backend == QLatin1String("kwallet4")) {
        keyring.reset(new LockedWallet(marker));
        service = QStringLiteral("org.kde.kwalletd");
        path = QStringLiteral("/modules/kwalletd");
    } else if (backend == QLatin1String("secret-service")) {
        keyring.reset(new LockedSecretService(marker));
        service = QStringLiteral("org.freedesktop.secrets");
        path = kSecretsRoot;
    } else {
        std::fprintf(stderr, "usage: locked_keyring kwallet5|kwallet4|secret-service MARKER\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(path, keyring.data(), QDBusConnection::SubPath) || !bus.registerService(service)) {
        std::fprintf(stderr, "locked_keyring: the session bus refused the keyring's name\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

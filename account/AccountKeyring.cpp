/*
 * Stores and fetches two secrets, trying the desktop keyring first and falling back to one file
 * per secret. The public calls funnel into readSecret and writeSecret, which build a keyring job
 * on the stack and let runJob wait for it. WaitEnd::Closing is passed straight up at every level,
 * before any file is touched. Whether the keyring is tried at all is decided afresh on each call
 * by useFileStore.
 */
#include "account/AccountKeyring.h"

#include "app/core/AppVersion.h"
#include "app/core/ProgramExit.h"
#include "platform/DataFolder.h"
#include "platform/WholeFileCommit.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QSettings>

#include <qt5keychain/keychain.h>

namespace voz {

namespace {

// Shared by the whole process and stronger than the setting: once true, useFileStore no longer
// looks at the settings.
bool g_fileStoreOnly = false;

const QString kService = QStringLiteral("VOZazaro");
const QString kTokenEntry = QStringLiteral("token");
const QString kClientKeyEntry = QStringLiteral("loginPicKey");

bool useFileStore()
{
    if (g_fileStoreOnly)
        return true;
    QSettings settings(settingsOrganisation(), settingsApplication());
    return settings.value(QStringLiteral("Account/SecretStore")).toString() == QLatin1String("file");
}

QString tokenFolder()
{
    return platform::dataFolderPath() + QStringLiteral("/tokenstore");
}

// How often a keyring job's end is looked at.
constexpr int kJobLookMs = 10;

// Runs one keyring job to its end; `succeeded` tells whether it did. The
// wait has no bound of its own (the keyring may wait for its owner's
// password), and the window's close ends it: the job's end is then never
// looked at.
WaitEnd runJob(QKeychain::Job &job, bool &succeeded)
{
    succeeded = false;
    if (programClosing())
        return WaitEnd::Closing;
    // The jobs live on the callers' stacks and their error and data are read after they finish, so
    // a job must not delete itself.
    job.setAutoDelete(false);
    bool finished = false;
    // Connected before start() so that no end can be missed. The lambda writes to a local of this
    // call, so a caller must drop the job right after a Closing return.
    QObject::connect(&job, &QKeychain::Job::finished, &job, [&finished] { finished = true; });
    job.start();
    if (waitUntil([&finished] { return finished; }, nullptr, kJobLookMs) == WaitEnd::Closing)
        return WaitEnd::Closing;
    succeeded = job.error() == QKeychain::NoError;
    return WaitEnd::Done;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Trimming takes off the newline that writeFile appends. A file that can't be opened reads the
    // same as an empty one.
    return file.readAll().trimmed();
}

void writeFile(const QString &path, const QByteArray &value)
{
    if (!platform::ensurePrivateFolder(tokenFolder())) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "- Error, unable to open" << path << "for output";
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an
    // interrupted write leaves the former secret in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "- Error, unable to open" << path << "for output";
        return;
    }
    // Access is narrowed before the secret is written, not after.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(value + '\n');
    commitWholeFile(file);
}

// Done doesn't mean a value was found: a missing secret also ends with Done, and value is then
// empty.
WaitEnd readSecret(const QString &entry, const QString &filePath, QByteArray &value)
{
    value.clear();
    if (!useFileStore()) {
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(entry);
        bool read = false;
        if (runJob(job, read) == WaitEnd::Closing)
            return WaitEnd::Closing;
        if (read) {
            value = job.binaryData();
            return WaitEnd::Done;
        }
        // A keyring that answers "no such entry" has the last word, and the file isn't read. Other
        // keyring errors fall through to the file.
        if (job.error() == QKeychain::EntryNotFound)
            return WaitEnd::Done;
    }
    value = readFile(filePath);
    return WaitEnd::Done;
}

// A keyring that failed leaves the value to the file store; one whose wait
// the close ended may still store it, so nothing goes to the file then.
WaitEnd writeSecret(const QString &entry, const QString &filePath, const QByteArray &value)
{
    if (!useFileStore()) {
        bool stored = false;
        // An empty value means "forget it", so the entry is deleted instead of being stored empty.
        if (value.isEmpty()) {
            QKeychain::DeletePasswordJob job(kService);
            job.setKey(entry);
            if (runJob(job, stored) == WaitEnd::Closing)
                return WaitEnd::Closing;
            // Deleting an entry that was not there reaches the same state, so it counts as
            // success.
            stored = stored || job.error() == QKeychain::EntryNotFound;
        } else {
            QKeychain::WritePasswordJob job(kService);
            job.setKey(entry);
            job.setBinaryData(value);
            if (runJob(job, stored) == WaitEnd::Closing)
                return WaitEnd::Closing;
        }
        if (stored) {
            // With the keyring holding the current value, a file left from an earlier fallback
            // would be a stale second copy.
            QFile::remove(filePath);
            return WaitEnd::Done;
        }
    }
    if (value.isEmpty())
        QFile::remove(filePath);
    else
        writeFile(filePath, value);
    return WaitEnd::Done;
}

// The settings keys of the secrets stay empty: an older version may have
// left values there.
void emptyLegacySetting(const QString &key)
{
    QSettings suite(accountSettingsOrganisation(), settingsApplication());
    if (!suite.value(key).toString().isEmpty())
        suite.setValue(key, QString());
}

} // namespace

QString AccountKeyring::tokenFilePath()
{
    return tokenFolder() + QStringLiteral("/tokenstorage.key");
}

QString AccountKeyring::clientKeyFilePath()
{
    return tokenFolder() + QStringLiteral("/tokenClientRegister.key");
}

WaitEnd AccountKeyring::token(QString &token)
{
    QByteArray value;
    const WaitEnd end = readSecret(kTokenEntry, tokenFilePath(), value);
    // The UTF-8 counterpart of toUtf8() in setToken.
    token = QString::fromUtf8(value);
    return end;
}

WaitEnd AccountKeyring::setToken(const QString &token)
{
    emptyLegacySetting(kTokenEntry);
    return writeSecret(kTokenEntry, tokenFilePath(), token.toUtf8());
}

WaitEnd AccountKeyring::clientKey(QByteArray &key)
{
    return readSecret(kClientKeyEntry, clientKeyFilePath(), key);
}

WaitEnd AccountKeyring::setClientKey(const QByteArray &key)
{
    emptyLegacySetting(kClientKeyEntry);
    return writeSecret(kClientKeyEntry, clientKeyFilePath(), key);
}

WaitEnd AccountKeyring::clear()
{
    // The || stops at the first Closing, so the client key is left alone when the wait for the
    // token was cut short.
    if (setToken(QString()) == WaitEnd::Closing || setClientKey(QByteArray()) == WaitEnd::Closing)
        return WaitEnd::Closing;
    QFile::remove(tokenFilePath());
    QFile::remove(clientKeyFilePath());
    return WaitEnd::Done;
}

void AccountKeyring::setFileStoreOnly(bool fileOnly)
{
    g_fileStoreOnly = fileOnly;
}

WaitEnd accountClientKey(QByteArray &key)
{
    return AccountKeyring::clientKey(key);
}

} // namespace voz

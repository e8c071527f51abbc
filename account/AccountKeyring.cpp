#include "account/AccountKeyring.h"

#include "app/core/AppVersion.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "platform/DataFolder.h"
#include "platform/WholeFileCommit.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QSettings>

#include <qt5keychain/keychain.h>

namespace voz {

namespace {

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

// Runs one keyring job to its end; returns whether it succeeded. The
// window's close ends the wait (its loop returns at once): a job that has
// not finished then counts as failed.
bool runJob(QKeychain::Job &job)
{
    if (programClosing())
        return false;
    const NestedWaitScope nested;
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished && job.error() == QKeychain::NoError;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().trimmed();
}

void writeFile(const QString &path, const QByteArray &value)
{
    if (!platform::ensurePrivateFolder(tokenFolder())) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "- Error, unable to open" << path << "for output";
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "- Error, unable to open" << path << "for output";
        return;
    }
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(value + '\n');
    commitWholeFile(file);
}

QByteArray readSecret(const QString &entry, const QString &filePath)
{
    if (!useFileStore()) {
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(entry);
        if (runJob(job))
            return job.binaryData();
        if (job.error() == QKeychain::EntryNotFound)
            return QByteArray();
    }
    return readFile(filePath);
}

void writeSecret(const QString &entry, const QString &filePath, const QByteArray &value)
{
    if (!useFileStore()) {
        bool stored = false;
        if (value.isEmpty()) {
            QKeychain::DeletePasswordJob job(kService);
            job.setKey(entry);
            stored = runJob(job) || job.error() == QKeychain::EntryNotFound;
        } else {
            QKeychain::WritePasswordJob job(kService);
            job.setKey(entry);
            job.setBinaryData(value);
            stored = runJob(job);
        }
        if (stored) {
            QFile::remove(filePath);
            return;
        }
    }
    if (value.isEmpty())
        QFile::remove(filePath);
    else
        writeFile(filePath, value);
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

QString AccountKeyring::token()
{
    return QString::fromUtf8(readSecret(kTokenEntry, tokenFilePath()));
}

void AccountKeyring::setToken(const QString &token)
{
    emptyLegacySetting(kTokenEntry);
    writeSecret(kTokenEntry, tokenFilePath(), token.toUtf8());
}

QByteArray AccountKeyring::clientKey()
{
    return readSecret(kClientKeyEntry, clientKeyFilePath());
}

void AccountKeyring::setClientKey(const QByteArray &key)
{
    emptyLegacySetting(kClientKeyEntry);
    writeSecret(kClientKeyEntry, clientKeyFilePath(), key);
}

void AccountKeyring::clear()
{
    setToken(QString());
    setClientKey(QByteArray());
    QFile::remove(tokenFilePath());
    QFile::remove(clientKeyFilePath());
}

void AccountKeyring::setFileStoreOnly(bool fileOnly)
{
    g_fileStoreOnly = fileOnly;
}

QByteArray accountClientKey()
{
    return AccountKeyring::clientKey();
}

} // namespace voz

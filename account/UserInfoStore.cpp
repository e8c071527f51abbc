/*
 * Keeps the member data as the raw JSON text together with the one member object taken from it.
 * New data goes through parse() and then save(), which writes the text unchanged; value() reads
 * the file again on each call, so data that was parsed but not saved is not what it returns. The
 * picture methods build on value(): the stored address gives a file name, and that name is looked
 * up in the login folder.
 */
#include "account/UserInfoStore.h"

#include "platform/DataFolder.h"
#include "platform/WholeFileCommit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>

UserInfoStore::UserInfoStore()
{
    initPaths();
}

void UserInfoStore::initPaths()
{
    const QString data = voz::platform::dataFolderPath();
    folderPath = data + QStringLiteral("/login");
    if (!QDir(data).exists())
        voz::platform::ensurePrivateFolder(data);
    // mkdir() makes a single level, so the data folder has to exist by now.
    if (!QDir(folderPath).exists())
        QDir().mkdir(folderPath);
    filePath = folderPath + QStringLiteral("/userInfo.json");
}

bool UserInfoStore::parse(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    if (!object.contains(QStringLiteral("memberList")))
        return false;
    // toArray() turns a value that is not an array into an empty one, which the size test then
    // rejects.
    const QJsonArray list = object.value(QStringLiteral("memberList")).toArray();
    if (list.size() != 1)
        return false;
    // Set only after every check, so a rejected text leaves the earlier bytes and member in place.
    bytes = json;
    member = list.first().toObject();
    return true;
}

bool UserInfoStore::load()
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        bytes.clear();
        return false;
    }
    const QByteArray content = file.readAll();
    file.close();
    if (parse(content))
        return true;
    // Rejected content is still kept, so a save() after this writes the same text back.
    bytes = content;
    return false;
}

void UserInfoStore::save()
{
    // QSaveFile writes beside the target, and the old file stays until the commit.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(bytes);
    commitWholeFile(file);
}

QVariant UserInfoStore::value(const QString &key)
{
    // An unreadable file and a missing key both give an invalid QVariant, which toString() makes
    // an empty string.
    if (!load() || !member.contains(key))
        return QVariant();
    return member.value(key).toVariant();
}

QString UserInfoStore::pictureUrl()
{
    const QString address = value(QStringLiteral("profileImageURL")).toString();
    if (address.isEmpty() || address.startsWith(QLatin1String("http")))
        return address;
    return QStringLiteral("https://") + address;
}

QString UserInfoStore::picturePath()
{
    return folderPath + QLatin1Char('/') + pictureFileName(QUrl(pictureUrl()));
}

bool UserInfoStore::hasPicture()
{
    const QString name = pictureFileName(QUrl(pictureUrl()));
    // Without the test for an empty name the path would be the folder itself, which exists.
    return !name.isEmpty() && QFile::exists(folderPath + QLatin1Char('/') + name);
}

QUrl UserInfoStore::pictureRequestUrl(const QString &address)
{
    QUrl url(address.startsWith(QLatin1String("http")) ? address : QStringLiteral("https://") + address);
    // Never in the clear: the picture is stored and decoded, and a plain
    // answer could come from anyone on the way. The member data names it
    // over HTTPS, so its host is asked the same way.
    if (url.scheme() == QLatin1String("http")) {
        url.setScheme(QStringLiteral("https"));
        // An explicit port 80 belongs to plain HTTP; -1 selects the default port of HTTPS. Other
        // ports are kept.
        if (url.port() == 80)
            url.setPort(-1);
    }
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() ? url : QUrl();
}

QString UserInfoStore::pictureFileName(const QUrl &address)
{
    // Decoded before the cut, so an encoded slash separates too: "/u/x%2Fa%20b.png" gives "a
    // b.png" and, after the filter, "ab.png".
    const QString path = address.path(QUrl::FullyDecoded);
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    QString safe;
    for (const QChar c : name)
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('.') || c == QLatin1Char('_')
            || c == QLatin1Char('-'))
            safe.append(c);
    // Runs after the filter, which may bring a dot to the front; a name of dots alone, such as
    // "..", ends up empty.
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    return safe;
}

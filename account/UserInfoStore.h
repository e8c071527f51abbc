#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>

class QUrl;

// The member data of the logged-in user, kept as the account service sent it
// in "login/userInfo.json" of the data folder, and the profile picture's file
// beside it.
class UserInfoStore
{
public:
    UserInfoStore();

    void initPaths();
    // Accepts a member-data text whose "memberList" holds exactly one entry.
    bool parse(const QByteArray &json);
    bool load();
    void save();
    QVariant value(const QString &key);
    QString pictureUrl();
    QString picturePath();
    bool hasPicture();

    QString folder() const { return folderPath; }
    QString file() const { return filePath; }

    // The picture's file name in the login folder: the last path component of
    // its address reduced to a plain base name (letters, digits, ".", "_",
    // "-"); empty when nothing usable is left.
    static QString pictureFileName(const QUrl &address);

    // The address a profile picture is fetched from, for an address the
    // service gave: "https://" goes in front of one that does not begin with
    // "http", and a plain "http://" one is asked over HTTPS from the same
    // host. Empty for any other scheme.
    static QUrl pictureRequestUrl(const QString &address);

private:
    QByteArray bytes;
    QJsonObject member;
    QString filePath;
    QString folderPath;
};

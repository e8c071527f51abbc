#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <utility>

class QSqlDatabase;

// The remembered accounts in the local SQLite database: user_info_encrypt
// caches the account that is logged in, user_rem_encrypt holds the accounts
// the user asked to remember. Passwords arrive already encrypted.
class DBMan
{
public:
    using AccountList = std::map<QString, QByteArray>;

    explicit DBMan(QSqlDatabase *database);
    virtual ~DBMan();

    // table and column must be among the store's own names; any other name
    // runs nothing.
    bool hasRowWithValue(const QString &table, const QString &column, const QString &value);
    void deleteRowWithValue(const QString &table, const QString &column, const QString &value);
    void clearDbEncrypt();
    bool isDbEncryptEmpty();
    AccountList getCacheListEncrypted();
    std::pair<QString, QByteArray> getFirstCacheEncrypted();
    AccountList getRememberListEncrypted();
    void updateEmailPass(const QString &email, const QByteArray &encrypted);
    void updateRemember(const QString &email, const QByteArray &encrypted);

    // The remembered table read straight from a connection, before a store
    // exists on it.
    static AccountList rememberedAccounts(QSqlDatabase *database);

private:
    QSqlDatabase *database;
};

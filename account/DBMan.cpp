/*
 * Keeps account emails and their passwords in SQLite tables, one pair of tables for cached and one
 * for remembered accounts. The lists are read from and added to the encrypted pair; the other two
 * are reached only through the lookup and delete methods that take a table name. The database
 * connection is borrowed: the constructor uses it at once to create missing tables, and the object
 * never closes it.
 */
#include "account/DBMan.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const QStringList kTables = {QStringLiteral("user_info"), QStringLiteral("user_rem"),
                             QStringLiteral("user_info_encrypt"), QStringLiteral("user_rem_encrypt")};
const QStringList kColumns = {QStringLiteral("email"), QStringLiteral("pass")};

// The last statement serves every name not matched above, so a table added to kTables needs its
// own branch before it.
const char *createStatement(const QString &table)
{
    if (table == QLatin1String("user_info"))
        return "create table user_info(email varchar, pass varchar)";
    if (table == QLatin1String("user_rem"))
        return "create table user_rem(email varchar, pass varchar)";
    if (table == QLatin1String("user_info_encrypt"))
        return "CREATE TABLE user_info_encrypt(email VARCHAR, pass BLOB)";
    return "CREATE TABLE user_rem_encrypt(email VARCHAR, pass BLOB)";
}

// Table and column names can't be bound as SQL parameters, so only names from these fixed lists
// may be pasted into a statement.
bool knownNames(const QString &table, const QString &column)
{
    return kTables.contains(table) && kColumns.contains(column);
}

// Callers log without checking for failure, so a line with an empty error text means that the
// query worked.
void logError(const char *operation, int line, const QSqlQuery &query)
{
    qDebug() << operation << line << " SQLite Query Error: " << query.lastError().text();
}

DBMan::AccountList readList(QSqlQuery &query)
{
    DBMan::AccountList list;
    // Relies on the column order of the create statements: email first, then the password. A query
    // that failed has no rows and gives an empty list.
    while (query.next())
        list.emplace(query.value(0).toString(), query.value(1).toByteArray());
    return list;
}

} // namespace

DBMan::DBMan(QSqlDatabase *database)
    : database(database)
{
    for (const QString &table : kTables) {
        // An existing table is left as it is, with its rows and columns.
        if (database->tables().contains(table))
            continue;
        QSqlQuery query(*database);
        query.exec(QLatin1String(createStatement(table)));
        if (table == QLatin1String("user_rem"))
            logError(Q_FUNC_INFO, __LINE__, query);
    }
}

DBMan::~DBMan() = default;

bool DBMan::hasRowWithValue(const QString &table, const QString &column, const QString &value)
{
    if (!knownNames(table, column))
        return false;
    QSqlQuery query(*database);
    // The marker %1 is filled in twice: with the column email and the table user_info this reads
    // "select email from user_info where email=:value".
    query.prepare(QStringLiteral("select %1 from %2 where %1=:value").arg(column, table));
    query.bindValue(QStringLiteral(":value"), value);
    if (!query.exec())
        return false;
    bool found = false;
    // The row is compared again as a QString, so the match is exact, including upper and lower
    // case.
    while (query.next())
        found = found || query.value(0).toString() == value;
    return found;
}

void DBMan::deleteRowWithValue(const QString &table, const QString &column, const QString &value)
{
    // An unknown name ends the call silently: nothing is deleted and nothing is logged.
    if (!knownNames(table, column))
        return;
    QSqlQuery query(*database);
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2=:value;").arg(table, column));
    query.bindValue(QStringLiteral(":value"), value);
    query.exec();
    logError(Q_FUNC_INFO, __LINE__, query);
}

void DBMan::clearDbEncrypt()
{
    QSqlQuery query(*database);
    query.exec(QStringLiteral("DELETE FROM user_info_encrypt"));
    logError(Q_FUNC_INFO, __LINE__, query);
}

bool DBMan::isDbEncryptEmpty()
{
    QSqlQuery query(*database);
    // A query that fails is reported as an empty cache.
    if (!query.exec(QStringLiteral("select * from user_info_encrypt")))
        return true;
    return !query.next();
}

DBMan::AccountList DBMan::getCacheListEncrypted()
{
    QSqlQuery query(*database);
    query.exec(QStringLiteral("select * from user_info_encrypt"));
    logError(Q_FUNC_INFO, __LINE__, query);
    return readList(query);
}

// No order is asked for, so "first" is whichever row SQLite returns first. An empty pair stands
// for no rows or a failed query.
std::pair<QString, QByteArray> DBMan::getFirstCacheEncrypted()
{
    QSqlQuery query(*database);
    if (!query.exec(QStringLiteral("select * from user_info_encrypt")) || !query.next())
        return {};
    return {query.value(0).toString(), query.value(1).toByteArray()};
}

DBMan::AccountList DBMan::getRememberListEncrypted()
{
    return rememberedAccounts(database);
}

DBMan::AccountList DBMan::rememberedAccounts(QSqlDatabase *database)
{
    // Unlike the other methods, this one takes a null or closed database and answers with an empty
    // list.
    if (!database || !database->isOpen())
        return {};
    QSqlQuery query(*database);
    query.exec(QStringLiteral("select * from user_rem_encrypt"));
    logError(Q_FUNC_INFO, __LINE__, query);
    return readList(query);
}

// Adds a row and replaces none: the table has no unique key, so an earlier row of the same email
// stays until deleteRowWithValue removes it.
void DBMan::updateEmailPass(const QString &email, const QByteArray &encrypted)
{
    QSqlQuery query(*database);
    query.prepare(QStringLiteral("insert into user_info_encrypt(email, pass) VALUES(:email,:encrypt)"));
    query.bindValue(QStringLiteral(":email"), email);
    // Bound as a byte array, so the encrypted bytes are stored as a blob, including zero bytes.
    query.bindValue(QStringLiteral(":encrypt"), encrypted, QSql::In);
    query.exec();
    logError(Q_FUNC_INFO, __LINE__, query);
}

// The same insert for the remembered accounts. This table is separate, so clearDbEncrypt doesn't
// touch it.
void DBMan::updateRemember(const QString &email, const QByteArray &encrypted)
{
    QSqlQuery query(*database);
    query.prepare(QStringLiteral("INSERT INTO user_rem_encrypt(email, pass) VALUES(:email,:encrypt)"));
    query.bindValue(QStringLiteral(":email"), email);
    query.bindValue(QStringLiteral(":encrypt"), encrypted, QSql::In);
    query.exec();
    logError(Q_FUNC_INFO, __LINE__, query);
}

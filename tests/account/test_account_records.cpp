// The account pieces without a window: the flat reply reader, version
// integers, the remembered-account store and its cipher, the member data
// file, the secret store and the account client against a local server.

#include "account/AccountJson.h"
#include "account/AccountKeyring.h"
#include "tests/support/StoredSecrets.h"
#include "account/DBMan.h"
#include "account/DetectSWNewVersion.h"
#include "account/StoredPasswordCipher.h"
#include "account/UserInfoStore.h"
#include "account/VURLogin.h"
#include "app/core/AppVersion.h"
#include "app/core/VersionInteger.h"
#include "platform/DataFolder.h"
#include "support/LocalHttpsServer.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using StringMap = std::map<std::string, std::string>;
// The macro splits its argument at commas, so the map needs the StringMap alias. Registering it
// lets the data tables carry a map as a column and QFETCH read it back.
Q_DECLARE_METATYPE(StringMap)

namespace {
// Each call builds a new QSettings on the same stored values. QSettings cannot be copied;
// returning it works because the temporary is built directly in the caller's place.
QSettings appSettings() { return QSettings(voz::settingsOrganisation(), voz::settingsApplication()); }
}

// Qt Test runs the private slots in the order they are declared, after initTestCase. The functions
// share one database, one temporary folder and the application's settings, so a function that
// changes them puts them back or clears what it needs before it starts.
class AccountRecordsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir temp;
    // The default connection, opened in initTestCase. The store tests work on the same file, so
    // rows left by one are seen by the next; storeCreatesItsTablesOnce expects an empty store and
    // therefore stands before those that add rows.
    QSqlDatabase database;

private slots:
    void initTestCase()
    {
        // The database file and the local server's files go in this folder, so nothing else can
        // run without it.
        QVERIFY(temp.isValid());
        voz::AccountKeyring::setFileStoreOnly(true);
        StoredPasswordCipher::setLibraryFolder(QStringLiteral(VOZ_APP_DIR));
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        database.setDatabaseName(temp.filePath("my_userinfo.db"));
        QVERIFY(database.open());
    }

    // ------------------------------------------------------------ replies

    void flatReplyReader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<StringMap>("expected");
        QTest::newRow("pairs") << R"({"retCode":"0","retMessage":"abc"})"
                               << StringMap{{"retCode", "0"}, {"retMessage", "abc"}};
        // The text is read from left to right and a repeated key overwrites the value stored
        // before it.
        QTest::newRow("later key wins") << R"({"a":"1","a":"2"})" << StringMap{{"a", "2"}};
        // The value ends at the next colon even inside quotes, so 12:30 keeps just 12.
        QTest::newRow("time cut at colon") << R"({"t":"12:30"})" << StringMap{{"t", "12"}};
        // A piece that has no colon is dropped, and reading goes on with the next piece.
        QTest::newRow("piece without colon") << R"({"x","k":"v"})" << StringMap{{"k", "v"}};
        QTest::newRow("empty") << "" << StringMap{};
        // Quotes and braces go but blanks stay, on both sides of the colon: the key is " k " with
        // its blanks, not "k".
        QTest::newRow("spaces kept") << R"({ "k" : "v" })" << StringMap{{" k ", " v "}};
    }
    void flatReplyReader()
    {
        QFETCH(QString, text);
        QFETCH(StringMap, expected);
        // Whole maps are compared, so an extra key fails the row as much as a missing one.
        QCOMPARE(jsonToMap(text.toStdString()), expected);
    }

    void stringHelpers()
    {
        // An empty piece at the start or in the middle is kept, while a separator at the very end
        // opens no further piece. An empty text therefore gives no pieces at all, not one empty
        // piece.
        QCOMPARE(splitString("a,,b,", ','), (std::vector<std::string>{"a", "", "b"}));
        QCOMPARE(splitString("", ','), std::vector<std::string>{});
        QCOMPARE(splitString(",a", ','), (std::vector<std::string>{"", "a"}));
        QVERIFY(containsChar("a-b", '-'));
        QVERIFY(!containsChar("ab", '-'));
        // The quotes stand at the start, in the middle and at the end, so removal has to go
        // through the whole text; it changes the string in place.
        std::string text = "\"a\"b\"";
        removeChar(text, '"');
        QCOMPARE(text, std::string("ab"));
    }

    // ----------------------------------------------------------- versions

    void versionIntegers_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("expected");
        // Each part moves the earlier ones up by two decimal places: 2, then 2 * 100 + 1 = 201,
        // then 201 * 100 + 2 = 20102.
        QTest::newRow("2.1.2") << "2.1.2" << 20102;
        // A single letter counts on from 9 in either case: a is 10 and z is 35, so 2.1.a equals
        // 2.1.10.
        QTest::newRow("2.1.a") << "2.1.a" << 20110;
        QTest::newRow("2.1.A") << "2.1.A" << 20110;
        QTest::newRow("2.1.10") << "2.1.10" << 20110;
        // A version with fewer parts is not filled up, so 2.1 gives 201 and not 20100. Numbers of
        // versions with different part counts are therefore on different scales.
        QTest::newRow("2.1") << "2.1" << 201;
        QTest::newRow("2.1.2.0") << "2.1.2.0" << 2010200;
        QTest::newRow("2..2") << "2..2" << 20002;
        // A part that is neither a number nor one ASCII letter counts as 0 but still takes its two
        // places, as the empty part in 2..2 does.
        QTest::newRow("2.1.b2") << "2.1.b2" << 20100;
        QTest::newRow("2.1.z") << "2.1.z" << 20135;
        QTest::newRow("padded part") << "2.1.02" << 20102;
        QTest::newRow("one part") << "3" << 3;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("blanks around a part") << "2. 1 .2" << 20102;
        // A part above 99 runs into the places of the one before it: 110 * 100 + 100 = 11100, the
        // same number 1.11.0 would give.
        QTest::newRow("wide parts overlap") << "1.10.100" << 11100;
        QTest::newRow("letter and digit") << "1.2a" << 100;
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("1.\xc3\xa9") << 100;
    }
    // One rule for the update check and the window's version slot.
    void versionIntegers()
    {
        QFETCH(QString, version);
        QFETCH(int, expected);
        QCOMPARE(voz::versionInteger(version), expected);
        DetectSWNewVersion check;
        // The second argument is 3 in every row, also in those with one, two or four parts, and
        // the result still has to equal versionInteger.
        QCOMPARE(check.GetVersionInt(version, 3), expected);
    }

    // The check asks whether the two integers differ, not which is larger, so 2.1.1 is offered to
    // 2.1.2. Text that differs but gives the same integer, such as 2.1.2 and 2.01.2 (both 20102),
    // offers nothing.
    void onlyADifferentVersionIsOffered()
    {
        DetectSWNewVersion check;
        QVERIFY(check.checkSWUpdate("2.1.2", "2.1.3"));
        QVERIFY(check.checkSWUpdate("2.1.2", "2.1.1"));
        QVERIFY(!check.checkSWUpdate("2.1.2", "2.1.2"));
        QVERIFY(!check.checkSWUpdate("2.1.2", "2.01.2"));
    }

    // ----------------------------------------------- remembered accounts

    void storeCreatesItsTablesOnce()
    {
        // Constructing the store creates the tables. The second store on the same database has to
        // find them and leave the count at four. The names are sorted before the comparison
        // because the driver promises no order.
        DBMan first(&database);
        QStringList tables = database.tables();
        tables.sort();
        QCOMPARE(tables, QStringList({"user_info", "user_info_encrypt", "user_rem", "user_rem_encrypt"}));
        DBMan second(&database);
        QCOMPARE(database.tables().size(), 4);
        QVERIFY(first.isDbEncryptEmpty());
        // An empty store answers with a default pair, so callers tell "no account" by the empty
        // address.
        QCOMPARE(first.getFirstCacheEncrypted(), (std::pair<QString, QByteArray>()));
    }

    // The first password stored for an address stays: a second updateEmailPass with the same
    // address neither adds a row nor replaces the bytes.
    void storeKeepsRowsAndFirstWins()
    {
        DBMan store(&database);
        // Rows from an earlier function would change the list size and the first row checked
        // below.
        store.clearDbEncrypt();
        // The length is given explicitly because the value starts with a zero byte; taken as a C
        // string it would be empty. It also shows that the column keeps raw bytes rather than
        // text.
        store.updateEmailPass("a@x.y", QByteArray("\x00\x01\xff", 3));
        store.updateEmailPass("a@x.y", "second");
        const auto list = store.getCacheListEncrypted();
        QCOMPARE(list.size(), size_t(1));
        QCOMPARE(list.at("a@x.y"), QByteArray("\x00\x01\xff", 3));
        QCOMPARE(store.getFirstCacheEncrypted().second, QByteArray("\x00\x01\xff", 3));
        QVERIFY(!store.isDbEncryptEmpty());
        QVERIFY(store.hasRowWithValue("user_info_encrypt", "email", "a@x.y"));
        QVERIFY(!store.hasRowWithValue("user_info_encrypt", "email", "A@x.y"));

        // clearDbEncrypt empties the table of accounts but leaves the remembered ones, which go
        // row by row through deleteRowWithValue.
        store.updateRemember("r@x.y", "r");
        store.clearDbEncrypt();
        QVERIFY(store.isDbEncryptEmpty());
        QCOMPARE(store.getRememberListEncrypted().size(), size_t(1));
        store.deleteRowWithValue("user_rem_encrypt", "email", "r@x.y");
        QVERIFY(store.getRememberListEncrypted().empty());
    }

    void storeTreatsQuotesAsData()
    {
        DBMan store(&database);
        // Each address contains a quote that would end a string literal if it were pasted into the
        // statement. Stored as data, all three come back unchanged and the tables remain.
        const QStringList emails = {"o'neil@x.y", "x'); DROP TABLE user_rem_encrypt;--", "' OR '1'='1"};
        for (const QString &email : emails) {
            store.updateEmailPass(email, "p");
            store.updateRemember(email, "p");
        }
        for (const QString &email : emails) {
            QVERIFY2(store.hasRowWithValue("user_info_encrypt", "email", email), qPrintable(email));
            QVERIFY2(store.hasRowWithValue("user_rem_encrypt", "email", email), qPrintable(email));
        }
        // Pasted into a condition this text would be true for every row; as a plain value it
        // equals none of the stored addresses.
        QVERIFY(!store.hasRowWithValue("user_rem_encrypt", "email", "' OR 1=1 --"));
        QCOMPARE(database.tables().size(), 4);
        // The value is the third address itself. Exactly that row must go, which leaves two of the
        // three.
        store.deleteRowWithValue("user_rem_encrypt", "email", "' OR '1'='1");
        QCOMPARE(store.getRememberListEncrypted().size(), size_t(2));
        // Names outside the store's own run nothing.
        store.deleteRowWithValue("user_rem_encrypt; DROP TABLE user_info", "email", "x");
        QVERIFY(!store.hasRowWithValue("sqlite_master", "email", "x"));
        QCOMPARE(database.tables().size(), 4);
        // The remembered rows survive clearDbEncrypt, so they are deleted one by one to leave the
        // shared database empty for later functions.
        store.clearDbEncrypt();
        for (const QString &email : emails)
            store.deleteRowWithValue("user_rem_encrypt", "email", email);
    }

    void storedPasswordsRoundTrip()
    {
        // Lengths are rounded up to a multiple of 32 bytes: 1 gives 32, 32 stays 32 and 33 gives
        // 64. Zero stays zero.
        QCOMPARE(StoredPasswordCipher::paddedLength(0), 0);
        QCOMPARE(StoredPasswordCipher::paddedLength(1), 32);
        QCOMPARE(StoredPasswordCipher::paddedLength(32), 32);
        QCOMPARE(StoredPasswordCipher::paddedLength(33), 64);
        // One password fits in a single 32-byte unit and two need more than one. The one with
        // umlauts also takes more bytes in UTF-8 than it has characters, so a length counted in
        // characters would cut it.
        for (const QString &password : {QStringLiteral("p"), QStringLiteral("Pässwört-0123456789-0123456789-01"),
                                        QString(40, QLatin1Char('x'))}) {
            const QByteArray cipher = StoredPasswordCipher::encrypt(password);
            QVERIFY(!cipher.isEmpty());
            QVERIFY(!cipher.contains(password.toUtf8()));
            QCOMPARE(StoredPasswordCipher::decrypt(cipher), password);
        }
        // Without the library nothing is stored and nothing comes back.
        StoredPasswordCipher::setLibraryFolder(temp.filePath("nowhere"));
        QVERIFY(StoredPasswordCipher::encrypt("p").isEmpty());
        QVERIFY(StoredPasswordCipher::decrypt(QByteArray(32, 'x')).isEmpty());
        // The folder is set for the whole process, not for one object, so it has to point at the
        // library again before anything else encrypts.
        StoredPasswordCipher::setLibraryFolder(QStringLiteral(VOZ_APP_DIR));
    }

    // --------------------------------------------------------- member data

    void memberDataIsAcceptedWithExactlyOneMember()
    {
        UserInfoStore store;
        QVERIFY(store.parse(R"({"memberList":[{"email":"a@x.y","nickname":"Ann","profileImageURL":"cdn.x.y/p/ann.png"}]})"));
        // The accepted reply is saved before the refused ones are tried; the values read after the
        // loop show that none of those replaced it.
        store.save();
        // Refused are two members, no member, an array at the top, text that is not JSON and a key
        // with a different capital. Key names are matched with their case.
        for (const char *rejected : {R"({"memberList":[{},{}]})", R"({"memberList":[]})", R"([{"memberList":[]}])",
                                     "{broken", R"({"MemberList":[{}]})"})
            QVERIFY2(!store.parse(rejected), rejected);
        QCOMPARE(store.value("email").toString(), QStringLiteral("a@x.y"));
        QCOMPARE(store.value("nickname").toString(), QStringLiteral("Ann"));
        QCOMPARE(store.pictureUrl(), QStringLiteral("https://cdn.x.y/p/ann.png"));
        QCOMPARE(store.picturePath(), store.folder() + "/ann.png");
        QVERIFY(!store.hasPicture());
        QFile picture(store.picturePath());
        // Opening for writing creates an empty file, and that is enough: hasPicture goes by the
        // file's presence, not by what is in it.
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        QVERIFY(store.hasPicture());
    }

    void pictureAddressesAndNames_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("no scheme") << "cdn.x.y/a.png" << "https://cdn.x.y/a.png" << "a.png";
        QTest::newRow("http kept") << "http://cdn.x.y/a.png" << "http://cdn.x.y/a.png" << "a.png";
        // Only a lower-case scheme is recognised, so the capitals count as no scheme and get a
        // second one in front.
        QTest::newRow("capitals") << "HTTPS://cdn.x.y/a.png" << "https://HTTPS://cdn.x.y/a.png" << "a.png";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("folder only") << "https://cdn.x.y/p/" << "https://cdn.x.y/p/" << "";
        // The escapes decode to ../../bashrc. The name is taken after decoding, from behind the
        // last slash, so the picture stays inside the store's folder.
        QTest::newRow("climbing") << "https://cdn.x.y/%2E%2E%2F%2E%2E%2Fbashrc" << "https://cdn.x.y/%2E%2E%2F%2E%2E%2Fbashrc"
                                  << "bashrc";
        // The decoded blank and the dollar sign are left out of the file name, while the address
        // is kept as it came.
        QTest::newRow("odd letters") << "https://cdn.x.y/my%20pic$.png" << "https://cdn.x.y/my%20pic$.png" << "mypic.png";
    }
    void pictureAddressesAndNames()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        QFETCH(QString, fileName);
        UserInfoStore store;
        // The address goes in through a complete member reply, so the row covers parsing and
        // saving as well as the two name rules.
        QVERIFY(store.parse(QJsonDocument(QJsonObject{{"memberList", QJsonArray{QJsonObject{{"profileImageURL", address}}}}})
                                .toJson()));
        store.save();
        QCOMPARE(store.pictureUrl(), url);
        QCOMPARE(UserInfoStore::pictureFileName(QUrl(url)), fileName);
        QCOMPARE(store.picturePath(), store.folder() + "/" + fileName);
        // With an empty name picturePath is the folder plus a slash. The folder may well exist,
        // but it must not count as a picture.
        if (fileName.isEmpty())
            QVERIFY(!store.hasPicture());
    }

    // ------------------------------------------------------------- secrets

    void secretsLiveInPrivateFilesNotInTheSettings()
    {
        QSettings suite(voz::accountSettingsOrganisation(), voz::settingsApplication());
        // A token is already in the settings when the new one is stored. Storing has to remove it,
        // which the empty value read further down confirms.
        suite.setValue("token", "left by an older version");
        voz::test::storeToken(QString(46, QLatin1Char('t')));
        voz::test::storeClientKey("client-key");
        QCOMPARE(voz::test::storedToken(), QString(46, QLatin1Char('t')));
        QCOMPARE(voz::test::storedClientKey(), QByteArray("client-key"));
        QCOMPARE(suite.value("token").toString(), QString());
        QCOMPARE(suite.value("loginPicKey").toString(), QString());
        for (const QString &path : {voz::AccountKeyring::tokenFilePath(), voz::AccountKeyring::clientKeyFilePath()}) {
            QVERIFY(path.startsWith(voz::platform::dataFolderPath() + "/tokenstore/"));
            // Nobody but the user: no group or other bits.
            QCOMPARE(int(QFile::permissions(path) & 0x00FF), 0);
            // The mask above covers the low two digits of the permission flags, group and others;
            // the owner's own read flag lies above them and must still be set.
            QVERIFY(QFile::permissions(path) & QFile::ReadOwner);
        }
        // Forgetting removes the token file itself, not just its contents, as the last check
        // shows.
        voz::test::forgetSecrets();
        QVERIFY(voz::test::storedToken().isEmpty());
        QVERIFY(voz::test::storedClientKey().isEmpty());
        QVERIFY(!QFile::exists(voz::AccountKeyring::tokenFilePath()));
    }

    // -------------------------------------------------------------- client

    void clientRunsTheChallengeLogIn()
    {
        LocalHttpsServer server;
        QVERIFY(server.start(temp.path()));
        appSettings().setValue("Services/AccountHost", server.baseUrl());
        // The server's certificate is not known to the system, so the client is told to accept it
        // through this extra CA file. Without it no request would get past the TLS handshake.
        appSettings().setValue("Services/ExtraCaFile", server.certificatePath());
        QString answer = R"({"retCode":"0","retMessage":"x-1"})";
        const QString token(46, QLatin1Char('k'));
        // The handler captures answer by reference, so each case changes the reply of the second
        // step by assigning to it; the first step gets the fixed challenge x-1.
        server.handler = [&](const LocalHttpsServer::Request &request) {
            if (request.path().endsWith("/LOGINCHECKWITHKEY/JSON"))
                return LocalHttpsServer::Response{200, answer.toUtf8(), {}, false};
            return LocalHttpsServer::Response{200, R"({"retCode":"0","retMessage":"x-1"})", {}, false};
        };

        // A token is taken only when the code is the text "0" and the message has exactly 46
        // bytes. With 45 or 47 bytes there is neither a token nor an error. The codes "00" and "
        // 0" are errors, since they are compared as text and not as numbers.
        const struct
        {
            const char *name;
            QString check;
            bool token;
            // How often hasInternetConnection is emitted in one log-in: three times when the code
            // is "0", whether or not the token has the right length, and twice when the code is
            // refused.
            int internet;
        } cases[] = {
            {"46-byte token", QStringLiteral(R"({"retCode":"0","retMessage":"%1"})").arg(token), true, 3},
            {"45 bytes", QStringLiteral(R"({"retCode":"0","retMessage":"%1"})").arg(QString(45, 'k')), false, 3},
            {"47 bytes", QStringLiteral(R"({"retCode":"0","retMessage":"%1"})").arg(QString(47, 'k')), false, 3},
            {"code 00", R"({"retCode":"00","retMessage":"abc"})", false, 2},
            {"code space 0", R"({"retCode":" 0","retMessage":"abc"})", false, 2},
        };
        for (const auto &c : cases) {
            voz::test::forgetSecrets();
            server.requests.clear();
            answer = c.check;
            VURLogin client;
            // The spies are connected before logIn so that no signal of the run is missed.
            QSignalSpy tokens(&client, &VURLogin::tokenReceived);
            QSignalSpy errors(&client, QOverload<QString, QString>::of(&VURLogin::logInError));
            QSignalSpy internet(&client, &VURLogin::hasInternetConnection);
            client.setEmail("a@x.y");
            client.setPassword("secret");
            client.logIn();
            client.logIn(); // ignored while busy
            QTRY_VERIFY2_WITH_TIMEOUT(!client.isBusy(), c.name, 10000);
            // One challenge and one check. A second logIn that was not ignored would add to this
            // count.
            QCOMPARE(server.requests.size(), 2);
            const auto &first = server.requests[0];
            QCOMPARE(first.path(), QStringLiteral("/DEZAdiderar/Members/REQUESTLOGIN/JSON"));
            QCOMPARE(first.header("EMAIL"), QByteArray("a@x.y"));
            QCOMPARE(first.header("key"), QByteArray("9f61ac27e05db38c4a9e72f1d6c0b58a"));
            const auto &check = server.requests[1];
            QCOMPARE(check.path(), QStringLiteral("/DEZAdiderar/Members/LOGINCHECKWITHKEY/JSON"));
            // The password itself is not sent. The header carries the hex SHA-1 of the password
            // followed by the challenge: "secret" and "x-1" are hashed as "secretx-1".
            QCOMPARE(check.header("Pass"), QCryptographicHash::hash("secretx-1", QCryptographicHash::Sha1).toHex());
            QCOMPARE(check.header("EMAIL"), QByteArray("a@x.y"));
            QCOMPARE(tokens.size(), c.token ? 1 : 0);
            QCOMPARE(client.token(), c.token ? token : QString());
            // The stored token follows the client's: it is written for the accepted case and stays
            // empty for the others, as forgetSecrets cleared it at the start of the round.
            QCOMPARE(voz::test::storedToken(), c.token ? token : QString());
            QCOMPARE(internet.size(), c.internet);
            const bool codeError = QString(c.name).startsWith("code");
            QCOMPARE(errors.size(), codeError ? 1 : 0);
        }
        QSettings suite(voz::accountSettingsOrganisation(), voz::settingsApplication());
        QVERIFY(suite.value("token").toString().isEmpty());

        // Missing credentials send nothing; an empty body is "no connection".
        server.requests.clear();
        VURLogin client;
        QSignalSpy errors(&client, QOverload<QString, QString>::of(&VURLogin::logInError));
        QSignalSpy internet(&client, &VURLogin::hasInternetConnection);
        client.setEmail("a@x.y");
        client.logIn();
        // That nothing is sent cannot be waited for as an event, so a wrongly sent request gets a
        // tenth of a second to arrive.
        QTest::qWait(100);
        QCOMPARE(server.requests.size(), 0);
        server.handler = [](const LocalHttpsServer::Request &) { return LocalHttpsServer::Response{200, "", {}, false}; };
        client.setPassword("p");
        client.logIn();
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
        // An empty body is reported through the same error signal with both texts empty, which
        // sets it apart from an error the service describes itself.
        QCOMPARE(errors[0], (QList<QVariant>{QString(), QString()}));
        QCOMPARE(internet.last().first().toBool(), false);
        appSettings().remove("Services/AccountHost");
    }

    void clientSendsNothingWithoutAHost()
    {
        appSettings().remove("Services/AccountHost");
        VURLogin client;
        QSignalSpy notConfigured(&client, &VURLogin::serviceNotConfigured);
        client.setEmail("a@x.y");
        client.setPassword("p");
        client.logIn();
        // The signal is checked with no wait, so it has to come out of logIn itself, and the
        // client must be free again when the call returns.
        QCOMPARE(notConfigured.size(), 1);
        QVERIFY(!client.isBusy());
    }

    void clientRefusesAnUntrustedServer()
    {
        LocalHttpsServer server;
        QVERIFY(server.start(temp.path()));
        appSettings().setValue("Services/AccountHost", server.baseUrl());
        // An earlier function leaves the extra CA file in the settings. It has to go here, or the
        // local server's certificate would be accepted.
        appSettings().remove("Services/ExtraCaFile");
        VURLogin client;
        QSignalSpy errors(&client, QOverload<QString, QString>::of(&VURLogin::logInError));
        client.setEmail("a@x.y");
        client.setPassword("p");
        client.logIn();
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
        // The handshake fails before any HTTP is exchanged, so the server never sees a request or
        // the address in it.
        QCOMPARE(server.requests.size(), 0);
        appSettings().remove("Services/AccountHost");
    }
};

// Supplies main with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AccountRecordsTest)
#include "test_account_records.moc"

/*
 * Turns the decrypted text of print records into rows of texts, and filters, sorts and pages those
 * rows without any widget. A row is a plain string list indexed by the Text enum: entryFromRecord
 * fills the slots, and the filter and sort code reads them back by the same indices, so a row must
 * hold TextCount texts before it gets there. Record text goes through cutAfterLastBrace before
 * JSON parsing, both for reading and for rewriting. A rating travels the other way: the record is
 * merged and rewritten as JSON, encrypted, and only then written over its file. The functions keep
 * no state between calls.
 */
#include "history/HistoryRows.h"

#include "history/PrintRecordCrypto.h"
#include "history/SliceParaHistory.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>

#include <algorithm>

namespace HistoryRows {

QString finishedAtText(const QString &fileName)
{
    QString base = fileName;
    base.remove(QStringLiteral(".json"));
    const QStringList p = base.split(QLatin1Char('_'));
    // value() yields an empty text for a missing part, so a name without underscores cannot index
    // out of range: "foo.json" gives "foo// :". A sixth part, the seconds, is dropped.
    return p.value(0) + QLatin1Char('/') + p.value(1) + QLatin1Char('/') + p.value(2) + QLatin1Char(' ')
           + p.value(3) + QLatin1Char(':') + p.value(4);
}

QString printerNameForModel(const QString &code, const PrinterModelList &catalogue)
{
    const QString key = code.left(8);
    for (const PrinterModelRecord &printer : catalogue)
        if (printer.PrinterModels.contains(key))
            return printer.PrinterName;
    return QString();
}

namespace {

QString ratingCodeText(const QJsonValue &ssn)
{
    // toInt() gives 0 for a missing value or one stored as a string, so those count as code 0. A
    // number outside the kept set, such as 7, becomes 999.
    const int v = ssn.toInt();
    const bool kept = (v >= 0 && v <= 6) || v == 999 || v == -999;
    return QString::number(kept ? v : 999);
}

bool present(const QJsonObject &o, const char *key)
{
    // An explicit JSON null counts as absent, just like a missing key.
    const QJsonValue v = o.value(QLatin1String(key));
    return !v.isUndefined() && !v.isNull();
}

} // namespace

HistoryEntryTexts entryFromRecord(const QString &recordText, const QString &path, const PrinterModelList &catalogue)
{
    HistoryEntryTexts row;
    // The slots must exist before they are assigned by index, and callers get a full-length row
    // even when parsing fails.
    for (int i = 0; i < TextCount; ++i)
        row << QString();
    // Path and time come from the file's path, not its content, so they are set ahead of the early
    // return for unparsable text.
    row[RecordPath] = path;
    row[FinishedAt] = finishedAtText(QFileInfo(path).fileName());
    const QJsonDocument document =
        QJsonDocument::fromJson(SliceParaHistory::cutAfterLastBrace(recordText).toUtf8());
    if (!document.isObject())
        return row;
    for (const QJsonValue &value : document.object().value(QLatin1String("r")).toArray()) {
        const QJsonObject element = value.toObject();
        if (present(element, "mf")) {
            const QJsonObject mf = element.value(QLatin1String("mf")).toObject();
            const QJsonValue ssn = mf.value(QLatin1String("ssn"));
            // Texts are appended because "mf" and "p" may sit in different elements of "r".
            // Several "mf" elements therefore join their values: codes 3 and 5 give "35".
            row[RatingCode] += ratingCodeText(ssn);
            row[Printer] += printerNameForModel(mf.value(QLatin1String("mm")).toString(), catalogue);
            row[Name] += mf.value(QLatin1String("on")).toString();
            // toString() is empty for a JSON number, so this slot is filled only when "ssn" is
            // stored as a string.
            row[RatingField] += ssn.toString();
        }
        if (present(element, "p")) {
            const QJsonObject p = element.value(QLatin1String("p")).toObject();
            row[Material] += p.value(QLatin1String("c")).toString();
            row[PrintTime] += p.value(QLatin1String("et")).toString();
        }
    }
    return row;
}

bool isReadableRecord(const QString &recordText)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(SliceParaHistory::cutAfterLastBrace(recordText).toUtf8());
    // object() on a document that holds none returns an empty object, so this lookup is harmless
    // before the isObject() test.
    const QJsonValue elements = document.object().value(QLatin1String("r"));
    if (!document.isObject() || !elements.isArray())
        return false;
    // Stays false when no element has an "mf" block, so an empty "r" array is rejected too.
    bool named = false;
    for (const QJsonValue &value : elements.toArray()) {
        if (!value.isObject())
            return false;
        const QJsonObject element = value.toObject();
        for (const char *block : {"mf", "p"}) {
            const QJsonValue v = element.value(QLatin1String(block));
            if (present(element, block) && !v.isObject())
                return false;
        }
        if (!present(element, "mf"))
            continue;
        const QJsonObject mf = element.value(QLatin1String("mf")).toObject();
        if (!mf.value(QLatin1String("on")).isString())
            return false;
        named = true;
    }
    return named;
}

QStringList recordFiles(const QString &folder)
{
    // Sorting by QDir::Time converts both times to local time on every
    // comparison; each file's time is read once here instead. Equal times
    // keep name order, as there.
    struct Dated
    {
        qint64 modified;
        QString name;
    };
    QVector<Dated> files;
    const QFileInfoList infos = QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Unsorted);
    files.reserve(infos.size());
    for (const QFileInfo &info : infos)
        files.append({info.lastModified().toMSecsSinceEpoch(), info.fileName()});
    // The name decides between equal times, which keeps the order the same from load to load, as
    // std::sort is not stable. The cap below comes after the sort, so the oldest files are the
    // ones left out.
    std::sort(files.begin(), files.end(), [](const Dated &a, const Dated &b) {
        return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
    });
    QStringList names;
    for (int i = 0; i < files.size() && i < MaxRecords; ++i)
        names.append(files[i].name);
    return names;
}

namespace {

bool listed(const QStringList &criterion, const QString &value)
{
    // An empty list or one holding "All" puts no limit on the value; otherwise the match is exact
    // and case-sensitive.
    return criterion.isEmpty() || criterion.contains(QStringLiteral("All")) || criterion.contains(value);
}

// A two-part print time's part as hours: "h" counts whole, "m" and "s" are
// divided by 60.
bool partHours(const QString &part, int *hours)
{
    for (const char *unit : {"h", "m", "s"}) {
        if (!part.contains(QLatin1String(unit)))
            continue;
        // The division is whole, so "90m" counts as 1 hour; text that is no number counts as 0.
        const int v = QString(part).remove(QLatin1String(unit)).trimmed().toInt();
        *hours = unit[0] == 'h' ? v : v / 60;
        return true;
    }
    return false;
}

} // namespace

bool printTimeInHours(const QString &time, int low, int high)
{
    const QStringList parts = time.split(QLatin1Char(':'));
    auto inRange = [&](int v) { return v >= low && v <= high; };
    // With three parts only the first is tested: "2h:30m:10s" counts as 2, and both bounds are
    // inclusive.
    if (parts.size() == 3)
        return inRange(QString(parts[0]).remove(QLatin1Char('h')).trimmed().toInt());
    if (parts.size() == 2) {
        int v = 0;
        if (partHours(parts[0], &v) && inRange(v))
            return true;
        return partHours(parts[1], &v) && inRange(v);
    }
    return false;
}

bool Criteria::passes(const HistoryEntryTexts &row) const
{
    if (!text.isEmpty()) {
        // Both case foldings are tried because some letters do not map one to one between cases
        // and may match in only one of them.
        const bool found = row[RatingField].toUpper().contains(text.toUpper())
                           || row[Name].toUpper().contains(text.toUpper())
                           || row[RatingField].toLower().contains(text.toLower())
                           || row[Name].toLower().contains(text.toLower());
        if (!found)
            return false;
    }
    if (dates.size() == 2) {
        // Only the part before the space is parsed. A row whose file name held no date gives an
        // invalid day and fails once a date range is set. Both end days are included.
        const QDate day = QDate::fromString(row[FinishedAt].split(QLatin1Char(' ')).value(0), QStringLiteral("yyyy/MM/dd"));
        if (!day.isValid() || day < dates[0] || day > dates[1])
            return false;
    }
    if (!ratings.isEmpty() && !ratings.contains(QStringLiteral("All"))) {
        // Codes are compared as numbers, so an empty rating code reads as 0.
        const int code = row[RatingCode].toInt();
        if (std::none_of(ratings.begin(), ratings.end(), [code](const QString &r) { return r.toInt() == code; }))
            return false;
    }
    if (!listed(printers, row[Printer]) || !listed(materials, row[Material]))
        return false;
    if (hours.size() == 2 && !printTimeInHours(row[PrintTime], hours[0], hours[1]))
        return false;
    return true;
}

int printTimeSeconds(const QString &time)
{
    if (time.isEmpty() || time == QLatin1String("--"))
        return -1;
    const QStringList parts = time.split(QLatin1Char(':'));
    // Missing parts count as 0: "1h:30m:20s" gives 3600 + 1800 + 20 = 5420, and "2h" gives 7200.
    const int h = QString(parts.value(0)).remove(QLatin1Char('h')).toInt();
    const int m = QString(parts.value(1)).remove(QLatin1Char('m')).toInt();
    const int s = QString(parts.value(2)).remove(QLatin1Char('s')).toInt();
    return h * 3600 + m * 60 + s;
}

void sortRows(QList<HistoryEntryTexts> &rows, int code)
{
    if (code < 0 || code > 11)
        return;
    const bool ascending = code % 2 == 1;
    const int column = code / 2;
    // Print times are compared in seconds, since as text "10h" would sort before "9h".
    if (column == 4) {
        std::sort(rows.begin(), rows.end(), [ascending](const HistoryEntryTexts &a, const HistoryEntryTexts &b) {
            const int x = printTimeSeconds(a[PrintTime]), y = printTimeSeconds(b[PrintTime]);
            // Two untimed rows must compare as equal here, as std::sort needs a strict ordering.
            if (x < 0 || y < 0)
                return x >= 0 && y < 0;   // timed rows first, untimed ones last either way
            return ascending ? x < y : x > y;
        });
        return;
    }
    // Indexed by column, so its order must follow the sort codes: code 7 gives column 3,
    // FinishedAt, ascending. The PrintTime entry only holds its place, because that column has
    // returned above.
    static const int textOf[] = {Name, Printer, Material, FinishedAt, PrintTime, RatingCode};
    const int t = textOf[column];
    std::sort(rows.begin(), rows.end(), [=](const HistoryEntryTexts &a, const HistoryEntryTexts &b) {
        const QString x = t == Name ? a[t].toUpper() : a[t];
        const QString y = t == Name ? b[t].toUpper() : b[t];
        // Plain text order suits the finished-at column, since yyyy/MM/dd hh:mm sorts by time.
        // Rating codes also compare as text, and names are upper-cased first so case does not
        // matter.
        const int c = QString::compare(x, y, Qt::CaseSensitive);
        return ascending ? c < 0 : c > 0;
    });
}

int pageCount(int rows, int rowsPerPage)
{
    // Also guards the division below against zero; an empty list still has one page.
    if (rowsPerPage <= 0 || rows <= rowsPerPage)
        return 1;
    // Adding rowsPerPage - 1 rounds up: 21 rows at 10 per page give 30 / 10 = 3.
    return (rows + rowsPerPage - 1) / rowsPerPage;
}

QStringList pageStripTexts(int n, int p)
{
    QStringList texts;
    // Below 8 pages the strip is complete here; from 8 on it starts as n empty texts that the
    // steps below fill by position.
    for (int i = 1; i <= n; ++i)
        texts << (n < 8 ? QString::number(i) : QString());
    if (n < 8)
        return texts;
    auto number = [&](int item) {
        // Out-of-range items are ignored, so the neighbours of the current page can be asked for
        // without checks.
        if (item >= 1 && item <= n)
            texts[item - 1] = QString::number(item);
    };
    auto numbered = [&](int item) { return item >= 1 && item <= n && !texts[item - 1].isEmpty(); };
    number(1);
    number(p);
    // With n = 10 and p = 5 the strip becomes 1 ... 3 4 5 6 7, an empty text, ... and 10. The
    // lowest neighbour set here is 3, so the "..." in second place survives.
    if (p >= 5 && p <= n) {
        texts[1] = QStringLiteral("...");
        // Near the end, neighbours that would reach the last page are replaced by ones further
        // left: with n = 10 and p = 10, a is 7 and b is 6, giving 1 ... 6 7 8 9 10.
        const int a = p + 1 >= n ? p - 3 : p + 1;
        const int b = p + 2 >= n ? (p + 1 >= n ? p - 4 : p - 3) : p + 2;
        for (int item : {p - 2, p - 1, a, b})
            number(item);
        // The last but one item may already carry a neighbour's number, as 9 does for p = 8 of 10,
        // and must not be overwritten.
        if (n - 1 != p && !numbered(n - 1))
            texts[n - 2] = QStringLiteral("...");
    } else {
        // On pages 1 and 2 there are too few left neighbours, so c and d move right: p = 2 gives 5
        // and 4, filling 1 to 5.
        const int c = p > 2 ? p - 1 : p + 3;
        const int d = p >= 3 ? p - 2 : p + 2;
        for (int item : {p + 1, p + 2, c, d})
            number(item);
        if (p == 1)
            number(5);
        if (n - 1 != p)
            texts[n - 2] = QStringLiteral("...");
    }
    number(n);
    return texts;
}

bool ratedRecordJson(const QString &recordText, int rating, const QString &note, QByteArray *json)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(SliceParaHistory::cutAfterLastBrace(recordText).toUtf8());
    if (!document.isObject())
        return false;
    QJsonObject record = document.object();
    QJsonObject entry;
    for (const QJsonValue &value : record.value(QLatin1String("r")).toArray()) {
        const QJsonObject element = value.toObject();
        if (present(element, "mf")) {
            QJsonObject mf = element.value(QLatin1String("mf")).toObject();
            // Stored as a number, which is the form ratingCodeText reads back.
            mf.insert(QStringLiteral("ssn"), rating);
            mf.insert(QStringLiteral("sc"), note);
            entry.insert(QStringLiteral("mf"), mf);
        }
        // The elements of "r" are merged into one, so a key found twice keeps its last value, and
        // keys other than "mf" and these are not carried over. Fields outside "r" stay as they
        // were.
        for (const char *key : {"ex", "g", "p", "re", "sp", "su", "t", "n2"})
            if (present(element, key))
                entry.insert(QLatin1String(key), element.value(QLatin1String(key)).toObject());
    }
    record.insert(QStringLiteral("r"), QJsonArray{entry});
    *json = QJsonDocument(record).toJson(QJsonDocument::Compact);
    return true;
}

bool writeRatingBack(const QString &recordText, const QString &path, const QString &note, int rating)
{
    QByteArray json, hex;
    // The existence test keeps a deleted record from being created anew. Building and encrypting
    // come before the write, so a failure in either leaves the file untouched.
    if (!QFileInfo::exists(path) || !ratedRecordJson(recordText, rating, note, &json))
        return false;
    if (!PrintRecordCrypto::encrypt(json, &hex) || hex.isEmpty())
        return false;
    return PrintRecordCrypto::writeWhole(path, hex);
}

} // namespace HistoryRows

// Parsing of the catalogue service's replies into the object's lists.

#include "controller/catalogue/VURJsonObject.h"

#include "controller/catalogue/CatalogueKeys.h"

#include <QDebug>
#include <QJsonDocument>

#include <cmath>

namespace {

// The reply's top-level object; empty for text that is not JSON, a
// top-level array or an object without keys.
QJsonObject replyObject(const QString &reply)
{
    const QJsonObject object = QJsonDocument::fromJson(reply.toUtf8()).object();
    if (object.isEmpty())
        qDebug() << Q_FUNC_INFO << __LINE__ << "NO json object";
    return object;
}

// The element's values for the listed keys, in list order; missing keys
// stay missing and keys outside the list are dropped.
QJsonObject pickKeys(const QJsonObject &element, const QStringList &keys)
{
    QJsonObject entry;
    for (const QString &key : keys) {
        const auto it = element.constFind(key);
        if (it != element.constEnd())
            entry.insert(key, it.value());
    }
    return entry;
}

bool parseList(const QString &reply, const QString &arrayKey, const QStringList &keys, const QString &listKey,
               QJsonObject &list)
{
    const QJsonObject object = replyObject(reply);
    if (object.isEmpty())
        return false;
    QJsonArray entries;
    for (const QJsonValue element : object.value(arrayKey).toArray())
        entries.append(pickKeys(element.toObject(), keys));
    list = QJsonObject {{listKey, entries}};
    return true;
}

// The inkjet reply's colour name may come under either spelling; it is
// stored under the one key the search reads.
QJsonObject inkjetEntry(const QJsonObject &element)
{
    QJsonObject entry = pickKeys(element, catalogue::inkjetKeys());
    if (!entry.contains(catalogue::inkjetColorNameKey())) {
        const auto other = element.constFind(QStringLiteral("cColorname"));
        if (other != element.constEnd())
            entry.insert(catalogue::inkjetColorNameKey(), other.value());
    }
    return entry;
}

// "yyyy-MM-dd hh:mm:ss" read as UTC fields as they stand (nothing is
// converted, so no local-time gap can void a date); invalid otherwise.
QDateTime utcFields(const QString &text)
{
    if (text.size() != 19 || text.at(10) != QLatin1Char(' '))
        return {};
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("hh:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

// A JSON number with a whole value, else 0.
qint64 wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (!(std::fabs(number) < 9.0e15) || std::floor(number) != number)
        return 0;
    return static_cast<qint64>(number);
}

} // namespace

bool VURJsonObject::Analyze_printer(QString reply, QString arrayName)
{
    return parseList(reply, arrayName, catalogue::printerKeys(), QStringLiteral("PrinterList"), printerListJson);
}

bool VURJsonObject::Analyze_nozzle(QString reply)
{
    return parseList(reply, QStringLiteral("getNozzle"), catalogue::nozzleKeys(), QStringLiteral("NozzleList"),
                     nozzleListJson);
}

bool VURJsonObject::Analyze_inkjet(QString reply)
{
    const QJsonObject object = replyObject(reply);
    if (object.isEmpty())
        return false;
    QJsonArray entries;
    for (const QJsonValue element : object.value(QStringLiteral("getInkJet")).toArray())
        entries.append(inkjetEntry(element.toObject()));
    inkjetListJson = QJsonObject {{QStringLiteral("InkjetList"), entries}};
    return true;
}

bool VURJsonObject::Analyze_filament(QString reply)
{
    return parseList(reply, QStringLiteral("getFilament"), catalogue::filamentKeys(), QStringLiteral("FlimentList"),
                     filamentListJson);
}

bool VURJsonObject::Analyze_profileUpdate(QString reply)
{
    updatedPrinterIndexes.clear();
    const QJsonObject object = replyObject(reply);
    if (object.isEmpty())
        return false;

    const QStringList linkKeys = {QStringLiteral("cPLIndex"), QStringLiteral("cModelName"),
                                  QStringLiteral("profileVersion"), QStringLiteral("profileDownloadPath")};
    QJsonArray links;
    QJsonArray updates;
    for (const QJsonValue value : object.value(QStringLiteral("profile-Printer")).toArray()) {
        const QJsonObject element = value.toObject();
        links.append(pickKeys(element, linkKeys));

        const QString dateText = element.value(QStringLiteral("cDate")).toString();
        if (dateText.size() < 19)
            continue;
        const QDateTime date = utcFields(dateText.left(19));
        if (!date.isValid())
            continue;
        if (profileReferenceTime.isValid() && date < profileReferenceTime)
            continue;

        const QJsonValue index = element.value(QStringLiteral("cPLIndex"));
        updatedPrinterIndexes += QString::number(wholeNumber(index)) + QLatin1Char(',');

        QJsonObject update;
        if (element.contains(QStringLiteral("cPLIndex")))
            update.insert(QStringLiteral("cPLIndex"), index);
        update.insert(QStringLiteral("cDate"), date.toString(Qt::TextDate));
        if (element.contains(QStringLiteral("cModelName")))
            update.insert(QStringLiteral("cModelName"), element.value(QStringLiteral("cModelName")));
        updates.append(update);
    }

    if (!links.isEmpty())
        profileLinkJson = QJsonObject {{QStringLiteral("ProfileLinkList"), links}};
    if (updates.isEmpty())
        return false;
    profileUpdateJson = QJsonObject {{QStringLiteral("ProfileUpdateList"), updates}};
    return true;
}

#pragma once

#include "controller/interface/RERuzApi.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>

// The catalogue's JSON records, each a QJsonObject with its own set of keys:
// one printer merged with its nozzles, filaments and inkjets (the record of a
// catalogue file), and the records the look-ups by code return.
using CombinedPrinterRecord = QJsonObject;
using NozzleSearchRecord = QJsonObject;
using InkjetSearchRecord = QJsonObject;
using FilamentSearchRecord = QJsonObject;

// The material and printer catalogue: request addresses of the catalogue web
// service, the lists parsed from its replies, the per-printer merge with its
// encrypted catalogue files, and the look-ups by code. The host makes the
// requests; this class does no networking. Plain data: the members are public
// and their order is part of the exported interface. One object is used by
// one thread at a time.
class RERUZ_API VURJsonObject
{
public:
    VURJsonObject();
    VURJsonObject(const VURJsonObject &other);
    VURJsonObject(VURJsonObject &&other) noexcept;
    ~VURJsonObject();
    VURJsonObject &operator=(const VURJsonObject &other);
    VURJsonObject &operator=(VURJsonObject &&other) noexcept;

    // Replies of the service: each replaces the list (or lists) it fills.
    // false when the reply is not a JSON object with at least one key.
    bool Analyze_filament(QString reply);
    bool Analyze_inkjet(QString reply);
    bool Analyze_nozzle(QString reply);
    bool Analyze_printer(QString reply, QString arrayName);
    // true when at least one profile carries a valid date.
    bool Analyze_profileUpdate(QString reply);

    // Merges the sixteenth printer into finalPrinterJson; always true.
    bool CombineFinal_Json();
    // Writes one encrypted catalogue file per printer into folder.
    void CombineFinal_ToJson(QString folder);

    // Records of the entries named by comma-separated codes, in code order.
    QJsonArray Searching4FilamentList(QString codes, QJsonValue unused);
    QJsonArray Searching4InkjetList(QString codes);
    QJsonArray Searching4NozzleList(QString codes);

    // Windows short 8.3 form of a path; the path itself on this platform.
    static QString shortPathName(const QString &path);

    QUrl printerUrl;
    QUrl nozzleUrl;
    QUrl inkjetUrl;
    QUrl filamentUrl;
    QUrl profileVersionUrl;
    QUrl spareUrl1;
    QUrl spareUrl2;
    QUrl spareUrl3;
    QUrl spareUrl4;
    QString printerIndexUrlPrefix;
    QJsonObject profileUpdateJson;
    QJsonObject profileLinkJson;
    QString updatedPrinterIndexes;
    QJsonObject printerListJson;
    QJsonObject nozzleListJson;
    QJsonObject inkjetListJson;
    QJsonObject filamentListJson;
    CombinedPrinterRecord finalPrinterJson;
    QJsonArray standardNozzleArray;
    QJsonArray optionalNozzleArray;
    QJsonArray inkjetArray;
    QJsonArray filamentArray;
    QDateTime profileReferenceTime;
};

// Applying a print's setting copy for the next print.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "history/PrintRecordCrypto.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

void RedEzuzaru::readTheLastSlicerSetting(QString filePath, QString second)
{
    Q_UNUSED(second)
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument setting = QJsonDocument::fromJson(file.readAll());
    if (!setting.isObject())
        return;

    // The record beside the copy names the printer model the print was made for.
    QString recordText = decryptJson(QString(filePath).replace(QStringLiteral(".txt"), QStringLiteral(".json")));
    recordText.truncate(recordText.lastIndexOf(QLatin1Char('}')) + 1);
    const QJsonArray elements =
        QJsonDocument::fromJson(recordText.toUtf8()).object().value(QStringLiteral("r")).toArray();
    const QString model =
        elements.isEmpty() ? QString()
                           : elements.first().toObject().value(QStringLiteral("p")).toObject().value(QStringLiteral("m")).toString();
    if (!model.isEmpty() && !currentModelCode().startsWith(model.left(8)))
        selectPrinterByName(model);

    lastSlicerSetting = setting.object();
    lastSlicerSettingPath = filePath;
    ++slicerSettingApplications;
}

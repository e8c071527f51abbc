#include "AmfFileCheck.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

bool isAmfFile(const QString &path, QString *errorText)
{
    return isXmlModelFile(path, QStringLiteral("amf"), errorText);
}

bool isXmlModelFile(const QString &path, const QString &suffix, QString *errorText)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return false;
    auto fail = [errorText](const QString &why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    if (info.suffix().toLower() != suffix)
        return fail(QStringLiteral("Invalid File Extension Name"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("Cannot Open the File"));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) {
        qDebug() << xml.errorString();
        return fail(QStringLiteral("Cannot read the Content."));
    }
    return true;
}

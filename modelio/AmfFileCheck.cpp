/*
 * Each check builds on the one before: the suffix wrapper calls the XML check, which has the file
 * opened and then pulls every token through a stream reader. Only well-formedness decides; no
 * element name is looked at.
 */
#include "AmfFileCheck.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

bool isAmfFile(const QString &path, QString *errorText)
{
    return isXmlModelFile(path, QStringLiteral("amf"), errorText);
}

bool openXmlModelFile(const QString &path, const QString &suffix, QFile &file, QString *errorText)
{
    const QFileInfo info(path);
    // Fails without touching errorText, so the caller's text stays as it was.
    if (!info.exists() || !info.isFile())
        return false;
    auto fail = [errorText](const QString &why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    if (info.suffix().toLower() != suffix)
        return fail(QStringLiteral("Invalid File Extension Name"));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot Open the File"));
    return true;
}

bool isXmlModelFile(const QString &path, const QString &suffix, QString *errorText)
{
    QFile file;
    if (!openXmlModelFile(path, suffix, file, errorText))
        return false;
    QXmlStreamReader xml(&file);
    // Errors surface only as tokens are read, so the whole document has to be walked.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) {
        qDebug() << xml.errorString();
        if (errorText)
            *errorText = QStringLiteral("Cannot read the Content.");
        return false;
    }
    return true;
}

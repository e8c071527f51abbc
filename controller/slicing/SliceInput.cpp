#include "controller/slicing/SliceInput.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace reruz {

SliceInput g_sliceInput;

namespace {

bool isPresent(const QJsonObject &object, const char *key)
{
    const auto it = object.constFind(QLatin1String(key));
    return it != object.constEnd() && !it->isNull();
}

// A value that is not a JSON string reads as empty text.
QString textOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

void takeText(const QJsonObject &object, const char *key, QString &field)
{
    if (isPresent(object, key))
        field = textOf(object, key);
}

void takeSwitch(const QJsonObject &object, const char *key, bool &field)
{
    if (isPresent(object, key))
        field = textOf(object, key) == QLatin1String("1");
}

} // namespace

bool readJsonObjectFile(const QString &path, QJsonObject &object, bool *opened)
{
    QFile file(path);
    const bool readable = file.open(QIODevice::ReadOnly);
    if (opened)
        *opened = readable;
    if (!readable)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    object = document.object();
    return document.isObject();
}

int readSliceParameterFile(const QString &path)
{
    bool opened = false;
    QJsonObject object;
    if (!readJsonObjectFile(path, object, &opened))
        return opened ? 0 : -1;
    SliceInput &input = g_sliceInput;
    takeText(object, "PrinterModel", input.printerModel);
    takeText(object, "NozzleDiameter", input.nozzleDiameter);
    takeText(object, "Material", input.material);
    takeText(object, "Quality", input.quality);
    takeSwitch(object, "Raft", input.raft);
    takeSwitch(object, "Support", input.support);
    // The first of the three spellings that holds a string wins; other types count as missing.
    for (const char *key : {"Daemon", "daemon", "DAEMON"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isString()) {
            input.daemon = value.toString();
            break;
        }
    }
    takeText(object, "FileSource", input.fileSource);
    takeText(object, "SaveTo", input.saveTo);
    takeText(object, "ExecutePath", input.executePath);
    return 0;
}

} // namespace reruz

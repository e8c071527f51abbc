/*
 * Converts panel texts into the string forms of the slice parameters and writes the finished
 * record to its file. The conversions are stateless and independent, except that half relies on
 * shortest for its format.
 */
#include "slicing/core/SliceParameterFile.h"
#include "platform/WholeFileCommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace SliceParameterFile {

QString percent(const QString &text)
{
    return QString::number(text.toDouble() / 100.0, 'f', 2);
}

QString half(const QString &text)
{
    return shortest(text.toDouble() * 0.5);
}

QString shortest(double value)
{
    // Trailing zeros are dropped, and large values switch to exponent form: 1234567 gives
    // "1.23457e+06".
    return QString::number(value, 'g', 6);
}

QString layerHeightText(const QString &shown, const QString &modelCode)
{
    // The zero is cut first because the model's table below compares short forms: "0.20" becomes
    // "0.2" and then "0.25" on "VozovezA10".
    QString text = shown;
    if (text.size() == 4 && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (modelCode.contains(QLatin1String("VozovezA10"))) {
        if (text == QLatin1String("0.1"))
            return QStringLiteral("0.15");
        if (text == QLatin1String("0.2"))
            return QStringLiteral("0.25");
        if (text == QLatin1String("0.3"))
            return QStringLiteral("0.36");
    }
    return text;
}

QString infillType(int index, bool lightweight)
{
    if (lightweight)
        return QStringLiteral("5");
    // Index 3 gives "4" and index 4 gives "3"; the range test below keeps the index inside the
    // five entries.
    static const char *const byIndex[] = {"0", "1", "2", "4", "3"};
    if (index < 0 || index > 4)
        return QString();
    return QLatin1String(byIndex[index]);
}

QByteArray serialise(const QJsonObject &record)
{
    return QJsonDocument(record).toJson(QJsonDocument::Indented);
}

bool write(const QString &path, const QJsonObject &record)
{
    // QSaveFile does not create folders, so the parent has to exist before open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(serialise(record)) >= 0 && commitWholeFile(file))
        return true;
    QFile::remove(path);
    return false;
}

} // namespace SliceParameterFile

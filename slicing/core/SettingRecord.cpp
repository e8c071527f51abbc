/*
 * Collects panel values under string keys in one JSON object and writes that object to disk. The
 * setters differ in the JSON type they store and in how they convert text; setting a key again
 * replaces its value, so the last writer wins. Serialising does not change the object, so a record
 * can be written more than once. The model-code rules at the end are independent of the record's
 * state.
 */
#include "slicing/core/SettingRecord.h"
#include "slicing/core/ModelCodeRules.h"
#include "platform/WholeFileCommit.h"

#include <QJsonDocument>
#include <QSaveFile>

void SettingRecord::setText(const QString &key, const QString &value)
{
    m_object.insert(key, value);
}

void SettingRecord::setFlag(const QString &key, bool on)
{
    m_object.insert(key, on);
}

void SettingRecord::setIndex(const QString &key, int index)
{
    m_object.insert(key, index);
}

void SettingRecord::setIntText(const QString &key, const QString &text)
{
    m_object.insert(key, intFromText(text));
}

void SettingRecord::setDecimalText(const QString &key, const QString &text)
{
    m_object.insert(key, decimalFromText(text));
}

void SettingRecord::setValue(const QString &key, int value)
{
    m_object.insert(key, value);
}

// "Other Material" is tested first, so it is stored as 99 on "zu1DA3V0" models too. The key holds
// a string on those models and a number elsewhere, so a reader has to handle both types.
void SettingRecord::setMaterial(const QString &materialText, int materialIndex, const QString &modelCode)
{
    const QString key = QStringLiteral("record_Material");
    if (materialText == QLatin1String("Other Material"))
        m_object.insert(key, 99);
    else if (modelCode.startsWith(QLatin1String("zu1DA3V0")))
        m_object.insert(key, materialText);
    else
        m_object.insert(key, materialIndex);
}

QByteArray SettingRecord::toJson() const
{
    return QJsonDocument(m_object).toJson(QJsonDocument::Indented);
}

bool SettingRecord::writeTo(const QString &path) const
{
    // QSaveFile collects the bytes in a temporary file, so returning before the commit leaves an
    // existing file at path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(toJson());
    return commitWholeFile(file);
}

int SettingRecord::intFromText(const QString &text)
{
    bool ok = false;
    // The whole text must be a number: "20" gives 20, but "20 %" and "5.0" give 0.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

double SettingRecord::decimalFromText(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

namespace RecordModelRules {

bool hasChamber(const QString &modelCode)
{
    return modelCode.contains(QLatin1String("zu1DA3V0"));
}

bool hasSystemFan(const QString &modelCode)
{
    // Side-fan models count here too, so a model added to hasSideFan gains the system-fan keys as
    // well.
    return modelCode.contains(QLatin1String("ts1SW0A0")) || hasSideFan(modelCode);
}

bool hasSideFan(const QString &modelCode)
{
    return modelCodeContainsAny(modelCode, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"});
}

bool hasColorQuality(const QString &modelCode)
{
    return modelCode.contains(QLatin1String("ts1MWCA0"));
}

} // namespace RecordModelRules

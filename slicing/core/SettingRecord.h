#pragma once

#include <QJsonObject>
#include <QString>

// One setting record: a snapshot of the slicing panel as a flat JSON object
// of "record_" keys. The panel's writers add values in the forms the panel
// holds them (combo positions, spin-box texts, switch states); the record is
// written in Qt's indented JSON form, whose keys come out in ascending order,
// so one panel always gives the same bytes.
class SettingRecord
{
public:
    void setText(const QString &key, const QString &value);
    void setFlag(const QString &key, bool on);
    // A combo box's current index (-1 when it holds no entry).
    void setIndex(const QString &key, int index);
    // A spin box's displayed text read as a base-10 integer; 0 when it is not one.
    void setIntText(const QString &key, const QString &text);
    // A spin box's displayed text read as a decimal with "." as the point;
    // 0 when it is not one. Written in its shortest form (0.20 as 0.2).
    void setDecimalText(const QString &key, const QString &text);
    // A spin box's value.
    void setValue(const QString &key, int value);
    // "record_Material": 99 for "Other Material", the material's text on the
    // models whose code starts with "zu1DA3V0", its list position elsewhere.
    void setMaterial(const QString &materialText, int materialIndex, const QString &modelCode);

    bool contains(const QString &key) const { return m_object.contains(key); }
    const QJsonObject &object() const { return m_object; }

    // The serialised form: UTF-8, four-space indent, LF line ends.
    QByteArray toJson() const;
    // Replaces the file at path as a whole, or leaves it as it was when the
    // new content cannot be written (missing folder, no permission).
    bool writeTo(const QString &path) const;

    static int intFromText(const QString &text);
    static double decimalFromText(const QString &text);

private:
    QJsonObject m_object;
};

// Model-code conditions of the record keys (case-sensitive containment).
namespace RecordModelRules {
// Chamber, pre-heating and the second gap-fill key.
bool hasChamber(const QString &modelCode);
// Models with a system fan.
bool hasSystemFan(const QString &modelCode);
// Models that also have a side fan and fan control.
bool hasSideFan(const QString &modelCode);
// The colour model with a colour-quality choice.
bool hasColorQuality(const QString &modelCode);
}

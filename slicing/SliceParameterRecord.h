#pragma once

// The slice-parameter record while a writer fills it: one flat JSON object
// of string values, set from texts, flags and the panel's spin boxes.

#include "slicing/core/SliceParameterFile.h"

#include <QAbstractSpinBox>
#include <QJsonObject>
#include <QString>

class SliceParameterRecord
{
public:
    void set(const char *key, const QString &value) { m_object.insert(QLatin1String(key), value); }
    void setFlag(const char *key, bool on) { set(key, on ? QStringLiteral("1") : QStringLiteral("0")); }
    void setIfNotEmpty(const char *key, const QString &value)
    {
        if (!value.isEmpty())
            set(key, value);
    }
    // The key only when the spin box shows text.
    void setShown(const char *key, const QAbstractSpinBox *box) { setIfNotEmpty(key, box->text()); }
    void setShownPercent(const char *key, const QAbstractSpinBox *box)
    {
        if (!box->text().isEmpty())
            set(key, SliceParameterFile::percent(box->text()));
    }
    void setShownHalf(const char *key, const QAbstractSpinBox *box)
    {
        if (!box->text().isEmpty())
            set(key, SliceParameterFile::half(box->text()));
    }
    void remove(const char *key) { m_object.remove(QLatin1String(key)); }
    bool contains(const char *key) const { return m_object.contains(QLatin1String(key)); }
    // Reading back never adds a key.
    QString value(const char *key) const { return m_object.value(QLatin1String(key)).toString(); }
    const QJsonObject &object() const { return m_object; }

private:
    QJsonObject m_object;
};

#pragma once

// The slice-parameter record while a writer fills it: one flat JSON object
// of string values, set from texts, flags and the panel's spin boxes.

#include "slicing/core/SliceParameterFile.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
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

// The support fields of one nozzle.
struct SupportFields
{
    const QComboBox *type;
    const QAbstractSpinBox *threshold, *gap, *angle, *expand, *extrusionRatio;
    const QAbstractSpinBox *smallArea; // none for nozzle 2
    const QCheckBox *base;
};

// The support keys, written while that nozzle's supports are on. An
// expansion above 0 also widens the raft by five more.
inline void writeSupportKeys(SliceParameterRecord &r, const SupportFields &f)
{
    const int type = f.type->currentIndex();
    if (type >= 0 && type <= 2)
        r.set("support_type", QString::number(type));
    r.set("support_material_threshold", f.threshold->text().trimmed());
    r.set("support_material_interface_layers", f.gap->text().trimmed());
    r.set("SupportMaterialAngle", f.angle->text().trimmed());
    if (f.smallArea)
        r.set("SupportMaterialNoSpacingBelowArea", f.smallArea->text().trimmed());
    const int expand = f.expand->text().trimmed().toInt();
    if (expand > 0) {
        r.set("support_material_expand", f.expand->text().trimmed());
        r.set("raft_expand", QString::number(expand + 5));
    }
    r.set("ExtrusionMultiplierSupport", SliceParameterFile::percent(f.extrusionRatio->text()));
    if (f.base->isChecked())
        r.set("SupportMaterialBottomSolid", QStringLiteral("3"));
}

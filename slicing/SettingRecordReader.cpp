/*
 * Carries values from a JSON record to the panel: each key is tested with has, read in the wanted
 * form, then given to a setter that checks the widget's type, or to a click handler for a switch.
 * A null widget or one of another type is passed over. The reader keeps references, so the window
 * and the record must outlive it.
 */
#include "slicing/SettingRecordReader.h"

#include "app/RedEzuzaru.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

bool SettingRecordReader::has(const char *key) const
{
    const auto it = r.constFind(QLatin1String(key));
    return it != r.constEnd() && !it->isNull();
}

int SettingRecordReader::integer(const char *key) const { return r.value(QLatin1String(key)).toInt(); }
double SettingRecordReader::number(const char *key) const { return r.value(QLatin1String(key)).toDouble(); }
bool SettingRecordReader::boolean(const char *key) const { return r.value(QLatin1String(key)).toBool(); }
QString SettingRecordReader::text(const char *key) const { return r.value(QLatin1String(key)).toString(); }

void SettingRecordReader::selectIndex(QWidget *combo, int index)
{
    auto *box = qobject_cast<QComboBox *>(combo);
    if (box && index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

void SettingRecordReader::setSpin(QWidget *spin, double value)
{
    if (auto *whole = qobject_cast<QSpinBox *>(spin))
        whole->setValue(qRound(value));
    else if (auto *decimal = qobject_cast<QDoubleSpinBox *>(spin))
        decimal->setValue(value);
}

void SettingRecordReader::index(const char *key, QWidget *combo) const
{
    if (has(key))
        selectIndex(combo, integer(key));
}

// toInt gives 0 for a number with a fraction, so a key that may hold 2.5 belongs with decimal.
void SettingRecordReader::value(const char *key, QWidget *spin) const
{
    if (has(key))
        setSpin(spin, integer(key));
}

void SettingRecordReader::decimal(const char *key, QWidget *spin) const
{
    if (has(key))
        setSpin(spin, number(key));
}

void SettingRecordReader::checked(const char *key, QWidget *button) const
{
    if (auto *b = qobject_cast<QAbstractButton *>(button); b && has(key))
        b->setChecked(boolean(key));
}

void SettingRecordReader::forceSwitch(bool on, bool &state, Click click) const
{
    // The handler is relied on to flip the flag: for on = true, state is made false and the click
    // turns it to true.
    state = !on;
    (w.*click)();
}

void SettingRecordReader::toggle(const char *key, bool &state, Click click) const
{
    if (has(key))
        forceSwitch(boolean(key), state, click);
}

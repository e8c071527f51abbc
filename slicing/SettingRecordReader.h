#pragma once
// Puts values of a setting record onto panel widgets: the value forms of the
// record (integer, number, boolean) and the way each kind of widget takes
// them. A key that is absent or null leaves its widget alone.

#include <QJsonObject>

class QWidget;
class RedEzuzaru;

class SettingRecordReader
{
public:
    using Click = void (RedEzuzaru::*)();

    SettingRecordReader(RedEzuzaru &window, const QJsonObject &record) : w(window), r(record) {}

    bool has(const char *key) const;
    int integer(const char *key) const;
    double number(const char *key) const;
    bool boolean(const char *key) const;
    QString text(const char *key) const;

    // A combo item by position; a position outside the items changes nothing.
    void index(const char *key, QWidget *combo) const;
    // A spin box (whole or decimal) from an integer key.
    void value(const char *key, QWidget *spin) const;
    // A spin box from a number key.
    void decimal(const char *key, QWidget *spin) const;
    void checked(const char *key, QWidget *button) const;
    // Forces a switch to the record's state through its click handler.
    void toggle(const char *key, bool &state, Click click) const;

    static void selectIndex(QWidget *combo, int index);
    static void setSpin(QWidget *spin, double value);
    void forceSwitch(bool on, bool &state, Click click) const;

private:
    RedEzuzaru &w;
    const QJsonObject &r;
};

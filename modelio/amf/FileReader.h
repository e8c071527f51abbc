#pragma once
// Base of the model readers that take a whole file by path and answer with a
// pass or fail and an error text. Readers are created and destroyed as their
// concrete type.
#include <QString>
#include <QStringList>

class FileReader
{
public:
    virtual bool read(const QString &path) = 0;
    virtual QString readerName() const { return name; }
    virtual bool check(const QString &path) = 0;
    virtual QString errorString() const { return errorText; }
    virtual QStringList supportedSuffixes() const { return suffixes; }

protected:
    FileReader() = default;
    ~FileReader() = default;

    QString cadText;
    QString name;
    QString errorText;
    QStringList suffixes;
};

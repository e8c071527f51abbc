#pragma once

#include <QString>
#include <QVector>

// The printer-format record a host may hand over with setPrinterFormat. The
// library reads only the identifying text and the material lists; the other
// fields are carried so the record keeps its declared layout.

struct FormatSpoolSize
{
    double totalLength = 0;
    double weight = 0;
    QString sizeCode;               // one character, matched against a spool serial
    double price = 0;
};

struct FormatExtra
{
    QString name;
    QString value;
};

struct FormatMaterial
{
    QVector<FormatExtra> extras;
    int index = 0;
    QString name;                   // as the slice profile's "Material" value names it
    QVector<FormatSpoolSize> sizes;
    QString codes;                  // single-character codes separated by "-"
};

struct FormatGroup
{
    QString name;
    QString description;
    int intA = 0;
    double realA1 = 0, realA2 = 0, realA3 = 0;
    int intB = 0;
    double realB1 = 0, realB2 = 0, realB3 = 0;
    int intC = 0;
    QString textC;
    double realD = 0;
    QString textD;
    QVector<FormatMaterial> materials;
    QString textE;
};

struct PrinterFormat
{
    int field1 = 0;
    bool flag2 = false;
    int field3 = 0;
    QVector<FormatExtra> extras;
    int field5 = 0;
    int field6 = 0;
    QString identifier;             // the table counts as loaded while this is not empty
    QVector<FormatGroup> firstGroups;
    QVector<FormatGroup> secondGroups;
    int field10 = 1;
    int field11 = 0;
    QString text12;
    int field13 = 0;
    int field14 = 0;
    int field15 = 0;
    bool flag16 = false;
    bool flag17 = false;
    bool flag18 = false;
};

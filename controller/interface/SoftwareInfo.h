#pragma once

#include <QString>

// The program's software identity, handed to the library by value.
struct SoftwareInfo
{
    QString name;
    QString version;
    QString buildCode;
};

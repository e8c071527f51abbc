#pragma once

#include <QString>

// Masks secrets in a line before it may reach the log: the pass phrase of a
// Wi-Fi join ("ssid:[name,key,mode]"), static keys and job passwords.
class LogRedaction
{
public:
    static QString redact(const QString &line);
};

#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The engine's argument line, read back into its parts: "--name value"
// options in line order (a value may span several blank-separated words),
// the "-merge" switch, the G-code output file after "-ovek" and the input
// file names behind it. Double quotes group a file name with blanks.
struct EngineOption
{
    QString name;
    QString value;
};

struct EngineLine
{
    QVector<EngineOption> options;
    bool merge = false;
    QString outputPath;
    QStringList inputFiles;

    static EngineLine parse(const QString &line);

    // The last value given for the option; null when it is not on the line.
    QString value(const QString &name) const;
    // Every value given for the option, in line order.
    QStringList values(const QString &name) const;
};

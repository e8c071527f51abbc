#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace voz {

// What the command line asks for: files to open, and a colour-printer model
// code to select. There are no options.
struct CommandLineRequest
{
    QStringList files;        // arguments naming an existing file, in order
    QStringList unopenable;   // the other arguments that are no model code: no such file, or a folder
    QString printerModelCode; // the last argument that starts with a colour-printer code
};

// The colour-printer model codes accepted on the command line, tested in this
// order as case-sensitive prefixes.
QStringList commandLinePrinterCodes();

// `arguments` excludes the program path. File names are decoded with the
// locale's codec, model codes as Latin-1.
CommandLineRequest parseCommandLine(const QList<QByteArray> &arguments);

} // namespace voz

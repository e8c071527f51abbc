#pragma once
// Whether a path names an AMF document: an existing regular file with the
// suffix "amf" that is well-formed XML. A zip-compressed AMF fails.
#include <QString>

class QFile;

bool isAmfFile(const QString &path, QString *errorText = nullptr);

// The same check for any XML model document with the given lower-case suffix.
bool isXmlModelFile(const QString &path, const QString &suffix, QString *errorText = nullptr);

// The tests of isXmlModelFile short of reading the document, for a reader
// that finds its faults in the one pass that reads it: an existing regular
// file with the suffix, opened read-only into `file`.
bool openXmlModelFile(const QString &path, const QString &suffix, QFile &file, QString *errorText = nullptr);

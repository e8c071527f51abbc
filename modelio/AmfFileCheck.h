#pragma once
// Whether a path names an AMF document: an existing regular file with the
// suffix "amf" that is well-formed XML. A zip-compressed AMF fails.
#include <QString>

bool isAmfFile(const QString &path, QString *errorText = nullptr);

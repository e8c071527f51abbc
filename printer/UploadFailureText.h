#pragma once

#include <QString>
#include <QVector>

// The words for a print upload that failed, by why the library says it
// failed (an UploadFailure value), in the main window's translation context.
namespace UploadFailureText {

// The source text; null for a refusal and for what has no words of its own,
// which read as the busy printer a refusal mostly is.
const char *source(int failure);
// Every source text, so that one on screen can be shown in a new language.
const QVector<const char *> &sources();
// The translated text of a source.
QString translated(const char *source);

} // namespace UploadFailureText

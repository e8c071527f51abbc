/*
 * Turns an upload failure code into words in two steps: source() finds the untranslated text in
 * kEntries, and translated() looks that text up in the current language. Holding on to the source
 * text lets a caller translate it again after a language change. sources() gives the same pointers
 * in table order.
 */
#include "printer/UploadFailureText.h"

#include "controller/interface/UploadFailure.h"

#include <QCoreApplication>

namespace UploadFailureText {

namespace {

struct Entry
{
    UploadFailure failure;
    const char *source;
};

// QT_TRANSLATE_NOOP marks a text for the translation tools and leaves it unchanged, so its context
// must stay the one translated() uses.
const Entry kEntries[] = {
    {UploadFailure::Unreachable,
     QT_TRANSLATE_NOOP("RedEzuzaru", "The printer could not be reached. Check that it is switched on and "
                                     "connected, then try again.")},
    {UploadFailure::StoppedAnswering,
     QT_TRANSLATE_NOOP("RedEzuzaru", "The printer stopped answering while the file was being sent. Check that "
                                     "it is switched on and connected, then try again.")},
    {UploadFailure::LinkLost,
     QT_TRANSLATE_NOOP("RedEzuzaru", "The connection to the printer was lost while the file was being sent. "
                                     "Check that it is switched on and connected, then try again.")},
    // The printer may print what it holds: a second PRINT would print twice.
    {UploadFailure::MayHoldFile,
     QT_TRANSLATE_NOOP("RedEzuzaru", "The connection to the printer was lost after the whole file was sent. "
                                     "The printer may have received the file and start printing it: check "
                                     "the printer before you print again.")},
};

} // namespace

const char *source(int failure)
{
    // Compared as int, so a number outside the enumeration is harmless and falls through to null.
    for (const Entry &entry : kEntries)
        if (int(entry.failure) == failure)
            return entry.source;
    return nullptr;
}

const QVector<const char *> &sources()
{
    static const QVector<const char *> all = [] {
        QVector<const char *> list;
        for (const Entry &entry : kEntries)
            list << entry.source;
        return list;
    }();
    return all;
}

QString translated(const char *source)
{
    // Without a matching translation Qt returns the source text itself.
    return QCoreApplication::translate("RedEzuzaru", source);
}

} // namespace UploadFailureText

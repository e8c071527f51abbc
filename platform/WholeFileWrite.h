#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

namespace voz::platform {

// A work file written whole or not at all. Its bytes go to a temporary
// beside the target, named "<target>.partial-XXXXXX" (see isPartialFileName:
// start-up removes one that a process cut off in the middle left behind),
// which takes the target's name only once every byte reached it without an
// error. Until then the target is as it was; a write that fails or is given
// up leaves no temporary.
class WholeFileWrite
{
public:
    explicit WholeFileWrite(const QString &target);
    // A temporary not committed is removed.
    ~WholeFileWrite();
    WholeFileWrite(const WholeFileWrite &) = delete;
    WholeFileWrite &operator=(const WholeFileWrite &) = delete;

    // Whether the temporary was made (not in a missing or read-only folder).
    bool isOpen() const;
    // The temporary, open for writing.
    QFile &file() { return m_file; }
    // Its path, for a writer that opens it by name itself (a library of its
    // own); what it wrote there is committed as any other write.
    QString temporaryPath() const;

    // What becomes of a target that exists already.
    enum class Existing { Replaced, Kept };
    // Writes out what is buffered and gives the file the target's name.
    // False, with no temporary left and the target as it was, when any
    // write failed, or when the target exists and is to be kept.
    bool commit(Existing existing = Existing::Replaced);

private:
    void discard();

    QByteArray m_target;
    QByteArray m_temporary;
    int m_handle = -1;
    QFile m_file;
};

// Writes a work file whole or not at all (see WholeFileWrite): `write`
// fills the temporary and says whether it could; an existing target is
// replaced only by a complete file. False when nothing was written.
bool writeWholeFile(const QString &target, const std::function<bool(QIODevice &)> &write);
bool writeWholeFile(const QString &target, const QByteArray &bytes);

// Whether a file name is that of a whole-file write's temporary: one left
// behind by a process that ended in the middle of a write, never a file of
// its own.
bool isPartialFileName(const QString &fileName);

} // namespace voz::platform

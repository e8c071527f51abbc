#pragma once

// The slice note: quoted key and value pairs of the printer state a slice was
// made for, written into the marker file that switches the note on.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>

class VurLogWriter
{
public:
    VurLogWriter();
    ~VurLogWriter();
    VurLogWriter(const VurLogWriter &) = delete;
    VurLogWriter &operator=(const VurLogWriter &) = delete;

    // The note's key names, in the order the note holds them.
    const QStringList &keys() const { return m_keys; }

    static bool noteFileExists(const QString &path);
    // Empties folder/fileName and opens it as the note; creates the folder
    // when it is missing.
    bool createNote(const QString &fileName, const QString &folder);
    // One line "key" "value" with CR LF, flushed; nothing without a note.
    void writeNoteLine(const QString &key, const QString &value);
    void closeNote();

private:
    QStringList m_keys;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QTextStream> m_stream;
};

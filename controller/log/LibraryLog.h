#pragma once

#include <QDateTime>
#include <QString>

// The library's log and dump files in its working folder. The log is off
// unless switched on; off, a log call only clears a stale log file. Dumps of
// the final slicing parameter line are written only when asked for. None of
// these calls fails or throws towards its caller.
class LibraryLog
{
public:
    static void setEnabled(bool on);
    static bool isEnabled();

    // One line for the library log; secrets are masked before writing.
    static void writeLog(const QString &text);

    explicit LibraryLog(bool dumpSwitch = false) : m_dumpSwitch(dumpSwitch) {}
    void setDumpSwitch(bool on) { m_dumpSwitch = on; }
    // "VEKeditor.txt": the parameter line given to the slicing engine.
    void writeEditorDump(const QString &text) const;
    // The named dump file (colour slicing engine).
    void writeDumpFile(const QString &text, const QString &fileName) const;

    // Thread-safe local time for stamps.
    static QDateTime currentTime();

    static QString logFileName() { return QStringLiteral("test.txt"); }

private:
    bool m_dumpSwitch = false;
};

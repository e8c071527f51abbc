/*
 * Writes log lines and dump files into the working folder and swallows failures, so that
 * diagnostics do not stop the caller's work. The log obeys one atomic switch shared by the whole
 * process, while dumps obey the switch of their own object. Both paths first make the folder
 * ready, and both take a switched-off state as an order to delete the old file.
 */
#include "controller/log/LibraryLog.h"

#include "controller/core/WorkingFolder.h"
#include "controller/log/LogRedaction.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <atomic>

namespace {

std::atomic<bool> g_logSwitch {false};

// The working folder, created when missing; empty when it cannot be made.
QString readyWorkingFolder()
{
    const QString folder = WorkingFolder::path();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return QString();
    return folder;
}

// Deleting first makes the append start on an empty file, so a dump holds one text, not a history.
// With write false the old dump just goes.
void replaceFile(const QString &path, const QString &text, bool write)
{
    if (QFile::exists(path))
        QFile::remove(path);
    if (!write)
        return;
    QFile file(path);
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(text.toLatin1());
}

} // namespace

void LibraryLog::setEnabled(bool on)
{
    g_logSwitch = on;
}

bool LibraryLog::isEnabled()
{
    return g_logSwitch;
}

void LibraryLog::writeLog(const QString &text)
{
    try {
        const QString folder = readyWorkingFolder();
        if (folder.isEmpty())
            return;
        const QString path = folder + QLatin1Char('/') + logFileName();
        if (!g_logSwitch) {
            if (QFile::exists(path))
                QFile::remove(path);
            return;
        }
        // One lock for all threads keeps lines whole. The file object is declared after the locker
        // and so destroyed before it, which flushes and closes the file while the lock is still
        // held.
        static QMutex appendLock;
        QMutexLocker locker(&appendLock);
        QFile file(path);
        if (file.open(QIODevice::Append | QIODevice::Text)) {
            const QString line = currentTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ')
                + LogRedaction::redact(text) + QLatin1Char('\n');
            file.write(line.toLatin1());
        }
    } catch (...) {
    }
}

void LibraryLog::writeEditorDump(const QString &text) const
{
    writeDumpFile(text, QStringLiteral("VEKeditor.txt"));
}

void LibraryLog::writeDumpFile(const QString &text, const QString &fileName) const
{
    try {
        // Only a plain file name: the dump must stay inside the working folder.
        if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
            || fileName == QLatin1String("..") || fileName == QLatin1String("."))
            return;
        const QString folder = readyWorkingFolder();
        if (!folder.isEmpty())
            replaceFile(folder + QLatin1Char('/') + fileName, text, m_dumpSwitch);
    } catch (...) {
    }
}

QDateTime LibraryLog::currentTime()
{
    static QMutex clockLock;
    QMutexLocker locker(&clockLock);
    return QDateTime::currentDateTime();
}

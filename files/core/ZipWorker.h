#pragma once

// One archiver run off the GUI thread: moved to a thread of its own, run is
// started by the thread's started signal and either adds the files of a
// folder to a zip archive or unpacks the archive into the folder (leaving out
// the "*.jbg" layer images, which only the printer reads). done is set when
// the run has ended, whatever its outcome; succeeded only when the archive
// was written or unpacked whole; result holds the archiver's code.

#include <QObject>
#include <QString>

#include <atomic>

class ZipWorker : public QObject
{
    Q_OBJECT
public:
    ZipWorker(const QString &archive, const QString &sourceFolder, bool extract = false)
        : m_archive(archive), m_source(sourceFolder), m_extract(extract)
    {
    }

    QString archive() const { return m_archive; }
    QString sourceFolder() const { return m_source; }
    bool extracts() const { return m_extract; }

    std::atomic<bool> done {false};
    std::atomic<bool> succeeded {false};
    std::atomic<int> result {-1};

public slots:
    void run();

private:
    QString m_archive;
    QString m_source;
    bool m_extract = false;
};

#pragma once
// Reads a device on a thread of its own, a few chunks ahead of the caller,
// so that inflating a zip entry runs beside the parsing of its document.
#include <QString>
#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class QIODevice;

class AmfReadAhead
{
public:
    // More than maxBytes (when not negative) is a fault. The device is not
    // touched after the reader is gone.
    AmfReadAhead(QIODevice &device, qint64 maxBytes, int chunkSize);
    ~AmfReadAhead();
    AmfReadAhead(const AmfReadAhead &) = delete;
    AmfReadAhead &operator=(const AmfReadAhead &) = delete;

    // The next chunk, valid up to the next call; size 0 at the end of the
    // device. False on a fault, told by errorString().
    bool next(const char *&data, qint64 &size);
    QString errorString() const { return m_error; }

private:
    struct Chunk
    {
        std::vector<char> bytes;
        qint64 size;  // negative: a fault
        QString error;
    };

    void readAll(QIODevice &device, qint64 maxBytes, int chunkSize);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Chunk> m_filled;
    std::vector<std::vector<char>> m_spare;
    bool m_stop = false;
    // The caller's side.
    std::vector<char> m_current;
    bool m_ended = false;
    qint64 m_endSize = 0;
    QString m_error;
    std::thread m_thread;
};

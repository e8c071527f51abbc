/*
 * Moves data from a device to its caller through a fixed set of buffers that circulate between a
 * worker thread and next(): spare, filled, in use, spare again. One mutex and one condition
 * variable guard the queues, and the worker waits when no spare buffer is left. The end or a fault
 * travels as a last chunk of size zero or less, in order behind the data.
 */
#include "AmfReadAhead.h"

#include <QIODevice>

namespace {

// Chunks read ahead of the caller, at most.
constexpr int ChunksAhead = 4;

}  // namespace

AmfReadAhead::AmfReadAhead(QIODevice &device, qint64 maxBytes, int chunkSize)
{
    m_spare.resize(ChunksAhead);
    for (std::vector<char> &v : m_spare)
        v.resize(std::size_t(chunkSize));
    // Started last, as the worker takes a spare buffer at once. The device is held by reference
    // and must outlive this object.
    m_thread = std::thread([this, &device, maxBytes, chunkSize] { readAll(device, maxBytes, chunkSize); });
}

AmfReadAhead::~AmfReadAhead()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    // Waits out a read in progress.
    m_thread.join();
}

void AmfReadAhead::readAll(QIODevice &device, qint64 maxBytes, int chunkSize)
{
    qint64 total = 0;
    for (;;) {
        Chunk chunk;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stop || !m_spare.empty(); });
            if (m_stop)
                return;
            chunk.bytes = std::move(m_spare.back());
            m_spare.pop_back();
        }
        chunk.bytes.resize(std::size_t(chunkSize));
        // Runs without the lock, so the caller can take filled chunks meanwhile.
        chunk.size = device.read(chunk.bytes.data(), chunkSize);
        if (chunk.size < 0) {
            chunk.error = QStringLiteral("Cannot read the document: %1").arg(device.errorString());
        } else {
            total += chunk.size;
            // With a limit of 10 and chunks of 4, the third chunk brings the total to 12 and
            // becomes a fault; none of its bytes are handed out.
            if (maxBytes >= 0 && total > maxBytes) {
                chunk.size = -1;
                chunk.error = QStringLiteral("The document is too large");
            }
        }
        const bool end = chunk.size <= 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_filled.push_back(std::move(chunk));
        }
        m_changed.notify_all();
        if (end)
            return;
    }
}

bool AmfReadAhead::next(const char *&data, qint64 &size)
{
    data = nullptr;
    size = 0;
    // The worker queues nothing after its last chunk, so waiting again would never end.
    if (m_ended)
        return m_endSize == 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_current.empty()) {
        m_spare.push_back(std::move(m_current));
        m_current.clear();
        m_changed.notify_all();
    }
    m_changed.wait(lock, [this] { return !m_filled.empty(); });
    Chunk chunk = std::move(m_filled.front());
    m_filled.pop_front();
    if (chunk.size <= 0) {
        m_ended = true;
        m_endSize = chunk.size;
        m_error = chunk.error;
        return chunk.size == 0;
    }
    m_current = std::move(chunk.bytes);
    data = m_current.data();
    size = chunk.size;
    return true;
}

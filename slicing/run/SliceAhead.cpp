#include "slicing/run/SliceAhead.h"

#include "platform/ThreadPriority.h"
#include "platform/WholeFileWrite.h"
#include "slicing/run/EngineCalls.h"

#include <QFile>
#include <QSaveFile>

#include <chrono>

namespace {

// How often a stop is told again while a run is waited for: a stop told
// just before the engine starts is not seen by it.
constexpr auto kStopAgain = std::chrono::milliseconds(100);
// How often a waiting PREPARE looks at its own cancel.
constexpr auto kCancelLook = std::chrono::milliseconds(20);

} // namespace

SliceAhead &SliceAhead::instance()
{
    static SliceAhead ahead;
    return ahead;
}

SliceAhead::~SliceAhead()
{
    stop();
}

bool SliceAhead::start(NormalSliceInput input, const QByteArray &parameters, const QString &parameterFile,
                       const QString &printFile)
{
    const QByteArray key = input.key(parameters);
    std::unique_lock<std::mutex> lock(m_mutex);
    if ((m_running || m_haveResult) && m_key == key)
        return true;
    joinLocked(lock);
    m_haveResult = false;
    m_gcode.clear();
    m_key.clear();
    QSaveFile file(parameterFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(parameters) != parameters.size() || !file.commit())
        return false;
    m_key = key;
    m_printFile = printFile;
    m_stop = false;
    m_running = true;
    m_threadId = 0;
    m_keepPriority = false;
    m_thread = std::thread(&SliceAhead::run, this, std::move(input), parameterFile);
    return true;
}

void SliceAhead::run(NormalSliceInput input, QString parameterFile)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_keepPriority)
            voz::platform::lowerCurrentThreadPriority();
        m_threadId = voz::platform::currentThreadId();
    }
    SliceEngineCalls &calls = sliceEngineCalls();
    const QByteArray path = parameterFile.toLocal8Bit();
    const auto stopped = [this] { return m_stop.load(std::memory_order_acquire); };
    QString text;
    int status = 0;
    bool exported = false;
    bool made = !stopped()
        && calls.sliceInitial(input.geometry.data(), input.counts.data(), int(input.counts.size()), input.kind,
                              path.constData(), "")
            == 0
        && !stopped() && calls.slice(&status) == 0 && !stopped();
    if (made) {
        exported = true;
        made = calls.sliceExportMemory(&status, text, 1) == 0 && !text.isEmpty() && !stopped();
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    // The engine's copy of the G-code is written again by the PREPARE that
    // takes this result; until then no print file is left behind.
    if (exported && !m_printFile.isEmpty())
        QFile::remove(m_printFile);
    m_running = false;
    m_haveResult = made;
    if (made)
        m_gcode = text;
    else
        m_key.clear();
    m_ended.notify_all();
}

void SliceAhead::joinLocked(std::unique_lock<std::mutex> &lock)
{
    if (m_running) {
        m_stop = true;
        while (m_running) {
            sliceEngineCalls().stopNormal();
            m_ended.wait_for(lock, kStopAgain);
        }
    }
    if (m_thread.joinable())
        m_thread.join();
}

bool SliceAhead::takeLocked(const QByteArray &key, GcodeLineStore &target)
{
    if (m_running || !m_haveResult || m_key != key || key.isEmpty())
        return false;
    target.appendText(m_gcode.toUtf8());
    // Whole or not at all: an earlier print's text never stands for this one.
    if (!m_printFile.isEmpty() && !voz::platform::writeWholeFile(m_printFile, m_gcode.toLatin1()))
        QFile::remove(m_printFile);
    m_haveResult = false;
    m_gcode.clear();
    m_key.clear();
    return true;
}

bool SliceAhead::takeFinished(const QByteArray &key, GcodeLineStore &target)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_thread.joinable() && !m_running)
        m_thread.join();
    return takeLocked(key, target);
}

bool SliceAhead::takeOrStop(const QByteArray &key, const std::function<bool()> &stopRequested,
                            GcodeLineStore &target)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The run was made below the window so as not to slow it; now the user
    // waits for it, and at that priority it would take longer than a slice
    // of the caller's own beside the window's drawing.
    bool wanted = m_running && m_key == key && !key.isEmpty();
    if (wanted && m_threadId == 0)
        m_keepPriority = true;
    else if (wanted)
        wanted = voz::platform::raiseThreadToCurrentPriority(m_threadId);
    if (wanted) {
        while (m_running && !stopRequested())
            m_ended.wait_for(lock, kCancelLook);
    }
    joinLocked(lock);
    if (takeLocked(key, target))
        return true;
    m_haveResult = false;
    m_gcode.clear();
    m_key.clear();
    return false;
}

void SliceAhead::stop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    joinLocked(lock);
    m_haveResult = false;
    m_gcode.clear();
    m_key.clear();
}

void SliceAhead::requestStop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_running)
        return;
    m_stop = true;
    sliceEngineCalls().stopNormal();
}

bool SliceAhead::running() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

QByteArray SliceAhead::keptKey() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_key;
}

#pragma once

// A small plate sliced before PREPARE is pressed. While the user looks at
// the plate the window hands the slice it would make to this one background
// run; a press that would make exactly the same slice (the same triangles
// and the same parameter file's bytes) takes its G-code instead of slicing
// again. Any other use of the engine stops the run first: the engine holds
// one slice at a time.

#include "preview/gcode/GcodeLineStore.h"
#include "slicing/run/NormalSliceInput.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class SliceAhead
{
public:
    // The engine is one per process, and so is the run ahead of it.
    static SliceAhead &instance();
    ~SliceAhead();

    // Slices input with those parameters on a thread of its own, at a lower
    // priority than the window. Nothing is started again for the key of the
    // run under way or of the result kept; another run is stopped first,
    // and only then is the parameter file written (the engine reads it more
    // than once). printFile is where the engine writes its G-code: the run
    // removes that copy, which the PREPARE that takes the result writes
    // again. False when the parameter file cannot be written.
    bool start(NormalSliceInput input, const QByteArray &parameters, const QString &parameterFile,
               const QString &printFile);

    // The kept result of key into target, and its G-code written to the
    // print file again; false (target untouched) when the result kept is
    // not of key or there is none. The result is handed out once.
    bool takeFinished(const QByteArray &key, GcodeLineStore &target);

    // For a slice about to use the engine: a run of key under way is given
    // the caller's priority, waited for and its result taken as takeFinished
    // does (true); any other run is stopped and waited for (false), as is a
    // run of key that the system does not let run at the caller's priority:
    // the caller's own slice takes no longer than that one would then. While
    // waiting, stopRequested is asked every few milliseconds: once it says
    // yes the run is stopped.
    bool takeOrStop(const QByteArray &key, const std::function<bool()> &stopRequested, GcodeLineStore &target);

    // Stops a run under way, waits for its end and forgets any result.
    void stop();
    // Tells a run under way to stop, without waiting for it.
    void requestStop();

    bool running() const;
    // The key of the run under way or of the result kept; empty for none.
    QByteArray keptKey() const;

private:
    SliceAhead() = default;
    void run(NormalSliceInput input, QString parameterFile);
    void joinLocked(std::unique_lock<std::mutex> &lock);
    bool takeLocked(const QByteArray &key, GcodeLineStore &target);

    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    std::thread m_thread;
    bool m_running = false;
    // The run's thread once it has lowered its priority; a run whose result
    // a slice waits for before that keeps the caller's priority.
    long m_threadId = 0;
    bool m_keepPriority = false;
    std::atomic<bool> m_stop {false};
    QByteArray m_key;        // of the run under way, or of the result kept
    bool m_haveResult = false;
    QString m_gcode;
    QString m_printFile;
};

#pragma once
// How long ago the user made the input the window's thread is taking now.
// An X event carries the display server's time of the press; the window's
// thread takes it when it next turns its event loop, which a stretch of work
// (a frame of a large model on a software rasteriser, a shader build) can
// hold up for a second. The two clocks' difference is learnt from the input
// the thread takes: an event is never taken before it is made, so the
// smallest difference seen is the nearest to the clocks' own, and an age
// found from it is never larger than the true one.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <atomic>
#include <cstdint>
#include <optional>

namespace voz {

class InputLateness : public QObject, public QAbstractNativeEventFilter
{
public:
    // Watches every input event the application takes while it lives, and
    // every event of the display server that carries its time: each tells
    // the clocks' difference, also when no input has been taken yet.
    InputLateness();
    ~InputLateness() override;

    // How long ago (ms) the input event taken last was made, while that
    // event is being handled (taken a moment ago); 0 when unknown.
    qint64 ageOfCurrentInput() const;

    // Feeds one event: its display-server time (ms) and the moment it is
    // taken on the monotonic clock (ms, as QElapsedTimer counts it).
    void take(std::uint32_t serverTimeMs, qint64 takenAtMs);

    // The display server's time (ms) of the user's input the window's thread
    // took last (a press, a key, a move); empty before the first. Input is
    // taken in the order it was made: all made before it has been taken.
    // Any thread.
    std::optional<std::uint32_t> lastInputTaken() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

private:
    // Differences of the clocks, kept relative to the first one seen so that
    // the server's 32-bit time may wrap.
    std::optional<std::uint32_t> m_firstDifference;
    qint32 m_smallestSinceFirst = 0;
    qint64 m_lastAge = 0;
    qint64 m_lastTakenAtMs = -1;
    // The time of lastInputTaken, above the low 32 bits a mark that there is one.
    std::atomic<std::uint64_t> m_lastInput {0};
};

// The age of the input being handled now, as the application's watcher
// finds it; 0 when no watcher lives or no input is being handled.
qint64 currentInputAgeMs();

} // namespace voz

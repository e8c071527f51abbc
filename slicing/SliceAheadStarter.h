#pragma once
// Starts the slice PREPARE would make while the user looks at a small
// plate: once the window has been quiet for a moment after a model came onto
// the plate or after a click, key or wheel turn in the window (a moved
// object, a changed setting). Looks again while the window is busy. A run
// still going after a minute is stopped.

#include <QObject>
#include <QTimer>

class RedEzuzaru;

namespace voz {

class SliceAheadStarter : public QObject
{
public:
    explicit SliceAheadStarter(RedEzuzaru &window);

    // The plate or the settings may have changed.
    void plateMayHaveChanged();

    // Off where VOZ_SLICE_AHEAD is "off": the tests' runs, which put their
    // own engines in place and count on every slice being PREPARE's.
    static bool enabled();

    static constexpr int kQuietMs = 400;
    static constexpr int kLookAgainMs = 250;
    static constexpr int kMostLooks = 40;
    static constexpr int kMostRunMs = 60000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void look();

    RedEzuzaru &m_window;
    QTimer m_quiet;
    QTimer m_runLimit;
    int m_looks = 0;
};

} // namespace voz

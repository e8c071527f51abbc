#pragma once
// One frame of a view drawn over several paints when its meshes take long to
// draw (millions of triangles on a software rasteriser): each paint draws on
// from where the one before stopped until its time is spent, so the window
// answers input between the paints and a large model fills in as it is
// drawn. While a slice is installed, the meshes' batches ask it whether to
// draw; the batches of one frame come in the same order in every paint, so a
// count of triangles marks where the next paint goes on.
#include <QElapsedTimer>
#include <QtGlobal>

class FrameSlice
{
public:
    // Installs the slice of a paint for as long as it lives. The first
    // `drawnBefore` triangles of the frame were drawn by earlier paints;
    // after `budgetMs` no further batch is started.
    FrameSlice(qint64 drawnBefore, int budgetMs);
    ~FrameSlice();
    FrameSlice(const FrameSlice &) = delete;
    FrameSlice &operator=(const FrameSlice &) = delete;

    // The slice of the paint under way, or null (draw everything).
    static FrameSlice *current();

    // For the next batch of the frame: true when it is to be drawn now.
    bool admit(qint64 triangles);
    // After an admitted batch was handed to the driver, or other work of
    // the paint (a part of a large buffer made): spends the time.
    void drawn();
    // The time is spent: no further batch or other work is started (the
    // first always is, so that every paint goes on).
    bool spent() const { return m_spent; }

    // Earlier paints drew this part of the frame beyond the current point.
    bool resuming() const { return m_position < m_drawnBefore; }
    // The time is spent and batches were left for the next paint.
    bool cut() const { return m_cut; }
    // Triangles of the frame drawn by this paint and those before it.
    qint64 drawnSoFar() const { return m_stopAt; }

private:
    qint64 m_drawnBefore;
    qint64 m_position = 0;
    qint64 m_stopAt;
    int m_budgetMs;
    bool m_spent = false;
    bool m_cut = false;
    QElapsedTimer m_clock;
    FrameSlice *m_outer;
};

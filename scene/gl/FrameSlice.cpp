#include "scene/gl/FrameSlice.h"

namespace {
// GUI thread only, as every draw.
FrameSlice *g_current = nullptr;
} // namespace

FrameSlice::FrameSlice(qint64 drawnBefore, int budgetMs)
    : m_drawnBefore(drawnBefore), m_stopAt(drawnBefore), m_budgetMs(budgetMs), m_outer(g_current)
{
    m_clock.start();
    g_current = this;
}

FrameSlice::~FrameSlice()
{
    g_current = m_outer;
}

FrameSlice *FrameSlice::current()
{
    return g_current;
}

bool FrameSlice::admit(qint64 triangles)
{
    m_position += triangles;
    if (m_position <= m_drawnBefore)
        return false;  // drawn by an earlier paint
    if (m_spent) {
        m_cut = true;
        return false;  // left for the next paint
    }
    // A batch that straddles the mark (the frame changed under it) is drawn
    // whole: drawn twice rather than left out.
    m_stopAt = m_position;
    return true;
}

void FrameSlice::drawn()
{
    if (!m_spent && m_clock.elapsed() >= m_budgetMs)
        m_spent = true;
}

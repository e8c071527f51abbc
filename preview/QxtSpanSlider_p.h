/*
 * Keeps the working state of a two-handled slider apart from its public class and declares the
 * helpers that press, move and paint the handles. The private object reaches its slider through a
 * plain pointer, which starts null and is dereferenced unchecked, so setPublic() has to run before
 * anything calls qxt_p(). Values and pixel positions are stored separately for the two handles,
 * and both kinds of state are open to the owner as public fields.
 */
#pragma once

#include "preview/QxtSpanSlider.h"

#include <QObject>
#include <QStyle>

class QStylePainter;
class QStyleOptionSlider;

// Back pointer from a private part to its public object.
template <typename Public>
class QxtPrivate
{
public:
    // Virtual, so that deleting through a QxtPrivate pointer also runs the derived destructor.
    virtual ~QxtPrivate() = default;
    void setPublic(Public *p) { publicObject = p; }
    Public &qxt_p() { return *publicObject; }
    const Public &qxt_p() const { return *publicObject; }

private:
    // Not owned: destroying the private part leaves the public object alone.
    Public *publicObject = nullptr;
};

// State of a QxtSpanSlider: the two handles' values and drawn positions, the
// press and drag bookkeeping, and the movement mode.
class QxtSpanSliderPrivate : public QObject, public QxtPrivate<QxtSpanSlider>
{
    Q_OBJECT

public:
    enum SpanHandle { NoHandle, LowerHandle, UpperHandle };

    QxtSpanSliderPrivate() = default;

    void initStyleOption(QStyleOptionSlider *option, SpanHandle handle = UpperHandle) const;
    int pick(const QPoint &pt) const;
    int pixelPosToRangeValue(int pos) const;
    // The non-const reference lets the call hand the pressed sub-control back to its caller.
    void handleMousePress(const QPoint &pos, QStyle::SubControl &control, int value, SpanHandle handle);
    void drawHandle(QStylePainter *painter, SpanHandle handle) const;
    void setupPainter(QPainter *painter, Qt::Orientation orientation, qreal x1, qreal y1, qreal x2, qreal y2) const;
    void drawSpan(QStylePainter *painter, const QRect &rect) const;
    void triggerAction(int action, bool main);
    void swapControls();

    int lower = 0;
    int upper = 0;
    int lowerPos = 0;
    int upperPos = 0;
    int offset = 0;
    int position = 0;
    SpanHandle lastPressed = NoHandle;
    SpanHandle mainControl = LowerHandle;
    QStyle::SubControl lowerPressed = QStyle::SC_None;
    QStyle::SubControl upperPressed = QStyle::SC_None;
    QxtSpanSlider::HandleMovementMode movement = QxtSpanSlider::FreeMovement;
    bool firstMovement = false;
    bool blockTracking = false;
    bool spanDrag = false;

public slots:
    void updateRange(int min, int max);
    void movePressedHandle();
};

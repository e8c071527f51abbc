/*
 * Implements a two-handle slider on QSlider, drawing and hit-testing each handle by giving the
 * style an option that holds that handle's position. Each end has a position, which follows the
 * drag, and a value, which is the committed result. Mouse moves set a position; with tracking on,
 * the position setter at once calls triggerAction, which commits both positions through setSpan,
 * and with tracking off the commit waits for the release. Keys go straight to triggerAction.
 * setSpan orders, clamps and announces the ends, and swapControls exchanges the handles' roles
 * when one is dragged past the other.
 */
#include "preview/QxtSpanSlider.h"

#include "preview/QxtSpanSlider_p.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>

void QxtSpanSliderPrivate::initStyleOption(QStyleOptionSlider *option, SpanHandle handle) const
{
    const QxtSpanSlider *p = &qxt_p();
    option->initFrom(p);
    option->subControls = QStyle::SC_None;
    option->activeSubControls = QStyle::SC_None;
    option->orientation = p->orientation();
    option->maximum = p->maximum();
    option->minimum = p->minimum();
    option->tickPosition = p->tickPosition();
    option->tickInterval = p->tickInterval();
    // A vertical slider that is not inverted counts as upside down, which puts its maximum at the
    // top. This line needs the widget's real direction, so it must stay above the one that
    // overwrites it.
    option->upsideDown = (p->orientation() == Qt::Horizontal)
                             ? (p->invertedAppearance() != (option->direction == Qt::RightToLeft))
                             : (!p->invertedAppearance());
    // Right-to-left layout is already folded into upsideDown; leaving the direction as it was
    // would let the style mirror a second time.
    option->direction = Qt::LeftToRight;
    option->sliderPosition = (handle == LowerHandle ? lowerPos : upperPos);
    option->sliderValue = (handle == LowerHandle ? lower : upper);
    option->singleStep = p->singleStep();
    option->pageStep = p->pageStep();
    if (p->orientation() == Qt::Horizontal)
        option->state |= QStyle::State_Horizontal;
}

int QxtSpanSliderPrivate::pick(const QPoint &pt) const
{
    return qxt_p().orientation() == Qt::Horizontal ? pt.x() : pt.y();
}

// pos is the handle's leading edge, not its centre, so the travel is the groove less one handle
// length. A groove at y 0 and 211 high with a handle 16 high gives sliderMax = 210 - 16 + 1 = 195;
// upside down, pixel 0 is the maximum and 195 the minimum. Pixels beyond an end yield that end's
// value.
int QxtSpanSliderPrivate::pixelPosToRangeValue(int pos) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QxtSpanSlider *p = &qxt_p();
    const QRect gr = p->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, p);
    const QRect sr = p->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, p);
    int sliderMin = 0, sliderMax = 0, sliderLength = 0;
    if (p->orientation() == Qt::Horizontal) {
        sliderLength = sr.width();
        sliderMin = gr.x();
        sliderMax = gr.right() - sliderLength + 1;
    } else {
        sliderLength = sr.height();
        sliderMin = gr.y();
        sliderMax = gr.bottom() - sliderLength + 1;
    }
    return QStyle::sliderValueFromPosition(p->minimum(), p->maximum(), pos - sliderMin, sliderMax - sliderMin,
                                           opt.upsideDown);
}

void QxtSpanSliderPrivate::handleMousePress(const QPoint &pos, QStyle::SubControl &control, int value,
                                            SpanHandle handle)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt, handle);
    QxtSpanSlider *p = &qxt_p();
    const QStyle::SubControl oldControl = control;
    control = p->style()->hitTestComplexControl(QStyle::CC_Slider, &opt, pos, p);
    const QRect sr = p->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, p);
    if (control == QStyle::SC_SliderHandle) {
        // position is the value to return to if the cursor strays too far. offset keeps the grab
        // point: a handle top at 100 pressed at 105 gives 5, so a move to 125 asks for pixel 120
        // and the handle does not jump.
        position = value;
        offset = pick(pos - sr.topLeft());
        lastPressed = handle;
        p->setSliderDown(true);
    }
    if (control != oldControl)
        p->update(sr);
}

void QxtSpanSliderPrivate::setupPainter(QPainter *painter, Qt::Orientation orientation, qreal x1, qreal y1, qreal x2,
                                        qreal y2) const
{
    const QColor highlight = qxt_p().palette().color(QPalette::Highlight);
    QLinearGradient gradient(x1, y1, x2, y2);
    gradient.setColorAt(0, highlight.darker(120));
    gradient.setColorAt(1, highlight.lighter(108));
    painter->setBrush(gradient);
    if (orientation == Qt::Horizontal)
        painter->setPen(QPen(highlight.darker(130), 0));
    else
        painter->setPen(QPen(highlight.darker(150), 0));
}

void QxtSpanSliderPrivate::drawSpan(QStylePainter *painter, const QRect &rect) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QxtSpanSlider *p = &qxt_p();
    QRect groove = p->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, p);
    // drawRect with an outline reaches one pixel beyond the rectangle, so the groove loses one at
    // its far end before the band is clipped to it.
    if (opt.orientation == Qt::Horizontal)
        groove.adjust(0, 0, -1, 0);
    else
        groove.adjust(0, 0, 0, -1);
    if (opt.orientation == Qt::Horizontal)
        setupPainter(painter, opt.orientation, groove.center().x(), groove.top(), groove.center().x(),
                     groove.bottom());
    else
        setupPainter(painter, opt.orientation, groove.left(), groove.center().y(), groove.right(),
                     groove.center().y());
    QPen spanPen = painter->pen();
    spanPen.setStyle(Qt::SolidLine);
    spanPen.setCapStyle(Qt::SquareCap);
    spanPen.setJoinStyle(Qt::BevelJoin);
    painter->setPen(spanPen);
    painter->drawRect(rect.intersected(groove));
}

void QxtSpanSliderPrivate::drawHandle(QStylePainter *painter, SpanHandle handle) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt, handle);
    opt.subControls = QStyle::SC_SliderHandle;
    const QStyle::SubControl pressed = (handle == LowerHandle ? lowerPressed : upperPressed);
    if (pressed == QStyle::SC_SliderHandle) {
        opt.activeSubControls = pressed;
        opt.state |= QStyle::State_Sunken;
    }
    painter->drawComplexControl(QStyle::CC_Slider, opt);
}

// With main set, the action applies to the handle named by mainControl, otherwise to the other
// one. SliderMove and SliderNoAction compute no new position and just commit those already set.
void QxtSpanSliderPrivate::triggerAction(int action, bool main)
{
    QxtSpanSlider *p = &qxt_p();
    int value = 0;
    bool no = false;
    bool up = false;
    const int min = p->minimum();
    const int max = p->maximum();
    const SpanHandle altControl = (mainControl == LowerHandle ? UpperHandle : LowerHandle);
    // Keeps the position setters used below from calling back into this method while tracking is
    // on.
    blockTracking = true;

    const bool targetUpper = (main && mainControl == UpperHandle) || (!main && altControl == UpperHandle);
    auto clamp = [&](int v) { return std::max(min, std::min(v, max)); };
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        value = clamp((targetUpper ? upper : lower) + p->singleStep());
        up = targetUpper;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        value = clamp((targetUpper ? upper : lower) - p->singleStep());
        up = targetUpper;
        break;
    case QAbstractSlider::SliderToMinimum:
        value = min;
        up = targetUpper;
        break;
    case QAbstractSlider::SliderToMaximum:
        value = max;
        up = targetUpper;
        break;
    case QAbstractSlider::SliderMove:
    case QAbstractSlider::SliderNoAction:
        no = true;
        break;
    default:
        qWarning("QxtSpanSliderPrivate::triggerAction: Unknown action");
        value = 0;
        up = false;
        break;
    }

    // NoCrossing lets the ends meet, while NoOverlapping keeps them one apart: with upper at 20, a
    // lower value of 25 becomes 20 or 19.
    if (!no && !up) {
        if (movement == QxtSpanSlider::NoCrossing)
            value = std::min(value, upper);
        else if (movement == QxtSpanSlider::NoOverlapping)
            value = std::min(value, upper - 1);
        if (movement == QxtSpanSlider::FreeMovement && value > upper) {
            swapControls();
            p->setUpperPosition(value);
        } else {
            p->setLowerPosition(value);
        }
    } else if (!no) {
        if (movement == QxtSpanSlider::NoCrossing)
            value = std::max(value, lower);
        else if (movement == QxtSpanSlider::NoOverlapping)
            value = std::max(value, lower + 1);
        if (movement == QxtSpanSlider::FreeMovement && value < lower) {
            swapControls();
            p->setLowerPosition(value);
        } else {
            p->setUpperPosition(value);
        }
    }

    blockTracking = false;
    // setSpan resets the position only of an end whose value changes, so upperPos normally
    // survives for the next line. From 10..30 with positions 15 and 35, the span becomes 15..30
    // and then 15..35.
    p->setLowerValue(lowerPos);
    p->setUpperValue(upperPos);
}

// Lets the pressed handle carry on as the opposite end in mid-drag. The positions are left to the
// caller. Afterwards lower can exceed upper until the next setSpan; lowerValue() and upperValue()
// hide that by taking the smaller and the larger.
void QxtSpanSliderPrivate::swapControls()
{
    std::swap(lower, upper);
    std::swap(lowerPressed, upperPressed);
    lastPressed = (lastPressed == LowerHandle ? UpperHandle : LowerHandle);
    mainControl = (mainControl == LowerHandle ? UpperHandle : LowerHandle);
}

// The arguments can be ignored because minimum() and maximum() already hold the new range when
// rangeChanged is emitted.
void QxtSpanSliderPrivate::updateRange(int, int)
{
    // Re-clamps the span into the new range.
    qxt_p().setSpan(lower, upper);
}

// Runs on sliderReleased. With tracking on, value and position already agree and nothing happens;
// with tracking off, the drag takes effect here.
void QxtSpanSliderPrivate::movePressedHandle()
{
    switch (lastPressed) {
    case LowerHandle:
        if (lowerPos != lower)
            triggerAction(QAbstractSlider::SliderMove, mainControl == LowerHandle);
        break;
    case UpperHandle:
        if (upperPos != upper)
            triggerAction(QAbstractSlider::SliderMove, mainControl == UpperHandle);
        break;
    default:
        break;
    }
}

QxtSpanSlider::QxtSpanSlider(QWidget *parent)
    : QSlider(parent)
    , d(new QxtSpanSliderPrivate)
{
    d->setPublic(this);
    connect(this, &QSlider::rangeChanged, d, &QxtSpanSliderPrivate::updateRange);
    connect(this, &QSlider::sliderReleased, d, &QxtSpanSliderPrivate::movePressedHandle);
}

QxtSpanSlider::~QxtSpanSlider()
{
    delete d;
}

QxtSpanSlider::HandleMovementMode QxtSpanSlider::handleMovementMode() const
{
    return d->movement;
}

// Governs later moves only. The present span is not adjusted and setSpan does not check the mode,
// so equal ends can exist under NoOverlapping.
void QxtSpanSlider::setHandleMovementMode(HandleMovementMode mode)
{
    d->movement = mode;
}

int QxtSpanSlider::lowerValue() const
{
    return std::min(d->lower, d->upper);
}

int QxtSpanSlider::upperValue() const
{
    return std::max(d->lower, d->upper);
}

int QxtSpanSlider::lowerPosition() const
{
    return d->lowerPos;
}

int QxtSpanSlider::upperPosition() const
{
    return d->upperPos;
}

void QxtSpanSlider::setLowerValue(int lower)
{
    setSpan(lower, d->upper);
}

void QxtSpanSlider::setUpperValue(int upper)
{
    setSpan(d->lower, upper);
}

// Accepts the ends in either order: with a span of 10..50, setLowerValue(80) gives 50..80 if the
// range allows it. Positions are overwritten without emitting position signals.
void QxtSpanSlider::setSpan(int lower, int upper)
{
    auto clamp = [this](int v) { return std::max(minimum(), std::min(v, maximum())); };
    const int low = clamp(std::min(lower, upper));
    const int upp = clamp(std::max(lower, upper));
    // Stops a slot that writes the same value back from causing an endless round of signals.
    if (low == d->lower && upp == d->upper)
        return;
    if (low != d->lower) {
        d->lower = low;
        d->lowerPos = low;
        // The upper end may still be the old one at this point; spanChanged comes after both are
        // stored.
        emit lowerValueChanged(low);
    }
    if (upp != d->upper) {
        d->upper = upp;
        d->upperPos = upp;
        emit upperValueChanged(upp);
    }
    emit spanChanged(d->lower, d->upper);
    update();
}

// The position is stored unclamped, since setSpan clamps it on commit. Its signal goes out before
// any value signal that results from it.
void QxtSpanSlider::setLowerPosition(int lower)
{
    if (d->lowerPos == lower)
        return;
    d->lowerPos = lower;
    if (!hasTracking())
        update();
    emit lowerPositionChanged(lower);
    if (hasTracking() && !d->blockTracking)
        d->triggerAction(SliderMove, d->mainControl == QxtSpanSliderPrivate::LowerHandle);
}

void QxtSpanSlider::setUpperPosition(int upper)
{
    if (d->upperPos == upper)
        return;
    d->upperPos = upper;
    if (!hasTracking())
        update();
    emit upperPositionChanged(upper);
    if (hasTracking() && !d->blockTracking)
        d->triggerAction(SliderMove, d->mainControl == QxtSpanSliderPrivate::UpperHandle);
}

void QxtSpanSlider::keyPressEvent(QKeyEvent *event)
{
    // The base class sees the key first, so its own value, separate from the handles, can step as
    // well.
    QSlider::keyPressEvent(event);
    bool main = true;
    int action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
        // Arrows along the slider's axis move the mainControl handle, arrows across it the other
        // one.
        main = orientation() == Qt::Horizontal;
        action = !invertedAppearance() ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_Right:
        main = orientation() == Qt::Horizontal;
        action = !invertedAppearance() ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Up:
        main = orientation() == Qt::Vertical;
        action = invertedControls() ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_Down:
        main = orientation() == Qt::Vertical;
        action = invertedControls() ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Home:
        // Comes out as the lower handle whichever one is main; End does the same for the upper
        // handle.
        main = d->mainControl == QxtSpanSliderPrivate::LowerHandle;
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        main = d->mainControl == QxtSpanSliderPrivate::UpperHandle;
        action = SliderToMaximum;
        break;
    default:
        event->ignore();
        return;
    }
    d->triggerAction(action, main);
}

void QxtSpanSlider::mousePressEvent(QMouseEvent *event)
{
    // A range of one value leaves nothing to drag, and the xor is non-zero when another button is
    // already held.
    if (minimum() == maximum() || (event->buttons() ^ event->button())) {
        event->ignore();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        d->spanDrag = true;
    // The upper handle wins where the two overlap, and the lower one is tested only after a miss,
    // so a press does not grab both.
    d->handleMousePress(event->pos(), d->upperPressed, d->upper, QxtSpanSliderPrivate::UpperHandle);
    if (d->upperPressed != QStyle::SC_SliderHandle && !singleHandle)
        d->handleMousePress(event->pos(), d->lowerPressed, d->lower, QxtSpanSliderPrivate::LowerHandle);
    d->firstMovement = true;
    event->accept();
}

void QxtSpanSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (d->lowerPressed != QStyle::SC_SliderHandle && d->upperPressed != QStyle::SC_SliderHandle) {
        event->ignore();
        return;
    }
    QStyleOptionSlider opt;
    d->initStyleOption(&opt);
    const int m = style()->pixelMetric(QStyle::PM_MaximumDragDistance, &opt, this);
    int newPosition = d->pixelPosToRangeValue(d->pick(event->pos()) - d->offset);
    // A negative distance means the style sets no limit. Otherwise a cursor more than m pixels
    // outside the widget puts the handle back to its value at the press.
    if (m >= 0) {
        const QRect r = rect().adjusted(-m, -m, m, m);
        if (!r.contains(event->pos()))
            newPosition = d->position;
    }

    if (d->firstMovement) {
        // With both ends at 20, the press took the upper handle. If the drag goes to 15, the roles
        // are swapped so that the lower end moves and the span becomes 15..20; going up needs no
        // swap.
        if (d->lower == d->upper) {
            if (newPosition < lowerValue()) {
                d->swapControls();
                d->firstMovement = false;
            }
        } else {
            d->firstMovement = false;
        }
    }

    if (d->lowerPressed == QStyle::SC_SliderHandle) {
        if (d->movement == NoCrossing) {
            newPosition = std::min(newPosition, upperValue());
        } else if (d->movement == NoOverlapping) {
            if (!d->spanDrag) {
                newPosition = std::min(newPosition, upperValue() - 1);
            } else {
                // Moves the whole span at constant width. From 10..30 in a range up to 100, a move
                // to 15 puts the upper end at 35, and the lower end stops at 80, where the upper
                // one reaches the maximum.
                const int width = d->upperPos - d->lowerPos;
                newPosition = std::min(newPosition, upperValue() - 1);
                newPosition = std::min(newPosition, maximum() - width);
                setUpperPosition(newPosition + width);
            }
        }
        if (d->movement == FreeMovement && newPosition > d->upper) {
            // With tracking on, dragging the lower end of 10..20 to 25 first brings it to 20, then
            // swaps the roles, and the held handle goes on as the upper end, giving 20..25.
            setLowerPosition(upperValue());
            d->swapControls();
            setUpperPosition(newPosition);
        } else {
            setLowerPosition(newPosition);
        }
    } else if (d->upperPressed == QStyle::SC_SliderHandle) {
        if (d->movement == NoCrossing) {
            newPosition = std::max(newPosition, lowerValue());
        } else if (d->movement == NoOverlapping) {
            if (!d->spanDrag) {
                newPosition = std::max(newPosition, lowerValue() + 1);
            } else {
                const int width = d->upperPos - d->lowerPos;
                newPosition = std::max(newPosition, lowerValue() + 1);
                newPosition = std::max(newPosition, minimum() + width);
                setLowerPosition(newPosition - width);
            }
        }
        if (d->movement == FreeMovement && newPosition < d->lower) {
            setUpperPosition(lowerValue());
            d->swapControls();
            setLowerPosition(newPosition);
        } else {
            setUpperPosition(newPosition);
        }
    }
    event->accept();
}

void QxtSpanSlider::mouseReleaseEvent(QMouseEvent *event)
{
    d->spanDrag = false;
    QSlider::mouseReleaseEvent(event);
    // Emits sliderReleased if a handle was held, which runs movePressedHandle and commits a drag
    // made with tracking off.
    setSliderDown(false);
    d->lowerPressed = QStyle::SC_None;
    d->upperPressed = QStyle::SC_None;
    update();
}

void QxtSpanSlider::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);

    // Groove only; tick marks are never drawn.
    QStyleOptionSlider opt;
    d->initStyleOption(&opt);
    // Zeroed so that the groove is drawn without regard to either handle.
    opt.sliderValue = 0;
    opt.sliderPosition = 0;
    opt.subControls = QStyle::SC_SliderGroove;
    painter.drawComplexControl(QStyle::CC_Slider, opt);

    opt.sliderPosition = d->lowerPos;
    const QRect lr = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const int lrv = d->pick(lr.center());
    opt.sliderPosition = d->upperPos;
    const QRect ur = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const int urv = d->pick(ur.center());

    // On a vertical slider with its maximum at the top, the upper handle has the smaller y, so the
    // pixels are sorted before the rectangle is built.
    const int minv = std::min(lrv, urv);
    const int maxv = std::max(lrv, urv);
    const QPoint c = QRect(lr.center(), ur.center()).center();
    QRect spanRect;
    if (orientation() == Qt::Horizontal)
        spanRect = QRect(QPoint(minv, c.y() - 2), QPoint(maxv, c.y() + 1));
    else
        spanRect = QRect(QPoint(c.x() - 2, minv), QPoint(c.x() + 1, maxv));
    if (!singleHandle)
        d->drawSpan(&painter, spanRect);

    // The lower handle last, on top where they overlap.
    d->drawHandle(&painter, QxtSpanSliderPrivate::UpperHandle);
    if (!singleHandle)
        d->drawHandle(&painter, QxtSpanSliderPrivate::LowerHandle);
}

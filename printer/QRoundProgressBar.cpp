/*
 * Draws a round progress display with a text in its middle. The setters keep the minimum no
 * greater than the maximum and the value between them, then ask for a repaint. paintEvent turns
 * the value into an angle and paints background, ring, value arc, inner disc and label, in that
 * order, into an image that is then copied to the widget. The ring style decides which of these
 * layers appear and how.
 */
#include "printer/QRoundProgressBar.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

QRoundProgressBar::QRoundProgressBar(QWidget *parent)
    : QWidget(parent)
{
}

QSize QRoundProgressBar::minimumSizeHint() const
{
    return QSize(32, 32);
}

int QRoundProgressBar::heightForWidth(int width) const
{
    return width;
}

// A layout asks this first and heightForWidth afterwards; together they request a square.
bool QRoundProgressBar::hasHeightForWidth() const
{
    return true;
}

// std::clamp needs its lower bound not to exceed the upper one, so the range setters put the two
// in order before calling this.
void QRoundProgressBar::clampValue()
{
    m_value = std::clamp(m_value, m_minimum, m_maximum);
}

void QRoundProgressBar::setRange(double min, double max)
{
    // The arguments may come in either order: (10, 0) gives the range 0 to 10.
    m_minimum = std::min(min, max);
    m_maximum = std::max(min, max);
    clampValue();
    update();
}

void QRoundProgressBar::setMinimum(double min)
{
    // A minimum above the maximum becomes the new maximum, and the old maximum the new minimum.
    // With 0 to 100 and a value of 40, setMinimum(150) gives 100 to 150 and lifts the value to
    // 100.
    if (min > m_maximum) {
        m_minimum = m_maximum;
        m_maximum = min;
    } else {
        m_minimum = min;
    }
    clampValue();
    update();
}

void QRoundProgressBar::setMaximum(double max)
{
    // The mirror case of setMinimum: with 0 to 100 and a value of 40, setMaximum(-20) gives -20 to
    // 0 and lowers the value to 0.
    if (m_minimum > max) {
        m_maximum = m_minimum;
        m_minimum = max;
    } else {
        m_maximum = max;
    }
    clampValue();
    update();
}

void QRoundProgressBar::setValue(double val)
{
    const double clamped = std::clamp(val, m_minimum, m_maximum);
    // Compares the clamped value too, so repeated values beyond the end cause no repaint: at 100
    // of 0 to 100, setValue(120) changes nothing.
    if (val == m_value || clamped == m_value)
        return;
    m_value = clamped;
    update();
}

void QRoundProgressBar::setValue(int val)
{
    setValue(double(val));
}

void QRoundProgressBar::setRingStyle(int style)
{
    if (style == m_ringStyle)
        return;
    m_ringStyle = style;
    update();
}

void QRoundProgressBar::setRimPenWidth(double width)
{
    if (width == m_rimPenWidth)
        return;
    m_rimPenWidth = width;
    update();
}

void QRoundProgressBar::setArcPenWidth(double width)
{
    if (width == m_arcPenWidth)
        return;
    m_arcPenWidth = width;
    update();
}

void QRoundProgressBar::setDecimalPlaces(int count)
{
    // A negative count is ignored and the former one kept.
    if (count < 0 || count == m_decimalPlaces)
        return;
    m_decimalPlaces = count;
    // The flags do not depend on the decimals; the call is made for the repaint it ends with.
    updateLabelFlags();
}

void QRoundProgressBar::setLabelFormat(const QString &format)
{
    if (format == m_labelFormat)
        return;
    m_labelFormat = format;
    updateLabelFlags();
}

// Records which placeholders the format holds, so that labelText computes only those. It must run
// after each change of the format, or new placeholders would be shown literally.
void QRoundProgressBar::updateLabelFlags()
{
    m_labelFlags = 0;
    if (m_labelFormat.contains(QLatin1String("%v")))
        m_labelFlags |= LabelValue;
    if (m_labelFormat.contains(QLatin1String("%p")))
        m_labelFlags |= LabelPercent;
    if (m_labelFormat.contains(QLatin1String("%m")))
        m_labelFlags |= LabelMax;
    update();
}

// The share of the range the value covers; a range without width has none.
double QRoundProgressBar::arcLength() const
{
    const double span = m_maximum - m_minimum;
    if (span <= 0)
        return 0;
    // Degrees of a full circle: 50 in a range of 0 to 200 gives 90.
    return 360.0 * (m_value - m_minimum) / span;
}

int QRoundProgressBar::labelPixelSize(double innerSize) const
{
    // The factor in hundredths, so that exact products are not lost to rounding.
    int hundredths = 35 - 8 * m_decimalPlaces;
    // The factor is 35, 27, 19 and 11 for 0 to 3 decimals and stays at 5 from 4 decimals on, so
    // longer numbers get smaller digits. An inner size of 150 with one decimal gives 40.5, cut to
    // 40 pixels.
    if (hundredths <= 5)
        hundredths = 5;
    return int(innerSize * hundredths / 100.0);
}

void QRoundProgressBar::paintEvent(QPaintEvent *)
{
    const double side = std::min(width(), height());
    const QRectF outer(6, 10, side - 20, side - 20);

    const int pixels = int(side);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Has to be the first layer, because a new QImage starts with undefined pixels.
    fillBackground(painter, image.rect());
    drawRing(painter, outer);
    drawValueArc(painter, outer, m_value, arcLength());
    QRectF inner;
    double innerSize = 0;
    innerDiscRect(outer, side, inner, innerSize);
    // Drawn after the value arc so that it covers the middle of the sector and leaves a ring, and
    // before the label, which it would otherwise hide.
    drawInnerDisc(painter, inner);
    drawLabel(painter, inner, innerSize, m_value);
    painter.end();

    QPainter widgetPainter(this);
    widgetPainter.fillRect(outer, palette().window());
    widgetPainter.drawImage(0, 0, image);
}

void QRoundProgressBar::fillBackground(QPainter &painter, const QRectF &rect)
{
    painter.fillRect(rect, palette().window());
}

void QRoundProgressBar::drawRing(QPainter &painter, const QRectF &rect)
{
    switch (m_ringStyle) {
    case RingStyleDisc:
        painter.setPen(QPen(palette().shadow().color(), m_rimPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(palette().base());
        painter.drawEllipse(rect);
        break;
    case RingStyleSector:
        painter.setPen(QPen(palette().base().color(), m_rimPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(palette().base());
        painter.drawEllipse(rect);
        break;
    case RingStyleArc: {
        painter.setPen(QPen(palette().base().color(), m_rimPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its line, so half its width would fall outside the rectangle. Moving
        // the circle in by that half, 5 pixels for a width of 10, keeps the stroke within it.
        const double h = m_rimPenWidth / 2;
        painter.drawEllipse(rect.adjusted(h, h, -h, -h));
        break;
    }
    // Other style numbers draw no ring, though drawValueArc still draws a sector for them.
    default:
        break;
    }
}

void QRoundProgressBar::drawValueArc(QPainter &painter, const QRectF &rect, double value, double arcLength)
{
    // Without this return a sector of no width would still show as a line, since its outline is
    // stroked as well.
    if (value == m_minimum || arcLength == 0)
        return;
    if (m_ringStyle == RingStyleArc) {
        painter.setPen(QPen(palette().highlight().color(), m_arcPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        // The ring's centre line lies m_rimPenWidth / 2 inside the rectangle, so the arc runs 5
        // pixels further out than it.
        const double inset = m_rimPenWidth / 2 - 5;
        // drawArc counts in sixteenths of a degree and a negative span runs clockwise: 90 degrees
        // become -1440. arcTo below takes whole degrees instead.
        painter.drawArc(rect.adjusted(inset, inset, -inset, -inset), int(m_startAngle * 16), int(-arcLength * 16));
        return;
    }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Starting at the centre makes arcTo add the first straight edge by itself; the final lineTo
    // adds the second and closes the sector.
    path.moveTo(rect.center());
    path.arcTo(rect, m_startAngle, -arcLength);
    path.lineTo(rect.center());
    painter.setBrush(palette().highlight());
    painter.setPen(QPen(palette().shadow().color(), m_arcPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(path);
}

void QRoundProgressBar::innerDiscRect(const QRectF &, double side, QRectF &innerRect, double &innerSize)
{
    // For a side of 200, the arc style with a rim of 20 gives 180 and an offset of 10, while the
    // other styles give 150 and an offset of 25.
    innerSize = m_ringStyle == RingStyleArc ? side - m_rimPenWidth : side * 0.75;
    const double d = (side - innerSize) / 2;
    innerRect = QRectF(d, d, innerSize, innerSize);
}

void QRoundProgressBar::drawInnerDisc(QPainter &painter, const QRectF &innerRect)
{
    if (m_ringStyle != RingStyleDisc)
        return;
    // Only the brush is set, so the outline uses the pen left behind by drawValueArc, or by
    // drawRing when there was no arc to draw.
    painter.setBrush(palette().alternateBase());
    painter.drawEllipse(innerRect);
}

void QRoundProgressBar::drawLabel(QPainter &painter, const QRectF &innerRect, double innerSize, double value)
{
    if (m_labelFormat.isEmpty())
        return;
    QFont font(QStringLiteral("Calibri"));
    font.setBold(true);
    // setPixelSize accepts only sizes above zero, and on a tiny widget labelPixelSize can round
    // down to 0.
    font.setPixelSize(std::max(1, labelPixelSize(innerSize)));
    painter.setFont(font);
    painter.setPen(palette().text().color());
    painter.drawText(innerRect, Qt::AlignCenter, labelText(value));
}

QString QRoundProgressBar::labelText(double value) const
{
    QString text = m_labelFormat;
    const double span = m_maximum - m_minimum;
    if (m_labelFlags & LabelValue)
        text.replace(QLatin1String("%v"), QString::number(value, 'f', m_decimalPlaces));
    if (m_labelFlags & LabelPercent) {
        // A range without width counts as 0 percent, which avoids dividing by zero. With 50 in 0
        // to 200 and one decimal, "%p%" becomes "25.0%", the last sign being plain text of the
        // format.
        const double percent = span > 0 ? (value - m_minimum) / span * 100 : 0;
        text.replace(QLatin1String("%p"), QString::number(percent, 'f', m_decimalPlaces));
    }
    if (m_labelFlags & LabelMax)
        text.replace(QLatin1String("%m"), QString::number(span + 1, 'f', m_decimalPlaces));
    return text;
}

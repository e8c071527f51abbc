#include "app/overlays/shadow.h"

#include <QImage>
#include <QPainter>

// Qt's own blur, exported by QtWidgets for effects like this one.
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter *p, QImage &blurImage, qreal radius, bool quality,
                                          bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

shadow::shadow(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void shadow::setDistance(double value)
{
    m_distance = value;
    updateBoundingRect();
}

void shadow::setBlurRadius(double value)
{
    m_blurRadius = value;
    updateBoundingRect();
}

QRectF shadow::boundingRectFor(const QRectF &rect) const
{
    const qreal grow = m_distance + m_blurRadius;
    return rect.united(rect.adjusted(-grow, -grow, grow, grow));
}

void shadow::draw(QPainter *painter)
{
    if (m_distance + m_blurRadius <= 0) {
        drawSource(painter);
        return;
    }
    // The pixmap is taken in the widget's own coordinates and drawn through
    // the painter's transform as it stands. Where the widget lies on the
    // device is not all in the world transform: children of an OpenGL view
    // are painted through a redirection to the window, and a pixmap placed in
    // device coordinates with the world transform reset lands off the widget,
    // outside the area being repainted.
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    const qreal ratio = source.devicePixelRatioF();
    const int grow = qRound(m_distance * ratio);

    const QSize size(source.width() + 2 * grow, source.height() + 2 * grow);
    QImage silhouette(size, QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        QPainter inner(&silhouette);
        inner.setCompositionMode(QPainter::CompositionMode_Source);
        QPixmap plain = source;
        plain.setDevicePixelRatio(1);
        inner.drawPixmap(QPoint(-grow, -grow), plain.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    QImage blurred(size, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    {
        QPainter blurPainter(&blurred);
        qt_blurImage(&blurPainter, silhouette, m_blurRadius * ratio, false, true);
    }
    {
        QPainter tint(&blurred);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(blurred.rect(), m_color);
    }
    blurred.setDevicePixelRatio(ratio);
    painter->drawImage(offset, blurred);
    painter->drawPixmap(offset, source);
}

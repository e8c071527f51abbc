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
    // The pixmap and its offset are taken in device coordinates because the
    // painter draws with its world transform reset: the widget's own place in
    // the window lives in that transform, and logical coordinates would put
    // the panel at the window's corner, outside the area being repainted.
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    const QTransform saved = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    const QSize size(source.width() + int(2 * m_distance), source.height() + int(2 * m_distance));
    QImage silhouette(size, QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        QPainter inner(&silhouette);
        inner.setCompositionMode(QPainter::CompositionMode_Source);
        inner.drawPixmap(QPointF(-m_distance, -m_distance),
                         source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    QImage blurred(size, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    {
        QPainter blurPainter(&blurred);
        qt_blurImage(&blurPainter, silhouette, m_blurRadius, false, true);
    }
    {
        QPainter tint(&blurred);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(blurred.rect(), m_color);
    }
    painter->drawImage(offset, blurred);
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(saved);
}

/*
 * Draws label text shortened to the current width and lets a layout shrink the label to the width
 * of three dots; with Qt::ElideNone both overrides fall back to QLabel.
 */
#include "preview/ElidedLabel.h"

#include <QPainter>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
}

QSize ElidedLabel::minimumSizeHint() const
{
    if (mode == Qt::ElideNone)
        return QLabel::minimumSizeHint();
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(QStringLiteral("...")), metrics.height());
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    if (mode == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    // Only the frame is painted by the base class; QLabel::paintEvent would also draw the full
    // text beneath the shortened one.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), mode, area.width());
    painter.drawText(area, int(alignment()), shown);
}

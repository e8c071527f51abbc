/*
 * Paints the caption turned a quarter anticlockwise, starting 80 pixels down and running upwards.
 */
#include "tools/myLabel.h"

#include <QPainter>

void myLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::darkGray);
    painter.setFont(QFont(QStringLiteral("Calibri"), 14));
    painter.rotate(-90);
    painter.drawText(QRect(-80, 0, 300, 300), Qt::AlignLeft, m_caption);
}

#pragma once

#include <QColor>
#include <QGraphicsEffect>

// A soft drop shadow around a floating panel: the panel's silhouette, grown
// by `distance` on every side, blurred and tinted, drawn under the panel.
class shadow : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit shadow(QObject *parent = nullptr);

    QRectF boundingRectFor(const QRectF &rect) const override;

    void setDistance(double value);
    double distance() const { return m_distance; }
    void setBlurRadius(double value);
    double blurRadius() const { return m_blurRadius; }
    void setColor(const QColor &value) { m_color = value; }
    QColor color() const { return m_color; }

protected:
    void draw(QPainter *painter) override;

private:
    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};

#pragma once

#include <QWidget>

class QPainter;

// A square ring that shows a value within a range: a filled ring with an inner
// disc, a pie sector, or a thin circle with the value as an arc, and the value
// as text in the middle. Colours come from the palette (Window, Shadow, Base,
// Highlight, AlternateBase, Text).
class QRoundProgressBar : public QWidget
{
    Q_OBJECT

public:
    enum RingStyle { RingStyleDisc = 0, RingStyleSector = 1, RingStyleArc = 2 };
    enum LabelFlag { LabelValue = 1, LabelPercent = 2, LabelMax = 4 };

    explicit QRoundProgressBar(QWidget *parent = nullptr);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double value() const { return m_value; }
    double startAngle() const { return m_startAngle; }
    int ringStyle() const { return m_ringStyle; }
    double rimPenWidth() const { return m_rimPenWidth; }
    double arcPenWidth() const { return m_arcPenWidth; }
    QString labelFormat() const { return m_labelFormat; }
    int decimalPlaces() const { return m_decimalPlaces; }
    int labelFlags() const { return m_labelFlags; }

    void setRingStyle(int style);
    void setRimPenWidth(double width);
    void setArcPenWidth(double width);
    void setDecimalPlaces(int count);
    void setLabelFormat(const QString &format);

    // Degrees of the value arc: the value's share of the range, 0 for an empty range.
    double arcLength() const;
    // Pixel size of the centre text for an inner disc of the given size.
    int labelPixelSize(double innerSize) const;
    // The centre text for a value.
    virtual QString labelText(double value) const;

    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

public slots:
    void setRange(double min, double max);
    void setMinimum(double min);
    void setMaximum(double max);
    void setValue(double val);
    void setValue(int val);

protected:
    void paintEvent(QPaintEvent *event) override;
    virtual void fillBackground(QPainter &painter, const QRectF &rect);
    virtual void drawRing(QPainter &painter, const QRectF &rect);
    virtual void drawValueArc(QPainter &painter, const QRectF &rect, double value, double arcLength);
    virtual void innerDiscRect(const QRectF &outerRect, double side, QRectF &innerRect, double &innerSize);
    virtual void drawInnerDisc(QPainter &painter, const QRectF &innerRect);
    virtual void drawLabel(QPainter &painter, const QRectF &innerRect, double innerSize, double value);
    virtual void updateLabelFlags();

private:
    void clampValue();

    double m_minimum = 0;
    double m_maximum = 100;
    double m_value = 25;
    double m_startAngle = 90;
    int m_ringStyle = RingStyleDisc;
    double m_rimPenWidth = 1.0;
    double m_arcPenWidth = 1.0;
    QString m_labelFormat = QStringLiteral("%p%");
    int m_decimalPlaces = 1;
    int m_labelFlags = LabelPercent;
};

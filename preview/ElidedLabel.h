#pragma once

#include <QLabel>

// A label that shortens its text with an ellipsis to fit its width. The mode
// is a property, so style sheets set it: qproperty-elidedText:'Qt::ElideRight';
class ElidedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(Qt::TextElideMode elidedText READ elidedText WRITE setElidedText)

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    Qt::TextElideMode elidedText() const { return mode; }
    // Stores the mode only; the caller repaints when it needs to.
    void setElidedText(Qt::TextElideMode elideMode) { mode = elideMode; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::TextElideMode mode = Qt::ElideNone;
};

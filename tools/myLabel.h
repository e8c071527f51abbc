#pragma once

#include <QLabel>
#include <QString>

// The object list's vertical caption: its text drawn upwards.
class myLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
    void setCaption(const QString &text)
    {
        m_caption = text;
        update();
    }
    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};

#pragma once

#include <QObject>
#include <QVector3D>

// Draws the tool-position marker in the toolpath preview.
class ToolDrawer : public QObject
{
    Q_OBJECT

public:
    explicit ToolDrawer(QObject *parent = nullptr);

    void setToolPosition(const QVector3D &position) { m_toolPosition = position; }
    QVector3D toolPosition() const { return m_toolPosition; }

private:
    QVector3D m_toolPosition;
};

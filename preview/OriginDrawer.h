#pragma once

#include <QObject>

// Draws the origin axes in the toolpath preview.
class OriginDrawer : public QObject
{
    Q_OBJECT

public:
    explicit OriginDrawer(QObject *parent = nullptr);
};

#pragma once

#include <QWidget>

// The printer dashboard: status, temperatures, progress and print control.
class VidIdodUzeziR : public QWidget
{
    Q_OBJECT

public:
    explicit VidIdodUzeziR(QWidget *parent = nullptr);
};

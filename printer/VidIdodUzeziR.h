#pragma once

#include <QWidget>

// The printer dashboard: status, temperatures, progress and print control.
class VidIdodUzeziR : public QWidget
{
    Q_OBJECT

public:
    explicit VidIdodUzeziR(QWidget *parent = nullptr);
    // Cleared while another status pass runs, so a tick does not apply its result.
    bool refreshEnabled = true;
};

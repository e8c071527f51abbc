#pragma once

#include <QThread>

// Runs one printer discovery pass of the printer-control library off the GUI
// thread.
class ListenThread_UDP : public QThread
{
    Q_OBJECT

public:
    explicit ListenThread_UDP(QObject *parent = nullptr);

protected:
    void run() override;
};

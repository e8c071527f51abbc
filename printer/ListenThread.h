#pragma once

#include <QThread>
#include <atomic>

// Asks the printer-control library for one status pass of the connected
// printer, off the GUI thread.
class ListenThread : public QThread
{
    Q_OBJECT

public:
    explicit ListenThread(QObject *parent = nullptr);
    bool isDone() const { return m_done.load(); }

protected:
    void run() override;

private:
    std::atomic<bool> m_done {false};
};

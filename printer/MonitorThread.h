#pragma once

#include <QString>
#include <QThread>

// Fetches one camera picture from the selected printer into path.
class MonitorThread : public QThread
{
public:
    QString path;

protected:
    void run() override;
};

#pragma once

#include <QString>
#include <QWidget>

// The job queue of a print-server printer. Only its entry points exist yet; it shows its
// title and a BACK button.
class PrintQueue : public QWidget
{
    Q_OBJECT

public:
    explicit PrintQueue(QWidget *parent = nullptr);
    void RefreshList(int mode);
    int lastRefreshMode = -1;

signals:
    void leavePrintQueue();
};

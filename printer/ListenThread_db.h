#pragma once

#include <QString>
#include <QThread>

// The dashboard's poll worker: one status pass of the selected printer (with
// the print-server job query first for the print-server models), off the GUI
// thread.
class ListenThread_db : public QThread
{
    Q_OBJECT

public:
    explicit ListenThread_db(QObject *parent = nullptr);

    QString modelCode;   // the selected printer's model code

protected:
    void run() override;
};

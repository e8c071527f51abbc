#pragma once

#include "records/PrintJobParameters.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>

// The library's scheduler: the discovery pass and the two status polls, run
// once on the caller's thread or periodically on three worker threads, the
// selection of a printer and the host callback.
class VEKmain : public QObject
{
    Q_OBJECT

public:
    // Called after every discovery pass with the printer list as JSON text.
    using HostCallback = void (*)(const char *printerListJson);

    static VEKmain &instance();
    ~VEKmain() override;

    void setReceivePrinterListCallBack(HostCallback callback);

    int startScheduledDiscovery(int ms);
    void stopScheduledDiscovery();
    bool isScheduledDiscovering();
    int startScheduledListener(int ms);
    void stopScheduledListener();
    bool isScheduledListening();
    bool isSerialTimering();
    bool isWifiTimering();
    void stopSerialTimer();
    void stopWifiTimer();
    // Stops the three timers; their threads keep running.
    void stopAllTimers();

    int openWithIP4(const QString &ip, const QString &port);
    int openWithSerialPort(const QString &port);
    void sendQueryCommand(const QString &command);
    int getCameraPhoto(const QString &path);
    void closePortAndWifi();

    int passCount() const;

    // The printer-information, printer-list and wireless-network-list
    // documents as compact JSON text (UTF-8), for the information exports.
    QByteArray getPrinterInfoJson() const;
    QByteArray getPrinterListJson() const;
    QByteArray getWirelessApListJson() const;

    // The print-parameter record of a print just sent (see PrintParameterRecord).
    void savePrintParameterLog(PrintJobParameters job, const QString &printFilePath);
    // The logged-in user's e-mail, or empty text.
    static QString readUserInfo();

public slots:
    void gSerialListener(const QString &command);
    void gDiscoveryVoid();
    void gWifiListener(const QString &command);

private:
    // One periodic job: its worker thread and the timer living on it.
    struct Periodic
    {
        QThread *thread = nullptr;
        QPointer<QTimer> timer;
        bool active = false;
    };

    VEKmain();
    void startPeriodic(Periodic &job, int intervalMs, std::function<void()> work);
    void stopTimer(Periodic &job);
    void endThread(Periodic &job);
    bool threadRuns(const Periodic &job);
    static void ensureCoreApplication();

    HostCallback m_callback = nullptr;
    mutable QMutex m_jobsLock;
    Periodic m_discovery;
    Periodic m_wifiPoll;
    Periodic m_serialPoll;
    std::atomic<int> m_passes {0};
};

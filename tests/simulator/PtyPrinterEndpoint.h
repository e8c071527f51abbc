#pragma once

#include <QObject>
#include <QString>
#include <memory>

class ExchangeSession;
class QSocketNotifier;
class SimulatedPrinter;

// The printer's USB serial side: a pseudo-terminal whose other end the
// library opens as a serial port. Faults apply per command.
class PtyPrinterEndpoint : public QObject
{
    Q_OBJECT

public:
    explicit PtyPrinterEndpoint(SimulatedPrinter &printer, QObject *parent = nullptr);
    ~PtyPrinterEndpoint() override;

    // Opens the terminal pair; with a link path, also a symbolic link to the port.
    bool open(const QString &linkPath = QString());
    QString portPath() const { return m_portPath; }
    QString errorString() const { return m_error; }

private:
    void readCommands();
    void hangUp();

    SimulatedPrinter &m_printer;
    int m_master = -1;
    int m_heldPort = -1;   // keeps the port side alive between the library's opens
    QString m_portPath;
    QString m_linkPath;
    QString m_error;
    QSocketNotifier *m_notifier = nullptr;
    ExchangeSession *m_session = nullptr;
};

// Uploads 50 MB to the printer simulator and reports MB/s beside a raw
// loopback copy of the same bytes made in the same run. Talks to loopback
// and a pseudo-terminal only (build.sh runs it in a private network).

#include "SimulatorRig.h"

#include "controller/transport/BlockTransfer.h"
#include "controller/transport/SerialPortCatalog.h"
#include "controller/transport/VEKserial.h"
#include "controller/transport/VEKwifi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

constexpr int kSize = 50 * 1024 * 1024;

// Fills the buffer from a linear congruential generator with a fixed seed, so each run sends the
// same bytes. The 32-bit state wraps on overflow, which the generator relies on.
QByteArray payload()
{
    QByteArray data(kSize, '\0');
    quint32 state = 0x12345678u;
    for (char &c : data) {
        state = state * 1664525u + 1013904223u;
        // The top byte is used because the low bits of such a generator repeat quickly; the lowest
        // one merely alternates.
        c = char(state >> 24);
    }
    return data;
}

// Counts a megabyte as 1024 * 1024 bytes: 52428800 bytes in 500 ms give 100. A time of zero or
// less gives 0, which also covers the -1 of a failed raw copy.
double megabytesPerSecond(qint64 bytes, qint64 ms)
{
    return ms > 0 ? double(bytes) / (1024.0 * 1024.0) / (double(ms) / 1000.0) : 0.0;
}

// A plain TCP copy over loopback: the ceiling the protocol is measured against.
qint64 rawLoopbackCopyMs(const QByteArray &data)
{
    QTcpServer server;
    // Port 0 lets the system pick a free port, so the number can be read only after listening.
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    QThread sender;
    // With no receiver object given, the lambda runs in the new thread, which emits the signal.
    // The socket is created inside it and so belongs to that thread, while this one reads.
    QObject::connect(&sender, &QThread::started, [&] {
        QTcpSocket out;
        out.connectToHost(QHostAddress::LocalHost, port);
        out.waitForConnected(5000);
        out.write(data);
        // write() only queues the bytes; the waits push them out, as no event loop runs during the
        // lambda. A wait that fails or times out ends the loop.
        while (out.bytesToWrite() > 0 && out.waitForBytesWritten(5000)) {
        }
        out.disconnectFromHost();
        // With nothing left to send, the socket may already be closed, and then there is no
        // disconnection to wait for.
        if (out.state() != QAbstractSocket::UnconnectedState)
            out.waitForDisconnected(5000);
        // Ends the thread's event loop; without it the wait() below would not return.
        sender.quit();
    });
    QElapsedTimer timer;
    timer.start();
    sender.start();
    server.waitForNewConnection(5000);
    QTcpSocket *in = server.nextPendingConnection();
    qint64 received = 0;
    // Stops at the full size, or when no data arrives for five seconds; a null socket means that
    // no connection came.
    while (received < data.size() && in && in->waitForReadyRead(5000))
        received += in->readAll().size();
    const qint64 elapsed = timer.elapsed();
    // The lambda uses data and port by reference, so the thread must end before this function
    // returns. The time is already taken.
    sender.wait();
    return received == data.size() ? elapsed : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.3w"));
    const QByteArray data = payload();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return 1;
    // Closing flushes the buffered bytes, so the uploads find the whole file.
    file.close();

    SimulatorRig rig;
    PrinterIdentity identity;
    identity.address = QStringLiteral("127.0.0.1");
    SimulatedPrinter &network = rig.addNetworkPrinter(identity);
    QString tty;
    SimulatedPrinter &serial = rig.addSerialPrinter(&tty);
    reruz::SerialPortCatalog::addTestPort({tty, QStringLiteral("bench"), 0, 0});

    int progress = 0;
    bool connected = true;
    QElapsedTimer timer;
    timer.start();
    const int tcpResult = VEKwifi().sendFile(identity.address, QString::number(network.identity().commandPort), path,
                                             &progress, &connected);
    const qint64 tcpMs = timer.elapsed();
    // The emptiness test must come before last(), which needs a non-empty list. The received bytes
    // are compared in full, not just the result code.
    const bool tcpIntact = tcpResult == 0 && !network.uploads().isEmpty() && network.uploads().last().data == data;

    timer.restart();
    const int serialResult = VEKserial().send_File_to_Print(tty, path, &progress, &connected);
    const qint64 serialMs = timer.elapsed();
    // Comes after serialMs is read, so the pause does not lower the serial rate.
    QThread::msleep(200);
    const bool serialIntact = serialResult == 0 && !serial.uploads().isEmpty() && serial.uploads().last().data == data;

    const qint64 rawMs = rawLoopbackCopyMs(data);

    // Each upload ends with the watch while the printer writes the file;
    // the rates are those of the transfer before it.
    const qint64 watchMs = reruz::UploadEnding::kFileWriteMs;
    std::printf("printer upload, 50 MB in 8192-byte blocks, each followed by the %lld ms watch\n",
                static_cast<long long>(watchMs));
    std::printf("  TCP upload:          %8.1f MB/s  (%lld ms, %s)\n", megabytesPerSecond(kSize, tcpMs - watchMs),
                static_cast<long long>(tcpMs - watchMs), tcpIntact ? "intact" : "FAILED");
    std::printf("  pseudo-terminal:     %8.1f MB/s  (%lld ms, %s)\n",
                megabytesPerSecond(kSize, serialMs - watchMs), static_cast<long long>(serialMs - watchMs),
                serialIntact ? "intact" : "FAILED");
    std::printf("  raw loopback copy:   %8.1f MB/s  (%lld ms)\n", megabytesPerSecond(kSize, rawMs),
                static_cast<long long>(rawMs));
    return tcpIntact && serialIntact && rawMs >= 0 ? 0 : 1;
}

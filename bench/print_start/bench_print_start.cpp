// PRINT in the main window for a 50 MB print file, sent to a simulated
// printer over loopback, timed from the press to the file sent, beside the
// library's printFile alone on the same file in the same run (best of
// three each, alternating). Target: PRINT within 1.2x of printFile.
// Runs in a network namespace of its own: nothing leaves the machine.
#include "../common/BenchHome.h"
#include "PrivateTestNetwork.h"
#include "SimulatorRig.h"

#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "modelio/crypto/CryptoLibrary.h"
#include "printer/PrinterInfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

// The same address is added to the private network, given to the simulated printer and looked up
// in the printer list, so all three uses must stay in step.
const QString kPrinterAddress = QStringLiteral("10.213.7.41");
// A lower bound: the size is tested before each line is written, so the G-code can end up to one
// line past 52,428,800 bytes.
constexpr qint64 kPlainSize = 50LL * 1024 * 1024;

// 50 MB of G-code for the printer the window has chosen, sealed as the
// slicing run seals it.
bool writePrintFile(const QString &folder, const QString &sealed)
{
    const QString plain = folder + QStringLiteral("/bench.gcode");
    QFile file(plain);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("; machine = ts1MW0C000\n");
    // For i = 203 the line is "G1 X3.3 Y21.0 E2.5375": the positions wrap round, while E grows by
    // 0.0125 a line.
    for (qint64 i = 0; file.size() < kPlainSize; ++i)
        file.write(QStringLiteral("G1 X%1.%2 Y%3.%4 E%5\n")
                       .arg(i % 200)
                       .arg(i % 10)
                       .arg((i * 7) % 200)
                       .arg(i % 7)
                       .arg(double(i) * 0.0125, 0, 'f', 4)
                       .toLatin1());
    // The encryption opens the file by its path, so buffered lines must be on disk first.
    file.close();
    const CryptoLibrary crypto{QStringLiteral(VOZ_APP_DIR)};
    QFile::remove(sealed);
    return crypto.encryptFile(QFile::encodeName(plain).constData(), QFile::encodeName(sealed).constData(),
                              0x464A7250u)
           == 0;
}

// Gives the index in printerEntries of the entry that starts with "1," and the simulated printer's
// address, or -1 when there is none. The comma after the address makes the whole field match, not
// just a prefix of it. The caller uses the index as a row of the printer combo box, so both must
// keep the same order.
int printerRow(RedEzuzaru &window)
{
    startScheduledDiscovery(0);
    window.showPrinterList();
    for (int i = 0; i < window.printerEntries.size(); ++i)
        if (window.printerEntries.at(i).startsWith(QStringLiteral("1,") + kPrinterAddress + QLatin1Char(',')))
            return i;
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QString reason;
    // Comes before any socket is opened; if entering fails, no address is added and the run stops.
    if (!PrivateTestNetwork::enter(&reason) || !PrivateTestNetwork::addAddress(kPrinterAddress)) {
        std::fprintf(stderr, "refusing to run outside a private network: %s\n", qPrintable(reason));
        return 1;
    }
    const bench::BenchHome home;
    qputenv("RERUZ_TIMING_SCALE", "0.2");
    QApplication app(argc, argv);
    // The temporary QSettings writes its value out when it is destroyed at the end of this
    // statement, before the window is made.
    QSettings(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu")).setValue("FeedBack", true);

    SimulatorRig rig;
    PrinterIdentity identity;
    identity.address = kPrinterAddress;
    identity.discoveryTag = QStringLiteral("8RM3WP");
    identity.modelCode = QStringLiteral("ts1MW0C000");
    SimulatedPrinter &printer = rig.addNetworkPrinter(identity);
    if (!rig.answerDiscoveryOn(QHostAddress(QString::fromLatin1(PrivateTestNetwork::kBroadcast)))) {
        std::fprintf(stderr, "no discovery answers\n");
        return 1;
    }

    PrinterConnection facade;
    facade.initializePlugin();
    RedEzuzaru *window = facade.mainWindow();
    window->maskNoticeAnswer = [](int) { return 0; };
    window->inkNoticeAnswer = [](int, const QStringList &) { return 0; };
    window->noticeAnswer = [](int, int) { return 0; };
    window->startupPromptDone = true;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    const int row = printerRow(*window);
    // Row 0 is refused as well as -1.
    if (row <= 0) {
        std::fprintf(stderr, "the simulated printer was not found\n");
        return 1;
    }
    window->cbb_SelectPrinter->setCurrentIndex(row);
    // Nothing waits between choosing the row and this test, so the connection has to be made
    // within setCurrentIndex.
    if (!window->printerInfo->isConnected) {
        std::fprintf(stderr, "the simulated printer did not connect\n");
        return 1;
    }

    const QString sealed = dataFolder + QStringLiteral("/0.3w");
    if (!writePrintFile(home.path(), sealed)) {
        std::fprintf(stderr, "cannot write the print file\n");
        return 1;
    }
    QFile sealedFile(sealed);
    if (!sealedFile.open(QIODevice::ReadOnly))
        return 1;
    // Kept in memory as the reference that every upload is compared with, byte for byte.
    const QByteArray bytes = sealedFile.readAll();
    sealedFile.close();
    window->printFileInfo = PrintFileInfo();
    window->filamentIds[0] = window->filamentIds[1] = QString();
    printJobParameters.fileFormat = QStringLiteral(".3w");

    // Each run starts from an idle printer and must deliver the file intact.
    auto delivered = [&printer, &bytes](int before) {
        // Exactly one new upload must have arrived: none, or a second one, fails the run just as
        // changed bytes do.
        const QList<UploadReceiver::File> uploads = printer.uploads();
        return uploads.size() == before + 1 && uploads.last().data == bytes;
    };
    QElapsedTimer timer;
    // -1 means no time taken yet, so the first run's time is stored as it is and later ones only
    // lower it.
    qint64 aloneMs = -1, pressMs = -1;
    bool intact = true;
    for (int run = 0; run < 3; ++run) {
        printer.setScript(StatusScript());
        int progress = 0;
        int before = printer.uploads().size();
        timer.start();
        const int result = printFile(QFile::encodeName(sealed).constData(), &progress, printJobParameters);
        // Read before delivered() runs, so copying and comparing the uploads is not timed.
        const qint64 alone = timer.elapsed();
        intact = intact && result == 0 && delivered(before);
        aloneMs = aloneMs < 0 ? alone : std::min(aloneMs, alone);

        printer.setScript(StatusScript());
        before = printer.uploads().size();
        timer.start();
        // The slot is called directly and the upload is checked right after it returns, so the
        // send must be finished by then.
        window->on_btn_Print_clicked();
        const qint64 press = timer.elapsed();
        // A refusal or a failed send shows its message.
        intact = intact && delivered(before) && window->BeforePrintErrorWidget->isHidden();
        pressMs = pressMs < 0 ? press : std::min(pressMs, press);
    }

    const double mb = double(bytes.size()) / (1024.0 * 1024.0);
    // With 400 ms alone and 460 ms for PRINT the ratio is 1.15, within the target; an alone time
    // of 0 ms gives 0 instead of a division by zero.
    const double ratio = aloneMs > 0 ? double(pressMs) / double(aloneMs) : 0.0;
    std::printf("print start, %.1f MB print file to a simulated printer over loopback (best of 3)\n", mb);
    std::printf("  printFile alone:    %6lld ms  (%.1f MB/s)\n", static_cast<long long>(aloneMs),
                aloneMs > 0 ? mb / (aloneMs / 1000.0) : 0.0);
    std::printf("  PRINT to sent:      %6lld ms  (%.2fx printFile; target 1.2x: %s)\n",
                static_cast<long long>(pressMs), ratio, ratio <= 1.2 ? "met" : "MISSED");
    std::printf("  files arrived intact: %s\n", intact ? "yes" : "NO");
    // Only a failed or altered delivery changes the exit code; a missed target is just printed.
    return intact ? 0 : 1;
}

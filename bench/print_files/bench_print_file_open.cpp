// Opening a print file in the main window up to its first drawn frame: a
// 50 MB G-code opened as plain ".gcode", then the same G-code encrypted and
// opened as ".3w", in the same run. The ".3w" should stay within 1.5 times
// the plain file.
#include "../common/BenchHome.h"
#include "../gcode/SyntheticGcode.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "dialogs/FeedBack.h"
#include "modelio/crypto/ProcessCrypto.h"
#include "preview/openGLGCodeWidget.h"
#include "slicing/run/PrintFileWriter.h"
#include "view/openGLWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    const bench::BenchHome home;
    QApplication app(argc, argv);
    const QString plain = home.path() + QStringLiteral("/print.gcode");
    const QString encrypted = home.path() + QStringLiteral("/print.3w");
    if (writeSyntheticGcode(plain, 50LL * 1000 * 1000) < 0
        || cryptoEncryptFile(QFile::encodeName(plain).constData(), QFile::encodeName(encrypted).constData(),
                             PrintFileWriter::PlainMode) != 0) {
        std::fprintf(stderr, "cannot write the print files\n");
        return 1;
    }

    PrinterConnection facade;
    facade.initializePlugin();
    RedEzuzaru *window = facade.mainWindow();
    window->noticeAnswer = [](int, int) { return 0; };
    window->objectPreview->setScalePromptRunner([](FeedBack &) { return 1; });
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;

    auto openToFirstFrame = [window](const QString &path) {
        QElapsedTimer timer;
        timer.start();
        window->LoadThreeWFile(path);
        window->glwVisualizer->grabFramebuffer();
        return timer.elapsed();
    };
    qint64 plainMs = -1, encryptedMs = -1;
    for (int run = 0; run < 2; ++run) { // best of two
        const qint64 p = openToFirstFrame(plain);
        const qint64 e = openToFirstFrame(encrypted);
        plainMs = plainMs < 0 ? p : std::min(plainMs, p);
        encryptedMs = encryptedMs < 0 ? e : std::min(encryptedMs, e);
    }
    const double ratio = double(encryptedMs) / double(std::max<qint64>(plainMs, 1));
    std::printf("plain .gcode to first frame %lld ms, .3w %lld ms, ratio %.2f (target 1.5: %s)\n",
                static_cast<long long>(plainMs), static_cast<long long>(encryptedMs), ratio,
                ratio <= 1.5 ? "met" : "MISSED");
    return 0;
}

// Texture colour conversion: a 4096 x 4096 PNG decoded, converted to the
// colours the printer reproduces and encoded again, beside decoding and
// encoding it unconverted in the same run. The conversion should stay
// within five times the plain round trip.

#include "slicing/run/ColourProof.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString profiles = QStringLiteral(VOZ_APP_DIR "/VEKdat/");
    const ColourProof proof(profiles + QStringLiteral("VEKRGBBefore.dat"), profiles + QStringLiteral("VEKRGBAfter.dat"));
    if (!proof.valid()) {
        std::fprintf(stderr, "the colour profiles are missing from %s\n", VOZ_APP_DIR);
        return 1;
    }
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("texture.png"));
    {
        QImage texture(4096, 4096, QImage::Format_ARGB32);
        for (int y = 0; y < texture.height(); ++y)
            for (int x = 0; x < texture.width(); ++x)
                texture.setPixel(x, y, qRgba((x / 16) % 256, (y / 16) % 256, ((x + y) / 32) % 256, 255));
        texture.save(source);
    }
    QElapsedTimer timer;
    timer.start();
    QImage plain(source);
    plain.save(dir.filePath(QStringLiteral("plain.png")));
    const qint64 roundTrip = timer.restart();
    QImage converted(source);
    proof.convertImage(converted);
    converted.save(dir.filePath(QStringLiteral("converted.png")));
    const qint64 conversion = timer.elapsed();
    const double ratio = double(conversion) / double(std::max<qint64>(roundTrip, 1));
    std::printf("plain round trip %lld ms, converted %lld ms, ratio %.2f (limit 5)\n", static_cast<long long>(roundTrip),
                static_cast<long long>(conversion), ratio);
    return ratio <= 5.0 ? 0 : 2;
}

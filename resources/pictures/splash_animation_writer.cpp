// Writes the splash screen's loading strip: a GIF of a bright segment
// sliding along a rounded track. It plays once; the splash starts it again
// at its end.

#include "gif_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 266;
constexpr int kHeight = 16;
constexpr int kFrames = 32;
constexpr int kFrameDelay = 4;   // hundredths of a second
constexpr int kBarHalfWidth = 40;
constexpr int kLevels = 15;      // blends from the track to the bar colour

// Colour 0 is the splash's panel colour around the track.
constexpr GifColorType kPanel{0x2E, 0x2E, 0x2E};
constexpr GifColorType kTrack{0x4A, 0x4A, 0x4A};
constexpr GifColorType kBar{0x00, 0xBE, 0xCC};

bool insideTrack(int x, int y)
{
    const double radius = kHeight / 2.0;
    const double cy = y + 0.5 - radius;
    double cx = 0;
    if (x + 0.5 < radius)
        cx = x + 0.5 - radius;
    else if (x + 0.5 > kWidth - radius)
        cx = x + 0.5 - (kWidth - radius);
    return cx * cx + cy * cy <= radius * radius;
}

GifByteType pixelIndex(int x, int y, double barCentre)
{
    if (!insideTrack(x, y))
        return 0;
    const double distance = std::abs(x + 0.5 - barCentre) / kBarHalfWidth;
    const double strength = distance >= 1.0 ? 0.0 : 0.5 * (1.0 + std::cos(distance * M_PI));
    return GifByteType(1 + std::lround(strength * (kLevels - 1)));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.gif>\n", argv[0]);
        return 2;
    }
    GifAnimation animation;
    animation.width = kWidth;
    animation.height = kHeight;
    animation.frames = kFrames;
    animation.frameDelay = kFrameDelay;
    animation.palette.assign(16, kPanel);
    for (int level = 0; level < kLevels; ++level) {
        const double t = double(level) / (kLevels - 1);
        auto mix = [t](GifByteType a, GifByteType b) { return GifByteType(std::lround(a + (b - a) * t)); };
        animation.palette[size_t(1 + level)] = {mix(kTrack.Red, kBar.Red), mix(kTrack.Green, kBar.Green),
                                               mix(kTrack.Blue, kBar.Blue)};
    }
    return writeGifAnimation(argv[1], animation,
                             [](int frame, std::vector<GifByteType> &pixels) {
                                 const double travel = kWidth + 2.0 * kBarHalfWidth;
                                 const double centre = -kBarHalfWidth + travel * frame / kFrames;
                                 for (int y = 0; y < kHeight; ++y)
                                     for (int x = 0; x < kWidth; ++x)
                                         pixels[size_t(y * kWidth + x)] = pixelIndex(x, y, centre);
                             })
               ? 0
               : 1;
}

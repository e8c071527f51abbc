// Writes the Wi-Fi pages' "connecting" animation: a ring of dots in which a
// blue dot with a fading tail runs round, looped for ever, on a transparent
// ground (edges blended for the pages' light grey panel).

#include "gif_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kSize = 72;
constexpr int kDots = 12;
constexpr int kTail = 5;            // dots behind the head that still carry some blue
constexpr int kCoverageLevels = 4;  // edge blends per dot colour
constexpr int kSamples = 4;         // sub-pixel samples per axis
constexpr double kRingRadius = kSize * 0.36;
constexpr double kDotRadius = kSize * 0.075;

constexpr GifColorType kPanel {237, 237, 237};
constexpr GifColorType kHead {92, 188, 202};
constexpr GifColorType kIdle {200, 200, 200};

GifColorType mix(GifColorType a, GifColorType b, double t)
{
    auto channel = [t](GifByteType x, GifByteType y) { return GifByteType(std::lround(x + (y - x) * t)); };
    return {channel(a.Red, b.Red), channel(a.Green, b.Green), channel(a.Blue, b.Blue)};
}

// Shade s (0 the head, kTail + 1 an idle dot) at coverage level c (1 .. kCoverageLevels).
int paletteIndex(int shade, int level)
{
    return 1 + shade * kCoverageLevels + (level - 1);
}

std::vector<GifColorType> palette()
{
    static_assert(1 + (kTail + 2) * kCoverageLevels <= 32, "the palette holds 32 colours");
    std::vector<GifColorType> colours(32, kPanel);
    for (int shade = 0; shade <= kTail + 1; ++shade) {
        const GifColorType dot = mix(kHead, kIdle, double(shade) / (kTail + 1));
        for (int level = 1; level <= kCoverageLevels; ++level)
            colours[size_t(paletteIndex(shade, level))] = mix(kPanel, dot, double(level) / kCoverageLevels);
    }
    return colours;
}

// How far dot d lags behind the head in frame f: 0 the head, kTail + 1 idle.
int shadeOf(int dot, int frame)
{
    const int behind = ((frame - dot) % kDots + kDots) % kDots;
    return std::min(behind, kTail + 1);
}

void paint(int frame, std::vector<GifByteType> &pixels)
{
    std::fill(pixels.begin(), pixels.end(), GifByteType(0));
    const double centre = kSize / 2.0;
    for (int dot = 0; dot < kDots; ++dot) {
        // Clockwise from the top.
        const double angle = 2 * M_PI * dot / kDots;
        const double cx = centre + kRingRadius * std::sin(angle);
        const double cy = centre - kRingRadius * std::cos(angle);
        const int shade = shadeOf(dot, frame);
        // The head is a little larger than the dots it leaves behind.
        const double radius = kDotRadius * (shade == 0 ? 1.25 : shade <= kTail ? 1.1 - 0.04 * shade : 0.85);
        for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y)
            for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
                if (x < 0 || y < 0 || x >= kSize || y >= kSize)
                    continue;
                int inside = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const double px = x + (sx + 0.5) / kSamples - cx;
                        const double py = y + (sy + 0.5) / kSamples - cy;
                        inside += px * px + py * py <= radius * radius;
                    }
                const int level = int(std::lround(double(inside) / (kSamples * kSamples) * kCoverageLevels));
                if (level > 0)
                    pixels[size_t(y * kSize + x)] = GifByteType(paletteIndex(shade, level));
            }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.gif>\n", argv[0]);
        return 2;
    }
    GifAnimation animation;
    animation.width = kSize;
    animation.height = kSize;
    animation.frames = kDots;
    animation.frameDelay = 8;
    animation.loopForever = true;
    animation.transparentIndex = 0;
    animation.palette = palette();
    return writeGifAnimation(argv[1], animation, paint) ? 0 : 1;
}

// Writes the calibration wizard's two animations: a hand presses button A
// (enable the detect module) or button B (retract it) on the side of the
// nozzle module, and the button lights up while pressed.

#include "gif_writer.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 230;
constexpr int kFrames = 12;
constexpr int kFrameDelay = 12;   // hundredths of a second

enum Colour : GifByteType { Back, Body, Dark, Ring, Lit, White, Hand };

const GifColorType kColours[8] = {{237, 237, 237}, {150, 156, 164}, {90, 100, 112}, {246, 110, 82},
                                  {255, 210, 74},  {255, 255, 255}, {54, 186, 154},  {0, 0, 0}};

struct Canvas
{
    std::vector<GifByteType> pixels = std::vector<GifByteType>(kWidth * kHeight, Back);

    void put(int x, int y, GifByteType c)
    {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
            pixels[y * kWidth + x] = c;
    }
    void rect(int x0, int y0, int w, int h, GifByteType c)
    {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                put(x, y, c);
    }
    void disc(double cx, double cy, double r, GifByteType c)
    {
        for (int y = int(cy - r); y <= int(cy + r); ++y)
            for (int x = int(cx - r); x <= int(cx + r); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                    put(x, y, c);
    }
    void line(double x0, double y0, double x1, double y1, double width, GifByteType c)
    {
        const int steps = int(std::hypot(x1 - x0, y1 - y0)) + 1;
        for (int i = 0; i <= steps; ++i)
            disc(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, width / 2, c);
    }
};

// The letter drawn on the button, centred at (cx, cy).
void letter(Canvas &canvas, char which, double cx, double cy)
{
    if (which == 'A') {
        canvas.line(cx - 9, cy + 12, cx, cy - 12, 4, White);
        canvas.line(cx, cy - 12, cx + 9, cy + 12, 4, White);
        canvas.line(cx - 5, cy + 3, cx + 5, cy + 3, 4, White);
    } else {
        canvas.line(cx - 7, cy - 12, cx - 7, cy + 12, 4, White);
        canvas.line(cx - 7, cy - 12, cx + 3, cy - 12, 4, White);
        canvas.line(cx - 7, cy, cx + 4, cy, 4, White);
        canvas.line(cx - 7, cy + 12, cx + 5, cy + 12, 4, White);
        canvas.line(cx + 3, cy - 12, cx + 7, cy - 6, 4, White);
        canvas.line(cx + 7, cy - 6, cx + 4, cy, 4, White);
        canvas.line(cx + 4, cy, cx + 8, cy + 6, 4, White);
        canvas.line(cx + 8, cy + 6, cx + 5, cy + 12, 4, White);
    }
}

Canvas frame(char which, int index)
{
    Canvas c;
    // The nozzle module and its nozzle.
    c.rect(40, 30, 130, 150, Body);
    c.rect(50, 40, 110, 20, Dark);
    c.rect(95, 180, 20, 22, Dark);
    c.line(99, 202, 105, 214, 6, Dark);
    c.line(111, 202, 105, 214, 6, Dark);
    // The button on the module's side, lit while pressed.
    const double phase = std::sin(index * 2 * M_PI / kFrames);
    const bool pressed = phase > 0.5;
    // Both buttons sit on the module's right edge, A above B.
    const double bx = 170, by = which == 'A' ? 90 : 140;
    c.disc(bx, by, 24, Ring);
    c.disc(bx, by, 19, pressed ? Lit : Dark);
    letter(c, which, bx, by);
    // A finger comes in from the right and pushes.
    const double tip = bx + 30 + 24 * (1 - phase) / 2;
    c.line(tip, by, tip + 70, by, 22, Hand);
    c.disc(tip, by, 11, Hand);
    c.line(tip + 70, by - 10, tip + 110, by - 30, 26, Hand);
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || std::strlen(argv[1]) != 1 || (argv[1][0] != 'A' && argv[1][0] != 'B')) {
        std::fprintf(stderr, "usage: %s A|B <output.gif>\n", argv[0]);
        return 2;
    }
    const char which = argv[1][0];
    GifAnimation animation;
    animation.width = kWidth;
    animation.height = kHeight;
    animation.frames = kFrames;
    animation.frameDelay = kFrameDelay;
    animation.loopForever = true;
    animation.palette.assign(std::begin(kColours), std::end(kColours));
    return writeGifAnimation(argv[2], animation,
                             [which](int index, std::vector<GifByteType> &pixels) { pixels = frame(which, index).pixels; })
               ? 0
               : 1;
}

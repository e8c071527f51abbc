// Writes the calibration wizard's two animations: a hand presses button A
// (enable the detect module) or button B (retract it) on the side of the
// nozzle module, and the button lights up while pressed.

#include <gif_lib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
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
    int error = 0;
    GifFileType *gif = EGifOpenFileName(argv[2], false, &error);
    if (!gif) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[2], GifErrorString(error));
        return 1;
    }
    ColorMapObject *map = GifMakeMapObject(8, kColours);
    EGifSetGifVersion(gif, true);
    bool ok = map && EGifPutScreenDesc(gif, kWidth, kHeight, 8, 0, map) == GIF_OK;
    // Loop for ever (NETSCAPE2.0 application block).
    if (ok) {
        const GifByteType loop[] = {1, 0, 0};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
             && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK
             && EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    for (int index = 0; ok && index < kFrames; ++index) {
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, kFrameDelay, NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK
             && EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr) == GIF_OK;
        Canvas canvas = frame(argv[1][0], index);
        for (int y = 0; ok && y < kHeight; ++y)
            ok = EGifPutLine(gif, canvas.pixels.data() + y * kWidth, kWidth) == GIF_OK;
    }
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    GifFreeMapObject(map);
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}

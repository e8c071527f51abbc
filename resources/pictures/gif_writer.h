#pragma once
// Writes palette frames of one size as a GIF with giflib: the shared part of
// the small animation tools that draw the program's animations at build time.

#include <gif_lib.h>

#include <cstdio>
#include <functional>
#include <vector>

struct GifAnimation
{
    int width = 0;
    int height = 0;
    int frames = 0;
    int frameDelay = 0;             // hundredths of a second
    bool loopForever = false;       // a NETSCAPE2.0 block that repeats the frames
    int transparentIndex = NO_TRANSPARENT_COLOR;
    std::vector<GifColorType> palette;   // 2, 4, ... 256 entries
};

// Fills one frame: width × height palette indexes, row by row.
using GifFramePainter = std::function<void(int frame, std::vector<GifByteType> &pixels)>;

// Writes the file; on failure says why on stderr, removes what was written
// and returns false.
inline bool writeGifAnimation(const char *path, const GifAnimation &animation, const GifFramePainter &paint)
{
    int error = 0;
    GifFileType *gif = EGifOpenFileName(path, false, &error);
    if (!gif) {
        std::fprintf(stderr, "cannot write %s: %s\n", path, GifErrorString(error));
        return false;
    }
    ColorMapObject *map = GifMakeMapObject(int(animation.palette.size()), animation.palette.data());
    EGifSetGifVersion(gif, true);
    bool ok = map && EGifPutScreenDesc(gif, animation.width, animation.height, 8, 0, map) == GIF_OK;
    if (ok && animation.loopForever) {
        const GifByteType loop[] = {1, 0, 0};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
             && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK
             && EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    std::vector<GifByteType> pixels(size_t(animation.width) * size_t(animation.height));
    for (int frame = 0; ok && frame < animation.frames; ++frame) {
        // Each frame covers the whole picture, so nothing of the one before shows through.
        const int disposal = animation.transparentIndex == NO_TRANSPARENT_COLOR ? DISPOSE_DO_NOT : DISPOSE_BACKGROUND;
        GraphicsControlBlock control {disposal, false, animation.frameDelay, animation.transparentIndex};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK
             && EGifPutImageDesc(gif, 0, 0, animation.width, animation.height, false, nullptr) == GIF_OK;
        paint(frame, pixels);
        for (int y = 0; ok && y < animation.height; ++y)
            ok = EGifPutLine(gif, pixels.data() + size_t(y) * size_t(animation.width), animation.width) == GIF_OK;
    }
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    GifFreeMapObject(map);
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", path);
        std::remove(path);
    }
    return ok;
}

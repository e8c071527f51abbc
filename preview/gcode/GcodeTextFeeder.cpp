#include "preview/gcode/GcodeTextFeeder.h"

#include "preview/gcode/GcodeParser.h"

#include <cstring>

namespace {

bool contains(const char *begin, const char *end, const char *needle, std::size_t n)
{
    return memmem(begin, static_cast<std::size_t>(end - begin), needle, n) != nullptr;
}

template <std::size_t N>
bool contains(const char *begin, const char *end, const char (&needle)[N])
{
    return contains(begin, end, needle, N - 1);
}

} // namespace

bool GcodeTextFeeder::containsM205(const char *begin, const char *end)
{
    return contains(begin, end, "M205");
}

bool GcodeTextFeeder::applySectionMarkers(GcodeParser &parser, const char *begin, const char *end)
{
    bool seen = false;
    // For each pair the start marker wins; the end marker is looked for only
    // when the start marker is absent.
    if (contains(begin, end, "perimeter_start")) {
        parser.setInPerimeter(true);
        seen = true;
    } else if (contains(begin, end, "perimeter_end")) {
        parser.setInPerimeter(false);
    }
    if (contains(begin, end, "infill_start")) {
        parser.setInInfill(true);
        seen = true;
    } else if (contains(begin, end, "infill_end")) {
        parser.setInInfill(false);
    }
    if (contains(begin, end, "skirt start")) {
        parser.setInSkirt(true);
        seen = true;
    } else if (contains(begin, end, "skirt end")) {
        parser.setInSkirt(false);
    }
    if (contains(begin, end, "support material_start"))
        parser.setInSupport(true);
    else if (contains(begin, end, "support material_end"))
        parser.setInSupport(false);
    if (contains(begin, end, "build_column_for_color_changing"))
        parser.setInBuildColumn(true);
    else if (contains(begin, end, "end_column_for_color_changing"))
        parser.setInBuildColumn(false);
    return seen;
}

bool GcodeTextFeeder::feed(GcodeParser &parser, const char *data, std::size_t size)
{
    bool markersSeen = false;
    const char *p = data;
    const char *end = data + size;
    while (p < end) {
        const char *newline = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char *lineEnd = newline ? newline : end;
        if (!containsM205(p, lineEnd)) {
            if (*p == ';' && applySectionMarkers(parser, p, lineEnd))
                markersSeen = true;
            parser.processLine(p, lineEnd);
        }
        p = newline ? newline + 1 : end;
    }
    return markersSeen;
}

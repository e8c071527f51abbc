#pragma once

#include <cstddef>

class GcodeParser;
class QFileDevice;
class QIODevice;

// Runs a whole G-code text through the parser the way the preview loads a
// file: lines holding "M205" are left out, comment lines open and close the
// structure sections (perimeter, infill, skirt, support, colour column), and
// every line goes to GcodeParser::processLine. Works on the bytes in place.
class GcodeTextFeeder
{
public:
    GcodeTextFeeder() = delete;

    // Returns whether a perimeter, infill or skirt start marker was seen.
    static bool feed(GcodeParser &parser, const char *data, std::size_t size);
    // The same over a device: a file through a mapping of its pages, another
    // device read in large chunks, so a big file never sits in memory as a
    // whole. Lines cut by a chunk border are joined first.
    static bool feed(GcodeParser &parser, QIODevice &device, std::size_t chunkBytes = 4u << 20);

    // Applies the section markers of one line that starts with ';' (the
    // engine's markers, or another slicer's ";TYPE:" comment); returns
    // whether it opened a perimeter, infill or skirt section.
    static bool applySectionMarkers(GcodeParser &parser, const char *begin, const char *end);

private:
    static bool applySlicerTypeComment(GcodeParser &parser, const char *begin, const char *end);
    static bool feedLines(GcodeParser &parser, const char *data, std::size_t size);
    // False when the file cannot be mapped; nothing is fed then.
    static bool feedMapped(GcodeParser &parser, QFileDevice &file, bool *markersSeen);
};

#include "preview/gcode/GcodeTextFeeder.h"

#include "preview/gcode/GcodeParser.h"

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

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

const char *findM205(const char *begin, const char *end)
{
    // Most lines hold no 'M' at all: a scan for that letter is the fast part.
    for (const char *p = begin; p < end; ++p) {
        p = static_cast<const char *>(std::memchr(p, 'M', static_cast<std::size_t>(end - p)));
        if (!p)
            return nullptr;
        if (end - p >= 4 && p[1] == '2' && p[2] == '0' && p[3] == '5')
            return p;
    }
    return nullptr;
}

} // namespace

bool GcodeTextFeeder::applySlicerTypeComment(GcodeParser &parser, const char *begin, const char *end)
{
    // Other slicers name the structure of what follows in a ";TYPE:" comment
    // (";TYPE:External perimeter", ";TYPE:WALL-OUTER", ";TYPE:FILL", ...):
    // each opens its section and closes the one before.
    static const char prefix[] = ";TYPE:";
    const std::size_t n = sizeof prefix - 1;
    if (static_cast<std::size_t>(end - begin) < n || std::memcmp(begin, prefix, n) != 0)
        return false;
    const QByteArray type = QByteArray(begin + n, static_cast<int>(end - begin - n)).trimmed().toLower();
    const bool perimeter = type.contains("perimeter") || type.contains("wall");
    const bool support = !perimeter && type.contains("support");
    const bool skirt = !perimeter && !support && (type.contains("skirt") || type.contains("brim"));
    const bool infill = !perimeter && !support && !skirt
                        && (type.contains("fill") || type.contains("skin") || type.contains("ironing"));
    parser.setInPerimeter(perimeter);
    parser.setInInfill(infill);
    parser.setInSkirt(skirt);
    parser.setInSupport(support);
    return perimeter || infill || skirt;
}

bool GcodeTextFeeder::applySectionMarkers(GcodeParser &parser, const char *begin, const char *end)
{
    bool seen = applySlicerTypeComment(parser, begin, end);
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
    parser.reserveForText(size);
    return feedLines(parser, data, size);
}

bool GcodeTextFeeder::feedLines(GcodeParser &parser, const char *data, std::size_t size)
{
    bool markersSeen = false;
    const char *p = data;
    const char *end = data + size;
    // "M205" is rare: find it ahead in the whole text instead of in each
    // line. It holds no newline, so a line holds it when the next one found
    // starts before the line's end.
    const char *nextM205 = findM205(p, end);
    while (p < end) {
        const char *newline = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char *lineEnd = newline ? newline : end;
        if (nextM205 && nextM205 < lineEnd) {
            nextM205 = findM205(lineEnd, end);
        } else {
            if (*p == ';' && applySectionMarkers(parser, p, lineEnd))
                markersSeen = true;
            parser.processLine(p, lineEnd);
        }
        p = newline ? newline + 1 : end;
    }
    return markersSeen;
}

// A file is read through a mapping of its pages, without copying it into a
// buffer first. The pages already parsed leave the process as it goes (they
// stay in the page cache), so the mapping adds no more than a window to the
// resident memory.
bool GcodeTextFeeder::feedMapped(GcodeParser &parser, QFileDevice &file, bool *markersSeen)
{
    const qint64 offset = file.pos();
    const qint64 size = file.size() - offset;
    if (size <= 0)
        return false;
    uchar *mapped = file.map(offset, size);
    if (!mapped)
        return false;
    const std::size_t bytes = static_cast<std::size_t>(size);
    const char *data = reinterpret_cast<const char *>(mapped);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // The mapping starts on a page boundary less the offset's part of a page.
    const std::uintptr_t pageMask = ~static_cast<std::uintptr_t>(pageSize - 1);
    madvise(reinterpret_cast<void *>(reinterpret_cast<std::uintptr_t>(data) & pageMask),
            bytes + (reinterpret_cast<std::uintptr_t>(data) & ~pageMask), MADV_SEQUENTIAL);
    parser.reserveForText(bytes);
    constexpr std::size_t kWindow = 8u << 20;
    std::size_t done = 0;
    std::uintptr_t released = reinterpret_cast<std::uintptr_t>(data) & pageMask;
    bool seen = false;
    while (done < bytes) {
        std::size_t end = std::min(bytes, done + kWindow);
        if (end < bytes) {
            // The window ends after a line's newline; a line longer than the
            // window extends it.
            const void *newline = std::memchr(data + end, '\n', bytes - end);
            end = newline ? static_cast<std::size_t>(static_cast<const char *>(newline) - data) + 1 : bytes;
        }
        // The window's page-table entries in one call rather than a fault
        // every few pages; without kernel support the faults do it.
        const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(data + done) & pageMask;
        madvise(reinterpret_cast<void *>(from), reinterpret_cast<std::uintptr_t>(data + end) - from,
                MADV_POPULATE_READ);
        seen |= feedLines(parser, data + done, end - done);
        done = end;
        const std::uintptr_t upTo = reinterpret_cast<std::uintptr_t>(data + done) & pageMask;
        if (upTo > released) {
            madvise(reinterpret_cast<void *>(released), upTo - released, MADV_DONTNEED);
            released = upTo;
        }
    }
    file.unmap(mapped);
    file.seek(file.size());
    *markersSeen = seen;
    return true;
}

bool GcodeTextFeeder::feed(GcodeParser &parser, QIODevice &device, std::size_t chunkBytes)
{
    bool mappedMarkers = false;
    if (auto *file = qobject_cast<QFileDevice *>(&device); file && feedMapped(parser, *file, &mappedMarkers))
        return mappedMarkers;
    if (!device.isSequential() && device.size() > device.pos())
        parser.reserveForText(static_cast<std::size_t>(device.size() - device.pos()));
    const std::size_t chunk = std::max<std::size_t>(chunkBytes, 2);
    std::vector<char> buffer(chunk);
    std::size_t carried = 0;   // bytes of an unfinished line at the buffer's start
    bool markersSeen = false;
    for (;;) {
        if (buffer.size() - carried < chunk / 2)
            buffer.resize(carried + chunk);   // one line longer than half a chunk
        const qint64 got = device.read(buffer.data() + carried, static_cast<qint64>(buffer.size() - carried));
        if (got <= 0) {
            if (carried > 0 && feedLines(parser, buffer.data(), carried))
                markersSeen = true;
            return markersSeen;
        }
        const std::size_t filled = carried + static_cast<std::size_t>(got);
        const char *lastNewline = static_cast<const char *>(memrchr(buffer.data(), '\n', filled));
        const std::size_t complete = lastNewline ? static_cast<std::size_t>(lastNewline - buffer.data()) + 1 : 0;
        if (complete > 0 && feedLines(parser, buffer.data(), complete))
            markersSeen = true;
        carried = filled - complete;
        std::memmove(buffer.data(), buffer.data() + complete, carried);
    }
}

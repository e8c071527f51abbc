#include "engines/VEZAdav_64/import/FavReader.h"

#include "engines/VEZAdav_64/import/FavLayerCodec.h"
#include "engines/VEZAdav_64/import/VoxelSurface.h"

#include "engines/VEZAdav_64/import/RegularFile.h"

#include <expat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string_view>

namespace vezadav::fav {

namespace {

// Voxels without a colour of their own, in a file where others have one.
constexpr std::uint32_t PlainGrey = 0xB3B3B3;
// Marks a colour slot as set (colours themselves use 24 bits).
constexpr std::uint32_t ColourSet = 0x1000000;

enum class ColourMode { Ignored, Rgb, Rgba, Grey, Grey16, Cmyk };

int channelsOf(ColourMode mode)
{
    switch (mode) {
    case ColourMode::Rgb: return 3;
    case ColourMode::Rgba:
    case ColourMode::Cmyk: return 4;
    case ColourMode::Grey: return 1;
    case ColourMode::Grey16: return 2;
    case ColourMode::Ignored: break;
    }
    return 0;
}

ColourMode colourModeOf(const char *name)
{
    std::string lower = name ? name : "";
    for (char &c : lower)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "rgb")
        return ColourMode::Rgb;
    if (lower == "rgba")
        return ColourMode::Rgba;
    if (lower == "grayscale" || lower == "greyscale")
        return ColourMode::Grey;
    if (lower == "grayscale16" || lower == "greyscale16")
        return ColourMode::Grey16;
    if (lower == "cmyk")
        return ColourMode::Cmyk;
    // Colours of a kind not known here: the voxels keep their plain colour.
    return ColourMode::Ignored;
}

std::uint32_t rgbOf(ColourMode mode, const std::uint8_t *p)
{
    auto pack = [](unsigned r, unsigned g, unsigned b) { return std::uint32_t(r << 16 | g << 8 | b); };
    switch (mode) {
    case ColourMode::Rgb:
    case ColourMode::Rgba: return pack(p[0], p[1], p[2]);  // alpha is not shown
    case ColourMode::Grey:
    case ColourMode::Grey16: return pack(p[0], p[0], p[0]);
    case ColourMode::Cmyk: {
        const auto ink = [&](unsigned c) { return (255 - c) * (255 - unsigned(p[3])) / 255; };
        return pack(ink(p[0]), ink(p[1]), ink(p[2]));
    }
    case ColourMode::Ignored: break;
    }
    return PlainGrey;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && std::strchr(" \t\r\n", s.front()))
        s.remove_prefix(1);
    while (!s.empty() && std::strchr(" \t\r\n", s.back()))
        s.remove_suffix(1);
    return s;
}

// Numbers in the C form whatever the process locale.
bool parseNumber(std::string_view text, double &value)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(value);
}

bool parseCount(std::string_view text, std::uint64_t &value)
{
    text = trimmed(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

const char *attribute(const char **attributes, const char *name)
{
    for (int i = 0; attributes && attributes[i]; i += 2)
        if (std::strcmp(attributes[i], name) == 0)
            return attributes[i + 1];
    return nullptr;
}

int axisOf(std::string_view name)
{
    return name == "x" ? 0 : name == "y" ? 1 : name == "z" ? 2 : -1;
}

struct ObjectState {
    double origin[3] = {0, 0, 0}, unit[3] = {0, 0, 0};
    std::uint64_t size[3] = {0, 0, 0};
    bool originSet[3] = {}, unitSet[3] = {}, sizeSet[3] = {};

    bool mapStarted = false, mapDone = false;
    LayerEncoding mapEncoding = LayerEncoding::Hex;
    int bitsPerVoxel = 8;
    std::size_t mapLayers = 0;
    std::vector<std::uint16_t> values;

    bool colourStarted = false, colourDone = false;
    LayerEncoding colourEncoding = LayerEncoding::Hex;
    ColourMode colourMode = ColourMode::Ignored;
    std::size_t colourLayers = 0;
    std::vector<std::uint32_t> colours;  // per voxel, ColourSet | 0xRRGGBB once given

    std::size_t layerSize() const { return std::size_t(size[0] * size[1]); }
    std::size_t voxelCount() const { return std::size_t(size[0] * size[1] * size[2]); }
};

class Reader
{
public:
    Reader(std::uint64_t memoryLimit, FavSurfaces &surfaces, const ImportCancel &cancel = ImportCancel())
        : m_limit(memoryLimit), m_cancel(cancel), m_out(surfaces), m_parser(XML_ParserCreate(nullptr), XML_ParserFree)
    {
        XML_SetUserData(m_parser.get(), this);
        XML_SetElementHandler(m_parser.get(), &Reader::onStart, &Reader::onEnd);
        XML_SetCharacterDataHandler(m_parser.get(), &Reader::onText);
        // Entities could make a small file expand without end: a FAV file
        // declares none.
        XML_SetEntityDeclHandler(m_parser.get(), &Reader::onEntity);
    }

    bool feed(const char *data, std::size_t size, bool last)
    {
        if (m_status == FavStatus::Ok && m_cancel.requested())
            m_status = FavStatus::Cancelled;
        if (m_status != FavStatus::Ok)
            return false;
        while (size > 0 || last) {
            const int chunk = int(std::min<std::size_t>(size, 1 << 30));
            const bool final = last && std::size_t(chunk) == size;
            if (XML_Parse(m_parser.get(), data, chunk, final) != XML_STATUS_OK) {
                if (m_status == FavStatus::Ok)
                    m_status = FavStatus::NotFav;
                return false;
            }
            data += chunk;
            size -= std::size_t(chunk);
            if (final)
                break;
        }
        return true;
    }

    FavStatus finish()
    {
        if (m_status == FavStatus::Ok && !m_rootSeen)
            m_status = FavStatus::NotFav;
        if (m_status != FavStatus::Ok) {
            m_out = FavSurfaces();
        } else if (!m_anyColour) {
            std::vector<float>().swap(m_out.colours);
        }
        return m_status;
    }

private:
    static void onStart(void *self, const char *name, const char **attributes)
    {
        static_cast<Reader *>(self)->start(name, attributes);
    }
    static void onEnd(void *self, const char *name) { static_cast<Reader *>(self)->end(name); }
    static void onText(void *self, const char *text, int length)
    {
        auto *reader = static_cast<Reader *>(self);
        if (reader->m_collect)
            reader->m_text.append(text, std::size_t(length));
    }
    static void onEntity(void *self, const char *, int, const char *, int, const char *, const char *, const char *,
                         const char *)
    {
        static_cast<Reader *>(self)->fail(FavStatus::NotFav);
    }

    void fail(FavStatus status)
    {
        if (m_status == FavStatus::Ok)
            m_status = status;
        XML_StopParser(m_parser.get(), XML_FALSE);
    }

    std::string_view parent(std::size_t up) const
    {
        return m_path.size() > up ? std::string_view(m_path[m_path.size() - 1 - up]) : std::string_view();
    }

    void start(const char *name, const char **attributes)
    {
        if (m_status != FavStatus::Ok)
            return;
        const std::string_view element(name);
        m_text.clear();
        m_collect = false;
        if (m_path.empty()) {
            if (element != "fav")
                return fail(FavStatus::NotFav);
            const char *version = attribute(attributes, "version");
            if (!version || (std::strcmp(version, "1.0") != 0 && std::strncmp(version, "1.0.", 4) != 0))
                return fail(FavStatus::UnknownVersion);
            m_rootSeen = true;
        } else if (m_path.size() == 1 && element == "object") {
            m_object = std::make_unique<ObjectState>();
        } else if (m_path.size() == 1 && element == "voxel") {
            m_voxelId = -1;
            if (const char *id = attribute(attributes, "id")) {
                std::uint64_t n = 0;
                if (parseCount(id, n) && n <= 0xFFFF)
                    m_voxelId = int(n);
            }
            m_voxelRgb[0] = m_voxelRgb[1] = m_voxelRgb[2] = -1;
        } else if (m_object && parent(0) == "grid" && parent(1) == "object") {
            // origin, unit or dimension: its x, y and z follow
        } else if (m_object && parent(1) == "grid" && axisOf(element) >= 0) {
            m_collect = true;
        } else if (m_object && parent(0) == "structure" && element == "voxel_map") {
            startVoxelMap(attributes);
        } else if (m_object && parent(0) == "structure" && element == "color_map") {
            startColourMap(attributes);
        } else if (m_object && (parent(0) == "voxel_map" || parent(0) == "color_map") && element == "layer") {
            m_collect = true;
        } else if (m_voxelId >= 0 && parent(0) == "color" && parent(1) == "voxel"
                   && (element == "r" || element == "g" || element == "b")) {
            m_collect = true;
        }
        m_path.emplace_back(element);
    }

    void end(const char *name)
    {
        if (m_status != FavStatus::Ok)
            return;
        const std::string_view element(name);
        m_path.pop_back();
        if (m_collect) {
            m_collect = false;
            if (parent(0) == "voxel_map")
                voxelLayer();
            else if (parent(0) == "color_map")
                colourLayer();
            else if (parent(1) == "grid")
                gridValue(parent(0), element);
            else if (parent(0) == "color")
                voxelColourValue(element);
            m_text.clear();
            return;
        }
        if (!m_object) {
            if (m_path.size() == 1 && element == "voxel" && m_voxelId >= 0 && m_voxelRgb[0] >= 0
                && m_voxelRgb[1] >= 0 && m_voxelRgb[2] >= 0)
                m_voxelColours[m_voxelId] =
                    std::uint32_t(m_voxelRgb[0] << 16 | m_voxelRgb[1] << 8 | m_voxelRgb[2]);
            if (m_path.size() == 1 && element == "voxel")
                m_voxelId = -1;
            return;
        }
        if (element == "voxel_map" && parent(0) == "structure") {
            if (m_object->mapLayers != m_object->size[2])
                return fail(FavStatus::BadLayer);
            m_object->mapDone = true;
        } else if (element == "color_map" && parent(0) == "structure") {
            if (m_object->colourMode != ColourMode::Ignored && m_object->colourLayers != m_object->size[2])
                return fail(FavStatus::BadLayer);
            m_object->colourDone = true;
        } else if (element == "object" && m_path.size() == 1) {
            finishObject();
            m_object.reset();
        }
    }

    void gridValue(std::string_view part, std::string_view axisName)
    {
        ObjectState &o = *m_object;
        const int axis = axisOf(axisName);
        if (o.mapStarted)
            return fail(FavStatus::BadGrid);  // the grid comes before the voxels it lays out
        if (part == "dimension") {
            std::uint64_t n = 0;
            if (!parseCount(m_text, n) || n == 0 || n >= (1ull << 32))
                return fail(FavStatus::BadGrid);
            o.size[axis] = n;
            o.sizeSet[axis] = true;
            return;
        }
        double value = 0;
        if (!parseNumber(m_text, value) || std::fabs(value) > 1e9)
            return fail(FavStatus::BadGrid);
        if (part == "origin") {
            o.origin[axis] = value;
            o.originSet[axis] = true;
        } else if (part == "unit") {
            if (!(value > 0))
                return fail(FavStatus::BadGrid);
            o.unit[axis] = value;
            o.unitSet[axis] = true;
        }
    }

    // Bytes held now plus `more`, against the limit.
    bool fits(std::uint64_t more) const
    {
        const std::uint64_t held = (m_out.vertices.size() + m_out.colours.size()) * sizeof(float)
            + (m_object ? m_object->values.capacity() * sizeof(std::uint16_t)
                              + m_object->colours.capacity() * sizeof(std::uint32_t)
                        : 0);
        return held <= m_limit && more <= m_limit - held;
    }

    void startVoxelMap(const char **attributes)
    {
        ObjectState &o = *m_object;
        if (o.mapStarted)
            return fail(FavStatus::BadLayer);
        for (int k = 0; k < 3; ++k)
            if (!o.sizeSet[k] || !o.unitSet[k])
                return fail(FavStatus::BadGrid);
        // Each side is below 2^32, so the product of two fits; the third
        // is checked against the limit before it is multiplied.
        const std::uint64_t layer = o.size[0] * o.size[1];
        if (layer > m_limit || o.size[2] > m_limit / layer || !fits(layer * o.size[2] * sizeof(std::uint16_t)))
            return fail(FavStatus::TooLarge);
        const char *compression = attribute(attributes, "compression");
        if (!parseLayerEncoding(compression ? compression : "", compression != nullptr, o.mapEncoding))
            return fail(FavStatus::BadLayer);
        const char *bits = attribute(attributes, "bit_per_voxel");
        std::uint64_t n = 8;
        if (bits && !parseCount(bits, n))
            return fail(FavStatus::BadLayer);
        if (n != 4 && n != 8 && n != 16)
            return fail(FavStatus::BadLayer);
        o.bitsPerVoxel = int(n);
        o.mapStarted = true;
        try {
            o.values.reserve(o.voxelCount());
        } catch (const std::bad_alloc &) {
            return fail(FavStatus::TooLarge);
        }
    }

    void voxelLayer()
    {
        ObjectState &o = *m_object;
        if (o.mapLayers >= o.size[2])
            return fail(FavStatus::BadLayer);
        std::vector<std::uint16_t> layer;
        if (!decodeVoxelLayer(o.mapEncoding, m_text, o.bitsPerVoxel, o.layerSize(), layer))
            return fail(FavStatus::BadLayer);
        o.values.insert(o.values.end(), layer.begin(), layer.end());
        ++o.mapLayers;
    }

    void startColourMap(const char **attributes)
    {
        ObjectState &o = *m_object;
        // The colours follow the filled voxels of the map before them.
        if (!o.mapDone || o.colourStarted)
            return fail(FavStatus::BadLayer);
        o.colourStarted = true;
        o.colourMode = colourModeOf(attribute(attributes, "color_mode"));
        const char *compression = attribute(attributes, "compression");
        if (!parseLayerEncoding(compression ? compression : "", compression != nullptr, o.colourEncoding))
            return fail(FavStatus::BadLayer);
        if (o.colourMode == ColourMode::Ignored)
            return;
        if (!fits(o.voxelCount() * sizeof(std::uint32_t)))
            return fail(FavStatus::TooLarge);
        try {
            o.colours.assign(o.voxelCount(), 0);
        } catch (const std::bad_alloc &) {
            return fail(FavStatus::TooLarge);
        }
    }

    // A colour layer lists the colours of the layer's filled voxels in their
    // order; one colour for every voxel of the layer is taken as well.
    void colourLayer()
    {
        ObjectState &o = *m_object;
        if (o.colourMode == ColourMode::Ignored)
            return;
        if (o.colourLayers >= o.size[2])
            return fail(FavStatus::BadLayer);
        const std::size_t first = o.colourLayers * o.layerSize();
        std::size_t filled = 0;
        for (std::size_t i = 0; i < o.layerSize(); ++i)
            filled += o.values[first + i] != 0;
        const std::size_t channels = std::size_t(channelsOf(o.colourMode));
        std::vector<std::uint8_t> bytes;
        if (!decodeLayerBytes(o.colourEncoding, m_text, filled * channels, o.layerSize() * channels, bytes))
            return fail(FavStatus::BadLayer);
        const bool everyVoxel = bytes.size() == o.layerSize() * channels;
        std::size_t next = 0;
        for (std::size_t i = 0; i < o.layerSize(); ++i) {
            if (everyVoxel)
                next = i;
            else if (o.values[first + i] == 0)
                continue;
            o.colours[first + i] = ColourSet | rgbOf(o.colourMode, bytes.data() + next * channels);
            ++next;
        }
        ++o.colourLayers;
        m_anyColour = m_anyColour || filled > 0;
    }

    void voxelColourValue(std::string_view element)
    {
        double value = 0;
        if (!parseNumber(m_text, value) || value < 0 || value > 255)
            return;  // a colour that cannot be read leaves the voxel plain
        m_voxelRgb[element == "r" ? 0 : element == "g" ? 1 : 2] = int(std::lround(value));
    }

    void finishObject()
    {
        ObjectState &o = *m_object;
        if (!o.mapStarted) {
            bool gridComplete = true;
            for (int k = 0; k < 3; ++k)
                gridComplete = gridComplete && o.sizeSet[k] && o.unitSet[k];
            return fail(gridComplete ? FavStatus::BadLayer : FavStatus::BadGrid);
        }
        // Making a large object's surface takes a while: not once cancelled.
        if (m_cancel.requested())
            return fail(FavStatus::Cancelled);
        VoxelGrid grid;
        for (int k = 0; k < 3; ++k) {
            grid.size[k] = std::size_t(o.size[k]);
            grid.origin[k] = o.origin[k];
            grid.unit[k] = o.unit[k];
        }
        grid.values = o.values.data();
        const std::size_t squares = countSurfaceSquares(grid);
        if (squares == 0)
            return;
        // Two triangles of nine floats per square, as corners and as colours.
        if (squares > m_limit / (2 * 2 * 9 * sizeof(float)) || !fits(std::uint64_t(squares) * 2 * 2 * 9 * sizeof(float)))
            return fail(FavStatus::TooLarge);
        const std::size_t before = m_out.vertices.size();
        const auto colourOf = [&](std::size_t voxel) -> std::uint32_t {
            if (!o.colours.empty() && (o.colours[voxel] & ColourSet))
                return o.colours[voxel] & 0xFFFFFF;
            const auto defined = m_voxelColours.find(o.values[voxel]);
            if (defined != m_voxelColours.end()) {
                m_anyColour = true;
                return defined->second;
            }
            return PlainGrey;
        };
        try {
            m_out.vertices.reserve(before + squares * 18);
            m_out.colours.reserve(before + squares * 18);
            appendSurface(grid, m_out.vertices, &m_out.colours, colourOf);
        } catch (const std::bad_alloc &) {
            return fail(FavStatus::TooLarge);
        }
        m_out.objectTriangles.push_back(int((m_out.vertices.size() - before) / 9));
    }

    const std::uint64_t m_limit;
    const ImportCancel m_cancel;
    FavSurfaces &m_out;
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> m_parser;
    FavStatus m_status = FavStatus::Ok;
    bool m_rootSeen = false;
    bool m_collect = false;
    bool m_anyColour = false;
    std::string m_text;
    std::vector<std::string> m_path;
    std::unique_ptr<ObjectState> m_object;
    int m_voxelId = -1;
    int m_voxelRgb[3] = {-1, -1, -1};
    std::map<int, std::uint32_t> m_voxelColours;
};

} // namespace

std::uint64_t defaultFavMemoryLimit()
{
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::uint64_t(1) << 30;
    return std::uint64_t(pages) * std::uint64_t(pageSize) / 4;
}

FavStatus readFavBytes(const char *data, std::size_t size, std::uint64_t memoryLimit, FavSurfaces &surfaces)
{
    surfaces = FavSurfaces();
    Reader reader(memoryLimit, surfaces);
    reader.feed(data, size, true);
    return reader.finish();
}

FavStatus readFavFile(const char *path, std::uint64_t memoryLimit, FavSurfaces &surfaces, const ImportCancel &cancel)
{
    surfaces = FavSurfaces();
    if (cancel.requested())
        return FavStatus::Cancelled;
    const int fd = openRegularFile(path);
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(fd >= 0 ? fdopen(fd, "rb") : nullptr, std::fclose);
    if (!file) {
        if (fd >= 0)
            close(fd);
        return FavStatus::Unreadable;
    }
    Reader reader(memoryLimit, surfaces, cancel);
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file.get());
        if (std::ferror(file.get()))
            return FavStatus::Unreadable;
        const bool last = n < buffer.size() && std::feof(file.get());
        if (!reader.feed(buffer.data(), n, last) || last)
            break;
    }
    return reader.finish();
}

} // namespace vezadav::fav

#include "engines/VEZAdav_64/import/FavLayerCodec.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace vezadav::fav {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool hexNibbles(std::string_view text, std::vector<std::uint8_t> &nibbles)
{
    nibbles.clear();
    nibbles.reserve(text.size());
    for (const char c : text) {
        if (isSpace(c))
            continue;
        const int v = hexValue(c);
        if (v < 0)
            return false;
        nibbles.push_back(std::uint8_t(v));
    }
    return true;
}

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Padding may be left out; a '=' ends the data, and only padding and white
// space may follow it.
bool base64Bytes(std::string_view text, std::vector<std::uint8_t> &bytes)
{
    bytes.clear();
    bytes.reserve(text.size() / 4 * 3 + 3);
    unsigned bits = 0;
    int held = 0, symbols = 0, padding = 0;
    for (const char c : text) {
        if (isSpace(c))
            continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int v = base64Value(c);
        if (v < 0 || padding > 0)
            return false;
        ++symbols;
        bits = (bits << 6) | unsigned(v);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(std::uint8_t((bits >> held) & 0xFF));
        }
    }
    // A lone symbol in the last group carries no whole byte: the text was cut.
    if (symbols % 4 == 1 || padding > 2 || (padding > 0 && (symbols + padding) % 4 != 0))
        return false;
    return true;
}

// Inflates a whole zlib stream to at most `limit` bytes; false when the data
// are broken, cut short or inflate to more than that.
bool inflateBytes(const std::vector<std::uint8_t> &packed, std::size_t limit, std::vector<std::uint8_t> &bytes)
{
    if (packed.size() > UINT_MAX || limit >= UINT_MAX)
        return false;
    bytes.assign(limit + 1, 0);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef *>(packed.data());
    stream.avail_in = uInt(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = uInt(bytes.size());
    const int status = inflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END || produced > limit)
        return false;
    bytes.resize(produced);
    return true;
}

bool encodedBytes(LayerEncoding encoding, std::string_view text, std::size_t limit, std::vector<std::uint8_t> &bytes)
{
    if (encoding == LayerEncoding::Base64)
        return base64Bytes(text, bytes);
    std::vector<std::uint8_t> packed;
    if (!base64Bytes(text, packed))
        return false;
    // An empty layer (one without filled voxels in a colour map) may be
    // written as no data at all.
    if (packed.empty()) {
        bytes.clear();
        return true;
    }
    return inflateBytes(packed, limit, bytes);
}

} // namespace

bool parseLayerEncoding(std::string_view name, bool present, LayerEncoding &encoding)
{
    if (!present || name == "none")
        encoding = LayerEncoding::Hex;
    else if (name == "base64")
        encoding = LayerEncoding::Base64;
    else if (name == "zlib")
        encoding = LayerEncoding::Zlib;
    else
        return false;
    return true;
}

bool decodeLayerBytes(LayerEncoding encoding, std::string_view text, std::size_t length, std::size_t otherLength,
                      std::vector<std::uint8_t> &bytes)
{
    const auto accepted = [&](std::size_t n) { return n == length || n == otherLength; };
    if (encoding == LayerEncoding::Hex) {
        std::vector<std::uint8_t> nibbles;
        if (!hexNibbles(text, nibbles) || nibbles.size() % 2 != 0 || !accepted(nibbles.size() / 2))
            return false;
        bytes.resize(nibbles.size() / 2);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = std::uint8_t(nibbles[2 * i] << 4 | nibbles[2 * i + 1]);
        return true;
    }
    return encodedBytes(encoding, text, std::max(length, otherLength), bytes) && accepted(bytes.size());
}

bool decodeVoxelLayer(LayerEncoding encoding, std::string_view text, int bitsPerVoxel, std::size_t count,
                      std::vector<std::uint16_t> &values)
{
    if (bitsPerVoxel != 4 && bitsPerVoxel != 8 && bitsPerVoxel != 16)
        return false;
    const std::size_t perValue = std::size_t(bitsPerVoxel / 4);
    if (count > SIZE_MAX / 4 / perValue)
        return false;
    const std::size_t needed = count * perValue;
    std::vector<std::uint8_t> nibbles;
    if (encoding == LayerEncoding::Hex) {
        if (!hexNibbles(text, nibbles) || nibbles.size() != needed)
            return false;
    } else {
        const std::size_t length = (needed + 1) / 2;
        std::vector<std::uint8_t> bytes;
        if (!encodedBytes(encoding, text, length, bytes) || bytes.size() != length)
            return false;
        nibbles.resize(2 * length);
        for (std::size_t i = 0; i < length; ++i) {
            nibbles[2 * i] = bytes[i] >> 4;
            nibbles[2 * i + 1] = bytes[i] & 0x0F;
        }
    }
    values.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        unsigned v = 0;
        for (std::size_t k = 0; k < perValue; ++k)
            v = v << 4 | nibbles[i * perValue + k];
        values[i] = std::uint16_t(v);
    }
    return true;
}

} // namespace vezadav::fav

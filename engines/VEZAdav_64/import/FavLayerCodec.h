#pragma once
// The text of one FAV layer as bytes or voxel values: hexadecimal digits
// ("none"), base64 ("base64"), or zlib data in base64 ("zlib"). Every
// length is checked, so a layer of the wrong size or broken data is refused
// rather than read past or padded.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vezadav::fav {

enum class LayerEncoding { Hex, Base64, Zlib };

// The encoding a `compression` attribute names; an absent one is plain
// hexadecimal. False for any other name.
bool parseLayerEncoding(std::string_view name, bool present, LayerEncoding &encoding);

// Decodes a layer to bytes. A hexadecimal layer must hold an even number of
// digits. The decoded length must be one of the two accepted lengths (pass
// the same value twice for one). False on any other length or broken data.
bool decodeLayerBytes(LayerEncoding encoding, std::string_view text, std::size_t length, std::size_t otherLength,
                      std::vector<std::uint8_t> &bytes);

// Decodes a voxel layer of `count` values of `bitsPerVoxel` (4, 8 or 16)
// bits, most significant first. A hexadecimal layer holds exactly
// count * bitsPerVoxel / 4 digits; a binary one the values packed into whole
// bytes (an odd count of 4-bit values ends in an unused half byte).
bool decodeVoxelLayer(LayerEncoding encoding, std::string_view text, int bitsPerVoxel, std::size_t count,
                      std::vector<std::uint16_t> &values);

} // namespace vezadav::fav

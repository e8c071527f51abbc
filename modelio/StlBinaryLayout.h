#pragma once

#include <QtGlobal>

// A binary STL is an 80-byte header and a 32-bit facet count, then 50 bytes
// per facet: normal, three corners and a 16-bit attribute word.
constexpr qint64 BinaryHeaderSize = 84;
constexpr qint64 BinaryFacetSize = 50;

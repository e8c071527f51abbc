#pragma once
// Reads a FAV 1.0 file (FAbricatable Voxel, an XML format) into the closed
// surfaces of its objects: one triangle list per object that has filled
// voxels, with the colour of each voxel when the file gives colours.
#include "engines/VEZAdav_64/import/ImportCancel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vezadav::fav {

enum class FavStatus {
    Ok = 0,
    Unreadable = 1,      // no such file, or it cannot be read
    NotFav = 2,          // not XML, or its root is not a `fav` element
    UnknownVersion = 3,  // a `fav` of a version other than 1.0
    BadGrid = 4,         // an object's grid is missing, incomplete or out of range
    BadLayer = 5,        // a layer of the wrong length, broken data, or layers missing
    TooLarge = 6,        // more memory than the limit allows
    Cancelled = 7,       // the caller's cancel was found set
};

struct FavSurfaces {
    std::vector<float> vertices;  // nine floats per triangle, object after object
    std::vector<float> colours;   // red, green, blue per corner; empty when the file has no colours
    std::vector<int> objectTriangles;
};

// The memory the reader may use for a file's voxels and triangles; the
// entry point gives a quarter of the machine's memory (the program that
// takes the triangles over keeps about twice as much again).
std::uint64_t defaultFavMemoryLimit();

FavStatus readFavBytes(const char *data, std::size_t size, std::uint64_t memoryLimit, FavSurfaces &surfaces);
// Reads only a regular file: a FIFO or a device would keep the read waiting
// where no cancel reaches it. The cancel is looked at between the file's
// parts and before each object's surface is made.
FavStatus readFavFile(const char *path, std::uint64_t memoryLimit, FavSurfaces &surfaces,
                      const ImportCancel &cancel = ImportCancel());

} // namespace vezadav::fav

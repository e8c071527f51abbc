#pragma once
// VRML scenes are read with Coin in a program of its own beside the
// mesh-tools library, started for each VRML import: Coin stays out of every
// session that never opens one, and a scene that brings Coin's reader down
// ends that program, not the caller's. Scenes are outside data that can ask
// for unbounded work from a few bytes (a file that never ends, a node that
// multiplies); every such road ends at one of the limits below.
#include "engines/VEZAdav_64/import/ImportCancel.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vezadav {

// A scene's triangles in world space, each with its corner colours and
// texture coordinates and the texture it shows.
struct VrmlTriangles
{
    std::vector<float> vertices;      // nine per triangle: x, y, z of each corner
    std::vector<float> colours;       // nine per triangle: red, green, blue of each corner
    std::vector<float> texCoords;     // six per triangle: u, v of each corner
    std::vector<int> textureIndices;  // one per triangle: into textureNames, -1 for none
    // The texture images, each named relative to the scene file's folder
    // (as its url gives it), in the order the triangles first show them.
    std::vector<std::string> textureNames;

    std::size_t triangleCount() const { return textureIndices.size(); }
};

// How a read ended. The numbers are the reader program's exit codes.
enum class VrmlStatus : int {
    Read = 0,
    Unreadable = 1,   // damaged, missing, or a file it names is a folder
    WrongCall = 2,
    OutputFailed = 3,
    NotVrml97 = 4,    // VRML 1.0, Inventor, or nodes VRML97 does not have
    TooLarge = 5,     // over the triangle budget or the size limit
    TooSlow = 6,      // the reader ran past its time limit
    Cancelled = 7,    // the caller stopped it
    NestedTooDeep = 8, // Inline files nested past the depth limit, or inside themselves
    NotAFile = 9,     // the scene, or a file it inlines, is a device, a FIFO or a socket
};

// No VRML scene a printer takes comes near these; a scene that does is
// refused before it can fill the memory of the reader or the program.
struct VrmlLimits
{
    // Triangles of the whole scene, every instance of a shared node counted.
    std::uint64_t triangles = 5'000'000;
    // Bytes of the scene file and every file it inlines, together.
    std::uint64_t fileBytes = std::uint64_t(512) << 20;
    // Nodes a traversal of the scene visits, every instance counted: a
    // traversal takes a few microseconds a node.
    std::uint64_t visits = 10'000'000;
};

// The reader's own ceiling on its address space.
constexpr std::uint64_t VrmlReaderAddressSpace = std::uint64_t(3) << 30;
// Reading a scene within the limits above takes half a minute at most (a
// 5,000,000-triangle scene of 180 MB reads in 22 s); this is for scenes
// that keep the reader busy without making anything.
constexpr int VrmlReaderTimeLimitMs = 180'000;

constexpr const char *VrmlReaderFileName = "VEZAdav_64_vrmlread";

// Takes the triangles of a read as they come, some at a time; false stops
// the read (then it ends with OutputFailed).
using VrmlTriangleSink = std::function<bool(const VrmlTriangles &part)>;

// In the reader program: reads the scene with Coin, handing its triangles
// to `sink` as they are made, and leaves the texture names in `textureNames`.
// NotAFile names the file that is none in `notAFile`, when given: the scene
// or a file it inlines.
VrmlStatus readVrmlScene(const char *path, const VrmlLimits &limits, const VrmlTriangleSink &sink,
                         std::vector<std::string> &textureNames, std::string *notAFile = nullptr);

// What the reader writes to its standard output and the mesh-tools library
// reads back: parts of triangles, each led by its count, then either a zero
// count and the texture names, or, for a scene refused as NotAFile, a mark
// and the path of the file that is none.
std::string encodeTrianglePart(const VrmlTriangles &part);
std::string encodeSceneEnd(const std::vector<std::string> &textureNames);
std::string encodeNotAFile(const std::string &path);

// Reads that stream back through `readExact` (false when the bytes asked
// for are not there), appending to `scene`. Every count is checked against
// the triangle budget before anything is allocated for it, and the texture
// indices against the names. TooLarge past the budget, NotAFile with the
// path in `notAFile` (when given) for the refusal, Unreadable for anything
// else that is not a whole stream, Read once whole.
VrmlStatus decodeTriangleStream(const std::function<bool(void *to, std::size_t bytes)> &readExact,
                                const VrmlLimits &limits, VrmlTriangles &scene, std::string *notAFile = nullptr);

// In the mesh-tools library: runs the reader found beside the library on the
// file, in a process group of its own that dies with this process, and
// takes its triangles within the limits. Read with the scene, or why not
// (then `scene` holds nothing); Cancelled once `cancel` is found set, at
// whatever moment it was: no reader starts, or the one started is killed.
// NotAFile leaves in `notAFile` the path of the file that is none (the
// scene or one it inlines), empty when the reader did not name it.
VrmlStatus runVrmlReader(const char *path, VrmlTriangles &scene, const ImportCancel &cancel, std::string &notAFile,
                         const VrmlLimits &limits = {}, int timeLimitMs = VrmlReaderTimeLimitMs);

} // namespace vezadav

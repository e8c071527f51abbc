#pragma once
// VRML scenes are read with Coin in a program of its own beside the
// mesh-tools library, started for each VRML import: Coin stays out of every
// session that never opens one, and a scene that brings Coin's reader down
// (a node used inside itself, a prototype made of itself) ends that program,
// not the caller's.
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
};

constexpr const char *VrmlReaderFileName = "VEZAdav_64_vrmlread";

// In the reader program: reads the scene with Coin; 0, or -1 when the file
// cannot be read (then `scene` holds nothing).
int readVrmlScene(const char *path, VrmlTriangles &scene);

// What the reader writes to its standard output and the mesh-tools library
// reads back: the scene as bytes. Parsing checks every count against the
// bytes there are and against each other; false for anything else.
std::string encodeTriangles(const VrmlTriangles &scene);
bool decodeTriangles(const std::string &bytes, VrmlTriangles &scene);

// In the mesh-tools library: runs the reader found beside the library on the
// file; 0 with the scene, or -1 when the reader is missing, fails or ends
// abnormally (then `scene` holds nothing).
int runVrmlReader(const char *path, VrmlTriangles &scene);

} // namespace vezadav

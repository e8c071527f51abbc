#pragma once
// VRML scenes are read with Coin in a library of their own beside the
// mesh-tools library, loaded on the first VRML import: Coin stays out of
// every session that never opens one.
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

// The VRML library's one entry point: 0 once the scene is read, -1 when the
// file cannot be read (then `scene` holds nothing).
using VrmlRunFunction = int (*)(const char *path, VrmlTriangles &scene);
constexpr const char *VrmlLibraryFileName = "libVEZAdav_64_vrml.so";
constexpr const char *VrmlRunSymbol = "vezadavVrmlRun";

} // namespace vezadav

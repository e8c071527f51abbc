#pragma once
// The steps of a scene's read in the reader program, on Coin's scene graph:
// the scene and its inlined files are parsed, the graph is checked, then its
// triangles are collected. Only the reader's own files see Coin's headers.
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"

#include <Inventor/nodes/SoSeparator.h>

#include <string>

namespace vezadav {

// Holds a parsed scene for the length of one read.
class SceneRoot
{
public:
    SceneRoot() = default;
    ~SceneRoot() { reset(nullptr); }
    SceneRoot(const SceneRoot &) = delete;
    SceneRoot &operator=(const SceneRoot &) = delete;
    void reset(SoSeparator *root)
    {
        if (root)
            root->ref();
        if (m_root)
            m_root->unref();
        m_root = root;
    }
    SoSeparator *get() const { return m_root; }

private:
    SoSeparator *m_root = nullptr;
};

// Parses the scene file and, into their Inline nodes, the files it inlines
// (each url relative to the folder of the file that names it, or absolute;
// a url that names nothing, or no regular file, makes the scene
// unreadable). Each file is parsed once, its Inline nodes sharing it; files
// nested more than eight deep, or inside themselves, are NestedTooDeep.
// Every file's text passes checkVrmlText first. A file that is no regular
// file but a device, a FIFO or a socket makes it NotAFile, its path then
// in `notAFile` when given.
VrmlStatus loadVrmlScene(const std::string &path, const VrmlLimits &limits, SceneRoot &scene,
                         std::string *notAFile = nullptr);

// Unreadable for a graph with a cycle (a node inside itself), NotVrml97 for
// a node VRML97 does not have (Coin also reads Inventor's), TooLarge when
// the shapes would make more triangles, or a traversal would visit more
// nodes, than the limits allow (every instance of a shared node counted).
VrmlStatus checkVrmlGraph(SoNode *root, const VrmlLimits &limits);

// Collects the triangles, handing them to `sink` in parts; textureNames are
// relative to `folder`. Stops with TooLarge as soon as the count passes the
// budget, Unreadable for a face set whose indices do not fit its arrays.
VrmlStatus collectVrmlTriangles(SoNode *root, const std::string &folder, const VrmlLimits &limits,
                                const VrmlTriangleSink &sink, std::vector<std::string> &textureNames);

} // namespace vezadav

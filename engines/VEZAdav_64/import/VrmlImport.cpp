// The VRML reader of the mesh tools: a VRML97 scene is parsed with Coin
// (VrmlSceneLoad), its graph checked against the limits (VrmlSceneCheck) and
// its triangles collected (VrmlTriangleCollector).
#include "engines/VEZAdav_64/import/VrmlCoinScene.h"
#include "engines/VEZAdav_64/import/VrmlSceneFiles.h"

vezadav::VrmlStatus vezadav::readVrmlScene(const char *path, const VrmlLimits &limits, const VrmlTriangleSink &sink,
                                           std::vector<std::string> &textureNames, std::string *notAFile)
{
    textureNames.clear();
    if (notAFile)
        notAFile->clear();
    if (!path)
        return VrmlStatus::Unreadable;
    SceneRoot scene;
    VrmlStatus status = loadVrmlScene(path, limits, scene, notAFile);
    if (status == VrmlStatus::Read)
        status = checkVrmlGraph(scene.get(), limits);
    if (status == VrmlStatus::Read)
        status = collectVrmlTriangles(scene.get(), folderOf(path), limits, sink, textureNames);
    if (status != VrmlStatus::Read)
        textureNames.clear();
    return status;
}

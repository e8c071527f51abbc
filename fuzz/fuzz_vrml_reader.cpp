// Fuzz target: the VRML reader program's scene reading (the scene file's
// checks, the look at its text, Coin's parse, the inlined files, the graph
// check and the collection of triangles), and the mesh-tools library's
// reading of the reader's output. The first byte picks the road: even a
// scene (written as scene.wrl, and as part.wrl for its Inline nodes to
// name), odd the reader's output stream. The limits are small, so that a
// scene over them is refused within the time an input may take.
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"
#include "ScratchPath.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using vezadav::VrmlStatus;
using vezadav::VrmlTriangles;

vezadav::VrmlLimits smallLimits()
{
    vezadav::VrmlLimits limits;
    limits.triangles = 20'000;
    limits.visits = 50'000;
    limits.fileBytes = 1 << 20;
    return limits;
}

bool wellFormed(const VrmlTriangles &part)
{
    const std::size_t n = part.triangleCount();
    return part.vertices.size() == 9 * n && part.colours.size() == 9 * n && part.texCoords.size() == 6 * n;
}

void readScene(const char *bytes, std::size_t size)
{
    static const QString folder = [] {
        const QString path = fuzzScratchPath(QStringLiteral("vrml"));
        QDir().mkpath(path);
        return path;
    }();
    for (const char *name : {"/scene.wrl", "/part.wrl"}) {
        QFile file(folder + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(bytes, qint64(size));
    }
    const vezadav::VrmlLimits limits = smallLimits();
    std::size_t triangles = 0;
    std::vector<std::string> names;
    const VrmlStatus status = vezadav::readVrmlScene(
        QFile::encodeName(folder + QStringLiteral("/scene.wrl")).constData(), limits,
        [&](const VrmlTriangles &part) {
            if (!wellFormed(part))
                std::abort();
            triangles += part.triangleCount();
            // A part is handed on only while the count is within the budget.
            if (triangles > limits.triangles)
                std::abort();
            for (const int index : part.textureIndices)
                if (index < -1)
                    std::abort();
            return true;
        },
        names);
    if (status != VrmlStatus::Read && !names.empty())
        std::abort();
}

void readOutput(const char *bytes, std::size_t size)
{
    std::size_t at = 0;
    VrmlTriangles scene;
    const VrmlStatus status = vezadav::decodeTriangleStream(
        [&](void *to, std::size_t wanted) {
            if (wanted > size - at)
                return false;
            std::memcpy(to, bytes + at, wanted);
            at += wanted;
            return true;
        },
        smallLimits(), scene);
    // Whole and consistent, or nothing at all.
    if (status != VrmlStatus::Read) {
        if (scene.triangleCount() != 0 || !scene.vertices.empty() || !scene.textureNames.empty())
            std::abort();
        return;
    }
    if (!wellFormed(scene) || scene.triangleCount() > smallLimits().triangles)
        std::abort();
    for (const int index : scene.textureIndices)
        if (index < -1 || index >= int(scene.textureNames.size()))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    if (data[0] & 1)
        readOutput(bytes, size - 1);
    else
        readScene(bytes, size - 1);
    return 0;
}

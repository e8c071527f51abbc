// Fuzz target: the whole G-code reading pipeline of the toolpath preview on
// arbitrary text: parsing into points, lines and layers, then strips and
// tube meshes for both nozzles. Indices into a mesh must stay inside it.
#include "preview/gcode/GCodeStripModelParser.h"
#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodeTextFeeder.h"
#include "preview/gcode/GcodeViewParse.h"
#include "preview/gcode/StripMeshData.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the forced tool and the layer options.
    const std::uint8_t options = data[0];
    const char *text = reinterpret_cast<const char *>(data + 1);
    const std::size_t length = size - 1;

    GcodeParser parser;
    parser.setForcedTool(options % 3);
    GcodeTextFeeder::feed(parser, text, length);
    GcodeViewParse view;
    view.buildLines(parser, 5.0, (options & 0x10) != 0);
    GCodeStripModelParser strips;
    strips.parseLineStripLayer(view);
    for (int nozzle = 0; nozzle < 2; ++nozzle) {
        std::unique_ptr<StripMeshData> meshData(strips.getStripMeshData(nozzle, 4, 0.25f));
        if (!meshData)
            continue;
        for (const ModelStripMesh *mesh : meshData->meshes) {
            for (const ModelStripMesh::LayerMap &map : mesh->layerLists)
                for (const LayerIndexList *list : map)
                    for (quint32 index : list->indices)
                        if (index >= quint32(mesh->positions.size()))
                            std::abort();
        }
    }
    return 0;
}

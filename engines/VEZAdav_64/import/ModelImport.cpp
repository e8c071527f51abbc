// Model import of the mesh-tools library: STEP and IGES parts are read and
// their faces meshed with Open CASCADE; VRML scenes go through its VRML
// reader. FAV files have no reader here: their import reports a failure.
// All Open CASCADE headers stay in this translation unit.
#include "engines/VEZAdav_64/ResultArrays.h"
#include "engines/VEZAdav_64/VEZAdav_64.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <BRepBndLib.hxx>
#include <IGESControl_Reader.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <VrmlData_Scene.hxx>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using vezadav::ResultArrays;

namespace {

// Fine enough for a print: 0.1 % of the part's size, at most 0.05 mm.
double linearDeflection(const TopoDS_Shape &shape)
{
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    if (box.IsVoid())
        return 0.05;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const double size = std::max({x1 - x0, y1 - y0, z1 - z0});
    return std::min(0.05, std::max(1e-4, size * 0.001));
}

// The faces' triangles as a facet soup, outward-facing, in model space.
std::vector<float> facetsOf(const TopoDS_Shape &shape, bool mesh)
{
    if (mesh)
        BRepMesh_IncrementalMesh(shape, linearDeflection(shape), false, 0.5, false);
    std::vector<float> out;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Face &face = TopoDS::Face(e.Current());
        TopLoc_Location location;
        const Handle(Poly_Triangulation) t = BRep_Tool::Triangulation(face, location);
        if (t.IsNull())
            continue;
        const gp_Trsf move = location.Transformation();
        const bool reversed = face.Orientation() == TopAbs_REVERSED;
        for (int i = 1; i <= t->NbTriangles(); ++i) {
            int a, b, c;
            t->Triangle(i).Get(a, b, c);
            if (reversed)
                std::swap(b, c);
            for (const int n : {a, b, c}) {
                const gp_Pnt p = t->Node(n).Transformed(move);
                out.push_back(float(p.X()));
                out.push_back(float(p.Y()));
                out.push_back(float(p.Z()));
            }
        }
    }
    return out;
}

void handOver(const std::vector<float> &facets, float **vertices, int *triangleCount)
{
    if (vertices)
        *vertices = facets.empty() ? nullptr : ResultArrays::copyOf(facets);
    if (triangleCount)
        *triangleCount = int(facets.size() / 9);
}

template <typename Reader>
int importExchangeFile(const char *path, float **vertices, int *triangleCount)
{
    handOver({}, vertices, triangleCount);
    if (!path)
        return -1;
    try {
        Reader reader;
        if (reader.ReadFile(path) != IFSelect_RetDone)
            return -1;
        reader.TransferRoots();
        const TopoDS_Shape shape = reader.OneShape();
        if (shape.IsNull())
            return -1;
        handOver(facetsOf(shape, true), vertices, triangleCount);
        return 0;
    } catch (const Standard_Failure &) {
        return -1;
    } catch (const std::exception &) {
        return -1;
    }
}

}  // namespace

extern "C" {

int importFileStep(const char *path, float **vertices, int *triangleCount)
{
    return importExchangeFile<STEPControl_Reader>(path, vertices, triangleCount);
}

int importFileIges(const char *path, float **vertices, int *triangleCount)
{
    return importExchangeFile<IGESControl_Reader>(path, vertices, triangleCount);
}

int importFileVRML(const char *path, float **vertices, float **colours, float **texCoords, int **textureIndices,
                   int *triangleCount, char ***textureNames, int *textureCount)
{
    handOver({}, vertices, triangleCount);
    for (float **slot : {colours, texCoords})
        if (slot)
            *slot = nullptr;
    if (textureIndices)
        *textureIndices = nullptr;
    if (textureNames)
        *textureNames = nullptr;
    if (textureCount)
        *textureCount = 0;
    if (!path)
        return -1;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return -1;
        VrmlData_Scene scene;
        const std::string file(path);
        const std::size_t slash = file.find_last_of('/');
        if (slash != std::string::npos)
            scene.SetVrmlDir(TCollection_ExtendedString(file.substr(0, slash).c_str(), Standard_True));
        scene << in;
        if (scene.Status() != VrmlData_StatusOK)
            return -1;
        VrmlData_DataMapOfShapeAppearance appearances;
        const TopoDS_Shape shape = scene.GetShape(appearances);
        if (shape.IsNull())
            return -1;
        // The scene's faces are triangulations already.
        handOver(facetsOf(shape, false), vertices, triangleCount);
        return 0;
    } catch (const Standard_Failure &) {
        return -1;
    } catch (const std::exception &) {
        return -1;
    }
}

int importFileFav(const char *path, float **vertices, void **further1, void **further2, void **further3,
                  int **objectTriangleCounts, int *objectCount)
{
    (void)path;
    if (vertices)
        *vertices = nullptr;
    for (void **slot : {further1, further2, further3})
        if (slot)
            *slot = nullptr;
    if (objectTriangleCounts)
        *objectTriangleCounts = nullptr;
    if (objectCount)
        *objectCount = 0;
    return -1;  // no reader for this format
}
}

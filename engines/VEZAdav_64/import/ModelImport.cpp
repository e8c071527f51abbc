// The import library of the mesh tools: STEP and IGES parts are read and
// their faces meshed with Open CASCADE. All Open CASCADE headers stay in
// this translation unit.
#include "engines/VEZAdav_64/import/ModelImportRun.h"

#include "engines/VEZAdav_64/VEZAdav_64.h"
#include "engines/VEZAdav_64/import/ImportCancel.h"
#include "engines/VEZAdav_64/import/RegularFile.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <BRepBndLib.hxx>
#include <IGESControl_Reader.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressScope.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <type_traits>
#include <vector>

using vezadav::ImportCancel;
using vezadav::ImportFormat;

namespace {

// Open CASCADE asks between its steps (each root of the transfer, each face
// of the meshing) whether to stop: the caller's cancel. Its parse of the
// file does not ask.
class CancelWatch : public Message_ProgressIndicator
{
public:
    explicit CancelWatch(const ImportCancel &cancel) : m_cancel(cancel) {}
    Standard_Boolean UserBreak() override { return m_cancel.requested(); }

protected:
    void Show(const Message_ProgressScope &, const Standard_Boolean) override {}

private:
    const ImportCancel m_cancel;
};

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

// The faces' triangles as a facet soup, outward-facing, in model space;
// false when cancelled meanwhile.
bool facetsOf(const TopoDS_Shape &shape, const Message_ProgressRange &progress, const ImportCancel &cancel,
              std::vector<float> &out)
{
    IMeshTools_Parameters parameters;
    parameters.Deflection = linearDeflection(shape);
    parameters.Angle = 0.5;
    parameters.Relative = false;
    parameters.InParallel = false;
    BRepMesh_IncrementalMesh(shape, parameters, progress);
    out.clear();
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        if (cancel.requested())
            return false;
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
    return !cancel.requested();
}

template <typename Reader>
int importExchangeFile(const char *path, std::vector<float> &facets, const ImportCancel &cancel)
{
    try {
        Reader reader;
        if (reader.ReadFile(path) != IFSelect_RetDone)
            return -1;
        const Handle(CancelWatch) watch = new CancelWatch(cancel);
        Message_ProgressScope steps(watch->Start(), nullptr, 2);
        reader.TransferRoots(steps.Next());
        if (cancel.requested())
            return VEZADAV_IMPORT_CANCELLED;
        const TopoDS_Shape shape = reader.OneShape();
        if (shape.IsNull())
            return -1;
        if (!facetsOf(shape, steps.Next(), cancel, facets)) {
            facets.clear();
            return VEZADAV_IMPORT_CANCELLED;
        }
        return 0;
    } catch (const Standard_Failure &) {
        return -1;
    } catch (const std::exception &) {
        return -1;
    }
}

}  // namespace

// Whatever a read throws ends it as a failure here, inside the library that
// threw it.
extern "C" __attribute__((visibility("default"))) int vezadavImportRun(ImportFormat format, const char *path,
                                                                      std::vector<float> &facets,
                                                                      const int *cancelled)
{
    static_assert(std::is_same_v<decltype(&vezadavImportRun), vezadav::ImportRunFunction>);
    facets.clear();
    // Open CASCADE would wait on a FIFO for ever, where no cancel reaches it.
    if (!vezadav::isReadableRegularFile(path))
        return -1;
    const ImportCancel cancel(cancelled);
    try {
        switch (format) {
        case ImportFormat::Step: return importExchangeFile<STEPControl_Reader>(path, facets, cancel);
        case ImportFormat::Iges: return importExchangeFile<IGESControl_Reader>(path, facets, cancel);
        }
    } catch (...) {
        facets.clear();
    }
    return -1;
}

#pragma once
// A 3MF package of one indexed mesh, written with lib3mf, for the benchmarks
// that read large packages.
#include <Model/COM/NMR_DLLInterfaces.h>

#include <QString>
#include <vector>

namespace bench {

inline bool writeThreeMfPackage(const QString &path, const std::vector<NMR::MODELMESHVERTEX> &vertices,
                                const std::vector<NMR::MODELMESHTRIANGLE> &triangles)
{
    using namespace NMR;
    PLib3MFModel *model = nullptr;
    PLib3MFModelMeshObject *mesh = nullptr;
    PLib3MFModelBuildItem *item = nullptr;
    PLib3MFModelWriter *writer = nullptr;
    // lib3mf takes the arrays as writable though it only reads them.
    const bool ok = lib3mf_createmodel(&model) == LIB3MF_OK && lib3mf_model_addmeshobject(model, &mesh) == LIB3MF_OK
        && lib3mf_meshobject_setgeometry(mesh, const_cast<MODELMESHVERTEX *>(vertices.data()), DWORD(vertices.size()),
                                         const_cast<MODELMESHTRIANGLE *>(triangles.data()),
                                         DWORD(triangles.size())) == LIB3MF_OK
        && lib3mf_model_addbuilditem(model, mesh, nullptr, &item) == LIB3MF_OK
        && lib3mf_model_querywriter(model, "3mf", &writer) == LIB3MF_OK
        && lib3mf_writer_writetofileutf8(writer, path.toUtf8().constData()) == LIB3MF_OK;
    for (PLib3MFBase *h : {static_cast<PLib3MFBase *>(writer), static_cast<PLib3MFBase *>(item),
                           static_cast<PLib3MFBase *>(mesh), static_cast<PLib3MFBase *>(model)})
        if (h)
            lib3mf_release(h);
    return ok;
}

}  // namespace bench

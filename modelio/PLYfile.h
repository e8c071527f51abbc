#pragma once
// PLY reader of the loader front: vertex positions and colours by property
// name, polygon faces split into fans with their facet normals, in ASCII
// and binary files of either byte order. Reads what the header declares and
// nothing after it; a damaged file yields what was read before the damage.
#include "FacetList.h"
#include "STLfile.h"
#include "scene/ModelVUR3D.h"

#include <QString>

class PLYfile
{
public:
    ~PLYfile();
    void read(const QString &path);
    bool hasVertexColors() const { return m_hasColors; }
    bool isSuiteFile() const { return m_suiteFile; }
    // The facets (owned by this reader until taken with takeFacets).
    std::vector<Facet *> takeFacets();

    ModelVUR3D model;

private:
    std::vector<Facet *> m_facets;
    bool m_hasColors = false;
    bool m_suiteFile = false;
};

// The loader front's PLY and OBJ roads (its default readers).
bool readPlyForLoader(const QString &path, LoaderReaders::PlyResult &result);
bool readObjForLoader(const QString &path, std::vector<ModelVUR3D> &models);

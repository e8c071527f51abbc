#pragma once
// 3MF packages made in a test entry by entry, as other programs write them.
#include "ZipFixture.h"

#include <QVector3D>

namespace fixtures {

// A box object of the given size from the origin: eight corners, twelve
// outward triangles; extra triangles and attributes go in as written.
inline QByteArray boxObject(int id, const QVector3D &size, const QByteArray &triangleAttributes = "",
                     const QByteArray &extraTriangles = "")
{
    QByteArray text = "<object id=\"" + QByteArray::number(id) + "\" type=\"model\"><mesh><vertices>";
    for (int i = 0; i < 8; ++i)
        text += "<vertex x=\"" + QByteArray::number(i & 1 ? size.x() : 0) + "\" y=\""
            + QByteArray::number(i & 2 ? size.y() : 0) + "\" z=\"" + QByteArray::number(i & 4 ? size.z() : 0)
            + "\"/>";
    text += "</vertices><triangles>";
    static const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                     {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto &f : faces)
        text += "<triangle v1=\"" + QByteArray::number(f[0]) + "\" v2=\"" + QByteArray::number(f[1]) + "\" v3=\""
            + QByteArray::number(f[2]) + "\"" + triangleAttributes + "/>";
    return text + extraTriangles + "</triangles></mesh></object>";
}

// A 3MF package entry by entry, as other programs write them; with
// thumbnail set its relationships name a thumbnail part it does not hold.
inline void writeThreeMfPackage(const QString &path, const QByteArray &resources, const QByteArray &build, bool thumbnail)
{
    const QByteArray types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"model\" "
        "ContentType=\"application/vnd.ms-package.3dmanufacturing-3dmodel+xml\"/><Default Extension=\"png\" "
        "ContentType=\"image/png\"/></Types>";
    QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
                      "Target=\"/3D/3dmodel.model\" Id=\"rel-1\" "
                      "Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel\"/>";
    if (thumbnail)
        rels += "<Relationship Target=\"/Metadata/thumbnail.png\" Id=\"rel-2\" "
                "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail\"/>";
    rels += "</Relationships>";
    const QByteArray model =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<model unit=\"millimeter\" xml:lang=\"en-US\" "
        "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\">\n<metadata "
        "name=\"Application\">slicer command line</metadata>\n<resources>"
        + resources + "</resources>\n<build>" + build + "</build>\n</model>\n";
    writeZip(path, {{"[Content_Types].xml", types}, {"_rels/.rels", rels}, {"3D/3dmodel.model", model}});
}

}  // namespace fixtures

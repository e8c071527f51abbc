#pragma once
// Reads one STL file, ASCII or binary, into a TriangleMesh. One reader per
// file: parseSTLFile, then to_triangle_mesh once. Diagnostics go to the
// process's standard output and error streams.
#include "FileWriteFailure.h"
#include "ProgressCounter.h"
#include "TriangleMesh.h"

#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QFile;

class STLReader
{
public:
    STLReader();
    ~STLReader();
    STLReader(const STLReader &) = delete;
    STLReader &operator=(const STLReader &) = delete;

    // 1 ASCII, 2 binary, -1 neither.
    int fileAnalyze(std::wstring path);
    // 0, or -1 when the file is no STL file.
    int parseSTLFile(std::wstring path, std::string &error);
    // 0 on success; negative codes (-1 .. -4) with the error text otherwise.
    // On failure the given mesh is left as it was.
    int to_triangle_mesh(TriangleMesh &mesh, std::string &error);
    int parse_coordinates(unsigned index, double &x, double &y, double &z);
    // Writes n facets (9 corner floats and 3 normal floats each) as a binary
    // STL file marked "VURMesh"; this reader only carries the progress target.
    // 0 written, -1 when the file cannot be created or written (no partial
    // file is left behind), with the cause in writeFailure.
    int writeBinarySTL(std::wstring path, int count, const float *vertices, const float *normals);

    int fileKind() const { return m_fileKind; }
    // Binary files only: the file's facet count, checked against its size;
    // -1 with the error text when the header is short or the count cannot
    // be in the file.
    qint32 binaryFacetCount(std::string &error);
    // Binary files only: hands the facet records (50 bytes each, as stored)
    // to visit in ranges, visit(first facet, facet count, records), without
    // building a mesh. A large file's ranges are visited by several threads
    // at once, each range by one; visit returns false to stop the read,
    // which then fails. 0 on success, -1 with the error text otherwise.
    int forEachBinaryFacetRange(const std::function<bool(qint32 first, qint32 count, const char *records)> &visit,
                                std::string &error);

    bool recalculateNormals = true;
    // Raised from another thread, it stops a read under way within a few
    // milliseconds; the read then fails.
    const CancelFlag *stop = nullptr;
    ProgressCounter *processRate = nullptr;
    unsigned processRateStart = 0;
    unsigned processRateEnd = 100;
    FileWriteFailure writeFailure;

private:
    int to_triangle_mesh_ascii(TriangleMesh &mesh, std::string &error);
    int to_triangle_mesh_binary(TriangleMesh &mesh, std::string &error);
    void reportProgress(std::size_t item, std::size_t total) const;
    bool stopRequested() const { return stop && stop->load(std::memory_order_relaxed) != 0; }

    std::unique_ptr<QFile> m_stream;
    // The whole text of an ASCII file; tokens are views into it.
    QByteArray m_tokenText;
    std::vector<std::string_view> m_tokens;
    int m_parseState = 0;
    int m_fileKind = -1;
};

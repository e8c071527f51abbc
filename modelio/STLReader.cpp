/*
 * Turns an ASCII or binary STL file into a TriangleMesh, or hands the raw binary facets to a
 * visitor without building a mesh. parseSTLFile has to run first: it records the kind found by
 * fileAnalyze, opens the stream and, for ASCII, loads the whole text. to_triangle_mesh then
 * branches on that kind, cutting text into tokens for a state machine or decoding binary records
 * at fixed offsets. Both branches fill a local mesh and move it out as a last step. The stop flag
 * and the progress range serve all three ways of reading.
 */
#include "STLReader.h"
#include "StlBinaryLayout.h"

#include "platform/HugePages.h"
#include "platform/WorkerThreads.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <locale.h>
#include <stdexcept>

namespace {

QString toQString(const std::wstring &path)
{
    return QString::fromStdWString(path);
}

// A fixed set instead of isspace: the answer does not depend on the locale, and a negative char
// from a non-ASCII name is no problem.
bool isTokenSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// String-to-double in the "C" locale whatever the process locale is.
locale_t cLocale()
{
    // Created once on first use and kept for the life of the process, so parsing a number costs no
    // locale set-up.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
    return loc;
}

// strtod semantics: leading blanks skipped, longest numeric prefix taken.
// Empty prefix -> "invalid stod argument"; overflow or underflow -> "stod
// argument out of range".
bool toDouble(std::string_view token, double &out, const char *&why)
{
    // The token is a view into the file text with no terminator of its own. strtod_l needs one,
    // hence the copy.
    std::string text(token);
    char *end = nullptr;
    // strtod_l sets errno on a range error but does not reset it on success, so an old ERANGE
    // would reject a good number.
    errno = 0;
    const double v = strtod_l(text.c_str(), &end, cLocale());
    if (end == text.c_str()) {
        why = "invalid stod argument";
        return false;
    }
    if (errno == ERANGE) {
        why = "stod argument out of range";
        return false;
    }
    out = v;
    return true;
}


}  // namespace

STLReader::STLReader() = default;

STLReader::~STLReader()
{
    if (m_stream)
        m_stream->close();
    processRate = nullptr;
}

// Maps item/total onto the range from processRateStart to processRateEnd. With 20 to 80, item 1 of
// 4 gives 20 + 60 * 0.25 = 35. The subtraction is unsigned, so the end must not be below the
// start. A total of 0 is ignored, which also avoids the division.
void STLReader::reportProgress(std::size_t item, std::size_t total) const
{
    if (!processRate || total == 0)
        return;
    const float share = float(item) / float(total);
    *processRate = int(float(processRateStart) + float(processRateEnd - processRateStart) * share);
}

// The binary test comes first because a binary file's free-form header may itself begin with
// "solid". It relies on size alone: 80 title bytes, a 4-byte count and 50 bytes for each facet, so
// 12 facets need exactly 684 bytes.
int STLReader::fileAnalyze(std::wstring path)
{
    const QString file = toQString(path);
    qint64 size = -1;
    // Stays 0 when the file is too short to hold a count. The expected size is then that of a bare
    // header, which such a file cannot have.
    qint32 count = 0;
    bool binaryOpen = false;
    {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            binaryOpen = true;
            size = f.size();
            char raw[4];
            if (f.seek(80) && f.read(raw, 4) == 4)
                count = qFromLittleEndian<qint32>(raw);
        }
    }
    // 64-bit arithmetic: a count with the top bit set never matches.
    const qint64 expected = BinaryHeaderSize + BinaryFacetSize * qint64(count);
    if (size >= 0 && size == expected) {
        std::cout << "STLReader::fileAnalyze : it binary_stl !!" << std::endl;
        return 2;
    }
    bool asciiOpen = false;
    if (binaryOpen) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            asciiOpen = true;
            char head[5];
            qint64 got = 0;
            // Stops at a line end, so "solid" must be the first five bytes of the file; a blank
            // before it makes the comparison fail.
            while (got < 5) {
                char c;
                if (!f.getChar(&c) || c == '\n')
                    break;
                head[got++] = c;
            }
            if (got == 5 && std::memcmp(head, "solid", 5) == 0) {
                std::cout << "STLReader::fileAnalyze : it ascii_stl" << std::endl;
                return 1;
            }
        }
    }
    std::cout << "STLReader::fileAnalyze : it not stl data..." << std::endl
              << std::endl
              << "STL reader Detail : ======================= " << std::endl
              << "   Binary open file success : " << (binaryOpen ? 1 : 0) << std::endl
              << "   Binary detect : file size[ " << size << " ], triangle num[ " << count << " ]" << std::endl
              << "   Binary compare : " << size << " != " << expected << std::endl
              << "   ------------------------------ " << std::endl
              << "   ASCII open file success : " << (asciiOpen ? 1 : 0) << std::endl
              << "   ASCII detect : no [solid] string " << std::endl
              << std::endl;
    return -1;
}

// Leaves the stream open, since the binary paths seek and read in it later. When either step fails
// the kind is -1, and that makes to_triangle_mesh refuse the call.
int STLReader::parseSTLFile(std::wstring path, std::string &error)
{
    error = "No Error";
    m_fileKind = fileAnalyze(path);
    if (m_fileKind == -1) {
        error = "STLReader::parseSTLFile: Could not read file '" + toQString(path).toLocal8Bit().toStdString();
        return -1;
    }
    m_stream = std::make_unique<QFile>(toQString(path));
    if (!m_stream->open(QIODevice::ReadOnly)) {
        error = "STLReader::parseSTLFile: Could not read file '" + toQString(path).toLocal8Bit().toStdString();
        m_fileKind = -1;
        return -1;
    }
    if (m_fileKind == 1) {
        // Splitting at blanks and line ends and then at any white space gives
        // the same tokens as splitting the text at white space once.
        m_tokenText = m_stream->readAll();
    }
    return 0;
}

// The kind starts as -1, so a call before a successful parseSTLFile ends in the error below.
int STLReader::to_triangle_mesh(TriangleMesh &mesh, std::string &error)
{
    if (m_fileKind == 1)
        return to_triangle_mesh_ascii(mesh, error);
    if (m_fileKind == 2)
        return to_triangle_mesh_binary(mesh, error);
    error = "no file find, need to parse file first";
    std::cerr << "STLReader::to_triangle_mesh : " << error << std::endl;
    return -1;
}

// Reads three consecutive entries of m_tokens, which to_triangle_mesh_ascii must have filled. The
// outputs are written only after all three have converted.
int STLReader::parse_coordinates(unsigned index, double &x, double &y, double &z)
{
    // Widening before the addition keeps a large index from wrapping. With 10 tokens, index 7 is
    // the last one accepted (7, 8, 9).
    if (std::size_t(index) + 2 >= m_tokens.size()) {
        std::cerr << "STLReader::parse_coordinates : Data number less then 3....  " << std::endl;
        return -1;
    }
    double v[3];
    for (unsigned i = 0; i < 3; ++i) {
        const char *why = nullptr;
        if (!toDouble(m_tokens[index + i], v[i], why)) {
            std::cerr << "STLReader::parse_coordinates : " << why << "\n";
            return -1;
        }
    }
    x = v[0];
    y = v[1];
    z = v[2];
    return 0;
}

// Walks the tokens with m_parseState: 0 looks for "solid", 1 expects a facet or the end of the
// solid, 2 "normal" or "endfacet", 3 the normal's numbers, 4 "outer", 5 "loop", 6 vertices or
// "endloop", and 7 is done. Several solids in one file end up in the same mesh.
int STLReader::to_triangle_mesh_ascii(TriangleMesh &out, std::string &error)
{
    error = "No Error";
    // The tokens point into m_tokenText, so that text must not change or go away while they are in
    // use.
    m_tokens.clear();
    const char *p = m_tokenText.constData();
    const char *end = p + m_tokenText.size();
    while (p < end) {
        while (p < end && isTokenSpace(*p))
            ++p;
        const char *start = p;
        while (p < end && !isTokenSpace(*p))
            ++p;
        if (p > start)
            m_tokens.emplace_back(start, std::size_t(p - start));
    }

    // Filled in place of out, so that an early return leaves the caller's mesh untouched.
    TriangleMesh mesh;
    Triangle working;
    if (processRate)
        *processRate = int(processRateStart);
    std::cerr << "init processRate" << std::endl;
    m_parseState = 0;

    auto fail = [&error](int code, const std::string &text) {
        error = text;
        std::cerr << "STLReader::to_triangle_mesh: " << error << std::endl;
        return code;
    };

    const std::size_t count = m_tokens.size();
    for (std::size_t k = 0; k < count && m_parseState != 7; ++k) {
        reportProgress(k, count);
        // The mask is zero at 0, 4096, 8192 and so on, which keeps the atomic load out of most
        // steps.
        if ((k & 0xfff) == 0 && stopRequested())
            return fail(-1, "The read was stopped");
        const std::string_view tok = m_tokens[k];
        switch (m_parseState) {
        case 0:
            if (tok != "solid")
                break;
            if (k + 1 >= count)
                return fail(-1, "File format error - could not parse solid's name");
            {
                std::string name;
                if (m_tokens[k + 1] == "facet") {
                    name = "no name";
                } else {
                    // Leaves k on the last word of the name, so the loop's step lands on "facet".
                    // For "solid a b facet" at 0, k ends at 2 and the name is "a b " with a
                    // trailing blank.
                    while (k + 1 < count && m_tokens[k + 1] != "facet") {
                        name.append(m_tokens[k + 1]).append(" ");
                        ++k;
                    }
                }
                std::cerr << "title " << name << std::endl;
                mesh.set_name(name);
            }
            m_parseState = 1;
            break;
        case 1:
            if (tok == "facet") {
                m_parseState = 2;
            } else if (tok == "endsolid") {
                // Words after "endsolid", normally the repeated name, are skipped here. With
                // "endsolid" at 40 and the next "solid" at 42, k becomes 41 and the loop moves on
                // to 42.
                std::size_t next = k + 1;
                while (next < count && m_tokens[next] != "solid")
                    ++next;
                if (next < count) {
                    k = next - 1;  // the loop's step lands on "solid"
                    m_parseState = 0;
                } else {
                    m_parseState = 7;
                }
            } else {
                std::cerr << "error tokens[ " << k << " ] " << tok << std::endl;
                return fail(-4, "keyword 'facet' or keyword 'endsolid' expected, but not found.");
            }
            break;
        case 2:
            // This state is entered twice for a normal facet: after "facet", where "normal"
            // follows, and after "endloop", where "endfacet" does.
            if (tok == "normal")
                m_parseState = 3;
            else if (tok == "endfacet")
                m_parseState = 1;
            else
                return fail(-4, "file format error - double keyword 'facet normal' is not complete");
            break;
        case 3: {
            double x, y, z;
            if (parse_coordinates(unsigned(k), x, y, z) != 0)
                return fail(-3, "file format error - normal coordinate has wrong");
            working.set_normal(Point3d{{x, y, z}});
            // k stands on the first number; two more here and one from the loop step over all
            // three.
            k += 2;
            m_parseState = 4;
            break;
        }
        case 4:
            if (tok != "outer")
                return fail(-4, "file format error - keyword 'outer loop' is not complete or missing");
            m_parseState = 5;
            break;
        case 5:
            if (tok != "loop")
                return fail(-4, "file format error - keyword 'outer loop' is not complete or missing");
            m_parseState = 6;
            break;
        case 6:
            if (tok == "vertex") {
                double x, y, z;
                if (parse_coordinates(unsigned(k + 1), x, y, z) != 0)
                    return fail(-2, "file format error - vertex coordinate has wrong");
                // Checked before adding, so a fourth vertex in one loop is refused and never
                // reaches the triangle.
                if (working.vertexCount() >= 3)
                    return fail(-4, "file format error - tried to create invalid triangle.");
                working.add_vertex(Point3d{{x, y, z}});
                // Together with the loop's own step this passes "vertex" and its three numbers.
                k += 3;
            } else if (tok == "endloop") {
                if (!working.check_triangle())
                    return fail(-4, "file format error - tried to create invalid triangle.");
                mesh.add_triangle(working);
                // The same Triangle serves all facets; without this the next facet's first vertex
                // would be taken for a fourth.
                working.clear_vertices();
                m_parseState = 2;
            } else {
                return fail(-4, "file format error - invalid 'outer loop' segment.");
            }
            break;
        default:
            break;
        }
    }
    // Reached with another state when the tokens run out early, or when no token is exactly
    // "solid", as in a file starting with "solidpart".
    if (m_parseState != 7)
        return fail(-4, "file format error - solid segment was never ended.");
    out = std::move(mesh);
    if (recalculateNormals)
        out.recalculate_normals();
    return 0;
}

// Works from the open stream and leaves its position behind the count field. A negative count is
// refused, so callers may use the result as a size.
qint32 STLReader::binaryFacetCount(std::string &error)
{
    error = "No error";
    auto fail = [&error](const char *detail) {
        error = "binary data load fail...";
        std::cerr << "STLReader::binaryFacetCount : " << error << detail << std::endl;
        return -1;
    };
    if (m_fileKind != 2 || !m_stream)
        return fail(" not a binary file");
    char raw[4];
    if (!m_stream->seek(80) || m_stream->read(raw, 4) != 4)
        return fail(" file shorter than its header");
    const qint32 n = qFromLittleEndian<qint32>(raw);
    if (n < 0 || BinaryHeaderSize + BinaryFacetSize * qint64(n) > m_stream->size())
        return fail(" facet count exceeds the file size");
    return n;
}

// Workers draw range numbers from a shared counter, so ranges may be visited out of order and
// visit must cope with concurrent calls. The records pointer is good only during the read, since
// the mapping or the copy is gone afterwards; visit has to copy what it wants to keep.
int STLReader::forEachBinaryFacetRange(
    const std::function<bool(qint32 first, qint32 count, const char *records)> &visit, std::string &error)
{
    const qint32 n = binaryFacetCount(error);
    if (n < 0)
        return -1;
    auto fail = [&error](const char *detail) {
        error = "binary data load fail...";
        std::cerr << "STLReader::forEachBinaryFacetRange : " << error << detail << std::endl;
        return -1;
    };
    // A total of 1 is passed because a total of 0 would be ignored; this sets the bar to the start
    // of its range.
    reportProgress(0, 1);
    if (n == 0)
        return 0;
    // The facets are read in place from a mapping of the file; where the
    // file cannot be mapped, from one read of the whole facet block.
    const qint64 bytes = BinaryFacetSize * qint64(n);
    QByteArray copy;
    const char *facets = reinterpret_cast<const char *>(m_stream->map(BinaryHeaderSize, bytes));
    const bool mapped = facets != nullptr;
    if (!mapped) {
        // QByteArray is sized with an int here, so this fallback ends at 42,949,672 facets of 50
        // bytes. The mapping has no such limit.
        if (bytes > qint64(std::numeric_limits<int>::max()) || !m_stream->seek(BinaryHeaderSize))
            return fail(" file too large to read at once");
        copy.resize(int(bytes));
        if (m_stream->read(copy.data(), bytes) != bytes)
            return fail(" file shorter than its facet count");
        facets = copy.constData();
    }
    constexpr qint32 RangeFacets = 1 << 15;
    // Rounds up so that a partial last range counts. 100,000 facets give 4 ranges, the last
    // starting at 98,304 with 1,696 facets.
    const qint32 ranges = (n + RangeFacets - 1) / RangeFacets;
    const int workers = voz::platform::workerCount(std::size_t(n), std::size_t(4) * RangeFacets);
    std::atomic<qint32> nextRange{0}, rangesDone{0};
    std::atomic<bool> stopped{false};
    voz::platform::runOnWorkers(workers, [&](int w) {
        // fetch_add gives each range number to one worker. The stop flag may be relaxed because it
        // only ends the loop early and guards no other data.
        for (qint32 r; !stopped.load(std::memory_order_relaxed) && (r = nextRange.fetch_add(1)) < ranges;) {
            const qint32 first = r * RangeFacets;
            const qint32 count = std::min(RangeFacets, n - first);
            if (stopRequested() || !visit(first, count, facets + BinaryFacetSize * qint64(first))) {
                stopped.store(true, std::memory_order_relaxed);
                return;
            }
            // Read: the range's pages go, so that the file is never
            // resident whole beside the mesh made of it.
            if (mapped)
                voz::platform::dropReadPages(facets + BinaryFacetSize * qint64(first),
                                             std::size_t(BinaryFacetSize) * std::size_t(count));
            const qint32 done = rangesDone.fetch_add(1) + 1;
            // One thread reports, so the bar never steps back.
            if (w == 0)
                reportProgress(std::size_t(done), std::size_t(ranges));
        }
    });
    // Unmapping here relies on runOnWorkers having returned only after its workers finished, as
    // they read through this pointer and use locals by reference.
    if (mapped)
        m_stream->unmap(reinterpret_cast<uchar *>(const_cast<char *>(facets)));
    if (stopped.load()) {
        error = "binary data load fail...";
        return -1;
    }
    // Worker 0 may have made its last report before other ranges were done, so the end of the
    // range is set here.
    reportProgress(1, 1);
    return 0;
}

// Decodes the whole file from one buffer on the calling thread. Exceptions, such as a failed
// allocation, are turned into the same -1 and error text as the other failures.
int STLReader::to_triangle_mesh_binary(TriangleMesh &out, std::string &error)
{
    error = "No error";
    auto fail = [&error](const std::string &detail) {
        error = "binary data load fail...";
        std::cerr << "STLReader::to_triangle_mesh_binary : " << error << std::endl
                  << "STLReader::to_triangle_mesh_binary : catch exception" << detail << std::endl;
        return -1;
    };
    try {
        TriangleMesh mesh;
        Triangle working;
        char raw[4];
        if (!m_stream || !m_stream->seek(80) || m_stream->read(raw, 4) != 4)
            return fail(" file shorter than its header");
        const qint32 n = qFromLittleEndian<qint32>(raw);
        // Sizes in 64 bits, checked against the file: a count the file cannot
        // hold is refused before anything is allocated or read.
        const qint64 need = BinaryHeaderSize + BinaryFacetSize * qint64(n);
        if (n < 0 || need > m_stream->size())
            return fail(" facet count exceeds the file size");
        // The count was read from the middle of the file; the buffer must start at byte 0 for the
        // offsets below to hold.
        if (!m_stream->seek(0))
            return fail(" cannot rewind the file");
        const QByteArray buffer = m_stream->read(need);
        if (buffer.size() != need)
            return fail(" file shorter than its facet count");
        mesh.reserve(std::size_t(n));
        const char *data = buffer.constData();
        if (processRate)
            *processRate = int(processRateStart);
        for (qint32 i = 0; i < n; ++i) {
            reportProgress(std::size_t(i), std::size_t(n));
            if ((i & 0x7fff) == 0 && stopRequested())
                return fail(" stopped");
            // A record is twelve little-endian floats, the normal first and then three corners,
            // followed by two bytes that are not read. Corner c starts at v[3 + 3 * c], so corner
            // 1 is v[6] to v[8].
            const char *f = data + BinaryHeaderSize + BinaryFacetSize * qint64(i);
            double v[12];
            for (int k = 0; k < 12; ++k)
                v[k] = double(qFromLittleEndian<float>(f + 4 * k));
            working.set_normal(Point3d{{v[0], v[1], v[2]}});
            for (int c = 0; c < 3; ++c)
                working.add_vertex(Point3d{{v[3 + 3 * c], v[4 + 3 * c], v[5 + 3 * c]}});
            mesh.add_triangle(working);
            working.clear_vertices();
        }
        out = std::move(mesh);
    } catch (const std::exception &e) {
        return fail(e.what());
    }
    std::cout << "STLReader::to_triangle_mesh_binary : Read binary file success!" << std::endl;
    return 0;
}

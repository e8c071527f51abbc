/*
 * Finds equal corners in two ways that share one equality: both zeros match, and NaN matches
 * nothing. Welding walks the list once through a hash map, because it needs a stable index for
 * each corner. Counting needs no indices, so it scatters coordinate bits into buckets and sorts
 * each bucket, with workers sharing the load. Its passes depend on each other: the first sizes the
 * slots, the second fills them, and the third reads them only once all are written.
 */
#include "VertexKey.h"

#include "GeometryFunctions.h"
#include "platform/HugePages.h"

#include "platform/WorkerThreads.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>

std::uint64_t VertexKeyHash::coordinateHash(float f)
{
    std::uint32_t bits = 0;
    // The two zeros compare equal but differ in their sign bit, so both keep bits of 0; otherwise
    // equal keys could hash apart and the map would miss the match.
    if (f != 0.0f)
        std::memcpy(&bits, &f, sizeof bits);
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (int i = 0; i < 4; ++i) {
        h ^= (bits >> (8 * i)) & 0xffu;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::uint64_t VertexKeyHash::operator()(const VertexKey &k) const
{
    // Treating each coordinate differently makes the order count: a plain xor would give (1,2,3)
    // and (3,2,1) the same hash, and two equal coordinates would cancel out.
    return (coordinateHash(k.x) >> 1) ^ (coordinateHash(k.y) & 0x7FFFFFFFFFFFFFFFULL)
        ^ (coordinateHash(k.z) << 1);
}

namespace {

using WeldMap = std::unordered_map<VertexKey, std::int32_t, VertexKeyHash>;

WeldMap makeWeldMap(std::size_t expected)
{
    // The expected count sizes the table and is no limit: more keys only cost a rehash.
    WeldMap map;
    map.max_load_factor(1.0f);
    map.reserve(expected);
    return map;
}

}  // namespace

void weldTriangleList(std::vector<QVector3D> triangles, float **vertices, std::int32_t **indices,
                      int &vertexCount, int &triangleCount)
{
    // With fewer than three positions m is 0: both counts are 0, yet two zero-length arrays are
    // still handed over.
    const std::size_t m = triangles.size() / 3;
    // Room for about half the corners to be distinct: 12 triangles have 36 corners and reserve 19.
    WeldMap map = makeWeldMap(m * 3 / 2 + 1);
    std::vector<QVector3D> distinct;
    std::vector<std::int32_t> tris;
    tris.reserve(m * 3);
    for (std::size_t i = 0; i < m * 3; ++i) {
        const QVector3D &p = triangles[i];
        // The index offered is the next free one; a repeated corner keeps its first index instead.
        // Corners A B C, A C D give 0 1 2, 0 2 3. A corner with NaN never matches, so each one
        // becomes a vertex of its own.
        auto ins = map.try_emplace(VertexKey{p.x(), p.y(), p.z()}, std::int32_t(distinct.size()));
        if (ins.second)
            distinct.push_back(p);
        tris.push_back(ins.first->second);
    }
    vertexCount = int(distinct.size());
    triangleCount = int(m);
    // Both arrays or neither: a failed second allocation frees the first.
    std::unique_ptr<float[]> v(new float[distinct.size() * 3]);
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        v[3 * i] = distinct[i].x();
        v[3 * i + 1] = distinct[i].y();
        v[3 * i + 2] = distinct[i].z();
    }
    std::unique_ptr<std::int32_t[]> t(new std::int32_t[tris.size()]);
    std::copy(tris.begin(), tris.end(), t.get());
    *vertices = v.release();
    *indices = t.release();
}

namespace {

// A corner as equality sees it: the bits of its coordinates, both zeros
// alike. Of corners without NaN, two are equal exactly when these are.
struct CornerBits
{
    std::uint32_t x, y, z;
    bool operator<(const CornerBits &o) const
    {
        // Orders by raw bits, so negative numbers sort after positive ones; the count only needs
        // equal corners to be neighbours.
        return x != o.x ? x < o.x : y != o.y ? y < o.y : z < o.z;
    }
    bool operator!=(const CornerBits &o) const { return x != o.x || y != o.y || z != o.z; }
};

std::uint32_t coordinateBits(float f)
{
    std::uint32_t bits = 0;
    if (f != 0.0f)
        std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Spreads corners evenly over the count's buckets.
std::uint64_t cornerHash(const CornerBits &k)
{
    std::uint64_t h = k.x;
    h = (h * 0x9E3779B97F4A7C15ULL) ^ k.y;
    h = (h * 0xC2B2AE3D27D4EB4FULL) ^ k.z;
    h *= 0x165667B19E3779F9ULL;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    return h ^ (h >> 32);
}

// Raw storage for the count's corners: written once, in parallel, so it is
// neither zeroed first nor faulted in page by page on one thread. A caller's
// spare block that is large enough is used instead of a new one.
struct RawCorners
{
    RawCorners(std::size_t n, void *spare, std::size_t spareBytes)
    {
        // At least one element is requested, as malloc(0) may return null and pass for a failure;
        // n is 0 when every corner has a NaN.
        const std::size_t bytes = std::max<std::size_t>(1, n) * sizeof(CornerBits);
        // With the spare block in use, owned stays null and the destructor frees nothing.
        if (spare && spareBytes >= bytes && reinterpret_cast<std::uintptr_t>(spare) % alignof(CornerBits) == 0) {
            data = static_cast<CornerBits *>(spare);
            return;
        }
        owned = static_cast<CornerBits *>(std::malloc(bytes));
        if (!owned)
            throw std::bad_alloc();
        voz::platform::adviseHugePages(owned, bytes);
        data = owned;
    }
    ~RawCorners() { std::free(owned); }
    RawCorners(const RawCorners &) = delete;
    RawCorners &operator=(const RawCorners &) = delete;
    CornerBits *data = nullptr;
    CornerBits *owned = nullptr;
};

}  // namespace

int countDistinctVertices(const std::vector<QVector3D> &positions, const QVector3D &shift)
{
    return countDistinctVertices(positions.data(), positions.size(), shift);
}

int countDistinctVertices(const QVector3D *positions, std::size_t count, const QVector3D &shift, void *spare,
                          std::size_t spareBytes)
{
    // Every corner's bits are scattered into buckets by their hash, and each
    // bucket is sorted on its own: equal corners end up side by side. A
    // corner with a NaN coordinate equals nothing and is counted apart.
    // Workers share each step.
    const std::size_t n = count;
    if (n == 0)
        return 0;
    auto bitsOf = [positions, &shift](std::size_t i, bool &nan) {
        // The shift is taken off in float, so rounding can merge positions: 1 and 2 less 1e8 both
        // become -1e8.
        const QVector3D p = positions[i] - shift;
        nan = p.x() != p.x() || p.y() != p.y() || p.z() != p.z();
        return CornerBits{coordinateBits(p.x()), coordinateBits(p.y()), coordinateBits(p.z())};
    };
    int bucketBits = 0;
    // Doubles the buckets while they would still average 1024 corners, up to 65536 buckets. For
    // 10000 corners it stops at 3 bits: 8 buckets of about 1250.
    while (bucketBits < 16 && (n >> (bucketBits + 1)) >= 1024)
        ++bucketBits;
    const std::size_t buckets = std::size_t(1) << bucketBits;
    auto bucketOf = [bucketBits](const CornerBits &k) {
        // A single bucket is handled apart because shifting a 64-bit value by 64 is undefined.
        return bucketBits ? std::size_t(cornerHash(k) >> (64 - bucketBits)) : 0;
    };
    const int workers = voz::platform::workerCount(n, 1 << 17);
    auto share = [n, workers](int w) { return voz::platform::shareBegin(n, w, workers); };

    // Holds each worker's corner count per bucket at first, and later its next write position
    // there.
    std::vector<std::vector<std::size_t>> place(std::size_t(workers), std::vector<std::size_t>(buckets, 0));
    std::atomic<std::size_t> nanCorners{0};
    voz::platform::runOnWorkers(workers, [&](int w) {
        std::vector<std::size_t> &count = place[std::size_t(w)];
        std::size_t nans = 0;
        for (std::size_t i = share(w); i < share(w + 1); ++i) {
            bool nan = false;
            const CornerBits k = bitsOf(i, nan);
            if (nan)
                ++nans;
            else
                ++count[bucketOf(k)];
        }
        nanCorners.fetch_add(nans);
    });
    // Where each worker writes into each bucket: buckets in order, workers
    // in order within a bucket.
    std::vector<std::size_t> bucketStart(buckets + 1, 0);
    std::size_t at = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        bucketStart[b] = at;
        // If two workers count 3 and 2 in bucket 0, then 1 and 4 in bucket 1, they start at 0 and
        // 3, then at 5 and 6, and the total is 10.
        for (int w = 0; w < workers; ++w) {
            const std::size_t c = place[std::size_t(w)][b];
            place[std::size_t(w)][b] = at;
            at += c;
        }
    }
    bucketStart[buckets] = at;

    // The spare block must not overlap positions, which are still being read while the corners are
    // written.
    RawCorners corners(at, spare, spareBytes);
    // This pass must split the positions and skip NaN exactly as the counting pass did; each
    // worker then fills just its own slots, and no lock is needed.
    voz::platform::runOnWorkers(workers, [&](int w) {
        std::vector<std::size_t> &next = place[std::size_t(w)];
        for (std::size_t i = share(w); i < share(w + 1); ++i) {
            bool nan = false;
            const CornerBits k = bitsOf(i, nan);
            if (!nan)
                corners.data[next[bucketOf(k)]++] = k;
        }
    });

    std::atomic<std::size_t> nextBucket{0};
    std::atomic<std::size_t> distinct{nanCorners.load()};
    voz::platform::runOnWorkers(workers, [&](int) {
        constexpr std::size_t Batch = 16;
        std::size_t found = 0;
        // Workers claim 16 buckets at a time, so uneven buckets balance out. The counter may run
        // past the end; a claim starting there ends the loop.
        for (std::size_t first; (first = nextBucket.fetch_add(Batch)) < buckets;) {
            for (std::size_t b = first; b < std::min(buckets, first + Batch); ++b) {
                CornerBits *begin = corners.data + bucketStart[b], *end = corners.data + bucketStart[b + 1];
                if (begin == end)
                    continue;
                std::sort(begin, end);
                // The first corner counts as one and each change after it adds one: A A B C C
                // gives 3. Equal corners share a hash and thus a bucket, so the bucket totals add
                // up without counting any twice.
                found += 1;
                for (const CornerBits *k = begin + 1; k != end; ++k)
                    found += *k != k[-1] ? 1 : 0;
            }
        }
        distinct.fetch_add(found);
    });
    return int(distinct.load());
}

int countDistinctCentredCorners(const QVector3D *positions, std::size_t count, void *spare, std::size_t spareBytes)
{
    QVector3D min, max;
    // Only the returned centre is used, as the shift; min and max are not read here.
    return countDistinctVertices(positions, count, boxCentre(positions, count, min, max), spare, spareBytes);
}

#include "engines/VEZAdav_64/ExactEdgeCheck.h"

#include "platform/WorkerThreads.h"
#include "platform/HugePages.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// Tests build this file keeping only a few bits of each edge's hash, so that
// unequal edges share hashes and the key comparison alone tells them apart.
#ifndef EXACT_EDGE_CHECK_HASH_BITS
#define EXACT_EDGE_CHECK_HASH_BITS 64
#endif

namespace vezadav {
namespace {

using voz::platform::runOnWorkers;
using voz::platform::shareBegin;
using voz::platform::workerCount;

constexpr std::size_t FacetFloats = 9;
constexpr std::size_t CornerBytes = 3 * sizeof(float);
// Below these a pass stays on one thread.
constexpr std::size_t FacetsPerWorker = std::size_t(1) << 16;
constexpr std::size_t BytesPerWorker = std::size_t(4) << 20;

bool sameCorner(const float *a, const float *b)
{
    return std::memcmp(a, b, CornerBytes) == 0;
}

// Whether admesh keys the edge from `a` to `b` backwards: it puts first the
// corner further along the axis of their largest difference. admesh's own
// expressions, so that NaN corners and signed zeros pick the same axis and
// the same direction.
inline bool keyedBackwards(const float *a, const float *b)
{
    const auto magnitude = [](float d) { return d < 0 ? -d : d; };
    const float dx = magnitude(a[0] - b[0]), dy = magnitude(a[1] - b[1]), dz = magnitude(a[2] - b[2]);
    float largest = dx > dy ? dx : dy;
    largest = dz > largest ? dz : largest;
    const int axis = dx == largest ? 0 : (dy == largest ? 1 : 2);
    return !(a[axis] > b[axis]);
}

// An edge's key: its two corners in admesh's order, compared as bytes.
struct EdgeKey
{
    const float *first;
    const float *second;

    EdgeKey(const float *corners, std::size_t facet, unsigned edge, bool backwards)
    {
        const float *a = corners + facet * FacetFloats + edge * 3;
        const float *b = corners + facet * FacetFloats + ((edge + 1) % 3) * 3;
        first = backwards ? b : a;
        second = backwards ? a : b;
    }
    bool operator==(const EdgeKey &other) const { return sameCorner(first, other.first) && sameCorner(second, other.second); }
    // Any strict order serves: it only groups equal keys.
    bool operator<(const EdgeKey &other) const
    {
        const int firsts = std::memcmp(first, other.first, CornerBytes);
        return firsts ? firsts < 0 : std::memcmp(second, other.second, CornerBytes) < 0;
    }
};

std::uint64_t fold(std::uint64_t a, std::uint64_t b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return std::uint64_t(product) ^ std::uint64_t(product >> 64);
}

// 64 well-spread bits of the key's 24 bytes; the top ones choose the bucket.
inline std::uint64_t hashOf(const EdgeKey &key)
{
    std::uint64_t x, z;
    std::uint32_t y[2];
    std::memcpy(&x, key.first, 8);
    std::memcpy(&y[0], key.first + 2, 4);
    std::memcpy(&y[1], key.second, 4);
    std::memcpy(&z, key.second + 1, 8);
    std::uint64_t h = fold(x ^ 0xa0761d6478bd642fULL, (std::uint64_t(y[1]) << 32 | y[0]) ^ 0xe7037ed1a0b428dbULL);
    h = fold(h ^ z, 0x8ebc6af09c88c6e3ULL);
    constexpr int Kept = EXACT_EDGE_CHECK_HASH_BITS;
    static_assert(Kept > 0 && Kept <= 64, "between 1 and 64 hash bits");
    return h & (~std::uint64_t(0) << (64 - Kept));
}

// One edge in 8 bytes: 30 bits of its hash (those below the bucket's), then
// its facet, its place in the facet and whether the facet runs it backwards,
// so that sorting the plain numbers sorts a bucket by hash and then in the
// order admesh meets edges. Equal hash bits only propose a match: the keys
// themselves decide.
class EdgeRecord
{
public:
    static constexpr int OrderBits = 34; // 31 of facet, 2 of edge, 1 of direction

    EdgeRecord() = default;
    EdgeRecord(std::uint64_t hash, int bucketBits, std::size_t facet, unsigned edge, bool backwards)
        : m_value(((hash << bucketBits) >> OrderBits << OrderBits) | (std::uint64_t(facet) << 3) | (edge << 1)
                  | (backwards ? 1u : 0u))
    {
    }
    std::uint64_t hashBits() const { return m_value >> OrderBits; }
    std::uint64_t order() const { return m_value & ((std::uint64_t(1) << OrderBits) - 1); }
    std::size_t facet() const { return std::size_t(order() >> 3); }
    unsigned edge() const { return unsigned(m_value >> 1) & 3u; }
    bool backwards() const { return m_value & 1u; }
    bool operator<(const EdgeRecord &other) const { return m_value < other.m_value; }

private:
    std::uint64_t m_value;
};
static_assert(sizeof(EdgeRecord) == 8, "an edge takes 8 bytes");

// Equal edges pair off in order; each pair must run its edge both ways.
// `begin`..`end` holds one key's edges in the order met.
bool pairsRunBothWays(const EdgeRecord *begin, const EdgeRecord *end)
{
    if ((end - begin) % 2)
        return false;
    for (const EdgeRecord *r = begin; r != end; r += 2)
        if (r[0].backwards() == r[1].backwards())
            return false;
    return true;
}

EdgeKey keyOf(const float *corners, const EdgeRecord &r)
{
    return EdgeKey(corners, r.facet(), r.edge(), r.backwards());
}

// The only two edges of a hash: one key, run both ways.
bool edgesPair(const float *corners, const EdgeRecord &a, const EdgeRecord &b)
{
    return keyOf(corners, a) == keyOf(corners, b) && a.backwards() != b.backwards();
}

// Edges of one hash, in the order met: fine when the edges of every key
// among them pair off, each pair running its edge both ways. Collisions of
// different keys are told apart here.
bool equalHashEdgesMatch(const float *corners, EdgeRecord *begin, EdgeRecord *end)
{
    const auto keyOf = [corners](const EdgeRecord &r) { return vezadav::keyOf(corners, r); };
    if (end - begin == 2)
        return edgesPair(corners, begin[0], begin[1]);
    if (end - begin < 2)
        return false;
    // Three or more: group by key, keeping the order met within a key.
    std::sort(begin, end, [&](const EdgeRecord &x, const EdgeRecord &y) {
        const EdgeKey kx = keyOf(x), ky = keyOf(y);
        return kx == ky ? x.order() < y.order() : kx < ky;
    });
    for (EdgeRecord *run = begin; run != end;) {
        const EdgeKey key = keyOf(*run);
        EdgeRecord *next = run + 1;
        while (next != end && keyOf(*next) == key)
            ++next;
        if (!pairsRunBothWays(run, next))
            return false;
        run = next;
    }
    return true;
}

// Edges of one bucket in the order met, sorted by hash and checked run by run.
bool bucketMatchesBySorting(const float *corners, EdgeRecord *begin, EdgeRecord *end)
{
    std::sort(begin, end);
    for (EdgeRecord *run = begin; run != end;) {
        EdgeRecord *next = run + 1;
        while (next != end && next->hashBits() == run->hashBits())
            ++next;
        if (!equalHashEdgesMatch(corners, run, next))
            return false;
        run = next;
    }
    return true;
}

// The hashes of one bucket counted in a small open table: nearly every hash
// turns up exactly twice, and such a pair needs no sorting, only its keys
// and directions checked. The rare hash met three times or more sends the
// whole bucket to the sort.
class BucketTable
{
public:
    // Buckets larger than this go straight to the sort.
    static constexpr std::size_t MostEdges = std::size_t(1) << 15;

    explicit BucketTable(std::size_t largestBucket)
        : m_slots(slotsFor(std::min(largestBucket, MostEdges)))
    {
    }

    bool bucketMatches(const float *corners, EdgeRecord *begin, EdgeRecord *end)
    {
        const std::size_t count = std::size_t(end - begin);
        if (count > MostEdges)
            return bucketMatchesBySorting(corners, begin, end);
        const std::size_t mask = slotsFor(count) - 1;
        std::fill(m_slots.begin(), m_slots.begin() + std::ptrdiff_t(mask + 1), Slot {});
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t hash = begin[i].hashBits();
            std::size_t s = std::size_t(hash) & mask;
            while (m_slots[s].seen && begin[m_slots[s].first].hashBits() != hash)
                s = (s + 1) & mask;
            Slot &slot = m_slots[s];
            if (!slot.seen++)
                slot.first = std::uint32_t(i);
            slot.last = std::uint32_t(i);
        }
        for (std::size_t s = 0; s <= mask; ++s) {
            const Slot &slot = m_slots[s];
            if (slot.seen > 2)
                return bucketMatchesBySorting(corners, begin, end);
            if (slot.seen == 1 || (slot.seen == 2 && !edgesPair(corners, begin[slot.first], begin[slot.last])))
                return false;
        }
        return true;
    }

private:
    struct Slot
    {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::uint32_t seen = 0;
    };
    static std::size_t slotsFor(std::size_t edges)
    {
        std::size_t slotCount = 16;
        while (slotCount < 2 * edges)
            slotCount *= 2;
        return slotCount;
    }
    std::vector<Slot> m_slots;
};

} // namespace

bool isDegenerateFacet(const float *facet)
{
    return sameCorner(facet, facet + 3) || sameCorner(facet + 3, facet + 6) || sameCorner(facet, facet + 6);
}

std::size_t firstDegenerateFacet(const float *corners, std::size_t facetCount)
{
    const int workers = workerCount(facetCount, FacetsPerWorker);
    std::vector<std::size_t> firsts(std::size_t(workers), facetCount);
    runOnWorkers(workers, [&](int w) {
        const std::size_t end = shareBegin(facetCount, w + 1, workers);
        for (std::size_t f = shareBegin(facetCount, w, workers); f < end; ++f)
            if (isDegenerateFacet(corners + f * FacetFloats)) {
                firsts[std::size_t(w)] = f;
                return;
            }
    });
    return *std::min_element(firsts.begin(), firsts.end());
}

std::size_t copyWithoutDegenerateFacets(const float *corners, std::size_t facetCount, std::size_t firstDegenerate,
                                        float *out)
{
    const std::size_t bytes = std::min(firstDegenerate, facetCount) * FacetFloats * sizeof(float);
    const int workers = workerCount(bytes, BytesPerWorker);
    runOnWorkers(workers, [&](int w) {
        const std::size_t begin = shareBegin(bytes, w, workers), end = shareBegin(bytes, w + 1, workers);
        std::memcpy(reinterpret_cast<char *>(out) + begin, reinterpret_cast<const char *>(corners) + begin,
                    end - begin);
    });
    std::size_t left = facetCount;
    for (std::size_t slot = firstDegenerate; slot < left; ++slot) {
        std::size_t facet = slot;
        while (isDegenerateFacet(corners + facet * FacetFloats)) {
            if (--left == slot)
                return left;
            facet = left;
        }
        std::memcpy(out + slot * FacetFloats, corners + facet * FacetFloats, FacetFloats * sizeof(float));
    }
    return left;
}

std::size_t edgeCheckScratchBytes(std::size_t facetCount)
{
    return facetCount * 3 * sizeof(EdgeRecord);
}

bool hasEdgeDefects(const float *corners, std::size_t facetCount, void *scratch)
{
    if (facetCount == 0)
        return false;
    const std::size_t edges = facetCount * 3;
    // Buckets of about a thousand edges sort within the caches.
    int bucketBits = 0;
    while (bucketBits < 16 && (edges >> (bucketBits + 10)) > 1)
        ++bucketBits;
    const std::size_t buckets = std::size_t(1) << bucketBits;
    const auto bucketOf = [bucketBits](std::uint64_t hash) {
        return bucketBits ? std::size_t(hash >> (64 - bucketBits)) : std::size_t(0);
    };
    const int workers = workerCount(facetCount, FacetsPerWorker);
    const auto corner = [corners](std::size_t facet, unsigned k) { return corners + facet * FacetFloats + k * 3; };
    const auto edgeOf = [&](std::size_t facet, unsigned edge) {
        return EdgeKey(corners, facet, edge, keyedBackwards(corner(facet, edge), corner(facet, (edge + 1) % 3)));
    };

    // Each worker counts its share's edges a bucket, then writes them to its
    // own stretch of each bucket: no locks, and the order within a bucket
    // stays the order met.
    std::vector<std::size_t> cursors(std::size_t(workers) * buckets, 0);
    runOnWorkers(workers, [&](int w) {
        std::size_t *counts = cursors.data() + std::size_t(w) * buckets;
        const std::size_t end = shareBegin(facetCount, w + 1, workers);
        for (std::size_t f = shareBegin(facetCount, w, workers); f < end; ++f)
            for (unsigned e = 0; e < 3; ++e)
                ++counts[bucketOf(hashOf(edgeOf(f, e)))];
    });
    std::vector<std::size_t> bucketStarts(buckets + 1, 0);
    for (std::size_t b = 0, at = 0; b < buckets; ++b) {
        bucketStarts[b] = at;
        for (int w = 0; w < workers; ++w) {
            std::size_t &cursor = cursors[std::size_t(w) * buckets + b];
            const std::size_t count = cursor;
            cursor = at;
            at += count;
        }
        bucketStarts[b + 1] = at;
    }

    std::unique_ptr<EdgeRecord[]> ownRecords;
    if (!scratch) {
        ownRecords.reset(new EdgeRecord[edges]);
        voz::platform::adviseHugePages(ownRecords.get(), edges * sizeof(EdgeRecord));
    }
    EdgeRecord *records = scratch ? static_cast<EdgeRecord *>(scratch) : ownRecords.get();
    runOnWorkers(workers, [&](int w) {
        std::size_t *at = cursors.data() + std::size_t(w) * buckets;
        const std::size_t end = shareBegin(facetCount, w + 1, workers);
        for (std::size_t f = shareBegin(facetCount, w, workers); f < end; ++f)
            for (unsigned e = 0; e < 3; ++e) {
                const bool backwards = keyedBackwards(corner(f, e), corner(f, (e + 1) % 3));
                const std::uint64_t hash = hashOf(EdgeKey(corners, f, e, backwards));
                records[at[bucketOf(hash)]++] = EdgeRecord(hash, bucketBits, f, e, backwards);
            }
    });

    // Buckets handed out a few at a time; the first defect stops everyone.
    std::size_t largestBucket = 0;
    for (std::size_t b = 0; b < buckets; ++b)
        largestBucket = std::max(largestBucket, bucketStarts[b + 1] - bucketStarts[b]);
    std::vector<BucketTable> tables(std::size_t(workers), BucketTable {largestBucket});
    std::atomic<std::size_t> nextBucket {0};
    std::atomic<bool> defect {false};
    constexpr std::size_t BucketsATurn = 8;
    runOnWorkers(workers, [&](int w) {
        for (;;) {
            const std::size_t first = nextBucket.fetch_add(BucketsATurn, std::memory_order_relaxed);
            if (first >= buckets || defect.load(std::memory_order_relaxed))
                return;
            for (std::size_t b = first; b < std::min(first + BucketsATurn, buckets); ++b) {
                EdgeRecord *begin = records + bucketStarts[b], *end = records + bucketStarts[b + 1];
                // The facets of a bucket lie anywhere in the mesh: ask for
                // them all first, so that the key checks find them at hand.
                for (const EdgeRecord *r = begin; r != end; ++r) {
                    const float *facet = corners + r->facet() * FacetFloats;
                    __builtin_prefetch(facet);
                    __builtin_prefetch(facet + FacetFloats - 1);
                }
                if (!tables[std::size_t(w)].bucketMatches(corners, begin, end)) {
                    defect.store(true, std::memory_order_relaxed);
                    return;
                }
            }
        }
    });
    return defect.load();
}

} // namespace vezadav

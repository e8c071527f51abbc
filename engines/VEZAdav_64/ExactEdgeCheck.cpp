#include "engines/VEZAdav_64/ExactEdgeCheck.h"

#include "engines/VEZAdav_64/WorkerThreads.h"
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

constexpr std::size_t FacetFloats = 9;
constexpr std::size_t CornerBytes = 3 * sizeof(float);
// Below these a pass stays on one thread.
constexpr std::size_t FacetsPerWorker = std::size_t(1) << 16;
constexpr std::size_t BytesPerWorker = std::size_t(4) << 20;

bool sameCorner(const float *a, const float *b)
{
    return std::memcmp(a, b, CornerBytes) == 0;
}

// An edge as admesh keys it: its two corners, the one further along the axis
// of their largest difference first, and whether the facet runs the edge the
// other way round.
struct EdgeKey
{
    std::uint32_t words[6];
    bool backwards;

    bool operator==(const EdgeKey &other) const { return std::equal(words, words + 6, other.words); }
    // Any strict order serves: it only groups equal keys.
    bool operator<(const EdgeKey &other) const
    {
        return std::lexicographical_compare(words, words + 6, other.words, other.words + 6);
    }
};

EdgeKey edgeKey(const float *corners, std::size_t facet, unsigned edge)
{
    const float *a = corners + facet * FacetFloats + edge * 3;
    const float *b = corners + facet * FacetFloats + ((edge + 1) % 3) * 3;
    // admesh's own expressions, so that NaN corners and signed zeros pick the
    // same axis and the same direction.
    const auto magnitude = [](float d) { return d < 0 ? -d : d; };
    const float dx = magnitude(a[0] - b[0]), dy = magnitude(a[1] - b[1]), dz = magnitude(a[2] - b[2]);
    float largest = dx > dy ? dx : dy;
    largest = dz > largest ? dz : largest;
    const int axis = dx == largest ? 0 : (dy == largest ? 1 : 2);
    EdgeKey key;
    key.backwards = !(a[axis] > b[axis]);
    std::memcpy(key.words, key.backwards ? b : a, CornerBytes);
    std::memcpy(key.words + 3, key.backwards ? a : b, CornerBytes);
    return key;
}

std::uint64_t fold(std::uint64_t a, std::uint64_t b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return std::uint64_t(product) ^ std::uint64_t(product >> 64);
}

// 64 well-spread bits of the key; the top ones choose the bucket.
std::uint64_t hashOf(const EdgeKey &key)
{
    std::uint64_t w[3];
    std::memcpy(w, key.words, sizeof w);
    const std::uint64_t h = fold(w[0] ^ 0xa0761d6478bd642fULL, w[1] ^ 0xe7037ed1a0b428dbULL)
        ^ fold(w[2] ^ 0x8ebc6af09c88c6e3ULL, 0x589965cc75374cc3ULL);
    constexpr int Kept = EXACT_EDGE_CHECK_HASH_BITS;
    static_assert(Kept > 0 && Kept <= 64, "between 1 and 64 hash bits");
    return fold(h ^ 0x1d8e4e27c47d124fULL, 0xa0761d6478bd642fULL) & (~std::uint64_t(0) << (64 - Kept));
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

// Edges of one hash, in the order met: fine when the edges of every key
// among them pair off, each pair running its edge both ways. Collisions of
// different keys are told apart here.
bool equalHashEdgesMatch(const float *corners, EdgeRecord *begin, EdgeRecord *end)
{
    const auto keyOf = [corners](const EdgeRecord &r) { return edgeKey(corners, r.facet(), r.edge()); };
    if (end - begin == 2)
        return keyOf(begin[0]) == keyOf(begin[1]) && begin[0].backwards() != begin[1].backwards();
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

    // Each worker counts its share's edges a bucket, then writes them to its
    // own stretch of each bucket: no locks, and the order within a bucket
    // stays the order met.
    std::vector<std::size_t> cursors(std::size_t(workers) * buckets, 0);
    runOnWorkers(workers, [&](int w) {
        std::size_t *counts = cursors.data() + std::size_t(w) * buckets;
        const std::size_t end = shareBegin(facetCount, w + 1, workers);
        for (std::size_t f = shareBegin(facetCount, w, workers); f < end; ++f)
            for (unsigned e = 0; e < 3; ++e)
                ++counts[bucketOf(hashOf(edgeKey(corners, f, e)))];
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
                const EdgeKey key = edgeKey(corners, f, e);
                const std::uint64_t hash = hashOf(key);
                records[at[bucketOf(hash)]++] = EdgeRecord(hash, bucketBits, f, e, key.backwards);
            }
    });

    // Buckets handed out a few at a time; the first defect stops everyone.
    std::atomic<std::size_t> nextBucket {0};
    std::atomic<bool> defect {false};
    constexpr std::size_t BucketsATurn = 8;
    runOnWorkers(workers, [&](int) {
        for (;;) {
            const std::size_t first = nextBucket.fetch_add(BucketsATurn, std::memory_order_relaxed);
            if (first >= buckets || defect.load(std::memory_order_relaxed))
                return;
            for (std::size_t b = first; b < std::min(first + BucketsATurn, buckets); ++b) {
                EdgeRecord *begin = records + bucketStarts[b], *end = records + bucketStarts[b + 1];
                // The facets of a bucket lie anywhere in the mesh: ask for
                // them all before the sort, so that the key checks after it
                // find them at hand.
                for (const EdgeRecord *r = begin; r != end; ++r) {
                    const float *facet = corners + r->facet() * FacetFloats;
                    __builtin_prefetch(facet);
                    __builtin_prefetch(facet + FacetFloats - 1);
                }
                std::sort(begin, end);
                for (EdgeRecord *run = begin; run != end;) {
                    EdgeRecord *next = run + 1;
                    while (next != end && next->hashBits() == run->hashBits())
                        ++next;
                    if (!equalHashEdgesMatch(corners, run, next)) {
                        defect.store(true, std::memory_order_relaxed);
                        return;
                    }
                    run = next;
                }
            }
        }
    });
    return defect.load();
}

} // namespace vezadav

#pragma once
// Candidate pairs for the physics step's pair tests.
//
// The step's rule is to test, in a fixed order, every dynamic shape against every later dynamic shape
// and against every static shape. Almost all of those pairs are far apart, and a pair that does not
// touch and did not touch at the previous step has no observable effect: no contact, no event. The
// broad phase only leaves out such pairs, so the contacts and the order of the events stay exactly
// those of testing every pair:
// - it bounds each shape by the circle of its half diagonal (and the box around that circle), and
//   sweeps the boxes along one axis within strips across the other axis. Every pair test that can find a
//   touch needs the centres closer than the sum of these radii: box pairs start with exactly that test, and
//   the circle test's radius |w + h| / 4 is never larger. The boxes around the circles are widened by
//   a margin covering float rounding, so a culled pair would also have failed the exact test;
// - it always adds the pairs that touched at the previous step, which must be tested to report
//   CollisionEnded;
// - it returns the pairs sorted by their place in the step's order (a PairKey);
// - geometry is taken when the candidates are gathered, so the step gathers them again after any
//   collision event (a handler may move, resize, add or remove shapes) for the pairs still to come.
// When it cannot bound a shape (a non-finite position or size) or a mesh sits in the lists twice, it
// declines and the step tests every pair.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "physics/Narrowphase.h"

class ColliderMesh;
class GameObject;
struct Contact;

// The place of a pair in the step's order: dynamic index i, then the dynamic partners j > i, then the
// static partners j. (i << 32) | (static << 31) | j.
using PairKey = uint64_t;

inline PairKey MakePairKey(uint32_t i, bool isStatic, uint32_t j) {
    return (static_cast<uint64_t>(i) << 32) | (isStatic ? 0x80000000u : 0u) | j;
}
inline uint32_t PairKeyFirst(PairKey k) { return static_cast<uint32_t>(k >> 32); }
inline bool PairKeyStatic(PairKey k) { return (k & 0x80000000u) != 0; }
inline uint32_t PairKeySecond(PairKey k) { return static_cast<uint32_t>(k & 0x7fffffffu); }

// An unordered pair of meshes, for "did these two touch at the previous step".
struct MeshPair {
    const ColliderMesh* pLow = nullptr;
    const ColliderMesh* pHigh = nullptr;
    static MeshPair Of(const ColliderMesh* a, const ColliderMesh* b) {
        return std::less<const ColliderMesh*>()(a, b) ? MeshPair{a, b} : MeshPair{b, a};
    }
    bool operator==(const MeshPair& o) const { return pLow == o.pLow && pHigh == o.pHigh; }
};
struct MeshPairHash {
    size_t operator()(const MeshPair& p) const {
        // Pointers have zero low bits: mix every bit into the low ones (the 64-bit finaliser of
        // MurmurHash3).
        uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p.pLow)) * 0x9E3779B97F4A7C15ull ^
                     static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p.pHigh));
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        h ^= h >> 33;
        return static_cast<size_t>(h);
    }
};

class BroadPhase {
public:
    // What the pair tests need of the mesh in a slot, as the last Gather read it: its world geometry,
    // owner and group. The pair tests use it instead of reading the mesh again: between a gathering
    // and the next collision event nothing can change it (the step gathers again after every event).
    struct Slot {
        ShapeGeometry mGeometry;
        GameObject* pOwner = nullptr;
        int32_t mGroup = 0;
    };
    const Slot& SlotOf(bool isStatic, uint32_t slot) const {
        return isStatic ? mStaticSlots[slot] : mDynamicSlots[slot];
    }

    // Fills `out` with the candidate keys in step order, only those after `after` when hasAfter.
    // Null slots (shapes removed during the step) are skipped. Returns false when every pair must be
    // tested instead.
    bool Gather(const std::vector<ColliderMesh*>& dynamicShapes,
                const std::vector<ColliderMesh*>& staticShapes, const std::vector<Contact>& previous,
                bool hasAfter, PairKey after, std::vector<PairKey>& out);

private:
    struct Entry {
        float mMin, mMax;    // along the sweep axis
        float mMinO, mMaxO;  // along the other axis
        uint32_t mSlot;
        bool mStatic;
    };
    // One entry in one strip across the sweep axis; each strip is swept on its own.
    struct StripRecord {
        int64_t mStrip;
        float mMin;
        uint32_t mEntry;
    };
    bool AddEntries(const std::vector<ColliderMesh*>& shapes, bool isStatic, std::vector<Slot>& slots);
    void Emit(const Entry& a, const Entry& b);

    std::vector<Entry> mEntries;
    std::vector<StripRecord> mRecords;
    std::vector<uint32_t> mBigEntries;
    std::vector<float> mExtents;
    std::vector<Slot> mDynamicSlots;
    std::vector<Slot> mStaticSlots;
    bool mHasAfter = false;
    PairKey mAfter = 0;
    std::vector<PairKey> mKeys;
    std::vector<uint32_t> mBucketStart;
    std::vector<uint32_t> mBucketFill;
    uint32_t mStamp = 0;
};

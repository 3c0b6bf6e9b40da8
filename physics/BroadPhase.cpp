#include "physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

#include "physics/ColliderMesh.h"
#include "physics/Contact.h"

namespace {
// Rounding of the bounds (and of the exact tests) is a few float ulps of the coordinates and radii;
// these margins are two orders of magnitude above it.
constexpr float kRelativeMargin = 1e-5f;
constexpr float kCoordinateMargin = 1e-6f;
constexpr float kAbsoluteMargin = 1e-6f;
// Strips are this many typical shape sizes thick; a shape crossing more strips than kMaxStrips is
// paired with every shape directly instead.
constexpr float kStripSizes = 4.0f;
constexpr int64_t kMaxStrips = 64;
// Beyond this many strips from the origin the strip index is no longer exact: test every pair.
constexpr double kMaxStripIndex = 4.0e15;

PairKey KeyOf(uint32_t slotA, bool staticA, uint32_t slotB, bool staticB) {
    if (!staticA && !staticB) return MakePairKey(std::min(slotA, slotB), false, std::max(slotA, slotB));
    return staticA ? MakePairKey(slotB, true, slotA) : MakePairKey(slotA, true, slotB);
}

bool Overlap(float minA, float maxA, float minB, float maxB) { return !(minB > maxA || minA > maxB); }
}  // namespace

bool BroadPhase::AddEntries(const std::vector<ColliderMesh*>& shapes, bool isStatic,
                            std::vector<Slot>& slots) {
    slots.resize(shapes.size());
    for (size_t slot = 0; slot < shapes.size(); ++slot) {
        ColliderMesh* mesh = shapes[slot];
        if (!mesh) continue;
        if (mesh->mBroadStamp == mStamp) return false;  // the same mesh twice in the lists
        mesh->mBroadStamp = mStamp;
        mesh->mBroadSlot = static_cast<uint32_t>(slot);
        mesh->mBroadStatic = isStatic;
        const ShapeGeometry g = mesh->GetWorldGeometry();
        slots[slot].mGeometry = g;
        slots[slot].pOwner = mesh->GetOwner();
        slots[slot].mGroup = mesh->mGroup;
        const float r = Narrowphase::BoundingRadius(g) * (1.0f + kRelativeMargin) +
                        kCoordinateMargin * (std::fabs(g.mCenter.x) + std::fabs(g.mCenter.y)) +
                        kAbsoluteMargin;
        if (!std::isfinite(r) || !std::isfinite(g.mCenter.x) || !std::isfinite(g.mCenter.y)) return false;
        mEntries.push_back(Entry{g.mCenter.x - r, g.mCenter.x + r, g.mCenter.y - r, g.mCenter.y + r,
                                 static_cast<uint32_t>(slot), isStatic});
    }
    return true;
}

void BroadPhase::Emit(const Entry& a, const Entry& b) {
    if (a.mStatic && b.mStatic) return;
    if (!Overlap(a.mMin, a.mMax, b.mMin, b.mMax) || !Overlap(a.mMinO, a.mMaxO, b.mMinO, b.mMaxO)) return;
    const PairKey key = KeyOf(a.mSlot, a.mStatic, b.mSlot, b.mStatic);
    if (!mHasAfter || key > mAfter) mKeys.push_back(key);
}

bool BroadPhase::Gather(const std::vector<ColliderMesh*>& dynamicShapes,
                        const std::vector<ColliderMesh*>& staticShapes, const std::vector<Contact>& previous,
                        bool hasAfter, PairKey after, std::vector<PairKey>& out) {
    out.clear();
    mEntries.clear();
    mKeys.clear();
    mHasAfter = hasAfter;
    mAfter = after;
    if (dynamicShapes.size() >= 0x7fffffffu || staticShapes.size() >= 0x7fffffffu) return false;
    // A fresh stamp per gathering marks which meshes are in the lists now (and at which slot).
    if (++mStamp == 0) mStamp = 1;
    if (!AddEntries(dynamicShapes, false, mDynamicSlots) || !AddEntries(staticShapes, true, mStaticSlots))
        return false;

    // Sweep along the axis on which the centres spread more; strips run across the other one.
    double sx = 0, sy = 0, sxx = 0, syy = 0;
    for (const Entry& e : mEntries) {
        const double cx = 0.5 * (static_cast<double>(e.mMin) + e.mMax);
        const double cy = 0.5 * (static_cast<double>(e.mMinO) + e.mMaxO);
        sx += cx;
        sy += cy;
        sxx += cx * cx;
        syy += cy * cy;
    }
    const double n = mEntries.empty() ? 1.0 : static_cast<double>(mEntries.size());
    if (syy / n - (sy / n) * (sy / n) > sxx / n - (sx / n) * (sx / n)) {
        for (Entry& e : mEntries) {
            std::swap(e.mMin, e.mMinO);
            std::swap(e.mMax, e.mMaxO);
        }
    }

    // Strip thickness from the median size across the sweep axis.
    float thickness = 1.0f;
    if (!mEntries.empty()) {
        mExtents.clear();
        for (const Entry& e : mEntries) mExtents.push_back(e.mMaxO - e.mMinO);
        auto middle = mExtents.begin() + static_cast<std::ptrdiff_t>(mExtents.size() / 2);
        std::nth_element(mExtents.begin(), middle, mExtents.end());
        if (*middle > 0) thickness = *middle * kStripSizes;
    }
    mRecords.clear();
    mBigEntries.clear();
    for (uint32_t i = 0; i < mEntries.size(); ++i) {
        const Entry& e = mEntries[i];
        const double first = std::floor(static_cast<double>(e.mMinO) / thickness);
        const double last = std::floor(static_cast<double>(e.mMaxO) / thickness);
        if (std::fabs(first) > kMaxStripIndex || std::fabs(last) > kMaxStripIndex) return false;
        const auto s0 = static_cast<int64_t>(first);
        const auto s1 = static_cast<int64_t>(last);
        if (s1 - s0 >= kMaxStrips) {
            mBigEntries.push_back(i);
            continue;
        }
        for (int64_t strip = s0; strip <= s1; ++strip) mRecords.push_back(StripRecord{strip, e.mMin, i});
    }
    std::sort(mRecords.begin(), mRecords.end(), [](const StripRecord& a, const StripRecord& b) {
        return a.mStrip != b.mStrip ? a.mStrip < b.mStrip : a.mMin < b.mMin;
    });
    for (size_t a = 0; a < mRecords.size(); ++a) {
        const Entry& ea = mEntries[mRecords[a].mEntry];
        for (size_t b = a + 1;
             b < mRecords.size() && mRecords[b].mStrip == mRecords[a].mStrip && mRecords[b].mMin <= ea.mMax;
             ++b)
            Emit(ea, mEntries[mRecords[b].mEntry]);
    }
    // Shapes across many strips meet every other shape directly (each pair of them once).
    for (size_t k = 0; k < mBigEntries.size(); ++k) {
        const uint32_t big = mBigEntries[k];
        for (uint32_t i = 0; i < mEntries.size(); ++i) {
            if (i == big) continue;
            const bool otherIsBig =
                std::find(mBigEntries.begin(), mBigEntries.begin() + static_cast<std::ptrdiff_t>(k), i) !=
                mBigEntries.begin() + static_cast<std::ptrdiff_t>(k);
            if (!otherIsBig) Emit(mEntries[big], mEntries[i]);
        }
    }
    // Pairs that touched at the previous step are tested whatever their distance: they may end now.
    for (const Contact& c : previous) {
        if (c.mDropped) continue;
        const ColliderMesh* a = c.pShapeA;
        const ColliderMesh* b = c.pShapeB;
        if (a->mBroadStamp != mStamp || b->mBroadStamp != mStamp) continue;
        if (a->mBroadStatic && b->mBroadStatic) continue;
        if (a == b) continue;
        const PairKey key = KeyOf(a->mBroadSlot, a->mBroadStatic, b->mBroadSlot, b->mBroadStatic);
        if (!hasAfter || key > after) mKeys.push_back(key);
    }

    // Into step order: a counting sort by the dynamic index, then each (short) bucket by its partner.
    const size_t buckets = dynamicShapes.size();
    mBucketStart.assign(buckets + 1, 0);
    for (PairKey key : mKeys) ++mBucketStart[PairKeyFirst(key) + 1];
    for (size_t i = 0; i < buckets; ++i) mBucketStart[i + 1] += mBucketStart[i];
    out.resize(mKeys.size());
    mBucketFill.assign(mBucketStart.begin(), mBucketStart.end() - 1);
    for (PairKey key : mKeys) out[mBucketFill[PairKeyFirst(key)]++] = key;
    for (size_t i = 0; i < buckets; ++i) {
        const auto first = out.begin() + mBucketStart[i];
        const auto last = out.begin() + mBucketStart[i + 1];
        if (last - first > 32) {
            std::sort(first, last);
            continue;
        }
        for (auto it = first + (first != last ? 1 : 0); it < last; ++it) {
            const PairKey key = *it;
            auto hole = it;
            while (hole > first && *(hole - 1) > key) {
                *hole = *(hole - 1);
                --hole;
            }
            *hole = key;
        }
    }
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}

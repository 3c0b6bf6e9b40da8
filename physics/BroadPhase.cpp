#include "physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

#include "physics/ColliderMesh.h"
#include "physics/Contact.h"
#include "physics/Narrowphase.h"

namespace {
// Rounding of the bounds (and of the exact tests) is a few float ulps of the coordinates and radii;
// these margins are two orders of magnitude above it.
constexpr float kRelativeMargin = 1e-5f;
constexpr float kCoordinateMargin = 1e-6f;
constexpr float kAbsoluteMargin = 1e-6f;

PairKey KeyOf(uint32_t slotA, bool staticA, uint32_t slotB, bool staticB) {
    if (!staticA && !staticB) return MakePairKey(std::min(slotA, slotB), false, std::max(slotA, slotB));
    return staticA ? MakePairKey(slotB, true, slotA) : MakePairKey(slotA, true, slotB);
}
}  // namespace

bool BroadPhase::AddEntries(const std::vector<ColliderMesh*>& shapes, bool isStatic) {
    for (size_t slot = 0; slot < shapes.size(); ++slot) {
        ColliderMesh* mesh = shapes[slot];
        if (!mesh) continue;
        if (mesh->mBroadStamp == mStamp) return false;  // the same mesh twice in the lists
        mesh->mBroadStamp = mStamp;
        mesh->mBroadSlot = static_cast<uint32_t>(slot);
        mesh->mBroadStatic = isStatic;
        const ShapeGeometry g = mesh->GetWorldGeometry();
        const float r = Narrowphase::BoundingRadius(g) * (1.0f + kRelativeMargin) +
                        kCoordinateMargin * (std::fabs(g.mCenter.x) + std::fabs(g.mCenter.y)) + kAbsoluteMargin;
        if (!std::isfinite(r) || !std::isfinite(g.mCenter.x) || !std::isfinite(g.mCenter.y)) return false;
        mEntries.push_back(Entry{g.mCenter.x - r, g.mCenter.x + r, g.mCenter.y - r, g.mCenter.y + r,
                                 static_cast<uint32_t>(slot), isStatic});
    }
    return true;
}

bool BroadPhase::Gather(const std::vector<ColliderMesh*>& dynamicShapes,
                        const std::vector<ColliderMesh*>& staticShapes, const std::vector<Contact>& previous,
                        bool hasAfter, PairKey after, std::vector<PairKey>& out) {
    out.clear();
    mEntries.clear();
    if (dynamicShapes.size() >= 0x7fffffffu || staticShapes.size() >= 0x7fffffffu) return false;
    // A fresh stamp per gathering marks which meshes are in the lists now (and at which slot).
    if (++mStamp == 0) mStamp = 1;
    if (!AddEntries(dynamicShapes, false) || !AddEntries(staticShapes, true)) return false;

    // Sweep along the axis on which the centres spread more.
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
    std::sort(mEntries.begin(), mEntries.end(), [](const Entry& a, const Entry& b) { return a.mMin < b.mMin; });

    auto emit = [&](PairKey key) {
        if (!hasAfter || key > after) out.push_back(key);
    };
    for (size_t a = 0; a < mEntries.size(); ++a) {
        const Entry& ea = mEntries[a];
        for (size_t b = a + 1; b < mEntries.size() && mEntries[b].mMin <= ea.mMax; ++b) {
            const Entry& eb = mEntries[b];
            if (ea.mStatic && eb.mStatic) continue;
            if (eb.mMinO > ea.mMaxO || ea.mMinO > eb.mMaxO) continue;
            emit(KeyOf(ea.mSlot, ea.mStatic, eb.mSlot, eb.mStatic));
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
        emit(KeyOf(a->mBroadSlot, a->mBroadStatic, b->mBroadSlot, b->mBroadStatic));
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}

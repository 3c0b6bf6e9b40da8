// The previous-contact pair set against std::set under random inserts and erases (erasure shifts
// probe runs back, the part that is easy to get wrong).
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "physics/PairSet.h"

namespace {

TEST(PairSet, BehavesAsASetOfUnorderedPairs) {
    // Fake, aligned mesh addresses: only their identity matters.
    static char pool[64 * 16];
    auto mesh = [](int i) { return reinterpret_cast<const ColliderMesh*>(pool + 16 * i); };
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 63), op(0, 9);
    PairSet set;
    set.Reset(4);  // small on purpose: it must grow
    std::set<std::pair<const void*, const void*>> reference;
    for (int step = 0; step < 20000; ++step) {
        const ColliderMesh* a = mesh(pick(rng));
        const ColliderMesh* b = mesh(pick(rng));
        const MeshPair pair = MeshPair::Of(a, b);
        const auto key =
            std::make_pair(static_cast<const void*>(pair.pLow), static_cast<const void*>(pair.pHigh));
        const int what = op(rng);
        if (what < 5) {
            set.Insert(MeshPair::Of(b, a));
            reference.insert(key);
        } else if (what < 8) {
            set.Erase(pair);
            reference.erase(key);
        } else {
            ASSERT_EQ(set.Contains(pair), reference.count(key) == 1) << step;
        }
        ASSERT_EQ(set.Size(), reference.size());
    }
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j) {
            const MeshPair pair = MeshPair::Of(mesh(i), mesh(j));
            ASSERT_EQ(set.Contains(pair), reference.count({static_cast<const void*>(pair.pLow),
                                                           static_cast<const void*>(pair.pHigh)}) == 1);
        }
    set.Clear();
    EXPECT_FALSE(set.Contains(MeshPair::Of(mesh(1), mesh(2))));
}

}  // namespace

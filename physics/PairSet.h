#pragma once
// The set of mesh pairs that touched at the previous step, asked once per tested pair ("is this a
// persisting contact?"). Rebuilt at every step, so it is an open-addressing table with linear probing
// (and backward-shift deletion) rather than a node-based set.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "physics/BroadPhase.h"

class PairSet {
public:
    // Empties the set and makes room for `count` pairs without growing.
    void Reset(size_t count) {
        size_t capacity = 16;
        while (capacity < count * 2) capacity *= 2;
        mSlots.assign(capacity, MeshPair{});
        mSize = 0;
    }
    void Clear() { Reset(0); }

    void Insert(const MeshPair& pair) {
        if ((mSize + 1) * 2 > mSlots.size()) Grow();
        size_t i = Home(pair);
        while (mSlots[i].pLow) {
            if (mSlots[i] == pair) return;
            i = (i + 1) & (mSlots.size() - 1);
        }
        mSlots[i] = pair;
        ++mSize;
    }

    bool Contains(const MeshPair& pair) const {
        if (mSize == 0) return false;
        for (size_t i = Home(pair); mSlots[i].pLow; i = (i + 1) & (mSlots.size() - 1))
            if (mSlots[i] == pair) return true;
        return false;
    }

    void Erase(const MeshPair& pair) {
        if (mSize == 0) return;
        const size_t mask = mSlots.size() - 1;
        size_t i = Home(pair);
        while (mSlots[i].pLow && !(mSlots[i] == pair)) i = (i + 1) & mask;
        if (!mSlots[i].pLow) return;
        // Shift later members of the probe run back so that no search stops early at the hole.
        size_t hole = i;
        for (size_t j = (i + 1) & mask; mSlots[j].pLow; j = (j + 1) & mask) {
            const size_t home = Home(mSlots[j]);
            const bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
            if (movable) {
                mSlots[hole] = mSlots[j];
                hole = j;
            }
        }
        mSlots[hole] = MeshPair{};
        --mSize;
    }

    size_t Size() const { return mSize; }

private:
    size_t Home(const MeshPair& pair) const { return MeshPairHash()(pair) & (mSlots.size() - 1); }
    void Grow() {
        std::vector<MeshPair> old;
        old.swap(mSlots);
        Reset(old.size());  // twice the room
        for (const MeshPair& p : old)
            if (p.pLow) Insert(p);
    }

    std::vector<MeshPair> mSlots = std::vector<MeshPair>(16);
    size_t mSize = 0;
};

#pragma once
// One of the game's nine collectibles: CollectedTable[mLevel][mNum]. Touched by any shape of the
// player (tag 0) it marks the entry, plays "Collectible.wav" at half volume and destroys itself; the
// TriggerNotification it gives itself at Start shows "CollectibleNotification.arc" on the same
// contact. One already in the table (found in this run or in the loaded save) is destroyed at Start.
//
// mLevel and mNum outside 0..2 name no entry: such a collectible is never found at Start and its
// pick-up records nothing (said once on stderr).
#include "core/Component.h"

struct CollisionStarted;

class Collectible : public Component {
public:
    static RTTI sRTTI;
    explicit Collectible(GameObject* owner) : Component(owner) {}

    // "mLevel" read only when present, "mNum" always (absent: 0).
    TOVI_MEMBERS(Collectible, mLevel, mNum)

    void Initialize() override;
    void Start() override;
    void Shutdown() override;
    void OnCollisionStarted(CollisionStarted* event);

    int mLevel = 0;     // row: 0 forest, 1 cave, 2 meadow
    unsigned mNum = 0;  // column: which of the area's three

private:
    // Whether [mLevel][mNum] is inside the table; reports once when it is not.
    bool HasEntry() const;
};

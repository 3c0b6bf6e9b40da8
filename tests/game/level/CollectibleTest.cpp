// Collectibles with collision events delivered by hand: gone at Start when already found, picked up
// once however many shapes of the player touch it in one step, and entries outside the table.
#include <json/json.h>

#include <cstring>

#include "LevelFlowFixture.h"
#include "audio/AudioManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/Transform.h"
#include "game/level/Collectible.h"
#include "game/level/Notification.h"
#include "graphics/Camera.h"

using namespace flowtest;

namespace {

class CollectibleTest : public LevelFlowTest {
protected:
    // The object has been through Start when this returns, and Start is where a found collectible
    // removes itself. A test that wants one already found must set CollectedTable before calling
    // this.
    static GameObject* MakeCollectible(const std::string& members) {
        return ReadStarted(Obj("Acorn", {{"Transform", At(4, 1)},
                                         {"Collider", R"({"mColliders": [{"mGroup": 4, "mGhost": true}]})"},
                                         {"Collectible", members}}));
    }
    // The objects shown under overlay cameras (children of a layer-9 camera at (100, -100)).
    static std::vector<GameObject*> Shown() {
        std::vector<GameObject*> shown;
        for (GameObject* object : ObjectManager::GetInstance()->mActiveVec) {
            if (!object->mIsAlive || !object->GetComponent<Camera>() || object->mLayer != 9) continue;
            // Walks the sibling chain of direct children only, so an announcement made of several
            // nested objects counts once.
            for (GameObject* child = object->pFirstChild; child; child = child->pSibling)
                shown.push_back(child);
        }
        return shown;
    }
};

TEST_F(CollectibleTest, APickUpIsMarkedHeardAndAnnouncedOnceWhateverTouchesItInOneStep) {
    GameObject* acorn = MakeCollectible(R"({"mLevel": 0, "mNum": 2})");
    auto* message = acorn->GetComponent<TriggerNotification>();
    ASSERT_NE(message, nullptr) << "Start gives it its notification";
    // Compared with the resource manager's own entry, so the notification must refer to the
    // registered archetype.
    EXPECT_EQ(message->mArchKey, ResourceManager::GetInstance()->GetResource("CollectibleNotification.arc"));
    EXPECT_EQ(message->mPosOut.x, 12.1f);
    EXPECT_EQ(message->mPosOut.y, 3.3f);

    GameObject* player = MakePlayer();
    // No frame runs between the five touches, so the destroyed acorn still exists and receives the
    // last four. They must not mark, sound or announce again.
    for (int shape = 0; shape < 5; ++shape) Touch<CollisionStarted>(acorn, player, 0, shape);
    EXPECT_TRUE(CollectedTable[0][2]);
    EXPECT_FALSE(acorn->mIsAlive);
    float volume = 0;
    // An Ok result shows that the handle belongs to a channel still in use, so the volume below
    // was really read.
    EXPECT_EQ(AudioManager::GetInstance()->pSoundChannel.getVolume(&volume), snd::Result::Ok);
    EXPECT_EQ(volume, 0.5f);
    const std::vector<GameObject*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->pParent->GetComponent<Transform>()->mPosition.x, 100.0f);
    EXPECT_EQ(shown[0]->pParent->GetComponent<Transform>()->mPosition.y, -100.0f);
    EXPECT_EQ(shown[0]->GetComponent<Transform>()->mPosition.x, 12.1f);

    // Counts over the whole table, because a pick-up that also marked a neighbouring entry would
    // pass the check of [0][2] alone.
    int marked = 0;
    for (auto& row : CollectedTable)
        for (bool entry : row) marked += entry;
    EXPECT_EQ(marked, 1);
}

TEST_F(CollectibleTest, OneAlreadyFoundIsGoneAtStartWithoutANotification) {
    CollectedTable[1][0] = true;
    // mNum is absent and reads 0, so this names the entry [1][0] set above.
    GameObject* found = MakeCollectible(R"({"mLevel": 1})");
    EXPECT_FALSE(found->mIsAlive);
    EXPECT_EQ(found->GetComponent<TriggerNotification>(), nullptr);
    // Same row, next entry: a find hides only its own collectible, not the whole level's.
    GameObject* other = MakeCollectible(R"({"mLevel": 1, "mNum": 1})");
    EXPECT_TRUE(other->mIsAlive);
}

TEST_F(CollectibleTest, OnlyThePlayersTagPicksItUp) {
    GameObject* acorn = MakeCollectible(R"({"mLevel": 2, "mNum": 1})");
    GameObject* crate =
        Read(Obj("Player", {{"Transform", At(0, 0)}, {"Collider", R"({"mColliders": [{}]})"}}));
    Touch<CollisionStarted>(acorn, crate, 0, 0);  // named "Player" but tag 4
    EXPECT_TRUE(acorn->mIsAlive);
    EXPECT_FALSE(CollectedTable[2][1]);
}

TEST_F(CollectibleTest, EntriesOutsideTheTableAreNeverReadOrWritten) {
    // One row past the end, one before the start, and one column past the end. The last needs its
    // own check: with three entries in a row, [0][3] lies at offset 3, which is the memory of
    // [1][0], so a test of the total offset alone would accept it.
    for (const char* members :
         {R"({"mLevel": 3, "mNum": 0})", R"({"mLevel": -1, "mNum": 1})", R"({"mLevel": 0, "mNum": 3})"}) {
        // With every entry true, a stray read at Start would most likely find true and remove the
        // object.
        std::memset(CollectedTable, 1, sizeof CollectedTable);  // every real entry found
        GameObject* odd = MakeCollectible(members);
        EXPECT_TRUE(odd->mIsAlive) << members << ": names no entry, so it is not found";
        // Cleared between Start and the touch, so that a stray write into the table stands out as
        // the only true entry.
        std::memset(CollectedTable, 0, sizeof CollectedTable);
        Touch<CollisionStarted>(odd, MakePlayer(), 0, 0);
        // The pick-up itself still works, only the record is left out.
        EXPECT_FALSE(odd->mIsAlive) << members;
        bool none = true;
        for (auto& row : CollectedTable)
            for (bool entry : row) none = none && !entry;
        EXPECT_TRUE(none) << members << ": records nothing";
    }
}

TEST_F(CollectibleTest, AbsentKeys) {
    GameObject* acorn = MakeCollectible(R"({"mLevel": 2, "mNum": 2})");
    auto* collectible = acorn->GetComponent<Collectible>();
    // Reads an empty object over loaded values of 2 and 2, which is the only way to tell a key
    // that keeps its value from one that falls back to 0.
    collectible->FromJson(Parse("{}"));
    EXPECT_EQ(collectible->mLevel, 2) << "mLevel keeps its value";
    EXPECT_EQ(collectible->mNum, 0u) << "mNum reads 0";
}

}  // namespace

// The per-frame update pass: the player's controller first and always, the pause filter, and
// components joining or leaving during the pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"
#include "core/UpdateList.h"

namespace {

// One log shared by both component classes and all tests here. It outlives each test, which is why
// SetUp clears it.
std::vector<std::string>& Updates() {
    static std::vector<std::string> sUpdates;
    return sUpdates;
}

// Logs its object's name on every update; optionally adds a sibling component or removes itself.
class Ticker : public Component {
public:
    using Component::Component;
    static RTTI sRTTI;
    TOVI_SERIALIZE(Ticker, mName)
    void Initialize() override { JoinUpdateList(); }
    void Shutdown() override { LeaveUpdateList(); }
    // The name is logged before joining or leaving, so a component that leaves during its own
    // update still counts as having run in that pass.
    void Update() override {
        Updates().push_back(pOwner->mName);
        if (mJoinOther) {
            // Cleared before adding, because Add accepts a component that is already listed: with
            // the flag left set, each pass would add one more entry.
            mJoinOther = false;
            pUpdateList->Add(mJoinOther2);
        }
        if (mLeave) LeaveUpdateList();
    }
    std::string mName;
    bool mJoinOther = false;
    Component* mJoinOther2 = nullptr;
    bool mLeave = false;
};
TOVI_REGISTER_COMPONENT(Ticker);

// Stands in for the player's controller: the update pass knows it only by its registered name.
class PlayerMovement : public Component {
public:
    using Component::Component;
    static RTTI sRTTI;
    TOVI_SERIALIZE(PlayerMovement, mName)
    void Initialize() override { JoinUpdateList(); }
    void Shutdown() override { LeaveUpdateList(); }
    // The prefix tells the controller's runs from a Ticker's in the shared log.
    void Update() override { Updates().push_back("controller of " + pOwner->mName); }
    std::string mName;
};
TOVI_REGISTER_COMPONENT(PlayerMovement);

GameObject* Make(const std::string& name, int layer) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->mName = name;
    object->mLayer = layer;
    return object;
}

using Log = std::vector<std::string>;

class UpdateListTest : public ::testing::Test {
protected:
    void SetUp() override { Updates().clear(); }
    // Objects go first, while the list their components leave still has its entries; the clear
    // then drops whatever remains. The pause flags are not touched here, so a test that sets one
    // has to put it back.
    void TearDown() override {
        ObjectManager::GetInstance()->DestroyAll();
        UpdateList::GetInstance()->mEntries.clear();
    }
    UpdateList* mList = UpdateList::GetInstance();
};

TEST_F(UpdateListTest, ThePlayersControllerComesFirstAlwaysAndOnlyOnThePlayer) {
    GameObject* world = Make("World", 5);
    world->AddComponent<Ticker>();
    GameObject* impostor = Make("NotPlayer", 5);
    impostor->AddComponent<PlayerMovement>();
    GameObject* player = Make("Player", 5);
    player->AddComponent<PlayerMovement>();
    // The player is created last and switched off, so neither joining order nor the active flag
    // can explain its place at the front of the log.
    player->mIsActive = false;

    mList->Update();
    EXPECT_EQ(Updates(), (Log{"controller of Player", "World"}));

    Updates().clear();
    // World is on layer 5 and drops out while paused; the controller, on the same layer, still
    // runs.
    mList->mIsPaused = true;
    mList->Update();
    EXPECT_EQ(Updates(), Log{"controller of Player"});
    mList->mIsPaused = false;
}

TEST_F(UpdateListTest, WhilePausedOnlyLayerNineIsUpdatedAndDeadOrInactiveObjectsNever) {
    Make("Game", 5)->AddComponent<Ticker>();
    Make("Menu", 9)->AddComponent<Ticker>();
    GameObject* inactive = Make("InactiveMenu", 9);
    inactive->AddComponent<Ticker>();
    inactive->mIsActive = false;
    GameObject* dead = Make("DeadMenu", 9);
    dead->AddComponent<Ticker>();
    dead->mIsAlive = false;

    mList->mIsPaused = true;
    mList->Update();
    EXPECT_EQ(Updates(), Log{"Menu"});
    Updates().clear();
    // Unpausing brings back only the object held by the layer filter. The inactive and the dead
    // one stay out, so their absence above was not due to the pause.
    mList->mIsPaused = false;
    mList->Update();
    EXPECT_EQ(Updates(), (Log{"Game", "Menu"}));
}

TEST_F(UpdateListTest, JoiningDuringThePassWaitsAFrameAndLeavingSkipsNoOneTwice) {
    GameObject* a = Make("A", 5);
    Ticker* first = a->AddComponent<Ticker>();
    GameObject* b = Make("B", 5);
    Ticker* second = b->AddComponent<Ticker>();
    GameObject* c = Make("C", 5);
    Ticker* late = c->AddComponent<Ticker>();
    // Adding the component already put it on the list. It is taken off again so that its only
    // entry is the one A adds in the middle of the pass.
    mList->Remove(late);
    first->mJoinOther = true;
    first->mJoinOther2 = late;
    mList->Update();
    EXPECT_EQ(Updates(), (Log{"A", "B"}));

    Updates().clear();
    first->mLeave = true;
    // The list holds A, B and C when this pass starts, and A removes itself while it is being
    // updated.
    mList->Update();
    // A left at position 0 and B moved into it: B may be skipped this frame but never runs twice.
    EXPECT_LE(std::count(Updates().begin(), Updates().end(), "B"), 1);
    EXPECT_EQ(std::count(Updates().begin(), Updates().end(), "A"), 1);
    // A third pass, with no changes during it, shows the settled list: A is gone, and B and C each
    // have one entry.
    Updates().clear();
    mList->Update();
    EXPECT_EQ(Updates(), (Log{"B", "C"}));
    (void)second;
}

TEST_F(UpdateListTest, RemoveTakesEveryEntryOfTheComponent) {
    GameObject* a = Make("A", 5);
    Ticker* ticker = a->AddComponent<Ticker>();
    // The component joined by itself when it was added, so this makes a second entry. If Remove
    // took just one, the other would still point at the component after it had left.
    mList->Add(ticker);
    ASSERT_EQ(mList->mEntries.size(), 2u);
    mList->Remove(ticker);
    EXPECT_TRUE(mList->mEntries.empty());
}

TEST_F(UpdateListTest, TogglePauseFlipsEveryFlagAndTheBusFlagEvenOutOfStep) {
    SessionManager* session = SessionManager::GetInstance();
    EventManager::GetInstance()->mIsPaused = true;  // out of step on purpose
    // Each flag is inverted on its own rather than copied from the session's: session and list go
    // from false to true while the bus goes from true to false.
    session->TogglePause();
    EXPECT_TRUE(session->mIsPaused);
    EXPECT_TRUE(mList->mIsPaused);
    EXPECT_FALSE(EventManager::GetInstance()->mIsPaused);
    session->TogglePause();
    EXPECT_FALSE(session->mIsPaused);
    EXPECT_FALSE(mList->mIsPaused);
    EXPECT_TRUE(EventManager::GetInstance()->mIsPaused);
}

TEST_F(UpdateListTest, UnloadingLeavesTheGameUnpausedWhenAMenuOtherThanThePauseMenuHeldIt) {
    SessionManager* session = SessionManager::GetInstance();
    session->TogglePause();
    // TogglePause is not called a second time, so the unloading itself has to bring all three
    // flags to false.
    session->UnloadLevel();
    EXPECT_FALSE(session->mIsPaused);
    EXPECT_FALSE(mList->mIsPaused);
    EXPECT_FALSE(EventManager::GetInstance()->mIsPaused);
}

}  // namespace

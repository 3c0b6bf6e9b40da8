/*
 * Exercises the object manager: level reads and writes, the id table behind object paths, look-up
 * by name, spawning from an archetype, deferred destruction and unload. JSON text enters through
 * FromJson or Instantiate and becomes objects in mActiveVec. Destroy marks an object dead and
 * queues it, but it stays in that list until Cleanup deletes it, while DestroyAll empties
 * everything at once. Two components defined here make path binding and look-ups during shutdown
 * visible. The manager is shared by the tests, so the fixture unloads it after each one.
 */
#include <gtest/gtest.h>
#include <json/reader.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "core/GameObject.h"
#include "core/LoadingPacer.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "support/TestSupport.h"

namespace {

Json::Value Parse(const std::string& text) { return coretest::ParseJson(text); }

using Lines = std::vector<std::string>;

// P (id 11) with child R (id 33), and Q (id 22).
const char* kLevel = R"({
    "mPathMap": [11, 22, 33],
    "mActiveVec": [
        {"mName": "P", "mId": 11, "mIsAlive": true, "mIsActive": true, "pSibling": 0,
         "pFirstChild": {"mName": "R", "mId": 33, "mIsAlive": true, "mIsActive": true, "pFirstChild": 0, "pSibling": 0}},
        {"mName": "Q", "mId": 22, "mIsAlive": true, "mIsActive": true, "pFirstChild": 0, "pSibling": 0}
    ]})";

// Holds an ObjectPath, read from its value.
class Referrer : public Component {
public:
    explicit Referrer(GameObject* owner) : Component(owner) {}
    // The field's name is also its key in the data, so renaming mTarget means changing the level
    // text that uses it.
    TOVI_SERIALIZE(Referrer, mTarget)
    void Initialize() override {}
    static RTTI sRTTI;
    ObjectPath mTarget;
};

// Looks objects up by name from its Shutdown, as the pause menu does at unload.
class NameLooker : public Component {
public:
    explicit NameLooker(GameObject* owner) : Component(owner) {}
    TOVI_SERIALIZE(NameLooker, mLookFor)
    void Initialize() override {}
    void Shutdown() override {
        // Writes to the object it finds on purpose: if the look-up returned a deleted object, this
        // would touch freed memory and a memory checker would report it.
        if (GameObject* found = ObjectManager::GetInstance()->FindObjectByName(mLookFor)) found->mTag = 99;
        ++sShutdowns;
    }
    static RTTI sRTTI;
    // Static, because the components are gone by the time the test reads the count.
    static int sShutdowns;
    std::string mLookFor;
};
int NameLooker::sShutdowns = 0;

// Keeps the order of the list, which the tests compare as well as its contents.
Lines Names(const std::vector<GameObject*>& objects) {
    Lines names;
    for (const GameObject* o : objects) names.push_back(o->mName);
    return names;
}

// An archetype resource whose parsed document the test owns.
struct Archetype {
    // The parsed text is put straight into the resource and marked as loaded, so no file is
    // needed. mDocument is declared before mResource and therefore outlives it.
    explicit Archetype(const std::string& text)
        : mDocument(new Json::Value(Parse(text))), mResource("test.arc", "resources/") {
        mResource.mData = mDocument.get();
        mResource.mIsLoaded = true;
    }
    // The unique_ptr owns the document, so the resource must let go of its pointer before its own
    // destructor runs.
    ~Archetype() { mResource.mData = nullptr; }
    std::unique_ptr<Json::Value> mDocument;
    Resource mResource;
};

class ObjectManagerTest : public ::testing::Test {
protected:
    void SetUp() override { coretest::Log().clear(); }
    void TearDown() override { mManager->DestroyAll(); }
    ObjectManager* mManager = ObjectManager::GetInstance();
};

}  // namespace

// Registration lets level data create the component by its type name. An entry with an
// unregistered name would be skipped, and the tests would find no component.
TOVI_REGISTER_COMPONENT(Referrer);
TOVI_REGISTER_COMPONENT(NameLooker);

TEST_F(ObjectManagerTest, LevelReadListsNestedObjectsAndEntersTheirIds) {
    mManager->FromJson(Parse(kLevel));
    // R is nested in P yet comes after Q, because the roots are all created before the first of
    // them is read. The two cursor objects are not in the data; the read adds them at the end.
    EXPECT_EQ(Names(mManager->mActiveVec), (Lines{"P", "Q", "R", "___CustomCursor___", "___CursorCam___"}));
    GameObject* p = mManager->mActiveVec[0];
    EXPECT_EQ(mManager->mPathMap.at(11), p);
    EXPECT_EQ(mManager->mPathMap.at(22)->mName, "Q");
    EXPECT_EQ(mManager->mPathMap.at(33)->mName, "R");
    EXPECT_EQ(p->pFirstChild->pParent, p);

    GameObject* cursor = mManager->FindObjectByName("___CustomCursor___");
    GameObject* camera = mManager->FindObjectByName("___CursorCam___");
    // Stops here if either is missing, since the lines below dereference both.
    ASSERT_TRUE(cursor && camera);
    EXPECT_EQ(cursor->mLayer, 9);
    EXPECT_EQ(camera->mLayer, 9);
    EXPECT_NE(cursor->GetComponent<Transform>(), nullptr);
    EXPECT_EQ(camera->GetComponent<Transform>()->mPosition, (Vec2{1000, 1000}));
}

TEST_F(ObjectManagerTest, ShorterIdListEntersOnlyTheFirstObjects) {
    Json::Value level = Parse(kLevel);
    // Cuts only the id list to 11 and 22; the object data still contains R.
    level["mPathMap"].resize(2);
    mManager->FromJson(level);
    EXPECT_EQ(mManager->mPathMap.count(33), 0u);
    EXPECT_EQ(mManager->mPathMap.at(22)->mName, "Q");
}

TEST_F(ObjectManagerTest, SecondLevelReadReplacesEverythingAndForgetsOldObjects) {
    mManager->FromJson(Parse(kLevel));
    // Id 22 is used again, so its entry must move from the deleted Q to N.
    mManager->FromJson(
        Parse(R"({"mPathMap": [22], "mActiveVec": [{"mName": "N", "mId": 22, "mIsAlive": true}]})"));
    // The cursor objects appear once, not twice: those of the first level went with it.
    EXPECT_EQ(Names(mManager->mActiveVec), (Lines{"N", "___CustomCursor___", "___CursorCam___"}));
    EXPECT_EQ(mManager->mPathMap.at(22)->mName, "N");
    // Entries of the earlier level stay but hand out nothing.
    EXPECT_EQ(mManager->mPathMap.at(11), nullptr);
    // at() throws for a missing key, so a null result proves that the entry was kept and cleared.
    EXPECT_EQ(mManager->mPathMap.at(33), nullptr);
}

TEST_F(ObjectManagerTest, ObjectPathResolvesAfterTheReadAndClearsOnDestruction) {
    // The holder is read before its target, so the path has to bind to id 2 while that object
    // isn't read yet.
    mManager->FromJson(Parse(R"({"mPathMap": [1, 2], "mActiveVec": [
        {"mName": "holder", "mId": 1, "mIsAlive": true,
         "mComponents": {"Referrer": {"name": "Referrer", "value": {"mTarget": {"mPath": 2}}}}},
        {"mName": "target", "mId": 2, "mIsAlive": true}]})"));
    Referrer* referrer = GameObject::GetComponent<Referrer>(mManager->FindObjectByName("holder"));
    GameObject* target = mManager->FindObjectByName("target");
    ASSERT_EQ(referrer->mTarget.Get(), target);
    Json::Value out;
    referrer->mTarget.ToJson(out);
    // The id written is taken from the target's address, so it is not the 2 that was read.
    EXPECT_EQ(out["mPath"].asUInt(),
              static_cast<Json::UInt>(reinterpret_cast<std::uintptr_t>(target) & 0xFFFFFFFFu));

    GameObject::Destroy(target);
    // The path goes null as soon as the target is destroyed, before any clean-up.
    EXPECT_EQ(referrer->mTarget.Get(), nullptr);

    // An id without an entry keeps the binding.
    ObjectPath path;
    // This path starts unbound, so keeping its binding means that pEntry stays null.
    path.FromJson(Parse(R"({"mPath": 12345})"));
    EXPECT_EQ(path.pEntry, nullptr);
}

TEST_F(ObjectManagerTest, DestroyingASpawnedCopyClearsOnlyItsOwnEntry) {
    mManager->FromJson(Parse(kLevel));
    // The copy shares id 22 with Q, as a spawned object may share an id with one from the level.
    Archetype archetype(R"({"mName": "copy", "mId": 22, "mIsAlive": true})");
    GameObject* copy = mManager->Instantiate(&archetype.mResource);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->mId, 22u);
    GameObject::Destroy(copy);
    // Clearing has to check which object the entry holds. Going by the id alone would cut off Q,
    // which is still alive.
    EXPECT_EQ(mManager->mPathMap.at(22)->mName, "Q");
}

TEST_F(ObjectManagerTest, FindByNameSkipsDeadObjectsAndPrefersTheFirstCreated) {
    GameObject* first = mManager->CreateObject();
    GameObject* second = mManager->CreateObject();
    GameObject* third = mManager->CreateObject();
    first->mName = second->mName = third->mName = "twin";
    EXPECT_EQ(mManager->FindObjectByName("twin"), first);
    GameObject::Destroy(first);
    EXPECT_EQ(mManager->FindObjectByName("twin"), second);
    // The comparison is case-sensitive.
    EXPECT_EQ(mManager->FindObjectByName("Twin"), nullptr);
    // The object is dead but still allocated, because no clean-up has run yet.
    EXPECT_FALSE(mManager->IsAlive(first));
    EXPECT_TRUE(mManager->IsAlive(second));
}

// An object destroyed by a Shutdown running in a clean-up waits for the next clean-up.
TEST_F(ObjectManagerTest, DeferredDestructionAcrossTwoCleanups) {
    GameObject* doomed = mManager->CreateObject();
    doomed->mName = "doomed";
    GameObject* later = mManager->CreateObject();
    later->mName = "later";
    GameObject::AddComponent<LogA>(doomed);
    GameObject::AddComponent<LogB>(later);

    GameObject::Destroy(doomed);
    EXPECT_EQ(Names(mManager->mActiveVec), (Lines{"doomed", "later"}));  // still listed, not findable
    EXPECT_EQ(mManager->FindObjectByName("doomed"), nullptr);

    // The doomed object's shutdown destroys "later" from inside the clean-up.
    static GameObject* sLater;
    // Static, because a member function of a local class can't use the automatic variables of the
    // function around it.
    sLater = later;
    struct Hook : Component {
        using Component::Component;
        TOVI_SERIALIZE(Hook, mUnused)
        void Initialize() override {}
        void Shutdown() override { GameObject::Destroy(sLater); }
        int mUnused = 0;
    };
    // Hook isn't registered, so it is put into the map by hand under its own type key. "Hook"
    // sorts before "LogA", so its Shutdown runs first and "later" is destroyed while "doomed" is
    // still being taken down.
    doomed->mComponents[RTTI("Hook", &typeid(Hook))] = new Hook(doomed);

    coretest::Log().clear();
    mManager->Cleanup();
    // "later" is now dead and queued but still listed: objects queued during a clean-up are left
    // for the next one.
    EXPECT_EQ(Names(mManager->mActiveVec), (Lines{"later"}));
    EXPECT_FALSE(later->mIsAlive);
    // No line for LogB yet, which shows that the components of "later" are untouched so far.
    EXPECT_EQ(coretest::Log(), (Lines{"Shutdown:LogA:doomed"}));
    mManager->Cleanup();
    EXPECT_TRUE(mManager->mActiveVec.empty());
    EXPECT_EQ(coretest::Log(), (Lines{"Shutdown:LogA:doomed", "Shutdown:LogB:later"}));
}

TEST_F(ObjectManagerTest, DestroyingOneObjectOfATreeLeavesNoLinkToItAfterTheCleanup) {
    GameObject* parent = mManager->CreateObject();
    GameObject* middle = mManager->CreateObject();
    GameObject* child = mManager->CreateObject();
    GameObject::AddChild(parent, middle);
    GameObject::AddChild(middle, child);
    mManager->Destroy(middle);  // this object only: its tree links stay until the clean-up
    EXPECT_EQ(child->pParent, middle);
    mManager->Cleanup();
    // The clean-up unlinks the object on both sides. The parent drops it from its chain, and the
    // child is not deleted with it but becomes a living root.
    EXPECT_EQ(parent->pFirstChild, nullptr);
    EXPECT_EQ(child->pParent, nullptr);
    EXPECT_TRUE(child->mIsAlive);
}

TEST_F(ObjectManagerTest, ObjectReadDeadLeavesTheListAndIsDeletedAtUnload) {
    // An object read with mIsAlive false never passes through Destroy, so it isn't in the queue of
    // objects to delete.
    mManager->FromJson(Parse(R"({"mActiveVec": [
        {"mName": "ghost", "mIsAlive": false, "pFirstChild": {"mName": "kid", "mIsAlive": true,
         "mComponents": {"Transform": {"name": "Transform"}}}}]})"));
    GameObject* kid = mManager->FindObjectByName("kid");
    ASSERT_NE(kid, nullptr);
    mManager->Cleanup();
    EXPECT_EQ(mManager->FindObjectByName("ghost"), nullptr);
    // The clean-up moves such an object to a separate list and keeps its memory, because its
    // living child still points to it.
    EXPECT_EQ(mManager->mDeadVec.size(), 1u);
    // The living child still walks its parent chain safely.
    EXPECT_EQ(kid->pParent->mName, "ghost");
    // The result doesn't matter. The call walks up to the ghost, which would be a read of freed
    // memory if the clean-up had deleted it.
    Transform::GetWorldPosition(kid->GetComponent<Transform>());
    mManager->DestroyAll();
    EXPECT_TRUE(mManager->mDeadVec.empty());

    // Set aside, then destroyed with its parent: deleted once, by the clean-up.
    GameObject* parent = mManager->CreateObject();
    GameObject* ghost = mManager->CreateObject();
    GameObject::AddChild(parent, ghost);
    // Set by hand to get a dead object that was never queued.
    ghost->mIsAlive = false;
    mManager->Cleanup();
    ASSERT_EQ(mManager->mDeadVec.size(), 1u);
    // Reaches the ghost through the child links although it is already dead. It must then leave
    // the set-aside list, or the unload would delete it a second time.
    GameObject::Destroy(parent);
    mManager->Cleanup();
    EXPECT_TRUE(mManager->mDeadVec.empty());
    EXPECT_TRUE(mManager->mActiveVec.empty());
}

TEST_F(ObjectManagerTest, InstantiateStartsChildrenAndSiblingsBeforeTheirObject) {
    // root -> A -> A1, and A's sibling B.
    Archetype archetype(R"({"mName": "root", "mIsAlive": true, "mComponents": [{"name": "LogA"}],
        "pFirstChild": {"mName": "A", "mIsAlive": true, "mComponents": [{"name": "LogA"}],
            "pFirstChild": {"mName": "A1", "mIsAlive": true, "mComponents": [{"name": "LogA"}, {"name": "LogB"}]},
            "pSibling": {"mName": "B", "mIsAlive": true, "mComponents": [{"name": "LogA"}]}}})");
    // Each object starts its child's branch, then its sibling, then its own components. From root
    // that leads to A, down to A1, across to B, back to A, and last to root.
    GameObject* root = mManager->Instantiate(&archetype.mResource);
    ASSERT_NE(root, nullptr);
    Lines starts;
    // The log also holds Init and Read lines. Searching backwards from position 0 can match only
    // at the very start, so this is a prefix test.
    for (const std::string& line : coretest::Log())
        if (line.rfind("Start:", 0) == 0) starts.push_back(line);
    EXPECT_EQ(starts,
              (Lines{"Start:LogA:A1", "Start:LogB:A1", "Start:LogA:B", "Start:LogA:A", "Start:LogA:root"}));
    EXPECT_EQ(root->pParent, nullptr);
    // The archetype can be instanced again, unchanged.
    EXPECT_NE(mManager->Instantiate(&archetype.mResource), root);
}

TEST_F(ObjectManagerTest, InstantiateOfANonArchetypeCreatesNothing) {
    Resource texture("picture.png", "resources/");
    // Taken before the calls, so the check shows that a refused resource leaves no half-made
    // object in the list.
    const std::size_t before = mManager->mActiveVec.size();
    EXPECT_EQ(mManager->Instantiate(&texture), nullptr);
    EXPECT_EQ(mManager->Instantiate(nullptr), nullptr);
    EXPECT_EQ(mManager->mActiveVec.size(), before);
}

// At unload a Shutdown that looks objects up by name finds only objects not yet deleted.
TEST_F(ObjectManagerTest, UnloadTakesEachObjectOutOfTheLookUpBeforeDeletingIt) {
    // The order of the entries matters, as the unload deletes from the front. "looker" asks for an
    // object before it, already gone, and "looker2" for one after it, still there to be found and
    // tagged.
    mManager->FromJson(Parse(R"({"mActiveVec": [
        {"mName": "first", "mIsAlive": true},
        {"mName": "looker", "mIsAlive": true, "mComponents": {"NameLooker": {"name": "NameLooker",
            "value": {"mLookFor": "first"}}}},
        {"mName": "looker2", "mIsAlive": true, "mComponents": {"NameLooker": {"name": "NameLooker",
            "value": {"mLookFor": "last"}}}},
        {"mName": "last", "mIsAlive": true}]})"));
    GameObject* last = mManager->FindObjectByName("last");
    // The count is static and may hold shutdowns from an earlier run.
    NameLooker::sShutdowns = 0;
    mManager->DestroyAll();  // "first" is already gone when "looker" shuts down (ASan would flag a read)
    EXPECT_EQ(NameLooker::sShutdowns, 2);
    EXPECT_TRUE(mManager->mActiveVec.empty());
    (void)last;
}

namespace {
// The loading screen's clock: each read moves it on by sTick, as if every step took that long.
std::int64_t sNow = 0, sTick = 0;
// Moves the time on before returning it, so each reading is later than the one before; with a tick
// of 0 the clock stands still.
std::int64_t TickingClock() { return sNow += sTick; }
// At namespace scope so that the draw hook can count without capturing anything.
int sDraws = 0;
}  // namespace

TEST_F(ObjectManagerTest, LoadingScreenIsDrawnAtOnceThenByTheClockButNotAtQuit) {
    testsupport::TempWorkspace workspace;
    SessionManager* session = SessionManager::GetInstance();  // the unload asks it whether it quits
    LoadingPacer::SetClock(&TickingClock);
    ObjectManager::SetLoadingScreenHooks(nullptr, [] { ++sDraws; });
    const struct {
        std::int64_t mTick;
        // The draws expected while 25 objects are unloaded, and then while kLevel is read.
        int mUnloadDraws, mReadDraws;
    } cases[] = {
        {0, 1, 1},  // instant: one frame each, at its start
        // Every step takes a frame's time: after each deletion; for the read at its start, then
        // before each of the 3 ids and the 2 created roots and after each of the 2 read roots.
        {LoadingPacer::kIntervalNanoseconds, 25, 8},
    };
    for (const auto& c : cases) {
        sTick = c.mTick;
        sDraws = 0;
        for (int i = 0; i < 25; ++i) mManager->CreateObject();
        sNow += LoadingPacer::kIntervalNanoseconds;  // each load comes after some play
        mManager->DestroyAll();
        EXPECT_EQ(sDraws, c.mUnloadDraws) << c.mTick;
        sDraws = 0;
        // With the standing clock no time has passed since the unload's frame, so without this
        // step the read would draw 0 times, not once.
        sNow += LoadingPacer::kIntervalNanoseconds;
        mManager->FromJson(Parse(kLevel));
        EXPECT_EQ(sDraws, c.mReadDraws) << c.mTick;
        // Removes the five objects of the level. Left in place, they would raise the next pass's
        // unload from 25 deletions to 30.
        mManager->DestroyAll();
    }

    sDraws = 0;
    // The clock is moved on as before, so a frame is due and only the quit request can hold it
    // back.
    session->mRequest = Quit;
    sNow += LoadingPacer::kIntervalNanoseconds;
    for (int i = 0; i < 25; ++i) mManager->CreateObject();
    mManager->DestroyAll();
    EXPECT_EQ(sDraws, 0);
    // Hooks and clock are static settings, so they are reset to keep later loads from calling into
    // this test.
    ObjectManager::SetLoadingScreenHooks(nullptr, nullptr);
    LoadingPacer::SetClock(nullptr);
}

TEST_F(ObjectManagerTest, WritesTheLevelForm) {
    mManager->FromJson(Parse(kLevel));
    Json::Value out;
    mManager->ToJson(out);
    ASSERT_EQ(out["mActiveVec"].size(), 4u);  // P, Q and the two cursor objects; R is nested
    EXPECT_EQ(out["mActiveVec"][0]["pFirstChild"]["mName"], Json::Value("R"));
    // The id list covers nested objects too: P, Q, R and the two cursor objects make five, against
    // four entries in the object list.
    ASSERT_EQ(out["mPathMap"].size(), 5u);
    // The ids in the list must equal the mId written with the objects, or paths could not be bound
    // when the level is read again.
    EXPECT_EQ(out["mPathMap"][0], out["mActiveVec"][0]["mId"]);
}

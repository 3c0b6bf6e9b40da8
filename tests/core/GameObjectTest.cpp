/*
 * Exercises game objects through the shared object manager: their defaults, components, parent and
 * sibling links, destruction, and the JSON read and write. Test components append lines such as
 * "Init:LogA:Object" to a shared log, and the tests compare that log with an expected list to
 * check which calls ran and in what order. Log and manager outlive a single test, so the fixture
 * clears the log first and has the manager destroy its objects afterwards. Destroying an object
 * only marks and queues it; the manager's Cleanup does the shutdown and the deletion.
 */
#include <gtest/gtest.h>
#include <json/reader.h>

#include <sstream>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "core/Exception.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"

namespace {

Json::Value Parse(const std::string& text) { return coretest::ParseJson(text); }

using Lines = std::vector<std::string>;

class GameObjectTest : public ::testing::Test {
protected:
    void SetUp() override { coretest::Log().clear(); }
    // Runs even when an ASSERT ends a test early, so leftover objects can't be found by name or
    // counted in the next test.
    void TearDown() override { ObjectManager::GetInstance()->DestroyAll(); }
    ObjectManager* mManager = ObjectManager::GetInstance();
};

// The names of the objects reached from a parent's chain.
Lines Children(const GameObject* parent) {
    Lines names;
    // Follows pSibling only and doesn't descend into a child's own pFirstChild, so grandchildren
    // are left out. A parent without children gives an empty list; the parent itself must not be
    // null.
    for (const GameObject* child = parent->pFirstChild; child; child = child->pSibling)
        names.push_back(child->mName);
    return names;
}

}  // namespace

TEST_F(GameObjectTest, NewObjectHasTheDefaults) {
    GameObject* object = mManager->CreateObject();
    EXPECT_EQ(object->mTag, 4);
    EXPECT_EQ(object->mName, "Object");
    EXPECT_EQ(object->mLayer, 5);
    EXPECT_EQ(object->mId, 0u);
    EXPECT_TRUE(object->mIsAlive);
    EXPECT_TRUE(object->mIsActive);
    EXPECT_EQ(object->pParent, nullptr);
    EXPECT_EQ(object->pFirstChild, nullptr);
    EXPECT_TRUE(object->mComponents.empty());
    // The static form accepts a null object and answers null, so a look-up result can be passed on
    // unchecked.
    EXPECT_EQ(GameObject::GetComponent<Transform>(nullptr), nullptr);
}

TEST_F(GameObjectTest, AddComponentIsGetOrAddAndInitialisesOnce) {
    GameObject* object = mManager->CreateObject();
    LogA* first = GameObject::AddComponent<LogA>(object);
    // The second add finds the existing LogA and returns it without another Initialize, hence the
    // single Init line below.
    LogA* again = GameObject::AddComponent<LogA>(object);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->pOwner, object);
    EXPECT_EQ(coretest::Log(), (Lines{"Init:LogA:Object"}));
    EXPECT_EQ(object->GetComponentByName("LogA"), first);
    // An unregistered type name gives null, not an exception.
    EXPECT_EQ(object->AddComponentByName("NoSuchType"), nullptr);

    object->RemoveComponent<LogA>();
    EXPECT_EQ(object->GetComponent<LogA>(), nullptr);
    // Removing a component shuts it down at once, unlike destroying its object, which waits for
    // Cleanup.
    EXPECT_EQ(coretest::Log().back(), "Shutdown:LogA:Object");
    object->RemoveComponent<LogA>();  // nothing left: nothing happens
}

TEST_F(GameObjectTest, AddChildMovesAChildFromItsFormerParent) {
    GameObject* a = mManager->CreateObject();
    GameObject* b = mManager->CreateObject();
    GameObject* c1 = mManager->CreateObject();
    GameObject* c2 = mManager->CreateObject();
    a->mName = "a", b->mName = "b", c1->mName = "c1", c2->mName = "c2";
    GameObject::AddChild(a, c1);
    GameObject::AddChild(a, c2);
    // c1 heads a's chain here, so the move must advance a->pFirstChild to c2 and also cut c1's own
    // sibling link. If that link stayed, b would seem to have both c1 and c2.
    GameObject::AddChild(b, c1);
    EXPECT_EQ(Children(a), (Lines{"c2"}));
    EXPECT_EQ(Children(b), (Lines{"c1"}));
    EXPECT_EQ(c1->pParent, b);
    c2->DetachFromParent();
    EXPECT_EQ(a->pFirstChild, nullptr);
    EXPECT_EQ(c2->pParent, nullptr);
}

TEST_F(GameObjectTest, DestroyKillsTheSubtreeAtOnceChildrenFirstAndOnlyOnce) {
    GameObject* parent = mManager->CreateObject();
    GameObject* first = mManager->CreateObject();
    GameObject* second = mManager->CreateObject();
    GameObject* grandchild = mManager->CreateObject();
    parent->mName = "parent", first->mName = "first", second->mName = "second",
    grandchild->mName = "grandchild";
    GameObject::AddChild(parent, first);
    GameObject::AddChild(parent, second);
    GameObject::AddChild(first, grandchild);

    // The static Destroy walks the tree depth first and queues an object after its children:
    // grandchild, first, second, parent.
    GameObject::Destroy(parent);
    Lines queued;
    for (GameObject* o : mManager->mDestroyedVec) queued.push_back(o->mName);
    EXPECT_EQ(queued, (Lines{"grandchild", "first", "second", "parent"}));
    for (GameObject* o : {parent, first, second, grandchild}) EXPECT_FALSE(o->mIsAlive);
    // The tree links are cut at once, while the objects stay allocated until Cleanup. That is why
    // the pointers can still be used below, but not after Cleanup.
    EXPECT_EQ(parent->pFirstChild, nullptr);

    // A second destruction, of the subtree or of one member, queues nothing again.
    GameObject::Destroy(parent);
    GameObject::Destroy(first);
    mManager->Destroy(second);
    // Still the four from the first call. An object queued twice would be deleted twice.
    EXPECT_EQ(mManager->mDestroyedVec.size(), 4u);
    mManager->Cleanup();
    EXPECT_TRUE(mManager->mActiveVec.empty());
}

// Components are all created, then initialised in type-name order, then read in entry order;
// children (and their siblings) are read completely before the parent's components.
TEST_F(GameObjectTest, JsonReadOrderOfComponentsAndChildren) {
    GameObject* root = mManager->CreateObject();
    // A is R's first child and B is A's sibling. JsonCpp keeps object members sorted by key, so
    // entry order for R is LogA, LogC, Unknown, whatever the order in the text.
    root->FromJson(Parse(R"({
        "mName": "R", "mIsAlive": true, "mIsActive": true,
        "pFirstChild": {
            "mName": "A", "mIsAlive": true, "pFirstChild": 0,
            "pSibling": {"mName": "B", "mIsAlive": true, "pFirstChild": 0, "pSibling": 0,
                          "mComponents": {"LogA": {"name": "LogA", "value": {"mValue": 2}}}},
            "mComponents": {"LogB": {"name": "LogB"}}
        },
        "pSibling": 0,
        "mComponents": {
            "LogC": {"name": "LogC", "value": {"mValue": 3}},
            "Unknown": {"name": "Unknown", "value": {"anything": 1}},
            "LogA": {"name": "LogA", "value": {"mValue": 1, "mText": "t"}}
        }
    })"));
    // B comes first because A reads its sibling before its own components, and R waits for both.
    // For R, both Init lines precede the first Read line.
    EXPECT_EQ(coretest::Log(), (Lines{"Init:LogA:B", "Read:LogA:B", "Init:LogB:A", "Read:LogB:A",
                                      "Init:LogA:R", "Init:LogC:R", "Read:LogA:R", "Read:LogC:R"}));
    EXPECT_EQ(Children(root), (Lines{"A", "B"}));
    // A sibling read under a parent gets that same parent, though the data nests B inside A.
    EXPECT_EQ(root->pFirstChild->pSibling->pParent, root);
    // Three entries give two components: the unknown type is skipped without an error.
    EXPECT_EQ(root->mComponents.size(), 2u);
    EXPECT_EQ(root->GetComponent<LogA>()->mText, "t");
    EXPECT_FALSE(root->pFirstChild->mIsActive);  // absent: false
}

TEST_F(GameObjectTest, ComponentAddedByAnotherInitializeIsNotInitialisedTwice) {
    GameObject* object = mManager->CreateObject();
    object->mName = "o";
    object->FromJson(Parse(R"({"mName": "o", "mComponents": [
        {"name": "NeedsLogA", "value": {"mValue": 5}},
        {"name": "LogB"}]})"));
    // LogA sorts before NeedsLogA but is not in the data: NeedsLogA adds and initialises it.
    EXPECT_EQ(coretest::Log(), (Lines{"Init:LogB:o", "Init:NeedsLogA:o", "Init:LogA:o", "Read:LogB:o"}));
    // NeedsLogA writes no Read line to the log, so its value is checked directly.
    EXPECT_EQ(object->GetComponent<NeedsLogA>()->mValue, 5);
}

TEST_F(GameObjectTest, RepeatedNameInAnArrayReadsBothValuesIntoOneComponent) {
    GameObject* object = mManager->CreateObject();
    // Only the array form can hold the same name twice, since keys in a JSON object are unique.
    // Both values are applied in order, so the last one wins.
    object->FromJson(Parse(R"({"mName": "o", "mComponents": [
        {"name": "LogA", "value": {"mValue": 1, "mText": "first"}},
        {"name": "LogA", "value": {"mValue": 2}}]})"));
    EXPECT_EQ(coretest::Log(), (Lines{"Init:LogA:o", "Read:LogA:o", "Read:LogA:o"}));
    EXPECT_EQ(object->GetComponent<LogA>()->mValue, 2);
    // A field absent from the value is reset to its default; it doesn't keep "first" from the
    // earlier read.
    EXPECT_EQ(object->GetComponent<LogA>()->mText, "");  // the second value has no text
}

TEST_F(GameObjectTest, ReadingReplacesTheCurrentComponents) {
    GameObject* object = mManager->CreateObject();
    GameObject::AddComponent<LogB>(object);
    // Drops the Init line of LogB, so the log holds only what the read causes.
    coretest::Log().clear();
    object->FromJson(Parse(R"({"mName": "o", "mComponents": {"LogA": {"name": "LogA"}}})"));
    // The shutdown line already says "o", not "Object": the name is read before the old components
    // go. LogA is read even though its entry has no value.
    EXPECT_EQ(coretest::Log(), (Lines{"Shutdown:LogB:o", "Init:LogA:o", "Read:LogA:o"}));
    EXPECT_EQ(object->GetComponent<LogB>(), nullptr);
}

TEST_F(GameObjectTest, SiblingOfARootStaysARoot) {
    GameObject* root = mManager->CreateObject();
    // The root has no parent whose chain could hold a sibling, so the sibling is created as a root
    // of its own and root->pSibling stays null.
    root->FromJson(Parse(R"({"mName": "root", "mIsAlive": true, "pFirstChild": 0,
                             "pSibling": {"mName": "stray", "mIsAlive": true}})"));
    GameObject* stray = mManager->FindObjectByName("stray");
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->pParent, nullptr);
    EXPECT_EQ(root->pSibling, nullptr);
}

TEST_F(GameObjectTest, BadLinksAndComponentEntriesAreReportedWithTheObjectName) {
    // In turn: a child link that is a number other than 0, a sibling link that is a string, a
    // component entry that isn't an object, an entry without a name, and a component list that is
    // neither array nor object.
    for (const char* source :
         {R"({"mName": "bad", "pFirstChild": 3})", R"({"mName": "bad", "pSibling": "x"})",
          R"({"mName": "bad", "mComponents": [5]})", R"({"mName": "bad", "mComponents": [{"value": {}}]})",
          R"({"mName": "bad", "mComponents": 1})"}) {
        SCOPED_TRACE(source);
        // Each source gets its own object, so nothing a failed read leaves behind reaches the next
        // case.
        GameObject* object = mManager->CreateObject();
        try {
            object->FromJson(Parse(source));
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // The name can only appear in the message if it was read before the links and
            // components.
            EXPECT_NE(std::string(e.mMessage).find("\"bad\""), std::string::npos) << e.mMessage;
        }
    }
}

TEST_F(GameObjectTest, WritesItsJsonFormAndReadsItBack) {
    GameObject* parent = mManager->CreateObject();
    parent->mName = "p";
    parent->mLayer = 9;
    GameObject* child = mManager->CreateObject();
    child->mName = "c";
    GameObject::AddChild(parent, child);
    GameObject::AddComponent<LogA>(child)->mValue = 42;

    Json::Value out;
    parent->ToJson(out);
    // A missing link is written as the number 0, the form the reader accepts for "none".
    EXPECT_EQ(out["pSibling"], Json::Value(0));
    EXPECT_EQ(out["pFirstChild"]["pFirstChild"], Json::Value(0));
    // The written id is the low 32 bits of the object's address, not its mId, which is still 0
    // here. An address of 0x7f1234567890 would give 0x34567890.
    EXPECT_EQ(out["mId"].asUInt(),
              static_cast<Json::UInt>(reinterpret_cast<std::uintptr_t>(parent) & 0xFFFFFFFFu));
    EXPECT_EQ(out["pFirstChild"]["mComponents"]["LogA"]["name"], Json::Value("LogA"));
    EXPECT_EQ(out["pFirstChild"]["mComponents"]["LogA"]["value"]["mValue"], Json::Value(42));

    GameObject* copy = mManager->CreateObject();
    copy->FromJson(out);
    EXPECT_EQ(copy->mLayer, 9);
    ASSERT_NE(copy->pFirstChild, nullptr);
    EXPECT_EQ(GameObject::GetComponent<LogA>(copy->pFirstChild)->mValue, 42);
}

TEST_F(GameObjectTest, DeletionShutsDownThenDeletesInTypeNameOrder) {
    GameObject* object = mManager->CreateObject();
    // LogC is added before LogA so that the expected order, A then C, can only come from the type
    // names.
    GameObject::AddComponent<LogC>(object);
    GameObject::AddComponent<LogA>(object);
    coretest::Log().clear();
    GameObject::Destroy(object);
    EXPECT_TRUE(coretest::Log().empty());  // deferred: nothing happens until the clean-up
    mManager->Cleanup();
    EXPECT_EQ(coretest::Log(), (Lines{"Shutdown:LogA:Object", "Shutdown:LogC:Object"}));
}

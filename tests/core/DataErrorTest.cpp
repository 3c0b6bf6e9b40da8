// What a data author reads when a level, an archetype, a registry or a property file is wrong: one
// line naming the file, the object, the component and the member, what was expected and what was
// found; and, for data the rules skip, one warning with the same place.
#include <gtest/gtest.h>
#include <json/value.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "core/FileContext.h"
#include "core/LevelProperties.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/StateMachine.h"
#include "support/TestSupport.h"

namespace {

// Read as a nested record, so its member shows up in messages under the outer name:
// mJump.maxHeight.
struct Jump : Serializable {
    TOVI_SERIALIZE(Jump, maxHeight)
    float maxHeight = 1.0f;
};

// Used as an array element, which adds an index to the path, and its Vec2 adds a further step:
// mShapes[1].mSize.x.
struct Shape : Serializable {
    TOVI_SERIALIZE(Shape, mSize)
    Vec2 mSize{1, 1};
};

// A component with a member of every kind of place: nested record, vector of records, resource,
// object reference and state machine.
class Jumper : public Component {
public:
    explicit Jumper(GameObject* owner) : Component(owner) {}
    // The names listed here are the JSON keys and appear unchanged in the expected messages, so
    // renaming a member means changing both.
    TOVI_SERIALIZE(Jumper, mCount, mJump, mShapes, pTexture, mTarget, mMachine)
    void Initialize() override {}
    static RTTI sRTTI;
    int mCount = 0;
    Jump mJump;
    std::vector<Shape> mShapes;
    Resource* pTexture = nullptr;
    // Given in JSON as {"mPath": id}; the id has to be in the level's mPathMap, which Level()
    // fills with 1 alone.
    ObjectPath mTarget;
    StateMachine mMachine;
};

// Reads with the library's conversions directly, as a hand-written reader may.
class RawReader : public Component {
public:
    explicit RawReader(GameObject* owner) : Component(owner) {}
    void ToJson(Json::Value&) override {}
    // jsoncpp's asFloat() and asInt() throw on a string without knowing which member was being
    // read. The expected line still names mSteps, so the place has to come from the lookup by name
    // that precedes each conversion.
    void FromJson(const Json::Value& in) override {
        mSpeed = LookUpMember(in, "mSpeed").asFloat();
        mSteps = LookUpMember(in, "mSteps").asInt();
    }
    void Initialize() override {}
    static RTTI sRTTI;
    float mSpeed = 0;
    int mSteps = 0;
};

TOVI_REGISTER_COMPONENT(Jumper);
TOVI_REGISTER_COMPONENT(RawReader);

const char* const kLevelPath = "resources/levels/t.level";

// A level of one object "Player" (id 1) with the given members and components.
std::string Level(const std::string& members, const std::string& components) {
    // Adds the comma after members only when there are some, so callers pass neither a leading nor
    // a trailing one. Level("", "") gives the lone object an empty component list.
    return R"({"mPathMap": [1], "mActiveVec": [{"mName": "Player", "mId": 1, "mIsAlive": true, )" + members +
           (members.empty() ? "" : ", ") + R"("mComponents": [)" + components + "]}]}";
}
std::string JumperEntry(const std::string& value) { return R"({"name": "Jumper", "value": )" + value + "}"; }

// What main prints for the error the call throws; empty when it throws nothing.
std::string FatalLine(const std::function<void()>& read) {
    // Drops the file remembered from an earlier failure, so that the line built below can't name
    // it.
    FileContext::ClearFailedFile();
    try {
        read();
    } catch (...) {
        // Has to run inside the handler, while the exception is current. By then unwinding has
        // destroyed the FileContext of ReadLevel(), so the file name must come from what was kept
        // at the failure.
        return "Tovi: " + DescribeCurrentException();
    }
    return {};
}

// Reads a level file as the session opens one.
void ReadLevel() {
    FileContext context(kLevelPath);
    std::ifstream in(kLevelPath, std::ios::binary);
    in >> *ObjectManager::GetInstance();
}

// mWhat only labels a failing row. mLine has no line break; the test of the warnings adds it.
struct Case {
    const char* mWhat;
    std::string mFile;  // the text of resources/levels/t.level
    std::string mLine;  // the one line of stderr, or the fatal line
};

class DataErrors : public ::testing::Test {
protected:
    void SetUp() override {
        mWorkspace.WriteFile("resources/textures/e_error.png", "not decoded by the core");
        // Hat.arc is wrong on purpose: mText is an object where a string belongs, so instancing it
        // fails with a known line. Like the texture, it has to be on disk before ScanResources()
        // runs.
        mWorkspace.WriteFile(
            "resources/archetypes/Hat.arc",
            R"({"mName": "Hat", "mComponents": [{"name": "LogA", "value": {"mText": {}}}]})");
        ResourceManager::GetInstance()->ScanResources();
    }
    // What a failed read left behind goes before the test's log does (the components log their end).
    void TearDown() override { ObjectManager::GetInstance()->DestroyAll(); }
    testsupport::TempWorkspace mWorkspace;
};

}  // namespace

// Each row makes one mistake, and the expected line walks from the file inwards, leaving out the
// steps that don't apply: mPathMap belongs to no object, so its line has only a member.
TEST_F(DataErrors, AFatalMistakeIsOneLineNamingItsPlaceAndWhatWasFound) {
    const std::string file = std::string("Tovi: ") + kLevelPath + ": ";
    // In mShapes the first element {} is accepted, so the error is at index 1. 3000000000 is past
    // 2147483647, the top of a 32-bit int, and is refused rather than wrapped. The cut-off text is
    // 26 characters long, so column 27 is just past its end.
    const std::vector<Case> cases = {
        {"a string for a float", Level("", JumperEntry(R"({"mJump": {"maxHeight": "high"}})")),
         file +
             R"(object "Player", component "Jumper", member "mJump.maxHeight": expected a number, found a string)"},
        {"an object for an array", Level("", JumperEntry(R"({"mShapes": {"a": {}}})")),
         file +
             R"(object "Player", component "Jumper", member "mShapes": expected an array, found an object)"},
        {"an element deep in an array", Level("", JumperEntry(R"({"mShapes": [{}, {"mSize": {"x": "2"}}]})")),
         file +
             R"(object "Player", component "Jumper", member "mShapes[1].mSize.x": expected a number, found a string)"},
        {"a number out of range", Level("", JumperEntry(R"({"mCount": 3000000000})")),
         file +
             R"(object "Player", component "Jumper", member "mCount": expected an integer from -2147483648 to 2147483647, found 3000000000)"},
        {"a record that is not an object", Level("", JumperEntry(R"({"mJump": [1]})")),
         file + R"(object "Player", component "Jumper", member "mJump": expected an object, found an array)"},
        {"a broken child link", Level(R"("pFirstChild": "Hat")", ""),
         file + R"(object "Player", member "pFirstChild": expected an object or 0, found a string)"},
        {"a child of an archetype",
         Level(
             R"("pFirstChild": {"mName": "Hat", "mArchetype": "Hat.arc", "mComponents": [{"name": "LogA", "value": {"mValue": [1]}}]})",
             ""),
         file +
             R"(object "Hat" (archetype "Hat.arc"), component "LogA", member "mValue": expected an integer, found an array)"},
        {"a child's own name", Level(R"("pFirstChild": {"mName": ["Hat"]})", ""),
         file + R"(object "Player", member "pFirstChild.mName": expected a string, found an array)"},
        {"a real number where an integer must be", Level("", JumperEntry(R"({"mCount": 2.5e10})")),
         file +
             R"(object "Player", component "Jumper", member "mCount": expected an integer from -2147483648 to 2147483647, found 2.5e+10)"},
        {"an object's own member", Level(R"("mLayer": "top")", ""),
         file + R"(object "Player", member "mLayer": expected an integer, found a string)"},
        {"a component without a name", Level("", R"({"value": {}})"),
         file +
             R"(object "Player", member "mComponents[0]": expected a component {"name": string, "value": ...}, found an object without a "name" string)"},
        {"a resource named by a bare string", Level("", JumperEntry(R"({"pTexture": "e_error.png"})")),
         file +
             R"(object "Player", component "Jumper", member "pTexture": expected a resource reference {"mPathName": ...} or 0, found a string)"},
        {"a state's member",
         Level("",
               JumperEntry(
                   R"({"mMachine": {"mRegisteredStates": [{"name": "StateA", "value": {"mLabel": [1]}}]}})")),
         file +
             R"(object "Player", component "Jumper", member "mMachine.mRegisteredStates[0]", state "StateA", member "mLabel": expected a string, found an array)"},
        {"a hand-written reader",
         Level("", R"({"name": "RawReader", "value": {"mSpeed": 1, "mSteps": "many"}})"),
         file +
             R"(object "Player", component "RawReader", member "mSteps": expected an integer, found a string)"},
        {"an id that is not a number", R"({"mPathMap": [1, "two"], "mActiveVec": []})",
         file + R"(member "mPathMap[1]": expected an integer from 0 to 4294967295, found a string)"},
        {"a cut-off file", R"({"mActiveVec": [{"mName": )",
         file + "not valid JSON: line 1, column 27: Syntax error: value, object or array expected"},
    };
    // The rows overwrite one another at the same path, which is why they can share one prefix.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mWorkspace.WriteFile(kLevelPath, c.mFile);
        EXPECT_EQ(FatalLine(ReadLevel), c.mLine);
    }
}

// The mistakes here are outside any level: each of the three loaders has to report the file it
// opened itself.
TEST_F(DataErrors, AnArchetypeRegistryAndPropertyFileNameTheirOwnFile) {
    // The first entry is good, so the error must carry index 1.
    mWorkspace.WriteFile("resources/registry/t.reg",
                         R"({"mResources": [{"Key": "e_error.png"}, {"Key": ["Hat.arc"]}]})");
    mWorkspace.WriteFile("resources/properties/t.property", R"({"Session": {"mLevelZone": "one"}})");
    // The type's name matches the key that holds the values in the property file, which is also
    // the first step of the expected member path.
    struct Session : Serializable {
        TOVI_SERIALIZE(Session, mLevelZone)
        int mLevelZone = 0;
    } session;
    // Each read is wrapped in a lambda so that it runs, and throws, inside FatalLine(). session is
    // captured by reference and outlives the loop. Find() is given the file name without its
    // folder, LoadRegistry() and LoadProperties() the name without folder or extension.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { ObjectManager::GetInstance()->Instantiate(ResourceManager::GetInstance()->Find("Hat.arc")); },
         R"(Tovi: resources/archetypes/Hat.arc: object "Hat", component "LogA", member "mText": expected a string, found an empty object)"},
        {[] { ResourceManager::GetInstance()->LoadRegistry("t"); },
         R"(Tovi: resources/registry/t.reg: member "mResources[1].Key": expected a string, found an array)"},
        {[&session] { LoadProperties("t", session); },
         R"(Tovi: resources/properties/t.property: member "Session.mLevelZone": expected an integer, found a string)"},
    };
    for (const auto& [read, line] : cases) EXPECT_EQ(FatalLine(read), line);
}

TEST_F(DataErrors, SkippedDataIsSaidOnceWithItsPlace) {
    const std::string file = std::string("Tovi: ") + kLevelPath + ": ";
    // These mistakes cost only the part they touch, so the read must finish without throwing.
    // StateB in the third row is a registered state, but the machine lists only StateA, so it
    // can't start there. The last row falls back on the texture that SetUp() wrote.
    const std::vector<Case> cases = {
        {"a misspelt component", Level("", R"({"name": "Logb", "value": {}})"),
         file +
             R"(object "Player", component "Logb": no component of that name is registered (the closest is "LogB"); skipped)"},
        {"a misspelt state",
         Level("", JumperEntry(R"({"mMachine": {"mRegisteredStates": [{"name": "StateBB"}]}})")),
         file +
             R"(object "Player", component "Jumper", member "mMachine.mRegisteredStates[0]": no state named "StateBB" is registered (the closest is "StateB"); skipped)"},
        {"an unlisted initial state",
         Level(
             "",
             JumperEntry(
                 R"({"mMachine": {"mRegisteredStates": [{"name": "StateA"}], "pInitialState": "StateB"}})")),
         file +
             R"(object "Player", component "Jumper", member "mMachine.pInitialState": the initial state "StateB" is not one of the machine's states; it starts in none)"},
        {"an id missing from the id map", Level("", JumperEntry(R"({"mTarget": {"mPath": 77}})")),
         file +
             R"(object "Player", component "Jumper", member "mTarget.mPath": no object has the id 77 (it is not in "mPathMap"); the reference is not set)"},
        {"a resource that falls back to its default",
         Level("", JumperEntry(R"({"pTexture": {"mPathName": "textures/missing.png"}})")),
         file +
             R"(object "Player", component "Jumper", member "pTexture": no resource named "missing.png" is registered; using "e_error.png")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mWorkspace.WriteFile(kLevelPath, c.mFile);
        // The second read meets the same mistake but must print nothing, so the record of what has
        // been said has to outlast a read.
        for (int round = 0; round < 2; ++round) {
            // Capture starts before the read and ends in GetCapturedStderr(), once per round. The
            // whole of stderr is compared, so an extra line fails too.
            testing::internal::CaptureStderr();
            EXPECT_EQ(FatalLine(ReadLevel), "");
            // Said the first time only: an archetype instanced a hundred times says it once.
            EXPECT_EQ(testing::internal::GetCapturedStderr(), round == 0 ? c.mLine + "\n" : "");
        }
    }
}

/*
 * Builds game levels from pieces of JSON text and plays them frame by frame for the enemy tests.
 * The string helpers nest: shapes and components go into objects, states into machines, and the
 * joined objects go to Open or WriteLevel. A level has to be written into the temporary workspace
 * before OpenLevel can load it. Frame then drives the engine's singletons by hand in a fixed
 * order, and Sequence watches a state machine over such frames. The singletons and the death
 * counter outlive a single test, so SetUp and TearDown reset them.
 */
#include "EnemyFixture.h"

#include <json/json.h>

#include <fstream>

#include "audio/sound/SoundLibrary.h"
#include "core/Component.h"
#include "core/EngineService.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/StateMachine.h"
#include "core/UpdateList.h"
#include "game/player/PlayerMovement.h"
#include "graphics/GraphicsManager.h"

namespace {

// Kept outside the fixture because the recorder is created from level data and has no pointer to
// the running test.
int sDeaths = 0;

// Counts the PlayerDeath broadcasts. (Named apart from the other tests' recorders: component names
// are one registry for the whole test binary, and the first registration of a name wins.)
class EnemyDeathRecorder : public Component {
public:
    static RTTI sRTTI;
    using Component::Component;
    void ToJson(Json::Value&) override {}
    void FromJson(const Json::Value&) override {}
    // The subscription needs pOwner, so it is made here and not in the constructor.
    void Initialize() override { SubscribeHandler(pOwner, this, &EnemyDeathRecorder::OnPlayerDeath); }
    void OnPlayerDeath(PlayerDeath*) { ++sDeaths; }
};
// Makes the name known to the loader, which lets WriteLevel place the recorder as ordinary level
// data.
TOVI_REGISTER_COMPONENT(EnemyDeathRecorder);

// Gives six fixed decimals, so 0.7f becomes 0.700000, which JSON reads as a number.
std::string F(float v) { return std::to_string(v); }

}  // namespace

namespace enemytest {

// The value is pasted in unquoted and must be complete JSON itself: an object, a number or a list.
std::string Comp(const std::string& name, const std::string& value) {
    return R"({"name": ")" + name + R"(", "value": )" + value + "}";
}

// Children form a chain: firstChild holds the text of one whole object, and a further child goes
// into that object's sibling. Components must arrive already joined by commas.
std::string Object(const std::string& name, int tag, const std::string& components,
                   const std::string& firstChild, const std::string& sibling) {
    return R"({"mName": ")" + name + R"(", "mTag": )" + std::to_string(tag) +
           R"(, "mIsAlive": true, "mIsActive": true, "mLayer": 5, "pFirstChild": )" + firstChild +
           R"(, "pSibling": )" + sibling + R"(, "mComponents": [)" + components + "]}";
}

std::string At(float x, float y, float sx, float sy) {
    return Comp("Transform", R"({"mPosition": {"x": )" + F(x) + R"(, "y": )" + F(y) +
                                 R"(}, "mSize": {"x": )" + F(sx) + R"(, "y": )" + F(sy) + "}}");
}

std::string Box(int group, float x, float y, float w, float h, bool ghost) {
    return R"({"mShape": 0, "mGroup": )" + std::to_string(group) + R"(, "mPosition": {"x": )" + F(x) +
           R"(, "y": )" + F(y) + R"(}, "mSize": {"x": )" + F(w) + R"(, "y": )" + F(h) + R"(}, "mGhost": )" +
           (ghost ? "true" : "false") + "}";
}

std::string Shapes(const std::string& boxes) {
    return Comp("Collider", R"({"mColliders": [)" + boxes + "]}");
}

std::string Body(bool gravity) {
    return Comp("RigidBody", std::string(R"({"gravity": )") + (gravity ? "true" : "false") + "}");
}

std::string Res(const std::string& folder, const std::string& file) {
    return R"({"mPathName": "resources/)" + folder + "/" + file + R"(", "mIsLoaded": true})";
}

// All states share one texture and a single 0.1 s frame, since the tests look at behaviour and not
// at pictures. A non-empty extra must begin with a comma.
std::string AnimState(const std::string& name, const std::string& extra) {
    return R"({"name": ")" + name + R"(", "value": {"mAnimation": )" + Res("textures", "e_default.png") +
           R"(, "mAnimationTimes": [0.1], "mIsLooping": true, "mIsTransitory": false, "mOffset": {"x": 0, "y": 0})" +
           extra + "}}";
}

// Unlike the extra of AnimState, members is the whole value with its braces.
std::string PlainState(const std::string& name, const std::string& members) {
    return R"({"name": ")" + name + R"(", "value": )" + members + "}";
}

std::string Machine(const std::vector<std::string>& states, const std::string& initial) {
    std::string list;
    // The separator goes before each state but the first, as JSON allows no trailing comma.
    for (const std::string& state : states) list += (list.empty() ? "" : ", ") + state;
    return R"({"mRegisteredStates": [)" + list + R"(], "pInitialState": ")" + initial + R"("})";
}

std::string Player(float x, float y, bool controller) {
    // The solid body comes first, then four ghost feelers below, right, left and above. They start
    // at the body's edges: half its height is 0.45, and the lower feeler spans -0.55 to -0.45.
    // Without gravity the player stays where a test puts it.
    std::string components =
        At(x, y) + "," + Body(false) + "," +
        Shapes(Box(0, 0, 0, 0.5f, 0.9f) + "," + Box(0, 0, -0.5f, 0.4f, 0.1f, true) + "," +
               Box(0, 0.3f, 0.1f, 0.1f, 0.5f, true) + "," + Box(0, -0.3f, 0.1f, 0.1f, 0.5f, true) + "," +
               Box(0, 0, 0.5f, 0.4f, 0.1f, true));
    if (controller) components += "," + Comp("PlayerMovement", "{}");
    return Object("Player", 0, components);
}

// Takes the player from the shipped level and changes nothing but its position, so its shapes and
// settings are those of the game.
std::string RealPlayer(float x, float y) {
    std::ifstream file(testsupport::BuiltResources() / "levels" / "v_1.level");
    Json::Value level;
    Json::CharReaderBuilder reader;
    std::string errors;
    // ADD_FAILURE records the error and carries on, since a function returning a string can't use
    // the fatal form. The loop then finds no objects and the simple Player is returned, with the
    // test already failed.
    if (!Json::parseFromStream(reader, file, &level, &errors)) ADD_FAILURE() << "v_1.level: " << errors;
    for (Json::Value& object : level["mActiveVec"]) {
        if (object["mName"].asString() != "Player") continue;
        // In this file the components are an object keyed by name, while Object above writes them
        // as a list.
        Json::Value& position = object["mComponents"]["Transform"]["value"]["mPosition"];
        position["x"] = x;
        position["y"] = y;
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "";
        return Json::writeString(writer, object);
    }
    ADD_FAILURE() << "v_1.level has no \"Player\"";
    return Player(x, y);
}

std::string Wall(const std::string& name, float x, float y, float w, float h) {
    return Object(name, 4, At(x, y) + "," + Shapes(Box(4, 0, 0, w, h)));
}

// ---- EnemyTest --------------------------------------------------------------------------------------

void EnemyTest::SetUp() {
    sDeaths = 0;
    mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
    snd::System::defaultConfig().mOutput = snd::Output::Loopback;
}

void EnemyTest::TearDown() {
    // The level is unloaded and the graphics cleared before the workspace that supplied their
    // files is removed.
    SessionManager::GetInstance()->UnloadLevel();
    GraphicsManager::GetInstance()->Clear();
    mWorkspace.reset();
}

void EnemyTest::WriteResource(const std::string& relative, const std::string& text) {
    mWorkspace->WriteFile("resources/" + relative, text);
}

void EnemyTest::Open(const std::string& objects) {
    WriteLevel("test", objects);
    OpenLevel("test");
}

void EnemyTest::WriteLevel(const std::string& name, const std::string& objects) {
    // The recorder is added to each level, so Deaths works without the test asking for it. The
    // comma in front means objects must not be empty.
    const std::string all = objects + "," + Object("Recorder", 4, Comp("EnemyDeathRecorder", "{}"));
    WriteResource("levels/" + name + ".level", R"({"mPathMap": [], "mActiveVec": [)" + all + "]}");
    WriteResource("registry/" + name + ".reg", R"({"mResources": []})");
    WriteResource("properties/" + name + ".property", R"({"Session": {"mLevelZone": 0, "mProperties":
        {"PlayerMovement": true, "FireDash": true, "Earth": true, "Bubble": true, "Inmortal": false}},
        "Physics": {"gravity": {"x": 0, "y": -70}}})");
}

void EnemyTest::OpenLevel(const std::string& name) {
    SessionManager* session = SessionManager::GetInstance();
    // Lets one test open several levels in turn; on the first there is nothing to unload.
    if (!ObjectManager::GetInstance()->mActiveVec.empty()) session->UnloadLevel();
    session->mLevelName = name;
    // The registry is loaded before the session opens the level, so resources are known when
    // objects are built.
    ResourceManager::GetInstance()->LoadRegistry(name);
    session->OpenLevel();
}

// Updates run before physics, so a contact found in one frame is first seen by updates in the
// next. Cleanup on both sides of the update keeps objects removed by it out of the physics step.
void EnemyTest::Frame(int count) {
    SessionManager* session = SessionManager::GetInstance();
    ObjectManager* objects = ObjectManager::GetInstance();
    for (int i = 0; i < count; ++i) {
        Input::DispatchEvents();
        objects->Cleanup();
        UpdateList::GetInstance()->Update();
        objects->Cleanup();
        for (ServiceSlot slot : {ServiceSlot::Physics, ServiceSlot::Audio})
            if (EngineService* service = EngineServices::Get(slot)) service->OnFrame();
        // The time step is the fixed frame time and not the clock, which makes frame counts in the
        // tests repeatable.
        session->mDeltaTime = session->mFrameTime;
        Input::Update();
    }
}

GameObject* EnemyTest::Find(const std::string& name) {
    return ObjectManager::GetInstance()->FindObjectByName(name);
}

std::string EnemyTest::Current(StateMachine& machine) {
    return machine.pCurrentState ? machine.pCurrentState->GetName() : "(none)";
}

// Records changes only: patrol, patrol, lost gives two entries. It looks once per frame, so a
// state entered and left within the same frame does not appear, and a machine without a current
// state adds nothing.
std::vector<std::string> EnemyTest::Sequence(StateMachine& machine, int frames) {
    std::vector<std::string> seen;
    if (machine.pCurrentState) seen.push_back(Current(machine));
    for (int i = 0; i < frames; ++i) {
        Frame();
        const std::string now = Current(machine);
        if (now != "(none)" && (seen.empty() || seen.back() != now)) seen.push_back(now);
    }
    return seen;
}

int EnemyTest::Deaths() const { return sDeaths; }
void EnemyTest::ClearDeaths() { sDeaths = 0; }

}  // namespace enemytest

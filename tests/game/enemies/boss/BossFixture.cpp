/*
 * Builds a boss level as a JSON document, writes it with its resources into a temporary workspace
 * and opens it through the session. Small helpers make the values for components, states and
 * machines; ArenaLevel joins them into objects whose ids come from one shared counter, so
 * references between objects can be written as numbers. SetUp must have created the workspace
 * before Open writes the level there, and TearDown unloads the level before the workspace goes.
 * Once a level is open, the remaining methods look objects up by name, advance frames, send
 * contacts and switch or read state machines. They hold no pointers between calls, so a lookup
 * reflects the level as it is at that moment.
 */
#include "BossFixture.h"

#include <json/json.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "game/support/SmallResources.h"
#include "audio/AudioEmitter.h"
#include "audio/sound/SoundLibrary.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "game/enemies/boss/Boss.h"
#include "game/enemies/boss/BossFightShared.h"
#include "game/enemies/boss/Hand.h"
#include "game/enemies/boss/HandPhases.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerMovementAnimation.h"
#include "graphics/GraphicsManager.h"
#include "physics/CollisionEvents.h"

namespace fs = std::filesystem;

namespace bossfight {

// The level names this component in the player's list, so it has to be registered for the session
// to build it from that name.
TOVI_REGISTER_COMPONENT(DeathProbe);

// The handler is bound to the probe's own object, so a PlayerDeath sent to a different object does
// not raise the count.
void DeathProbe::Start() { SubscribeHandler(pOwner, this, &DeathProbe::OnPlayerDeath); }
void DeathProbe::OnPlayerDeath(PlayerDeath*) { ++mDeaths; }

namespace {

Json::Value Vec(float x, float y) {
    Json::Value v;
    v["x"] = x;
    v["y"] = y;
    return v;
}

// Without a second argument the value is an empty object rather than null, so the component is
// listed but sets none of its members.
Json::Value Comp(const std::string& name, const Json::Value& value = Json::Value(Json::objectValue)) {
    Json::Value c;
    c["name"] = name;
    c["value"] = value;
    return c;
}

Json::Value TransformAt(float x, float y, float rotation = 0) {
    Json::Value t;
    t["mPosition"] = Vec(x, y);
    t["mSize"] = Vec(1, 1);
    t["mRotation"] = rotation;
    return Comp("Transform", t);
}

// An alpha of 0 is a sprite that is marked visible yet starts fully transparent. The hands, the
// boss and "ToFade" begin that way, so a fade has something to change.
Json::Value SpriteValue(float alpha, bool flipX = false) {
    Json::Value s;
    s["mIsVisible"] = true;
    Json::Value color;
    color["r"] = 1.0;
    color["g"] = 1.0;
    color["b"] = 1.0;
    color["a"] = alpha;
    s["mColor"] = color;
    s["mFlipX"] = flipX;
    return Comp("Sprite", s);
}

Json::Value Box(int group, bool ghost, float w = 1, float h = 1, int shape = 0) {
    Json::Value m;
    m["mShape"] = shape;
    m["mGroup"] = group;
    m["mPosition"] = Vec(0, 0);
    m["mSize"] = Vec(w, h);
    m["mGhost"] = ghost;
    return m;
}

// Shapes are appended in argument order, and that position is the index a collision event carries.
// Reordering a list here changes which shape a test's otherShape or ownShape means.
Json::Value ColliderOf(std::initializer_list<Json::Value> shapes) {
    Json::Value c;
    c["mColliders"] = Json::Value(Json::arrayValue);
    for (const Json::Value& s : shapes) c["mColliders"].append(s);
    return Comp("Collider", c);
}

// The emitters start switched off with a rate of 0, so one found active later was switched on
// after the level was written.
Json::Value Particles(int emitters) {
    Json::Value p;
    p["mParticleEmit"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < emitters; ++i) {
        Json::Value e;
        e["mActive"] = false;
        e["mEmitRate"] = 0;
        p["mParticleEmit"].append(e);
    }
    return Comp("ParticleSystem", p);
}

// Makes a state with four frames of 0.1 s, thus 0.4 s for one run without looping. The extra
// members are taken by value, so adding the animation members leaves the caller's object as it
// was; an extra member of the same name as one set here is overwritten.
Json::Value Animated(const std::string& name, Json::Value extra = Json::Value(Json::objectValue)) {
    Json::Value value = extra;
    Json::Value sheet;
    // SetUp writes a sheet under this same file name, and the two have to stay in step.
    sheet["mPathName"] = "resources/textures/a_test_four.png";
    sheet["mIsLoaded"] = true;
    value["mAnimation"] = sheet;
    value["mAnimationTimes"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < 4; ++i) value["mAnimationTimes"].append(0.1);
    value["mIsLooping"] = false;
    Json::Value state;
    state["name"] = name;
    state["value"] = value;
    return state;
}

// Unlike Animated, this adds no sheet or frame times. It serves the hand controller's states,
// which carry plain settings or a nested machine.
Json::Value Plain(const std::string& name, Json::Value value = Json::Value(Json::objectValue)) {
    Json::Value state;
    state["name"] = name;
    state["value"] = value;
    return state;
}

// The initial state is given by name and should be one of the listed states. The player's machine
// is the exception here: it has no states and an empty name.
Json::Value Machine(std::initializer_list<Json::Value> states, const std::string& initial) {
    Json::Value m;
    m["mRegisteredStates"] = Json::Value(Json::arrayValue);
    for (const Json::Value& s : states) m["mRegisteredStates"].append(s);
    m["pInitialState"] = initial;
    return m;
}

Json::Value AnimatorValue() {
    Json::Value a;
    a["mColumns"] = 4;
    a["mIsLooping"] = false;
    a["mFrames"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < 4; ++i) {
        Json::Value frame;
        frame["mTime"] = 0.1;
        frame["mFrame"] = i;
        a["mFrames"].append(frame);
    }
    return Comp("Animator", a);
}

// Hands out ids from 1 upwards and remembers them for the level's mPathMap. Reading mNext without
// Take tells the id the next object will get.
struct Ids {
    int mNext = 1;
    std::vector<int> mAll;
    int Take() {
        mAll.push_back(mNext);
        return mNext++;
    }
};

// Children are passed in already built, so they have taken their ids before the parent takes its
// own. "RightSpikes", for example, has a lower id than "TilemapEarth".
Json::Value Object(Ids& ids, const std::string& name, std::initializer_list<Json::Value> components,
                   std::vector<Json::Value> children = {}) {
    Json::Value o;
    o["mName"] = name;
    o["mIsAlive"] = true;
    o["mIsActive"] = true;
    o["mLayer"] = 5;
    o["mId"] = ids.Take();
    o["mComponents"] = Json::Value(Json::arrayValue);
    for (const Json::Value& c : components) o["mComponents"].append(c);
    // A 0 marks the end of the chain: no sibling, no child. FindInLevel relies on it being
    // something other than a JSON object.
    o["pSibling"] = 0;
    o["pFirstChild"] = 0;
    // Children as a chain of siblings under the first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Json::Value child = *it;
        // Walking backwards lets each child swallow the chain built so far. For A, B, C: C gets
        // sibling 0, B gets C, A gets B, and the parent's first child ends as A, so the given
        // order is kept.
        child["pSibling"] = o["pFirstChild"];
        o["pFirstChild"] = child;
    }
    return o;
}

// The hand is a ghost box with gravity off, so it stays where it is put until something moves it.
// Rotation and flip let the left hands mirror the right ones, as with -20 and 20 degrees below.
Json::Value HandObject(Ids& ids, const std::string& name, float x, float y, float rotation, bool flip) {
    Json::Value animator;
    animator["SMHandAnimBehaviour"] = Machine(
        {Animated("HandIdle"), Animated("HandClosing"), Animated("HandFirePunch"), Animated("HandPushing")},
        "HandIdle");
    Json::Value body;
    body["gravity"] = false;
    return Object(ids, name,
                  {TransformAt(x, y, rotation), AnimatorValue(), SpriteValue(0, flip),
                   ColliderOf({Box(5, true)}), Comp("RigidBody", body), Comp("HandAnimator", animator)});
}

}  // namespace

Json::Value ArenaLevel(const Arena& arena) {
    Ids ids;
    Json::Value roots(Json::arrayValue);
    // The object is built before this check because it is an argument, so a left-out one has still
    // taken its ids and the numbering of the others stays the same. The check sees root names
    // alone; a child such as "DownSpikes" has to be removed through mEdit.
    auto add = [&](const std::string& name, Json::Value object) {
        if (!arena.mLeaveOut.count(name)) roots.append(object);
    };

    // The player: what the controller's states and the fight look at.
    {
        Json::Value player;
        player["mAnimationStates"] = Machine({}, "");
        Json::Value body;
        body["gravity"] = false;
        Json::Value object =
            Object(ids, "Player",
                   {TransformAt(-6, -5), SpriteValue(1), Comp("RigidBody", body), Comp("OverrideStats"),
                    ColliderOf({Box(0, false, 0.5f, 0.9f), Box(0, true, 0.4f, 0.1f), Box(0, true, 0.1f, 0.5f),
                                Box(0, true, 0.1f, 0.5f), Box(0, true, 0.4f, 0.1f)}),
                    Particles(3), Comp("PlayerMovement", player), Comp("DeathProbe")});
        object["mTag"] = 0;
        add("Player", object);
    }
    // Read before the camera is built, because the boss's camera path needs the id. The player has
    // taken 1, so this is 2. It holds as long as "CameraPlayer" is the next object made and has no
    // children, since those would take the number first.
    const int cameraId = ids.mNext;
    add("CameraPlayer",
        Object(ids, "CameraPlayer", {TransformAt(0, 0), Comp("Camera"), Comp("BossCamMovement")}));

    // The hand controller before the boss, so a hand's deadly launch counts in the frame it happens.
    {
        Json::Value hand;
        Json::Value appearing;
        appearing["mTimeToStart"] = 2.0;
        appearing["firstPhase"] = "Phase1Hand";
        Json::Value phase1;
        // Phase states carry machines of their own: the outer machine selects the phase and the
        // nested one runs the steps inside it. BossFightTest::Nested reaches these inner machines.
        phase1["SMHand1Behaviour"] = Machine(
            {Plain("Phase1Idle"), Plain("Phase1CreatePlatforms"), Plain("Phase1FireAttack")}, "Phase1Idle");
        Json::Value phase2;
        phase2["SMHand2Behaviour"] = Machine({Plain("Phase2Change"), Plain("Phase2Idle"),
                                              Plain("Phase2CreatePlatforms"), Plain("Phase2Bubbles")},
                                             "Phase2Change");
        Json::Value phase3;
        phase3["SMHand3Behaviour"] =
            Machine({Plain("Phase3Change"), Plain("Phase3Idle"), Plain("Phase3CreateHazard"),
                     Plain("Phase3Attack"), Plain("Phase3RemoveHazard")},
                    "Phase3Change");
        // The outer machine's initial state comes from the arena, so a test can begin in a later
        // phase without playing through the earlier ones.
        hand["SMHandBehaviour"] =
            Machine({Plain("HandsAppearing", appearing), Plain("Phase1Hand", phase1),
                     Plain("Phase2Hand", phase2), Plain("Phase3Hand", phase3), Plain("Dying")},
                    arena.mHandInitial);
        std::vector<Json::Value> hands;
        // Without hands fewer ids are used, which shifts the numbers of the objects that follow.
        // The camera's id has been fixed by then, so the boss's path still points at it.
        if (arena.mHands) {
            hands.push_back(HandObject(ids, "ARightHand", 5, 0, -20, false));
            hands.push_back(HandObject(ids, "ALeftHand", -5, 0, 20, true));
            hands.push_back(HandObject(ids, "ERightHand", 8, -6, -20, false));
            hands.push_back(HandObject(ids, "ELeftHand", -8, -6, 20, true));
        }
        add("HandController", Object(ids, "HandController", {TransformAt(0, 0), Comp("Hand", hand)}, hands));
    }

    {
        Json::Value boss;
        boss["SMBossBehaviour"] =
            Machine({Animated("BossAppearing"), Animated("BossAnimation"), Animated("BossIdle"),
                     Animated("BossScreaming"), Animated("BossEnterBubble"), Animated("BossUpdateBubble"),
                     Animated("BossExitBubble"), Animated("BossVulnerable")},
                    "BossIdle");
        Json::Value path;
        // The path is stored as an object id. If "CameraPlayer" is left out, the id is still
        // listed in mPathMap but belongs to no object.
        path["mPath"] = cameraId;
        boss["CamPath"] = path;
        Json::Value emitter;
        emitter["mType"] = 1;
        emitter["mPause"] = true;
        // Shape 0 is a solid 0.8 square and shape 1 a ghost unit square, both in group 6. With
        // mBossShapes off the component stays and has an empty shape list, so a test can tell
        // missing shapes from a missing Collider.
        Json::Value collider = arena.mBossShapes ? ColliderOf({Box(6, false, 0.8f, 0.8f), Box(6, true)})
                                                 : Comp("Collider", Json::Value(Json::objectValue));
        add("Boss", Object(ids, "Boss",
                           {TransformAt(0, 2), AnimatorValue(), SpriteValue(0), collider,
                            Comp("AudioEmitter", emitter), Comp("Boss", boss)}));
    }

    add("TilemapEarth", Object(ids, "TilemapEarth", {TransformAt(0, -20), Particles(arena.mEarthEmitters)},
                               {Object(ids, "RightSpikes", {TransformAt(9, 0)}),
                                Object(ids, "DownSpikes", {TransformAt(0, -3)}),
                                Object(ids, "LeftSpikes", {TransformAt(-9, 0)})}));
    add("SpawnerLeft", Object(ids, "SpawnerLeft", {TransformAt(-6, 10)}));
    add("SpawnerRight", Object(ids, "SpawnerRight", {TransformAt(6, 10)}));
    add("WindPhase3", Object(ids, "WindPhase3", {TransformAt(0, 0), Particles(arena.mWindEmitters)}));
    add("EarthParticle1", Object(ids, "EarthParticle1", {TransformAt(-4, -9), Particles(4)}));
    add("EarthParticle2", Object(ids, "EarthParticle2", {TransformAt(4, -9), Particles(4)}));
    {
        Json::Value text;
        Json::Value color;
        color["r"] = 1.0;
        color["g"] = 1.0;
        color["b"] = 1.0;
        // The text starts fully transparent, like the sprite of its parent "ToFade".
        color["a"] = 0.0;
        text["mColor"] = color;
        text["mText"] = "The end";
        add("ToFade", Object(ids, "ToFade", {TransformAt(0, 30), SpriteValue(0)},
                             {Object(ids, "Text", {TransformAt(0, 0), Comp("TextBox", text)})}));
    }
    add("BlackMass", Object(ids, "BlackMass", {TransformAt(0, -12)}));
    add("MusicKeeper", Object(ids, "MusicKeeper", {Comp("ForeverAlive")}));
    {
        Json::Value exit;
        exit["mLevelName"] = "credits";
        exit["FadeInTime"] = 0.5;
        exit["WalkTime"] = 0.0;
        exit["WalkOnExit"] = false;
        add("NextLevel", Object(ids, "NextLevel", {TransformAt(0, 0), Comp("NextLevel", exit)}));
    }

    Json::Value level;
    level["mPathMap"] = Json::Value(Json::arrayValue);
    // Every id the arena could use: a left-out object leaves its id unbound.
    for (int id : ids.mAll) level["mPathMap"].append(id);
    level["mActiveVec"] = roots;
    return level;
}

// Visits an object, then its children, then its siblings, root by root. The pointer leads into the
// given document, so edits through it change the level, and it must not outlive that document.
Json::Value* FindInLevel(Json::Value& level, const std::string& name) {
    std::function<Json::Value*(Json::Value&)> walk = [&](Json::Value& object) -> Json::Value* {
        // This ends the recursion: the 0 closing a chain is not an object. Neither is the null
        // that jsoncpp inserts when a missing key is read through a non-const reference.
        if (!object.isObject()) return nullptr;
        if (object["mName"].asString() == name) return &object;
        if (Json::Value* found = walk(object["pFirstChild"])) return found;
        return walk(object["pSibling"]);
    };
    for (Json::Value& root : level["mActiveVec"])
        if (Json::Value* found = walk(root)) return found;
    return nullptr;
}

// The reference leads into the document, so assigning to it edits the level. If the component is
// missing, the test is marked as failed but keeps running, and the caller gets a shared static
// value that is not part of the level.
Json::Value& ComponentValue(Json::Value& object, const std::string& component) {
    for (Json::Value& entry : object["mComponents"])
        if (entry["name"].asString() == component) return entry["value"];
    static Json::Value sNone;
    ADD_FAILURE() << "no component " << component;
    return sNone;
}

// Works like ComponentValue, with the states of a machine in place of components. To reach an
// inner machine, take the phase state's value first and then its machine member.
Json::Value& StateValue(Json::Value& machine, const std::string& state) {
    for (Json::Value& entry : machine["mRegisteredStates"])
        if (entry["name"].asString() == state) return entry["value"];
    static Json::Value sNone;
    ADD_FAILURE() << "no state " << state;
    return sNone;
}

void BossFightTest::SetUp() {
    mWorkspace = std::make_unique<testsupport::TempWorkspace>();
    gametest::WriteSmallResources(*mWorkspace);
    const fs::path resources = mWorkspace->Resources();
    fs::create_directories(resources / "fonts");
    fs::copy_file(testsupport::BuiltResources() / "fonts" / "Roboto-Medium.ttf",
                  resources / "fonts" / "Roboto-Medium.ttf");
    const fs::path textures = resources / "textures";
    // The picture is 512 by 128, so it divides into four square cells of 128, matching the four
    // columns and frames written above.
    gametest::WriteWhitePng(textures / "a_test_four.png", 512, 128);
    // The pitch is raised before use, so the four files get 300, 400, 500 and 600 and differ from
    // one another.
    double pitch = 200;
    for (const char* sound :
         {"boss_scream_1.wav", "boss_scream_2.wav", "boss_scream_3.wav", "sfx_boss_ground_punch.wav"})
        mWorkspace->WriteFile(std::string("resources/sounds/") + sound, gametest::SineWav(pitch += 100, 0.1));

    // The spawned archetypes: a Transform and a RigidBody each, named so the tests can count them.
    auto archetype = [&](const std::string& file, const std::string& name, const std::string& extra) {
        // The extra text is pasted right behind the RigidBody entry, so it must be empty or start
        // with a comma to keep the JSON valid. The position (100, 100) lies far from the arena,
        // which shows up a spawn that was not moved to its place.
        mWorkspace->WriteFile("resources/archetypes/" + file,
                              R"({"mName": ")" + name +
                                  R"(", "mIsAlive": true, "mIsActive": true, "mComponents": [
            {"name": "Transform", "value": {"mPosition": {"x": 100, "y": 100}}},
            {"name": "RigidBody", "value": {"gravity": false}})" +
                                  extra + "]}");
    };
    archetype("BossPlatform.arc", "BossPlatform", "");
    archetype("BossBubble.arc", "BossBubble", "");
    archetype("FirePower.arc", "FirePower", "");
    archetype("WaterPower.arc", "WaterPower", "");
    // This archetype needs a sprite, a shape and an animation machine as the arena's hands have,
    // though a single idle state with one frame is enough for it.
    archetype("Hand.arc", "Hand", R"(, {"name": "Sprite", "value": {"mIsVisible": true}},
            {"name": "Collider", "value": {"mColliders": [{"mShape": 0, "mGroup": 5, "mGhost": true}]}},
            {"name": "HandAnimator", "value": {"SMHandAnimBehaviour": {"mRegisteredStates": [
                {"name": "HandIdle", "value": {"mAnimationTimes": [0.1]}}], "pInitialState": "HandIdle"}}})");

    mWorkspace->WriteFile("resources/registry/BossTest.reg", R"({"mResources": []})");
    mWorkspace->WriteFile("resources/properties/BossTest.property", R"({"Audio": {"mVolume": 0}})");
    // The files are written and the loopback output chosen before the session is first asked for,
    // so they are in place whatever it sets up on creation.
    snd::System::defaultConfig().mOutput = snd::Output::Loopback;
    SessionManager::GetInstance();
}

// The level goes first because its resources come from the workspace that the reset removes.
void BossFightTest::TearDown() {
    SessionManager::GetInstance()->UnloadLevel();
    mWorkspace.reset();
}

void BossFightTest::Open(const Arena& arena) {
    Json::Value level = ArenaLevel(arena);
    // An empty mEdit converts to false and is skipped. The edit sees the finished document,
    // including ids and mPathMap, so an object it adds must bring its own entry there.
    if (arena.mEdit) arena.mEdit(level);
    Json::StreamWriterBuilder writer;
    mWorkspace->WriteFile("resources/levels/BossTest.level", Json::writeString(writer, level));
    ResourceManager::GetInstance()->Register("BossTest.level", "resources/levels/");
    SessionManager* session = SessionManager::GetInstance();
    // The name must match the level, registry and property files written for "BossTest", and it
    // has to be set before OpenLevel.
    session->mLevelName = "BossTest";
    ResourceManager::GetInstance()->LoadRegistry("BossTest");
    session->OpenLevel();
}

// The clean-up follows the update, so objects are not removed while the list is being walked.
// Input rolls over last, so what a test sets before the call is still in place for the first
// update.
void BossFightTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        UpdateList::GetInstance()->Update();
        ObjectManager::GetInstance()->Cleanup();
        Input::Update();
    }
}

void BossFightTest::Touch(GameObject* receiver, GameObject* other, int otherShape, int ownShape) {
    // A failed assertion returns from Touch alone, not from the test, so the test goes on without
    // the contact having been sent.
    ASSERT_NE(receiver, nullptr);
    CollisionStarted event;
    event.pOther = other;
    event.mOtherShapeIndex = otherShape;
    event.mOwnShapeIndex = ownShape;
    EventManager::GetInstance()->SendTo(receiver, &event);
}

GameObject* BossFightTest::Find(const std::string& name) {
    return ObjectManager::GetInstance()->FindObjectByName(name);
}
BossFightShared& BossFightTest::Shared() { return BossFightShared::GetInstance(); }
Boss& BossFightTest::TheBoss() { return *Find("Boss")->GetComponent<Boss>(); }
StateMachine& BossFightTest::BossMachine() { return TheBoss().SMBossBehaviour; }
StateMachine& BossFightTest::HandMachine() {
    return Find("HandController")->GetComponent<Hand>()->SMHandBehaviour;
}

// The cast depends on the name built from the number: 2 asks for "Phase2Hand" and is cast to
// Phase2Hand. Whatever is not 1 or 2 takes the last cast, so pass 1, 2 or 3.
StateMachine& BossFightTest::Nested(int phase) {
    const std::string name = "Phase" + std::to_string(phase) + "Hand";
    State* state = HandMachine().GetState(name);
    if (phase == 1) return static_cast<Phase1Hand*>(state)->SMHand1Behaviour;
    if (phase == 2) return static_cast<Phase2Hand*>(state)->SMHand2Behaviour;
    return static_cast<Phase3Hand*>(state)->SMHand3Behaviour;
}

StateMachine& BossFightTest::HandAnim(const std::string& hand) {
    return Find(hand)->GetComponent<HandAnimator>()->SMHandAnimBehaviour;
}

Transform& BossFightTest::TransformOf(const std::string& name) {
    return *Find(name)->GetComponent<Transform>();
}

// Bypasses the machine's own update. The old state exits before the new one enters, and setting
// both pointers leaves no change pending, so Requested then gives "". A change requested inside
// Enter is overwritten by the last line.
void BossFightTest::Force(StateMachine& machine, const char* name) {
    State* state = machine.GetState(name);
    ASSERT_NE(state, nullptr) << name;
    if (machine.pCurrentState) machine.pCurrentState->Exit();
    state->Enter();
    machine.pCurrentState = state;
    machine.pNextState = state;
}

std::string BossFightTest::Current(const StateMachine& machine) {
    return machine.pCurrentState ? machine.pCurrentState->GetName() : "(none)";
}

// A machine at rest has its next state equal to its current one or null, and both count as no
// request. After a request for the state it is already in, the result is therefore also empty.
std::string BossFightTest::Requested(const StateMachine& machine) {
    if (machine.pNextState == machine.pCurrentState || !machine.pNextState) return "";
    return machine.pNextState->GetName();
}

std::string BossFightTest::BossSound() {
    AudioEmitter* emitter = Find("Boss")->GetComponent<AudioEmitter>();
    return PlayerMovementAnimation::FileNameOf(emitter->pSound);
}

int BossFightTest::Deaths() { return Find("Player")->GetComponent<DeathProbe>()->mDeaths; }

int BossFightTest::Count(const std::string& name) {
    int count = 0;
    // An object that has died but still waits for Cleanup is skipped, so the count is right even
    // in the middle of a frame.
    for (GameObject* object : ObjectManager::GetInstance()->mActiveVec)
        if (object->mIsAlive && object->mName == name) ++count;
    return count;
}

}  // namespace bossfight

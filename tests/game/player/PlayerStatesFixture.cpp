/*
 * Builds a private resource tree and a game object assembled from JSON text, then drives the
 * object's animation machine by hand. SetUp writes sheets, sounds and archetypes before it asks
 * for the session. MakeObject joins component fragments into one document, parses it, lets the
 * object load itself and caches its component pointers. The cached controller pointer decides
 * which machine is driven: the controller's own, or one the fixture holds when there is no
 * controller. Force and Step act on that machine, so an object must be made first, and a second
 * object in the same test takes over as their target.
 */
#include "PlayerStatesFixture.h"

#include <json/json.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <vector>

#include "game/support/SmallResources.h"
#include "audio/AudioEmitter.h"
#include "audio/sound/SoundLibrary.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/StateMachine.h"
#include "core/Transform.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Animator.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace fs = std::filesystem;

namespace playerstates {

namespace {

std::string EffectArchetype(const std::string& name) {
    return R"({"mName": ")" + name + R"(", "mIsAlive": true, "mIsActive": true, "mComponents": [
        {"name": "Transform", "value": {"mPosition": {"x": 100, "y": 100}}}]})";
}

// `value` is spliced in unquoted, so it must already be complete JSON text, such as an object in
// braces. `name` is not escaped.
std::string Component(const std::string& name, const std::string& value) {
    return R"({"name": ")" + name + R"(", "value": )" + value + "}";
}

}  // namespace

std::string StateEntry(const std::string& name, const std::string& sheet, int frames,
                       const std::string& extra) {
    // The separator goes before each entry but the first, so 3 frames give "0.1, 0.1, 0.1" and 0
    // frames give an empty array.
    std::string times;
    for (int i = 0; i < frames; ++i) times += std::string(i ? ", " : "") + "0.1";
    return R"({"name": ")" + name + R"(", "value": {"mAnimation": {"mPathName": "resources/textures/)" +
           sheet + R"(", "mIsLoaded": true}, "mAnimationTimes": [)" + times + R"(], "mIsLooping": true)" +
           extra + "}}";
}

std::string PlayerStatesJson(const std::string& replace) {
    const char* const names[] = {"PlayerIdle",    "PlayerJump",    "PlayerFall",  "PlayerChargeFire",
                                 "PlayerFire",    "PlayerWater",   "PlayerEarth", "PlayerDie",
                                 "PlayerPowerUp", "PlayerParalize"};
    // Replaced states are not removed from the defaults: a name passed in `replace` appears twice
    // in the list, and its position in front is what matters.
    std::string list = replace;
    for (const char* name : names)
        list += std::string(list.empty() ? "" : ", ") + StateEntry(name, "a_test_four.png", 4);
    // No check for an empty list is needed from here on, as the loop has already added ten
    // entries.
    list += ", " + StateEntry("PlayerRun", "a_test_eight.png", 8);
    list += ", " + StateEntry("PlayerStop", "a_test_four.png", 4, R"(, "mAnimDuration": 0.5)");
    return R"({"mRegisteredStates": [)" + list + R"(], "pInitialState": "PlayerFall"})";
}

void PlayerStatesTest::SetUp() {
    mWorkspace = std::make_unique<testsupport::TempWorkspace>();
    gametest::WriteSmallResources(*mWorkspace);
    const fs::path resources = mWorkspace->Resources();
    const fs::path textures = resources / "textures";
    gametest::WriteWhitePng(textures / "a_test_four.png", 512, 128);
    gametest::WriteWhitePng(textures / "a_test_eight.png", 512, 128);
    gametest::WriteWhitePng(textures / "a_test_wide.png", 1024, 128);
    gametest::WriteWhitePng(textures / "a_test_tall.png", 256, 256);
    gametest::WriteWhitePng(textures / "a_tovi_idle2.png", 1440, 128);
    mWorkspace->WriteFile("resources/sounds/StepOnConcrete.wav", gametest::SineWav(220, 1.0));
    mWorkspace->WriteFile("resources/sounds/InEarth.wav", gametest::SineWav(110, 1.0));
    mWorkspace->WriteFile("resources/sounds/FireCharge.wav", gametest::SineWav(440, 1.0));
    mWorkspace->WriteFile("resources/archetypes/fx_enter.arc", EffectArchetype("EnterEffect"));
    mWorkspace->WriteFile("resources/archetypes/fx_exit.arc", EffectArchetype("ExitEffect"));

    // The output is chosen before the session is requested, so a sound system started with the
    // session finds the loopback setting in place.
    snd::System::defaultConfig().mOutput = snd::Output::Loopback;
    SessionManager::GetInstance();
}

void PlayerStatesTest::TearDown() {
    // The machine goes first because it holds a raw pointer to the object that DestroyAll is about
    // to destroy. The workspace goes last, after the objects and graphics that used its files.
    mOwnMachine.reset();
    ObjectManager::GetInstance()->DestroyAll();
    GraphicsManager::GetInstance()->Clear();
    mWorkspace.reset();
}

GameObject* PlayerStatesTest::MakeObject(const std::string& name, const std::string& states,
                                         const Parts& parts) {
    std::string components =
        Component("Transform", R"({"mPosition": {"x": 2, "y": 3}, "mSize": {"x": 1, "y": 1}})");
    components += "," + Component("RigidBody", R"({"gravity": true})");
    // The animator's data before the sprite's, as an animation file has them: the sprite's reading
    // sizes the object last.
    if (parts.mSprite && parts.mAnimator)
        components +=
            "," +
            Component("Animator", R"({"mColumns": )" + std::to_string(parts.mColumns) +
                                      R"(, "mIsLooping": true, "mFrames": [{"mTime": 0.1, "mFrame": 0}]})");
    // An animator is added only together with a sprite, so turning off mSprite drops both
    // components, whatever mAnimator says.
    if (parts.mSprite) components += "," + Component("Sprite", R"({"mIsVisible": true})");
    // The list order matters to the tests, which index it: 0 is the solid body and 4 the head. The
    // four shapes after the body are ghosts.
    if (parts.mCollider)
        components += "," + Component("Collider", R"({"mColliders": [
            {"mShape": 0, "mGroup": 0, "mPosition": {"x": 0, "y": 0}, "mSize": {"x": 0.5, "y": 0.9}},
            {"mShape": 0, "mGroup": 0, "mPosition": {"x": 0, "y": -0.5}, "mSize": {"x": 0.4, "y": 0.1}, "mGhost": true},
            {"mShape": 0, "mGroup": 0, "mPosition": {"x": 0.3, "y": 0.1}, "mSize": {"x": 0.1, "y": 0.5}, "mGhost": true},
            {"mShape": 0, "mGroup": 0, "mPosition": {"x": -0.3, "y": 0.1}, "mSize": {"x": 0.1, "y": 0.5}, "mGhost": true},
            {"mShape": 0, "mGroup": 0, "mPosition": {"x": 0, "y": 0.5}, "mSize": {"x": 0.4, "y": 0.1}, "mGhost": true}]})");
    if (parts.mEmitters > 0) {
        std::string emitters;
        for (int i = 0; i < parts.mEmitters; ++i)
            emitters += std::string(i ? ", " : "") + R"({"mEmitRate": 5, "mActive": true})";
        components += "," + Component("ParticleSystem", R"({"mParticleEmit": [)" + emitters + "]}");
    }
    if (parts.mAudio) components += "," + Component("AudioEmitter", R"({"mType": 1, "mPause": true})");
    // The states text becomes a nested object here. Without a controller the same text is parsed
    // on its own further down, so it must be a complete JSON object in both uses.
    if (parts.mController)
        components += "," + Component("PlayerMovement", R"({"mAnimationStates": )" + states + "}");

    const std::string json = R"({"mName": ")" + name + R"(", "mTag": 0, "mIsAlive": true, "mIsActive": true,
        "mComponents": [)" + components +
                             "]}";
    Json::Value root;
    std::istringstream text(json);
    // JsonCpp's stream operator throws on malformed text, so a broken fragment ends the test here
    // and not later as a missing component.
    text >> root;
    pObject = ObjectManager::GetInstance()->CreateObject();
    pObject->FromJson(root);

    // The pointers are overwritten on each call. Pointers to parts that were left out must come
    // back null, since the choice of machine below depends on it.
    pMovement = pObject->GetComponent<PlayerMovement>();
    pTransform = pObject->GetComponent<Transform>();
    pSprite = pObject->GetComponent<Sprite>();
    pAnimator = pObject->GetComponent<Animator>();
    pCollider = pObject->GetComponent<Collider>();
    pBody = pObject->GetComponent<RigidBody>();
    pEmitter = pObject->GetComponent<AudioEmitter>();
    pParticles = pObject->GetComponent<ParticleSystem>();
    if (!pMovement) {
        mOwnMachine = std::make_unique<StateMachine>();
        mOwnMachine->pOwner = pObject;
        Json::Value machine;
        std::istringstream text(states);
        text >> machine;
        mOwnMachine->FromJson(machine);
    }
    // For the controller's machine this is where the owner is set; for the fixture's own machine
    // it repeats the value given above.
    Machine().pOwner = pObject;
    Machine().Reset();
    return pObject;
}

GameObject* PlayerStatesTest::MakePlayer(const std::string& states, const Parts& parts) {
    return MakeObject("Player", states, parts);
}

StateMachine& PlayerStatesTest::Machine() { return pMovement ? pMovement->mAnimationStates : *mOwnMachine; }

void PlayerStatesTest::Force(const char* name) {
    StateMachine& machine = Machine();
    State* state = machine.GetState(name);
    // The check comes before any change, so an unknown name leaves the machine as it was. A failed
    // ASSERT returns from Force only; the calling test runs on.
    ASSERT_NE(state, nullptr) << name;
    // Exit runs before Enter, so what the old state restores cannot overwrite what the new one
    // sets on the shared components. Forcing the current state exits and enters it again, which
    // starts a new stay.
    if (machine.pCurrentState) machine.pCurrentState->Exit();
    state->Enter();
    machine.pCurrentState = state;
    // Current and next are made equal so that a transition requested earlier is not carried into
    // the next update.
    machine.pNextState = state;
}

void PlayerStatesTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) Machine().Update();
}

std::string PlayerStatesTest::Current() {
    State* state = Machine().pCurrentState;
    return state ? state->GetName() : "(none)";
}

State* PlayerStatesTest::StateOf(const char* name) { return Machine().GetState(name); }

Resource* PlayerStatesTest::Find(const std::string& name) {
    return ResourceManager::GetInstance()->Find(name);
}

std::vector<Vec2> WorldSizes(const Collider& collider) {
    std::vector<Vec2> sizes;
    // The sizes are copied out, so a result taken before a state change can be compared with one
    // taken after it.
    for (const ColliderMesh* mesh : collider.mColliders) sizes.push_back(mesh->GetWorldSize());
    return sizes;
}

}  // namespace playerstates

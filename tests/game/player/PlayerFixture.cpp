/*
 * Builds one player in a known world, feeds it input and reads back its state for the tests that
 * derive from the fixture. SetUp resets the session, the checkpoint, the jump buffer and the input
 * maps, MakePlayer writes the player's record as JSON and loads it, and a test then alternates the
 * input helpers with Frame. The managers are singletons that outlive a test, so whatever a test
 * changes there has to be put back by SetUp, TearDown or the test itself. MakePlayer must run
 * before the accessors, which go through pPlayer without checking it.
 */
#include "PlayerFixture.h"

#include <GLFW/glfw3.h>
#include <json/reader.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "audio/AudioEmitter.h"
#include "core/EventManager.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/Resource.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "physics/PhysicsManager.h"
#include "physics/RigidBody.h"

namespace playertest {

namespace {

// Uses EXPECT because GoogleTest's fatal assertions need a function returning void. A text that
// does not parse is therefore reported together with its errors, and the caller goes on with
// whatever value was read.
Json::Value Parse(const std::string& text) {
    Json::Value value;
    std::string errors;
    Json::CharReaderBuilder builder;
    std::istringstream in(text);
    EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << errors << "\n" << text;
    return value;
}

std::string Vec(Vec2 v) {
    std::ostringstream out;
    out << R"({"x": )" << v.x << R"(, "y": )" << v.y << "}";
    return out.str();
}

// Every key is written out, so a shape in these tests does not lean on the collider's own defaults
// for form, group, place, size, rotation or ghost flag.
std::string Mesh(int shape, int group, Vec2 position, Vec2 size, bool ghost) {
    return R"({"mShape": )" + std::to_string(shape) + R"(, "mGroup": )" + std::to_string(group) +
           R"(, "mPosition": )" + Vec(position) + R"(, "mSize": )" + Vec(size) +
           R"(, "mRotation": 0, "mGhost": )" + (ghost ? "true" : "false") + "}";
}

// The value is pasted in unquoted and must be complete JSON text itself, while the name gets its
// quotes here and is not escaped.
std::string Component(const std::string& name, const std::string& value) {
    return R"({"name": ")" + name + R"(", "value": )" + value + "}";
}

// Starts every component of the object, in component order, as a level start does.
void StartObject(GameObject* object) {
    for (auto& entry : object->mComponents) entry.second->Start();
}

}  // namespace

// Must bear repeated calls: tests that loop over cases call TearDown and SetUp by hand between
// them. The workspace comes first because the sound copies are written into it.
void PlayerTest::SetUp() {
    mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
    // The character's own sounds, so that the emitter can be seen playing each by name.
    const std::filesystem::path sounds = mWorkspace->Resources() / "sounds";
    // The copies all hold the jump sound, which is enough because tests compare file names and not
    // what is heard. Overwriting keeps copy_file from failing when a name is already there.
    for (const char* name :
         {"Die.wav", "FireCharge.wav", "FireDash.wav", "EnteringBubble.wav", "ExitingBubble.wav"})
        std::filesystem::copy_file(sounds / "sfx_jump.wav", sounds / name,
                                   std::filesystem::copy_options::overwrite_existing);
    SessionManager* session = SessionManager::GetInstance();
    // These switches live in the session singleton, and tests flip them or have TakePower do it,
    // so each one is set here instead of being trusted to its default.
    session->mProperties.FireDash = true;
    session->mProperties.Bubble = true;
    session->mProperties.Earth = false;
    session->mProperties.PlayerMovement = true;
    session->mProperties.Inmortal = false;
    // A death test leaves Restart behind; without this reset the next test would read that as a
    // death of its own player.
    session->mRequest = Continue;
    // With the flag left on, Start would move the player to the checkpoint, and tests that expect
    // him at the origin would fail.
    CheckpointFlag = false;
    // The buffer is static and not part of the player object, so presses left in it would make the
    // next player jump on his first ground contact.
    PlayerMovement::JumpBuffer().clear();
    Input::mControllerPresent = false;
    // Tests that loop over cases start each one with no key, button or axis seen.
    Input::mKeys.clear();
    Input::mMouseButtons.clear();
    Input::mControllerButtons.clear();
    Input::mAxes.clear();
}

// Temporary files go last, after the objects and both managers have been emptied. pPlayer and pm
// keep their old values, so MakePlayer must run again before either is used.
void PlayerTest::TearDown() {
    ObjectManager::GetInstance()->DestroyAll();
    PhysicsManager::GetInstance()->Clear();
    GraphicsManager::GetInstance()->Clear();
    mWorkspace.reset();
}

PlayerMovement* PlayerTest::MakePlayer(const PlayerSpec& spec, bool withCamera, bool start) {
    if (withCamera) {
        GameObject* eye = ObjectManager::GetInstance()->CreateObject();
        eye->mName = "CameraPlayer";
        GameObject::AddComponent<Transform>(eye);
        GameObject::AddComponent<Camera>(eye);
    }
    // Body box, feet below, sides ending above the feet, head above.
    const std::string meshes[5] = {
        Mesh(0, 0, {0, 0}, {0.5f, 0.8f}, false), Mesh(0, 0, {0, -0.4f}, {0.4f, 0.1f}, true),
        Mesh(0, 0, {0.25f, 0.1f}, {0.1f, 0.5f}, true), Mesh(0, 0, {-0.25f, 0.1f}, {0.1f, 0.5f}, true),
        Mesh(0, 0, {0, 0.4f}, {0.4f, 0.1f}, true)};
    std::string colliders;
    // Takes the first mShapes entries, so the number must lie between 0 and 5; with 4 the head
    // sensor is the one left out. The index matters to the tests: 0 body, 1 feet, 2 right side, 3
    // left side, 4 head.
    for (int i = 0; i < spec.mShapes; ++i) colliders += (i ? ", " : "") + meshes[i];

    const std::string movement = R"({"mMovement": )" + spec.mMovement + R"(, "mJump": )" + spec.mJump +
                                 R"(, "mFire": )" + spec.mFire + R"(, "mEarth": )" + spec.mEarth +
                                 R"(, "mWater": )" + spec.mWater + R"(, "mParalize": )" + spec.mParalize +
                                 R"(, "mOther": )" + spec.mOther + R"(, "mAnimationStates": {}})";
    const std::pair<std::string, std::string> components[] = {
        {"Transform",
         R"({"mPosition": {"x": 0, "y": 0}, "mSize": )" + Vec(spec.mSize) + R"(, "mRotation": 0})"},
        {"Sprite",
         R"({"pTexture": {"mPathName": "resources/textures/a_hero_idle.png", "mIsLoaded": false}})"},
        {"RigidBody", R"({"gravity": true, "density": 1.0})"},
        {"OverrideStats", R"({"mOverrideDrag": true, "mInvDrag": 0.99})"},
        {"AudioEmitter", R"({"mType": 1, "mPause": true})"},
        {"Collider", R"({"mColliders": [)" + colliders + "]}"},
        {"PlayerMovement", movement},
    };
    std::string list;
    // The comma depends on whether the list is still empty and not on the index, so leaving out
    // the first component does not produce a leading comma.
    for (const auto& [name, value] : components)
        if (name != spec.mLeaveOut) list += (list.empty() ? "" : ", ") + Component(name, value);
    const std::string object =
        R"({"mTag": 0, "mName": "Player", "mIsAlive": true, "mIsActive": true, "mLayer": 5,
        "mId": 7, "pFirstChild": 0, "pSibling": 0, "mComponents": [)" +
        list + "]}";

    pPlayer = ObjectManager::GetInstance()->CreateObject();
    pPlayer->FromJson(Parse(object));
    // Without the start the object is loaded but no component has run Start, which lets a test act
    // on the player before that point.
    if (start) StartObject(pPlayer);
    pm = pPlayer->GetComponent<PlayerMovement>();
    return pm;
}

// The object is neither loaded nor started. It exists to be named as the partner in Contact, which
// reads the group from its single mesh.
GameObject* PlayerTest::MakeSurface(const std::string& name, int group, Vec2 position) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->mName = name;
    GameObject::AddComponent<Transform>(object)->mPosition = position;
    GameObject::AddComponent<Collider>(object)->AddMesh()->mGroup = group;
    return object;
}

// The roll-over has to come last: a key pressed before the call counts as new during this update
// and as held from the next one on.
void PlayerTest::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        Input::DispatchEvents();
        UpdateList::GetInstance()->Update();
        Input::Update();
    }
}

// Goes through the key callback, so the press is also queued as an event, and listeners get it at
// the next DispatchEvents and not at once.
void PlayerTest::Key(int key, bool down) {
    Input::OnKey(nullptr, key, 0, down ? GLFW_PRESS : GLFW_RELEASE, 0);
}
void PlayerTest::MouseButton(int button, bool down) {
    Input::OnMouseButton(nullptr, button, down ? GLFW_PRESS : GLFW_RELEASE, 0);
}

// Each call replaces the whole controller state, so Pad(0, 0) also releases a button or trigger
// given earlier. Triggers rest at -1 and are fully pressed at 1; heldButton must stay below 14,
// and a negative value presses none.
void PlayerTest::Pad(float stickX, float stickY, float leftTrigger, float rightTrigger, int heldButton) {
    Input::mControllerPresent = true;
    const float axes[6] = {stickX, stickY, 0, 0, leftTrigger, rightTrigger};
    unsigned char buttons[14] = {};
    if (heldButton >= 0) buttons[heldButton] = 1;
    Input::ApplyControllerState(axes, 6, buttons, 14);
}

Transform* PlayerTest::PlayerTransform() const { return pPlayer->GetComponent<Transform>(); }
RigidBody* PlayerTest::Body() const { return pPlayer->GetComponent<RigidBody>(); }
Collider* PlayerTest::Shapes() const { return pPlayer->GetComponent<Collider>(); }
ColliderMesh* PlayerTest::Shape(int index) const { return Shapes()->mColliders[index]; }

std::string PlayerTest::EmitterSound() const {
    const AudioEmitter* emitter = pPlayer->GetComponent<AudioEmitter>();
    if (!emitter || !emitter->pSound) return "";
    const std::string& path = emitter->pSound->mPathName;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // returned.
    return path.substr(path.find_last_of('/') + 1);
}

// All four entries have to agree because the table is stored in both directions. The -1 makes a
// comparison with a real relation fail when just some of them were changed.
int PlayerTest::EarthRelation() {
    const PhysicsManager* physics = PhysicsManager::GetInstance();
    const int r = physics->mRelations[0][3];
    if (physics->mRelations[3][0] != r || physics->mRelations[0][7] != r || physics->mRelations[7][0] != r)
        return -1;
    return r;
}

// Copies values and not pointers, since the meshes are altered in place and a kept pointer would
// show the later state.
std::vector<ShapeCopy> CopyShapes(const Collider* collider) {
    std::vector<ShapeCopy> copies;
    for (const ColliderMesh* mesh : collider->mColliders)
        copies.push_back({mesh->mShape, mesh->mPosition, mesh->mSize, mesh->mGhost});
    return copies;
}

::testing::AssertionResult SameShapes(const std::vector<ShapeCopy>& expected,
                                      const std::vector<ShapeCopy>& actual) {
    if (expected.size() != actual.size()) return ::testing::AssertionFailure() << "shape counts differ";
    // The tolerance grows with the expected value but not below 1e-5: for 0.25 it is 1e-5, for 20
    // it is 2e-4. A NaN on either side makes the comparison false and so counts as a difference.
    auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a)); };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ShapeCopy& e = expected[i];
        const ShapeCopy& a = actual[i];
        if (e.mShape != a.mShape || e.mGhost != a.mGhost || !near(e.mPosition.x, a.mPosition.x) ||
            !near(e.mPosition.y, a.mPosition.y) || !near(e.mSize.x, a.mSize.x) || !near(e.mSize.y, a.mSize.y))
            return ::testing::AssertionFailure()
                   << "shape " << i << ": expected form " << e.mShape << " ghost " << e.mGhost << " at ("
                   << e.mPosition.x << ", " << e.mPosition.y << ") size (" << e.mSize.x << ", " << e.mSize.y
                   << "), got form " << a.mShape << " ghost " << a.mGhost << " at (" << a.mPosition.x << ", "
                   << a.mPosition.y << ") size (" << a.mSize.x << ", " << a.mSize.y << ")";
    }
    return ::testing::AssertionSuccess();
}

// False as soon as either coordinate is infinite or NaN.
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace playertest

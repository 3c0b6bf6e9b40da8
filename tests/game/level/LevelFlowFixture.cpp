/*
 * Lets level-flow tests describe objects as JSON text and run them in a real session. Obj and At
 * compose the text, Read parses it into a live object, and ReadStarted also starts its components.
 * Frame then steps the update list, and the counters report what is alive afterwards. SetUp must
 * run first, since the objects and archetypes rely on the managers and the workspace it creates.
 */
#include "LevelFlowFixture.h"

#include <json/json.h>

#include <cstring>

#include "audio/AudioManager.h"
#include "audio/sound/System.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "core/Window.h"
#include "game/player/PlayerMovement.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "physics/Collider.h"
#include "physics/PhysicsManager.h"

namespace flowtest {

Json::Value Parse(const std::string& text) {
    Json::Value value;
    std::string errors;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // A parse error fails the test but does not stop it: the caller still gets a value back.
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors << text;
    return value;
}

// Names and values are pasted in unescaped, so they must already be valid inside JSON. The child
// and sibling are whole JSON values, with "0" for none, and a non-empty extra must end in a comma,
// as in "mTag": 0, for the player.
std::string Obj(const std::string& name, const std::vector<std::pair<std::string, std::string>>& components,
                const std::string& firstChild, const std::string& sibling, const std::string& extra) {
    std::string text = "{" + extra + R"("mName": ")" + name +
                       R"(", "mIsAlive": true, "mIsActive": true, "pFirstChild": )" + firstChild +
                       R"(, "pSibling": )" + sibling + R"(, "mComponents": {)";
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i) text += ", ";
        text += "\"" + components[i].first + R"(": {"name": ")" + components[i].first + R"(", "value": )" +
                components[i].second + "}";
    }
    return text + "}}";
}

// A non-empty more has to begin with a comma, as it follows the position directly. At(1.5f, 2)
// writes x as 1.500000 and y as 2.000000.
std::string At(float x, float y, const std::string& more) {
    return R"({"mPosition": {"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}" + more +
           "}";
}

// Adds the frame time up in float, as a timer would, rather than dividing, so rounding builds up
// the same way. A limit of 0 takes no frames.
int FramesToReach(float limit) {
    float timer = 0.0f;
    int frames = 0;
    while (!(timer >= limit)) {
        timer += kFrame;
        ++frames;
    }
    return frames;
}

// Differs from FramesToReach when the sum lands exactly on the limit: with a frame of 0.25, a
// limit of 0.5 is reached after 2 frames but passed after 3. A limit of 0 takes one frame.
int FramesToPass(float limit) {
    float timer = 0.0f;
    int frames = 0;
    while (!(timer > limit)) {
        timer += kFrame;
        ++frames;
    }
    return frames;
}

void LevelFlowTest::SetUp() {
    snd::System::defaultConfig().mOutput = snd::Output::Loopback;
    mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
    // The session brings every manager up as the game does (sound, window, graphics, physics, the
    // resource scan) and installs the input callbacks.
    SessionManager::GetInstance();
    // Set again for each test, so that progress or held keys left by an earlier one do not carry
    // over.
    CheckpointFlag = false;
    CheckpointPosition = {0, 0};
    std::memset(CollectedTable, 0, sizeof CollectedTable);
    SessionManager::GetInstance()->mProperties.Inmortal = false;
    Input::mKeys.clear();
    Input::mControllerPresent = false;
    Input::ControllerBlocked = false;
}

void LevelFlowTest::TearDown() {
    ObjectManager::GetInstance()->DestroyAll();
    GraphicsManager::GetInstance()->Clear();
    PhysicsManager::GetInstance()->Clear();
    UpdateList::GetInstance()->mEntries.clear();
    mWorkspace.reset();
}

GameObject* LevelFlowTest::Read(const std::string& text) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->FromJson(Parse(text));
    return object;
}

namespace {
// Starts an object's own components before its children, depth first. The siblings of the object
// passed in are not started, only those among its descendants.
void StartTree(GameObject* object) {
    for (auto& [type, component] : object->mComponents) component->Start();
    for (GameObject* child = object->pFirstChild; child; child = child->pSibling) StartTree(child);
}
}  // namespace

GameObject* LevelFlowTest::ReadStarted(const std::string& text) {
    GameObject* object = Read(text);
    StartTree(object);
    return object;
}

// Shape 0 is the only one without mGhost. The player comes from Read, so its components are not
// started here, and the controller is added last, once the Collider exists.
GameObject* LevelFlowTest::MakePlayer(Vec2 at, bool withController) {
    const std::string shapes = R"({"mColliders": [{"mGroup": 0, "mSize": {"x": 1, "y": 1}},
        {"mGroup": 0, "mGhost": true}, {"mGroup": 0, "mGhost": true}, {"mGroup": 0, "mGhost": true},
        {"mGroup": 0, "mGhost": true}]})";
    GameObject* player = Read(
        Obj("Player", {{"Transform", At(at.x, at.y)}, {"Collider", shapes}}, "0", "0", R"("mTag": 0, )"));
    if (withController) GameObject::AddComponent<PlayerMovement>(player);
    return player;
}

Resource* LevelFlowTest::AddArchetype(const std::string& fileName, const std::string& object) {
    // The file is written before its name is registered, so the resource has something to load. It
    // lives in the workspace and goes with it in TearDown.
    mWorkspace->WriteFile("resources/archetypes/test/" + fileName, object);
    ResourceManager::GetInstance()->Register(fileName, "resources/archetypes/test/");
    return ResourceManager::GetInstance()->GetResource(fileName);
}

ColliderMesh* LevelFlowTest::Shape(GameObject* object, int index) {
    const Collider* collider = GameObject::GetComponent<Collider>(object);
    if (!collider || index < 0 || index >= static_cast<int>(collider->mColliders.size())) return nullptr;
    return collider->mColliders[static_cast<std::size_t>(index)];
}

void LevelFlowTest::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        // Cleanup comes before the updates, so an object destroyed during the last frame stays
        // listed when this returns. That is why both counters check mIsAlive.
        ObjectManager::GetInstance()->Cleanup();
        UpdateList::GetInstance()->Update();
    }
}

int LevelFlowTest::CountNamed(const std::string& name) {
    int count = 0;
    for (const GameObject* object : ObjectManager::GetInstance()->mActiveVec)
        if (object->mIsAlive && object->mName == name) ++count;
    return count;
}

int LevelFlowTest::CountOverlayCameras() {
    int count = 0;
    for (const Camera* camera : GraphicsManager::GetInstance()->mCameras)
        if (camera->pOwner->mLayer == 9 && camera->pOwner->mIsAlive) ++count;
    return count;
}

}  // namespace flowtest

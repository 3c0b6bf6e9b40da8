/*
 * Runs the menus without the game's main loop: a test builds objects by hand or from JSON, feeds
 * input or events, and steps the engine one Frame at a time. SetUp must come first, as it makes
 * the workspace, fetches the session and clears the global save state that would otherwise pass
 * from test to test. Input goes in through the callbacks of Input and is handed out by the next
 * Frame, while Touch, Leave and Broadcast send events at once. A recorder component writes the
 * menu events it hears into one shared list for the test to compare.
 */
#include "MenuFixture.h"

#include <GLFW/glfw3.h>
#include <json/reader.h>

#include <cstdlib>
#include <sstream>

#include "core/EngineService.h"
#include "core/EventManager.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "game/menus/Cursor.h"
#include "game/menus/MenuEvents.h"
#include "graphics/GraphicsManager.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"
#include "physics/RigidBody.h"

namespace menutest {

// Built on first use and kept for the whole process, so SetUp has to empty it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> sHeard;
    return sHeard;
}

namespace {

// Turns each menu event into a line of text, so a test can compare a whole sequence, order
// included. A button event with the name "Play" and action 2 becomes "button Play 2". It has no
// state of its own to save or read.
class MenuEventRecorder : public Component {
public:
    static RTTI sRTTI;
    using Component::Component;
    void ToJson(Json::Value&) override {}
    void FromJson(const Json::Value&) override {}
    void Initialize() override {
        SubscribeHandler(pOwner, this, &MenuEventRecorder::OnButton);
        SubscribeHandler(pOwner, this, &MenuEventRecorder::OnActivation);
        SubscribeHandler(pOwner, this, &MenuEventRecorder::OnTab);
        SubscribeHandler(pOwner, this, &MenuEventRecorder::OnPage);
        SubscribeHandler(pOwner, this, &MenuEventRecorder::OnCreated);
    }
    void OnButton(ButtonEvent* e) {
        Heard().push_back("button " + e->name + " " + std::to_string(e->action));
    }
    void OnActivation(ActivationEvent*) { Heard().push_back("activation"); }
    void OnTab(TabChange* e) { Heard().push_back("tab " + std::to_string(e->mTab)); }
    void OnPage(PageChange* e) { Heard().push_back("page " + std::to_string(e->mPage)); }
    void OnCreated(Created*) { Heard().push_back("created"); }
};
TOVI_REGISTER_COMPONENT(MenuEventRecorder);

}  // namespace

void MenuTest::SetUp() {
    mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
    WriteFiles(*mWorkspace);
    // No sound card here: the null output, without the device search's complaints.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // OpenAL Soft reads its driver setting from the environment when it starts, so the session is
    // fetched after that is set.
    pSession = SessionManager::GetInstance();
    Heard().clear();
    CheckpointFlag = false;
    CheckpointPosition = Vec2{0, 0};
    for (auto& row : CollectedTable)
        for (bool& found : row) found = false;
}

void MenuTest::TearDown() {
    // The level is unloaded while its workspace still exists.
    pSession->UnloadLevel();
    mWorkspace.reset();
}

GameObject* MenuTest::MakeObject(const std::string& name, Vec2 position, int layer) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->mName = name;
    object->mLayer = layer;
    GameObject::AddComponent<Transform>(object)->mPosition = position;
    return object;
}

Collider* MenuTest::AddBox(GameObject* object, Vec2 size) {
    Collider* collider = GameObject::AddComponent<Collider>(object);
    ColliderMesh* mesh = collider->AddMesh();
    mesh->mGroup = 5;
    mesh->mSize = size;
    return collider;
}

GameObject* MenuTest::MakeCursor(const std::string& name, int layer) {
    GameObject* cursor = MakeObject(name, {0, 0}, layer);
    // Without gravity the cursor stays where it was put while frames run.
    GameObject::AddComponent<RigidBody>(cursor)->gravity = false;
    AddBox(cursor, {0.1f, 0.1f});
    GameObject::AddComponent<Cursor>(cursor);
    return cursor;
}

GameObject* MenuTest::ReadObject(const std::string& json) {
    std::istringstream text(json);
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value;
    // after a parse error the test is marked failed but goes on.
    EXPECT_TRUE(Json::parseFromStream(builder, text, &root, &errors)) << errors << "\n" << json;
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->FromJson(root);
    return object;
}

void MenuTest::AddRecorder(int layer) {
    GameObject* object = MakeObject("Recorder", {0, 0}, layer);
    GameObject::AddComponent<MenuEventRecorder>(object);
}

// Cleanup runs twice, so that objects destroyed by input handlers are gone before the update, and
// those destroyed in the update before physics. A service that is not there is skipped. Window
// events are polled last and so reach the game in the next frame.
void MenuTest::Frame(bool draw) {
    ObjectManager* objects = ObjectManager::GetInstance();
    Input::DispatchEvents();
    objects->Cleanup();
    UpdateList::GetInstance()->Update();
    objects->Cleanup();
    if (EngineService* physics = EngineServices::Get(ServiceSlot::Physics)) physics->OnFrame();
    if (EngineService* audio = EngineServices::Get(ServiceSlot::Audio)) audio->OnFrame();
    if (draw)
        if (EngineService* graphics = EngineServices::Get(ServiceSlot::Graphics)) graphics->OnFrame();
    Input::Update();
    glfwPollEvents();
}

void MenuTest::Frames(int count, bool draw) {
    for (int i = 0; i < count; ++i) Frame(draw);
}

GameObject* MenuTest::Find(const std::string& name) { return ObjectManager::GetInstance()->FindObjectByName(name); }

// Press and release each get a frame; fed together, the release could hide the press before it is
// handed out.
void MenuTest::Key(int key) {
    Input::OnKey(nullptr, key, 0, GLFW_PRESS, 0);
    Frame();
    Input::OnKey(nullptr, key, 0, GLFW_RELEASE, 0);
    Frame();
}

void MenuTest::PointAt(const std::string& name, const std::string& menu) {
    const Vec2 eye = Find(menu)->GetComponent<Transform>()->mPosition;
    const Vec2 p = Find(name)->GetComponent<Transform>()->GetWorldPosition();
    // The menu's position serves as the centre of a 1920 x 1080 view at 128 pixels a unit, with y
    // turned over: an entry 2 right of it and 1 up is at 960 + 256 = 1216, 540 - 128 = 412.
    Input::OnCursorPos(nullptr, 960.0 + (p.x - eye.x) * 128.0, 540.0 - (p.y - eye.y) * 128.0);
    // The cursor must move and its contact with the entry be found and reported before a click can
    // count.
    Frames(3);
}

void MenuTest::Click() {
    Input::OnMouseButton(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    Frame();
    Input::OnMouseButton(nullptr, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
    Frame();
}

// Sends the contact straight to the entry without physics, so the two need not overlap; the cursor
// itself hears nothing.
void MenuTest::Touch(GameObject* entry, GameObject* cursor) {
    CollisionStarted event;
    event.pOther = cursor;
    EventManager::GetInstance()->SendTo(entry, &event);
}

void MenuTest::Leave(GameObject* entry, GameObject* cursor) {
    CollisionEnded event;
    event.pOther = cursor;
    EventManager::GetInstance()->SendTo(entry, &event);
}

void MenuTest::Broadcast(Event& event) { EventManager::GetInstance()->Broadcast(&event); }

// Unloads the sound so that SoundAsked can later tell whether the game loaded it again; call this
// before the action under test.
void MenuTest::ForgetSound(const std::string& name) {
    Resource* sound = ResourceManager::GetInstance()->Find(name);
    ASSERT_NE(sound, nullptr) << name << " is not among the built resources";
    sound->Unload();
}

bool MenuTest::SoundAsked(const std::string& name) {
    Resource* sound = ResourceManager::GetInstance()->Find(name);
    return sound && sound->mIsLoaded;
}

}  // namespace menutest

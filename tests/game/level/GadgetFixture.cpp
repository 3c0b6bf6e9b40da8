/*
 * Backs the gadget tests with a running session and the bare objects they act on. The makers build
 * on one another: a player or body starts as a named, tagged object with a Transform, then gains a
 * RigidBody and a Collider. Shape looks into that Collider when Touch fills in a contact.
 */
#include "GadgetFixture.h"

#include "audio/sound/System.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "game/player/PlayerMovement.h"
#include "graphics/GraphicsManager.h"
#include "physics/RigidBody.h"

namespace gadgettest {

void GadgetTest::SetUp() {
    mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
    // Chosen before the session is fetched, because bringing the session up also starts the sound.
    snd::System::defaultConfig().mOutput = snd::Output::Loopback;
    SessionManager::GetInstance();
}

void GadgetTest::TearDown() {
    ObjectManager::GetInstance()->DestroyAll();
    GraphicsManager::GetInstance()->Clear();
    UpdateList::GetInstance()->mEntries.clear();
    Input::SetCursorVisibilityFlag(nullptr);
    mWorkspace.reset();
}

GameObject* GadgetTest::MakeObject(const std::string& name, Vec2 position, int tag) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->mName = name;
    object->mTag = tag;
    GameObject::AddComponent<Transform>(object)->mPosition = position;
    return object;
}

GameObject* GadgetTest::MakePlayer(Vec2 position) {
    GameObject* player = MakeObject("Player", position, 0);
    GameObject::AddComponent<RigidBody>(player);
    Collider* collider = GameObject::AddComponent<Collider>(player);
    for (int i = 0; i < 5; ++i) {
        ColliderMesh* mesh = collider->AddMesh();
        mesh->mGroup = 0;
        mesh->mGhost = i != 0;
    }
    GameObject::AddComponent<PlayerMovement>(player);
    return player;
}

GameObject* GadgetTest::MakeBody(const std::string& name, int group, bool ghost, int tag) {
    GameObject* object = MakeObject(name, {0, 0}, tag);
    GameObject::AddComponent<RigidBody>(object);
    ColliderMesh* mesh = GameObject::AddComponent<Collider>(object)->AddMesh();
    mesh->mGroup = group;
    mesh->mGhost = ghost;
    return object;
}

ColliderMesh* GadgetTest::Shape(GameObject* object, int index) {
    Collider* collider = GameObject::GetComponent<Collider>(object);
    // The size is cast to int so that a negative index compares as signed. On a player 0 to 4 are
    // found, while -1 and 5 give null, and Touch then sends a contact with no shape and mIsGhost
    // false.
    if (!collider || index < 0 || index >= static_cast<int>(collider->mColliders.size())) return nullptr;
    return collider->mColliders[static_cast<std::size_t>(index)];
}

void GadgetTest::Frame(std::initializer_list<Component*> updated) {
    Input::DispatchEvents();
    for (Component* component : updated) component->Update();
    // Rolled over last, so a press made with Key before the frame is still new when the components
    // update.
    Input::Update();
}

void GadgetTest::Frames(int count, std::initializer_list<Component*> updated) {
    for (int i = 0; i < count; ++i) Frame(updated);
}

void GadgetTest::Key(int key, int action) { Input::OnKey(nullptr, key, 0, action, 0); }

}  // namespace gadgettest

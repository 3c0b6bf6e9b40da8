#pragma once
// The scene for platform and patrol tests: objects read from level JSON under the real singletons
// (window, renderer, resources, physics), started and stepped frame by frame as the session does,
// with the player's controller left out (its own behaviour is not under test here).
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "core/Window.h"
#include "game/level/Platform.h"
#include "game/level/SimplePatrol.h"
#include "game/player/PlayerMovement.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/CollisionEvents.h"
#include "physics/OverrideStats.h"
#include "physics/PhysicsManager.h"
#include "physics/RigidBody.h"
#include "support/TestSupport.h"

namespace leveltest {

constexpr float kFrame = 1.0f / 60.0f;
// The physics step moves a body by velocity x this per frame.
constexpr float kStep = 1.0f / 120.0f;

inline Json::Value Parse(const std::string& text) {
    Json::Value value;
    std::string errors;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors << text;
    return value;
}

// An object in level form: name, the "mComponents" entries as "Type": value pairs, and an optional
// first child (itself in this form, possibly with siblings).
inline std::string Obj(const std::string& name,
                       const std::vector<std::pair<std::string, std::string>>& components,
                       const std::string& firstChild = "0", const std::string& sibling = "0") {
    std::string text = R"({"mName": ")" + name +
                       R"(", "mIsAlive": true, "mIsActive": true, "pFirstChild": )" + firstChild +
                       R"(, "pSibling": )" + sibling + R"(, "mComponents": {)";
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i) text += ", ";
        text += "\"" + components[i].first + R"(": {"name": ")" + components[i].first + R"(", "value": )" +
                components[i].second + "}";
    }
    return text + "}}";
}

inline std::string At(float x, float y) {
    return R"({"mPosition": {"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}}";
}

class LevelMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWorkspace = std::make_unique<testsupport::TempWorkspace>(testsupport::BuiltResources());
        Window::GetInstance();
        GraphicsManager::GetInstance();
        ResourceManager::GetInstance()->Init();
        PhysicsManager::GetInstance();
    }
    void TearDown() override {
        ObjectManager::GetInstance()->DestroyAll();
        GraphicsManager::GetInstance()->Clear();
        PhysicsManager::GetInstance()->Clear();
        mWorkspace.reset();
    }

    static GameObject* Read(const std::string& text) {
        GameObject* object = ObjectManager::GetInstance()->CreateObject();
        object->FromJson(Parse(text));
        return object;
    }

    // A platform at (x, y) whose markers sit at the given offsets; a box of 3 x 0.5.
    static Platform* MakePlatform(Vec2 at, Vec2 point1, Vec2 point2, const std::string& values) {
        const std::string points = Obj("ControlPoint 1", {{"Transform", At(point1.x, point1.y)}}, "0",
                                       Obj("ControlPoint 2", {{"Transform", At(point2.x, point2.y)}}));
        GameObject* object = Read(Obj("Lift",
                                      {{"Transform", At(at.x, at.y)},
                                       {"Collider", R"({"mColliders": [{"mShape": 0, "mGroup": 4,
                                                       "mSize": {"x": 3, "y": 0.5}}]})"},
                                       {"RigidBody", "{}"},
                                       {"Platform", values}},
                                      points));
        return object->GetComponent<Platform>();
    }

    // A "Player" with a body and the five sensor shapes, all ghosts so nothing is pushed: shape i sits
    // at offsets[i] from the player, each 0.5 x 0.5. Without gravity unless asked.
    static GameObject* MakePlayer(Vec2 at, const std::vector<Vec2>& offsets, bool controller = true,
                                  const std::string& name = "Player") {
        std::string shapes;
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            if (i) shapes += ", ";
            shapes +=
                R"({"mShape": 0, "mGroup": 0, "mGhost": true, "mSize": {"x": 0.5, "y": 0.5}, "mPosition": {"x": )" +
                std::to_string(offsets[i].x) + R"(, "y": )" + std::to_string(offsets[i].y) + "}}";
        }
        std::vector<std::pair<std::string, std::string>> components{
            {"Transform", At(at.x, at.y)},
            {"Collider", R"({"mColliders": [)" + shapes + "]}"},
            {"RigidBody", "{}"}};
        if (controller) components.push_back({"PlayerMovement", "{}"});
        return Read(Obj(name, components));
    }

    // The level's start: Start for every listed component, in list order, except the player's
    // controller, whose own behaviour is not under test here.
    static void StartAll() {
        std::vector<Component*> entries = UpdateList::GetInstance()->mEntries;
        for (Component* component : entries)
            if (!dynamic_cast<PlayerMovement*>(component)) component->Start();
    }
    // One frame as the session runs it, the controller left out: the update list, the physics step
    // (with its collision events), the clean-up.
    static void Frame() {
        std::vector<Component*> entries = UpdateList::GetInstance()->mEntries;
        for (Component* component : entries)
            if (!dynamic_cast<PlayerMovement*>(component) && component->pOwner->mIsAlive) component->Update();
        PhysicsManager::GetInstance()->Update();
        ObjectManager::GetInstance()->Cleanup();
    }
    static Transform* TransformOf(GameObject* object) { return object->GetComponent<Transform>(); }
    static RigidBody* BodyOf(GameObject* object) { return object->GetComponent<RigidBody>(); }

    std::unique_ptr<testsupport::TempWorkspace> mWorkspace;
};

}  // namespace leveltest

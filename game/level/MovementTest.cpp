#include "game/level/MovementTest.h"

#include <GLFW/glfw3.h>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "game/level/WindowHooks.h"
#include "graphics/ReportOnce.h"
#include "physics/RigidBody.h"

TOVI_REGISTER_COMPONENT(MovementTest);

void MovementTest::Initialize() { JoinUpdateList(); }

void MovementTest::Shutdown() { LeaveUpdateList(); }

void MovementTest::Start() {
    pTarget = ObjectManager::GetInstance()->FindObjectByName(mPlayerName);
    pBody = GameObject::GetComponent<RigidBody>(pTarget);
}

void MovementTest::Update() {
    // The target is checked alive at every use: it may have been destroyed since the start (and a
    // component whose object was inactive at the level's start was never started at all).
    if (!pTarget || !ObjectManager::GetInstance()->IsAlive(pTarget) || !pBody) {
        pTarget = nullptr;
        pBody = nullptr;
        ReportOnce("movement tester on \"" + pOwner->mName + "\" has no live object \"" + mPlayerName +
                   "\" with a RigidBody to push");
        return;
    }
    if (WindowHooks::IsKeyDown(GLFW_KEY_SPACE)) pBody->mForce += Vec2{0, mJumpForce};
    if (WindowHooks::IsKeyDown(GLFW_KEY_A)) pBody->mForce += Vec2{-mMovementSpeed, 0};
    if (WindowHooks::IsKeyDown(GLFW_KEY_D)) pBody->mForce += Vec2{mMovementSpeed, 0};
}

/*
 * Passes the session's hooks straight on to the one PhysicsManager and keeps no state of its own.
 */
#include "physics/PhysicsService.h"

#include "physics/PhysicsManager.h"

PhysicsService* PhysicsService::GetInstance() {
    static PhysicsService sInstance;
    return &sInstance;
}

void PhysicsService::OnCreate() { PhysicsManager::GetInstance(); }
void PhysicsService::OnFrame() { PhysicsManager::GetInstance()->Update(); }
void PhysicsService::OnUnloadBegin() { PhysicsManager::GetInstance()->BeginUnload(); }
void PhysicsService::OnUnload() { PhysicsManager::GetInstance()->Clear(); }
void PhysicsService::OnTogglePause(bool pausing) { PhysicsManager::GetInstance()->mIsPaused = pausing; }
void PhysicsService::ApplyProperties(const Json::Value& section) {
    PhysicsManager::GetInstance()->FromJson(section);
}

namespace {
// The constant exists only so that its initialiser runs the lambda. GetInstance builds its local
// static on first call, so the service object is ready here whatever order the source files
// initialise in.
const bool kPhysicsServiceRegistered = [] {
    EngineServices::Set(ServiceSlot::Physics, PhysicsService::GetInstance());
    return true;
}();
}  // namespace

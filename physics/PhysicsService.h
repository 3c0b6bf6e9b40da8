#pragma once
// Connects the physics manager to the session's start-up, frame, unload, pause and level properties
// (see core/EngineService.h). Registered in ServiceSlot::Physics by a static initialiser.
#include "core/EngineService.h"

class PhysicsService : public EngineService {
public:
    static PhysicsService* GetInstance();

    void OnCreate() override;
    void OnFrame() override;
    // Before the unload deletes the level's objects (the session's unload calls it when its service
    // interface has the hook): their colliders then send no collision events.
    void OnUnloadBegin() override;
    // After the deletions: empties the manager's lists.
    void OnUnload() override;
    void OnTogglePause(bool pausing) override;
    // The property file's "Physics" section (null when absent): only the coordinates present change.
    void ApplyProperties(const Json::Value& section) override;

private:
    PhysicsService() = default;
};

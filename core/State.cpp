/*
 * Times a state and calls its three hooks, and keeps the single map from state name to builder
 * that RegisterState fills and StateMachine::FromJson looks up.
 */
#include "core/State.h"

#include "core/SessionManager.h"

void State::Enter() {
    mTimeInState = 0;
    OnEnter();
}

void State::Update() {
    mTimeInState += SessionManager::GetInstance()->mDeltaTime;
    OnUpdate();
}

void State::Exit() { OnExit(); }

namespace {
// Owns the builders; destroyed at exit, after every registration's static has been made.
struct StateBuilderRegistry {
    // mBuilders is destroyed only after this body, so the map is still intact here.
    ~StateBuilderRegistry() { DestroyStateBuilders(); }
    std::map<std::string, StateBuilder*> mBuilders;
};
StateBuilderRegistry& Registry() {
    // Built on first use, so registrations running during static initialisation find a live map
    // whatever their order.
    static StateBuilderRegistry sRegistry;
    return sRegistry;
}
}  // namespace

std::map<std::string, StateBuilder*>& GetStateBuilders() { return Registry().mBuilders; }

StateBuilder* GetStateBuilder(const char* name) {
    std::map<std::string, StateBuilder*>& builders = GetStateBuilders();
    auto found = builders.find(name ? name : "");
    return found == builders.end() ? nullptr : found->second;
}

void DestroyStateBuilders() {
    std::map<std::string, StateBuilder*>& builders = GetStateBuilders();
    for (auto& entry : builders) delete entry.second;
    builders.clear();
}

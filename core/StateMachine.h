#pragma once
// Named states with enter, update and exit hooks. A transition is a request (pNextState, normally
// through ChangeState or GetState) applied at the machine's next Update: the state left runs OnExit,
// then the new one OnEnter; the new state's first OnUpdate runs at the following Update.
//
// JSON: {"mRegisteredStates": [{"name": state name, "value": the state's members}, ...],
//        "pInitialState": state name}
#include <map>
#include <string>

#include "core/Serializable.h"
#include "core/State.h"

class GameObject;
struct Resource;

class StateMachine : public Serializable {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    // Destroys the states without calling any hook.
    ~StateMachine() override;

    void ToJson(Json::Value& out) override;
    // Adds the states named in the data (names without a builder are skipped; a name already present
    // keeps the first state) and sets the initial state.
    void FromJson(const Json::Value& in) override;

    // Forgets previous and current state, requests the initial one, hands every state the owner.
    void Reset();
    // Updates the current state (or resets when there is none), then applies a pending request.
    void Update();
    // The registered state of that name, or null.
    State* GetState(const char* name) const;
    State* GetState(const std::string& name) const { return GetState(name.c_str()); }
    // pNextState = GetState(name): an unknown name stores null, which cancels an earlier request.
    void ChangeState(const char* name);
    void ChangeState(const std::string& name) { ChangeState(name.c_str()); }
    // Adds a state under its GetName (the first of a name stays; the rejected one is deleted and
    // false returned) and sets its machine and owner.
    bool AddState(State* state);
    bool UsesResource(Resource* resource) const;

    State* pInitialState = nullptr;
    State* pPreviousState = nullptr;
    State* pCurrentState = nullptr;
    State* pNextState = nullptr;
    GameObject* pOwner = nullptr;
    std::map<std::string, State*> mRegisteredStates;  // owned
};

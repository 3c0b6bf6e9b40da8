#include "core/StateMachine.h"

StateMachine::~StateMachine() {
    for (auto& entry : mRegisteredStates) delete entry.second;
    mRegisteredStates.clear();
}

void StateMachine::Reset() {
    pPreviousState = nullptr;
    pCurrentState = nullptr;
    pNextState = pInitialState;
    for (auto& entry : mRegisteredStates) entry.second->pOwner = pOwner;
}

void StateMachine::Update() {
    if (pCurrentState)
        pCurrentState->Update();
    else
        Reset();
    if (pNextState == pCurrentState) return;
    if (!pNextState) {
        // An empty request (an unknown state name) is dropped: the machine stays where it is.
        pNextState = pCurrentState;
        return;
    }
    State* next = pNextState;
    if (pCurrentState) pCurrentState->Exit();
    next->Enter();
    if (pCurrentState && !pCurrentState->mIsTransitory) pPreviousState = pCurrentState;
    pCurrentState = next;
    pNextState = next;
}

State* StateMachine::GetState(const char* name) const {
    auto found = mRegisteredStates.find(name ? name : "");
    return found == mRegisteredStates.end() ? nullptr : found->second;
}

void StateMachine::ChangeState(const char* name) { pNextState = GetState(name); }

bool StateMachine::AddState(State* state) {
    if (!state) return false;
    if (!mRegisteredStates.emplace(state->GetName(), state).second) {
        delete state;
        return false;
    }
    state->pMachine = this;
    state->pOwner = pOwner;
    return true;
}

bool StateMachine::UsesResource(Resource* resource) const {
    for (const auto& entry : mRegisteredStates)
        if (entry.second->UsesResource(resource)) return true;
    return false;
}

void StateMachine::ToJson(Json::Value& out) {
    Json::Value& states = out["mRegisteredStates"];
    states = Json::Value();
    Json::ArrayIndex i = 0;
    for (auto& entry : mRegisteredStates) {
        Json::Value& element = states[i++];
        element["name"] = entry.second->GetName();
        entry.second->ToJson(element["value"]);
    }
    if (pInitialState) out["pInitialState"] = pInitialState->GetName();
}

void StateMachine::FromJson(const Json::Value& in) {
    const Json::Value& states = LookUpMember(in, "mRegisteredStates");
    // Only arrays give states; an object with members fails in the library when indexed.
    const Json::ArrayIndex count = states.isArray() || states.isObject() ? states.size() : 0;
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const Json::Value& element = states[i];
        const std::string name = LookUpMember(element, "name").asString();
        StateBuilder* builder = GetStateBuilder(name.c_str());
        if (!builder) continue;
        State* state = builder->Create();
        if (!mRegisteredStates.emplace(state->GetName(), state).second) {
            delete state;  // the state of that name read first stays
            continue;
        }
        state->pOwner = pOwner;
        state->pMachine = this;
        state->FromJson(LookUpMember(element, "value"));
    }
    pInitialState = GetState(LookUpMember(in, "pInitialState").asString());
}

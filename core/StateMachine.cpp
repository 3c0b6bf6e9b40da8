/*
 * Runs one state at a time out of a set the machine owns, keyed by name. ChangeState only records
 * a request in pNextState; Update carries it out after the current state has updated, with Exit on
 * the old state and then Enter on the new. FromJson fills the set through the registered builders,
 * and the state pointers refer into that set without owning anything.
 */
#include "core/StateMachine.h"

#include <string>
#include <vector>

StateMachine::~StateMachine() {
    for (auto& entry : mRegisteredStates) delete entry.second;
    mRegisteredStates.clear();
}

// Update calls this while no state is current, so a ChangeState made before the first Update gives
// way to the initial state. Passing pOwner on again covers an owner set after the states were
// added.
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
    // Requesting the current state does nothing: no Exit or Enter, and mTimeInState runs on.
    if (pNextState == pCurrentState) return;
    if (!pNextState) {
        // An empty request (an unknown state name) is dropped: the machine stays where it is.
        pNextState = pCurrentState;
        return;
    }
    // Exit or Enter may call ChangeState; the assignment at the end overwrites such a request.
    // During both calls pCurrentState is still the old state.
    State* next = pNextState;
    if (pCurrentState) pCurrentState->Exit();
    next->Enter();
    // Going from A through a transitory T to B leaves A as the previous state.
    if (pCurrentState && !pCurrentState->mIsTransitory) pPreviousState = pCurrentState;
    pCurrentState = next;
    pNextState = next;
}

State* StateMachine::GetState(const char* name) const {
    auto found = mRegisteredStates.find(name ? name : "");
    return found == mRegisteredStates.end() ? nullptr : found->second;
}

void StateMachine::ChangeState(const char* name) { pNextState = GetState(name); }

// Takes ownership even on failure: a state with a duplicate name is deleted, so the caller must
// not use it afterwards.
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
    // Drops old elements; a machine without states writes null, which FromJson counts as zero
    // states.
    states = Json::Value();
    Json::ArrayIndex i = 0;
    for (auto& entry : mRegisteredStates) {
        Json::Value& element = states[i++];
        element["name"] = entry.second->GetName();
        entry.second->ToJson(element["value"]);
    }
    if (pInitialState) out["pInitialState"] = pInitialState->GetName();
}

namespace {
std::vector<std::string> StateNames() {
    std::vector<std::string> names;
    for (const auto& entry : GetStateBuilders()) names.push_back(entry.first);
    return names;
}
}  // namespace

void StateMachine::FromJson(const Json::Value& in) {
    const Json::Value& states = LookUpMember(in, "mRegisteredStates");
    {
        ReadScope statesScope("mRegisteredStates");
        // Only arrays give states; an object with members cannot be taken by index.
        if (states.isObject() && !states.empty()) ThrowDataError("an array of states", states);
        const Json::ArrayIndex count = states.isArray() ? states.size() : 0;
        for (Json::ArrayIndex i = 0; i < count; ++i) {
            ReadScope elementScope(static_cast<std::size_t>(i));
            const Json::Value& element = states[i];
            std::string name;
            ReadMember(element, "name", name);
            StateBuilder* builder = GetStateBuilder(name.c_str());
            if (!builder) {
                WarnAtCurrentPlace("no state named \"" + name + "\" is registered (the closest is \"" +
                                   ClosestName(name, StateNames()) + "\"); skipped");
                continue;
            }
            State* state = builder->Create();
            // The map owns the state before its data is read, so the destructor still frees it if
            // FromJson throws.
            if (!mRegisteredStates.emplace(state->GetName(), state).second) {
                delete state;  // the state of that name read first stays
                continue;
            }
            state->pOwner = pOwner;
            state->pMachine = this;
            const Json::Value& value = LookUpMember(element, "value");
            ReadScope stateScope(readcontext::FrameKind::State, name);
            try {
                state->FromJson(value);
            } catch (const Json::LogicError& error) {
                RethrowAtCurrentPlace(error);
            }
        }
    }
    std::string initial;
    ReadMember(in, "pInitialState", initial);
    // Resolved last, because the name is looked up among the states added above.
    pInitialState = GetState(initial.c_str());
    if (!pInitialState && !initial.empty()) {
        ReadScope scope("pInitialState");
        WarnAtCurrentPlace("the initial state \"" + initial +
                           "\" is not one of the machine's states; it starts in none");
    }
}

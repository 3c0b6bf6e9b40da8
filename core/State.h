#pragma once
// A state of a StateMachine, and the registry that creates states by their registered name.
//
// Registering a state type (the name is the class name):
//
//     // SpiderIdle.h, inside the class:   TOVI_STATE(SpiderIdle)
//     // SpiderIdle.cpp, at namespace scope: TOVI_REGISTER_STATE(SpiderIdle);
//
// A state's time advances by the session's fixed frame time in Update, before OnUpdate runs.
#include <map>
#include <string>

#include "core/Serializable.h"

class StateMachine;
class GameObject;
struct Resource;

class State : public Serializable {
public:
    State() = default;
    ~State() override = default;

    void ToJson(Json::Value& out) override = 0;
    void FromJson(const Json::Value& in) override = 0;
    // The name the class is registered under.
    virtual const char* GetName() = 0;
    // mTimeInState = 0, then OnEnter.
    virtual void Enter();
    // mTimeInState += the frame time, then OnUpdate (which holds the transition rules).
    virtual void Update();
    // OnExit.
    virtual void Exit();
    virtual bool UsesResource(Resource* /*resource*/) { return false; }
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    float mTimeInState = 0;      // seconds since the state was last entered
    bool mIsTransitory = false;  // a transitory state is not remembered as the previous one
    StateMachine* pMachine = nullptr;
    GameObject* pOwner = nullptr;
};

class StateBuilder {
public:
    virtual ~StateBuilder() = default;
    virtual State* Create() = 0;
};

template <class T>
class TStateBuilder : public StateBuilder {
public:
    // Value-initialised: for a state without a user-written default constructor the whole object is
    // zeroed before the constructors run, so members without a default start at zero.
    State* Create() override { return new T(); }
};

// The registry: state name -> builder, owned; destroyed at exit.
std::map<std::string, StateBuilder*>& GetStateBuilders();
// The builder of that name, or null.
StateBuilder* GetStateBuilder(const char* name);
// Destroys every builder of the registry and empties it.
void DestroyStateBuilders();

// Sets T's static name and adds a TStateBuilder<T> under it (the first registration of a name wins).
// Returns the address of T's static name.
template <class T>
const char* const* RegisterState(const char* name) {
    T::sName = name;
    std::map<std::string, StateBuilder*>& builders = GetStateBuilders();
    if (builders.find(name) == builders.end()) builders.emplace(name, new TStateBuilder<T>());
    return &T::sName;
}

#define TOVI_STATE(T)         \
    static const char* sName; \
    const char* GetName() override { return sName; }

#define TOVI_REGISTER_STATE(T)      \
    const char* T::sName = nullptr; \
    [[maybe_unused]] static const char* const* const kStateRegistrationOf##T = RegisterState<T>(#T)

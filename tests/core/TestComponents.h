#pragma once
// Small components and states for the object-model tests: each records what happens to it in a
// shared log, so that tests can check the order of creation, initialisation, reading and start.
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Event.h"
#include "core/GameObject.h"
#include "core/State.h"

namespace coretest {
// Parses JSON text with the library's default settings; a syntax error fails the test.
Json::Value ParseJson(const std::string& text);
// "<what>:<type>:<object name>" lines, in call order.
std::vector<std::string>& Log();
void Record(const std::string& what, const Component* component);
}  // namespace coretest

struct PingEvent : Event {
    int mValue = 0;
};
struct PongEvent : Event {};

// Logs every life-cycle call; reads "mValue" (int) and "mText" (string).
class LogComponent : public Component {
public:
    explicit LogComponent(GameObject* owner) : Component(owner) {}
    TOVI_MEMBER_LIST(mValue, mText)
    void ToJson(Json::Value& out) override { WriteMembers(out, GetMemberNames(), MemberRefs()); }
    void FromJson(const Json::Value& in) override;
    void Initialize() override;
    void Start() override;
    void Shutdown() override;
    virtual const char* TypeName() const = 0;

    int mValue = 0;
    std::string mText;
};

#define COREtest_LOG_TYPE(T)                                 \
    class T : public LogComponent {                          \
    public:                                                  \
        using LogComponent::LogComponent;                    \
        const char* TypeName() const override { return #T; } \
        static RTTI sRTTI;                                   \
    };
COREtest_LOG_TYPE(LogA) COREtest_LOG_TYPE(LogB) COREtest_LOG_TYPE(LogC)
#undef COREtest_LOG_TYPE

    // Its Initialize adds a LogA through AddComponent (as a Sprite adds its Transform).
    class NeedsLogA : public Component {
public:
    explicit NeedsLogA(GameObject* owner) : Component(owner) {}
    TOVI_SERIALIZE(NeedsLogA, mValue)
    void Initialize() override;
    void Start() override;
    static RTTI sRTTI;
    int mValue = 0;
};

// Counts PingEvents; what happens on a ping is configurable per test.
class Pinger : public Component {
public:
    explicit Pinger(GameObject* owner) : Component(owner) {}
    TOVI_SERIALIZE(Pinger, mCount)
    void Initialize() override {}
    void OnPing(PingEvent* event);
    void OnPong(PongEvent* event);
    static RTTI sRTTI;

    int mCount = 0;
    int mPongs = 0;
    std::vector<int> mSeen;
    // Run after counting; may unsubscribe, destroy, and so on.
    void (*mOnPing)(Pinger* self, PingEvent* event) = nullptr;
};

// A second component type handling PingEvent, to check ordering and per-type removal.
class Ponger : public Component {
public:
    explicit Ponger(GameObject* owner) : Component(owner) {}
    TOVI_SERIALIZE(Ponger, mCount)
    void Initialize() override {}
    void OnPing(PingEvent* event);
    static RTTI sRTTI;
    int mCount = 0;
    void (*mOnPing)(Ponger* self, PingEvent* event) = nullptr;
};

// States that log their hooks.
class LogState : public State {
public:
    TOVI_SERIALIZE(LogState, mIsTransitory, mLabel)
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    std::string mLabel;
    // Requested at the next OnUpdate, then cleared.
    std::string mRequest;
};
class StateA : public LogState {
public:
    TOVI_STATE(StateA)
};
class StateB : public LogState {
public:
    TOVI_STATE(StateB)
};
class StateT : public LogState {
public:
    TOVI_STATE(StateT)
};

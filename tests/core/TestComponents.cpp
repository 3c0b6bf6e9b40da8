/*
 * Registers the test components and states and implements the hooks that write to one shared log.
 * Component hooks go through Record, while state hooks append two-part lines themselves. Pinger
 * and Ponger log nothing: they count, then call the function a test has set. The log lasts for the
 * whole process, so tests clear it first.
 */
#include "TestComponents.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <sstream>

#include "core/StateMachine.h"

TOVI_REGISTER_COMPONENT(LogA);
TOVI_REGISTER_COMPONENT(LogB);
TOVI_REGISTER_COMPONENT(LogC);
TOVI_REGISTER_COMPONENT(NeedsLogA);
// LogB comes from this list alone, since Initialize below asks only for LogA.
TOVI_REQUIRE_COMPONENTS(NeedsLogA, "LogA, LogB");
TOVI_REGISTER_COMPONENT(Pinger);
TOVI_REGISTER_COMPONENT(Ponger);
TOVI_REGISTER_STATE(StateA);
TOVI_REGISTER_STATE(StateB);
TOVI_REGISTER_STATE(StateT);

namespace coretest {
Json::Value ParseJson(const std::string& text) {
    Json::Value value;
    std::istringstream stream(text);
    Json::CharReaderBuilder builder;
    std::string errors;
    // A failed EXPECT does not stop the test, so the caller goes on with whatever value was
    // parsed.
    EXPECT_TRUE(Json::parseFromStream(builder, stream, &value, &errors)) << errors;
    return value;
}

std::vector<std::string>& Log() {
    static std::vector<std::string> sLog;
    return sLog;
}
void Record(const std::string& what, const Component* component) {
    const auto* logged = dynamic_cast<const LogComponent*>(component);
    const std::string type = logged ? logged->TypeName() : "NeedsLogA";
    Log().push_back(what + ":" + type + ":" + (component->pOwner ? component->pOwner->mName : "?"));
}
}  // namespace coretest

void LogComponent::FromJson(const Json::Value& in) {
    // Logging comes second, so a read that throws leaves no "Read" line.
    ReadMembers(in, GetMemberNames(), MemberRefs());
    coretest::Record("Read", this);
}
void LogComponent::Initialize() { coretest::Record("Init", this); }
void LogComponent::Start() { coretest::Record("Start", this); }
void LogComponent::Shutdown() { coretest::Record("Shutdown", this); }

void NeedsLogA::Initialize() {
    // Logged first, so this line precedes those caused by adding LogA.
    coretest::Record("Init", this);
    GameObject::AddComponent<LogA>(pOwner);
}
void NeedsLogA::Start() { coretest::Record("Start", this); }

void Pinger::OnPing(PingEvent* event) {
    ++mCount;
    mSeen.push_back(event->mValue);
    // Runs last because the callback may destroy this component; no member is touched afterwards.
    if (mOnPing) mOnPing(this, event);
}
void Pinger::OnPong(PongEvent*) { ++mPongs; }

void Ponger::OnPing(PingEvent* event) {
    ++mCount;
    if (mOnPing) mOnPing(this, event);
}

void LogState::OnEnter() { coretest::Log().push_back("Enter:" + std::string(GetName())); }
void LogState::OnUpdate() {
    coretest::Log().push_back("Update:" + std::string(GetName()));
    if (!mRequest.empty()) {
        pMachine->ChangeState(mRequest);
        mRequest.clear();
    }
}
void LogState::OnExit() { coretest::Log().push_back("Exit:" + std::string(GetName())); }

/*
 * Drives a StateMachine through reading, transitions, cancelled requests, timing and reset,
 * judging the outcome by its state pointers and by the hook lines in the shared log. ChangeState
 * only asks for a transition; the hooks run in Update, in the order Update, Exit, Enter. The
 * fixture creates the session first, then clears the log and reads three known states and one
 * unknown name. The last two tests do without the fixture and clear the log themselves.
 */
#include <gtest/gtest.h>
#include <json/reader.h>

#include <sstream>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "core/SessionManager.h"
#include "core/StateMachine.h"
#include "support/TestSupport.h"

namespace {

using Lines = std::vector<std::string>;

Json::Value Parse(const std::string& text) { return coretest::ParseJson(text); }

// State time comes from the session's frame time, so each test runs with a session in a private
// workspace.
class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        SessionManager::GetInstance();
        coretest::Log().clear();
        // StateB has no "value" and is still created, with its defaults. NoSuchState has no
        // builder, so its entry is dropped without an error.
        mMachine.FromJson(Parse(R"({"pInitialState": "StateA", "mRegisteredStates": [
            {"name": "StateA", "value": {"mLabel": "a"}},
            {"name": "StateB"},
            {"name": "StateT", "value": {"mIsTransitory": true}},
            {"name": "NoSuchState", "value": {}}]})"));
    }
    // The cast is unchecked and holds because the states used here all derive from LogState; an
    // unknown name gives null.
    LogState* Get(const char* name) { return static_cast<LogState*>(mMachine.GetState(name)); }

    // Declared before mMachine, so the workspace is destroyed after the machine.
    testsupport::TempWorkspace mWorkspace;
    StateMachine mMachine;
};

}  // namespace

TEST_F(StateMachineTest, ReadsRegisteredStatesAndSkipsUnknownNames) {
    EXPECT_EQ(mMachine.mRegisteredStates.size(), 3u);
    EXPECT_EQ(mMachine.pInitialState, Get("StateA"));
    EXPECT_EQ(Get("StateA")->mLabel, "a");
    EXPECT_TRUE(Get("StateT")->mIsTransitory);
    EXPECT_EQ(Get("StateA")->pMachine, &mMachine);
    EXPECT_EQ(mMachine.GetState("NoSuchState"), nullptr);

    // A second read keeps the states already present and the first of a repeated name.
    mMachine.FromJson(Parse(R"({"pInitialState": "StateB", "mRegisteredStates": [
        {"name": "StateA", "value": {"mLabel": "second"}}, {"name": "StateA", "value": {"mLabel": "third"}}]})"));
    EXPECT_EQ(Get("StateA")->mLabel, "a");
    EXPECT_EQ(mMachine.pInitialState, Get("StateB"));

    Json::Value out;
    mMachine.ToJson(out);
    // The second read named StateA twice and added nothing, so the list keeps its three states in
    // their first order.
    EXPECT_EQ(out["mRegisteredStates"].size(), 3u);
    EXPECT_EQ(out["mRegisteredStates"][0]["name"], Json::Value("StateA"));
    EXPECT_EQ(out["pInitialState"], Json::Value("StateB"));
}

TEST_F(StateMachineTest, TransitionRequestedInOnUpdateHappensInTheSameUpdate) {
    mMachine.Update();  // enters A only
    EXPECT_EQ(coretest::Log(), (Lines{"Enter:StateA"}));
    EXPECT_EQ(mMachine.pCurrentState, Get("StateA"));

    // LogState::OnUpdate passes this name to ChangeState, and the same Update then exits A and
    // enters B. B's own OnUpdate has not run yet, so its time is still 0.
    Get("StateA")->mRequest = "StateB";
    mMachine.Update();
    EXPECT_EQ(coretest::Log(), (Lines{"Enter:StateA", "Update:StateA", "Exit:StateA", "Enter:StateB"}));
    EXPECT_EQ(mMachine.pCurrentState, Get("StateB"));
    EXPECT_EQ(mMachine.pPreviousState, Get("StateA"));
    // Next equal to current means that no transition is pending.
    EXPECT_EQ(mMachine.pNextState, mMachine.pCurrentState);
    EXPECT_EQ(Get("StateB")->mTimeInState, 0.0f);
}

TEST_F(StateMachineTest, TransitoryStateIsNotRemembered) {
    mMachine.Update();
    mMachine.ChangeState("StateT");
    mMachine.Update();
    mMachine.ChangeState("StateB");
    mMachine.Update();
    EXPECT_EQ(mMachine.pCurrentState, Get("StateB"));
    // The path is A, T, B. Leaving the transitory T does not overwrite the previous state, so A is
    // still remembered.
    EXPECT_EQ(mMachine.pPreviousState, Get("StateA"));
}

TEST_F(StateMachineTest, UnknownNameCancelsARequestAndTheCurrentStateIsNotReEntered) {
    mMachine.Update();
    mMachine.ChangeState("StateB");
    mMachine.ChangeState("Nowhere");  // cancels the request for B
    mMachine.Update();
    EXPECT_EQ(mMachine.pCurrentState, Get("StateA"));
    EXPECT_EQ(mMachine.pNextState, Get("StateA"));

    const float before = Get("StateA")->mTimeInState;
    coretest::Log().clear();
    mMachine.ChangeState("StateA");
    mMachine.Update();
    // Re-entering would have added Exit and Enter lines; instead A just runs on and its time
    // grows.
    EXPECT_EQ(coretest::Log(), (Lines{"Update:StateA"}));
    EXPECT_GT(Get("StateA")->mTimeInState, before);
}

TEST_F(StateMachineTest, TimeInStateAddsTheFrameTimeAsAFloat) {
    mMachine.Update();  // enter
    // The sum is a float built by the same repeated additions as in the machine. A double, or
    // frames times frame, would round differently and fail the exact comparison.
    float expected = 0;
    const float frame = SessionManager::GetInstance()->mDeltaTime;
    int frames = 0;
    while (Get("StateA")->mTimeInState < 1.0f) {
        mMachine.Update();
        expected += frame;
        ++frames;
        ASSERT_EQ(Get("StateA")->mTimeInState, expected);
    }
    EXPECT_EQ(frames, 61);  // 1/60 added 60 times stays just below 1.0f
}

TEST_F(StateMachineTest, ResetReentersTheInitialStateWithoutExitingTheOldOne) {
    mMachine.Update();
    mMachine.ChangeState("StateB");
    mMachine.Update();
    coretest::Log().clear();
    mMachine.Reset();
    // Reset clears the current state at once, but entering the initial one waits for the next
    // Update. The log has no Exit:StateB.
    EXPECT_EQ(mMachine.pCurrentState, nullptr);
    mMachine.Update();
    EXPECT_EQ(coretest::Log(), (Lines{"Enter:StateA"}));
}

TEST(StateMachine, WithoutStatesOrInitialStateNoHookRuns) {
    coretest::Log().clear();
    StateMachine machine;
    // A null value has neither key, so reading it must leave the machine without states.
    machine.FromJson(Json::Value());
    for (int i = 0; i < 3; ++i) machine.Update();
    EXPECT_EQ(machine.pCurrentState, nullptr);
    EXPECT_TRUE(coretest::Log().empty());
    EXPECT_FALSE(machine.UsesResource(nullptr));
}

TEST(StateMachine, RegistryHoldsTheRegisteredStatesAndDestroysStatesWithoutHooks) {
    EXPECT_NE(GetStateBuilder("StateA"), nullptr);
    EXPECT_EQ(GetStateBuilder("Missing"), nullptr);
    EXPECT_STREQ(StateA::sName, "StateA");
    coretest::Log().clear();
    {
        // The inner block destroys the machine before the log is checked, so an Exit from its
        // destructor would show up.
        StateMachine machine;
        State* state = GetStateBuilder("StateB")->Create();
        EXPECT_EQ(state->mTimeInState, 0.0f);
        EXPECT_FALSE(state->mIsTransitory);
        EXPECT_TRUE(machine.AddState(state));
        EXPECT_FALSE(machine.AddState(GetStateBuilder("StateB")->Create()));  // the first stays
        machine.pInitialState = state;
        machine.Update();
    }
    EXPECT_EQ(coretest::Log(), (Lines{"Enter:StateB"}));  // destroyed without Exit
}

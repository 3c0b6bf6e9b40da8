// The input tables: roll-over, the three query rules, the dispatch of the nine events and the
// controller poll's dead zone and lock.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "core/EventManager.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/Math.h"

namespace {

// A listener that is not a game object, so the pause filter never applies to it.
struct Recorder : Listener {
    // One entry per event received: K, M or C for the device, T, H or R for triggered, held or
    // released, then the code. A press of key 65 gives "KT65".
    std::vector<std::string> mLog;
    void OnEvent(Event* e) override {
        // These are separate ifs, not an else chain, so an event that matched two of the types
        // would be logged twice and fail the exact comparisons.
        if (auto* k = dynamic_cast<KeyTriggered*>(e)) mLog.push_back("KT" + std::to_string(k->mKey));
        if (auto* k = dynamic_cast<KeyHeld*>(e)) mLog.push_back("KH" + std::to_string(k->mKey));
        if (auto* k = dynamic_cast<KeyReleased*>(e)) mLog.push_back("KR" + std::to_string(k->mKey));
        if (auto* m = dynamic_cast<MouseButtonTriggered*>(e)) mLog.push_back("MT" + std::to_string(m->mButton));
        if (auto* m = dynamic_cast<MouseButtonHeld*>(e)) mLog.push_back("MH" + std::to_string(m->mButton));
        if (auto* m = dynamic_cast<MouseButtonReleased*>(e)) mLog.push_back("MR" + std::to_string(m->mButton));
        if (auto* c = dynamic_cast<ControllerButtonTriggered*>(e)) mLog.push_back("CT" + std::to_string(c->mButton));
        if (auto* c = dynamic_cast<ControllerButtonHeld*>(e)) mLog.push_back("CH" + std::to_string(c->mButton));
        if (auto* c = dynamic_cast<ControllerButtonReleased*>(e)) mLog.push_back("CR" + std::to_string(c->mButton));
    }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bus delivers by exact event type, so each of the nine needs its own subscription.
        // With one left out, tests that expect an empty log could pass for the wrong reason.
        EventManager* bus = EventManager::GetInstance();
        for (const std::type_info* t :
             {&typeid(KeyTriggered), &typeid(KeyHeld), &typeid(KeyReleased), &typeid(MouseButtonTriggered),
              &typeid(MouseButtonHeld), &typeid(MouseButtonReleased), &typeid(ControllerButtonTriggered),
              &typeid(ControllerButtonHeld), &typeid(ControllerButtonReleased)})
            bus->Subscribe(&mRecorder, *t);
    }
    // A test may hand Input the address of a local bool; clearing it keeps Input from writing to a
    // variable that no longer exists.
    void TearDown() override { Input::SetCursorVisibilityFlag(nullptr); }

    // One frame as the run loop sees it: dispatch, then the end-of-frame roll-over, then the callbacks.
    std::vector<std::string> Frame() {
        // Emptied first, so the result holds this frame's events only.
        mRecorder.mLog.clear();
        Input::DispatchEvents();
        return mRecorder.mLog;
    }
    // Rolls each current state over into the previous one. Without it a pressed key would stay
    // triggered and never become held.
    static void EndFrame() { Input::Update(); }

    Recorder mRecorder;
};

using Log = std::vector<std::string>;

// As pairs of current and previous state, key 65 goes (1, 0) triggered, (1, 1) held, (0, 1)
// released, (0, 0) nothing. Callbacks change the first number, the roll-over copies it into the
// second.
TEST_F(InputTest, KeyHeldForSeveralFramesTriggersOnceHoldsThenReleasesOnce) {
    EndFrame();
    // The fourth argument is the action: 1 for a press, 0 for a release, 2 for the key repeat.
    Input::OnKey(nullptr, 65, 0, 1, 0);
    EXPECT_TRUE(Input::IsKeyTriggered(65));
    EXPECT_FALSE(Input::IsKeyHeld(65));
    EXPECT_EQ(Frame(), Log{"KT65"});
    EndFrame();
    EXPECT_FALSE(Input::IsKeyTriggered(65));
    EXPECT_TRUE(Input::IsKeyHeld(65));
    EXPECT_EQ(Frame(), Log{"KH65"});
    EndFrame();
    // No callback came in this frame; the held event is sent again from the table alone.
    EXPECT_EQ(Frame(), Log{"KH65"});
    EndFrame();
    Input::OnKey(nullptr, 65, 0, 0, 0);
    EXPECT_EQ(Frame(), Log{"KR65"});
    EndFrame();
    EXPECT_EQ(Frame(), Log{});
}

TEST_F(InputTest, KeyRepeatHoldsAndItsReleaseSendsNothing) {
    EndFrame();
    Input::OnKey(nullptr, 70, 0, 1, 0);
    EXPECT_EQ(Frame(), Log{"KT70"});
    EndFrame();
    // The state becomes 2, which still counts as held: first as (2, 1), then as (2, 2) after the
    // roll-over.
    Input::OnKey(nullptr, 70, 0, 2, 0);  // the system's key repeat began
    EXPECT_TRUE(Input::IsKeyHeld(70));
    EXPECT_EQ(Frame(), Log{"KH70"});
    EndFrame();
    EXPECT_TRUE(Input::IsKeyHeld(70));
    EXPECT_EQ(Frame(), Log{"KH70"});
    EndFrame();
    Input::OnKey(nullptr, 70, 0, 0, 0);
    EXPECT_FALSE(Input::IsKeyHeld(70));
    EXPECT_EQ(Frame(), Log{});  // (0, 2): no KeyReleased
}

TEST_F(InputTest, PressAndReleaseInOnePollLeaveNothing) {
    EndFrame();
    Input::OnKey(nullptr, 66, 0, 1, 0);
    // Both callbacks arrive before the dispatch and only the last state is kept, so the pair is
    // back at (0, 0).
    Input::OnKey(nullptr, 66, 0, 0, 0);
    EXPECT_FALSE(Input::IsKeyTriggered(66));
    EXPECT_FALSE(Input::IsKeyHeld(66));
    EXPECT_EQ(Frame(), Log{});
}

TEST_F(InputTest, FirstQueryOfAnUnseenCodeIsFalseAndAddsTheCode) {
    // Must come before the queries, because a query inserts the code it asks for.
    EXPECT_EQ(Input::mKeys.count(300), 0u);
    EXPECT_FALSE(Input::IsKeyTriggered(300));
    EXPECT_FALSE(Input::IsKeyHeld(300));
    EXPECT_EQ(Input::mKeys.count(300), 1u);
    EXPECT_FALSE(Input::IsMouseButtonReleased(7));
    EXPECT_EQ(Input::mMouseButtons.count(7), 1u);
}

TEST_F(InputTest, DispatchOrderIsKeysThenMouseThenControllerEachAscending) {
    // Controller events are sent only while this flag is set.
    Input::mControllerPresent = true;
    EndFrame();
    // Keys and mouse buttons are pressed in descending order, so the ascending result can't be the
    // order of the calls.
    Input::OnKey(nullptr, 90, 0, 1, 0);
    Input::OnKey(nullptr, 32, 0, 1, 0);
    Input::OnMouseButton(nullptr, 1, 1, 0);
    Input::OnMouseButton(nullptr, 0, 1, 0);
    // The index is the button code: button 0 is up and sends nothing, 1 and 2 are down.
    const unsigned char buttons[3] = {0, 1, 1};
    const float axes[1] = {0};
    Input::ApplyControllerState(axes, 1, buttons, 3);
    EXPECT_EQ(Frame(), (Log{"KT32", "KT90", "MT0", "MT1", "CT1", "CT2"}));
}

TEST_F(InputTest, MouseEventsCarryTheCursorPositionAndHeldQueryReportsIt) {
    struct MouseRecorder : Listener {
        // Starts at -1, so a position that was never delivered can't pass for a real one.
        float x = -1, y = -1;
        void OnEvent(Event* e) override {
            auto* m = dynamic_cast<MouseButtonTriggered*>(e);
            if (m) x = m->mX, y = m->mY;
        }
    } mouse;
    EventManager::GetInstance()->Subscribe(&mouse, typeid(MouseButtonTriggered));
    EndFrame();
    // Both numbers are exact in a float, so narrowing from double loses nothing.
    Input::OnCursorPos(nullptr, 12.5, 640.25);
    Input::OnMouseButton(nullptr, 0, 1, 0);
    Frame();
    EXPECT_FLOAT_EQ(mouse.x, 12.5f);
    EXPECT_FLOAT_EQ(mouse.y, 640.25f);
    Vec2 where{0, 0};
    // The position is filled in even when the answer is false.
    EXPECT_FALSE(Input::IsMouseButtonHeld(0, &where));  // pressed this frame: triggered, not yet held
    EXPECT_FLOAT_EQ(where.x, 12.5f);
    EXPECT_FLOAT_EQ(where.y, 640.25f);
    // The listener is a local variable, so it has to leave the bus before it goes out of scope.
    EventManager::GetInstance()->Unsubscribe(&mouse, typeid(MouseButtonTriggered));
}

TEST_F(InputTest, WithoutAControllerNoControllerEventIsSentButQueriesStillAnswer) {
    Input::mControllerPresent = true;
    EndFrame();
    const unsigned char pressed[1] = {1};
    Input::ApplyControllerState(nullptr, 0, pressed, 1);
    // Turns button 0 from (1, 0) into (1, 1), the held state that the query below still reports.
    EndFrame();
    Input::mControllerPresent = false;  // disconnected: the tables keep their last values
    EXPECT_EQ(Frame(), Log{});
    EXPECT_TRUE(Input::IsControllerButtonHeld(0));
}

TEST_F(InputTest, ControllerPollAppliesTheDeadZoneTheCapAndTheLock) {
    struct Case {
        float in;
        float out;
    };
    // The dead zone includes 0.1 itself. Beyond it a value passes unchanged, not rescaled: 0.11
    // stays 0.11. Values above 1 are capped, so 1.5 gives 1.
    const Case cases[] = {{0.1f, 0.0f}, {0.11f, 0.11f}, {-0.1f, 0.0f}, {-0.5f, -0.5f}, {1.5f, 1.0f}, {-1.0f, -1.0f}};
    for (const Case& c : cases) {
        Input::ApplyControllerState(&c.in, 1, nullptr, 0);
        EXPECT_FLOAT_EQ(Input::GetAxis(0), c.out) << "axis value " << c.in;
    }
    Input::mControllerLocked = true;
    const float axes[2] = {0.9f, -0.9f};
    const unsigned char buttons[2] = {1, 1};
    Input::ApplyControllerState(axes, 2, buttons, 2);
    // The last case left this axis at -1, so a 0 shows that a locked poll writes rest values and
    // doesn't merely skip the update.
    EXPECT_FLOAT_EQ(Input::GetAxis(0), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis(1), 0.0f);
    EXPECT_EQ(Input::mControllerButtons[0].current, 0);
    EXPECT_EQ(Input::mControllerButtons[1].current, 0);
    // The lock is static and would silence later polls.
    Input::mControllerLocked = false;
}

TEST_F(InputTest, CursorSpriteFollowsTheLastKindOfInput) {
    bool visible = false;
    Input::SetCursorVisibilityFlag(&visible);
    Input::OnKey(nullptr, 65, 0, 1, 0);
    EXPECT_TRUE(visible);

    // Resting triggers and a stick at exactly -1 do not count as controller activity.
    float axes[6] = {0, 0, 0, 0, -1.0f, -1.0f};
    Input::ApplyControllerState(axes, 6, nullptr, 0);
    EXPECT_TRUE(visible);
    axes[0] = -1.0f;
    Input::ApplyControllerState(axes, 6, nullptr, 0);
    EXPECT_TRUE(visible);
    // Past the dead zone and not exactly -1, so this is the first value that counts as stick
    // movement and hides the sprite.
    axes[0] = -0.5f;
    Input::ApplyControllerState(axes, 6, nullptr, 0);
    EXPECT_FALSE(visible);

    Input::OnCursorPos(nullptr, 1, 1);
    EXPECT_TRUE(visible);
    // A pressed controller button hides it when the frame's events are dispatched.
    Input::mControllerPresent = true;
    const unsigned char pressed[1] = {1};
    Input::ApplyControllerState(nullptr, 0, pressed, 1);
    Frame();
    EXPECT_FALSE(visible);
    Input::OnMouseButton(nullptr, 0, 1, 0);
    EXPECT_TRUE(visible);
    // This one callback both hides the sprite and clears the controller flag.
    Input::OnJoystick(0, 0x40002);
    EXPECT_FALSE(visible);
    EXPECT_FALSE(Input::mControllerPresent);
}

}  // namespace

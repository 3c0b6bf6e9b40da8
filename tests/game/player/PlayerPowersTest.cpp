// The fire dash (charge, aim, dash, contacts, bounces) and digging, each back to the same shapes and
// collision table when it ends.
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>

#include "PlayerFixture.h"
#include "core/Component.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "graphics/Camera.h"
#include "graphics/Sprite.h"
#include "physics/OverrideStats.h"
#include "physics/PhysicsManager.h"
#include "physics/RigidBody.h"

namespace playertest {
namespace {

// Moving earth that records the hand-over, as the moving platform takes it.
class TestCarrier : public Component, public PlayerCarrier {
public:
    static RTTI sRTTI;
    using Component::Component;
    void ToJson(Json::Value&) override {}
    void FromJson(const Json::Value&) override {}
    void Initialize() override {}
    // Answers from the flag the two hand-over calls set, so the player code sees the carrier as
    // occupied between landing and leaving.
    bool IsPlayerOn() const override { return mPlayerOn; }
    void PlayerLands(GameObject*) override {
        mPlayerOn = true;
        ++mLandings;
    }
    void PlayerLeaves(GameObject*) override {
        mPlayerOn = false;
        ++mLeavings;
    }
    bool mPlayerOn = false;
    // Both counters only go up, so a hand-over made twice shows as 2, where the flag alone would
    // look the same as after one.
    int mLandings = 0, mLeavings = 0;
};
TOVI_REGISTER_COMPONENT(TestCarrier);

// Looks the camera up again on each call, so no pointer is held across the TearDown and SetUp that
// the looping tests run between cases.
Camera* LevelCamera() {
    GameObject* eye = ObjectManager::GetInstance()->FindObjectByName("CameraPlayer");
    return GameObject::GetComponent<Camera>(eye);
}

// The vector must not be zero: its length would be 0 and the division would give non-finite parts.
// As an example, (3, 4) has length 5 and becomes (0.6, 0.8).
Vec2 Unit(Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return v / length;
}

TEST_F(PlayerTest, MouseChargeAimsDashesAndRestoresTheShapes) {
    MakePlayer();
    const std::vector<ShapeCopy> before = CopyShapes(Shapes());
    Input::mCursorX = 1500;
    Input::mCursorY = 100;
    // Worked out before the button goes down, from where the player stands now. The match after
    // ten more frames therefore also needs the player to stay put while charging.
    const Vec2 aim = Unit(LevelCamera()->ScreenToWorld(IVec2{1500, 100}) - PlayerTransform()->mPosition);

    MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    Frame();
    // The start runs a charge step and Update another.
    float charge = kDt;
    // Summed step by step instead of multiplied, so that the rounding follows that of a timer
    // which grows by one step at a time.
    charge += kDt;
    EXPECT_TRUE(pm->mFire.mIsCharging);
    EXPECT_TRUE(pm->mIsLocked);
    EXPECT_FLOAT_EQ(pm->mFire.mChargeTimer, charge);
    EXPECT_EQ(EmitterSound(), "FireCharge.wav");
    EXPECT_EQ(Shape(0)->mShape, static_cast<int>(ColliderShape::Circle));
    EXPECT_TRUE(Shape(0)->mGhost);
    EXPECT_FLOAT_EQ(Shape(1)->mPosition.y, -0.4f / 1.75f);
    EXPECT_FLOAT_EQ(Shape(2)->mSize.y, 0.25f);
    EXPECT_EQ(pm->mFire.mDirection, (Vec2{0, 0})) << "a trigger frame is not a held one";

    // These are held frames, in which the aim is taken. The loop also adds ten steps to the charge
    // that the release is measured against.
    for (int i = 0; i < 10; ++i) {
        Frame();
        charge += kDt;
    }
    EXPECT_FLOAT_EQ(pm->mFire.mDirection.x, aim.x);
    EXPECT_FLOAT_EQ(pm->mFire.mDirection.y, aim.y);
    MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    Frame();
    charge += kDt;
    // The strength is the charge as a share of the 0.5 s full time, but at least 0.8. A charge of
    // 0.3 s gives 0.6 and is raised to 0.8; from 0.4 s on, the share itself counts.
    const float ratio = std::max(0.8f, charge / 0.5f);
    EXPECT_FALSE(pm->mFire.mIsCharging);
    ASSERT_TRUE(pm->mFire.mIsDashing);
    // The field changes meaning on release: it held seconds during the charge and holds the
    // strength ratio during the dash.
    EXPECT_FLOAT_EQ(pm->mFire.mChargeTimer, ratio);
    EXPECT_EQ(EmitterSound(), "FireDash.wav");
    // Two dash steps ran: the start's and Update's.
    float speed = 30;
    // Two steps but one factor: the first step moves at the full 30, and the slowdown applies from
    // the second, giving 29.25.
    speed *= 0.975f;
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, speed * aim.x * ratio);
    EXPECT_FLOAT_EQ(Body()->mVelocity.y, speed * aim.y * ratio);
    // The arctangent of a quotient stays between -90 and 90 degrees, so an aim and its exact
    // opposite share one rotation. The factor turns radians into degrees.
    EXPECT_FLOAT_EQ(PlayerTransform()->mRotation, std::atan(aim.y / aim.x) * 57.29578f);

    // The frame that fired already ran two dash steps, so the count starts there and not at zero.
    float dashTimer = kDt + kDt;
    int frames = 0;
    // The limit of 100 frames turns a dash that does not end into a failed check below instead of
    // a hanging test.
    while (pm->mFire.mIsDashing && frames < 100) {
        Frame();
        dashTimer += kDt;
        ++frames;
    }
    // Together with the next check this pins the end to one frame: the timer has reached 0.3 s
    // times the ratio, and one step earlier it had not. At a ratio of 0.8 the limit is 0.24 s.
    EXPECT_FALSE(dashTimer < 0.3f * ratio);
    EXPECT_TRUE(dashTimer - kDt < 0.3f * ratio);
    EXPECT_FALSE(pm->mIsLocked);
    EXPECT_FALSE(pm->mFire.mDashAvailable) << "re-armed by landing, not by the dash's end";
    EXPECT_LE(std::fabs(Body()->mVelocity.x), 15);
    EXPECT_TRUE(SameShapes(before, CopyShapes(Shapes())));
}

// A click shorter than two frames takes no aim: the charge ends without a dash.
TEST_F(PlayerTest, ShortClickEndsTheChargeWithoutDash) {
    MakePlayer();
    const std::vector<ShapeCopy> before = CopyShapes(Shapes());
    MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    // This is the trigger frame, which takes no aim, and the button is up again in the next one.
    // The direction therefore stays zero and there is nothing to dash along.
    Frame();
    MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    Frame();
    EXPECT_FALSE(pm->mFire.mIsCharging);
    EXPECT_FALSE(pm->mFire.mIsDashing);
    EXPECT_FALSE(pm->mIsLocked);
    // Still the full 0.2 in the frame that ended the charge, so none of the cooldown has been
    // counted down yet.
    EXPECT_FLOAT_EQ(pm->mFire.mCooldownTimer, 0.2f);
    EXPECT_TRUE(SameShapes(before, CopyShapes(Shapes())));
    // The cooldown counts down only while a dash is available.
    pm->mFire.mDashAvailable = true;
    Frame();
    EXPECT_FLOAT_EQ(pm->mFire.mCooldownTimer, 0.2f - kDt);
}

// No aim to take: the cursor on the player himself, or no camera on his layer. The aim stays.
TEST_F(PlayerTest, UndefinedMouseAimKeepsTheDirection) {
    for (bool withCamera : {true, false}) {
        MakePlayer({}, withCamera);
        const std::vector<ShapeCopy> before = CopyShapes(Shapes());
        Input::mCursorX = 700;
        Input::mCursorY = 300;
        // Puts the player exactly on the cursor's world point. The difference between the two is
        // then the zero vector, which cannot be normalised.
        if (withCamera) PlayerTransform()->mPosition = LevelCamera()->ScreenToWorld(IVec2{700, 300});
        testing::internal::CaptureStderr();
        MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
        // One trigger frame and five held ones, so the aim is attempted several times and a
        // message repeated per frame would show up in the captured text.
        Frame(6);
        EXPECT_EQ(pm->mFire.mDirection, (Vec2{0, 0})) << withCamera;
        MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
        Frame();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(pm->mFire.mIsDashing) << withCamera;
        // A zero-length aim that was divided anyway would spread from the direction into velocity
        // and position as non-finite numbers.
        EXPECT_TRUE(Finite(Body()->mVelocity) && Finite(PlayerTransform()->mPosition));
        EXPECT_TRUE(SameShapes(before, CopyShapes(Shapes())));
        const std::string line = "no camera on its layer";
        if (withCamera) {
            EXPECT_EQ(said.find(line), std::string::npos) << said;
        } else {
            EXPECT_NE(said.find(line), std::string::npos) << said;
            // The first and the last match are at the same place, so the text occurs once although
            // several frames ran without a camera.
            EXPECT_EQ(said.find(line), said.rfind(line)) << "once: " << said;
        }
        // The framework wraps the whole test, not each pass, so the loop rebuilds the world by
        // hand. The last SetUp is paired with the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

// Unlike the mouse charge, which fires on release, a trigger charge fires by itself once its time
// is up. Each case lets go of the trigger after one frame to show this.
TEST_F(PlayerTest, TriggerChargeRunsTheFullTimeAimedByTheStick) {
    struct Case {
        float mChargeTime;
        Vec2 mStick;
        Vec2 mDirection;
    };
    const Case cases[] = {
        {0.5f, {0.6f, 0.8f}, {0.6f, 0.8f}},
        // A centred stick aims ahead.
        {0.5f, {0, 0}, {1, 0}},
        // No charge time: full strength at once, not a division by zero.
        {0, {0.6f, 0.8f}, {0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        PlayerSpec spec;
        spec.mFire = R"({"chargeTime": )" + std::to_string(c.mChargeTime) + R"(, "maxTime": 0.3, "vel": 30})";
        MakePlayer(spec);
        Pad(c.mStick.x, c.mStick.y, -1, 1);
        Frame();
        // The first frame holds two charge steps here as well, one from the start and one from the
        // update.
        float charge = kDt + kDt;
        Pad(c.mStick.x, c.mStick.y, -1, -1);  // letting go of the trigger does not fire
        int frames = 0;
        while (pm->mFire.mIsCharging && frames < 100) {
            Frame();
            charge += kDt;
            ++frames;
        }
        ASSERT_TRUE(pm->mFire.mIsDashing) << c.mChargeTime;
        // The test avoids the same division by zero as the code it checks. The ratio has no upper
        // cap: with a time of 0.5 s, a charge that ends at 0.52 s gives 1.04 and a slightly faster
        // dash.
        const float ratio = c.mChargeTime == 0 ? 1.0f : std::max(0.8f, charge / c.mChargeTime);
        if (c.mChargeTime == 0) {
            // With no charge time the dash must already have begun in the trigger's own frame, so
            // the waiting loop does not run once.
            EXPECT_EQ(frames, 0);
        } else {
            // One step before the end the charge had not yet passed its time, so it overshoots by
            // less than one step.
            EXPECT_FALSE(charge - kDt > c.mChargeTime);
        }
        EXPECT_FLOAT_EQ(pm->mFire.mChargeTimer, ratio);
        EXPECT_FLOAT_EQ(pm->mFire.mDirection.x, c.mDirection.x);
        EXPECT_FLOAT_EQ(pm->mFire.mDirection.y, c.mDirection.y);
        const float speed = 30 * 0.975f;
        EXPECT_FLOAT_EQ(Body()->mVelocity.x, speed * c.mDirection.x * ratio);
        EXPECT_FLOAT_EQ(Body()->mVelocity.y, speed * c.mDirection.y * ratio);
        TearDown();
        SetUp();
    }
}

TEST_F(PlayerTest, ChargeNeedsTheSwitchAndNoParalysis) {
    SessionManager::GetInstance()->mProperties.FireDash = false;
    MakePlayer();
    MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    Frame(3);
    EXPECT_FALSE(pm->mFire.mIsCharging);
    // The release needs a frame of its own, so that the press further down counts as a new trigger
    // and not as a button still held.
    MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    Frame();

    // Switched on while the same player lives on, which shows that the setting is consulted when a
    // charge starts and is not fixed at the player's creation.
    SessionManager::GetInstance()->mProperties.FireDash = true;
    const std::vector<ShapeCopy> before = CopyShapes(Shapes());
    MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    Frame();
    ASSERT_TRUE(pm->mFire.mIsCharging);
    // Only the request is set. The next frame has to turn it into paralysis and, on the way,
    // cancel the charge and give the shapes back.
    pm->mParalize.mParalyzeRequest = true;
    Frame();
    EXPECT_FALSE(pm->mFire.mIsCharging);
    EXPECT_FALSE(pm->mFire.mIsDashing);
    EXPECT_TRUE(pm->mParalize.mIsParalyzed);
    // The charge's end would normally unlock the player, but the paralysis keeps the lock.
    EXPECT_TRUE(pm->mIsLocked);
    EXPECT_TRUE(SameShapes(before, CopyShapes(Shapes())));
    MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    Frame();
    EXPECT_FALSE(pm->mFire.mIsDashing) << "no dash follows a cancelled charge";
}

// Each case starts a dash directly, without a charge, and reports one contact. What happens
// depends on the sensor touched, the surface's group and the angle of the dash.
TEST_F(PlayerTest, DashContacts) {
    // Slides keeps the dash but removes the blocked part of its direction, Stops ends it, Goes
    // leaves it as it was, and Digs ends it by entering the earth.
    enum Outcome { Slides, Stops, Goes, Digs };
    struct Case {
        // The player's own sensor shape: 1 is below, 2 right, 3 left and 4 above. In the rows,
        // group 4 is ground, while 3 and 7 are earth.
        int mOwn, mGroup;
        Vec2 mDirection;
        Outcome mOutcome;
        Vec2 mDirectionAfter;
        Vec2 mForce;
    };
    // The push is 15 times the part of the direction that hit the surface, turned back. A dash
    // with y at -0.8 onto the floor gets 12 upwards, and one with x at 0.8 into the right wall
    // gets 12 to the left.
    const float b = 1.5f * 10;
    const Case cases[] = {
        // Floor: flatter than 45 degrees slides, steeper stops with a push up.
        {1, 4, {0.8f, -0.6f}, Slides, {0.8f, 0}, {0, 0}},
        {1, 4, {0.6f, -0.8f}, Stops, {0.6f, -0.8f}, {0, -b * -0.8f}},
        // Ceiling: stops without a push.
        {4, 4, {0.6f, 0.8f}, Stops, {0.6f, 0.8f}, {0, 0}},
        {4, 4, {0.8f, 0.6f}, Slides, {0.8f, 0}, {0, 0}},
        // Walls: steeper than 45 degrees slides, else stops pushed back.
        {2, 4, {0.6f, 0.8f}, Slides, {0, 0.8f}, {0, 0}},
        {2, 4, {0.8f, 0.6f}, Stops, {0.8f, 0.6f}, {-b * 0.8f, 0}},
        {3, 4, {-0.8f, 0.6f}, Stops, {-0.8f, 0.6f}, {b * 0.8f, 0}},
        // Moving away from the sensor's side, or something other than ground: nothing.
        {2, 4, {-0.8f, 0.6f}, Goes, {-0.8f, 0.6f}, {0, 0}},
        {1, 4, {0.6f, 0.8f}, Goes, {0.6f, 0.8f}, {0, 0}},
        {1, 5, {0.6f, -0.8f}, Goes, {0.6f, -0.8f}, {0, 0}},
        // Earth in the dash's way: dug into; behind it: passed.
        {2, 3, {1, 0}, Digs, {1, 0}, {0, 0}},
        {3, 7, {1, 0}, Goes, {1, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        MakePlayer();
        const int i = static_cast<int>(&c - cases);
        const Vec2 point = c.mOwn == 2 ? Vec2{0.5f, 0} : c.mOwn == 3 ? Vec2{-0.5f, 0} : Vec2{0, 0.5f};
        GameObject* surface = MakeSurface("Surface", c.mGroup, point);
        pm->mFire.mDirection = c.mDirection;
        // Stands in for a finished charge: from here on the field is read as the strength ratio,
        // so 1 means full strength.
        pm->mFire.mChargeTimer = 1;
        pm->FireDash();
        // Cleared after the dash has started, so that any force measured below comes from the
        // contact alone.
        Body()->mForce = {0, 0};
        Contact<CollisionStarted>(surface, c.mOwn, c.mOwn == 1 ? Vec2{0, -0.5f} : point);
        EXPECT_EQ(pm->mFire.mIsDashing, c.mOutcome == Slides || c.mOutcome == Goes) << "case " << i;
        EXPECT_FLOAT_EQ(pm->mFire.mDirection.x, c.mDirectionAfter.x) << "case " << i;
        EXPECT_FLOAT_EQ(pm->mFire.mDirection.y, c.mDirectionAfter.y) << "case " << i;
        EXPECT_FLOAT_EQ(Body()->mForce.x, c.mForce.x) << "case " << i;
        EXPECT_FLOAT_EQ(Body()->mForce.y, c.mForce.y) << "case " << i;
        if (c.mOutcome == Stops) {
            EXPECT_EQ(Body()->mVelocity, (Vec2{0, 0})) << "case " << i;
        }
        EXPECT_EQ(pm->mEarth.mInEarth, c.mOutcome == Digs) << "case " << i;
        if (c.mOutcome == Digs) {
            // The earth must stop blocking the player's body while he is inside, yet still notify,
            // since the end of the contact is what brings him out.
            EXPECT_EQ(EarthRelation(), NotifyOnly);
            EXPECT_FLOAT_EQ(Body()->mVelocity.x, 15) << "the dash's end limits the entry push";
        }
        TearDown();
        SetUp();
    }
}

TEST_F(PlayerTest, BounceDashReflectsAboutTheSurfaceNormal) {
    struct Case {
        Vec2 mContact, mCentre, mSize;
        float mRotation;
        int mKind;
        Vec2 mDirection, mDirectionAfter;
    };
    // Half the root of 2, one part of a diagonal unit vector. In the first circle case the normal
    // is (-h, -h) and the direction (1, 0): their product is -h, and taking twice that along the
    // normal from (1, 0) leaves (0, -1).
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        // Box, contact straight above or below the centre: the normal (0, -1) reflects as (0, 1) would.
        {{0, 1}, {0, 0}, {2, 1}, 0, 0, {0.6f, -0.8f}, {0.6f, 0.8f}},
        {{0, -1}, {0, 0}, {2, 1}, 0, 0, {0.6f, 0.8f}, {0.6f, -0.8f}},
        // Box, on a side face; on the top face of a box turned by 90 degrees.
        {{2, 0.1f}, {0, 0}, {1, 1}, 0, 0, {0.8f, 0.6f}, {-0.8f, 0.6f}},
        {{0.1f, 2}, {0, 0}, {1, 1}, 90, 0, {0.8f, 0.6f}, {-0.8f, 0.6f}},
        // Circle: the normal runs from the contact to the centre.
        {{1, 1}, {0, 0}, {1, 1}, 0, 1, {1, 0}, {0, -1}},
        {{-1, 0}, {0, 0}, {1, 1}, 0, 1, {-h, -h}, {h, -h}},
    };
    for (const Case& c : cases) {
        MakePlayer();
        pm->mFire.mDirection = c.mDirection;
        pm->mFire.mChargeTimer = 1;
        pm->FireDash();
        // Lets the dash timer rise and the speed drop first, so that the reset to zero and the
        // factor of 0.8 are measured against values already in motion.
        Frame(3);
        const float speed = pm->mFire.mSpeed;
        pm->BounceDash(c.mContact, c.mCentre, c.mSize, c.mRotation, c.mKind);
        const int i = static_cast<int>(&c - cases);
        // An absolute tolerance, because some expected parts are zero, where a comparison relative
        // to the value's size would reject the smallest rounding error.
        EXPECT_NEAR(pm->mFire.mDirection.x, c.mDirectionAfter.x, 1e-6f) << "case " << i;
        EXPECT_NEAR(pm->mFire.mDirection.y, c.mDirectionAfter.y, 1e-6f) << "case " << i;
        EXPECT_TRUE(pm->mFire.mBounced);
        // The timer starts over, so a bounced dash gets its full duration again, at a fifth less
        // speed.
        EXPECT_EQ(pm->mFire.mDashTimer, 0);
        EXPECT_FLOAT_EQ(pm->mFire.mSpeed, speed * 0.8f);
        TearDown();
        SetUp();
    }
}

// A bounced dash re-arms itself when it ends.
TEST_F(PlayerTest, BouncedDashEndsReadyAgain) {
    MakePlayer();
    pm->mFire.mDirection = {1, 0};
    pm->mFire.mChargeTimer = 1;
    pm->FireDash();
    // A circle hit from the left: the normal from (1, 0) to (2, 0) is (1, 0), head-on to the dash,
    // so the direction is simply reversed.
    pm->BounceDash({1, 0}, {2, 0}, {1, 1}, 0, 1);
    EXPECT_EQ(pm->mFire.mDirection, (Vec2{-1, 0}));
    Frame(30);
    EXPECT_FALSE(pm->mFire.mIsDashing);
    EXPECT_TRUE(pm->mFire.mDashAvailable);
    EXPECT_FALSE(pm->mFire.mBounced);
}

// Contact and centre coincide, so the line between them has no length and yields no normal. The
// bounce must then leave direction, speed and the bounced flag untouched.
TEST_F(PlayerTest, BounceAtACircleCentreIsNoBounce) {
    MakePlayer();
    pm->mFire.mDirection = {0.6f, 0.8f};
    pm->mFire.mChargeTimer = 1;
    pm->FireDash();
    const float speed = pm->mFire.mSpeed;
    testing::internal::CaptureStderr();
    pm->BounceDash({3, 2}, {3, 2}, {1, 1}, 0, 1);
    // Repeated with the same input so that the check further down can tell a message given once
    // from one given per call.
    pm->BounceDash({3, 2}, {3, 2}, {1, 1}, 0, 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(pm->mFire.mDirection, (Vec2{0.6f, 0.8f}));
    EXPECT_FALSE(pm->mFire.mBounced);
    // Compared exactly: even one application of the 0.8 bounce factor would show.
    EXPECT_EQ(pm->mFire.mSpeed, speed);
    const std::string line = "has no normal";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line), said.rfind(line)) << "once: " << said;
    Frame();
    EXPECT_TRUE(Finite(Body()->mVelocity));
}

TEST_F(PlayerTest, DiggingThroughAWallAndOut) {
    MakePlayer();
    const std::vector<ShapeCopy> before = CopyShapes(Shapes());
    GameObject* earth = MakeSurface("Earth", 3, {1, 0});
    Contact<CollisionStarted>(earth, 2);
    // The contact has to persist, not just start, before the test expects the earth to be
    // available for digging.
    Contact<CollisionPersisted>(earth, 2);
    ASSERT_TRUE(pm->mEarth.mEarthAvailable);
    Key(GLFW_KEY_SPACE, true);
    Frame();
    EXPECT_FALSE(pm->mEarth.mInEarth) << "SPACE digs when held, not on the press";
    Frame();
    ASSERT_TRUE(pm->mEarth.mInEarth);
    // Pushed into the wall on the right.
    EXPECT_FLOAT_EQ(PlayerTransform()->mPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, 25);
    // From here the wall no longer pushes the player back but still reports contacts, which the
    // exit below relies on.
    EXPECT_EQ(EarthRelation(), NotifyOnly);
    EXPECT_FLOAT_EQ(pPlayer->GetComponent<OverrideStats>()->mInvDrag, 0.5f);
    EXPECT_FALSE(Body()->gravity);
    EXPECT_EQ(Shape(0)->mShape, static_cast<int>(ColliderShape::Circle));
    const Vec2 texture = PlayerTransform()->mTextureSize;
    EXPECT_FLOAT_EQ(Shape(0)->mSize.x, 0.6f / std::sqrt(texture.x));
    EXPECT_FLOAT_EQ(Shape(1)->mPosition.y, -0.2f);
    Key(GLFW_KEY_SPACE, false);

    Key(GLFW_KEY_D, true);
    Key(GLFW_KEY_W, true);
    Frame();  // the presses' frame: held from the next
    // A copy of the dig timers, driven by the same easing function as the player. It takes the
    // timer by reference and returns the distance of the step.
    Vec2 timer{0, 0};
    float x = PlayerTransform()->mPosition.x;
    for (int i = 0; i < 12; ++i) {
        // Reported before every frame, as physics would while the player is inside, so the earth
        // contact stays current.
        Contact<CollisionPersisted>(earth, 2);
        Frame();
        x += PlayerMovement::EaseAxis(timer.x, 50, 0.5f, 2, 0.02f, 1);
        // Called for its effect on the timer; the vertical distance is not compared in this test.
        PlayerMovement::EaseAxis(timer.y, 50, 0.5f, 2, 0.02f, 1);
    }
    EXPECT_FLOAT_EQ(pm->mEarth.mTimer.x, timer.x);
    EXPECT_FLOAT_EQ(PlayerTransform()->mPosition.x, x);
    // Both axes were eased with the same arguments, so the timers are equal and the angle comes to
    // 45 degrees.
    EXPECT_FLOAT_EQ(PlayerTransform()->mRotation, std::atan(timer.y / timer.x) * 57.29578f);
    // Read before the exit, because the jump check below needs the speed the player had while
    // still in the earth.
    const float speedY = pm->mEarth.mSpeed.y;
    Key(GLFW_KEY_D, false);
    Key(GLFW_KEY_W, false);

    // Losing contact is the way out: this one event restores collision, drag, gravity, shapes and
    // rotation.
    Contact<CollisionEnded>(earth, 2);
    EXPECT_FALSE(pm->mEarth.mInEarth);
    EXPECT_EQ(EarthRelation(), CollideAndNotify);
    EXPECT_FLOAT_EQ(pPlayer->GetComponent<OverrideStats>()->mInvDrag, 0.99f);
    EXPECT_TRUE(Body()->gravity);
    EXPECT_TRUE(SameShapes(before, CopyShapes(Shapes())));
    EXPECT_EQ(PlayerTransform()->mRotation, 0);
    // The digging speed is carried over into the walking timer so that he does not restart from
    // rest. A dig timer of 0.24 gives 50 * 0.24 * 0.5 = 6, divided by 5, so 1.2.
    EXPECT_FLOAT_EQ(pm->mMovement.mTimer, 50 * timer.x * 0.5f / (0.5f * 10));
    EXPECT_EQ(pm->mJump.mIsJumping, speedY >= 25);
    EXPECT_TRUE(pm->mFire.mDashAvailable);
}

// Upward speed on leaving decides what follows: 30 starts a jump, 10 gives the velocity of 20
// without one, and zero or downward speed clears the vertical velocity. A locked player keeps the
// velocity he had.
TEST_F(PlayerTest, LeavingEarthByVerticalSpeed) {
    struct Case {
        std::string mEarth, mMovement;
        float mSpeedY;
        bool mLocked;
        bool mJumps;
        float mVelocityY;
    };
    const Case cases[] = {
        {"{}", "{}", 30, false, true, 20},
        {"{}", "{}", 10, false, false, 20},
        {"{}", "{}", 0, false, false, 0},
        {"{}", "{}", -5, false, false, 0},
        {"{}", "{}", 30, true, false, 7},
        // No time to speed up in earth, or no walking speed: nothing to carry over.
        {R"({"accTime": 0})", "{}", 0, false, false, 0},
        {"{}", R"({"maxVel": 0})", 0, false, false, 0},
    };
    for (const Case& c : cases) {
        PlayerSpec spec;
        spec.mEarth = c.mEarth;
        spec.mMovement = c.mMovement;
        MakePlayer(spec);
        pm->EnterEarth({0, 0});
        ASSERT_TRUE(pm->mEarth.mInEarth);
        // A horizontal timer above zero gives every case something to carry over, so the zero
        // expected in the last two comes from their settings.
        pm->mEarth.mTimer = {0.3f, 0};
        pm->mEarth.mSpeed.y = c.mSpeedY;
        pm->mIsLocked = c.mLocked;
        // Differs from both 0 and 20, the values an exit can set, so finding 7 afterwards means
        // the velocity was left alone.
        Body()->mVelocity.y = 7;
        pm->ExitEarth();
        const int i = static_cast<int>(&c - cases);
        EXPECT_EQ(pm->mJump.mIsJumping, c.mJumps) << "case " << i;
        EXPECT_FLOAT_EQ(Body()->mVelocity.y, c.mVelocityY) << "case " << i;
        EXPECT_TRUE(std::isfinite(pm->mMovement.mTimer)) << "case " << i;
        // Tied to the order of the table: rows from index 5 on are the ones with a zero time or
        // speed. A row inserted before them shifts this limit.
        if (i >= 5) {
            EXPECT_EQ(pm->mMovement.mTimer, 0) << "case " << i;
        }
        TearDown();
        SetUp();
    }
}

// Moving earth replaces digging by riding: the player takes over the block's velocity, and the
// carrier is told once when he enters and once when he leaves.
TEST_F(PlayerTest, DiggingIntoACarrierRidesItAndHandsOver) {
    MakePlayer();
    GameObject* block = MakeSurface("Block", 3, {1, 0});
    RigidBody* blockBody = GameObject::AddComponent<RigidBody>(block);
    TestCarrier* carrier = GameObject::AddComponent<TestCarrier>(block);
    blockBody->mVelocity = {-2, 4};
    Contact<CollisionStarted>(block, 2);
    // The contacts must come before the entry, since they are how the player learns which object
    // he is digging into.
    Contact<CollisionPersisted>(block, 2);
    pm->EnterEarth({0, 0});
    ASSERT_TRUE(pm->mEarth.mInEarth);
    EXPECT_EQ(pm->mEarth.pCarrierBody, blockBody);
    EXPECT_EQ(carrier->mLandings, 1);
    EXPECT_FLOAT_EQ(pPlayer->GetComponent<OverrideStats>()->mInvDrag, 0.99f) << "no drag in moving earth";
    Frame();
    EXPECT_EQ(Body()->mVelocity, (Vec2{-2, 4}));
    Contact<CollisionEnded>(block, 2);
    EXPECT_FALSE(pm->mEarth.mInEarth);
    EXPECT_EQ(carrier->mLeavings, 1);
    EXPECT_EQ(pm->mEarth.pCarrierBody, nullptr);
}

// The earth object and the carrier can die while the player digs: neither is read after its death.
TEST_F(PlayerTest, DeadEarthAndCarrierCountAsNone) {
    MakePlayer();
    GameObject* block = MakeSurface("Block", 3, {1, 0});
    RigidBody* blockBody = GameObject::AddComponent<RigidBody>(block);
    blockBody->mVelocity = {3, 1};
    Contact<CollisionStarted>(block, 2);
    Contact<CollisionPersisted>(block, 2);
    pm->EnterEarth({0, 0});
    ASSERT_TRUE(pm->mEarth.mInEarth);
    // The block has a body but no carrier component, so the entry finds no carrier and the test
    // sets both pointers itself.
    pm->mEarth.pCarrierBody = blockBody;
    pm->mEarth.pCarrierObject = block;
    Frame();
    EXPECT_EQ(Body()->mVelocity, (Vec2{3, 1})) << "riding the moving earth";

    GameObject::Destroy(block);
    ObjectManager::GetInstance()->Cleanup();
    // Cleared so that the block's old (3, 1) could reappear only if the next frame still took it
    // from the dead body.
    Body()->mVelocity = {0, 0};
    Frame();
    EXPECT_EQ(Body()->mVelocity, (Vec2{0, 0}));
    // Both accessors must report null for a dead object, so callers go through them instead of
    // trusting the stored pointers.
    EXPECT_EQ(pm->CarrierBody(), nullptr);
    EXPECT_EQ(pm->EarthObject(), nullptr);
    pm->ExitEarth();
    EXPECT_FALSE(pm->mEarth.mInEarth);
    // A new entry with the dead earth object left behind: as with no earth object, no carrier and
    // no drag change.
    pm->EnterEarth({0, 0});
    EXPECT_TRUE(pm->mEarth.mInEarth);
    EXPECT_EQ(pm->mEarth.pCarrierBody, nullptr);
    EXPECT_FLOAT_EQ(pPlayer->GetComponent<OverrideStats>()->mInvDrag, 0.99f);
}

}  // namespace
}  // namespace playertest

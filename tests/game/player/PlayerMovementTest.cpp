// The controller: the eased walk, the jump buffer, the step order of Update, locking, power-ups, death,
// the collision and input handlers, and a player object that lacks what the controller drives.
#include <GLFW/glfw3.h>

#include <cmath>

#include "PlayerFixture.h"
#include "core/Input.h"
#include "core/LevelProperties.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/UpdateList.h"
#include "physics/PhysicsManager.h"
#include "physics/RigidBody.h"

namespace playertest {
namespace {

// Calls the static function alone, without a player. The arguments after the timer are top speed
// 10, the time to reach it, turn speed 2, dead zone 0.02 and the direction asked for.
TEST(EaseAxis, TimerAndSpeedPerMode) {
    struct Case {
        float mTimer;
        int mMode;
        float mAccTime;
        float mTimerAfter;
        float mSpeed;
    };
    const float dt = kDt;
    // The curve rises from 0 at t = 0 to 10 at t = a and flattens toward the top: for t = 0.25 and
    // a = 0.5 it gives 10 * (1 - 0.25) = 7.5. The other one mirrors it for negative timers, -0.25
    // giving -7.5.
    auto up = [](float t, float a) { return 10 * (1 - (t / a - 1) * (t / a - 1)); };
    auto down = [](float t, float a) { return 10 * ((t / a + 1) * (t / a + 1) - 1); };
    // The timer is moved first and the speed is read from the moved timer. One frame is about
    // 0.0167, less than the dead zone of 0.02, so a start from 0 yields no speed; a timer of 0.6
    // is brought back to the limit of 0.5.
    const Case cases[] = {
        // From rest the first frame stays inside the dead zone.
        {0, 1, 0.5f, dt, 0},
        {0.2f, 1, 0.5f, 0.2f + dt, up(0.2f + dt, 0.5f)},
        {0.6f, 1, 0.5f, 0.5f, 10},
        // Reversing runs the timer back turnSpeed times faster.
        {0.2f, -1, 0.5f, 0.2f - dt * 2, up(0.2f - dt * 2, 0.5f)},
        {-0.2f, 1, 0.5f, -0.2f + dt * 2, down(-0.2f + dt * 2, 0.5f)},
        {-0.2f, -1, 0.5f, -0.2f - dt, down(-0.2f - dt, 0.5f)},
        {-0.7f, -1, 0.5f, -0.5f, -10},
        // Without input the timer drifts toward 0 and hovers within a frame of it.
        {0.3f, 0, 0.5f, 0.3f - dt, up(0.3f - dt, 0.5f)},
        {-0.3f, 0, 0.5f, -0.3f + dt, down(-0.3f + dt, 0.5f)},
        {0.01f, 0, 0.5f, 0.01f - dt, 0},
        {0, 0, 0.5f, dt, 0},
        // No time to speed up: full speed at once outside the dead zone.
        {0.5f, 0, 0, 0.5f - dt, 10},
        {-0.5f, 0, 0, -0.5f + dt, -10},
        {0.5f, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        float timer = c.mTimer;
        // The timer is passed by reference and changed, so each case works on a copy and the table
        // value stays available for the messages.
        const float speed = PlayerMovement::EaseAxis(timer, 10, c.mAccTime, 2, 0.02f, c.mMode);
        EXPECT_FLOAT_EQ(timer, c.mTimerAfter) << c.mTimer << " mode " << c.mMode << " accTime " << c.mAccTime;
        EXPECT_FLOAT_EQ(speed, c.mSpeed) << c.mTimer << " mode " << c.mMode << " accTime " << c.mAccTime;
        // An acceleration time of 0 would make t / a infinite or NaN if it were divided by, hence
        // the check on every row.
        EXPECT_TRUE(std::isfinite(speed));
    }
}

// Puts the checkpoint, the relation table and the movement switch into unusual states before the
// player exists, so that each later expectation shows Start reading or repairing one of them.
TEST_F(PlayerTest, StartReadsTheLevelAndTheCheckpoint) {
    CheckpointFlag = true;
    CheckpointPosition = {12, 3};
    // Stands for a table left over from an earlier run of the level; Start has to bring group 0
    // against groups 3 and 7 back to CollideAndNotify.
    PhysicsManager::GetInstance()->SetRelation(0, 3, NotifyOnly);
    SessionManager::GetInstance()->mProperties.PlayerMovement = false;
    MakePlayer();
    EXPECT_EQ(PlayerTransform()->mPosition, (Vec2{12, 3}));
    EXPECT_EQ(EarthRelation(), CollideAndNotify);
    EXPECT_FLOAT_EQ(pm->mOther.mNormalDrag, 0.99f);
    EXPECT_TRUE(pm->mIsLocked);
    EXPECT_TRUE(Shape(0)->mGhost);
    EXPECT_FALSE(Body()->gravity);
    // World size of the body box: the sprite's cell in world units times the shape's size.
    const Vec2 scale = PlayerTransform()->GetWorldScale();
    EXPECT_FLOAT_EQ(pm->mMainShapeSize.x, scale.x * 0.5f);
    EXPECT_FLOAT_EQ(pm->mMainShapeSize.y, scale.y * 0.8f);
    EXPECT_GT(pm->mTextureSize.x, 0);
    // Unlock has to undo both side effects of the lock: the body becomes solid again and gravity
    // returns.
    pm->Unlock();
    EXPECT_FALSE(pm->mIsLocked);
    EXPECT_FALSE(Shape(0)->mGhost);
    EXPECT_TRUE(Body()->gravity);
}

// A boss or a cut-scene may lock the player in its own Start, before the player's has run.
TEST_F(PlayerTest, LockBeforeStartHolds) {
    MakePlayer({}, true, false);
    pm->Lock();
    EXPECT_TRUE(pm->mIsLocked);
    pm->Start();
    Key(GLFW_KEY_D, true);
    // Ten frames carry the walk well past the dead zone, so a lock lost in Start would show as a
    // changed x.
    Frame(10);
    EXPECT_EQ(PlayerTransform()->mPosition.x, 0);
    EXPECT_TRUE(Shape(0)->mGhost);
}

// A press is honoured when the feet touch ground in its frame or one of the five after it.
TEST_F(PlayerTest, JumpBufferSpansTheLandingFrame) {
    for (int landing = 0; landing <= 7; ++landing) {
        PlayerMovement::JumpBuffer().clear();
        MakePlayer();
        GameObject* ground = MakeSurface("Ground", 4, {0, -1});
        Key(GLFW_KEY_W, true);
        bool jumped = false;
        // The contact is sent before the frame's update, so landing 0 is the very frame of the
        // press. The press leaves six entries in the buffer, which covers landings 0 to 5; at 6
        // and 7 nothing is left to honour.
        for (int frame = 0; frame <= 7 && !jumped; ++frame) {
            if (frame == landing) Contact<CollisionPersisted>(ground, 1);
            Frame();
            // Released after one frame, so a later jump can come from the buffered press alone.
            if (frame == 0) Key(GLFW_KEY_W, false);
            jumped = pm->mJump.mIsJumping;
        }
        EXPECT_EQ(jumped, landing <= 5) << "landing in frame " << landing;
        if (jumped) {
            EXPECT_FLOAT_EQ(Body()->mVelocity.y, 20);
        }
        EXPECT_TRUE(PlayerMovement::JumpBuffer().empty() || !jumped);
        // Gives the next case a fresh world. SetUp must follow TearDown, because the framework
        // runs TearDown once more when the test ends.
        TearDown();
        SetUp();
    }
}

TEST_F(PlayerTest, JumpPressesWhileLockedOrTalking) {
    MakePlayer();
    GameObject* ground = MakeSurface("Ground", 4, {0, -1});
    pm->Lock();
    // The lock does not keep the feet from registering ground, so the presses below are dropped
    // because of the lock and not for want of ground.
    Contact<CollisionPersisted>(ground, 1);
    ASSERT_TRUE(pm->mJump.mIsGrounded);
    Key(GLFW_KEY_W, true);
    Frame();
    // Locked and grounded: the presses are dropped, not kept for later.
    EXPECT_TRUE(PlayerMovement::JumpBuffer().empty());
    EXPECT_FALSE(pm->mJump.mIsJumping);
    Key(GLFW_KEY_W, false);
    Frame();

    pm->Unlock();
    pm->mInTalkZone = true;
    Pad(0, 0, -1, -1, 0);
    Frame();
    EXPECT_TRUE(PlayerMovement::JumpBuffer().empty()) << "controller A talks instead of jumping";
    Pad(0, 0);
    Key(GLFW_KEY_W, true);
    // Just the event step, without an update, so the presses can be counted before Update consumes
    // any of them.
    Input::DispatchEvents();
    EXPECT_EQ(PlayerMovement::JumpBuffer().size(), 6u) << "W still jumps in a talk zone";
}

// Measures how long the jump force of 3 is applied, first with no key down and then with W held,
// by starting the jump directly so that ground and buffer play no part.
TEST_F(PlayerTest, JumpHeightFollowsTheHold) {
    PlayerSpec spec;
    spec.mJump = R"({"jumpForce": 3, "Tmin": 0.1, "Tmax": 0.2})";
    MakePlayer(spec);
    pm->StartJump();
    // Released at once: the force still acts until Tmin has passed, then the jump stops rising.
    int forced = 0;
    float timer = 0;
    while (pm->mJump.mIsJumping && forced < 100) {
        // Cleared before every frame, so a 3 found afterwards can only have been added by that
        // frame.
        Body()->mForce = {0, 0};
        Frame();
        if (Body()->mForce.y == 3) {
            ++forced;
            timer += kDt;
        }
    }
    EXPECT_FLOAT_EQ(pm->mJump.mTimer, timer);
    // The force stops in the first frame whose summed time is no longer below Tmin; checking the
    // time one frame earlier rules out a late stop.
    EXPECT_FALSE(0.1f > timer);
    EXPECT_TRUE(0.1f > timer - kDt);

    Key(GLFW_KEY_W, true);
    // This frame turns the press into a held key before the jump begins; StartJump would otherwise
    // meet W as a fresh press.
    Frame();
    pm->StartJump();
    forced = 0;
    while (pm->mJump.mIsJumping && forced < 100) {
        Body()->mForce = {0, 0};
        Frame();
        if (Body()->mForce.y == 3) ++forced;
    }
    EXPECT_GT(pm->mJump.mTimer, 0.2f) << "held: until Tmax is passed";
}

// Each row names an input source and which sides are free, and the sign of x after ten frames
// tells which way the player went, 0 meaning not at all.
TEST_F(PlayerTest, WalkFollowsStickKeysAndWalls) {
    struct Case {
        bool mPad;
        float mStick;
        int mKey;  // 0 none
        bool mCanRight, mCanLeft;
        int mDirection;
    };
    const Case cases[] = {
        {false, 0, GLFW_KEY_D, true, true, 1},
        {false, 0, GLFW_KEY_A, true, true, -1},
        {false, 0, GLFW_KEY_D, false, true, 0},
        {false, 0, GLFW_KEY_A, true, false, 0},
        {false, 0, 0, true, true, 0},
        {true, 0.5f, 0, true, true, 1},
        {true, -0.5f, 0, true, true, -1},
        // A stick pushed toward a blocked side walks nowhere, and the keys are not read.
        {true, 0.5f, GLFW_KEY_A, false, true, 0},
        // A stick at rest (inside the poll's dead zone) hands the walk to the keys.
        {true, 0.05f, GLFW_KEY_A, true, true, -1},
        // Without a controller its stick is not read.
        {false, 0.8f, 0, true, true, 0},
    };
    for (const Case& c : cases) {
        MakePlayer();
        pm->mJump.mIsGrounded = true;
        if (c.mStick != 0) Pad(c.mStick, 0);
        // Has to follow Pad, which marks the controller as present. The last row relies on this
        // order: its stick stands at 0.8 while the controller counts as absent.
        Input::mControllerPresent = c.mPad;
        if (c.mKey) Key(c.mKey, true);
        pm->mMovement.mCanMoveRight = c.mCanRight;
        pm->mMovement.mCanMoveLeft = c.mCanLeft;
        Frame(10);
        const float x = PlayerTransform()->mPosition.x;
        EXPECT_EQ(pm->mMovement.mIsWalking, c.mDirection != 0) << "case " << (&c - cases);
        // Subtracting the two comparisons gives the sign of x as 1, 0 or -1.
        EXPECT_EQ((x > 0) - (x < 0), c.mDirection) << "case " << (&c - cases) << " x " << x;
        if (c.mKey) Key(c.mKey, false);
        TearDown();
        SetUp();
    }
}

// Runs EaseAxis beside the player with a timer of its own and adds up the results. They are
// distances per frame, so the sum has no factor kDt. Forty frames exceed the 0.5 s of
// acceleration, about thirty frames, and so cover both the curve and full speed.
TEST_F(PlayerTest, WalkSpeedIsTheEasedSum) {
    MakePlayer();
    Key(GLFW_KEY_D, true);
    float timer = 0, x = 0;
    for (int i = 0; i < 40; ++i) {
        x += PlayerMovement::EaseAxis(timer, 10, 0.5f, 2, 0.02f, 1);
        Frame();
    }
    EXPECT_FLOAT_EQ(pm->mMovement.mTimer, timer);
    EXPECT_FLOAT_EQ(PlayerTransform()->mPosition.x, x);
}

// Sends one event per row to a player with preset flags and checks every field a handler may
// touch, so a handler that changes too much fails as well as one that changes too little.
TEST_F(PlayerTest, CollisionHandlersByShapeAndGroup) {
    enum Kind { Started, Persisted, Ended };
    struct Case {
        Kind mKind;
        int mOwn, mGroup;
        bool mInEarth, mParalyzed;
        // Expected afterwards; the flags start at grounded false, both sides free, timer 0.3.
        bool mGrounded, mCanRight, mCanLeft;
        float mTimer;
        int mContacts, mSide;
        bool mEarthAvailable, mBubbleAllowed, mDashAvailable;
    };
    const Case cases[] = {
        // A side sensor's first touch of a wall kills the walking speed, not inside earth.
        {Started, 2, 4, false, false, false, true, true, 0, 0, 0, false, true, false},
        {Started, 3, 3, false, false, false, true, true, 0, 1, 3, false, true, false},
        {Started, 2, 4, true, false, false, true, true, 0.3f, 0, 0, false, true, false},
        {Started, 0, 7, false, false, false, true, true, 0.3f, 1, 0, false, true, false},
        {Started, 1, 5, false, false, false, true, true, 0.3f, 0, 0, false, true, false},
        // Feet on ground: grounded, the dash re-armed, no bubble on the ground.
        {Persisted, 1, 4, false, false, true, true, true, 0.3f, 0, 0, false, false, true},
        {Persisted, 1, 3, false, false, true, true, true, 0.3f, 0, 1, true, false, true},
        {Persisted, 1, 4, false, true, false, true, true, 0.3f, 0, 0, false, false, false},
        {Persisted, 1, 7, false, false, false, true, true, 0.3f, 0, 1, true, true, false},
        {Persisted, 2, 4, false, false, false, false, true, 0.3f, 0, 0, false, true, false},
        {Persisted, 3, 3, false, false, false, true, false, 0.3f, 0, 3, true, true, false},
        {Persisted, 2, 3, true, false, false, true, true, 0.3f, 0, 2, false, true, false},
        {Persisted, 3, 4, true, false, false, true, false, 0.3f, 0, 0, false, true, false},
        // Leaving the ground allows the bubble.
        {Ended, 1, 4, false, false, false, true, true, 0.3f, 0, 0, false, true, false},
        // Inside earth its own shapes are not ground.
        {Ended, 1, 3, true, false, true, true, true, 0.3f, -1, 0, false, false, false},
        {Ended, 2, 4, false, false, false, true, true, 0.3f, 0, 0, false, true, false},
    };
    for (const Case& c : cases) {
        MakePlayer();
        GameObject* other = MakeSurface("Other", c.mGroup, {3, 0});
        pm->mEarth.mInEarth = c.mInEarth;
        pm->mParalize.mIsParalyzed = c.mParalyzed;
        // Starts off so that a re-arming by ground contact becomes visible.
        pm->mFire.mDashAvailable = false;
        pm->mMovement.mTimer = 0.3f;
        // An ending contact needs something to end. Only the state that belongs to the touching
        // shape is preset: a blocked side for 2 or 3, grounded and no bubble for the feet. The
        // remaining flags start at their resting values.
        if (c.mKind == Ended) {
            pm->mJump.mIsGrounded = true;
            pm->mMovement.mCanMoveRight = false;
            pm->mMovement.mCanMoveLeft = false;
            if (c.mOwn != 2) pm->mMovement.mCanMoveRight = true;
            if (c.mOwn != 3) pm->mMovement.mCanMoveLeft = true;
            pm->mWater.mBubbleAllowed = false;
            if (c.mOwn != 1) pm->mWater.mBubbleAllowed = true;
            if (c.mOwn != 1) pm->mJump.mIsGrounded = false;
        }
        if (c.mKind == Started) Contact<CollisionStarted>(other, c.mOwn);
        if (c.mKind == Persisted) Contact<CollisionPersisted>(other, c.mOwn);
        if (c.mKind == Ended) Contact<CollisionEnded>(other, c.mOwn);
        const int i = static_cast<int>(&c - cases);
        EXPECT_EQ(pm->mJump.mIsGrounded, c.mGrounded) << "case " << i;
        EXPECT_EQ(pm->mMovement.mCanMoveRight, c.mCanRight) << "case " << i;
        EXPECT_EQ(pm->mMovement.mCanMoveLeft, c.mCanLeft) << "case " << i;
        EXPECT_FLOAT_EQ(pm->mMovement.mTimer, c.mTimer) << "case " << i;
        // The count starts at 0 for each new player, so a lone ending contact with earth shows up
        // as -1.
        EXPECT_EQ(pm->mEarth.mContacts, c.mContacts) << "case " << i;
        EXPECT_EQ(pm->mEarth.mContactSide, c.mSide) << "case " << i;
        EXPECT_EQ(pm->mEarth.mEarthAvailable, c.mEarthAvailable) << "case " << i;
        EXPECT_EQ(pm->mWater.mBubbleAllowed, c.mBubbleAllowed) << "case " << i;
        EXPECT_EQ(pm->mFire.mDashAvailable, c.mDashAvailable) << "case " << i;
        TearDown();
        SetUp();
    }
}

// Within one physics step the last persisted contact decides the wall flags.
TEST_F(PlayerTest, LastPersistedContactFreesTheWall) {
    MakePlayer();
    GameObject* wall = MakeSurface("Wall", 4, {1, 0});
    GameObject* ground = MakeSurface("Ground", 4, {0, -1});
    Contact<CollisionPersisted>(wall, 2);
    EXPECT_FALSE(pm->mMovement.mCanMoveRight);
    // A contact of the feet with ground also writes the side flags afresh, so the wall's block
    // holds only when the wall is reported last.
    Contact<CollisionPersisted>(ground, 1);
    EXPECT_TRUE(pm->mMovement.mCanMoveRight);
    // A stale shape index (the partner dropped meshes this step) reads as no group.
    Contact<CollisionPersisted>(wall, 2, {0, 0}, 5);
    EXPECT_TRUE(pm->mMovement.mCanMoveRight);
}

// The power-up pose comes before death, death before everything else.
TEST_F(PlayerTest, UpdatePrecedencePoseDeathRest) {
    MakePlayer();
    Key(GLFW_KEY_D, true);
    Frame(5);
    ASSERT_NE(pm->mMovement.mSpeed, 0);
    pm->TakePower(1);
    EXPECT_EQ(pm->mMovement.mTimer, 0);
    EXPECT_EQ(pm->mMovement.mSpeed, 0);
    // Used as a marker: the request stays true for as long as Update does not get as far as the
    // paralysis step.
    pm->mParalize.mParalyzeRequest = true;
    PlayerDeath death;
    EventManager::GetInstance()->SendTo(pPlayer, &death);
    ASSERT_TRUE(pm->mOther.mIsDead);

    float timer = 0;
    int poseFrames = 0;
    // The limit of 100 frames turns a pose that never ends into a failed expectation instead of a
    // hanging test.
    while (pm->mOther.mPoweringUp && poseFrames < 100) {
        const float x = PlayerTransform()->mPosition.x;
        Frame();
        timer += kDt;
        ++poseFrames;
        EXPECT_EQ(PlayerTransform()->mPosition.x, x) << "no walking during the pose";
        EXPECT_TRUE(pm->mParalize.mParalyzeRequest);
    }
    EXPECT_FLOAT_EQ(pm->mOther.mTimer, timer);
    EXPECT_FALSE(0.1f > timer);
    EXPECT_TRUE(0.1f > timer - kDt);
    EXPECT_EQ(SessionManager::GetInstance()->mRequest, Continue);

    // Dead: the body stays where it died, the restart comes when the same timer reaches deathTime.
    int deathFrames = 0;
    // The sum goes on from the pose without a reset, so of the 0.25 s until the restart about 0.1
    // s has already been spent there.
    while (SessionManager::GetInstance()->mRequest == Continue && deathFrames < 100) {
        // Set anew each frame to show that the update stops the body every time and not just at
        // the moment of death.
        Body()->mVelocity = {3, 3};
        Frame();
        timer += kDt;
        ++deathFrames;
        EXPECT_EQ(Body()->mVelocity, (Vec2{0, 0}));
        EXPECT_TRUE(Shape(0)->mGhost);
        EXPECT_TRUE(pm->mParalize.mParalyzeRequest) << "the dead are not paralysed";
    }
    EXPECT_EQ(SessionManager::GetInstance()->mRequest, Restart);
    EXPECT_FALSE(0.25f > timer);
    EXPECT_TRUE(0.25f > timer - kDt);
}

// The relation table belongs to the physics manager and survives a restart, so a death has to
// restore it or the next run would begin with earth that does not stop the player.
TEST_F(PlayerTest, DeathRestartsAndResetsTheEarthTable) {
    MakePlayer();
    PlayerMovement::SetEarthRelations(NotifyOnly);
    Body()->mVelocity = {4, -9};
    PlayerDeath death;
    EventManager::GetInstance()->SendTo(pPlayer, &death);
    EXPECT_FALSE(Body()->gravity);
    EXPECT_EQ(Body()->mVelocity, (Vec2{0, 0}));
    pm->mOther.mTimer = 0.1f;  // a second death does not start the count again
    EventManager::GetInstance()->SendTo(pPlayer, &death);
    EXPECT_FLOAT_EQ(pm->mOther.mTimer, 0.1f);
    // Twenty frames are about 0.33 s, and with the timer already at 0.1 that is well past the
    // deathTime of 0.25.
    Frame(20);
    EXPECT_EQ(SessionManager::GetInstance()->mRequest, Restart);
    EXPECT_EQ(EarthRelation(), CollideAndNotify);
}

TEST_F(PlayerTest, InmortalPlayerDoesNotDie) {
    SessionManager::GetInstance()->mProperties.Inmortal = true;
    MakePlayer();
    Body()->mVelocity = {4, -9};
    PlayerDeath death;
    EventManager::GetInstance()->SendTo(pPlayer, &death);
    EXPECT_FALSE(pm->mOther.mIsDead);
    EXPECT_EQ(Body()->mVelocity, (Vec2{4, -9}));
    // Half a second, twice the deathTime, so a restart that was merely delayed would be noticed
    // too.
    Frame(30);
    EXPECT_EQ(SessionManager::GetInstance()->mRequest, Continue);
}

// Covers the three known types and two outside their range; the latter still strike the pose but
// turn no switch on.
TEST_F(PlayerTest, TakePowerSetsOnlyItsSwitch) {
    struct Case {
        int mType;
        bool mEarth, mFire, mBubble;
    };
    const Case cases[] = {{0, true, false, false},
                          {1, false, true, false},
                          {2, false, false, true},
                          {3, false, false, false},
                          {-1, false, false, false}};
    for (const Case& c : cases) {
        LevelProperties& p = SessionManager::GetInstance()->mProperties;
        // SetUp turns two of these on, so all three are cleared to show which one TakePower sets.
        p.Earth = p.FireDash = p.Bubble = false;
        MakePlayer();
        pm->TakePower(c.mType);
        EXPECT_TRUE(pm->mOther.mPoweringUp) << c.mType;
        EXPECT_FALSE(pm->mFire.mDashAvailable);
        EXPECT_EQ(p.Earth, c.mEarth) << c.mType;
        EXPECT_EQ(p.FireDash, c.mFire) << c.mType;
        EXPECT_EQ(p.Bubble, c.mBubble) << c.mType;
        TearDown();
        SetUp();
    }
}

TEST_F(PlayerTest, ParalysisLocksForItsTime) {
    MakePlayer();
    Key(GLFW_KEY_D, true);
    pm->mParalize.mParalyzeRequest = true;
    float timer = 0;
    int frames = 0;
    // The request is turned into paralysis by the first update, so the flag is still false before
    // it and the body has to run once before the test of the condition.
    do {
        Frame();
        timer += kDt;
        ++frames;
        if (pm->mParalize.mIsParalyzed) {
            EXPECT_EQ(PlayerTransform()->mPosition.x, 0) << "frame " << frames;
        }
    } while (pm->mParalize.mIsParalyzed && frames < 100);
    EXPECT_FALSE(0.5f > timer);
    EXPECT_TRUE(0.5f > timer - kDt);
    EXPECT_FALSE(pm->mIsLocked);
    // D was held all along, but the first free frame stays inside the walk's dead zone, so
    // movement shows only after a few frames.
    Frame(3);
    EXPECT_GT(PlayerTransform()->mPosition.x, 0);
}

// The limit works in both directions: with 5, -30 becomes -5, 3 stays 3 and 30 becomes 5. A limit
// of 0 is a real limit and holds the vertical speed at 0.
TEST_F(PlayerTest, VerticalSpeedLimit) {
    for (float limit : {0.0f, 5.0f}) {
        PlayerSpec spec;
        spec.mOther = R"({"MaxVelRB": )" + std::to_string(limit) + "}";
        MakePlayer(spec);
        for (float v : {-30.0f, 3.0f, 30.0f}) {
            Body()->mVelocity = {1, v};
            Frame();
            EXPECT_FLOAT_EQ(Body()->mVelocity.y, std::max(-limit, std::min(limit, v))) << limit << " " << v;
        }
        TearDown();
        SetUp();
    }
}

// The player keeps acting while the game is paused: polled input walks him, input events do not
// reach him, collision events do.
TEST_F(PlayerTest, ActsWhilePaused) {
    MakePlayer();
    GameObject* ground = MakeSurface("Ground", 4, {0, -1});
    SessionManager::GetInstance()->TogglePause();
    ASSERT_TRUE(UpdateList::GetInstance()->mIsPaused);
    Key(GLFW_KEY_D, true);
    Key(GLFW_KEY_W, true);
    Frame(10);
    EXPECT_GT(PlayerTransform()->mPosition.x, 0);
    EXPECT_TRUE(PlayerMovement::JumpBuffer().empty()) << "the W press is an event";
    Contact<CollisionPersisted>(ground, 1);
    EXPECT_TRUE(pm->mJump.mIsGrounded);
    // A paused death still counts down to the restart.
    PlayerDeath death;
    EventManager::GetInstance()->SendTo(pPlayer, &death);
    Frame(20);
    EXPECT_EQ(SessionManager::GetInstance()->mRequest, Restart);
    // The session outlives the test and SetUp does not touch the pause, so it has to be lifted
    // here.
    SessionManager::GetInstance()->TogglePause();
}

// A "Player" without everything the controller drives stays idle and says so once.
TEST_F(PlayerTest, IncompletePlayerIdles) {
    struct Case {
        std::string mLeaveOut;
        int mShapes;
        std::string mSays;
    };
    const Case cases[] = {
        {"", 4, "five collider shapes"},     {"OverrideStats", 5, "OverrideStats"},
        {"AudioEmitter", 5, "AudioEmitter"}, {"Collider", 5, "Collider"},
        {"RigidBody", 5, "RigidBody"},
    };
    for (const Case& c : cases) {
        PlayerSpec spec;
        spec.mLeaveOut = c.mLeaveOut;
        spec.mShapes = c.mShapes;
        // Begins before the player is made so that a report during loading or Start is caught as
        // well.
        testing::internal::CaptureStderr();
        MakePlayer(spec);
        GameObject* ground = MakeSurface("Ground", 4, {0, -1});
        Key(GLFW_KEY_D, true);
        Key(GLFW_KEY_W, true);
        Frame(5);
        Contact<CollisionPersisted>(ground, 1);
        Contact<CollisionStarted>(ground, 2);
        // From here to the death event the public entry points are called in turn, since other
        // objects may use them on a player that never became complete.
        pm->Lock();
        pm->Unlock();
        pm->StartJump();
        pm->TakePower(0);
        pm->BounceDash({0, 0}, {1, 0}, {1, 1}, 0, 0);
        PlayerDeath death;
        EventManager::GetInstance()->SendTo(pPlayer, &death);
        // Forty frames are about 0.67 s, longer than the deathTime, so a death wrongly accepted
        // would have asked for a restart by now.
        Frame(40);
        // Ends the capture before the checks, so failure messages reach the console and the next
        // case can start a capture of its own.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(PlayerTransform()->mPosition, (Vec2{0, 0})) << c.mSays;
        EXPECT_FALSE(pm->mOther.mIsDead) << c.mSays;
        EXPECT_EQ(SessionManager::GetInstance()->mRequest, Continue) << c.mSays;
        const std::string line = "PlayerMovement of object \"Player\" lacks";
        EXPECT_NE(said.find(line), std::string::npos) << said;
        EXPECT_NE(said.find(c.mSays), std::string::npos) << said;
        // The first and the last place where the text occurs coincide only if it was written once.
        EXPECT_EQ(said.find(line), said.rfind(line)) << "reported once: " << said;
        Key(GLFW_KEY_D, false);
        Key(GLFW_KEY_W, false);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace playertest

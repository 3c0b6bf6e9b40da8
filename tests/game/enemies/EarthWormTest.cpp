// The earth worm through the session: its body following the head, the head's turn, and one table
// row per start state and sight.
#include <cmath>

#include "EnemyFixture.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "game/enemies/EarthW.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"

using namespace enemytest;

namespace {

// A worm of three shapes (group 7, the earth's: the group-1 sight ray passes them anyway).
std::string Worm(float x, float y, const std::string& initial) {
    // Only the initial state varies between levels, so a test can begin in any state without first
    // playing the way to it.
    const std::string machine = Machine(
        {PlainState("EarthWaiting", R"({"mVelocity": 0.05, "mMaxOffset": {"x": 2, "y": 2}})"),
         PlainState("EarthFound", R"({"mVelocity": 0.1})"), PlainState("EarthLost", R"({"mVelocity": 0.1})")},
        initial);
    return Object(
        "Worm", 1,
        At(x, y) + "," +
            Shapes(Box(7, 0, 0, 0.4f, 0.4f, true) + "," + Box(7, 0, 0, 0.3f, 0.3f, true) + "," +
                   Box(7, 0, 0, 0.2f, 0.2f, true)) +
            "," + Comp("Sprite", R"({"mIsVisible": true})") + "," +
            Comp("EarthW", R"({"SMEarthWormBehavior": )" + machine + R"(, "mSeparationDistance": 5})"));
}

// A thin ghost box, 30 high, so it covers y -15 to 15 and crosses the line between worm and
// player. Being a ghost it stops no movement, but it does end the sight ray.
std::string Curtain(float x) {
    return Object("Curtain", 4, At(x, 0) + "," + Shapes(Box(4, 0, 0, 0.2f, 30, true)));
}

class EarthWormTest : public EnemyTest {
protected:
    EarthW* WormOf() { return Find("Worm")->GetComponent<EarthW>(); }
};

TEST_F(EarthWormTest, OneRowPerStartAndSight) {
    struct Row {
        const char* what;
        std::string level;
        int frames;
        std::vector<std::string> expected;
    };
    // Each expected list begins with the start state, because Sequence records the current state
    // before its first frame. Where nothing should happen, 60 frames give a wrong change time to
    // show; a change due to sight gets 5. The walk from x 3 to the origin takes 3 / 0.1 = 30
    // frames, so 40 is enough.
    const std::vector<Row> rows = {
        {"waiting, player in sight",
         Worm(0, 0, "EarthWaiting") + "," + Player(6, 0),
         5,
         {"EarthWaiting", "EarthFound"}},
        {"waiting, player behind a trigger",
         Worm(0, 0, "EarthWaiting") + "," + Player(8, 0) + "," + Curtain(4),
         60,
         {"EarthWaiting"}},
        {"waiting, no player", Worm(0, 0, "EarthWaiting"), 60, {"EarthWaiting"}},
        {"found, sight lost behind a trigger",
         Worm(0, 0, "EarthFound") + "," + Player(8, 0) + "," + Curtain(4),
         5,
         {"EarthFound", "EarthWaiting"}},
        {"found, no player", Worm(0, 0, "EarthFound"), 5, {"EarthFound", "EarthWaiting"}},
        {"lost, walks to the origin unseen",
         Worm(3, 0, "EarthLost") + "," + Player(8, 0) + "," + Curtain(4),
         40,
         {"EarthLost", "EarthWaiting"}},
        {"lost, player in sight",
         Worm(3, 0, "EarthLost") + "," + Player(8, 0),
         5,
         {"EarthLost", "EarthFound"}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) WriteLevel("worm" + std::to_string(i), rows[i].level);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        OpenLevel("worm" + std::to_string(i));
        EarthW* worm = WormOf();
        Frame();  // the initial state is entered at the first update
        EXPECT_EQ(Sequence(worm->SMEarthWormBehavior, rows[i].frames), rows[i].expected) << rows[i].what;
    }
}

// The worm starts in EarthFound with the player on its own height, so it heads straight along +x
// and the expected offsets stay on one axis.
TEST_F(EarthWormTest, TheBodyFollowsTheHeadFrameByFrameAndTheHeadTurns) {
    Open(Worm(0, 0, "EarthFound") + "," + Player(20, 0));
    EarthW* worm = WormOf();
    Frame();
    EXPECT_FLOAT_EQ(worm->pTransform->mRotation, 90.0f) << "not moved yet: acos 0";
    Frame(6);
    const Collider* collider = worm->pOwner->GetComponent<Collider>();
    for (int i = 0; i < 3; ++i) {
        // Shape positions are relative to the head. The head gains 0.1 a frame and shape i trails
        // it by i + 1 frames, which gives -0.1, -0.2 and -0.3. The six frames before this fill the
        // trail for all three.
        EXPECT_NEAR(collider->mColliders[i]->mPosition.x, -0.1f * (i + 1), 1e-5f) << i;
        EXPECT_NEAR(collider->mColliders[i]->mPosition.y, 0.0f, 1e-6f) << i;
    }
    EXPECT_FLOAT_EQ(worm->pTransform->mRotation, 0.0f);
    EXPECT_FALSE(worm->pOwner->GetComponent<Sprite>()->mFlipY);
    // The player jumps to the other side: the head turns left, its sprite upside down.
    Find("Player")->GetComponent<Transform>()->mPosition = {-20, 0.5f};
    Frame(2);
    // Angles between 90 and 270 degrees point left. The exact angle depends on the small height
    // difference of the jump, so only the half is checked.
    EXPECT_GT(worm->pTransform->mRotation, 90.0f);
    EXPECT_LT(worm->pTransform->mRotation, 270.0f);
    EXPECT_TRUE(worm->pOwner->GetComponent<Sprite>()->mFlipY);
    // The last seen place has moved with the player's jump, so it is refreshed while the player is
    // in sight.
    EXPECT_NEAR(worm->mLastSeen.x, -20.0f, 1e-5f);
}

}  // namespace

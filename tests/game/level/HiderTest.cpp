// Hiders: who tears the curtain away, for good.
#include <GLFW/glfw3.h>

#include "GadgetFixture.h"
#include "GadgetSession.h"
#include "core/Input.h"
#include "core/Transform.h"
#include "game/level/Hider.h"
#include "graphics/Sprite.h"
#include "physics/RigidBody.h"

using namespace gadgettest;

namespace {

using HiderTest = GadgetTest;

TEST_F(HiderTest, AnythingButThePlayerOrTheCameraAnimatorHidesItForGood) {
    struct Case {
        const char* toucher;
        bool hidden;
    };
    const Case cases[] = {{"Player", false}, {"CamAnimator", false}, {"Crate", true},
                          {"player", true},  {"Object", true},       {"", true}};
    for (const Case& c : cases) {
        GameObject* curtain = MakeObject("Curtain");
        Sprite* sprite = GameObject::AddComponent<Sprite>(curtain);
        GameObject::AddComponent<Hider>(curtain);
        GameObject* toucher = MakeBody(c.toucher, 0, true);
        Touch<CollisionStarted>(curtain, toucher, 0);
        EXPECT_EQ(sprite->mIsVisible, !c.hidden) << '"' << c.toucher << '"';
        // Nothing brings it back.
        GameObject* player = MakeBody("Player", 0);
        Touch<CollisionStarted>(curtain, player, 0);
        EXPECT_EQ(sprite->mIsVisible, !c.hidden) << '"' << c.toucher << '"';
    }
    // Without a Sprite nothing happens.
    GameObject* bare = MakeObject("Bare");
    GameObject::AddComponent<Hider>(bare);
    Touch<CollisionStarted>(bare, MakeBody("Crate", 4), 0);
}

}  // namespace

namespace {

// The forest through the session: the vines at the end of the high ledge stay while the player walks
// through them, and go when the crate pushed off the ledge falls through them.
TEST(HiderInV1, TheCratePushedOffTheLedgeTearsTheVinesDown) {
    gadgettest::SessionRun run;
    run.DrawEvery(10);
    run.Open("v_1");
    run.Steps(70);  // past the fade-in
    GameObject* vines = run.Find("VineCurtain");
    GameObject* crate = run.Find("LooseCrate");
    ASSERT_TRUE(vines && crate);
    Sprite* sprite = vines->GetComponent<Sprite>();
    GameObject* player = run.Find("Player");

    // Through the vines from below: they stay.
    const Vec2 at = vines->GetComponent<Transform>()->mPosition;
    player->GetComponent<Transform>()->mPosition = at;
    player->GetComponent<RigidBody>()->mVelocity = {0, 0};
    run.Steps(60);
    EXPECT_TRUE(sprite->mIsVisible);

    // Onto the ledge left of the crate, then walk right: the crate goes over the edge.
    const Vec2 crateAt = crate->GetComponent<Transform>()->mPosition;
    player->GetComponent<Transform>()->mPosition = {crateAt.x - 1.2f, crateAt.y};
    player->GetComponent<RigidBody>()->mVelocity = {0, 0};
    run.Steps(30);
    Input::OnKey(nullptr, GLFW_KEY_D, 0, GLFW_PRESS, 0);
    EXPECT_TRUE(run.StepUntil([&] { return !sprite->mIsVisible; }, 180));
    Input::OnKey(nullptr, GLFW_KEY_D, 0, GLFW_RELEASE, 0);
    EXPECT_LT(crate->GetComponent<Transform>()->mPosition.y, crateAt.y - 1.0f);
}

}  // namespace

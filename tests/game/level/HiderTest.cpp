// Hiders: who tears the curtain away, for good.
#include "SetPieceFixture.h"
#include "game/level/Hider.h"
#include "graphics/Sprite.h"

using namespace setpiecetest;

namespace {

using HiderTest = SetPieceTest;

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

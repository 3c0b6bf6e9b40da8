// Breakable walls: only a dashing player breaks them, with the breaking sound once.
#include "SetPieceFixture.h"
#include "audio/AudioManager.h"
#include "core/ResourceManager.h"
#include "game/level/BreakableWall.h"
#include "game/level/TimedDestructor.h"
#include "game/player/PlayerMovement.h"

using namespace setpiecetest;

namespace {

using BreakableWallTest = SetPieceTest;

TEST_F(BreakableWallTest, ADashBreaksItWithOneSoundAndWalkingDoesNot) {
    GameObject* wall = MakeObject("LogWall");
    TimedDestructor* destructor = GameObject::AddComponent<TimedDestructor>(wall);
    GameObject::AddComponent<BreakableWall>(wall);
    GameObject* player = MakePlayer();
    PlayerMovement* movement = player->GetComponent<PlayerMovement>();
    AudioManager* audio = AudioManager::GetInstance();

    for (int i = 0; i < 5; ++i) Touch<CollisionPersisted>(wall, player, 0);
    EXPECT_FALSE(destructor->mDestroying);
    EXPECT_FALSE(audio->pSoundChannel);

    // A dashing object that is not the player (tag 4) does nothing either.
    GameObject* other = MakeBody("Boulder", 0);
    Touch<CollisionPersisted>(wall, other, 0);
    EXPECT_FALSE(destructor->mDestroying);

    movement->mFire.mIsDashing = true;
    Touch<CollisionPersisted>(wall, player, 0);
    EXPECT_TRUE(destructor->mDestroying);
    const snd::Channel first = audio->pSoundChannel;
    EXPECT_TRUE(first);
    EXPECT_TRUE(ResourceManager::GetInstance()->Find("sfx_wood_broken.wav")->mIsLoaded);
    for (int i = 0; i < 5; ++i) Touch<CollisionPersisted>(wall, player, 0);
    EXPECT_EQ(audio->pSoundChannel, first);  // not played again
}

TEST_F(BreakableWallTest, WithoutATimedDestructorADashDoesNothing) {
    GameObject* wall = MakeObject("PaintedWall");
    GameObject::AddComponent<BreakableWall>(wall);
    GameObject* player = MakePlayer();
    player->GetComponent<PlayerMovement>()->mFire.mIsDashing = true;
    Touch<CollisionPersisted>(wall, player, 0);
    EXPECT_FALSE(AudioManager::GetInstance()->pSoundChannel);
    EXPECT_TRUE(wall->mIsAlive);
}

}  // namespace

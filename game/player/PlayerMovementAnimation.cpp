#include "game/player/PlayerMovementAnimation.h"

#include "core/Resource.h"
#include "core/ResourceManager.h"

// Placeholder bodies: the animated-state base is being written on its own branch.
PlayerMovementAnimation::PlayerMovementAnimation() {
    mAnimation = ResourceManager::GetInstance()->GetResource("e_default.png");
    mEnterEffect = ResourceManager::GetInstance()->GetResource("Default.arc");
    mExitEffect = mEnterEffect;
}
void PlayerMovementAnimation::ToJson(Json::Value&) {}
void PlayerMovementAnimation::FromJson(const Json::Value&) {}
void PlayerMovementAnimation::Enter() { State::Enter(); }
void PlayerMovementAnimation::Update() { State::Update(); }
void PlayerMovementAnimation::Exit() { State::Exit(); }
bool PlayerMovementAnimation::UsesResource(Resource* resource) {
    return resource == mAnimation || resource == mEnterEffect || resource == mExitEffect;
}

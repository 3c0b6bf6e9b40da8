#include "game/level/CubeRotator.h"

#include "core/GameObject.h"
#include "core/InputEvents.h"

TOVI_REGISTER_COMPONENT(CubeRotator);

void CubeRotator::Initialize() { SubscribeHandler(pOwner, this, &CubeRotator::OnKeyTriggered); }

// Once destroyed the object receives no further events, so two keys in one frame remove it once.
void CubeRotator::OnKeyTriggered(KeyTriggered* /*event*/) { GameObject::Destroy(pOwner); }

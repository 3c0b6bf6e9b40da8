#include "game/player/PlayerMovement.h"

// Placeholder bodies: the controller's behaviour is being written on its own branch.
TOVI_REGISTER_COMPONENT(PlayerMovement);

TOVI_MEMBERS_IO(Movement)
TOVI_MEMBERS_IO(Jump)
TOVI_MEMBERS_IO(Fire)
TOVI_MEMBERS_IO(Earth)
TOVI_MEMBERS_IO(Bubble)
TOVI_MEMBERS_IO(Paralize)
TOVI_MEMBERS_IO(Other)
TOVI_MEMBERS_IO(PlayerMovement)

std::deque<bool>& PlayerMovement::JumpBuffer() {
    static std::deque<bool> sBuffer;
    return sBuffer;
}

void PlayerMovement::Initialize() { JoinUpdateList(); }
void PlayerMovement::Shutdown() { LeaveUpdateList(); }
void PlayerMovement::Start() {}
void PlayerMovement::Update() {}
bool PlayerMovement::UsesResource(Resource* resource) { return mAnimationStates.UsesResource(resource); }
void PlayerMovement::Lock() {}
void PlayerMovement::Unlock() {}
void PlayerMovement::StartJump() {}
void PlayerMovement::TakePower(int) {}
void PlayerMovement::BounceDash(Vec2, Vec2, Vec2, float, int) {}
void PlayerMovement::FireDash() {}
void PlayerMovement::OnCollisionStarted(CollisionStarted*) {}
void PlayerMovement::OnCollisionPersisted(CollisionPersisted*) {}
void PlayerMovement::OnCollisionEnded(CollisionEnded*) {}
void PlayerMovement::OnKeyHeld(KeyHeld*) {}
void PlayerMovement::OnKeyTriggered(KeyTriggered*) {}
void PlayerMovement::OnKeyReleased(KeyReleased*) {}
void PlayerMovement::OnMouseButtonTriggered(MouseButtonTriggered*) {}
void PlayerMovement::OnControllerButtonHeld(ControllerButtonHeld*) {}
void PlayerMovement::OnControllerButtonTriggered(ControllerButtonTriggered*) {}
void PlayerMovement::OnPlayerDeath(PlayerDeath*) {}
void PlayerMovement::ResetMainShape() {}
void PlayerMovement::StartChargeFire() {}
void PlayerMovement::ChargeFire() {}
void PlayerMovement::Dash() {}
void PlayerMovement::EndDash() {}
void PlayerMovement::DashContact(int, int, Vec2) {}
bool PlayerMovement::CanEnterEarth(Vec2) { return false; }
void PlayerMovement::EnterEarth(Vec2) {}
void PlayerMovement::EarthMove() {}
void PlayerMovement::ExitEarth() {}
void PlayerMovement::EnterBubble() {}
void PlayerMovement::BubbleUpdate() {}
void PlayerMovement::ExitBubble() {}
void PlayerMovement::Walk() {}
void PlayerMovement::JumpHold() {}
void PlayerMovement::Dying() {}
void PlayerMovement::ParalyzedUpdate() {}
float PlayerMovement::EaseAxis(float&, float, float, float, float, int) { return 0; }

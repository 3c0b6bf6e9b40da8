/*
 * Turns cursor contacts and button triggers into selection and presses. Contacts do not call
 * Select here; they go to the menu entry helpers, while the triggers call Press directly and rely
 * on mIsHovered, which Select sets and Deselect clears. mIsEnabled gates Select and Press but not
 * Deselect, so a button switched off while selected can still return to its idle picture.
 */
#include "game/menus/Button.h"

#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/InputEvents.h"
#include "core/ResourceManager.h"
#include "game/menus/MenuEntry.h"
#include "game/menus/MenuEvents.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Sprite.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(Button);
TOVI_REQUIRE_COMPONENTS(Button, "Collider, Sprite");

void Button::Initialize() {
    SubscribeHandler(pOwner, this, &Button::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &Button::OnCollisionEnded);
    SubscribeHandler(pOwner, this, &Button::OnMouseButton);
    SubscribeHandler(pOwner, this, &Button::OnControllerButton);
    SubscribeHandler(pOwner, this, &Button::OnActivation);
    Resource* blank = ResourceManager::GetInstance()->GetResource("e_default.png");
    pIdleTexture = pHoveredTexture = pClickedTexture = blank;
    pSprite = GameObject::AddComponent<Sprite>(pOwner);
    JoinUpdateList();
}

void Button::Start() {
    pParticles = pOwner->GetComponent<ParticleSystem>();
    SetEmitRate(0);
}

void Button::Shutdown() { LeaveUpdateList(); }

bool Button::UsesResource(Resource* resource) {
    return resource == pIdleTexture || resource == pHoveredTexture || resource == pClickedTexture;
}

void Button::SetEmitRate(unsigned rate) {
    if (!pParticles) return;
    for (ParticleEmitter& emitter : pParticles->mParticleEmit) emitter.mEmitRate = rate;
}

void Button::Select() {
    // Returning before mIsHovered is set means a button touched while off stays deaf to triggers
    // once it is back on, until it is selected again.
    if (!mIsEnabled) return;
    menus::PlayAtEffectsVolume("sfx_menu_tick_1.wav");
    mIsHovered = true;
    menus::SwapTexture(pOwner, pSprite, pHoveredTexture);
    SetEmitRate(1);
}

void Button::Deselect() {
    mIsHovered = false;
    menus::SwapTexture(pOwner, pSprite, pIdleTexture);
    SetEmitRate(0);
}

// mIsHovered stays set, so triggering again without leaving the button presses it again.
void Button::Press() {
    if (!mIsEnabled) return;
    menus::PlayAtEffectsVolume("sfx_menu_tick_2.wav");
    ButtonEvent event(pOwner->mName, static_cast<int>(mActionType));
    EventManager::GetInstance()->Broadcast(&event);
    menus::SwapTexture(pOwner, pSprite, pClickedTexture);
    SetEmitRate(0);
}

void Button::OnCollisionStarted(CollisionStarted* event) {
    if (event->pOther && event->pOther->mName == mReactedObjectName) menus::EntryEntered(pOwner);
}

void Button::OnCollisionEnded(CollisionEnded* event) {
    if (event->pOther && event->pOther->mName == mReactedObjectName) menus::EntryLeft(pOwner, this);
}

void Button::OnMouseButton(MouseButtonTriggered* event) {
    if (event->mButton == 0 && mIsHovered) Press();
}

void Button::OnControllerButton(ControllerButtonTriggered* event) {
    if (event->mButton == 0 && mIsHovered) Press();
}

// A flip, not a set: the state stays right only if the events come in pairs, one when the controls
// picture appears and one when it goes.
void Button::OnActivation(ActivationEvent* /*event*/) { mIsEnabled = !mIsEnabled; }

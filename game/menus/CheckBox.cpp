/*
 * Mirrors one of two system settings as a checked flag, picking the setting by the object's name.
 * Start reads the setting, finds the sprite and notes its colour before any tint, so it has to run
 * before the box is selected or pressed. Triggers press the box only while mIsHovered is set,
 * between Select and Deselect. There is no enabled flag, and the box does not subscribe to the
 * event that switches the menu's buttons off.
 */
#include "game/menus/CheckBox.h"

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/InputEvents.h"
#include "core/ResourceManager.h"
#include "game/menus/MenuEntry.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Sprite.h"
#include "graphics/TextBox.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(CheckBox);

void CheckBox::Initialize() {
    JoinUpdateList();
    SubscribeHandler(pOwner, this, &CheckBox::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &CheckBox::OnCollisionEnded);
    SubscribeHandler(pOwner, this, &CheckBox::OnMouseButton);
    SubscribeHandler(pOwner, this, &CheckBox::OnControllerButton);
    ResourceManager* resources = ResourceManager::GetInstance();
    pCheckedTex = resources->GetResource("default.png");
    pUncheckedTex = resources->GetResource("default.png");
}

void CheckBox::Shutdown() { LeaveUpdateList(); }

bool CheckBox::IsFullscreenBox() const { return pOwner->mName == "Fs"; }

bool CheckBox::UsesResource(Resource* resource) {
    return resource == pCheckedTex || resource == pUncheckedTex;
}

void CheckBox::ShowState() { menus::SwapTexture(pOwner, pSprite, mIsChecked ? pCheckedTex : pUncheckedTex); }

void CheckBox::Start() {
    mIsChecked = IsFullscreenBox() ? GraphicsManager::GetInstance()->mIsFullscreen
                                   : AudioManager::GetInstance()->mIsMuted;
    pSprite = GameObject::AddComponent<Sprite>(pOwner);
    mIdleColor = pSprite->mColor;
    ShowState();
}

void CheckBox::Update() {
    // The mute box is not followed: its state is read in Start and then changes only through its
    // own Press.
    if (!IsFullscreenBox() || !pSprite) return;
    const bool fullscreen = GraphicsManager::GetInstance()->mIsFullscreen;
    if (fullscreen == mIsChecked) return;
    mIsChecked = fullscreen;
    ShowState();
}

void CheckBox::Tint(const Color& color) {
    if (pSprite) pSprite->mColor = color;
    // The label takes the same colour as the sprite, so Deselect gives it the sprite's idle
    // colour, not one of its own.
    if (TextBox* label = GameObject::GetComponent<TextBox>(pOwner->pFirstChild)) label->mColor = color;
}

void CheckBox::Select() {
    menus::PlayAtEffectsVolume("sfx_menu_tick_1.wav");
    mIsHovered = true;
    Tint(mHoveredColor);
}

void CheckBox::Deselect() {
    mIsHovered = false;
    Tint(mIdleColor);
}

void CheckBox::Press() {
    menus::PlayAtEffectsVolume("sfx_menu_tick_2.wav");
    if (IsFullscreenBox())
        GraphicsManager::GetInstance()->ToggleFullscreen();
    else
        AudioManager::GetInstance()->ToggleMute();
    // The box flips its own copy instead of reading the setting back; if full screen did not
    // change after all, Update puts the "Fs" box right.
    mIsChecked = !mIsChecked;
    ShowState();
}

void CheckBox::OnCollisionStarted(CollisionStarted* event) {
    if (event->pOther && event->pOther->mName == mReactedObjectName) menus::EntryEntered(pOwner);
}

void CheckBox::OnCollisionEnded(CollisionEnded* event) {
    if (event->pOther && event->pOther->mName == mReactedObjectName) menus::EntryLeft(pOwner, this);
}

void CheckBox::OnMouseButton(MouseButtonTriggered* event) {
    if (event->mButton == 0 && mIsHovered) Press();
}

void CheckBox::OnControllerButton(ControllerButtonTriggered* event) {
    if (event->mButton == 0 && mIsHovered) Press();
}

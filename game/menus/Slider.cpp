/*
 * Turns the place of a knob on a track into a volume from 0 to 1 for one audio channel group.
 * Initialize reads the group's volume and Start places the knob from it, so Initialize has to run
 * first. Later the mouse path (Update) and the controller path (OnControllerButtonHeld) both move
 * the Transform and hand the resulting fraction to SetVolume. mHasTrack gates both paths, since
 * each divides by the track's width.
 */
#include "game/menus/Slider.h"

#include <GLFW/glfw3.h>

#include <algorithm>

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/menus/Cursor.h"
#include "game/menus/MenuEntry.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ReportOnce.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(Slider);

namespace {
// Controller buttons in the game's layout.
constexpr int kPadLeftBumper = 4;
constexpr int kPadRightBumper = 5;
constexpr int kPadRight = 11;
constexpr int kPadLeft = 13;
// Added once per held event, without frame time. On a track 2 units wide one step changes the
// volume by 0.05 / 2 = 0.025.
constexpr float kStep = 0.05f;

GameObject* FindChild(const GameObject* parent, const char* name) {
    for (GameObject* child = parent->pFirstChild; child; child = child->pSibling)
        if (child->mName == name) return child;
    return nullptr;
}
}  // namespace

// Only the first letter counts, and its case matters: "music" picks the music group, but "Music"
// picks the master group.
snd::ChannelGroup* Slider::GroupFor(const std::string& objectName) {
    if (objectName.empty() || !AudioManager::IsAvailable()) return nullptr;
    AudioManager* audio = AudioManager::GetInstance();
    switch (objectName[0]) {
        case 'M':
            return audio->pMasterGroup;
        case 'X':
            return audio->pSfxGroup;
        case 'm':
            return audio->pMusicGroup;
        default:
            return nullptr;
    }
}

Camera* Slider::FindCamera() const {
    for (Camera* camera : GraphicsManager::GetInstance()->mCameras)
        if (camera->pOwner->mLayer == pOwner->mLayer) return camera;
    return nullptr;
}

void Slider::Initialize() {
    SubscribeHandler(pOwner, this, &Slider::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &Slider::OnCollisionEnded);
    SubscribeHandler(pOwner, this, &Slider::OnMouseButton);
    pTransform = GameObject::AddComponent<Transform>(pOwner);
    // Without a group mValue keeps its default 0, and Start puts the knob at the left end.
    if (snd::ChannelGroup* group = GroupFor(pOwner->mName)) group->getVolume(&mValue);
    pCamera = FindCamera();
    pCameraOwner = pCamera ? pCamera->pOwner : nullptr;
    JoinUpdateList();
}

void Slider::Shutdown() { LeaveUpdateList(); }

Camera* Slider::MouseCamera() {
    // The remembered owner is checked, not the camera, so the pointer of a camera whose object has
    // died is not handed out.
    if (pCamera && ObjectManager::GetInstance()->IsAlive(pCameraOwner)) return pCamera;
    // The menu's camera may come later than the slider (an object read after it): look again.
    pCamera = FindCamera();
    pCameraOwner = pCamera ? pCamera->pOwner : nullptr;
    if (!pCamera)
        ReportOnce("Slider \"" + pOwner->mName + "\": no camera on layer " + std::to_string(pOwner->mLayer) +
                   "; the mouse does not drag it");
    return pCamera;
}

void Slider::Start() {
    const GameObject* left = FindChild(pOwner, "Left");
    const GameObject* right = FindChild(pOwner, "Right");
    const Transform* leftTransform = GameObject::GetComponent<Transform>(left);
    const Transform* rightTransform = GameObject::GetComponent<Transform>(right);
    if (!leftTransform || !rightTransform) {
        ReportOnce("Slider \"" + pOwner->mName +
                   "\": needs children \"Left\" and \"Right\" with a Transform; it stays put");
        mHasTrack = false;
        return;
    }
    // Read before the knob is placed, because placing it changes this same position. With the
    // owner at x 10 and the children at -2 and 2, the track runs from 8 to 12, and a volume of
    // 0.25 puts the knob at 9.
    const Vec2 own = pTransform->mPosition;
    mRightEnd = own + rightTransform->mPosition;
    mLeftEnd = own + leftTransform->mPosition;
    // The fraction divides by the track's width: a track without one is no slider.
    mHasTrack = mRightEnd.x != mLeftEnd.x;
    if (!mHasTrack) {
        ReportOnce("Slider \"" + pOwner->mName + "\": \"Left\" and \"Right\" share one x; it stays put");
        return;
    }
    pTransform->mPosition = mLeftEnd + (mRightEnd - mLeftEnd) * mValue;
}

void Slider::SetVolume(float fraction) {
    if (snd::ChannelGroup* group = GroupFor(pOwner->mName)) group->setVolume(fraction);
}

void Slider::Update() {
    if (!mHasTrack || !mIsHovered || !Input::IsMouseButtonHeld(GLFW_MOUSE_BUTTON_LEFT)) return;
    Camera* camera = MouseCamera();
    if (!camera) return;
    const IVec2 mouse{static_cast<int>(Input::mCursorX), static_cast<int>(Input::mCursorY)};
    const Vec2 world = camera->ScreenToWorld(mouse);
    // Clamping first keeps f within 0 to 1, which relies on "Left" having the smaller x. On a
    // track from 8 to 12 a mouse at 13 becomes 12, so f is 1.
    const float x = std::min(std::max(world.x, mLeftEnd.x), mRightEnd.x);
    const float f = (x - mLeftEnd.x) / (mRightEnd.x - mLeftEnd.x);
    // The drag offset shifts the knob only; the volume below follows f.
    pTransform->mPosition = {mLeftEnd.x + (mRightEnd.x - mLeftEnd.x) * f + mDragOffset.x,
                             mLeftEnd.y + (mRightEnd.y - mLeftEnd.y) * f + mDragOffset.y};
    SetVolume(f);
}

void Slider::Select() {
    menus::PlayAtEffectsVolume("sfx_menu_tick_1.wav");
    SubscribeHandler(pOwner, this, &Slider::OnControllerButtonHeld);
}

void Slider::Deselect() { UnsubscribeHandler<Slider, ControllerButtonHeld>(pOwner, this); }

// The flag lets only the first contact through, so EntryEntered is called once per hover.
void Slider::OnCollisionStarted(CollisionStarted* event) {
    if (mIsHovered || !event->pOther || event->pOther->mName != mReactingObject) return;
    menus::EntryEntered(pOwner);
    mIsHovered = true;
}

void Slider::OnCollisionEnded(CollisionEnded* event) {
    if (!mIsHovered || !event->pOther || event->pOther->mName != mReactingObject) return;
    menus::EntryLeft(pOwner, this);
    mIsHovered = false;
}

// Remembers how far the knob's x lies from the pointer at the press, and Update adds it back
// during the drag. A knob at 9 with the pointer at 8.8 gives an offset of 0.2.
void Slider::OnMouseButton(MouseButtonTriggered* /*event*/) {
    if (!mIsHovered) return;
    Camera* camera = MouseCamera();
    const Transform* eye = camera ? camera->pOwner->GetComponent<Transform>() : nullptr;
    if (!eye) return;
    int fw = 0;
    int fh = 0;
    if (GLFWwindow* window = Window::GetInstance()->mHandle) glfwGetFramebufferSize(window, &fw, &fh);
    // A minimised window can report a framebuffer of size 0; the previous offset is then kept.
    if (fw <= 0 || fh <= 0) return;
    const Vec2 point = Cursor::MapMouse(Input::mCursorX, Input::mCursorY, fw, fh, *eye);
    mDragOffset = {pTransform->mPosition.x - point.x, 0.0f};
}

void Slider::OnControllerButtonHeld(ControllerButtonHeld* event) {
    if (!mHasTrack) return;
    float x = pTransform->mPosition.x;
    if (event->mButton == kPadRightBumper || event->mButton == kPadRight)
        x = std::min(std::max(x + kStep, mLeftEnd.x), mRightEnd.x);
    else if (event->mButton == kPadLeftBumper || event->mButton == kPadLeft)
        x = std::min(std::max(x - kStep, mLeftEnd.x), mRightEnd.x);
    else
        return;
    pTransform->mPosition.x = x;
    SetVolume((x - mLeftEnd.x) / (mRightEnd.x - mLeftEnd.x));
}

#include "game/level/NextLevel.h"

#include <GLFW/glfw3.h>

#include "core/GameObject.h"
#include "core/Input.h"
#include "core/InputEvents.h"
#include "core/ObjectManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "game/level/Fades.h"
#include "graphics/Camera.h"
#include "graphics/Sprite.h"
#include "physics/CollisionEvents.h"

TOVI_REGISTER_COMPONENT(NextLevel);

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// A layer-9 object at x = -100, where the fade camera looks. The layer is set before any Camera is
// added: cameras are sorted by their object's layer when they are added.
GameObject* MakeOverlayObject() {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->mLayer = 9;
    GameObject::AddComponent<Transform>(object)->mPosition.x = -100.0f;
    return object;
}

// A black overlay whose alpha the fade then drives. The Sprite comes first (its Initialize makes it
// white, and the fade takes the Sprite it finds), then the colour.
template <class Fade>
void MakeFade(float alpha, float time) {
    GameObject* object = MakeOverlayObject();
    GameObject::AddComponent<Sprite>(object)->mColor = Color(0.0f, 0.0f, 0.0f, alpha);
    GameObject::AddComponent<Fade>(object)->mTime = time;
}

void ReadFloat(const Json::Value& in, const char* key, float& member) {
    const Json::Value& value = LookUpMember(in, key);
    if (!value.isNull()) member = value.asFloat();
}

void ReadDirection(const Json::Value& in, const char* key, std::int8_t& member) {
    const Json::Value& value = LookUpMember(in, key);
    if (!value.isNull()) member = static_cast<std::int8_t>(value.asInt());
}
}  // namespace

void NextLevel::ToJson(Json::Value& out) {
    WriteMember(out, "mLevelName", mLevelName);
    WriteMember(out, "FadeInTime", FadeInTime);
    WriteMember(out, "FadeOutTime", FadeOutTime);
    WriteMember(out, "WalkTime", WalkTime);
    WriteMember(out, "WalkOnExit", WalkOnExit);
    WriteMember(out, "TimeForAnimation", TimeForAnimation);
    WriteMember(out, "WalkDirectionEnter", static_cast<int>(WalkDirectionEnter));
    WriteMember(out, "WalkDirectionExit", static_cast<int>(WalkDirectionExit));
}

void NextLevel::FromJson(const Json::Value& in) {
    mLevelName = LookUpMember(in, "mLevelName").asString();
    ReadFloat(in, "FadeInTime", FadeInTime);
    ReadFloat(in, "FadeOutTime", FadeOutTime);
    ReadFloat(in, "WalkTime", WalkTime);
    WalkOnExit = LookUpMember(in, "WalkOnExit").asBool();
    ReadFloat(in, "TimeForAnimation", TimeForAnimation);
    ReadDirection(in, "WalkDirectionEnter", WalkDirectionEnter);
    ReadDirection(in, "WalkDirectionExit", WalkDirectionExit);
}

void NextLevel::Initialize() {
    SubscribeHandler(pOwner, this, &NextLevel::OnCollisionStarted);
    SubscribeHandler(pOwner, this, &NextLevel::OnKeyTriggered);
    JoinUpdateList();
}

void NextLevel::MakeFadeCamera() {
    GameObject* camera = MakeOverlayObject();
    camera->GetComponent<Transform>()->mSize = {0.1f, 0.1f};
    GameObject::AddComponent<Camera>(camera);
    pFadeCamera = camera;
}

void NextLevel::FeedWalkKey(std::int8_t direction, int action) {
    Input::OnKey(pWindow, direction != 0 ? GLFW_KEY_A : GLFW_KEY_D, 0, action, 0);
}

void NextLevel::Start() {
    pWindow = Window::GetInstance()->mHandle;
    if (CheckpointFlag) return;
    MakeFade<FadeIn>(1.0f, FadeInTime);
    MakeFadeCamera();
    mIsFadingIn = true;
    if (WalkTime != 0.0f) {
        mWalkingIn = true;
        Input::DetachKeyAndJoystickCallbacks(pWindow);
        Input::ControllerBlocked = true;
    }
}

void NextLevel::Update() {
    if (TimeForAnimation != 0.0f) {
        mAnimationTimer += kFrame;
        if (mAnimationTimer > TimeForAnimation) StartExit();
    }

    SessionManager* session = SessionManager::GetInstance();
    if (mIsFadingIn) {
        mFadeTimer += session->mDeltaTime;
        if (mFadeTimer >= FadeInTime) {
            mFadeTimer = 0.0f;
            mIsFadingIn = false;
            if (pFadeCamera && ObjectManager::GetInstance()->IsAlive(pFadeCamera))
                GameObject::Destroy(pFadeCamera);
            pFadeCamera = nullptr;
        }
    } else if (mIsExiting && !mRequested) {
        mFadeTimer += session->mDeltaTime;
        if (WalkOnExit) FeedWalkKey(WalkDirectionExit, GLFW_PRESS);
        if (mFadeTimer >= FadeOutTime) {
            FeedWalkKey(WalkDirectionExit, GLFW_RELEASE);
            session->RequestLevel(mLevelName.c_str());
            // The save records the level asked for (the session's next name) with the checkpoint
            // flag StartExit cleared.
            if (TimeForAnimation == 0.0f && mLevelName != "credits") SaveGame();
            mRequested = true;
        }
    }

    if (mWalkingIn) {
        mWalkTimer += session->mDeltaTime;
        FeedWalkKey(WalkDirectionEnter, GLFW_PRESS);
        if (mWalkTimer >= WalkTime) {
            mWalkTimer = 0.0f;
            WalkTime = 0.0f;
            mWalkingIn = false;
            FeedWalkKey(WalkDirectionEnter, GLFW_RELEASE);
            Input::RestoreKeyAndJoystickCallbacks(pWindow);
            Input::ControllerBlocked = false;
        }
    }
}

void NextLevel::StartExit() {
    if (mIsFadingIn || mWalkingIn) return;
    SessionManager::GetInstance()->mProperties.Inmortal = true;
    CheckpointFlag = false;
    mIsExiting = true;
    MakeFade<FadeOut>(0.0f, FadeOutTime);
    if (!pFadeCamera || !ObjectManager::GetInstance()->IsAlive(pFadeCamera)) MakeFadeCamera();
    // The controller stays live: a connected pad still steers the player during the exit.
    Input::DetachKeyAndJoystickCallbacks(pWindow);
}

void NextLevel::Shutdown() {
    if (mIsExiting || mWalkingIn) {
        pWindow = Window::GetInstance()->mHandle;
        // A walk cut short (the player died during the walk-in, a menu restarted the level during the
        // exit) would leave its key held into the next level. Written straight into the key table:
        // this runs during the unload, when the key callback's other duties have no objects left.
        if (mWalkingIn)
            Input::mKeys[WalkDirectionEnter != 0 ? GLFW_KEY_A : GLFW_KEY_D].current = GLFW_RELEASE;
        if (mIsExiting && !mRequested)
            Input::mKeys[WalkDirectionExit != 0 ? GLFW_KEY_A : GLFW_KEY_D].current = GLFW_RELEASE;
        Input::RestoreKeyAndJoystickCallbacks(pWindow);
        Input::ControllerBlocked = false;
        if (mIsExiting) SessionManager::GetInstance()->mProperties.Inmortal = false;
        mWalkingIn = false;
    }
    LeaveUpdateList();
}

void NextLevel::OnCollisionStarted(CollisionStarted* event) {
    if (event->pOther && event->pOther->mTag == 0) StartExit();
}

void NextLevel::OnKeyTriggered(KeyTriggered* event) {
    if (event->mKey == GLFW_KEY_N && Input::IsKeyHeld(GLFW_KEY_LEFT_CONTROL)) StartExit();
}

#pragma once
// A settings box of the options screen: the box named "Fs" toggles full screen, any other toggles the
// music's mute. It shows one picture while checked and another while not, and tints itself and its
// label (the first child's TextBox) while selected.
//
// The "Fs" box follows the graphics manager's flag: it takes the flag at Start and again whenever F11
// changed it since, so it never shows the opposite of the window.
#include <string>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Resource.h"

class Sprite;
struct CollisionEnded;
struct CollisionStarted;
struct ControllerButtonTriggered;
struct MouseButtonTriggered;

class CheckBox : public Selectable {
public:
    static RTTI sRTTI;
    explicit CheckBox(GameObject* owner) : Selectable(owner) {}

    TOVI_SERIALIZE(CheckBox, pCheckedTex, pUncheckedTex, mHoveredColor, mReactedObjectName)

    // Both textures "default.png" (the error picture, as no such file ships); joins the update list;
    // subscribes to the cursor's contacts and both button triggers.
    void Initialize() override;
    // The state from the system (full screen or mute), the sprite's own colour as the idle one, and
    // the matching picture.
    void Start() override;
    // "Fs": catches up with a full-screen change made elsewhere (F11).
    void Update() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;

    void Select() override;
    void Deselect() override;
    // Toggles full screen ("Fs") or the mute, then shows the new state's picture.
    void Press() override;

    void OnCollisionStarted(CollisionStarted* event);
    void OnCollisionEnded(CollisionEnded* event);
    void OnMouseButton(MouseButtonTriggered* event);
    void OnControllerButton(ControllerButtonTriggered* event);

    Resource* pCheckedTex = nullptr;
    Resource* pUncheckedTex = nullptr;
    Color mHoveredColor{0.53333336f, 0.53333336f, 0.53333336f, 1.0f};
    std::string mReactedObjectName;

    Sprite* pSprite = nullptr;
    Color mIdleColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool mIsChecked = false;
    bool mIsHovered = false;

private:
    bool IsFullscreenBox() const;
    void ShowState();
    void Tint(const Color& color);
};

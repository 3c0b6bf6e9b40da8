#pragma once
// A menu button: three pictures (idle, hovered, pressed), an optional sparkle (its particle system
// emits while the button is selected), a sound on hover and on press. A press broadcasts a
// ButtonEvent with the button's object name and action kind, which the button director carries out.
//
// The menu cursor object named mReactedObjectName selects the button by touching it; mouse button 0
// or controller button A presses it while it is selected. The buttons are off while the controls
// picture is shown (each ActivationEvent flips them).
#include <string>

#include "core/Component.h"
#include "core/Resource.h"
#include "game/menus/ButtonDirector.h"

class ParticleSystem;
class Sprite;
struct ActivationEvent;
struct CollisionEnded;
struct CollisionStarted;
struct ControllerButtonTriggered;
struct MouseButtonTriggered;

class Button : public Selectable {
public:
    static RTTI sRTTI;
    explicit Button(GameObject* owner) : Selectable(owner) {}

    TOVI_SERIALIZE(Button, mReactedObjectName, pIdleTexture, pHoveredTexture, pClickedTexture, mActionType)

    // Subscribes to the cursor's contacts, both button triggers and ActivationEvent; the three
    // textures "e_default.png"; the Sprite (added if missing); joins the update list.
    void Initialize() override;
    // The sparkle, silent until the button is selected.
    void Start() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;

    // Hover sound, hovered picture, sparkle on; only while enabled.
    void Select() override;
    // Idle picture, sparkle off; also while disabled.
    void Deselect() override;
    // Press sound, ButtonEvent, pressed picture, sparkle off; only while enabled.
    void Press() override;

    void OnCollisionStarted(CollisionStarted* event);
    void OnCollisionEnded(CollisionEnded* event);
    void OnMouseButton(MouseButtonTriggered* event);
    void OnControllerButton(ControllerButtonTriggered* event);
    void OnActivation(ActivationEvent* event);

    std::string mReactedObjectName;
    Resource* pIdleTexture = nullptr;
    Resource* pHoveredTexture = nullptr;
    Resource* pClickedTexture = nullptr;
    ButtonAction mActionType = ButtonAction::Named;

    Sprite* pSprite = nullptr;
    ParticleSystem* pParticles = nullptr;
    bool mIsHovered = false;
    bool mIsEnabled = true;

private:
    void SetEmitRate(unsigned rate);
};

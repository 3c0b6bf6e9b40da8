#pragma once
// Foliage the player can see through: while the player's body (shape 0 of a tag-0 object) is inside
// the object, its sprite's opacity eases from 1 down to mTransparent.mMaxOpacity over
// mTransparent.mLerpTime seconds, and back up once the body has left; leaving halfway reverses the fade
// from where it is. Sensor shapes of the player do not count.
#include "core/Component.h"
#include "game/level/Transparent.h"

class Sprite;
struct CollisionStarted;
struct CollisionPersisted;
struct CollisionEnded;

class CollisionEffect : public Component {
public:
    static RTTI sRTTI;
    explicit CollisionEffect(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(CollisionEffect, mActiveTransparence, mTransparent)

    void Initialize() override;
    // Subscribes the three contact handlers and takes the Sprite (looked up, may be missing).
    void Start() override;
    // One step of the fade (the session's frame time); the alpha is written only when the timer moved.
    void Update() override;
    void Shutdown() override;

    void OnCollisionStarted(CollisionStarted* event);
    void OnCollisionPersisted(CollisionPersisted* event);
    void OnCollisionEnded(CollisionEnded* event);

    Sprite* pSprite = nullptr;
    bool mActiveTransparence = false;
    Transparent mTransparent;
    bool mPlayerInside = false;
    float mLerpTimer = 0;  // 0 (opaque) .. mLerpTime (at mMaxOpacity)
};

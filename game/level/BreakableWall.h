#pragma once
// A wall the player breaks with the fire dash: a dashing contact triggers the TimedDestructor of the
// wall's own object (which plays the break animation and removes the wall) and plays
// "sfx_wood_broken.wav" once. Walking into it does nothing.
//
// Authoring: the wall's solid shape belongs in group 8. Against ground, wall or earth groups (3, 4,
// 7) a head-on dash ends at its first touch, so the persisting contact would never see the dash.
#include "core/Component.h"

struct CollisionPersisted;

class BreakableWall : public Component {
public:
    static RTTI sRTTI;
    explicit BreakableWall(GameObject* owner) : Component(owner) {}

    // "Dummy" is read and written and does nothing.
    TOVI_SERIALIZE(BreakableWall, Dummy)

    // Joins the update list and subscribes the contact handler.
    void Initialize() override;
    void Shutdown() override;

    void OnCollisionPersisted(CollisionPersisted* event);

    bool Dummy = false;
    bool mSoundPlayed = false;
};

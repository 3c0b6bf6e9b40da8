#pragma once
// Per-object replacements of what the physics step uses for a body: its gravity, its inverse mass
// and a velocity damping factor. Looked up afresh at every use, so one added later (a moving
// platform adds its own) takes effect at the next step.
#include "core/Component.h"
#include "core/Math.h"
#include "core/RTTI.h"
#include "core/Serializable.h"

class OverrideStats : public Component {
public:
    static RTTI sRTTI;

    explicit OverrideStats(GameObject* owner);

    TOVI_MEMBERS(OverrideStats, mOverrideGravity, mOverrideDrag, mOverrideMass, mGravity, mInvDrag, mInvMass)

    // Resets every member (it runs before the level data is read, so the data wins).
    void Initialize() override;

    // Use mGravity instead of the world gravity, whatever the body's "gravity" says.
    bool mOverrideGravity = false;
    // Multiply the velocity by mInvDrag at each half step of the integration.
    bool mOverrideDrag = false;
    // Use mInvMass for integration and contacts; 0 makes the body immovable by forces and contacts.
    bool mOverrideMass = false;
    Vec2 mGravity{};
    float mInvDrag = 1.0f;
    float mInvMass = 0;
};

/*
 * Starts with every override switched off, so the physics step uses the body's own values until
 * one is set.
 */
#include "physics/OverrideStats.h"

TOVI_REGISTER_COMPONENT(OverrideStats);

OverrideStats::OverrideStats(GameObject* owner) : Component(owner) {}

void OverrideStats::Initialize() {
    mOverrideGravity = false;
    mOverrideDrag = false;
    mOverrideMass = false;
    mGravity = Vec2{};
    mInvDrag = 1.0f;
    mInvMass = 0;
}

TOVI_MEMBERS_IO(OverrideStats)

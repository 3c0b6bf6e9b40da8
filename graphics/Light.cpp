/*
 * Gives a light its starting values and keeps it in the graphics manager's list from Initialize
 * until Shutdown takes it out.
 */
#include "graphics/Light.h"

#include "graphics/GraphicsManager.h"

TOVI_REGISTER_COMPONENT(Light);
TOVI_REQUIRE_COMPONENTS(Light, "Transform");

void Light::Initialize() {
    mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    mDirection = {0.0f, 0.0f};
    mDistance = 30.0f;
    mRadious = 100.0f;
    mWidth = 100.0f;
    mIntensity = 1.0f;
    GraphicsManager::GetInstance()->AddLight(this);
}

void Light::Shutdown() { GraphicsManager::GetInstance()->RemoveLight(this); }

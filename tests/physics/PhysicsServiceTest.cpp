// The physics as the session drives it, through its engine service slot.
#include <json/value.h>

#include "PhysicsFixture.h"
#include "core/EngineService.h"
#include "physics/PhysicsService.h"

namespace {

class PhysicsServiceTest : public PhysicsTest {};

TEST_F(PhysicsServiceTest, RegisteredInThePhysicsSlotAndDrivesTheManager) {
    EngineService* service = EngineServices::Get(ServiceSlot::Physics);
    ASSERT_EQ(service, PhysicsService::GetInstance());
    service->OnCreate();

    GameObject* body = Body("body", {0, 0});
    BodyOf(body)->gravity = true;
    service->OnTogglePause(true);
    EXPECT_TRUE(Physics()->mIsPaused);
    service->OnFrame();
    EXPECT_EQ(TransformOf(body)->mPosition.y, 0);
    service->OnTogglePause(false);
    EXPECT_FALSE(Physics()->mIsPaused);

    // A "Physics" section changes only the coordinates it has; a level without one keeps them.
    Json::Value section;
    section["gravity"]["y"] = -35;
    service->ApplyProperties(section);
    service->ApplyProperties(Json::Value());
    EXPECT_EQ(Physics()->gravity.x, 0);
    EXPECT_EQ(Physics()->gravity.y, -35);
    service->OnFrame();
    EXPECT_FLOAT_EQ(BodyOf(body)->mVelocity.y, -35.0f / 60.0f);

    service->OnUnload();
    EXPECT_TRUE(Physics()->mBodies.empty());
    EXPECT_EQ(Physics()->gravity.y, -35);  // survives the unload
}

}  // namespace

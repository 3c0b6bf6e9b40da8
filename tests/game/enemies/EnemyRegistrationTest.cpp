// Every enemy component and state has a builder under the name the data uses (the tables of the
// other tests create them from data by these names).
#include <gtest/gtest.h>

#include "core/ObjectManager.h"
#include "core/RTTI.h"
#include "core/State.h"

namespace {

// Looks up component names in the object manager's builder table and state names through
// GetStateBuilder, because level data refers to both by string and a name without a builder could
// not be created from it. Expectations are used instead of assertions, so one run reports all the
// missing names.
TEST(EnemyRegistration, EveryComponentAndStateHasItsName) {
    const char* components[] = {"Spider",
                                "SpiderSensor",
                                "Projectile",
                                "ProjectileParticle",
                                "FrogProjectile",
                                "Frog",
                                "Screamer",
                                "Spirit",
                                "SpiritBall",
                                "Moth",
                                "Wasp",
                                "EarthW",
                                "LaserW",
                                "Beam",
                                "WildBoar",
                                "WildBoarEmitSound",
                                "Bear"};
    ObjectManager* objects = ObjectManager::GetInstance();
    for (const char* name : components) {
        bool found = false;
        // The builders are keyed by a type entry rather than by a bare string, so the table is
        // scanned and the mName of its keys compared.
        for (const auto& entry : objects->mBuilders) found = found || entry.first.mName == name;
        EXPECT_TRUE(found) << name;
    }
    // The spelling must match the data letter for letter, including FrogIddle and BearStuned;
    // changing one here means changing the registration and the levels with it.
    const char* states[] = {"SpiderIdle",    "SpiderStartFall",    "SpiderFall",         "SpiderStun",
                            "SpiderRun",     "SpiderPreJump",      "SpiderJump",         "SpiderBite",
                            "ScreamerIdle",  "ScreamerCast",       "ScreamerScream",     "EarthWaiting",
                            "EarthFound",    "EarthLost",          "LaserPatrol",        "LaserPreAttack",
                            "LaserAttack",   "LaserCooldown",      "WildBoarPatrolling", "WildBoarAttacking",
                            "WildBoarLost",  "WildBoarComingBack", "BearDummyState",     "BearRoaring",
                            "BearAttacking", "BearStuned",         "FrogIddle",          "FrogAttack"};
    for (const char* name : states) EXPECT_NE(GetStateBuilder(name), nullptr) << name;
}

}  // namespace

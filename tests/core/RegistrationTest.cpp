/*
 * Checks how component types are found by name: static initialisers put a builder for each type
 * into ObjectManager's map, a builder creates a bare component for an owner, and
 * RequiredComponentRegistry records which types need which others. Both registries are singletons
 * shared by the tests, so entries made in one test remain for the next. The checks therefore look
 * up particular names or compare growth, and do not expect a fixed total.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/RequiredComponentRegistry.h"
#include "core/Transform.h"

using Lines = std::vector<std::string>;

// The core's own component types reach the builder map from their static initialisers (the library
// is linked whole-archive); a plain link would drop them and this would fail.
TEST(Registration, TypesLinkedIntoTheBinaryAreRegisteredUnderTheirNames) {
    const auto& builders = ObjectManager::GetInstance()->mBuilders;
    for (const char* name : {"Transform", "LogA", "LogB", "LogC", "NeedsLogA", "Pinger", "Ponger"}) {
        SCOPED_TRACE(name);
        // The key is made with a null type and still finds the entry, so the look-up goes by name
        // alone; the stored key carries the real type, as checked below.
        auto found = builders.find(RTTI(name, nullptr));
        ASSERT_NE(found, builders.end());
        EXPECT_NE(found->first.mTypeInfo, nullptr);
    }
    EXPECT_EQ(Transform::sRTTI.mName, "Transform");
    EXPECT_EQ(*Transform::sRTTI.mTypeInfo, typeid(Transform));
}

TEST(Registration, EveryBuilderMakesItsOwnTypeUninitialisedForTheOwner) {
    coretest::Log().clear();
    GameObject owner;
    for (const auto& entry : ObjectManager::GetInstance()->mBuilders) {
        SCOPED_TRACE(entry.first.mName);
        // Create returns a new object that the caller owns. typeid on the dereferenced pointer
        // gives its dynamic type, which has to match the type stored in the map's key.
        std::unique_ptr<Component> component(entry.second->Create(&owner));
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(typeid(*component), *entry.first.mTypeInfo);
        EXPECT_EQ(component->pOwner, &owner);
        EXPECT_EQ(component->pDeathEvent, nullptr);
        EXPECT_FALSE(component->UsesResource(nullptr));
    }
    EXPECT_TRUE(coretest::Log().empty());  // no Initialize ran
}

TEST(Registration, ASecondRegistrationOfANameKeepsTheFirstBuilder) {
    auto& builders = ObjectManager::GetInstance()->mBuilders;
    BaseBuilder* first = ObjectManager::GetInstance()->GetBuilder(LogA::sRTTI);
    // LogB tries to take the name "LogA". The call still returns a record with that name, but the
    // map keeps both the first builder and the first key, so the type found is LogA.
    const RTTI record = RegisterComponent<LogB>("LogA");
    EXPECT_EQ(record.mName, "LogA");
    EXPECT_EQ(ObjectManager::GetInstance()->GetBuilder(LogA::sRTTI), first);
    EXPECT_EQ(*builders.find(record)->first.mTypeInfo, typeid(LogA));
    EXPECT_EQ(ObjectManager::GetInstance()->GetBuilder(RTTI("Nope", nullptr)), nullptr);
}

// Record fills two maps at once: mRequired from a type to what it needs, and mDependants from a
// needed type back to those that need it.
TEST(Registration, RequiredListsLoseBlanksAndSplitAtEveryComma) {
    RequiredComponentRegistry* registry = RequiredComponentRegistry::GetInstance();
    EXPECT_EQ(registry->mRequired["NeedsLogA"], (Lines{"LogA", "LogB"}));

    // Other test types of this binary may already depend on Transform: only what is added counts.
    const std::size_t transformDependants = registry->mDependants["Transform"].size();
    registry->Record("CheckPoint", "Transform, ParticleSystem");
    // The blank inside the name is removed and the trailing comma yields an empty entry: "Rigid
    // Body," becomes "RigidBody" and "". The next call appends to the same list.
    registry->Record("Odd", "Rigid Body,");
    registry->Record("Odd", "Sprite");
    EXPECT_EQ(registry->mRequired["CheckPoint"], (Lines{"Transform", "ParticleSystem"}));
    EXPECT_EQ(registry->mRequired["Odd"], (Lines{"RigidBody", "", "Sprite"}));
    EXPECT_EQ(registry->mDependants["Transform"].size(), transformDependants + 1);
    EXPECT_EQ(registry->mDependants["Transform"].back(), "CheckPoint");
    EXPECT_EQ(registry->mDependants[""], (Lines{"Odd"}));
    registry->Record("CheckPoint", "Transform");  // duplicates are recorded again
    EXPECT_EQ(registry->mDependants["Transform"].size(), transformDependants + 2);
    EXPECT_EQ(registry->mRequired["CheckPoint"], (Lines{"Transform", "ParticleSystem", "Transform"}));
}

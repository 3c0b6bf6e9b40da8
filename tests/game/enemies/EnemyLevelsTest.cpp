// The shipped levels that place enemies, read from the built resources: every machine lists its
// states and an initial one, the harmless-by-code enemies carry their DeathZone, the data states its
// booleans, a checkpoint lies before each enemy, and the level opens and runs through the session.
#include <glad/gl.h>
#include <gtest/gtest.h>
#include <json/reader.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/support/ViewPicture.h"
#include "EnemyFixture.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "graphics/GraphicsManager.h"

using namespace enemytest;

namespace {

// Checks the shipped level data twice, first as plain JSON and then as running levels. The first
// test walks the object tree with EachObject, finds components by name with ComponentOf and
// compares them with the tables kMachines and kLevels. Positions, counts and the exit name are
// gathered during the walk and judged after it, because the file may list an enemy ahead of its
// checkpoint. The second test opens the same three levels through the session, so it catches what
// only shows when the data is loaded and updated.
Json::Value ReadJson(const std::string& path) {
    std::ifstream file(path);
    Json::Value root;
    Json::CharReaderBuilder reader;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(reader, file, &root, &errors)) << path << ": " << errors;
    return root;
}

// Every object of a level (children included) with its components by name.
void EachObject(const Json::Value& object, const std::function<void(const Json::Value&)>& visit) {
    // Children hang on pFirstChild and further siblings on pSibling, so the recursion follows both
    // links. A link that is missing, or holds a plain 0, is not an object and ends that branch.
    if (!object.isObject()) return;
    visit(object);
    EachObject(object["pFirstChild"], visit);
    EachObject(object["pSibling"], visit);
}

// The pointer leads into the parsed tree, so it is valid only while the root it came from lives.
// The first entry with the name wins, and nullptr means absent, which callers use as a plain
// presence test.
const Json::Value* ComponentOf(const Json::Value& object, const std::string& name) {
    for (const Json::Value& entry : object["mComponents"])
        if (entry["name"].asString() == name) return &entry["value"];
    return nullptr;
}

// The machine key of each enemy, its states, and the initial states allowed.
struct MachineRule {
    // The component's value holds its machine under the member named by key. The states listed
    // here must be registered, while extra ones in the data are accepted; the initial state must
    // be one of the set.
    const char* component;
    const char* key;
    std::vector<std::string> states;
    std::set<std::string> initial;
};
// EarthW is the one row with two permitted starts, since a placed worm may begin either waiting or
// lost. A component without a row skips the machine checks.
const MachineRule kMachines[] = {
    {"Spider",
     "SMSpiderBehaviour",
     {"SpiderIdle", "SpiderStartFall", "SpiderFall", "SpiderStun", "SpiderRun", "SpiderPreJump", "SpiderJump",
      "SpiderBite"},
     {"SpiderIdle"}},
    {"Screamer", "SMScreamerBehaviour", {"ScreamerIdle", "ScreamerCast", "ScreamerScream"}, {"ScreamerIdle"}},
    {"EarthW",
     "SMEarthWormBehavior",
     {"EarthWaiting", "EarthFound", "EarthLost"},
     {"EarthWaiting", "EarthLost"}},
    {"LaserW",
     "LaserBehavior",
     {"LaserPatrol", "LaserPreAttack", "LaserAttack", "LaserCooldown"},
     {"LaserPatrol"}},
    {"WildBoar",
     "SMBoarBehavior",
     {"WildBoarPatrolling", "WildBoarAttacking", "WildBoarLost", "WildBoarComingBack"},
     {"WildBoarPatrolling"}},
    {"Bear",
     "SMBearBehavior",
     {"BearDummyState", "BearRoaring", "BearAttacking", "BearStuned"},
     {"BearDummyState"}},
};

// A null exit also turns off the checkpoint and property checks for that level, not just the
// comparison of the exit name.
struct LevelRule {
    const char* name;
    std::vector<std::string> enemies;  // component names that must be placed
    const char* exit;
};
const LevelRule kLevels[] = {{"v_1", {"Spider", "SpiderSensor", "WildBoar", "Frog"}, nullptr},
                             {"cave", {"EarthW", "LaserW", "Screamer", "Spirit"}, "meadow"},
                             {"meadow", {"Moth", "Wasp", "Bear"}, "ardo_cutscene"}};

TEST(EnemyLevels, MachinesZonesAndBooleansAreStated) {
    const std::string folder = testsupport::BuiltResources().string() + "/levels/";
    for (const LevelRule& level : kLevels) {
        const Json::Value root = ReadJson(folder + level.name + ".level");
        // These are declared inside the loop so that nothing carries over from one level to the
        // next.
        std::map<std::string, int> placed;
        std::vector<float> checkpoints, enemyXs;
        std::string exit;
        for (const Json::Value& top : root["mActiveVec"])
            EachObject(top, [&](const Json::Value& object) {
                const std::string where =
                    std::string(level.name) + ": \"" + object["mName"].asString() + "\"";
                EXPECT_TRUE(object["mIsAlive"].asBool()) << where;
                EXPECT_TRUE(object["mIsActive"].asBool()) << where;
                if (const Json::Value* sprite = ComponentOf(object, "Sprite")) {
                    EXPECT_TRUE((*sprite)["mIsVisible"].asBool()) << where;
                }
                // An emitter waits silent for its component's Play, except a scenery's looping
                // positional sound (a brook), which is heard from the start.
                if (const Json::Value* emitter = ComponentOf(object, "AudioEmitter")) {
                    // A looping positional emitter passes with mPause false; one that loops but is
                    // not positional must have mPause true.
                    const bool ambience = (*emitter)["mLoop"].asBool() && (*emitter)["mPositional"].asBool();
                    EXPECT_TRUE(ambience || (*emitter)["mPause"].asBool()) << where;
                }
                const Json::Value* transform = ComponentOf(object, "Transform");
                // An object without a Transform counts as standing at x 0.
                const float x = transform ? (*transform)["mPosition"]["x"].asFloat() : 0.0f;
                if (ComponentOf(object, "CheckPoint")) checkpoints.push_back(x);
                // If several objects carry NextLevel, the last one visited decides. With none the
                // string stays empty and the comparison after the walk fails.
                if (const Json::Value* next = ComponentOf(object, "NextLevel"))
                    exit = (*next)["mLevelName"].asString();
                // The count goes by component rather than by object, so an object with two of the
                // listed components is entered under both.
                for (const std::string& enemy : level.enemies)
                    if (ComponentOf(object, enemy)) {
                        ++placed[enemy];
                        enemyXs.push_back(x);
                    }
                for (const MachineRule& rule : kMachines) {
                    const Json::Value* enemy = ComponentOf(object, rule.component);
                    if (!enemy) continue;
                    // A missing key reads as a null value: no state is listed, the initial name is
                    // empty, and the expectations below report it.
                    const Json::Value& machine = (*enemy)[rule.key];
                    std::set<std::string> listed;
                    for (const Json::Value& state : machine["mRegisteredStates"]) {
                        listed.insert(state["name"].asString());
                        const Json::Value& value = state["value"];
                        // Only states that name an animation need timing data. Both flags must be
                        // written out, whichever value they have, so a state does not depend on a
                        // default.
                        if (value.isMember("mAnimation")) {
                            EXPECT_FALSE(value["mAnimationTimes"].empty())
                                << where << " " << state["name"].asString();
                            EXPECT_TRUE(value.isMember("mIsLooping") && value.isMember("mIsTransitory"))
                                << where;
                        }
                    }
                    for (const std::string& state : rule.states)
                        EXPECT_TRUE(listed.count(state)) << where << " lacks " << state;
                    EXPECT_TRUE(rule.initial.count(machine["pInitialState"].asString())) << where;
                    // LaserW and EarthW are exempt from the ban on a ParticleSystem beside the
                    // machine.
                    const bool animated =
                        std::string(rule.component) != "LaserW" && std::string(rule.component) != "EarthW";
                    if (animated) {
                        EXPECT_EQ(ComponentOf(object, "ParticleSystem"), nullptr)
                            << where << ": its states stop the emitters";
                    }
                }
                for (const char* harmless : {"Wasp", "EarthW", "WildBoar", "Bear"}) {
                    if (!ComponentOf(object, harmless)) continue;
                    const Json::Value* zone = ComponentOf(object, "DeathZone");
                    // The assertion guards the dereference below. Inside a lambda it leaves only
                    // this visit, so the walk goes on with the next object.
                    ASSERT_NE(zone, nullptr) << where << ": it harms only through a DeathZone";
                    // The player can bounce on the boar and the bear, so their zones must say
                    // true; those of the wasp and the worm must say false.
                    const bool bounceable =
                        std::string(harmless) == "WildBoar" || std::string(harmless) == "Bear";
                    EXPECT_EQ((*zone)["mIsBounceable"].asBool(), bounceable) << where;
                }
            });
        // Indexing the map creates an absent name with count 0, so an enemy that was not placed
        // fails here with its name.
        for (const std::string& enemy : level.enemies)
            EXPECT_GE(placed[enemy], 1) << level.name << " places no " << enemy;
        // v_1's exit, checkpoints and powers belong to the forest's own rules.
        if (!level.exit) continue;
        EXPECT_EQ(exit, level.exit) << level.name;
        // A checkpoint lies before every enemy (to its left, the way the level is walked).
        for (float enemyX : enemyXs) {
            // One checkpoint serves all enemies to its right. With checkpoints at 0 and 30, an
            // enemy at 25 passes through the one at 0, but an enemy at exactly 0 fails because the
            // comparison is strict.
            bool before = false;
            for (float c : checkpoints) before = before || c < enemyX;
            EXPECT_TRUE(before) << level.name << ": no checkpoint before the enemy at x " << enemyX;
        }
        const Json::Value properties =
            ReadJson(testsupport::BuiltResources().string() + "/properties/" + level.name + ".property");
        // Movement and the fire dash must be on in both cave and meadow, while Earth must be on in
        // meadow and off in cave.
        EXPECT_TRUE(properties["Session"]["mProperties"]["PlayerMovement"].asBool()) << level.name;
        EXPECT_TRUE(properties["Session"]["mProperties"]["FireDash"].asBool()) << level.name;
        EXPECT_EQ(properties["Session"]["mProperties"]["Earth"].asBool(), std::string(level.name) == "meadow")
            << level.name;
    }
    // The screamer's shot paralyses.
    const Json::Value shot = ReadJson(testsupport::BuiltResources().string() + "/archetypes/Projectile.arc");
    ASSERT_NE(ComponentOf(shot, "Projectile"), nullptr);
    EXPECT_FALSE((*ComponentOf(shot, "Projectile"))["mDealDamage"].asBool());
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the session test gets a suite name of
// its own.
class EnemyLevelRun : public EnemyTest {};

TEST_F(EnemyLevelRun, TheLevelsOpenAndRunWithTheirEnemies) {
    for (const char* name : {"v_1", "cave", "meadow"}) {
        OpenLevel(name);
        ASSERT_NE(Find("Player"), nullptr) << name;
        // 120 frames are two seconds of game time, enough for the updates to run many times over.
        // The player is looked up again afterwards because a lookup from before may no longer
        // hold.
        Frame(120);
        EXPECT_NE(Find("Player"), nullptr) << name;
        // The picture is optional and taken after the frames have run. The variable is a path
        // prefix: with "out/shot", cave is written to "out/shot_cave.png".
        if (const char* shot = std::getenv("TOVI_ENEMY_LEVEL_SHOT")) {
            gametest::WriteViewPicture(std::string(shot) + "_" + name + ".png");
        }
    }
}

}  // namespace

// Level properties: the switches' bool rule, the property file reader and the order in which its
// sections reach the session and the services.
#include <gtest/gtest.h>
#include <json/value.h>

#include <string>
#include <vector>

#include "core/EngineService.h"
#include "core/Exception.h"
#include "core/FileContext.h"
#include "core/LevelProperties.h"
#include "core/SessionManager.h"
#include "support/TestSupport.h"

using testsupport::TempWorkspace;

namespace {
// One list shared by the services and the session, so that the order between the receivers can be
// compared and not just what each one got.
std::vector<std::string> gCalls;

struct RecordingService : EngineService {
    explicit RecordingService(std::string name) : mName(std::move(name)) {}
    // Logs the receiver's name with the section's "k": {"k": "a"} given to Audio becomes
    // "Audio:a", and a null section becomes "Audio:null".
    void ApplyProperties(const Json::Value& section) override {
        gCalls.push_back(mName + (section.isNull() ? ":null" : ":" + section["k"].asString()));
    }
    std::string mName;
};

struct RecordingSession : Serializable {
    void ToJson(Json::Value&) override {}
    // Hands the nested switches on to the real LevelProperties. On a null section
    // in["mProperties"] is null as well, so the switches are still read, and all become false.
    void FromJson(const Json::Value& in) override {
        gCalls.push_back(in.isNull() ? "Session:null" : "Session:" + in["k"].asString());
        mProperties.FromJson(in["mProperties"]);
    }
    LevelProperties mProperties;
};

bool Switches(const LevelProperties& p, bool fireDash, bool bubble, bool earth, bool movement,
              bool inmortal) {
    return p.FireDash == fireDash && p.Bubble == bubble && p.Earth == earth && p.PlayerMovement == movement &&
           p.Inmortal == inmortal;
}
}  // namespace

// Reading does not merge with what was there: a switch the document leaves out becomes false even
// where its default is true. Bubble and Inmortal are the two given here, so FireDash, Earth and
// PlayerMovement drop from true to false.
TEST(PropertiesSwitches, StartAsTheSessionsDefaultsAndReadAbsentAsFalse) {
    LevelProperties properties;
    EXPECT_TRUE(Switches(properties, true, true, true, true, false));

    Json::Value in;
    in["Bubble"] = true;
    in["Inmortal"] = 2;  // numbers read by the bool rule
    properties.FromJson(in);
    EXPECT_TRUE(Switches(properties, false, true, false, false, true));

    properties.FromJson(Json::Value());
    EXPECT_TRUE(Switches(properties, false, false, false, false, false));

    // Numbers convert to a switch, but a string does not, not even "yes"; it throws instead of
    // reading as false.
    Json::Value wrong;
    wrong["FireDash"] = "yes";
    EXPECT_ANY_THROW(properties.FromJson(wrong));

    LevelProperties written;
    written.Earth = false;
    Json::Value out;
    written.ToJson(out);
    EXPECT_EQ(out["FireDash"], Json::Value(true));
    EXPECT_EQ(out["Earth"], Json::Value(false));
    EXPECT_EQ(out["Inmortal"], Json::Value(false));
    // The five switches and nothing else are written.
    EXPECT_EQ(out.size(), 5u);
}

// An absent file is a normal case and yields null, while a file that exists must hold a JSON
// object. "[1, 2]" and "7" are valid JSON and still throw, just like the truncated and the empty
// text.
TEST(PropertiesFile, AbsentFileReadsNullAndBadFilesAreFatalNamingTheFile) {
    TempWorkspace ws;
    EXPECT_TRUE(ReadPropertyFile("nothing").isNull());

    ws.WriteFile("resources/properties/commented.property",
                 "// lighting\n{\"Physics\": {\"gravity\": {\"y\": -35}}}");
    EXPECT_EQ(ReadPropertyFile("commented")["Physics"]["gravity"]["y"].asFloat(), -35.0f);

    const struct {
        const char* mLevel;
        const char* mText;
    } bad[] = {{"broken", "{\"Session\": "}, {"empty", ""}, {"array", "[1, 2]"}, {"number", "7"}};
    for (const auto& b : bad) {
        ws.WriteFile(std::string("resources/properties/") + b.mLevel + ".property", b.mText);
        // The failed file is kept outside the call, so it is cleared for each row; otherwise a
        // name left by the row before could be mistaken for this one's.
        FileContext::ClearFailedFile();
        EXPECT_THROW(ReadPropertyFile(b.mLevel), Exception) << b.mLevel;
        EXPECT_EQ(FileContext::FailedFile(), std::string("resources/properties/") + b.mLevel + ".property");
    }
}

// The expected order matches neither the order of insertion below nor the alphabetical order in
// which jsoncpp keeps keys, so it has to come from ApplyPropertySections. Graphics has no section
// in root and is still called, with null.
TEST(PropertiesFile, SectionsGoToTheSessionThenGraphicsAudioPhysics) {
    RecordingService graphics("Graphics"), audio("Audio"), physics("Physics");
    EngineServices::Set(ServiceSlot::Graphics, &graphics);
    EngineServices::Set(ServiceSlot::Audio, &audio);
    EngineServices::Set(ServiceSlot::Physics, &physics);
    RecordingSession session;

    Json::Value root;
    root["Physics"]["k"] = "p";  // key order in the file does not matter
    root["Session"]["k"] = "s";
    root["Session"]["mProperties"]["FireDash"] = true;
    root["Audio"]["k"] = "a";
    ApplyPropertySections(root, session);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"Session:s", "Graphics:null", "Audio:a", "Physics:p"}));
    EXPECT_TRUE(Switches(session.mProperties, true, false, false, false, false));

    // No file: every receiver still runs, on null; the switches all become false.
    gCalls.clear();
    ApplyPropertySections(Json::Value(), session);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"Session:null", "Graphics:null", "Audio:null", "Physics:null"}));
    EXPECT_TRUE(Switches(session.mProperties, false, false, false, false, false));

    // A slot nobody filled is skipped.
    EngineServices::Set(ServiceSlot::Audio, nullptr);
    gCalls.clear();
    ApplyPropertySections(root, session);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"Session:s", "Graphics:null", "Physics:p"}));
    // The services are locals of this test, so the slots must let go of them before they are
    // destroyed.
    EngineServices::Set(ServiceSlot::Graphics, nullptr);
    EngineServices::Set(ServiceSlot::Physics, nullptr);
}

TEST(PropertiesFile, TheProjectsIntroUnlocksThePlayer) {
    // The workspace lives only inside the lambda; the parsed document is returned by value and
    // stays usable after the folder is gone.
    const Json::Value root = [] {
        TempWorkspace ws(testsupport::BuiltResources());
        return ReadPropertyFile("intro");
    }();
    RecordingSession session;
    // The default is true, so without this line the check would pass even if the file's switches
    // never reached the session.
    session.mProperties.PlayerMovement = false;
    ApplyPropertySections(root, session);
    EXPECT_TRUE(session.mProperties.PlayerMovement);
}

// LoadProperties works on the one SessionManager instance, whose state carries over from level to
// level. A number that is absent keeps its value, so the zone stays 2 through the second load,
// whereas the switches are overwritten each time.
TEST(PropertiesSession, LoadPropertiesSetsTheSessionsSwitchesAndKeepsAbsentNumbers) {
    TempWorkspace ws;
    ws.WriteFile("resources/properties/zone.property", R"({"Session": {"mLevelZone": 2}})");
    SessionManager* session = SessionManager::GetInstance();
    LoadProperties("zone");
    EXPECT_EQ(session->mLevelZone, 2);
    EXPECT_TRUE(Switches(session->mProperties, false, false, false, false, false));

    // A level without a property file: the switches fall to false, the zone stays.
    session->mProperties.FireDash = true;
    LoadProperties("nofile");
    EXPECT_EQ(session->mLevelZone, 2);
    EXPECT_FALSE(session->mProperties.FireDash);
}

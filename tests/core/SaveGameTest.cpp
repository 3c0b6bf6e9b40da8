// The save file: its exact form, the round trip, the atomic replace, the folder made on first save, and
// every kind of bad save reading as "no save".
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/ResourceManager.h"
#include "core/SaveGame.h"
#include "core/SessionManager.h"
#include "core/platform/Platform.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::TempWorkspace;

namespace {
// A workspace with the levels "intro" and "forest" registered.
struct SaveWorkspace : TempWorkspace {
    // The base constructor has already run, so the workspace is ready for the files. The scan
    // comes last because loading accepts only registered level names.
    SaveWorkspace() {
        WriteFile("resources/levels/intro.level", "{}");
        WriteFile("resources/levels/forest.level", "{}");
        ResourceManager::GetInstance()->ScanResources();
    }
};

// Overwrites the whole global progress record, every table cell included. Tests call it before a
// save to fix the content, and again before a load so that the old values cannot pass for restored
// ones.
void SetProgress(bool active, Vec2 position, bool collected) {
    CheckPointActive = active;
    CheckPointPosition = position;
    for (auto& row : CollectedTable)
        for (bool& flag : row) flag = collected;
}

// The stream operator throws on malformed JSON, so a broken save ends the test with an exception
// instead of giving an empty value.
Json::Value Parse(const std::string& text) {
    Json::Value root;
    std::istringstream in(text);
    in >> root;
    return root;
}
}  // namespace

TEST(SaveFile, LiesInTheDocumentsFolderFromXdgThenHome) {
    TempWorkspace ws;
    // The path is worked out afresh at each call, so the changes to the environment below take
    // effect at once.
    EXPECT_EQ(SaveFilePath(), ws.Root() / "Documents" / "Tovi" / "Tovi.sav");
    const std::string home = (ws.Root() / "home").string();
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");  // the desktop's user-dirs.dirs is looked for in the home above
    unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(SaveFilePath(), fs::path(home) / "Documents" / "Tovi" / "Tovi.sav");
    setenv("XDG_DOCUMENTS_DIR", "", 1);
    EXPECT_EQ(SaveFilePath(), fs::path(home) / "Documents" / "Tovi" / "Tovi.sav");
    unsetenv("HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    // With neither variable set there is no folder to choose, and the answer is an empty path, not
    // a relative one.
    EXPECT_TRUE(SaveFilePath().empty());
}

TEST(SaveFile, GoesToTheDesktopsLocalisedDocumentsFolder) {
    SaveWorkspace ws;
    const fs::path home = ws.Root() / "home";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    // With XDG_CONFIG_HOME unset, the desktop's settings are looked for in .config under the home.
    // The $HOME inside the quoted value has to be expanded, or the save would land in a folder of
    // that literal name.
    ws.WriteFile("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // SaveGame has no parameters and takes the level name from the session, so it is set first.
    SessionManager::GetInstance()->mLevelName = "forest";
    SaveGame();

    const fs::path save = home / "Dokumente" / "Tovi" / "Tovi.sav";
    ASSERT_TRUE(fs::is_regular_file(save));
    EXPECT_EQ(Parse(testsupport::ReadFile(save))["Level"], Json::Value("forest"));
    // The default folder must not be created on the way to the configured one.
    EXPECT_FALSE(fs::exists(home / "Documents"));
}

TEST(SaveFile, FirstSaveMakesTheFolderAndWritesTheExactForm) {
    SaveWorkspace ws;
    // Without this the test could not show that saving creates the folder.
    ASSERT_FALSE(fs::exists(ws.Root() / "Documents"));
    SetProgress(true, {0.1f, -2.5f}, false);
    // One cell off the diagonal: if rows and columns were swapped in the file, the flag would turn
    // up at [1][2].
    CollectedTable[2][1] = true;
    ASSERT_TRUE(SaveGameTo(SaveFilePath(), "forest"));

    const Json::Value root = Parse(testsupport::ReadFile(SaveFilePath()));
    // The member names come back sorted, whatever their order in the file. "Checpoint" is the key
    // as stored and as the loader reads it; another spelling would count as absent and load as an
    // inactive checkpoint.
    EXPECT_EQ(root.getMemberNames(),
              (std::vector<std::string>{"Checpoint", "Collectibles", "Level", "SpawnPoint"}));
    EXPECT_EQ(root["Level"], Json::Value("forest"));
    EXPECT_EQ(root["Checpoint"], Json::Value(true));
    // Exact equality is right here: widening a float to double loses nothing, and the file carries
    // enough digits to give the same double back.
    EXPECT_EQ(root["SpawnPoint"]["x"].asDouble(), static_cast<double>(0.1f));
    EXPECT_EQ(root["SpawnPoint"]["y"].asDouble(), -2.5);
    ASSERT_EQ(root["Collectibles"].size(), 3u);
    for (Json::ArrayIndex i = 0; i < 3; ++i) {
        ASSERT_EQ(root["Collectibles"][i].size(), 3u);
        for (Json::ArrayIndex j = 0; j < 3; ++j)
            EXPECT_EQ(root["Collectibles"][i][j], Json::Value(i == 2 && j == 1)) << i << "," << j;
    }
    // 0.1f is not 0.1 but the nearest float, and 17 significant digits are what it takes to
    // restore any double. Writing a short "0.1" would fail here.
    EXPECT_NE(testsupport::ReadFile(SaveFilePath()).find("0.10000000149011612"), std::string::npos);
    // The temporary file has been renamed to the save, so nothing is left beside it.
    EXPECT_FALSE(fs::exists(SaveFilePath().string() + ".tmp"));
}

TEST(SaveFile, RoundTripRestoresTheProgressAndRequestsTheLevel) {
    SaveWorkspace ws;
    SetProgress(false, {0, 0}, false);
    CheckpointFlag = true;  // the level objects' names for the same record
    CheckpointPosition = {12.5f, 3.25f};
    CollectedTable[0][0] = CollectedTable[1][2] = true;
    ASSERT_TRUE(SaveGameTo(SaveFilePath(), "forest"));

    // The opposite of what was saved: each flag is true and the checkpoint is off, so the values
    // checked below can only come from the file.
    SetProgress(false, {0, 0}, true);
    std::string level = "intro";
    int request = 0;
    ASSERT_TRUE(LoadGameFrom(SaveFilePath(), level, request));
    EXPECT_EQ(level, "forest");
    // The load does not switch levels itself. It sets the name and raises the request to 1 for the
    // caller to act on.
    EXPECT_EQ(request, 1);
    EXPECT_TRUE(CheckPointActive);
    // Set through one name and read through both, as is the position below, which shows that the
    // two spellings share their storage.
    EXPECT_TRUE(CheckpointFlag);
    EXPECT_EQ(CheckPointPosition.x, 12.5f);
    EXPECT_EQ(CheckpointPosition.y, 3.25f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(CollectedTable[i][j], (i == 0 && j == 0) || (i == 1 && j == 2)) << i << "," << j;
}

TEST(SaveFile, PartialSavesReadTheirAbsentKeysByTheRules) {
    SaveWorkspace ws;
    // Each case pairs a save text with the state expected after loading it. An mX of 7 or an mY of
    // 8 means that the coordinate was absent and kept its value from before the load.
    const struct {
        const char* mText;
        const char* mLevel;
        bool mActive;
        float mX, mY;
        int mCollectedRows;  // rows 0 .. n-1 all true, the rest false
    } cases[] = {
        {R"({"Level": "intro"})", "intro", false, 7, 8, 0},
        {R"({"Level": "forest", "Collectibles": [[true, true, true], [true, true, true]]})", "forest", false,
         7, 8, 2},
        {R"({"Level": "forest", "SpawnPoint": {"y": 1.5}, "Checpoint": 1})", "forest", true, 7, 1.5f, 0},
        {R"(// a comment
            {"Checpoint": true, "Collectibles": [[1, 1, 1]]})",
         "", true, 7, 8, 1},  // no name: the intro
    };
    for (const auto& c : cases) {
        ws.WriteFile("Documents/Tovi/Tovi.sav", c.mText);
        // Non-default values tell the two rules for absent keys apart: a missing checkpoint or
        // collectible becomes false, while a missing coordinate is left alone. With {"y": 1.5} the
        // position goes from (7, 8) to (7, 1.5).
        SetProgress(true, {7, 8}, true);
        std::string level = "before";
        int request = 0;
        ASSERT_TRUE(LoadGameFrom(SaveFilePath(), level, request)) << c.mText;
        EXPECT_EQ(level, c.mLevel) << c.mText;
        // The request is raised even when the save names no level.
        EXPECT_EQ(request, 1);
        EXPECT_EQ(CheckPointActive, c.mActive) << c.mText;
        EXPECT_EQ(CheckPointPosition.x, c.mX) << c.mText;
        EXPECT_EQ(CheckPointPosition.y, c.mY) << c.mText;
        // With mCollectedRows at 2, rows 0 and 1 are true and row 2, absent from the file, is
        // cleared.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_EQ(CollectedTable[i][j], i < c.mCollectedRows) << c.mText;
    }
}

TEST(SaveFile, BadSavesAreNoSaveAndSayWhyOnce) {
    SaveWorkspace ws;
    // A level name must be a bare registered one, so separators, ".." and the file extension are
    // all refused. 1e300 is a valid JSON number and fits a double, but lies beyond the range of a
    // float.
    const char* const bad[] = {
        nullptr,  // no file at all
        "",
        "  \n\t",
        "not json",
        R"({"Level": "forest", "Chec)",  // truncated
        "[]",
        "{}",
        "5",
        R"("forest")",
        R"([{"Level": "forest"}])",
        R"({"Level": 5})",
        R"({"Level": ["forest"]})",
        R"({"Level": "forest", "Checpoint": "yes"})",
        R"({"Level": "forest", "SpawnPoint": 3})",
        R"({"Level": "forest", "SpawnPoint": [1, 2]})",
        R"({"Level": "forest", "SpawnPoint": {"x": "1"}})",
        R"({"Level": "forest", "SpawnPoint": {"x": 1e300}})",
        R"({"Level": "forest", "Collectibles": 7})",
        R"({"Level": "forest", "Collectibles": {"0": [true]}})",
        R"({"Level": "forest", "Collectibles": [true, true, true]})",
        R"({"Level": "forest", "Collectibles": [[true, "x"]]})",
        R"({"Level": "../forest"})",
        R"({"Level": "..\\forest"})",
        R"({"Level": "levels/forest"})",
        R"({"Level": "C:\\forest"})",
        R"({"Level": ".."})",
        R"({"Level": "desert"})",  // not a registered level
        R"({"Level": "forest.level"})",
    };
    for (const char* text : bad) {
        // Each round starts without a file, so the null entry really meets a missing save.
        // Removing a file that does not exist is not an error.
        fs::remove(SaveFilePath());
        if (text) ws.WriteFile("Documents/Tovi/Tovi.sav", text);
        // A std::string must not be built from a null pointer, so the missing file gets a label of
        // its own.
        const std::string label = text ? text : "<missing>";
        // Loading is all or nothing. Many of these texts have a good "Level" before the bad
        // member, so a loader that stored values as it read them would change something checked
        // below.
        SetProgress(true, {7, 8}, true);
        std::string level = "before";
        int request = 0;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadGameFrom(SaveFilePath(), level, request)) << label;
        // Ends the capture before the next round starts another; GoogleTest allows one capture of
        // stderr at a time.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(level, "before") << label;
        EXPECT_EQ(request, 0) << label;
        EXPECT_TRUE(CheckPointActive) << label;
        EXPECT_EQ(CheckPointPosition.x, 7.0f) << label;
        EXPECT_TRUE(CollectedTable[2][2]) << label;
        EXPECT_NE(said.find(SaveFilePath().string()), std::string::npos) << label << " said: " << said;
        // One newline means one message: the reason is not reported again by an outer caller.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << label << " said: " << said;
    }
}

TEST(SaveFile, ACrashBetweenWriteAndRenameLeavesTheOldSaveReadable) {
    SaveWorkspace ws;
    SetProgress(true, {1, 2}, false);
    ASSERT_TRUE(SaveGameTo(SaveFilePath(), "forest"));
    // Kept as raw bytes, so the comparison after the crash shows that the file was not touched at
    // all.
    const std::string old = testsupport::ReadFile(SaveFilePath());

    // The process dies after the new content is flushed to the temporary file, before the rename.
    EXPECT_EXIT(
        {
            std::string error;
            platform::WriteFileAtomically(SaveFilePath(), "{\"Level\": \"intro\"}", error, [] { _exit(9); });
        },
        testing::ExitedWithCode(9), "");
    // EXPECT_EXIT ran its block in a child process, which shares the files but not the memory.
    // _exit skips destructors, so the child did not clean up the workspace that the parent goes on
    // using.
    EXPECT_EQ(testsupport::ReadFile(SaveFilePath()), old);
    // Shows that the child got as far as writing the temporary file; without it, an early death
    // would pass the check above as well.
    EXPECT_TRUE(fs::exists(SaveFilePath().string() + ".tmp"));

    std::string level;
    int request = 0;
    // The leftover names "intro", so getting "forest" proves that the loader reads the real save
    // and ignores the temporary file.
    EXPECT_TRUE(LoadGameFrom(SaveFilePath(), level, request));
    EXPECT_EQ(level, "forest");

    // The leftover does not stand in the way of the next save.
    ASSERT_TRUE(SaveGameTo(SaveFilePath(), "intro"));
    EXPECT_EQ(Parse(testsupport::ReadFile(SaveFilePath()))["Level"], Json::Value("intro"));
    EXPECT_FALSE(fs::exists(SaveFilePath().string() + ".tmp"));
}

TEST(SaveFile, AnUnwritableFolderSavesNothingAndKeepsTheOldSave) {
    SaveWorkspace ws;
    // The save folder's place is taken by a file: the folder cannot be made.
    ws.WriteFile("Documents/Tovi", "in the way");
    testing::internal::CaptureStderr();
    // The failure is reported by the return value and a message, not by an exception.
    EXPECT_FALSE(SaveGameTo(SaveFilePath(), "forest"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not saved"), std::string::npos) << said;
    // The file in the way must survive: the saver may not delete or replace it to make its folder.
    EXPECT_EQ(testsupport::ReadFile(ws.Root() / "Documents" / "Tovi"), "in the way");
}

TEST(SaveFile, ADocumentsPathBeyondAsciiSavesAndLoadsTheSameFile) {
    SaveWorkspace ws;
    // A space and bytes outside ASCII. The path has to pass through the environment, the folder
    // creation and the file calls with its bytes unchanged.
    const fs::path documents = ws.Root() / "Dokumente \xC3\xA4\xE6\x96\x87\xE6\x9B\xB8";
    setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    SetProgress(false, {4, 5}, false);
    ASSERT_TRUE(SaveGameTo(SaveFilePath(), "forest"));
    // Looked up by the test's own path, since a wrongly converted name could still save and load
    // consistently under another folder.
    EXPECT_TRUE(fs::exists(documents / "Tovi" / "Tovi.sav"));
    std::string level;
    int request = 0;
    EXPECT_TRUE(LoadGameFrom(SaveFilePath(), level, request));
    EXPECT_EQ(level, "forest");
}

TEST(SaveSession, SaveGameAndLoadGameGoThroughTheSession) {
    SaveWorkspace ws;
    SessionManager* session = SessionManager::GetInstance();
    session->mLevelName = "forest";
    SetProgress(true, {3, 4}, false);
    SaveGame();

    // Everything saved is overwritten first: level, request, checkpoint and position.
    session->mLevelName = "intro";
    session->mRequest = 0;
    SetProgress(false, {0, 0}, false);
    LoadGame();
    // LoadGame writes the level and the request back to the session, while the progress goes to
    // the globals.
    EXPECT_EQ(session->mLevelName, "forest");
    EXPECT_EQ(session->mRequest, 1);
    EXPECT_TRUE(CheckPointActive);
    EXPECT_EQ(CheckPointPosition.y, 4.0f);
}

TEST(SaveFile, ABadSaveIsSaidInTheWordsOfEveryDataError) {
    SaveWorkspace ws;
    // Each message starts with the program's name and the full path of the save; the cases add
    // only the rest of the line.
    const std::string file = "Tovi: " + SaveFilePath().string() + ": ";
    // The member path uses dots for names and zero-based indices, so "Collectibles[1][1]" is the
    // second entry of the second row. The one-entry row before it passes, as a short row is no
    // error. In the last case the text is 36 characters long, and column 37 is the place just
    // after it, where a value was expected.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"Level": "forest", "Checpoint": "yes"})",
         R"(member "Checpoint": expected a boolean, found a string; not loaded)"},
        {R"({"Level": "forest", "SpawnPoint": {"x": 1, "y": 1e300}})",
         R"(member "SpawnPoint.y": expected a number from -3.4e38 to 3.4e38, found 1e+300; not loaded)"},
        {R"({"Level": "forest", "Collectibles": [[true], [false, [1]]]})",
         R"(member "Collectibles[1][1]": expected a boolean, found an array; not loaded)"},
        {R"({"Level": "forest", "Collectibles": )",
         "not valid JSON: line 1, column 37: Syntax error: value, object or array expected; not loaded"},
    };
    for (const auto& [text, line] : cases) {
        ws.WriteFile("Documents/Tovi/Tovi.sav", text);
        std::string level;
        int request = 0;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadGameFrom(SaveFilePath(), level, request));
        // Compared as a whole, so any further output on stderr fails the test too.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), file + line + "\n");
    }
}

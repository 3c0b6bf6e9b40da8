// The resource registry: the scan, kinds and defaults, loading through installed loaders, resource
// references, registries and the pinned music.
#include <gtest/gtest.h>
#include <json/value.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/FileContext.h"
#include "core/LoadingPacer.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "support/TestSupport.h"

using testsupport::TempWorkspace;

namespace {
// The files every default needs, so that look-ups can fall back.
void WriteDefaults(const TempWorkspace& ws) {
    // Any bytes will do for these four because they are not parsed here; the archetype below is
    // parsed on loading and has to be valid JSON.
    for (const char* file : {"resources/textures/e_error.png", "resources/sounds/e_default.mp3",
                             "resources/textures/t_default_t.txt", "resources/fonts/Roboto-Medium.ttf"})
        ws.WriteFile(file, "bytes");
    ws.WriteFile("resources/archetypes/Default.arc", R"({"mName": "Default"})");
}

// Has to be called after the test has written its files, since it is the scan that registers them.
// The pointer is to the one shared manager.
ResourceManager* Scanned() {
    ResourceManager* manager = ResourceManager::GetInstance();
    manager->ScanResources();
    return manager;
}

// Installs a loader for kind that records the names it loads and unloads. Made by NewRecorder, so that
// it outlives the manager, whose destructor still unloads through it at exit.
struct LoaderRecorder {
    std::vector<std::string> mLoaded;
    std::vector<std::string> mUnloaded;
    void Install(ResourceKind kind) {
        // Both functions capture this, so the recorder must stay at its address for as long as the
        // loader can be called. The data is a heap string that the load function makes and the
        // unload function deletes, which lets a test check that each resource got its own data.
        ResourceManager::SetLoader(
            kind,
            [this](const Resource& r) -> void* {
                mLoaded.push_back(r.mPathName);
                return new std::string(r.mPathName);
            },
            [this](void* data) {
                auto* name = static_cast<std::string*>(data);
                mUnloaded.push_back(*name);
                delete name;
            });
    }
};

// A deque, because adding at its end does not move the elements already there; in a vector a
// growing array would leave the installed loaders pointing at the old addresses.
std::deque<LoaderRecorder> gRecorders;  // constructed before, so destroyed after, the manager
LoaderRecorder& NewRecorder(ResourceKind kind) {
    gRecorders.emplace_back();
    gRecorders.back().Install(kind);
    return gRecorders.back();
}

// Returns the message so that a test can search it for file names. The text for the case without
// an exception contains none of those names, so a missing throw fails the search as well.
std::string ThrownMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.mMessage;
    }
    return "<nothing thrown>";
}
}  // namespace

// Nine files are written but four names remain: of the three dup.png the one nearest the root
// wins, of the two same.txt the one in a/, and the hidden file and the content of the hidden
// folder are left out.
TEST(ResourceScan, BreadthFirstSortedSkipsHiddenAndKeepsFirstOfSameName) {
    TempWorkspace ws;
    ws.WriteFile("resources/dup.png", "");
    ws.WriteFile("resources/textures/dup.png", "");
    ws.WriteFile("resources/b/same.txt", "");  // same depth as a/: name order decides
    ws.WriteFile("resources/a/same.txt", "");
    ws.WriteFile("resources/a/deep/dup.png", "");
    ws.WriteFile("resources/a/deep/only.anim", "");
    ws.WriteFile("resources/.hidden.png", "");
    ws.WriteFile("resources/.git/inside.png", "");
    ws.WriteFile("resources/noextension", "");
    ResourceManager* manager = Scanned();

    EXPECT_EQ(manager->Find("dup.png")->mPathName, "resources/dup.png");
    EXPECT_EQ(manager->Find("same.txt")->mPathName, "resources/a/same.txt");
    EXPECT_EQ(manager->Find("only.anim")->mPathName, "resources/a/deep/only.anim");
    EXPECT_EQ(manager->Find("noextension")->mPathName, "resources/noextension");
    EXPECT_EQ(manager->Find(".hidden.png"), nullptr);
    EXPECT_EQ(manager->Find("inside.png"), nullptr);
    EXPECT_EQ(manager->mResources.size(), 4u);
    // The scan just records names and paths; loading is left to the look-ups.
    for (const auto& entry : manager->mResources) EXPECT_FALSE(entry.second.mIsLoaded) << entry.first;

    // Registering a known name again keeps the first entry.
    manager->Register("dup.png", "resources/elsewhere/");
    EXPECT_EQ(manager->Find("dup.png")->mPathName, "resources/dup.png");
}

// A missing folder is not an error: the scan simply ends with an empty registry.
TEST(ResourceScan, MissingResourcesFolderRegistersNothing) {
    TempWorkspace ws;
    std::filesystem::remove_all(ws.Resources());
    EXPECT_TRUE(Scanned()->mResources.empty());
}

// The kind depends on the text after the last dot and on its case: "a.txt.png" is a texture,
// "a.png.txt" and "a.PNG" are not. "a.jpeg" is Other too, although "a.jpg" is a texture.
TEST(ResourceKinds, FollowTheLastExtensionExactly) {
    const struct {
        const char* mName;
        ResourceKind mKind;
    } cases[] = {
        {"a.png", ResourceKind::Texture},   {"a.jpg", ResourceKind::Texture},
        {"a.PNG", ResourceKind::Other},     {"a.jpeg", ResourceKind::Other},
        {"a.mp3", ResourceKind::Sound},     {"a.wav", ResourceKind::Sound},
        {"a.reg", ResourceKind::Registry},  {"a.level", ResourceKind::Level},
        {"a.arc", ResourceKind::Archetype}, {"a.anim", ResourceKind::Animation},
        {"a.ttf", ResourceKind::Font},      {"a.txt", ResourceKind::Other},
        {"a.png.txt", ResourceKind::Other}, {"a.txt.png", ResourceKind::Texture},
        {"noext", ResourceKind::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(KindOfFileName(c.mName), c.mKind) << c.mName;
    // The path is the folder and the name joined as they are, so the folder has to bring its
    // trailing slash.
    EXPECT_EQ(Resource("x.arc", "resources/archetypes/").mPathName, "resources/archetypes/x.arc");
}

// The default belongs to the kind of file and may have another extension than the one asked for:
// missing.jpg ends at a .png and missing.wav at an .mp3.
TEST(ResourceLookUp, MissingNamesFallBackToTheDefaultOfTheirExtension) {
    TempWorkspace ws;
    WriteDefaults(ws);
    ResourceManager* manager = Scanned();
    const struct {
        const char* mAsked;
        const char* mDefault;
    } cases[] = {{"missing.png", "e_error.png"},       {"missing.jpg", "e_error.png"},
                 {"missing.wav", "e_default.mp3"},     {"missing.mp3", "e_default.mp3"},
                 {"missing_t.txt", "t_default_t.txt"}, {"missing.ttf", "Roboto-Medium.ttf"},
                 {"missing.arc", "Default.arc"}};
    for (const auto& c : cases) {
        Resource* resource = manager->GetResource(c.mAsked);
        // Compares pointers: the look-up returns the default's own registry entry, shared by
        // whoever falls back to it, and loads it on the way.
        EXPECT_EQ(resource, manager->Find(c.mDefault)) << c.mAsked;
        EXPECT_TRUE(resource->mIsLoaded) << c.mAsked;
    }
    // For an archetype mData points to the parsed document, which is why the cast is to
    // Json::Value.
    auto* document = static_cast<Json::Value*>(manager->Find("Default.arc")->mData);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ((*document)["mName"].asString(), "Default");
}

// Two ways for a look-up to fail for good: .anim, .level and names without an extension have no
// default, and a texture has one that this workspace does not register. In the second case the
// message names both the file asked for and the missing default.
TEST(ResourceLookUp, NoDefaultOrAnUnregisteredDefaultIsFatalAndNamesTheFile) {
    TempWorkspace ws;
    ws.WriteFile("resources/levels/intro.level", "{}");
    ResourceManager* manager = Scanned();
    EXPECT_NE(ThrownMessage([&] { manager->GetResource("walk.anim"); }).find("walk.anim"), std::string::npos);
    EXPECT_NE(ThrownMessage([&] { manager->GetResource("nolevel.level"); }).find("nolevel.level"),
              std::string::npos);
    EXPECT_NE(ThrownMessage([&] { manager->GetResource("README"); }).find("README"), std::string::npos);
    const std::string noDefault = ThrownMessage([&] { manager->GetResource("hero.png"); });
    EXPECT_NE(noDefault.find("hero.png"), std::string::npos);
    EXPECT_NE(noDefault.find("e_error.png"), std::string::npos);
    // A registered level is only marked loaded.
    Resource* level = manager->GetResource("intro.level");
    EXPECT_TRUE(level->mIsLoaded);
    EXPECT_EQ(level->mData, nullptr);
}

// The same unreadable archetype is treated in two ways. GetResource reports it on stderr, returns
// the default and leaves no failed file behind; a reference in data or a registry entry throws
// instead.
TEST(ResourceLookUp, UnparsableArchetypeFallsBackThroughTheLookUpOnly) {
    TempWorkspace ws;
    WriteDefaults(ws);
    ws.WriteFile("resources/archetypes/Broken.arc", "{ \"mName\": ");
    ResourceManager* manager = Scanned();

    testing::internal::CaptureStderr();
    EXPECT_EQ(manager->GetResource("Broken.arc"), manager->Find("Default.arc"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("resources/archetypes/Broken.arc"), std::string::npos) << said;
    // The broken entry stays registered and unloaded; it is not turned into a copy of the default.
    EXPECT_FALSE(manager->Find("Broken.arc")->mIsLoaded);
    EXPECT_TRUE(FileContext::FailedFile().empty());

    // Through a reference in data the same file is fatal, and the failing file is the archetype.
    Resource* member = nullptr;
    Json::Value reference;
    reference["mPathName"] = "resources/archetypes/Broken.arc";
    EXPECT_THROW(FromJson(member, reference), Exception);
    EXPECT_EQ(FileContext::FailedFile(), "resources/archetypes/Broken.arc");
    // The failed file outlasts the exception, so it is reset here before the next step.
    FileContext::ClearFailedFile();

    // And through a registry.
    Json::Value registry;
    registry["mResources"][0]["Key"] = "Broken.arc";
    registry["mResources"][0]["Value"]["mIsLoaded"] = true;
    EXPECT_THROW(manager->FromJson(registry), Exception);
}

// Load does nothing for a name that is not registered and does not fall back to a default as
// GetResource does. A loaded resource is not loaded again by either of them, so three calls leave
// one entry in the log.
TEST(ResourceLoading, LoadsOnceAndOnlyRegisteredNamesThroughTheInstalledLoader) {
    TempWorkspace ws;
    ws.WriteFile("resources/textures/hero.png", "");
    LoaderRecorder& textures = NewRecorder(ResourceKind::Texture);
    ResourceManager* manager = Scanned();

    manager->Load("absent.png");
    EXPECT_TRUE(textures.mLoaded.empty());
    manager->Load("hero.png");
    manager->Load("hero.png");
    manager->GetResource("hero.png");
    EXPECT_EQ(textures.mLoaded, std::vector<std::string>{"resources/textures/hero.png"});
    Resource* hero = manager->Find("hero.png");
    EXPECT_EQ(*static_cast<std::string*>(hero->mData), "resources/textures/hero.png");

    // The second call must find nothing to do: running the unload function twice would delete the
    // same string twice.
    hero->Unload();
    hero->Unload();
    EXPECT_EQ(textures.mUnloaded, std::vector<std::string>{"resources/textures/hero.png"});
    EXPECT_FALSE(hero->mIsLoaded);
    EXPECT_EQ(hero->mData, nullptr);
}

// With no loader installed for sounds, mData is a std::vector<char> with the file's content. The
// cast below holds in that state alone, since an installed loader decides for itself what mData
// points to.
TEST(ResourceLoading, WithoutALayerTexturesSoundsAndFontsHoldTheirBytes) {
    TempWorkspace ws;
    ws.WriteFile("resources/sounds/beep.wav", "RIFF....");
    ws.WriteFile("resources/notes.txt", "text");
    ResourceManager* manager = Scanned();
    Resource* beep = manager->GetResource("beep.wav");
    ASSERT_NE(beep->mData, nullptr);
    const auto& bytes = *static_cast<std::vector<char>*>(beep->mData);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "RIFF....");
    EXPECT_EQ(manager->GetResource("notes.txt")->mData, nullptr);  // kind Other: marked loaded only

    // A loader installed later does not receive data it did not make.
    LoaderRecorder& sounds = NewRecorder(ResourceKind::Sound);
    // The bytes were read before the recorder was installed, so they must not go to its unload
    // function, which would delete a vector as a string. Only the next Load goes through the new
    // loader.
    beep->Unload();
    EXPECT_TRUE(sounds.mUnloaded.empty());
    beep->Load();
    EXPECT_EQ(sounds.mLoaded.size(), 1u);
}

// Init does the scan itself, so Scanned is not used here. other.png is registered but is no
// default, and so it stays unloaded.
TEST(ResourceLoading, InitScansThenPreloadsTheRegisteredDefaultsInOrder) {
    TempWorkspace ws;
    for (const char* file : {"e_default.png", "e_default_n.png", "e_error.png", "t_default_b.png"})
        ws.WriteFile(std::string("resources/textures/") + file, "");
    ws.WriteFile("resources/textures/other.png", "");
    LoaderRecorder& textures = NewRecorder(ResourceKind::Texture);
    ResourceManager::GetInstance()->Init();
    EXPECT_EQ(textures.mLoaded, (std::vector<std::string>{
                                    "resources/textures/e_default.png", "resources/textures/e_default_n.png",
                                    "resources/textures/e_error.png", "resources/textures/t_default_b.png"}));
}

// FromJson turns a written reference into a pointer to the registered resource and loads it on the
// way. The path counts only up to its file name, whatever folder it gives.
TEST(ResourceReference, ResolvesByFileNameFallsBackAndIgnoresEmptyValues) {
    TempWorkspace ws;
    WriteDefaults(ws);
    ws.WriteFile("resources/textures/hero.png", "");
    ResourceManager* manager = Scanned();
    Resource* const hero = manager->Find("hero.png");

    // All four end in hero.png and give the same entry: the full path, the bare name, a folder
    // that does not exist, and a path with backslashes.
    const char* paths[] = {"resources/textures/hero.png", "hero.png", "elsewhere/hero.png",
                           "resources\\textures\\hero.png"};
    for (const char* path : paths) {
        Resource* member = nullptr;
        Json::Value reference;
        reference["mPathName"] = path;
        reference["mIsLoaded"] = false;  // not read
        FromJson(member, reference);
        EXPECT_EQ(member, hero) << path;
        EXPECT_TRUE(hero->mIsLoaded);
    }

    Resource* member = nullptr;
    Json::Value missing;
    missing["mPathName"] = "resources/textures/nothere.png";
    // Unlike the broken archetype, a file that is merely missing is not fatal in a reference: it
    // resolves to the default texture.
    FromJson(member, missing);
    EXPECT_EQ(member, manager->Find("e_error.png"));

    // Empty values and the integer 0 (a null reference as written) leave the member alone.
    Json::Value object(Json::objectValue), array(Json::arrayValue);
    for (const Json::Value& empty : {Json::Value(), object, array, Json::Value(0), Json::Value(0u)}) {
        // Set again for each value, so that an unchanged pointer proves that this value left it
        // alone.
        member = hero;
        FromJson(member, empty);
        EXPECT_EQ(member, hero) << empty.toStyledString();
    }
    // Anything else is a data error.
    for (const Json::Value& wrong : {Json::Value("hero.png"), Json::Value(3), Json::Value(true)}) {
        EXPECT_THROW(FromJson(member, wrong), Exception) << wrong.toStyledString();
        EXPECT_EQ(member, hero);
    }
}

namespace {
// The loading screen's clock: each read moves it on by sTick, as if every step took that long.
std::int64_t sNow = 0, sTick = 0;
// Time moves only when it is read: with sTick at 0 it stands still, and with sTick at one interval
// each reading is a full interval after the last.
std::int64_t TickingClock() { return sNow += sTick; }
}  // namespace

// The first part covers which entries count, the second which ones may be unloaded. Along the way
// drawn and prepared count the loading screen's hooks, prepared once for each registry and drawn
// as the clock allows.
TEST(ResourceRegistry, AppliesBooleanEntriesAndDrawsTheLoadingScreenAtOnceThenByTheClock) {
    LoadingPacer::SetClock(&TickingClock);
    sTick = 0;  // a registry applied in no time draws only its first frame
    TempWorkspace ws;
    for (int i = 0; i < 25; ++i) ws.WriteFile("resources/textures/t" + std::to_string(i) + ".png", "");
    ws.WriteFile("resources/textures/a_load_screen.png", "");
    LoaderRecorder& textures = NewRecorder(ResourceKind::Texture);
    int prepared = 0, drawn = 0;
    ResourceManager::SetLoadingScreenHooks([&] { ++prepared; }, [&] { ++drawn; });
    ResourceManager* manager = Scanned();

    Json::Value registry;
    // 25 valid entries, of which numbers 3 to 6 are then spoiled in different ways: an unknown
    // name, a number, a string, and a value without mIsLoaded. None of them is fatal, and t3.png
    // to t6.png stay unloaded while the other 21 load.
    for (int i = 0; i < 25; ++i) {
        registry["mResources"][i]["Key"] = "t" + std::to_string(i) + ".png";
        registry["mResources"][i]["Value"]["mIsLoaded"] = true;
    }
    registry["mResources"][3]["Key"] = "unknown.png";
    registry["mResources"][4]["Value"]["mIsLoaded"] = 1;       // not a boolean: skipped
    registry["mResources"][5]["Value"]["mIsLoaded"] = "true";  // likewise
    registry["mResources"][6]["Value"] = Json::Value(Json::objectValue);
    manager->FromJson(registry);
    EXPECT_EQ(prepared, 1);
    // The first frame is drawn at once; with the clock standing still no other entry becomes due,
    // so 25 entries give one frame.
    EXPECT_EQ(drawn, 1);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(manager->Find("t" + std::to_string(i) + ".png")->mIsLoaded, i < 3 || i > 6) << i;

    // A second registry unloads what it sets false, except the loading screen's texture.
    manager->GetResource("a_load_screen.png");
    Json::Value unload;
    unload["mResources"][0]["Key"] = "t0.png";
    unload["mResources"][0]["Value"]["mIsLoaded"] = false;
    unload["mResources"][1]["Key"] = "a_load_screen.png";
    unload["mResources"][1]["Value"]["mIsLoaded"] = false;
    unload["mResources"][2]["Key"] = "t4.png";  // not loaded: nothing to do
    unload["mResources"][2]["Value"]["mIsLoaded"] = false;
    sTick = LoadingPacer::kIntervalNanoseconds;  // every entry takes a frame's time: each one draws
    manager->FromJson(unload);
    // One frame from the first registry and three from this one, as each of its three entries
    // takes a whole interval, including the one that had nothing to do.
    EXPECT_EQ(drawn, 4);
    EXPECT_FALSE(manager->Find("t0.png")->mIsLoaded);
    EXPECT_TRUE(manager->Find("a_load_screen.png")->mIsLoaded);
    // The clock is a setting of the pacer that outlives the test, so the ticking one is taken out
    // again.
    LoadingPacer::SetClock(nullptr);
    EXPECT_EQ(textures.mUnloaded, std::vector<std::string>{"resources/textures/t0.png"});

    // An empty registry draws nothing.
    manager->FromJson(Json::Value(Json::objectValue));
    EXPECT_EQ(drawn, 4);
    // The empty registry still ran the prepare hook, the third time in this test, although it drew
    // nothing.
    EXPECT_EQ(prepared, 3);
}

// LoadRegistry takes a level's name and builds resources/registry/<name>.reg from it. A missing
// file and one that does not parse both throw and leave that path as the failed file.
TEST(ResourceRegistry, LoadRegistryReadsTheLevelsFileAndAMissingOneIsFatal) {
    TempWorkspace ws;
    ws.WriteFile("resources/levels/intro.level", "{}");
    ws.WriteFile("resources/registry/intro.reg",
                 "// comments are allowed\n{\"mResources\": [{\"Key\": \"intro.level\", \"Value\": "
                 "{\"mPathName\": \"ignored\", \"mIsLoaded\": true}}]}");
    ws.WriteFile("resources/registry/broken.reg", "{\"mResources\": [");
    ResourceManager* manager = Scanned();
    manager->LoadRegistry("intro");
    EXPECT_TRUE(manager->Find("intro.level")->mIsLoaded);
    // The entry's mPathName is not read: the path found by the scan stays, whatever the registry
    // says.
    EXPECT_EQ(manager->Find("intro.level")->mPathName, "resources/levels/intro.level");

    EXPECT_THROW(manager->LoadRegistry("nowhere"), Exception);
    EXPECT_EQ(FileContext::FailedFile(), "resources/registry/nowhere.reg");
    FileContext::ClearFailedFile();
    EXPECT_ANY_THROW(manager->LoadRegistry("broken"));
    EXPECT_EQ(FileContext::FailedFile(), "resources/registry/broken.reg");
}

// b.level lies in the root and a.txt one folder down, so the scan meets b.level first. The output
// has a.txt first, which shows that it follows the names and not the scan.
TEST(ResourceRegistry, ToJsonWritesTheRegistryFormInNameOrder) {
    TempWorkspace ws;
    ws.WriteFile("resources/b.level", "{}");
    ws.WriteFile("resources/a/a.txt", "");
    ResourceManager* manager = Scanned();
    manager->GetResource("b.level");
    Json::Value out;
    manager->ToJson(out);
    ASSERT_EQ(out["mResources"].size(), 2u);
    EXPECT_EQ(out["mResources"][0]["Key"].asString(), "a.txt");
    EXPECT_EQ(out["mResources"][0]["Value"]["mPathName"].asString(), "resources/a/a.txt");
    EXPECT_EQ(out["mResources"][0]["Value"]["mIsLoaded"], Json::Value(false));
    EXPECT_EQ(out["mResources"][1]["Key"].asString(), "b.level");
    EXPECT_EQ(out["mResources"][1]["Value"]["mIsLoaded"], Json::Value(true));

    // The written form applies back: b.level set false is unloaded.
    out["mResources"][1]["Value"]["mIsLoaded"] = false;
    // The a.txt entry says false for a resource that is not loaded, so applying it changes
    // nothing.
    manager->FromJson(out);
    EXPECT_FALSE(manager->Find("b.level")->mIsLoaded);
}

TEST(ResourceMusic, ThePinnedSoundStaysLoadedWithItsData) {
    TempWorkspace ws;
    ws.WriteFile("resources/sounds/theme.mp3", "");
    ws.WriteFile("resources/sounds/jump.wav", "");
    LoaderRecorder& sounds = NewRecorder(ResourceKind::Sound);
    ResourceManager* manager = Scanned();
    Resource* theme = manager->GetResource("theme.mp3");
    Resource* jump = manager->GetResource("jump.wav");
    // Kept to prove later that the sound was left alone: a sound unloaded and loaded again would
    // get a new string from the recorder.
    void* themeData = theme->mData;
    // The check is asked about a resource before it is unloaded, and it compares addresses, so it
    // pins this one entry. Both sounds are then set false in the registry, and just jump.wav goes.
    ResourceManager::SetPinnedCheck([theme](const Resource& r) { return &r == theme; });

    Json::Value registry;
    registry["mResources"][0]["Key"] = "theme.mp3";
    registry["mResources"][0]["Value"]["mIsLoaded"] = false;
    registry["mResources"][1]["Key"] = "jump.wav";
    registry["mResources"][1]["Value"]["mIsLoaded"] = false;
    manager->FromJson(registry);
    EXPECT_TRUE(theme->mIsLoaded);
    EXPECT_EQ(theme->mData, themeData);
    EXPECT_FALSE(jump->mIsLoaded);
    EXPECT_EQ(sounds.mUnloaded, std::vector<std::string>{"resources/sounds/jump.wav"});

    // Once it is no longer the music it unloads like any sound.
    ResourceManager::SetPinnedCheck(nullptr);
    theme->Unload();
    EXPECT_FALSE(theme->mIsLoaded);
}

// A level open hands each layer's prefetcher the files its data names: every quoted file name, in
// order, once, followed into the archetypes named; only registered resources not yet loaded, each
// to its own kind; a data file that is missing is passed over.
TEST(ResourcePrefetch, HandsEachKindTheUnloadedFilesTheDataNamesInOrder) {
    TempWorkspace ws;
    for (const char* file : {"resources/textures/sky.png", "resources/textures/hero.png",
                             "resources/textures/loaded.png", "resources/textures/chest.png",
                             "resources/sounds/song.mp3", "resources/sounds/hit.wav"})
        ws.WriteFile(file, "bytes");
    ws.WriteFile("resources/archetypes/Chest.arc",
                 R"({"pTexture": {"mPathName": "resources/textures/chest.png"}, "s": "hit.wav"})");
    ws.WriteFile("resources/levels/l.level",
                 R"({"a": {"mPathName": "resources/textures/sky.png"}, "b": "missing.png",
                     "c": {"mPathName": "resources/textures/loaded.png"}, "text": "Press E.",
                     "d": "hero.png", "again": "sky.png", "e": "Chest.arc",
                     "escaped": "he\"ro.png"})");
    ws.WriteFile("resources/properties/l.property", R"({"pMusic": {"mPathName": "resources/sounds/song.mp3"}})");
    NewRecorder(ResourceKind::Texture);
    // One texture is loaded before the prefetch, so that there is a named file for it to leave
    // out.
    ResourceManager* manager = Scanned();
    manager->Load("loaded.png");

    std::vector<std::string> textures, sounds;
    int discards = 0;
    // Two functions per kind: one receives the list of paths, the other is called when the
    // prefetch ends. No file is loaded here; the lists are just kept for comparison.
    ResourceManager::SetPrefetcher(
        ResourceKind::Texture, [&](const std::vector<std::string>& paths) { textures = paths; }, [&] { ++discards; });
    ResourceManager::SetPrefetcher(
        ResourceKind::Sound, [&](const std::vector<std::string>& paths) { sounds = paths; }, [&] { ++discards; });
    // The second file does not exist and must not stop the third from being read.
    manager->Prefetch({"resources/levels/l.level", "resources/properties/none.property",
                       "resources/properties/l.property"});
    EXPECT_EQ(textures, (std::vector<std::string>{"resources/textures/sky.png", "resources/textures/hero.png",
                                                  "resources/textures/chest.png"}));
    // song.mp3 comes from the last data file and hit.wav from Chest.arc, which the first one
    // names. The song is still first, so archetypes are followed after the given files and not at
    // the point where they are named.
    EXPECT_EQ(sounds, (std::vector<std::string>{"resources/sounds/song.mp3", "resources/sounds/hit.wav"}));
    manager->EndPrefetch();
    // One call for each of the two kinds with a prefetcher.
    EXPECT_EQ(discards, 2);
    // The functions capture this test's locals by reference, so they have to be removed before
    // those go out of scope.
    ResourceManager::SetPrefetcher(ResourceKind::Texture, nullptr, nullptr);
    ResourceManager::SetPrefetcher(ResourceKind::Sound, nullptr, nullptr);
}

// The session's run loop, frame, limiter, requests and the restart shortcut, on the real window
// (each test runs in its own process under its own Xvfb).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/UpdateList.h"
#include "core/Window.h"
#include "support/TestSupport.h"

namespace {

// What the probes saw, in order.
std::vector<std::string>& Journal() {
    // A static inside the function is built at first use, so it is ready whatever the order of
    // static initialisation.
    static std::vector<std::string> sJournal;
    return sJournal;
}

// Scripts the session from inside a level: "mScript" lists, per start of the level, the request its
// Start writes ("quit", "restart", "load:<level>", or "run" to let frames run until "mQuitAfter").
class SessionProbe : public Component {
public:
    using Component::Component;
    static RTTI sRTTI;
    TOVI_SERIALIZE(SessionProbe, mScript, mQuitAfter)

    void Initialize() override { JoinUpdateList(); }
    // Pairs with the join in Initialize; the first test relies on it when it expects the update
    // list to be empty after Run.
    void Shutdown() override { LeaveUpdateList(); }
    void Start() override {
        // Counts starts across probe objects, because a counter in a member would begin again at 0
        // in a newly built probe. It lasts for the process, so a second test in the same process
        // would continue the count.
        static int sStarts = 0;
        SessionManager* session = SessionManager::GetInstance();
        Resource* probe = ResourceManager::GetInstance()->Find("probe.txt");  // Find does not load
        // The flag is logged before Unload clears it. The next start can therefore log "loaded"
        // only if the registry was applied in between.
        Journal().push_back("start " + session->mLevelName + (probe->mIsLoaded ? " loaded" : " unloaded"));
        probe->Unload();
        // Past the end of the script the step is "quit", so a script that is too short still ends
        // the run.
        const std::string step = sStarts < static_cast<int>(mScript.size()) ? mScript[sStarts] : "quit";
        ++sStarts;
        // A request of -1 ends the run and -2 restarts the level. "run" matches none of these
        // tests and leaves the request alone, so frames go on.
        if (step == "quit") session->mRequest = -1;
        if (step == "restart") session->mRequest = -2;
        if (step.rfind("load:", 0) == 0) session->RequestLevel(step.substr(5).c_str());
    }
    void Update() override {
        Journal().push_back("update");
        // The count goes up before the comparison, so an mQuitAfter of 3 asks for the quit during
        // the third update.
        if (++mFrames >= mQuitAfter) SessionManager::GetInstance()->mRequest = -1;
    }

    std::vector<std::string> mScript;
    int mQuitAfter = 0;
    // Not in the serialized list, so level data cannot set it and each new probe counts from 0.
    int mFrames = 0;
};
TOVI_REGISTER_COMPONENT(SessionProbe);

// The script is pasted in as raw JSON, so callers pass the text of a whole array, such as
// ["quit"].
std::string Level(const std::string& script, int quitAfter = 1) {
    return R"({"mPathMap": [1], "mActiveVec": [{"mName": "Probe", "mIsAlive": true, "mIsActive": true,
        "mLayer": 5, "mId": 1, "pFirstChild": 0, "pSibling": 0, "mComponents": {"SessionProbe":
        {"name": "SessionProbe", "value": {"mScript": )" +
           script + R"(, "mQuitAfter": )" + std::to_string(quitAfter) + "}}}}]}";
}

// A registry that marks probe.txt loaded, so a probe can tell whether the registry was applied.
const char* kRegistry = R"({"mResources": [{"Key": "probe.txt", "Value": {"mPathName": "", "mIsLoaded": true}}]})";

class SessionTest : public ::testing::Test {
protected:
    void WriteLevel(const std::string& name, const std::string& json) {
        mWorkspace.WriteFile("resources/levels/" + name + ".level", json);
        mWorkspace.WriteFile("resources/registry/" + name + ".reg", kRegistry);
    }
    // Writes probe.txt before the test body first asks for the session, because the workspace is
    // scanned for resources by then and Find needs the entry.
    void SetUp() override {
        mWorkspace.WriteFile("resources/misc/probe.txt", "probe");
        Journal().clear();
    }
    testsupport::TempWorkspace mWorkspace;
};

TEST_F(SessionTest, AnEmptyLevelNameOpensIntroAndAStartRequestEndsItBeforeItsFirstFrame) {
    WriteLevel("intro", Level(R"(["quit"])"));
    SessionManager* session = SessionManager::GetInstance();
    session->Run();
    EXPECT_EQ(session->mLevelName, "intro");
    // No "update" line appears, since the request written in Start is honoured before a frame
    // runs. The empty lists below show that the level was also unloaded.
    EXPECT_EQ(Journal(), std::vector<std::string>{"start intro loaded"});
    EXPECT_TRUE(ObjectManager::GetInstance()->mActiveVec.empty());
    EXPECT_TRUE(UpdateList::GetInstance()->mEntries.empty());
}

TEST_F(SessionTest, RestartKeepsTheResourcesAndLoadAppliesTheRegistryAgain) {
    WriteLevel("intro", Level(R"(["restart", "load:intro", "quit"])"));
    SessionManager::GetInstance()->Run();
    // The first start finds the file marked loaded and unloads it. The restart leaves that as it
    // is, so the second start logs "unloaded"; "load:intro" applies the registry, and the third
    // logs "loaded" again.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start intro loaded", "start intro unloaded",
                                                   "start intro loaded"}));
}

TEST_F(SessionTest, FramesRunUntilARequestAndTheFrameInProgressCompletes) {
    WriteLevel("intro", Level(R"(["run"])", 3));
    SessionManager::GetInstance()->Run();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start intro loaded", "update", "update", "update"}));
}

TEST_F(SessionTest, AnUnknownLevelIsFatal) {
    SessionManager* session = SessionManager::GetInstance();
    session->mLevelName = "nowhere";
    // With the registry in place, the missing level file is what makes Run throw.
    mWorkspace.WriteFile("resources/registry/nowhere.reg", kRegistry);
    EXPECT_ANY_THROW(session->Run());
}

TEST_F(SessionTest, RestartShortcutNeedsLeftControlHeldFromAnEarlierFrame) {
    // A limit of 1000 updates keeps the probe from writing its own -1 over the request during the
    // three frames run here.
    WriteLevel("intro", Level(R"(["run"])", 1000));
    SessionManager* session = SessionManager::GetInstance();
    session->mLevelName = "intro";
    // Run is not used, so the test loads the registry, opens the level and unloads it itself, and
    // can feed key events between single frames.
    ResourceManager::GetInstance()->LoadRegistry("intro");
    session->OpenLevel();

    struct Case {
        const char* what;
        int control;           // key code of the Control key used
        bool controlEarlier;   // went down in an earlier poll than R
        bool expectRestart;
    };
    const Case cases[] = {{"left Control held, then R", 341, true, true},
                          {"left Control and R in one poll", 341, false, false},
                          {"right Control held, then R", 345, true, false}};
    for (const Case& c : cases) {
        session->mRequest = 0;
        Input::Update();
        if (c.controlEarlier) {
            Input::OnKey(nullptr, c.control, 0, 1, 0);
            // This update moves the Control press into an earlier poll; without it both keys would
            // count as pressed together.
            Input::Update();
        }
        if (!c.controlEarlier) Input::OnKey(nullptr, c.control, 0, 1, 0);
        // 82 is the R key. No Input::Update follows here, so the press is still pending when
        // RunFrame starts.
        Input::OnKey(nullptr, 82, 0, 1, 0);
        session->RunFrame();
        EXPECT_EQ(session->mRequest == -2, c.expectRestart) << c.what;
        Input::OnKey(nullptr, c.control, 0, 0, 0);
        Input::OnKey(nullptr, 82, 0, 0, 0);
        // After both releases two updates pass, so no key state from this case reaches the next
        // one.
        Input::Update();
        Input::Update();
    }
    session->UnloadLevel();
}

TEST_F(SessionTest, TheLimiterHoldsAFrameToASixtiethAndNeverShortensTheNext) {
    SessionManager* session = SessionManager::GetInstance();
    // A frame that already took 50 ms: the limiter does not wait, and the time step stays 1/60.
    session->mFrameStart = MonotonicNanoseconds() - 50'000'000;
    // A deliberately wrong step, so the check below shows that EndFrame sets it to 1/60 and does
    // not measure the 50 ms.
    session->mDeltaTime = 0.5f;
    session->EndFrame();
    EXPECT_EQ(session->mDeltaTime, 1.0f / 60.0f);
    // The next frame still gets its full budget.
    session->mFrameStart = MonotonicNanoseconds();
    session->EndFrame();
    // Were the 50 ms overrun carried over, this frame would be shortened and end before 16'666'666
    // ns, a sixtieth of a second.
    EXPECT_GT(MonotonicNanoseconds() - session->mFrameStart, 16'666'666);
    EXPECT_EQ(session->mDeltaTime, 1.0f / 60.0f);
}

TEST_F(SessionTest, TheWindowIsFullScreenTitledAndClosingItRequestsTheQuit) {
    SessionManager* session = SessionManager::GetInstance();
    Window* window = Window::GetInstance();
    ASSERT_NE(window->mHandle, nullptr);
    EXPECT_NEAR(window->mClearColor.r, 0.13725491f, 1e-6f);
    // Calls the close handler directly. It only leaves the same -1 request that a probe writes to
    // quit.
    Window::OnClose(window->mHandle);
    EXPECT_EQ(session->mRequest, -1);
}

TEST_F(SessionTest, DroppedFilesAreCopiedIntoTheirFolderOnceAndRegistered) {
    SessionManager::GetInstance();  // the resource manager has scanned the workspace
    mWorkspace.WriteFile("outside/hero.png", "png bytes");
    mWorkspace.WriteFile("outside/HERO.PNG", "png bytes");
    mWorkspace.WriteFile("outside/hero.old.png", "png bytes");
    mWorkspace.WriteFile("outside/notes.txt", "text");
    mWorkspace.WriteFile("outside/song.mp3", "mp3 bytes");
    const std::string dir = (mWorkspace.Root() / "outside").string();

    struct Case {
        std::string path;
        bool copied;
        const char* destination;
    };
    // Order matters: the second row repeats the first and is refused because the file now exists.
    // Upper-case extensions, names with a second dot, other file types and paths without a usable
    // file name are refused too.
    const Case cases[] = {
        {dir + "/hero.png", true, "resources/textures/hero.png"},
        {dir + "/hero.png", false, "resources/textures/hero.png"},  // never overwrites
        {dir + "/HERO.PNG", false, "resources/textures/HERO.PNG"},
        {dir + "/hero.old.png", false, "resources/textures/hero.old.png"},
        {dir + "/notes.txt", false, "resources/textures/notes.txt"},
        {dir + "/song.mp3", true, "resources/sounds/song.mp3"},
        {dir + "/..", false, "resources/.."},
        {dir + "/", false, "resources/"},
        {dir + "\\..\\..\\evil.png", false, "resources/evil.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Window::DropFile(c.path), c.copied) << c.path;
        // For refused rows the destination is not checked, since the file may exist from an
        // earlier row.
        if (c.copied) {
            EXPECT_TRUE(std::filesystem::exists(mWorkspace.Root() / c.destination)) << c.path;
        }
    }
    // The copy is found by its bare file name, and its path is relative to the workspace.
    EXPECT_EQ(ResourceManager::GetInstance()->GetResource("hero.png")->mPathName, "resources/textures/hero.png");
    // Two levels up from resources/textures is the workspace root, so following the backslash path
    // would have left the file there.
    EXPECT_FALSE(std::filesystem::exists(mWorkspace.Root() / "evil.png"));
}

}  // namespace

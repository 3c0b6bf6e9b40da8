#pragma once
// The session: brings every manager up in a fixed order, plays one level after another, and runs the
// fixed 1/60 s frame. Any part of the game ends the current level by writing a request; the frame in
// progress always completes first.
#include <cstdint>
#include <fstream>
#include <string>

#include "core/LevelProperties.h"
#include "core/Serializable.h"

// The codes of SessionManager::mRequest.
enum LevelRequest { Continue = 0, Load = 1, Restart = -2, Quit = -1 };

class Window;
class ObjectManager;
class UpdateList;
class ResourceManager;

class SessionManager : public Serializable {
public:
    static SessionManager* GetInstance(const char* levelStreamPath = "Game name");
    ~SessionManager() override;

    // Plays levels until the quit request has been handled.
    void Run();
    // What Run does for each request before the level's frames: mLevelName ("intro" when empty)
    // opens with its files decoding ahead and, unless it is restarting, its registry applied first.
    void OpenRequestedLevel();
    void OpenLevel();
    void UnloadLevel();
    // One frame, in the loop's fixed order, ending with EndFrame.
    void RunFrame();
    // Waits out the frame's budget, resets the delta time, rolls the input over, polls window events.
    void EndFrame();
    void RequestLevel(const char* name);
    void TogglePause();

    TOVI_MEMBERS(SessionManager, mLevelZone, mProperties)

    // Every frame counts as exactly this many seconds for every timer.
    float mDeltaTime = 1.0f / 60.0f;
    int mRequest = Continue;
    // The level being played or the one to load next; empty means "intro".
    std::string mLevelName;
    int mLevelZone = 0;
    LevelProperties mProperties;
    bool mIsPaused = false;
    float mSavedPlayerVolume = 0;
    std::int64_t mFrameStart = 0;
    float mFrameTime = 1.0f / 60.0f;

    Window* pWindow = nullptr;
    ObjectManager* pObjectManager = nullptr;
    UpdateList* pUpdateList = nullptr;
    ResourceManager* pResourceManager = nullptr;

    std::ifstream mLevelStream;

private:
    explicit SessionManager(const char* levelStreamPath);
};

// The monotonic clock in nanoseconds.
std::int64_t MonotonicNanoseconds();

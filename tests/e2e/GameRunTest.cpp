// The real program, started the way a player starts it: from its output folder, full screen, closed
// through its window.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "GameProcess.h"

namespace {

using namespace std::chrono_literals;

TEST(GameRun, ABrokenLevelEndsTheProgramWithOneLineNamingTheFile) {
    e2e::GameProcess game;
    std::ofstream(game.Folder() / "resources/levels/intro.level") << "{ \"mActiveVec\": [ { \"mName\": ";
    game.Start();
    ASSERT_TRUE(game.WaitForExit(60s));
    EXPECT_NE(game.ExitCode(), 0);
    const std::string err = game.Stderr();
    EXPECT_NE(err.find("resources/levels/intro.level"), std::string::npos) << err;
    // The message itself is one line (other libraries may print their own lines before it).
    const std::size_t at = err.find("Tovi: ");
    ASSERT_NE(at, std::string::npos) << err;
    EXPECT_EQ(err.find('\n', at), err.size() - 1) << err;
}

TEST(GameRun, TheGameOpensItsWindowShowsTheIntroAndQuitsCleanlyWhenClosed) {
    e2e::GameProcess game;
    game.Start();
    const unsigned long window = e2e::WaitForWindow("Tovi", 60s);
    ASSERT_NE(window, 0u) << game.Stderr();
    // A few frames, then a screenshot taken from outside the program.
    std::this_thread::sleep_for(1500ms);
    const std::string shot = (game.Folder().parent_path() / "shot.png").string();
    const std::string command = "import -window root " + shot + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    // Not black: at least the clear colour (35, 35, 35) fills the window.
    long sum = 0;
    for (int i = 0; i < w * h * 3; i += 3 * 97) sum += pixels[i] + pixels[i + 1] + pixels[i + 2];
    stbi_image_free(pixels);
    EXPECT_GT(sum, 0);

    ASSERT_TRUE(e2e::SendClose(window));
    ASSERT_TRUE(game.WaitForExit(10s)) << "the game did not quit after its window was closed";
    EXPECT_EQ(game.ExitCode(), 0) << game.Stderr();
}

}  // namespace

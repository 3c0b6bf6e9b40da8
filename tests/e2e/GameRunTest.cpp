// The real program, started the way a player starts it: from its output folder, full screen, closed
// through its window.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"

namespace {

using namespace std::chrono_literals;

// A screenshot read as 8-bit RGB, rows from the top.
struct Screenshot {
    explicit Screenshot(const std::string& path) {
        int channels = 0;
        pPixels = stbi_load(path.c_str(), &mWidth, &mHeight, &channels, 3);
    }
    ~Screenshot() { stbi_image_free(pPixels); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;
    bool Loaded() const { return pPixels != nullptr; }
    const unsigned char* At(int x, int y) const {
        return pPixels + (static_cast<std::size_t>(y) * mWidth + x) * 3;
    }

    unsigned char* pPixels = nullptr;
    int mWidth = 0;
    int mHeight = 0;
};

struct Rgb {
    double r = 0, g = 0, b = 0;
    double Sum() const { return r + g + b; }
};

// Screen pixels of the intro's camera: 128 a world unit, the world origin at the centre, y up.
constexpr int PixelX(double worldX) { return static_cast<int>(960 + 128 * worldX); }
constexpr int PixelY(double worldY) { return static_cast<int>(540 - 128 * worldY); }

// The mean colour of a w x h box whose top-left pixel is (x, y).
Rgb Mean(const Screenshot& s, int x, int y, int w, int h) {
    Rgb sum;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            const unsigned char* p = s.At(i, j);
            sum.r += p[0];
            sum.g += p[1];
            sum.b += p[2];
        }
    const double n = static_cast<double>(w) * h;
    return {sum.r / n, sum.g / n, sum.b / n};
}

std::string Describe(const char* what, const Rgb& c) {
    std::ostringstream out;
    out << what << ": mean colour (" << static_cast<int>(c.r) << ", " << static_cast<int>(c.g) << ", "
        << static_cast<int>(c.b) << ")";
    return out.str();
}

// What the intro level shows wherever the falling bodies are not (they drop at x -1, 0.1, 1.5, 3 and
// 6.2). Each sample is a box mean judged by which channel leads, so that small changes of the art or
// the lights do not matter. Empty when every check holds.
std::vector<std::string> IntroFailures(const Screenshot& s) {
    std::vector<std::string> failures;
    const auto check = [&failures](bool ok, const char* what, const Rgb& c) {
        if (!ok) failures.push_back(Describe(what, c));
    };
    // The sky near the top edge, between two falling bodies.
    const Rgb sky = Mean(s, PixelX(2.05), 10, 40, 20);
    check(sky.b > 150 && sky.b > sky.r + 60 && sky.b > sky.g + 20, "the sky near the top is not blue", sky);
    // The tile map: grass along the ground's top, dirt below it, a stone pillar of the shrine.
    const Rgb grass = Mean(s, PixelX(-0.8), PixelY(-2.55), 100, 16);
    check(grass.g > grass.r + 15 && grass.g > grass.b + 15, "the ground's grass top is not green", grass);
    const Rgb dirt = Mean(s, PixelX(-0.8), PixelY(-3.8), 200, 30);
    check(dirt.r > dirt.g && dirt.g > dirt.b && dirt.r > dirt.b + 15 && dirt.Sum() > 60,
          "the ground is not brown", dirt);
    const Rgb stone = Mean(s, PixelX(3.8), PixelY(-1.4), 40, 80);
    check(std::fabs(stone.r - stone.g) < 30 && std::fabs(stone.g - stone.b) < 30 && stone.Sum() > 150,
          "the shrine's pillar is not grey stone", stone);
    // The lamp's spot light: the hills beside the lamp are far brighter than the hills out of every
    // light's reach.
    const Rgb lit = Mean(s, PixelX(-6.7), PixelY(-0.95), 60, 60);
    const Rgb unlit = Mean(s, PixelX(-2.0), PixelY(-1.25), 40, 40);
    check(lit.Sum() > 400, "the hills under the lamp's light are not lit", lit);
    check(lit.Sum() > 1.6 * unlit.Sum(), "the hills far from the lights are as bright as under the lamp",
          unlit);
    // The title's dark letters over the sky.
    int ink = 0;
    for (int y = 55; y < 125; ++y)
        for (int x = 60; x < 660; ++x) {
            const unsigned char* p = s.At(x, y);
            if (p[0] + p[1] + p[2] < 200) ++ink;
        }
    if (ink < 500)
        failures.push_back("the title shows " + std::to_string(ink) + " dark pixels, fewer than 500");
    // More than the clear colour: neither the window's (35, 35, 35) nor black covers much of it.
    long cleared = 0, samples = 0;
    for (int y = 0; y < s.mHeight; y += 7)
        for (int x = 0; x < s.mWidth; x += 7, ++samples) {
            const unsigned char* p = s.At(x, y);
            if ((p[0] == 35 && p[1] == 35 && p[2] == 35) || (p[0] == 0 && p[1] == 0 && p[2] == 0)) ++cleared;
        }
    if (cleared * 100 > samples)
        failures.push_back(std::to_string(cleared) + " of " + std::to_string(samples) +
                           " sampled pixels show only the clear colour");
    return failures;
}

// The main menu's column on the right: a button plate and the panel between two entries. Empty when
// both show.
std::vector<std::string> MenuFailures(const Screenshot& s) {
    std::vector<std::string> failures;
    // The "New game" plate, left of its label: the plates' blue.
    const Rgb plate = Mean(s, 1560, 220, 20, 10);
    if (!(plate.b > plate.r + 30 && plate.b > plate.g + 20 && plate.Sum() > 150))
        failures.push_back(Describe("the \"New game\" button's plate is not blue", plate));
    // The panel below the last slider: dark blue.
    const Rgb panel = Mean(s, 1530, 880, 40, 20);
    if (!(panel.b > panel.r + 15 && panel.Sum() < 250))
        failures.push_back(Describe("the menu's panel is not dark blue", panel));
    return failures;
}

// Runs an xdotool command on the test's X server.
void XdoTool(const std::string& command) {
    ASSERT_EQ(std::system(("xdotool " + command + " >/dev/null 2>&1").c_str()), 0) << command;
}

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
    // Screenshots taken from outside the program until the intro shows: a slow machine (or the
    // sanitizer build) may still be loading when the window appears.
    const std::string shot = (game.Folder().parent_path() / "shot.png").string();
    const std::string command = "import -window root " + shot + " 2>/dev/null";
    std::vector<std::string> failures{"no screenshot taken"};
    const auto end = std::chrono::steady_clock::now() + 30s;
    do {
        std::this_thread::sleep_for(500ms);
        ASSERT_EQ(std::system(command.c_str()), 0);
        const Screenshot picture(shot);
        ASSERT_TRUE(picture.Loaded());
        ASSERT_EQ(picture.mWidth, 1920);
        ASSERT_EQ(picture.mHeight, 1080);
        failures = IntroFailures(picture);
    } while (!failures.empty() && std::chrono::steady_clock::now() < end);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;

    ASSERT_TRUE(e2e::SendClose(window));
    ASSERT_TRUE(game.WaitForExit(10s)) << "the game did not quit after its window was closed";
    EXPECT_EQ(game.ExitCode(), 0) << game.Stderr();
}

TEST(GameRun, TheMainMenuShowsOverTheIntroAndItsExitButtonQuitsCleanly) {
    e2e::GameProcess game;
    game.Start();
    const unsigned long window = e2e::WaitForWindow("Tovi", 60s);
    ASSERT_NE(window, 0u) << game.Stderr();
    const std::string shot = (game.Folder().parent_path() / "shot.png").string();
    const std::string command = "import -window root " + shot + " 2>/dev/null";
    std::vector<std::string> failures{"no screenshot taken"};
    const auto end = std::chrono::steady_clock::now() + 30s;
    do {
        std::this_thread::sleep_for(500ms);
        ASSERT_EQ(std::system(command.c_str()), 0);
        const Screenshot picture(shot);
        ASSERT_TRUE(picture.Loaded());
        failures = IntroFailures(picture);
        const std::vector<std::string> menu = MenuFailures(picture);
        failures.insert(failures.end(), menu.begin(), menu.end());
    } while (!failures.empty() && std::chrono::steady_clock::now() < end);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;

    // The mouse onto "Exit" (the bottom of the column), then a click: the game ends by itself.
    XdoTool("mousemove 1712 949");
    std::this_thread::sleep_for(300ms);
    XdoTool("mousemove 1714 950");
    std::this_thread::sleep_for(300ms);
    XdoTool("mousedown 1");
    std::this_thread::sleep_for(200ms);
    XdoTool("mouseup 1");
    ASSERT_TRUE(game.WaitForExit(10s)) << "the game did not quit through its \"Exit\" button";
    EXPECT_EQ(game.ExitCode(), 0) << game.Stderr();
}

}  // namespace

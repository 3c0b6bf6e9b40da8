// The laser worm and its beam through the session: what it detects, its cycle, the beam's growth and
// stop, its picture (strip third, length, caps), and everything back in place after the cooldown.
#include <glad/gl.h>
#include <stb_image_write.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "EnemyFixture.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "game/enemies/Beam.h"
#include "game/enemies/LaserW.h"
#include "graphics/Animator.h"
#include "graphics/GraphicsManager.h"

using namespace enemytest;

namespace {

using Rgb = std::array<int, 3>;
// Indexed by y / 32, so each 32 px band of the body picture has one flat colour and a single
// sampled pixel tells which third is drawn.
const Rgb kThirds[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};         // rows of the body, top first
// None of these colours occurs in kThirds, so a sampled cap pixel cannot be mistaken for the body.
const Rgb kColumns[3] = {{255, 255, 0}, {255, 0, 255}, {0, 255, 255}};  // columns of the caps

// Calls color once per pixel, with y = 0 as the top row, and writes an opaque RGBA file over
// whatever is at path. The ASSERT leaves only this function: a failed write marks the test as
// failed, but the caller runs on.
void WritePng(const std::filesystem::path& path, int width, int height,
              const std::function<Rgb(int, int)>& color) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Four bytes per pixel, rows without padding: in a 128 px wide picture, pixel (1, 1)
            // starts at byte (128 + 1) * 4 = 516. The stride of width * 4 handed to stb below
            // relies on this layout.
            const Rgb c = color(x, y);
            unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<unsigned char>(c[0]);
            p[1] = static_cast<unsigned char>(c[1]);
            p[2] = static_cast<unsigned char>(c[2]);
            p[3] = 255;
        }
    // stbi_write_png creates no directories, so the folder has to exist first.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_NE(stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), width * 4), 0) << path;
}

// Only the patrol range varies between callers. The attack's one second and the cooldown's half
// second decide the frame limits the tests below wait with, so change them together.
std::string LaserStates(int range) {
    return Machine({PlainState("LaserPatrol", R"({"Range": )" + std::to_string(range) + "}"),
                    PlainState("LaserPreAttack", R"({"dummy": 0})"),
                    PlainState("LaserAttack", R"({"mTimer": 1, "mOffset": 1})"),
                    PlainState("LaserCooldown", R"({"mTimer": 0.5})")},
                   "LaserPatrol");
}

// The worm at (0, 1) facing right (mFlipX), its shape in group 1, which the beam's ray passes.
std::string LaserWorm() {
    return Object("LaserWorm", 1,
                  At(0, 1) + "," + Shapes(Box(1, 0, 0, 0.8f, 0.5f)) + "," +
                      Comp("Animator", R"({"mColumns": 1})") + "," +
                      Comp("Sprite", R"({"mIsVisible": true, "mFlipX": true})") + "," +
                      Comp("LaserW", R"({"LaserBehavior": )" + LaserStates(5) + R"(, "LaserSpeed": 10})"));
}

// Puts flat-coloured pictures in place of the beam's textures, so that the tests can tell from a
// pixel's colour which frame of the body or of a cap is on screen.
class LaserWormTest : public EnemyTest {
protected:
    // The textures go into the workspace before a test opens its level, so the beam finds them
    // when it is created.
    void SetUp() override {
        EnemyTest::SetUp();
        const std::filesystem::path textures = mWorkspace->Resources() / "textures";
        // The body: 128 px wide (one world unit per texture width), three frames of 32 px stacked.
        WritePng(textures / "LASER mitad en vertical con espaciado coloreado.png", 128, 96,
                 [](int, int y) { return kThirds[y / 32]; });
        for (const char* cap : {"LASER COMIENZO coloreado.png", "LASER FINAL pintado.png"})
            WritePng(textures / cap, 96, 32, [](int x, int) { return kColumns[x / 32]; });
    }
    // Needs an open level that holds the worm, since the result of Find is used unchecked. Fetch
    // it again after opening another level.
    LaserW* Worm() { return Find("LaserWorm")->GetComponent<LaserW>(); }
    void Put(const std::string& name, float x, float y) {
        Find(name)->GetComponent<Transform>()->mPosition = {x, y};
    }
};

TEST_F(LaserWormTest, WhatTheWormDetects) {
    struct Row {
        const char* what;
        float x, y;
        bool wall;
        bool detected;
    };
    // Each negative row should fail for one reason. The player at (1.5, 3) is 2.5 units away, well
    // within the range of 5, but 2 up for 1.5 across is about 53 degrees. The wall at x 2.5 is 0.3
    // wide and stands between the worm and a player at 4 who is otherwise detected.
    const Row rows[] = {{"in range in front", 4, 1, false, true},
                        {"exactly at the range", 5, 1, false, true},
                        {"out of range", 5.5f, 1, false, false},
                        {"behind a wall", 4, 1, true, false},
                        {"over 45 degrees above", 1.5f, 3, false, false},
                        {"behind the worm", -3, 1, false, false},
                        {"on the worm (no direction, no ray)", 0, 1, false, false}};
    // Rows without a wall still get one, moved away to x 100, so every level holds the same
    // objects and only positions differ.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        WriteLevel("laser" + std::to_string(i), LaserWorm() + "," + Player(rows[i].x, rows[i].y) + "," +
                                                    Wall("Wall", rows[i].wall ? 2.5f : 100, 1, 0.3f, 3));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // A newly opened level per row keeps a detection in one row from carrying over into the
        // next.
        OpenLevel("laser" + std::to_string(i));
        Frame(3);
        EXPECT_EQ(Current(Worm()->LaserBehavior) == "LaserPreAttack", rows[i].detected) << rows[i].what;
    }
}

// Follows one full cycle in order: swelling, firing, the stopped beam's length and picture, then
// the cooldown that restores the worm. Each stage starts from the state the previous one left, so
// the steps cannot be reordered.
TEST_F(LaserWormTest, TheCycleSwellsFiresABeamThatStopsNearAWallAndPutsEverythingBack) {
    Open(LaserWorm() + "," + Player(4, 1) + "," + Wall("Wall", 6, 1, 1, 3) + "," +
         Object("Camera", 4, At(3, 1) + "," + Comp("Camera", R"({"mOrder": 0})")));
    LaserW* worm = Worm();
    Transform* wormTransform = worm->pOwner->GetComponent<Transform>();
    Frame(2);
    ASSERT_EQ(Current(worm->LaserBehavior), "LaserPreAttack");
    // The worm stood at x 0 with size 1, so before the attack it has moved half a unit forward and
    // grown by a fifth. The end of the test checks that both are undone.
    EXPECT_FLOAT_EQ(wormTransform->mPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(wormTransform->mSize.x, 1.2f);
    Put("Player", 4, 5);  // out of the beam's way: it grows to the wall
    ASSERT_TRUE(RunUntil([&] { return Current(worm->LaserBehavior) == "LaserAttack"; }, 60));

    GameObject* beamObject = Find("LaserBeam");
    ASSERT_NE(beamObject, nullptr);
    Beam* beam = beamObject->GetComponent<Beam>();
    ASSERT_NE(beam, nullptr);
    // Its origin: the swollen worm's x, one "mOffset" ahead, a quarter texture width on.
    EXPECT_NEAR(beam->mOrigin.x, 0.5f + 1 + 0.25f, 1e-5f);
    ASSERT_TRUE(RunUntil([&] { return beam->mStopped; }, 60));
    // The wall is centred at x 6 and 1 wide, which puts its near face at 5.5.
    const float wallFace = 5.5f;
    // The beam stops short of the wall: from its origin at 1.75 the face is 3.75 away, and 0.85 of
    // that is 3.1875, so the beam ends at 4.9375.
    const float length = 0.85f * (wallFace - beam->mOrigin.x);
    EXPECT_NEAR(beamObject->GetComponent<Transform>()->mSize.x, length, 1e-4f);
    Frame(3);
    EXPECT_NEAR(beamObject->GetComponent<Transform>()->mSize.x, length, 1e-4f)
        << "a stopped beam grows no more";

    // The picture: the body shows the third of its frame along its whole length, the caps a column.
    GraphicsManager* graphics = GraphicsManager::GetInstance();
    // Turns a world position into a window pixel: the camera at (3, 1) is the centre (960, 540)
    // and one unit is 128 px, so x 1.75 reads column 800. glReadPixels counts rows from the
    // bottom, so y needs no flipping.
    auto pixel = [](float x, float y) {
        unsigned char c[4] = {};
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(static_cast<int>(960 + (x - 3) * 128), static_cast<int>(540 + (y - 1) * 128), 1, 1,
                     GL_RGBA, GL_UNSIGNED_BYTE, c);
        return Rgb{c[0], c[1], c[2]};
    };
    std::vector<Rgb> bodies;
    const float end = beam->mOrigin.x + length;
    for (int frame = 0; frame < 3; ++frame) {
        // The body goes through its three frames in 18, so 20 are enough to meet the wanted index
        // from any starting point.
        RunUntil([&] { return beam->mFrameIndex == frame; }, 20);
        graphics->Render();
        // At 30 and 70 percent of the length, x is about 2.71 and 3.98, well away from both caps.
        const Rgb body = pixel(beam->mOrigin.x + length * 0.3f, 1);
        EXPECT_EQ(pixel(beam->mOrigin.x + length * 0.7f, 1), body) << "one colour along the strip";
        bodies.push_back(body);
        // This point, about x 5.29, lies past the cap but still before the wall's face at 5.5.
        EXPECT_EQ(pixel(end + 0.35f, 1), (Rgb{0, 0, 0})) << "nothing past the end cap";
        // The caps have Animators of their own, apart from the body's mFrameIndex, so the expected
        // column is read from the cap's current frame.
        const Animator* cap = beam->pStartCap->GetComponent<Animator>();
        EXPECT_EQ(pixel(beam->mOrigin.x, 1), kColumns[cap->mFrames[cap->mCurrentFrame].mFrame])
            << "start cap";
        const Animator* endCap = beam->pEndCap->GetComponent<Animator>();
        EXPECT_EQ(pixel(end, 1), kColumns[endCap->mFrames[endCap->mCurrentFrame].mFrame]) << "end cap";
    }
    // Each frame shows another third, in the order the strip stacks them (the picture's rows run top
    // to bottom, texture coordinates bottom to top).
    EXPECT_EQ(bodies[0], kThirds[2]);
    EXPECT_EQ(bodies[1], kThirds[1]);
    EXPECT_EQ(bodies[2], kThirds[0]);

    ASSERT_TRUE(RunUntil([&] { return Current(worm->LaserBehavior) == "LaserCooldown"; }, 70));
    // The beam and its caps are looked up one frame after the state change, not in the frame of
    // the change itself.
    Frame();
    EXPECT_EQ(Find("LaserBeam"), nullptr);
    EXPECT_EQ(Find("LaserCap"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Current(worm->LaserBehavior) == "LaserPatrol"; }, 40));
    EXPECT_NEAR(wormTransform->mPosition.x, 0.0f, 1e-6f);
    EXPECT_NEAR(wormTransform->mSize.x, 1.0f, 1e-6f);
    EXPECT_NEAR(wormTransform->mSize.y, 1.0f, 1e-6f);
}

TEST_F(LaserWormTest, TheBodyFrameChangesEverySixthFrameAndTheBeamThins) {
    Open(LaserWorm() + "," + Player(4, 1));
    LaserW* worm = Worm();
    ASSERT_TRUE(RunUntil([&] { return Current(worm->LaserBehavior) == "LaserAttack"; }, 60));
    Beam* beam = Find("LaserBeam")->GetComponent<Beam>();
    // The float t is compared with the double 0.1. The float nearest to 0.1 is slightly larger
    // than that, so a time of 0.1f already counts as past it.
    const int change = FramesUntil([](float t) { return t > 0.1; });
    EXPECT_EQ(change, 6);
    std::vector<int> frames;
    for (int i = 0; i < 3 * change; ++i) {
        Frame();
        frames.push_back(beam->mFrameIndex);
    }
    // Entry i is the index after i + 1 frames. With change at 6, entry 4 is still the first third,
    // entry 5 the second, entry 11 the last, and entry 17 is back at the first.
    EXPECT_EQ(frames[change - 2], 0);
    EXPECT_EQ(frames[change - 1], 1);
    EXPECT_EQ(frames[2 * change - 1], 2);
    EXPECT_EQ(frames[3 * change - 1], 0);
    const Transform* body = beam->pOwner->GetComponent<Transform>();
    const float t = worm->LaserBehavior.pCurrentState->mTimeInState;
    // The height falls in a straight line from 0.25 to 0 over the attack's one second: 0.3 s in,
    // it is 0.175.
    EXPECT_FLOAT_EQ(body->mSize.y, 0.25f - 0.25f * t / 1.0f);
}

}  // namespace

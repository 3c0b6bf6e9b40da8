// The crystal cave's own props: the big crystal spider asleep in the chamber's back wall, the rockfall
// that shuts the chamber, and the cave's three collectibles (a crystal, a gem and a glowing stone).
//
// The spider is drawn fully lit: the level tints it dark and lights it up over time, so the picture
// itself carries no darkness. Its eyes are the violet warning accent; its crystals shine.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Content.h"
#include "Material.h"
#include "Output.h"
#include "Palette.h"

namespace content {

namespace {

using namespace palette;

constexpr Rgba kCaveRock{70, 62, 104, 255};
constexpr Rgba kCaveRockLight{104, 92, 150, 255};
constexpr Rgba kCrystal{110, 230, 240, 255};
constexpr Rgba kCrystalDeep{60, 150, 200, 255};
constexpr Rgba kSpiderShell{88, 70, 140, 255};
constexpr Rgba kSpiderShellDark{52, 42, 92, 255};
constexpr Rgba kEye{196, 90, 255, 255};
constexpr Rgba kGem{200, 80, 220, 255};
constexpr Rgba kGlowStone{150, 255, 190, 255};

// A crystal shard from its foot (x, y) leaning by `lean` pixels at its tip, `h` tall, `w` wide.
void Shard(Material& m, float x, float y, float h, float w, float lean) {
    m.Polygon({{x - w, y}, {x - w * 0.6f + lean * 0.7f, y - h * 0.7f}, {x + lean, y - h},
               {x + w * 0.6f + lean * 0.7f, y - h * 0.7f}, {x + w, y}},
              w * 0.6f, {kCrystal, 22, 0, 255});
    m.Line({x + lean * 0.2f, y - 4}, {x + lean * 0.9f, y - h + 8}, 2.0f, {kWhite, 2, 0, 255, true});
}

// The big crystal spider, 4 x 2.5 units (512 x 320), facing right, crouched on the floor line.
void MakeBigCrystalSpider(Output& out) {
    Material m(512, 320);
    const Paint leg{kSpiderShellDark, 14, 0, 60};
    // Four legs a side, each a knee up and a foot on the floor (the bottom rows).
    for (int i = 0; i < 4; ++i) {
        const float root = 200 + i * 34.0f;
        const float kneeR = 330 + i * 34.0f, footR = 380 + i * 30.0f;
        const float kneeL = 170 - i * 40.0f, footL = 120 - i * 36.0f;
        m.Line({root, 210}, {kneeR, 110 + i * 10.0f}, 20, leg);
        m.Line({kneeR, 110 + i * 10.0f}, {footR, 312}, 16, leg);
        m.Line({root - 20, 210}, {kneeL, 112 + i * 10.0f}, 20, leg);
        m.Line({kneeL, 112 + i * 10.0f}, {footL, 312}, 16, leg);
        m.Circle(kneeR, 110 + i * 10.0f, 10, {kCrystalDeep, 10, 0, 200, true});
        m.Circle(kneeL, 112 + i * 10.0f, 10, {kCrystalDeep, 10, 0, 200, true});
    }
    // Abdomen at the back (left), head at the front (right).
    m.Ellipse(190, 200, 120, 80, {kSpiderShell, 40, 0, 80});
    m.Grain(80, 130, 220, 150, 0.12f, 3.0f, 12, 1901);
    m.Ellipse(360, 214, 70, 54, {kSpiderShell, 34, 0, 80});
    m.Ellipse(170, 230, 80, 30, {kSpiderShellDark, 6, 0, 40, true});
    // The crystals growing out of its back.
    Shard(m, 130, 150, 110, 22, -18);
    Shard(m, 180, 130, 130, 26, 0);
    Shard(m, 232, 136, 104, 22, 14);
    Shard(m, 276, 160, 70, 16, 20);
    Shard(m, 96, 178, 60, 14, -22);
    Shard(m, 340, 172, 40, 12, 10);
    // Eyes: two big and four small, bright violet.
    for (Point p : {Point{392, 200}, Point{412, 214}})
        m.Circle(p.x, p.y, 11, {kEye, 8, 0, 255, true});
    for (Point p : {Point{378, 186}, Point{400, 186}, Point{420, 196}, Point{428, 228}})
        m.Circle(p.x, p.y, 5, {kEye, 5, 0, 255, true});
    // Fangs.
    m.Polygon({{404, 248}, {414, 282}, {422, 248}}, 5, {kCrystal, 10, 0, 255});
    m.Polygon({{380, 252}, {386, 280}, {396, 252}}, 5, {kCrystal, 10, 0, 255});
    m.Outline(kInk, 3.0f);
    m.Save(out, "p_big_crystal_spider");
}

// The rockfall that shuts the chamber: boulders piled floor to ceiling, 1.5 x 4 units (192 x 512).
void MakeRockfall(Output& out) {
    Material m(192, 512);
    Rng rng(1931);
    float y = 512;
    int row = 0;
    while (y > 30) {
        const float r = rng.Range(34, 52);
        const float x0 = row % 2 ? 60.0f : 40.0f;
        for (float x = x0; x < 180; x += r * 1.4f) {
            const float rr = std::min(r * rng.Range(0.8f, 1.1f), 90.0f);
            const Rgba tone = Mix(kCaveRock, kCaveRockLight, rng.Range(0.0f, 0.7f));
            m.Ellipse(std::min(x, 192 - rr * 0.8f), y - rr, rr, rr * 0.85f, {tone, 28, 0, 30});
        }
        y -= r * 1.5f;
        ++row;
    }
    m.Grain(0, 0, 192, 512, 0.14f, 3.0f, 10, 1933);
    for (int i = 0; i < 5; ++i)
        m.Circle(rng.Range(30, 160), rng.Range(40, 480), rng.Range(4, 8), {kCrystal, 6, 0, 255, true});
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_rockfall");
}

// A pick-up on a golden glow, as the forest's are.
Material PickUp() {
    Material m(128, 128);
    m.Color().RadialGlow(64, 64, 62, WithAlpha(kGold, 150), 1.6f);
    return m;
}

void MakeCaveCollectibles(Output& out) {
    {
        Material m = PickUp();
        Shard(m, 64, 108, 84, 20, 0);
        Shard(m, 40, 108, 50, 12, -12);
        Shard(m, 88, 108, 56, 12, 12);
        m.Outline(kInk, 2.0f);
        m.Save(out, "p_collect_crystal");
    }
    {
        Material m = PickUp();
        m.Polygon({{40, 44}, {88, 44}, {104, 62}, {64, 108}, {24, 62}}, 22, {kGem, 18, 6, 255});
        m.Line({40, 44}, {64, 108}, 2.5f, {Shade(kGem, 0.7f), 2, 0, 200, true});
        m.Line({88, 44}, {64, 108}, 2.5f, {Shade(kGem, 0.7f), 2, 0, 200, true});
        m.Line({24, 62}, {104, 62}, 2.5f, {Shade(kGem, 0.7f), 2, 0, 200, true});
        m.Ellipse(52, 54, 8, 5, {WithAlpha(kWhite, 160), 0, 0, 255, true});
        m.Outline(kInk, 2.0f);
        m.Save(out, "p_collect_gem");
    }
    {
        Material m = PickUp();
        m.Color().RadialGlow(64, 70, 44, WithAlpha(kGlowStone, 170), 1.2f);
        m.Ellipse(64, 72, 36, 30, {kCaveRock, 24, 0, 30});
        m.Grain(28, 42, 72, 60, 0.16f, 3.0f, 8, 1951);
        for (Point p : {Point{50, 64}, Point{72, 58}, Point{62, 84}, Point{82, 78}})
            m.Circle(p.x, p.y, 6, {kGlowStone, 4, 0, 255, true});
        m.Outline(kInk, 2.0f);
        m.Save(out, "p_collect_glowstone");
    }
}

}  // namespace

void MakeCaveScenery(Output& out) {
    MakeBigCrystalSpider(out);
    MakeRockfall(out);
    MakeCaveCollectibles(out);
}

}  // namespace content

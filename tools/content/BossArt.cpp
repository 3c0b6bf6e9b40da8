// The boss arena: the earth boss and its four rock hands (one sheet per state, equal cells, so the
// boss and the hands keep their world size through every state), the falling platform, the bubble,
// the two orbs, the spikes, the black mass, the dust and wind particles, the arena's tile set and its
// backdrops. A red-brown arena; the boss's eyes are the warning accent.
#include "Content.h"
#include "ContentError.h"
#include "Material.h"
#include "Output.h"
#include "Palette.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace content {

namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;

// The arena's accents.
constexpr Rgba kArenaRock{150, 82, 60, 255};
constexpr Rgba kArenaRockDark{96, 50, 40, 255};
constexpr Rgba kArenaEarth{122, 70, 48, 255};
constexpr Rgba kArenaEarthDark{78, 44, 34, 255};
constexpr Rgba kArenaSkyTop{52, 26, 30, 255};
constexpr Rgba kArenaSkyLow{136, 70, 52, 255};
constexpr Rgba kBossEye{236, 72, 120, 255};
constexpr Rgba kBossEyeGlow{255, 170, 200, 255};
constexpr Rgba kMass{34, 18, 26, 255};
constexpr Rgba kBone{226, 208, 180, 255};  // teeth and claws

// ---- The boss: a rock face with a jaw, 384-pixel cells (three world units) ----

constexpr int kBossCell = 384;

struct BossPose {
    float eyes = 1;     // 0 closed, 1 open
    float jaw = 0;      // 0 shut, 1 open wide
    float bob = 0;      // pixels, negative up
    float glow = 0.5f;  // eye glow 0..1
    float bubble = 0;   // 0 none, 1 fully inside a water bubble
    float cracks = 0;   // 0..1: the hurt look
};

void DrawBoss(Material& m, const BossPose& p) {
    const float cx = 192, cy = 186 + p.bob;
    // Shoulders of rock behind the face.
    m.Polygon({{40, cy + 60}, {90, cy - 40}, {150, cy + 20}, {120, cy + 150}, {50, cy + 150}}, 40,
              {kArenaRockDark, 30, 0, 20});
    m.Polygon({{344, cy + 60}, {294, cy - 40}, {234, cy + 20}, {264, cy + 150}, {334, cy + 150}}, 40,
              {kArenaRockDark, 30, 0, 20});
    // The head.
    m.Polygon({{cx - 110, cy - 40}, {cx - 70, cy - 130}, {cx, cy - 150}, {cx + 70, cy - 130}, {cx + 110, cy - 40},
               {cx + 96, cy + 50}, {cx - 96, cy + 50}},
              70, {kArenaRock, 46, 0, 30});
    // Brow ridge.
    m.Polygon({{cx - 100, cy - 50}, {cx, cy - 80}, {cx + 100, cy - 50}, {cx + 90, cy - 30}, {cx - 90, cy - 30}}, 12,
              {Shade(kArenaRock, 0.85f), 14, 0, 30, true});
    // The jaw hangs lower as it opens; the mouth behind it is dark.
    const float open = 20 + 70 * p.jaw;
    m.RoundRect(cx - 70, cy + 30, 140, open + 10, 16, {kInk, -6, 0, 0, true});
    m.Polygon({{cx - 90, cy + 40 + open}, {cx + 90, cy + 40 + open}, {cx + 70, cy + 110 + open}, {cx - 70, cy + 110 + open}},
              30, {Shade(kArenaRock, 0.92f), 36, 0, 30});
    for (int i = 0; i < 4; ++i) {
        const float tx = cx - 54 + i * 36;
        m.Polygon({{tx - 10, cy + 34}, {tx + 10, cy + 34}, {tx, cy + 50 + 10 * p.jaw}}, 4, {kBone, 6, 0, 80, true});
    }
    // Eyes: slits that open, glowing.
    for (float side : {-1.0f, 1.0f}) {
        const float ex = cx + side * 46, ey = cy - 16;
        const float h = 4 + 16 * p.eyes;
        m.Ellipse(ex, ey, 24, h + 4, {kInk, -4, 0, 0, true});
        if (p.eyes > 0.05f) {
            m.Ellipse(ex, ey, 20, h, {Mix(kBossEye, kBossEyeGlow, p.glow), 4, 0, 255, true});
            m.Circle(ex + 4, ey - h * 0.3f, 4, {kWhite, 0, 0, 255, true});
        }
    }
    // Cracks when hurt.
    if (p.cracks > 0) {
        const Paint crack{kInk, -6, 0, 0, true};
        m.Line({cx - 60, cy - 120}, {cx - 30, cy - 70}, 4 * p.cracks, crack);
        m.Line({cx - 30, cy - 70}, {cx - 44, cy - 40}, 4 * p.cracks, crack);
        m.Line({cx + 50, cy - 110}, {cx + 70, cy - 60}, 4 * p.cracks, crack);
    }
    m.Grain(0, 0, kBossCell, kBossCell, 0.10f, 4.0f, 24, 131);
    m.Outline(kInk, 3.0f);
    if (p.bubble > 0) {
        const float r = 150 + 30 * p.bubble;
        m.Circle(cx, cy, r, {WithAlpha(kWater, static_cast<uint8_t>(90 * p.bubble)), 20, 0, 230, true});
        m.Circle(cx - r * 0.45f, cy - r * 0.45f, 18 * p.bubble, {WithAlpha(kWhite, 200), 4, 0, 255, true});
    }
}

void SaveBossSheet(Output& out, const std::string& stem, const std::vector<BossPose>& poses) {
    Material sheet(kBossCell * static_cast<int>(poses.size()), kBossCell);
    sheet.SetCellSize(kBossCell, kBossCell);
    for (size_t i = 0; i < poses.size(); ++i) {
        Material cell(kBossCell, kBossCell);
        DrawBoss(cell, poses[i]);
        sheet.Place(cell, static_cast<int>(i) * kBossCell, 0);
    }
    sheet.Save(out, stem, 0.8f);
}

void MakeBossSheets(Output& out) {
    std::vector<BossPose> idle(4), appear(6), anim(4), scream(6), bubbleIn(4), bubble(4), bubbleOut(4), hurt(4);
    for (int i = 0; i < 4; ++i) {
        const float s = std::sin(2 * kPi * i / 4);
        idle[i].bob = -6 * s;
        idle[i].glow = 0.5f + 0.3f * s;
        anim[i].bob = -4 * s;
        anim[i].jaw = 0.2f + 0.15f * s;
        anim[i].glow = 0.8f;
        bubbleIn[i].bubble = (i + 1) / 4.0f;
        bubble[i].bubble = 1;
        bubble[i].bob = -6 * s;
        bubble[i].glow = 0.3f;
        bubbleOut[i].bubble = 1 - (i + 1) / 4.0f;
        hurt[i].cracks = 1;
        hurt[i].eyes = i % 2 ? 0.4f : 0.7f;
        hurt[i].jaw = 0.3f;
        hurt[i].glow = 0.1f;
    }
    for (int i = 0; i < 6; ++i) {
        appear[i].eyes = i / 5.0f;
        appear[i].glow = i / 5.0f;
        appear[i].bob = 20 - 4.0f * i;
        const float t = std::sin(kPi * i / 5);
        scream[i].jaw = 0.3f + 0.7f * t;
        scream[i].glow = 1;
        scream[i].bob = -8 * t;
    }
    SaveBossSheet(out, "a_boss_idle", idle);
    SaveBossSheet(out, "a_boss_appear", appear);
    SaveBossSheet(out, "a_boss_rise", anim);
    SaveBossSheet(out, "a_boss_scream", scream);
    SaveBossSheet(out, "a_boss_bubble_in", bubbleIn);
    SaveBossSheet(out, "a_boss_bubble", bubble);
    SaveBossSheet(out, "a_boss_bubble_out", bubbleOut);
    SaveBossSheet(out, "a_boss_hurt", hurt);
}

// ---- The hands: rock hands facing right (a right hand), 192-pixel cells ----

constexpr int kHandCell = 192;

struct HandPose {
    float close = 0;  // 0 open, 1 fist
    float glow = 0;   // the fire punch
    float palm = 0;   // 0 side on, 1 palm forward (the push)
};

void DrawHand(Material& m, const HandPose& p) {
    const float cx = 92, cy = 100;
    // Wrist from the left, then the palm.
    m.RoundRect(8, cy - 26, 50, 52, 14, {kArenaRockDark, 20, 8, 20});
    const float palmW = 70 - 14 * p.palm, palmH = 80 + 10 * p.palm;
    m.RoundRect(cx - palmW / 2, cy - palmH / 2, palmW, palmH, 22, {kArenaRock, 30, 0, 30});
    // Four fingers: straight out when open, curled into a fist.
    for (int i = 0; i < 4; ++i) {
        const float fy = cy - 30 + i * 20;
        const float reach = 58 * (1 - p.close) + 14;
        const Point base{cx + palmW / 2 - 6, fy};
        const Point tip{base.x + reach * (1 - 0.4f * p.palm), fy - 6 * p.palm + 10 * p.close};
        m.Line(base, tip, 9, {Shade(kArenaRock, 0.95f - 0.04f * i), 18, 0, 30});
        m.Circle(tip.x, tip.y, 6, {kBone, 6, 0, 90, true});
    }
    // The thumb over the palm.
    m.Line({cx - 10, cy - 34}, {cx + 20 - 10 * p.close, cy - 56 + 30 * p.close}, 10, {Shade(kArenaRock, 1.08f), 22, 0, 40});
    m.Grain(0, 0, kHandCell, kHandCell, 0.10f, 3.0f, 16, 151);
    m.Outline(kInk, 2.5f);
    if (p.glow > 0) m.Circle(cx + 20, cy, 50 + 20 * p.glow, {WithAlpha(kGlow, static_cast<uint8_t>(110 * p.glow)), 0, 0, 200, true});
}

void SaveHandSheet(Output& out, const std::string& stem, const std::vector<HandPose>& poses) {
    Material sheet(kHandCell * static_cast<int>(poses.size()), kHandCell);
    sheet.SetCellSize(kHandCell, kHandCell);
    for (size_t i = 0; i < poses.size(); ++i) {
        Material cell(kHandCell, kHandCell);
        DrawHand(cell, poses[i]);
        sheet.Place(cell, static_cast<int>(i) * kHandCell, 0);
    }
    sheet.Save(out, stem, 0.8f);
}

void MakeHandSheets(Output& out) {
    std::vector<HandPose> idle(4), closing(4), punch(4), push(4);
    for (int i = 0; i < 4; ++i) {
        idle[i].close = 0.1f + 0.08f * std::sin(2 * kPi * i / 4);
        closing[i].close = (i + 1) / 4.0f;
        punch[i].close = 1;
        punch[i].glow = (i + 1) / 4.0f;
        push[i].palm = (i + 1) / 4.0f;
    }
    SaveHandSheet(out, "a_hand_idle", idle);
    SaveHandSheet(out, "a_hand_close", closing);
    SaveHandSheet(out, "a_hand_punch", punch);
    SaveHandSheet(out, "a_hand_push", push);
}

// ---- Props ----

// Three units by half a unit: a slab of rock with a lighter top, for a box of that size.
void MakePlatform(Output& out) {
    Material m(384, 64);
    m.RoundRect(2, 4, 380, 58, 12, {kArenaRockDark, 18, 8, 20});
    m.RoundRect(6, 4, 372, 18, 8, {Shade(kArenaRock, 1.1f), 4, 0, 30, true});
    m.Grain(0, 0, 384, 64, 0.12f, 3.0f, 24, 161);
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_boss_platform");
}

void MakeBubble(Output& out) {
    Material m(128, 128);
    m.Circle(64, 64, 58, {WithAlpha(kWater, 150), 30, 0, 240});
    m.Circle(64, 64, 40, {WithAlpha(kIce, 60), 4, 0, 200, true});
    m.Circle(44, 42, 10, {WithAlpha(kWhite, 220), 4, 0, 255, true});
    m.Outline(Shade(kWater, 0.5f), 2.0f);
    m.Save(out, "p_boss_bubble");
}

// The orbs the boss throws: fire (the dash) and water (the bubble), gold-rimmed like every pick-up.
void MakeOrb(Output& out, const std::string& stem, Rgba core, Rgba light) {
    Material m(96, 96);
    m.Circle(48, 48, 40, {kGold, 14, 4, 220});
    m.Circle(48, 48, 32, {core, 20, 0, 200, true});
    m.Circle(40, 38, 12, {light, 6, 0, 255, true});
    m.Outline(kInk, 2.0f);
    m.Save(out, stem);
}

// A row of rock spikes pointing up, repeated along the picture; turned for the side rows.
void MakeSpikes(Output& out) {
    Material m(1024, 128);
    for (int i = 0; i < 16; ++i) {
        const float x = 32 + i * 64.0f;
        m.Polygon({{x - 30, 128}, {x, 6 + (i % 3) * 8.0f}, {x + 30, 128}}, 10, {kArenaRockDark, 30, 0, 60});
        m.Polygon({{x - 8, 128}, {x, 20 + (i % 3) * 8.0f}, {x + 4, 128}}, 3, {kBossEye, 4, 0, 120, true});
    }
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_boss_spikes");
    Material side(128, 1024);
    for (int i = 0; i < 16; ++i) {
        const float y = 32 + i * 64.0f;
        side.Polygon({{0, y - 30}, {122 - (i % 3) * 8.0f, y}, {0, y + 30}}, 10, {kArenaRockDark, 30, 0, 60});
        side.Polygon({{0, y - 8}, {108 - (i % 3) * 8.0f, y}, {0, y + 4}}, 3, {kBossEye, 4, 0, 120, true});
    }
    side.Outline(kInk, 2.0f);
    side.Save(out, "p_boss_spikes_side");
}

// The dark mass the boss grows from, sinking with it at the end.
void MakeBlackMass(Output& out) {
    Image m(1024, 384);
    m.FillEllipse(512, 300, 500, 220, kMass);
    Rng rng(171);
    for (int i = 0; i < 24; ++i)
        m.FillCircle(rng.Range(80, 944), rng.Range(120, 260), rng.Range(30, 90), Shade(kMass, rng.Range(0.8f, 1.4f)));
    for (int i = 0; i < 10; ++i) m.FillCircle(rng.Range(200, 824), rng.Range(150, 300), rng.Range(6, 12), WithAlpha(kBossEye, 160));
    m.Outline(kInk, 3.0f);
    m.SavePng(out.Texture("p_boss_mass.png"));
}

// The dust is the arena's earth colour (the emitters' colours tint it further); the wind is white.
void MakeParticles(Output& out) {
    Image dust(32, 32);
    dust.RadialGlow(16, 16, 15, kArenaEarth, 1.2f);
    dust.FillCircle(13, 14, 6, WithAlpha(Shade(kArenaEarth, 1.3f), 200));
    dust.SavePng(out.Texture("fx_boss_dust.png"));
    Image wind(64, 16);
    wind.FillEllipse(32, 8, 30, 3, WithAlpha(kWhite, 200));
    wind.SavePng(out.Texture("fx_boss_wind.png"));
}

// ---- The arena's tile set: 4 columns x 2 rows of 128-pixel tiles ----
// 0-3 the stone walkway (left end, middle, right end, one block); 4 the earth's top, 5 the earth, 6
// the arena wall, 7 dark rock (no collision: the walls' collision is the level's shapes).

constexpr int kCell = 128;

void Walkway(Material& m, bool left, bool right) {
    const float x0 = left ? 4 : -20, x1 = right ? kCell - 4 : kCell + 20;
    m.RoundRect(x0, 8, x1 - x0, 112, 10, {kStoneDark, 16, 8, 30});
    m.RoundRect(x0 + 4, 8, x1 - x0 - 8, 26, 8, {kStone, 4, 0, 40, true});
    m.Line({x0, 72}, {x1, 72}, 2, {kInk, -3, 0, 0, true});
    m.Grain(0, 0, kCell, kCell, 0.10f, 2.0f, 8, 181);
    m.Outline(kInk, 2.0f);
}

void EarthTile(Material& m, bool top) {
    m.Rect(0, top ? 14 : 0, kCell, top ? kCell - 14 : kCell, {kArenaEarth, 10, 0, 10});
    if (top) m.RoundRect(-10, 6, kCell + 20, 24, 8, {kArenaRock, 16, 6, 30});
    Rng rng(top ? 191 : 193);
    for (int i = 0; i < 6; ++i)
        m.Ellipse(rng.Range(16, 112), rng.Range(top ? 44 : 16, 112), rng.Range(5, 10), rng.Range(4, 7),
                  {kArenaEarthDark, 4, 0, 20, true});
    m.Grain(0, 0, kCell, kCell, 0.12f, 3.0f, 8, 197);
}

void Wall(Material& m) {
    m.Rect(0, 0, kCell, kCell, {kArenaRockDark, 12, 0, 20});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) {
            const float x = col * 64 + (row % 2) * 32 - 28, y = row * 32 + 2;
            m.RoundRect(x, y, 60, 28, 6, {kArenaRock, 8, 4, 30, true});
        }
    m.Grain(0, 0, kCell, kCell, 0.10f, 2.0f, 8, 199);
}

void MakeArenaTiles(Output& out) {
    const std::vector<std::pair<int, std::function<void(Material&)>>> tiles = {
        {1, [](Material& m) { Walkway(m, true, false); }},
        {1, [](Material& m) { Walkway(m, false, false); }},
        {1, [](Material& m) { Walkway(m, false, true); }},
        {1, [](Material& m) { Walkway(m, true, true); }},
        {1, [](Material& m) { EarthTile(m, true); }},
        {1, [](Material& m) { EarthTile(m, false); }},
        {1, Wall},
        {0, [](Material& m) {
             m.Rect(0, 0, kCell, kCell, {Shade(kArenaRockDark, 0.6f), 4, 0, 0});
             m.Grain(0, 0, kCell, kCell, 0.10f, 2.0f, 8, 201);
         }},
    };
    const int columns = 4, rows = 2;
    Material sheet(columns * kCell, rows * kCell);
    sheet.SetCellSize(kCell, kCell);
    for (size_t i = 0; i < tiles.size(); ++i) {
        Material cell(kCell, kCell);
        tiles[i].second(cell);
        sheet.Place(cell, static_cast<int>(i % columns) * kCell, static_cast<int>(i / columns) * kCell);
    }
    sheet.Save(out, "t_arena_d.png", "t_arena_n.png", "t_arena_s.png");
    const std::string path = out.Text("t_arena_t.txt");
    std::ofstream file(path);
    file << columns << ',' << rows << ",\n";
    for (size_t i = 0; i < tiles.size(); ++i) file << tiles[i].first << ((i + 1) % columns ? "," : ",\n");
    file.close();
    if (!file) throw ContentError(path, "the text could not be written");

    // The tile background: the cavern's dark rock, repeating.
    Material back(256, 256);
    back.SetWrapping(true);
    back.Rect(0, 0, 256, 256, {Shade(kArenaRockDark, 0.55f), 4, 0, 0});
    back.Grain(0, 0, 256, 256, 0.14f, 4.0f, 16, 203);
    back.Save(out, "t_arena_b.png", "t_arena_b_n.png", "t_arena_b_s.png");
}

// ---- Backdrops: a red-brown cavern, paler far away ----

void MakeBackdrops(Output& out) {
    Image far(1024, 512);
    far.VerticalGradient(0, 0, 1024, 512, kArenaSkyTop, kArenaSkyLow);
    Rng rng(211);
    for (int i = 0; i < 14; ++i) {
        const float x = rng.Range(0, 1024), w = rng.Range(30, 80), h = rng.Range(120, 300);
        far.FillPolygon({{x - w, 0}, {x + w, 0}, {x, h}}, Mix(kArenaSkyTop, kArenaRockDark, 0.4f));
    }
    for (int i = 0; i < 10; ++i) {
        const float x = rng.Range(0, 1024), w = rng.Range(60, 140), h = rng.Range(120, 260);
        far.FillPolygon({{x - w, 512}, {x + w, 512}, {x, 512 - h}}, Mix(kArenaSkyLow, kArenaRockDark, 0.5f));
    }
    far.SavePng(out.Texture("bg_arena_far.png"));
}

} // namespace

void MakeBossArena(Output& out) {
    MakeBossSheets(out);
    MakeHandSheets(out);
    MakePlatform(out);
    MakeBubble(out);
    MakeOrb(out, "p_boss_fire_orb", {232, 96, 40, 255}, {255, 210, 120, 255});
    MakeOrb(out, "p_boss_water_orb", {60, 130, 220, 255}, {190, 230, 255, 255});
    MakeSpikes(out);
    MakeBlackMass(out);
    MakeParticles(out);
    MakeArenaTiles(out);
    MakeBackdrops(out);
    MakeBossSounds(out);
}

} // namespace content

// The gadgets' art: the mushroom spring pad, the wind streaks and the geyser, the log wall and its
// break, the leaf curtain and the see-through foliage, and the boss-intro cutscene's cast and scenery
// (the Trickster, the stone circle at dusk, the three element orbs, the earth boss and its hand), with
// plain grounds for the meadow and the arena.
//
// Sheets are one row of cells facing right; every lit picture comes with its maps.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Content.h"
#include "Material.h"
#include "Output.h"
#include "Palette.h"

namespace content {

namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;

// The forest's mushroom cap and bark, the meadow's gold, the arena's red-brown, dusk violet.
const Rgba kCap{84, 190, 180, 255};
const Rgba kCapDark{48, 128, 124, 255};
const Rgba kStem{236, 222, 196, 255};
const Rgba kBark{108, 76, 52, 255};
const Rgba kBarkDark{70, 48, 34, 255};
const Rgba kLogEnd{196, 150, 98, 255};
const Rgba kMeadowGold{226, 196, 96, 255};
const Rgba kArena{150, 82, 60, 255};
const Rgba kArenaDark{96, 50, 40, 255};
const Rgba kDuskTop{40, 34, 78, 255};
const Rgba kDuskLow{232, 132, 96, 255};
const Rgba kViolet{150, 90, 220, 255};
const Rgba kVioletDark{82, 46, 130, 255};
const Rgba kEmber{255, 120, 48, 255};

// A sheet of `frames` cells painted one by one, so no shape leaks into its neighbour.
void Sheet(Output& out, const std::string& stem, int frames, int width, int height,
           const std::function<void(int, Material&)>& paint, float normalStrength = 1.0f) {
    Material sheet(width * frames, height);
    sheet.SetCellSize(width, height);
    for (int i = 0; i < frames; ++i) {
        Material cell(width, height);
        paint(i, cell);
        sheet.Place(cell, i * width, 0);
    }
    sheet.Save(out, stem, normalStrength);
}

// The pad at rest is the last frame: squashed flat on the first, springing up, settling.
void MakeMushroomPad(Output& out) {
    const float squash[4] = {0.55f, 1.25f, 0.9f, 1.0f};
    Sheet(out, "a_mushroom_bounce", 4, 128, 128, [&](int i, Material& m) {
        const float s = squash[i];
        const float stemTop = 128 - 44 * s;
        m.RoundRect(50, stemTop, 28, 128 - stemTop - 2, 10, {kStem, 10, 0, 30});
        const float capY = stemTop - 6 * s;
        const float rx = std::min(60.0f, 52 + (1 - s) * 18), ry = 30 * s;
        m.Ellipse(64, capY, rx, ry, {kCapDark, 20, 0, 90});
        m.Ellipse(64, capY - 4 * s, rx - 4, ry - 6 * s, {kCap, 24, 0, 120});
        for (float dx : {-30.0f, 0.0f, 28.0f})
            m.Circle(64 + dx * rx / 52, capY - 12 * s, 6 * std::min(s, 1.0f) + 2, {kStem, 6, 0, 150, true});
        m.Outline(kInk, 2.0f);
    });
}

// Pale streaks that tile upwards: the steady wind's body, drawn translucent over the meadow.
void MakeWind(Output& out) {
    Image wind(256, 256);
    Rng rng(505);
    for (int i = 0; i < 14; ++i) {
        const float x = rng.Range(16, 240), y = rng.Range(0, 256), len = rng.Range(40, 110);
        for (float shift : {-256.0f, 0.0f, 256.0f})
            wind.StrokeLine({x, y + shift}, {x + rng.Range(-6, 6), y + shift - len}, rng.Range(2, 5),
                            WithAlpha(kWhite, static_cast<uint8_t>(rng.Range(50, 110))));
    }
    wind.SavePng(out.Texture("fx_wind.png"));
}

// A stone vent; frame 0 is the pause (held as long as it lasts), 1 to 4 the eruption.
void MakeGeyser(Output& out) {
    const float column[5] = {0, 0.45f, 1.0f, 0.9f, 0.5f};
    Sheet(out, "a_geyser", 5, 128, 384, [&](int i, Material& m) {
        const float h = column[i] * 330;
        if (h > 0) {
            m.RoundRect(64 - 22, 384 - 40 - h, 44, h + 10, 20, {WithAlpha(kWater, 180), 16, 0, 230});
            m.RoundRect(64 - 10, 384 - 40 - h, 20, h, 10, {WithAlpha(kIce, 200), 20, 0, 255, true});
            for (int k = 0; k < 5; ++k) {
                const float a = kPi * (0.15f + 0.175f * k);
                m.Circle(64 + std::cos(a) * 34, 384 - 40 - h + 10 - std::sin(a) * 18, 8,
                         {WithAlpha(kIce, 190), 8, 0, 255});
            }
        } else {
            m.Ellipse(64, 384 - 44, 16, 6, {WithAlpha(kIce, 120), 2, 0, 200});
        }
        m.Polygon({{14, 384}, {30, 346}, {98, 346}, {114, 384}}, 18, {kStone, 18, 0, 40});
        m.Ellipse(64, 348, 24, 7, {kStoneDark, -4, 0, 20});
        m.Grain(0, 330, 128, 54, 0.1f, 2.0f, 8, 611);
        m.Outline(kInk, 2.0f);
    });
}

// Three logs stacked across a nook: one cell of 128 x 256 (a 1 x 2 unit wall).
void PaintLogs(Material& m, float spread, float tilt, int broken) {
    for (int k = 0; k < 3; ++k) {
        if (k < broken) continue;
        const float y = 18 + k * 78 + spread * (k - 1) * 10;
        const float x = 8 + spread * (k % 2 ? 14 : -10);
        const float a = tilt * (k % 2 ? 1 : -1);
        const Point c{x + 56, y + 36};
        auto rotated = [&](float px, float py) {
            return Point{c.x + (px - c.x) * std::cos(a) - (py - c.y) * std::sin(a),
                         c.y + (px - c.x) * std::sin(a) + (py - c.y) * std::cos(a)};
        };
        m.Polygon({rotated(x, y), rotated(x + 112, y), rotated(x + 112, y + 72), rotated(x, y + 72)}, 36,
                  {kBark, 22, 0, 20});
        for (int ring = 0; ring < 3; ++ring)
            m.Line(rotated(x + 8, y + 14 + ring * 22), rotated(x + 104, y + 12 + ring * 22), 2,
                   {kBarkDark, 0, 0, 10, true});
        const Point end = rotated(x + 108, y + 36);
        m.Ellipse(end.x, end.y, 8, 30, {kLogEnd, 10, 0, 30, true});
    }
    m.Grain(0, 0, 128, 256, 0.08f, 1.5f, 8, 707);
    m.Outline(kInk, 2.0f);
}

void MakeLogWall(Output& out) {
    Sheet(out, "a_logwall_idle", 1, 128, 256, [](int, Material& m) { PaintLogs(m, 0, 0, 0); });
    Sheet(out, "a_logwall_break", 4, 128, 256, [](int i, Material& m) {
        PaintLogs(m, 0.6f * i, 0.12f * i, i == 3 ? 2 : 0);
        Rng rng(717 + i);
        for (int k = 0; k < 5 * i; ++k)
            m.Circle(rng.Range(8, 120), rng.Range(8, 248), rng.Range(2, 5), {kLogEnd, 4, 0, 30});
    });
}

// A mossy stone slab jutting out of a cliff: the roof of a nook, 2 x 0.5 units.
void MakeNookSlab(Output& out) {
    Material m(256, 64);
    m.RoundRect(2, 8, 252, 54, 10, {kStone, 16, 6, 40});
    m.RoundRect(2, 2, 252, 16, 6, {Shade(kGrass, 0.7f), 10, 4, 20});
    Rng rng(851);
    for (int i = 0; i < 9; ++i)
        m.Ellipse(rng.Range(10, 246), rng.Range(14, 22), rng.Range(6, 12), 4,
                  {Shade(kLeaf, 0.75f), 6, 0, 30, true});
    m.Line({40, 40}, {96, 50}, 2, {kStoneDark, -2, 0, 10, true});
    m.Grain(0, 0, 256, 64, 0.1f, 2.0f, 16, 853);
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_nook_slab");
}

// Vines and leaves hanging over a hidden path: 2 x 2 units, ragged at the bottom.
void MakeLeafCurtain(Output& out) {
    Material m(256, 256);
    Rng rng(808);
    const Rgba leafDark = Shade(kLeaf, 0.6f);
    for (int v = 0; v < 11; ++v) {
        const float x = 10 + v * 23.5f;
        const float len = rng.Range(170, 250);
        m.Line({x, 0}, {x + rng.Range(-8, 8), len}, 3, {leafDark, 3, 0, 20});
        for (float y = 8; y < len; y += rng.Range(12, 20)) {
            const float side = rng.Next() < 0.5f ? -1.0f : 1.0f;
            m.Ellipse(x + side * 9, y, 10, 6, {rng.Next() < 0.5f ? kLeaf : Shade(kLeaf, 0.8f), 8, 0, 60});
        }
    }
    m.Rect(0, 0, 256, 16, {Shade(kLeaf, 0.7f), 10, 4, 40});
    m.Outline(kInk, 1.5f);
    m.Save(out, "p_leaf_curtain");
}

// A bank of ferns and bushes in front of the path: 4 x 2 units.
void MakeFoliage(Output& out) {
    Material m(512, 256);
    Rng rng(909);
    for (int b = 0; b < 9; ++b) {
        const float cx = 30 + b * 56 + rng.Range(-10, 10), r = rng.Range(50, 80);
        m.Circle(cx, 256 - r * 0.7f, r, {Shade(kGrassDark, rng.Range(0.8f, 1.05f)), 30, 0, 30});
    }
    for (int f = 0; f < 40; ++f) {
        const float x = rng.Range(10, 500), y = rng.Range(60, 250);
        m.Ellipse(x, y, rng.Range(10, 18), rng.Range(5, 8),
                  {Shade(kLeaf, rng.Range(0.7f, 1.1f)), 8, 0, 60, true});
    }
    for (int f = 0; f < 6; ++f)
        m.Circle(rng.Range(30, 480), rng.Range(100, 230), 5, {kFlower, 4, 0, 90, true});
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_foliage");
}

// The Trickster: a small hooded figure in violet with glowing eyes, hovering; 4 frames of a bob.
void MakeTrickster(Output& out) {
    Sheet(out, "a_trickster_idle", 4, 128, 128, [](int i, Material& m) {
        const float bob = std::sin(i * kPi / 2) * 4;
        const float cy = 64 + bob;
        m.Polygon({{64, cy - 50},
                   {100, cy + 34},
                   {84, cy + 28},
                   {72, cy + 40},
                   {58, cy + 28},
                   {44, cy + 40},
                   {28, cy + 34}},
                  30, {kViolet, 24, 0, 60});
        m.Ellipse(66, cy - 6, 22, 20, {kVioletDark, 10, 0, 20});
        m.Ellipse(60, cy - 8, 4, 5, {kGold, 6, 0, 255, true});
        m.Ellipse(74, cy - 8, 4, 5, {kGold, 6, 0, 255, true});
        m.Line({48, cy + 10}, {30, cy + 2 - bob}, 5, {kVioletDark, 6, 0, 40});
        m.Circle(28, cy - 2 - bob, 7, {WithAlpha(kGlow, 230), 8, 0, 255});
        m.Outline(kInk, 2.0f);
    });
}

// The cutscene's backdrop: a dusk sky with its first stars (tiles left to right), a standing stone,
// and a plain ground strip for each stand-in level.
void MakeStoneCircle(Output& out) {
    Image sky(1024, 512);
    sky.VerticalGradient(0, 0, 1024, 512, kDuskTop, kDuskLow);
    Rng rng(1001);
    for (int s = 0; s < 60; ++s)
        sky.FillCircle(rng.Range(0, 1024), rng.Range(0, 260), rng.Range(0.8f, 2.0f), WithAlpha(kWhite, 200));
    sky.SavePng(out.Texture("bg_dusk.png"));

    Material stone(128, 256);
    stone.Polygon({{22, 256}, {14, 60}, {40, 10}, {92, 6}, {116, 56}, {108, 256}}, 50, {kStone, 30, 0, 40});
    stone.Line({40, 90}, {86, 120}, 3, {kStoneDark, -3, 0, 10, true});
    stone.Circle(64, 150, 12, {WithAlpha(kViolet, 160), 2, 0, 120, true});
    stone.Grain(0, 0, 128, 256, 0.1f, 3.0f, 8, 1003);
    stone.Outline(kInk, 2.0f);
    stone.Save(out, "p_standing_stone");

    struct Ground {
        const char* stem;
        Rgba top, body;
    };
    for (const Ground& g :
         {Ground{"p_circle_ground", Shade(kGrass, 0.7f), kStoneDark},
          Ground{"p_meadow_ground", kMeadowGold, kDirt}, Ground{"p_arena_ground", kArena, kArenaDark}}) {
        Material m(1024, 128);
        m.Rect(0, 16, 1024, 112, {g.body, 12, 6, 20});
        m.Rect(0, 0, 1024, 24, {g.top, 16, 6, 30});
        m.Grain(0, 0, 1024, 128, 0.1f, 2.0f, 32, 1005);
        m.Save(out, g.stem);
    }
}

// Glowing orbs for the three elements, white-hot at the core.
void MakeOrbs(Output& out) {
    struct Orb {
        const char* name;
        Rgba color;
    };
    for (const Orb& o : {Orb{"fx_orb_earth.png", Mix(kDirt, kGold, 0.3f)}, Orb{"fx_orb_fire.png", kEmber},
                         Orb{"fx_orb_water.png", kScarf}}) {
        Image orb(64, 64);
        orb.RadialGlow(32, 32, 32, WithAlpha(o.color, 200), 1.5f);
        orb.FillCircle(32, 32, 14, o.color);
        orb.RadialGlow(32, 32, 12, kWhite, 1.0f);
        orb.SavePng(out.Texture(o.name));
    }
}

// The earth boss rising: a face of stacked boulders with glowing ember eyes (4 x 4 units), and one
// of its stone hands (2 x 2 units).
void MakeBoss(Output& out) {
    Material face(512, 512);
    Rng rng(1101);
    face.Polygon({{40, 512}, {20, 260}, {90, 90}, {256, 20}, {422, 90}, {492, 260}, {472, 512}}, 200,
                 {kArenaDark, 60, 0, 30});
    for (int b = 0; b < 16; ++b)
        face.Circle(rng.Range(80, 432), rng.Range(80, 470), rng.Range(30, 60),
                    {Shade(kArena, rng.Range(0.8f, 1.1f)), 30, 0, 40, true});
    for (float ex : {176.0f, 336.0f}) {
        face.Ellipse(ex, 230, 44, 30, {kInk, -10, 0, 0});
        face.Ellipse(ex, 232, 26, 16, {kEmber, 10, 0, 255, true});
        face.Ellipse(ex, 232, 10, 7, {kGlow, 12, 0, 255, true});
    }
    face.Polygon({{150, 360}, {362, 360}, {330, 410}, {182, 410}}, 24, {kInk, -14, 0, 0});
    for (int t = 0; t < 5; ++t) face.Rect(176 + t * 34, 360, 22, 20, {kStone, 8, 0, 40, true});
    face.Grain(0, 0, 512, 512, 0.1f, 4.0f, 16, 1103);
    face.Outline(kInk, 3.0f);
    face.Save(out, "p_boss_face");

    Material hand(256, 256);
    hand.RoundRect(40, 96, 176, 140, 40, {kArena, 40, 0, 40});
    for (int f = 0; f < 4; ++f)
        hand.RoundRect(44 + f * 44, 20 + (f % 2) * 10, 36, 110, 16, {Shade(kArena, 0.9f), 30, 0, 40});
    hand.Ellipse(128, 170, 40, 24, {WithAlpha(kEmber, 160), 4, 0, 200, true});
    hand.Grain(0, 0, 256, 256, 0.1f, 3.0f, 16, 1107);
    hand.Outline(kInk, 3.0f);
    hand.Save(out, "p_boss_hand");
}

}  // namespace

void MakeGadgets(Output& out) {
    MakeMushroomPad(out);
    MakeWind(out);
    MakeGeyser(out);
    MakeLogWall(out);
    MakeNookSlab(out);
    MakeLeafCurtain(out);
    MakeFoliage(out);
    MakeTrickster(out);
    MakeStoneCircle(out);
    MakeOrbs(out);
    MakeBoss(out);
    MakeGadgetSounds(out);
}

}  // namespace content

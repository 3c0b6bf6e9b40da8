// Props with their normal and specular maps, the physics bodies (a crate and a ball) and the
// particle sprites.
#include "Content.h"
#include "Material.h"
#include "Output.h"
#include "Palette.h"

#include <cmath>
#include <vector>

namespace content {

namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;

// Fills its whole 128-pixel square, so a box collider of one world unit fits it exactly.
void MakeCrate(Output& out) {
    Material m(128, 128);
    m.Rect(0, 0, 128, 128, {kWoodDark, 6, 0, 20});
    for (int i = 0; i < 4; ++i) m.Rect(14, 14 + i * 25.0f, 100, 23, {kWood, 8, 3, 30});
    m.Polygon({{18, 100}, {28, 110}, {110, 28}, {100, 18}}, 7, {Shade(kWood, 1.1f), 14, 4, 40});
    for (float y : {0.0f, 114.0f}) m.Rect(0, y, 128, 14, {Shade(kWood, 0.9f), 14, 4, 40});
    for (float x : {0.0f, 114.0f}) m.Rect(x, 0, 14, 128, {Shade(kWood, 0.9f), 14, 4, 40});
    for (float x : {7.0f, 121.0f})
        for (float y : {7.0f, 121.0f}) m.Circle(x, y, 3.5f, {kMetal, 4, 0, 230, true});
    m.Grain(0, 0, 128, 128, 0.12f, 2.0f, 16, 71);
    m.Save(out, "p_crate");
}

// A rubber ball of radius 60 pixels in a 128 square, for a circle collider of radius 0.47 units.
void MakeBall(Output& out) {
    Material m(128, 128);
    m.Circle(64, 64, 60, {kRed, 40, 0, 170});
    Paint band{kWhite, 0, 0, 200, true};
    m.Shape(
        [](float x, float y) {
            float d = std::hypot(x - 64, y - 64) - 59;
            return std::max(d, std::fabs((x - 64) * 0.5f + (y - 64) * 0.87f) - 9);
        },
        {0, 0, 128, 128}, 9, band);
    m.Circle(46, 42, 10, {WithAlpha(kWhite, 120), 0, 0, 255, true});
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_ball");
}

void MakeRock(Output& out) {
    Material m(256, 128);
    m.Polygon({{8, 128}, {18, 84}, {56, 46}, {120, 30}, {186, 40}, {232, 78}, {248, 128}}, 50, {kStone, 40, 0, 40});
    m.Polygon({{60, 70}, {120, 50}, {170, 64}, {120, 80}}, 10, {Shade(kStone, 1.12f), 6, 0, 60, true});
    m.Grain(0, 0, 256, 128, 0.12f, 5.0f, 16, 81);
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_rock");
}

// A small chest: wooden body, gold bands and lock that shine under the lights.
void MakeChest(Output& out) {
    Material m(128, 128);
    m.RoundRect(10, 30, 108, 40, 14, {kWood, 18, 8, 40});
    m.Rect(10, 62, 108, 58, {kWoodDark, 14, 6, 30});
    m.Rect(16, 70, 96, 44, {kWood, 2, 0, 40, true});
    for (float x : {22.0f, 94.0f}) m.Rect(x, 30, 12, 90, {kGold, 6, 3, 240, true});
    m.RoundRect(54, 56, 20, 24, 4, {kGold, 8, 3, 255, true});
    m.Circle(64, 68, 3, {kInk, -4, 0, 0, true});
    m.Grain(0, 0, 128, 128, 0.08f, 1.5f, 16, 91);
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_chest");
}

// A lamp post two units tall; a spot light placed at its head makes the glass glow believable.
void MakeLamp(Output& out) {
    Material m(64, 256);
    m.Rect(26, 60, 12, 180, {kStoneDark, 8, 0, 160});
    m.RoundRect(14, 234, 36, 22, 4, {kStoneDark, 12, 4, 120});
    m.Polygon({{12, 30}, {52, 30}, {44, 62}, {20, 62}}, 10, {WithAlpha(kGlow, 235), 8, 0, 255});
    m.Polygon({{8, 30}, {32, 10}, {56, 30}}, 8, {kStoneDark, 12, 0, 160});
    m.Rect(16, 60, 32, 6, {kStoneDark, 10, 0, 160});
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_lamp");
}

// White, so the particle colour tints it: a soft round glow with no hard edge.
void MakeParticles(Output& out) {
    Image glow(64, 64);
    glow.RadialGlow(32, 32, 32, kWhite, 2.0f);
    glow.SavePng(out.Texture("fx_glow.png"));

    Image spark(32, 32);
    spark.RadialGlow(16, 16, 10, kWhite, 1.5f);
    for (int i = 0; i < 4; ++i) {
        float a = kPi * i / 2;
        spark.FillPolygon({{16 + 15 * std::cos(a), 16 + 15 * std::sin(a)},
                           {16 + 2.5f * std::cos(a + kPi / 2), 16 + 2.5f * std::sin(a + kPi / 2)},
                           {16 + 2.5f * std::cos(a - kPi / 2), 16 + 2.5f * std::sin(a - kPi / 2)}},
                          kWhite);
    }
    spark.SavePng(out.Texture("fx_spark.png"));
}

} // namespace

void MakeProps(Output& out) {
    MakeCrate(out);
    MakeBall(out);
    MakeRock(out);
    MakeChest(out);
    MakeLamp(out);
    MakeParticles(out);
}

} // namespace content

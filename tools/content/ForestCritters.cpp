// The forest's small things: the hedgehog that trots back and forth between the thorn pits, the
// glowing mushrooms that light the way to the cave, the signpost by the start and the brook near it.
#include "Content.h"
#include "ForestPalette.h"
#include "Material.h"
#include "Output.h"

namespace content {

namespace {

using namespace palette;

inline constexpr Rgba kQuill{92, 70, 56, 255};
inline constexpr Rgba kQuillTip{214, 64, 64, 255};  // the warning accent
inline constexpr Rgba kSnout{196, 156, 120, 255};
inline constexpr Rgba kGlowCap{150, 236, 200, 255};
inline constexpr Rgba kWater{74, 150, 196, 255};
inline constexpr Rgba kWaterDeep{44, 98, 150, 255};
inline constexpr Rgba kFoam{214, 238, 246, 255};
inline constexpr Rgba kPebble{150, 146, 132, 255};

// A hedgehog facing right, 0.75 x 0.5 units: a dome of dark quills with red tips over a pale snout.
void Hedgehog(Output& out) {
    Material m(96, 64);
    m.Ellipse(44, 40, 34, 20, {kQuill, 12, 0, 20});
    for (int i = 0; i < 9; ++i) {
        const float x = 16 + i * 7.0f;
        const float top = 12 + (i < 4 ? (4 - i) * 3.0f : (i - 4) * 2.0f);
        m.Polygon({{x - 5, 34}, {x + 2, top}, {x + 5, 34}}, 3, {kQuill, 10, 0, 30, true});
        m.Circle(x + 2, top + 2, 2.2f, {kQuillTip, 3, 0, 120, true});
    }
    m.Ellipse(74, 44, 14, 11, {kSnout, 8, 0, 20});
    m.Circle(87, 44, 3.0f, {kInk, 4, 0, 200, true});  // the nose
    m.Circle(74, 38, 2.5f, {kInk, 3, 0, 220, true});  // the eye
    m.Rect(28, 56, 8, 6, {kInk, 4, 0, 10});           // the feet
    m.Rect(60, 56, 8, 6, {kInk, 4, 0, 10});
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_hedgehog");
}

// A cluster of three glowing mushrooms, 0.75 x 0.5 units, pale caps shining over a soft halo.
void GlowMushrooms(Output& out) {
    Material m(96, 64);
    m.Color().RadialGlow(48, 30, 40, WithAlpha(kGlowCap, 90), 1.4f);
    const float xs[3] = {24, 50, 74};
    const float hs[3] = {30, 44, 24};
    for (int i = 0; i < 3; ++i) {
        m.Rect(xs[i] - 3, 64 - hs[i], 6, hs[i], {kSnout, 4, 2, 20});
        m.Ellipse(xs[i], 64 - hs[i], 13 - i, 8, {kGlowCap, 8, 0, 230});
    }
    m.Outline(kInk, 1.5f);
    m.Save(out, "p_glow_mushrooms");
}

// A wooden signpost, 1 x 1.5 units: a plank pointing right nailed to a post, standing on the bottom
// edge. The words are a TextBox above it in the level, so the board stays blank.
void Signpost(Output& out) {
    Material m(128, 192);
    m.Rect(56, 60, 16, 132, {kBark, 6, 3, 20});
    m.Line({60, 70}, {60, 186}, 2.0f, {kBarkDark, 5, 0, 10, true});  // the grain
    m.Polygon({{14, 52}, {100, 52}, {122, 76}, {100, 100}, {14, 100}}, 20, {kBark, 10, 4, 30});
    m.Line({20, 66}, {96, 66}, 2.0f, {kBarkDark, 8, 0, 10, true});
    m.Line({20, 86}, {92, 86}, 2.0f, {kBarkDark, 8, 0, 10, true});
    m.Circle(26, 76, 3.0f, {kInk, 3, 0, 160, true});  // the nails
    m.Circle(90, 76, 3.0f, {kInk, 3, 0, 160, true});
    m.Ellipse(64, 186, 22, 6, {kMoss, 4, 0, 10});  // a tuft at the foot
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_signpost");
}

// A small brook seen from the side, 3 x 0.5 units: shallow water between pebbly banks, glints and a
// line of foam along its top. It lies on the ground as scenery; nothing collides with it.
void Stream(Output& out) {
    Material m(384, 64);
    m.RoundRect(0, 18, 384, 46, 20, {kWaterDeep, 4, 0, 200});
    m.RoundRect(6, 20, 372, 26, 12, {kWater, 6, 0, 230});
    for (int i = 0; i < 12; ++i) {
        const float x = 14 + i * 31.0f;
        m.Line({x, 26 + (i % 3) * 5.0f}, {x + 16, 26 + (i % 3) * 5.0f}, 2.0f, {kFoam, 7, 0, 255, true});
    }
    m.Line({8, 20}, {376, 20}, 2.5f, {kFoam, 7, 0, 255, true});
    const float pebbles[][3] = {{10, 54, 8},  {40, 60, 6},  {120, 58, 7}, {200, 60, 5},
                                {270, 56, 8}, {350, 59, 7}, {376, 52, 7}};
    for (const auto& p : pebbles) m.Ellipse(p[0], p[1], p[2] * 1.4f, p[2], {kPebble, 5, 0, 60});
    m.Outline(kInk, 1.5f);
    m.Save(out, "p_stream");
}

}  // namespace

void MakeForestCritters(Output& out) {
    Hedgehog(out);
    GlowMushrooms(out);
    Signpost(out);
    Stream(out);
}

}  // namespace content

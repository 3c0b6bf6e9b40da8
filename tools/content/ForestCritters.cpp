// The forest's small things on the last stretch: the hedgehog that trots back and forth between the
// thorn pits, and the glowing mushrooms that light the way to the cave.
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

}  // namespace

void MakeForestCritters(Output& out) {
    Hedgehog(out);
    GlowMushrooms(out);
}

}  // namespace content

// The windy meadow's own pictures and the elder's voice: the bubble orb, the meadow's three
// collectibles (a flower, a feather, a honey pot), the village elder, the village's cottages and well,
// and the boulder that blocks the way out until the elder's gift is taken. Meadow gold and sky blue
// over the shared ink.
#include <cmath>
#include <string>

#include "Content.h"
#include "Material.h"
#include "Output.h"
#include "Palette.h"
#include "Synth.h"

namespace content {

namespace {

using namespace palette;

constexpr Rgba kSkyBlue{120, 190, 240, 255};
constexpr Rgba kBubble{150, 214, 250, 200};
constexpr Rgba kMeadowGold{228, 190, 90, 255};
constexpr Rgba kThatch{214, 176, 96, 255};
constexpr Rgba kThatchDark{160, 122, 60, 255};
constexpr Rgba kPlaster{236, 222, 196, 255};
constexpr Rgba kRobe{92, 120, 186, 255};  // the elder's robe: the meadow's sky blue, dimmed
constexpr Rgba kRobeDark{60, 80, 136, 255};
constexpr Rgba kSkin{226, 186, 150, 255};
constexpr Rgba kBoulder{142, 132, 118, 255};
constexpr Rgba kBoulderDark{100, 92, 84, 255};
constexpr Rgba kWindow{255, 214, 120, 255};

// A pick-up's gold glow behind a 128 square.
Material PickUp() {
    Material m(128, 128);
    m.Color().RadialGlow(64, 64, 62, WithAlpha(kGold, 150), 1.6f);
    return m;
}

// The bubble as a shining water orb in a ring of gold, 1 x 1 unit.
void MakeBubblePower(Output& out) {
    Material m(128, 128);
    m.Color().RadialGlow(64, 64, 62, WithAlpha(kSkyBlue, 170), 1.4f);
    m.Circle(64, 64, 40, {kGold, 10, 6, 220});
    m.Circle(64, 64, 32, {kBubble, 24, 0, 255});
    m.Circle(64, 70, 18, {kWater, 10, 0, 255, true});
    m.Ellipse(52, 50, 9, 6, {WithAlpha(kWhite, 210), 2, 0, 255, true});
    m.Circle(74, 80, 4, {WithAlpha(kWhite, 160), 1, 0, 255, true});
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_power_bubble");
}

void MakeCollectibles(Output& out) {
    {
        Material m = PickUp();
        m.Line({64, 112}, {64, 66}, 5, {kGrassDark, 4, 0, 10});
        m.Ellipse(50, 96, 12, 6, {kLeaf, 5, 0, 20});
        for (int p = 0; p < 5; ++p) {
            const float a = p * 2 * 3.14159265f / 5;
            m.Circle(64 + 20 * std::cos(a), 52 + 20 * std::sin(a), 14, {kFlower, 10, 0, 40});
        }
        m.Circle(64, 52, 11, {kMeadowGold, 8, 0, 80, true});
        m.Outline(kInk, 2.0f);
        m.Save(out, "p_collect_flower");
    }
    {
        Material m = PickUp();
        m.Polygon({{60, 14}, {84, 40}, {86, 78}, {66, 112}, {50, 84}, {44, 44}}, 16, {kScarf, 12, 0, 60});
        m.Line({58, 20}, {66, 116}, 3, {kInk, 2, 0, 40, true});
        for (float y : {44.0f, 62.0f, 80.0f})
            m.Line({62, y}, {80, y - 10}, 2, {Shade(kScarf, 1.3f), 2, 0, 60, true});
        m.Outline(kInk, 2.0f);
        m.Save(out, "p_collect_feather");
    }
    {
        Material m = PickUp();
        m.Ellipse(64, 76, 34, 30, {kMeadowGold, 24, 0, 160});
        m.Rect(44, 34, 40, 14, {kWood, 8, 3, 30});
        m.Ellipse(50, 66, 6, 10, {WithAlpha(kWhite, 120), 0, 0, 255, true});
        m.Line({46, 58}, {82, 58}, 3, {Shade(kMeadowGold, 0.7f), 2, 0, 60, true});
        m.Outline(kInk, 2.0f);
        m.Save(out, "p_collect_honey");
    }
}

// The village elder, facing right: a stooped old figure in a blue robe with a long white beard and a
// crooked staff topped with a wheat ear, 1 x 2 units.
void MakeElder(Output& out) {
    Material m(128, 256);
    m.Line({104, 60}, {98, 250}, 8, {kWoodDark, 6, 0, 30});
    m.Ellipse(106, 46, 8, 18, {kMeadowGold, 8, 0, 60});
    m.Polygon({{22, 250}, {30, 140}, {46, 100}, {84, 100}, {98, 140}, {102, 250}}, 34, {kRobe, 24, 0, 20});
    m.Polygon({{56, 250}, {60, 160}, {72, 160}, {74, 250}}, 6, {kRobeDark, 4, 0, 10, true});
    m.Grain(22, 100, 80, 150, 0.08f, 2.0f, 8, 611);
    m.Circle(64, 86, 26, {kSkin, 20, 0, 40});
    m.Ellipse(60, 64, 28, 12, {kWhite, 10, 0, 30});  // white hair
    m.Circle(76, 82, 3.5f, {kInk, 1, 0, 200, true});
    m.Polygon({{50, 96}, {88, 94}, {78, 150}, {66, 170}, {56, 140}}, 14, {kWhite, 10, 0, 30});  // beard
    m.Ellipse(94, 156, 9, 8, {kSkin, 8, 0, 40});  // the hand on the staff
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_elder");
}

// A cottage of the village: plaster walls, a thatched roof, a lit window and a door, 4 x 4 units.
void MakeCottage(Output& out) {
    Material m(512, 512);
    m.Rect(70, 240, 372, 268, {kPlaster, 20, 8, 20});
    m.Grain(70, 240, 372, 268, 0.06f, 1.5f, 10, 621);
    for (float x : {70.0f, 250.0f, 430.0f}) m.Rect(x, 240, 14, 268, {kWoodDark, 24, 4, 30, true});
    m.Polygon({{30, 250}, {256, 40}, {482, 250}}, 60, {kThatch, 40, 0, 20});
    m.Grain(30, 40, 452, 210, 0.12f, 3.0f, 6, 622);
    for (float y = 100; y < 250; y += 36)
        m.Line({150 - (y - 100) * 0.5f, y}, {360 + (y - 100) * 0.5f, y}, 4, {kThatchDark, 36, 0, 10, true});
    m.RoundRect(300, 330, 100, 176, 40, {kWoodDark, 10, 4, 30});
    m.Rect(120, 320, 90, 80, {kWindow, 6, 2, 200});
    m.Line({165, 320}, {165, 400}, 6, {kWoodDark, 8, 0, 30, true});
    m.Line({120, 360}, {210, 360}, 6, {kWoodDark, 8, 0, 30, true});
    m.Outline(kInk, 3.0f);
    m.Save(out, "p_village_cottage");
}

// The village well: a stone ring with a little roof, 2 x 2 units.
void MakeWell(Output& out) {
    Material m(256, 256);
    m.Line({50, 70}, {50, 200}, 12, {kWood, 8, 0, 30});
    m.Line({206, 70}, {206, 200}, 12, {kWood, 8, 0, 30});
    m.Polygon({{20, 80}, {128, 16}, {236, 80}}, 20, {kThatch, 18, 0, 20});
    m.Line({50, 120}, {206, 120}, 6, {kWoodDark, 6, 0, 30});
    m.RoundRect(30, 170, 196, 84, 20, {kStone, 22, 10, 40});
    m.Grain(30, 170, 196, 84, 0.1f, 3.0f, 12, 631);
    for (float x = 40; x < 220; x += 40) m.Line({x, 172}, {x, 252}, 3, {kStoneDark, 20, 0, 20, true});
    m.Outline(kInk, 3.0f);
    m.Save(out, "p_village_well");
}

// The boulder that stops up the way out, a rough grey stone with moss on top, 2 x 4 units.
void MakeBoulder(Output& out) {
    Material m(256, 512);
    m.Polygon({{30, 500}, {10, 300}, {40, 110}, {120, 20}, {210, 60}, {246, 240}, {236, 420}, {210, 506}},
              110, {kBoulder, 60, 0, 30});
    m.Grain(10, 20, 236, 486, 0.14f, 5.0f, 14, 641);
    m.Line({70, 160}, {130, 260}, 6, {kBoulderDark, 40, 0, 20, true});
    m.Line({160, 300}, {200, 420}, 6, {kBoulderDark, 40, 0, 20, true});
    m.Ellipse(120, 50, 70, 24, {kGrass, 10, 0, 20, true});
    m.Outline(kInk, 3.0f);
    m.Save(out, "p_boulder");
}

// The elder's voice: slow, low syllables that waver with age, three pitches.
void MakeElderVoice(Output& out) {
    const float pitches[3][2] = {{147.0f, 131.0f}, {165.0f, 147.0f}, {131.0f, 147.0f}};
    for (int n = 0; n < 3; ++n) {
        Track t(0.4f);
        Voice syllable{Wave::Triangle, {0.02f, 0.08f, 0.6f, 0.08f}, 0.3f};
        syllable.vibrato = 0.04f;
        syllable.vibratoRate = 7.0f;
        t.Tone(0.0f, 0.13f, pitches[n][0], pitches[n][1], syllable);
        t.Tone(0.16f, 0.1f, pitches[n][1], pitches[n][0] * 0.95f, syllable);
        t.LowPass(1100.0f);
        t.Normalize(0.5f);
        t.SaveWav(out.Sound("sfx_voice_elder_" + std::to_string(n + 1) + ".wav"));
    }
}

}  // namespace

void MakeMeadowVillage(Output& out) {
    MakeBubblePower(out);
    MakeCollectibles(out);
    MakeElder(out);
    MakeCottage(out);
    MakeWell(out);
    MakeBoulder(out);
    MakeElderVoice(out);
}

}  // namespace content

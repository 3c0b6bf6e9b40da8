// The pictures and sounds of the level-flow objects: the checkpoint stone, the forest's three
// collectibles, the fire-dash orb and its shrine, the earth orb, the forest keeper, the torches at the exit,
// the thorn beds, the dialog box and the tutorial hints (key caps and pad buttons on a panel), the pick-up
// and power-up sounds and the keeper's voice blips.
//
// Level objects are lit (Material, with their maps); the dialog box and the hints are overlay
// pictures drawn unlit, so they are plain images.
#include <cmath>
#include <vector>

#include "Content.h"
#include "Material.h"
#include "Output.h"
#include "Palette.h"
#include "Synth.h"

namespace content {

namespace {

using namespace palette;

constexpr Rgba kMossStone{104, 124, 110, 255};
constexpr Rgba kMossGreen{74, 140, 64, 255};
constexpr Rgba kRune{150, 236, 210, 255};  // the checkpoint's carved mark, glowing faintly
constexpr Rgba kCloak{60, 112, 70, 255};   // the keeper's cloak
constexpr Rgba kCloakDark{38, 76, 48, 255};
constexpr Rgba kSkin{226, 186, 150, 255};
constexpr Rgba kFlame{252, 150, 40, 255};
constexpr Rgba kFlameCore{255, 236, 150, 255};
constexpr Rgba kPanel{24, 30, 62, 220};  // the menus' deep blue, a little see-through
constexpr Rgba kPanelRim{206, 164, 64, 255};
constexpr Rgba kKeyCap{230, 232, 240, 255};
constexpr Rgba kCap{84, 190, 180, 255};  // the glowing mushroom's cap
constexpr Rgba kThornBed{40, 92, 48, 255};
constexpr Rgba kStem{70, 48, 34, 255};

// ---- Level objects ------------------------------------------------------------------------------

// A mossy standing stone with a carved rune, 1 x 2 units; its particles come from the level data.
void MakeCheckPoint(Output& out) {
    Material m(128, 256);
    m.Polygon({{22, 256}, {14, 120}, {30, 40}, {64, 14}, {98, 40}, {114, 120}, {106, 256}}, 40,
              {kMossStone, 34, 0, 30});
    m.Grain(0, 0, 128, 256, 0.14f, 4.0f, 16, 201);
    for (float y : {60.0f, 150.0f}) m.Ellipse(40, y, 18, 8, {kMossGreen, 4, 0, 10, true});
    m.Ellipse(92, 210, 16, 10, {kMossGreen, 4, 0, 10, true});
    const Paint rune{kRune, 3, 0, 200, true};
    m.Line({64, 80}, {64, 180}, 7, rune);
    m.Line({64, 110}, {40, 90}, 6, rune);
    m.Line({64, 110}, {88, 90}, 6, rune);
    m.Line({64, 150}, {44, 170}, 6, rune);
    m.Line({64, 150}, {84, 170}, 6, rune);
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_checkpoint");
}

// A pick-up on a golden glow, in a 128 square: the glow is drawn first so the rim stays on the item.
Material PickUp() {
    Material m(128, 128);
    m.Color().RadialGlow(64, 64, 62, WithAlpha(kGold, 150), 1.6f);
    return m;
}

void MakeCollectibles(Output& out) {
    {
        Material m = PickUp();
        m.Ellipse(64, 76, 26, 30, {kWood, 22, 0, 60});
        m.Ellipse(64, 46, 32, 16, {kWoodDark, 10, 0, 30});
        m.Line({64, 32}, {72, 18}, 6, {kWoodDark, 4, 0, 20});
        m.Grain(30, 30, 70, 40, 0.2f, 2.0f, 8, 211);
        m.Ellipse(54, 70, 6, 10, {WithAlpha(kWhite, 90), 0, 0, 255, true});
        m.Outline(kInk, 2.0f);
        m.Save(out, "p_collect_acorn");
    }
    {
        Material m = PickUp();
        m.Polygon({{64, 16}, {96, 46}, {100, 80}, {64, 112}, {28, 80}, {32, 46}}, 24, {kGold, 12, 0, 200});
        m.Line({64, 24}, {64, 108}, 4, {Shade(kGold, 0.7f), 2, 0, 120, true});
        for (float y : {50.0f, 70.0f, 90.0f}) {
            m.Line({64, y}, {86, y - 14}, 3, {Shade(kGold, 0.7f), 2, 0, 120, true});
            m.Line({64, y}, {42, y - 14}, 3, {Shade(kGold, 0.7f), 2, 0, 120, true});
        }
        m.Outline(kInk, 2.0f);
        m.Save(out, "p_collect_leaf");
    }
    {
        Material m = PickUp();
        m.RoundRect(52, 62, 24, 44, 8, {kHeroBelly, 14, 0, 20});
        m.Ellipse(64, 58, 40, 24, {kCap, 22, 0, 160});
        for (Point p : {Point{46, 52}, Point{70, 44}, Point{84, 60}})
            m.Circle(p.x, p.y, 6, {kWhite, 3, 0, 200, true});
        m.Outline(kInk, 2.0f);
        m.Save(out, "p_collect_mushroom");
    }
}

// The fire dash as a flame in a ring of gold, 1 x 1 unit.
void MakeFirePower(Output& out) {
    Material m(128, 128);
    m.Color().RadialGlow(64, 64, 62, WithAlpha(kFlame, 160), 1.4f);
    m.Circle(64, 64, 40, {kGold, 10, 6, 220});
    m.Circle(64, 64, 32, {kRed, 16, 0, 120});
    m.Polygon({{64, 30}, {84, 62}, {80, 86}, {64, 96}, {48, 86}, {44, 62}}, 16, {kFlame, 20, 0, 180, true});
    m.Polygon({{64, 52}, {74, 72}, {64, 90}, {54, 72}}, 8, {kFlameCore, 6, 0, 255, true});
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_power_fire");
}

// The earth power the meadow's elder throws out: a stone orb with a sprouting leaf, 1 x 1 unit.
void MakeEarthPower(Output& out) {
    Material m(128, 128);
    m.Color().RadialGlow(64, 64, 62, WithAlpha(kGold, 140), 1.5f);
    m.Circle(64, 68, 40, {kDirt, 30, 0, 40});
    m.Grain(24, 28, 80, 80, 0.18f, 3.0f, 8, 241);
    m.Circle(64, 68, 18, {kGold, 8, 0, 220, true});
    m.Ellipse(78, 26, 16, 8, {kLeaf, 6, 0, 60});
    m.Line({64, 30}, {70, 20}, 4, {kGrassDark, 3, 0, 20});
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_power_earth");
}

// The shrine the orb floats above: a stepped stone pedestal with flames carved in, 2 x 1.5 units.
void MakeShrine(Output& out) {
    Material m(256, 192);
    m.Rect(24, 150, 208, 42, {kStone, 18, 6, 40});
    m.Rect(48, 110, 160, 44, {Shade(kStone, 1.08f), 18, 6, 40});
    m.Rect(80, 40, 96, 74, {kMossStone, 20, 6, 30});
    m.Grain(24, 40, 208, 152, 0.12f, 3.0f, 16, 221);
    for (float x : {104.0f, 152.0f}) {
        m.Polygon({{x, 56}, {x + 10, 80}, {x, 98}, {x - 10, 80}}, 6, {kFlame, 3, 0, 160, true});
    }
    m.Ellipse(128, 40, 56, 10, {kMossGreen, 6, 0, 10, true});
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_shrine");
}

// The forest keeper, facing right: a hooded figure in a green cloak leaning on a staff with a lantern,
// 1 x 2 units.
void MakeKeeper(Output& out) {
    Material m(128, 256);
    m.Line({100, 40}, {100, 250}, 8, {kWoodDark, 6, 0, 30});
    m.Circle(100, 40, 12, {kFlameCore, 10, 0, 255});
    m.Color().RadialGlow(100, 40, 30, WithAlpha(kGlow, 120), 1.5f);
    m.Polygon({{24, 250}, {34, 120}, {50, 84}, {82, 84}, {96, 120}, {100, 250}}, 34, {kCloak, 26, 0, 20});
    m.Polygon({{40, 250}, {48, 150}, {62, 150}, {60, 250}}, 8, {kCloakDark, 4, 0, 10, true});
    m.Grain(24, 84, 80, 166, 0.1f, 2.0f, 8, 231);
    m.Circle(66, 74, 28, {kCloakDark, 22, 0, 20});  // the hood
    m.Ellipse(74, 80, 16, 18, {kSkin, 12, 0, 40});
    m.Circle(80, 76, 3.5f, {kInk, 1, 0, 200, true});
    m.Ellipse(70, 96, 12, 14, {kWhite, 8, 0, 30});  // the beard
    m.Ellipse(92, 150, 9, 8, {kSkin, 8, 0, 40});    // the hand on the staff
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_keeper");
}

// A torch on a post, one either side of the exit, 0.5 x 1.5 units.
void MakeExitTorch(Output& out) {
    Material m(64, 192);
    m.Rect(26, 60, 12, 132, {kWoodDark, 8, 4, 30});
    m.Rect(18, 52, 28, 14, {kMetal, 6, 3, 200});
    m.Color().RadialGlow(32, 30, 30, WithAlpha(kGlow, 150), 1.3f);
    m.Polygon({{32, 4}, {46, 34}, {40, 52}, {24, 52}, {18, 34}}, 12, {kFlame, 10, 0, 200, true});
    m.Polygon({{32, 22}, {38, 38}, {32, 50}, {26, 38}}, 6, {kFlameCore, 6, 0, 255, true});
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_exit_torch");
}

// A bed of thorny brambles, 2 x 0.5 units, that repeats side by side: dark stems with red-tipped
// thorns (the warning accent).
void MakeThorns(Output& out) {
    Material m(256, 64);
    m.SetWrapping(true);
    Rng rng(251);
    for (int i = 0; i < 9; ++i) {
        const float x = 8 + i * 30.0f + rng.Range(-4, 4);
        const float lean = rng.Range(-14, 14);
        m.Line({x, 64}, {x + lean, 14 + rng.Range(0, 10)}, 7, {kStem, 6, 0, 30});
        for (int k = 0; k < 3; ++k) {
            const float t = 0.3f + 0.25f * k;
            const Point base{x + lean * t, 64 - (50 - rng.Range(0, 8)) * t};
            const float side = (k % 2) ? 1.0f : -1.0f;
            m.Polygon({{base.x, base.y - 4}, {base.x + side * 14, base.y - 10}, {base.x, base.y + 4}}, 3,
                      {kRed, 4, 0, 120, true});
        }
    }
    m.Rect(0, 54, 256, 10, {kThornBed, 4, 0, 10});
    m.Outline(kInk, 1.5f);
    m.Save(out, "p_thorns");
}

// ---- Overlays -----------------------------------------------------------------------------------

// A rounded panel with a gold rim filling the picture.
Image Panel(int w, int h) {
    Image image(w, h);
    image.FillRoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), 24, kPanelRim);
    image.FillRoundRect(6, 6, static_cast<float>(w - 12), static_cast<float>(h - 12), 20, kPanel);
    return image;
}

// Capital letters as strokes on a 10 x 14 grid, for the key caps.
void Letter(Image& image, char letter, float x, float y, float scale, Rgba ink) {
    std::vector<std::pair<Point, Point>> strokes;
    switch (letter) {
        case 'A':
            strokes = {{{0, 14}, {5, 0}}, {{5, 0}, {10, 14}}, {{2, 9}, {8, 9}}};
            break;
        case 'D':
            strokes = {{{0, 0}, {0, 14}},   {{0, 0}, {6, 0}},    {{6, 0}, {10, 4}},
                       {{10, 4}, {10, 10}}, {{10, 10}, {6, 14}}, {{6, 14}, {0, 14}}};
            break;
        case 'W':
            strokes = {{{0, 0}, {2, 14}}, {{2, 14}, {5, 6}}, {{5, 6}, {8, 14}}, {{8, 14}, {10, 0}}};
            break;
        case 'F':
            strokes = {{{0, 0}, {0, 14}}, {{0, 0}, {10, 0}}, {{0, 7}, {7, 7}}};
            break;
        case 'R':
            strokes = {{{0, 0}, {0, 14}}, {{0, 0}, {8, 0}}, {{8, 0}, {10, 3}},
                       {{10, 3}, {8, 7}}, {{8, 7}, {0, 7}}, {{4, 7}, {10, 14}}};
            break;
        case 'T':
            strokes = {{{0, 0}, {10, 0}}, {{5, 0}, {5, 14}}};
            break;
        default:
            break;
    }
    for (const auto& [a, b] : strokes)
        image.StrokeLine({x + a.x * scale, y + a.y * scale}, {x + b.x * scale, y + b.y * scale}, scale * 1.8f,
                         ink);
}

// A key cap of 112 pixels with its letter, at (x, y).
void KeyCap(Image& image, float x, float y, char letter) {
    image.FillRoundRect(x, y, 112, 112, 18, kInk);
    image.FillRoundRect(x + 6, y + 6, 100, 92, 14, kKeyCap);
    Letter(image, letter, x + 36, y + 24, 4.0f, kInk);
}

// A round pad button with its letter.
void PadButton(Image& image, float cx, float cy, char letter, Rgba colour) {
    image.FillCircle(cx, cy, 54, kInk);
    image.FillCircle(cx, cy, 48, colour);
    Letter(image, letter, cx - 20, cy - 28, 4.0f, kWhite);
}

void MakeOverlays(Output& out) {
    Panel(1024, 256).SavePng(out.Texture("ui_dialog_box.png"));
    Panel(640, 160).SavePng(out.Texture("ui_hint_panel.png"));
    {
        Image keys(256, 128);
        KeyCap(keys, 8, 8, 'A');
        KeyCap(keys, 136, 8, 'D');
        keys.SavePng(out.Texture("ui_hint_keys_ad.png"));
    }
    for (char letter : {'W', 'F'}) {
        Image key(128, 128);
        KeyCap(key, 8, 8, letter);
        key.SavePng(
            out.Texture(std::string("ui_hint_key_") + static_cast<char>(letter - 'A' + 'a') + ".png"));
    }
    {
        // The mouse with its left button lit: hold to aim and charge the dash.
        Image mouse(128, 128);
        mouse.FillRoundRect(28, 8, 72, 112, 34, kInk);
        mouse.FillRoundRect(34, 14, 60, 100, 28, kKeyCap);
        mouse.FillRoundRect(36, 16, 26, 44, 12, kFlame);
        mouse.StrokeLine({64, 16}, {64, 60}, 4, kInk);
        mouse.SavePng(out.Texture("ui_hint_mouse.png"));
    }
    {
        Image a(128, 128);
        PadButton(a, 64, 64, 'A', {70, 170, 90, 255});
        a.SavePng(out.Texture("ui_hint_pad_a.png"));
    }
    {
        // The left stick pushed sideways, with arrows.
        Image stick(256, 128);
        stick.FillCircle(128, 64, 56, kInk);
        stick.FillCircle(128, 64, 50, kStoneDark);
        stick.FillCircle(128, 64, 30, kKeyCap);
        for (float s : {-1.0f, 1.0f}) {
            stick.FillPolygon({{128 + s * 70, 44}, {128 + s * 104, 64}, {128 + s * 70, 84}}, kKeyCap);
        }
        stick.SavePng(out.Texture("ui_hint_pad_stick.png"));
    }
    {
        // The right trigger, labelled RT.
        Image trigger(128, 128);
        trigger.FillRoundRect(14, 24, 100, 80, 30, kInk);
        trigger.FillRoundRect(20, 30, 88, 68, 26, kStoneDark);
        Letter(trigger, 'R', 30, 42, 3.0f, kKeyCap);
        Letter(trigger, 'T', 68, 42, 3.0f, kKeyCap);
        trigger.SavePng(out.Texture("ui_hint_pad_rt.png"));
    }
}

// ---- Sounds -------------------------------------------------------------------------------------

void MakeFlowSounds(Output& out) {
    {
        // A power taken: a rising sweep under a shimmering major arpeggio that rings out.
        Track t(1.8f);
        t.Tone(0.0f, 0.7f, 220.0f, 880.0f, {Wave::Saw, {0.05f, 0.3f, 0.5f, 0.4f}, 0.12f});
        Voice bell{Wave::Triangle, {0.005f, 0.4f, 0.3f, 0.6f}, 0.3f};
        bell.octave = 0.6f;
        bell.vibrato = 0.004f;
        int i = 0;
        for (int midi : {67, 71, 74, 79, 83, 86})
            t.Tone(0.3f + 0.09f * i++, 0.4f, MidiToHz(midi), MidiToHz(midi), bell);
        t.LowPass(6000.0f);
        t.Normalize(0.7f);
        t.SaveWav(out.Sound("Tovi_power.wav"));
    }
    {
        // A collectible found: two bright chimes a fifth apart.
        Track t(0.8f);
        Voice chime{Wave::Sine, {0.002f, 0.25f, 0.2f, 0.4f}, 0.35f};
        chime.octave = 0.5f;
        t.Tone(0.0f, 0.12f, MidiToHz(88), MidiToHz(88), chime);
        t.Tone(0.1f, 0.25f, MidiToHz(95), MidiToHz(95), chime);
        t.Normalize(0.7f);
        t.SaveWav(out.Sound("Collectible.wav"));
    }
    // The keeper's voice: short mumbled syllables, three pitches, soft square tones that bend.
    const float pitches[3][2] = {{196.0f, 174.0f}, {233.0f, 208.0f}, {175.0f, 196.0f}};
    for (int n = 0; n < 3; ++n) {
        Track t(0.3f);
        Voice syllable{Wave::Square, {0.01f, 0.05f, 0.6f, 0.06f}, 0.25f};
        syllable.duty = 0.3f;
        syllable.vibrato = 0.02f;
        syllable.vibratoRate = 18.0f;
        t.Tone(0.0f, 0.09f, pitches[n][0], pitches[n][1], syllable);
        t.Tone(0.11f, 0.07f, pitches[n][1], pitches[n][0] * 1.1f, syllable);
        t.LowPass(1400.0f);
        t.Normalize(0.5f);
        t.SaveWav(out.Sound("sfx_voice_keeper_" + std::to_string(n + 1) + ".wav"));
    }
}

}  // namespace

void MakeLevelFlow(Output& out) {
    MakeCheckPoint(out);
    MakeCollectibles(out);
    MakeFirePower(out);
    MakeEarthPower(out);
    MakeShrine(out);
    MakeKeeper(out);
    MakeExitTorch(out);
    MakeThorns(out);
    MakeOverlays(out);
    MakeFlowSounds(out);
}

}  // namespace content

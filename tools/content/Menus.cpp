// The menus' pictures and sounds: button plates, check boxes, slider knob and track, the arrow, the
// panel and tabs, the controls screen, the help backgrounds, the inventory's three pages and the nine
// collectible pictures, and the three menu sounds. Menus are drawn unlit, so these are plain images.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Content.h"
#include "Output.h"
#include "Palette.h"
#include "PixelFont.h"
#include "Synth.h"

namespace content {

namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;

// The menus' own colours: a deep blue panel with a gold rim, plates that warm up when hovered.
constexpr Rgba kPanel{30, 36, 62, 215};
constexpr Rgba kPanelRim{236, 188, 64, 255};
constexpr Rgba kPlate{58, 72, 120, 255};
constexpr Rgba kPlateHover{92, 118, 190, 255};
constexpr Rgba kPlatePress{236, 188, 64, 255};
constexpr Rgba kCaption{236, 232, 220, 255};

// A framed panel filling the picture: a gold rim of `rim` pixels round a body of its own colour and
// alpha (painted in place of the rim, not blended over it).
Image Panel(int w, int h, float radius, float rim, Rgba body) {
    Image image(w, h);
    const Sdf outer = RoundRectSdf(0, 0, static_cast<float>(w), static_cast<float>(h), radius);
    const Sdf inner = RoundRectSdf(rim, rim, w - 2 * rim, h - 2 * rim, radius - rim);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float out = std::clamp(0.5f - outer(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            const float in = std::clamp(0.5f - inner(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            Rgba c = Mix(WithAlpha(kPanelRim, 235), body, in);
            c.a = static_cast<uint8_t>(c.a * out + 0.5f);
            image.Set(x, y, c);
        }
    return image;
}

// A rounded plate with a lighter top half and a dark rim, filling the picture.
Image Plate(int w, int h, Rgba body) {
    Image image(w, h);
    const float r = h * 0.3f;
    image.FillRoundRect(2, 2, w - 4.0f, h - 4.0f, r, kInk);
    image.FillRoundRect(5, 5, w - 10.0f, h - 10.0f, r - 3, body);
    image.FillRoundRect(8, 7, w - 16.0f, (h - 14) * 0.45f, r - 5, WithAlpha(Shade(body, 1.35f), 150));
    return image;
}

void MakePlates(Output& out) {
    const struct {
        const char* suffix;
        Rgba body;
    } kinds[] = {{"", kPlate}, {"_hover", kPlateHover}, {"_press", kPlatePress}};
    for (const auto& kind : kinds) {
        Plate(320, 64, kind.body).SavePng(out.Texture(std::string("ui_button") + kind.suffix + ".png"));
        Plate(76, 52, kind.body).SavePng(out.Texture(std::string("ui_button_small") + kind.suffix + ".png"));
    }
}

// The check boxes (a tick while checked), the slider's knob and track, and the arrow that points at
// the selected entry.
void MakeSettings(Output& out) {
    for (bool checked : {false, true}) {
        Image box(56, 56);
        box.FillRoundRect(3, 3, 50, 50, 10, kInk);
        box.FillRoundRect(7, 7, 42, 42, 7, kCaption);
        if (checked) {
            box.StrokeLine({15, 29}, {25, 40}, 7, kGrassDark);
            box.StrokeLine({25, 40}, {42, 16}, 7, kGrassDark);
        }
        box.SavePng(out.Texture(checked ? "ui_box_on.png" : "ui_box_off.png"));
    }

    Image knob(44, 44);
    knob.FillCircle(22, 22, 20, kInk);
    knob.FillCircle(22, 22, 16, kGold);
    knob.FillCircle(18, 17, 6, WithAlpha(kWhite, 140));
    knob.SavePng(out.Texture("ui_knob.png"));

    Image track(272, 16);
    track.FillRoundRect(1, 1, 270, 14, 7, kInk);
    track.FillRoundRect(4, 5, 264, 6, 3, Shade(kPlateHover, 0.8f));
    track.SavePng(out.Texture("ui_track.png"));

    Image arrow(44, 44);
    arrow.FillPolygon({{6, 4}, {40, 22}, {6, 40}, {14, 22}}, kInk);
    arrow.FillPolygon({{10, 10}, {33, 22}, {10, 34}, {16, 22}}, kGold);
    arrow.SavePng(out.Texture("ui_arrow.png"));
}

void MakePanels(Output& out) {
    Panel(432, 1032, 28, 6, kPanel).SavePng(out.Texture("ui_panel.png"));
    Panel(900, 560, 28, 6, kPanel).SavePng(out.Texture("ui_panel_wide.png"));

    Image tab(220, 60);
    tab.FillRoundRect(2, 2, 216, 70, 16, kInk);
    tab.FillRoundRect(6, 6, 208, 66, 13, kPlate);
    tab.FillRoundRect(10, 9, 200, 20, 9, WithAlpha(Shade(kPlate, 1.35f), 150));
    tab.SavePng(out.Texture("ui_tab.png"));
}

// A key cap with its legend in the blocky font.
void KeyCap(Image& image, float x, float y, float w, const std::string& legend) {
    image.FillRoundRect(x, y, w, 56, 10, kInk);
    image.FillRoundRect(x + 4, y + 4, w - 8, 44, 8, kCaption);
    PaintText(image, legend, x + (w - TextWidth(legend, 4)) * 0.5f, y + 12, 4, kInk);
}

// A round pad button with its letter.
void PadButton(Image& image, float cx, float cy, Rgba color, const std::string& legend) {
    image.FillCircle(cx, cy, 26, kInk);
    image.FillCircle(cx, cy, 22, color);
    PaintText(image, legend, cx - TextWidth(legend, 4) * 0.5f, cy - 14, 4, kInk);
}

// The controller, seen from the front: body, stick, D-pad, face buttons, bumpers and the two small
// buttons (Back, Start) in the middle.
void Controller(Image& image, float cx, float cy) {
    image.FillRoundRect(cx - 230, cy - 110, 460, 220, 100, kInk);
    image.FillRoundRect(cx - 222, cy - 102, 444, 204, 94, kStone);
    image.FillRoundRect(cx - 200, cy - 140, 120, 36, 14, kStoneDark);  // LB
    image.FillRoundRect(cx + 80, cy - 140, 120, 36, 14, kStoneDark);   // RB
    PaintText(image, "LB", cx - 152, cy - 134, 3, kCaption);
    PaintText(image, "RB", cx + 128, cy - 134, 3, kCaption);
    image.FillCircle(cx - 130, cy - 20, 40, kInk);  // left stick
    image.FillCircle(cx - 130, cy - 20, 30, kStoneDark);
    image.FillRect(cx - 76, cy + 24, 56, 18, kInk);  // D-pad
    image.FillRect(cx - 57, cy + 5, 18, 56, kInk);
    image.FillRoundRect(cx - 30, cy - 50, 24, 16, 6, kInk);  // Back
    image.FillRoundRect(cx + 6, cy - 50, 24, 16, 6, kInk);   // Start
    PadButton(image, cx + 130, cy + 40, kGrass, "A");
    PadButton(image, cx + 180, cy - 10, kRed, "B");
    PadButton(image, cx + 80, cy - 10, kScarf, "X");
    PadButton(image, cx + 130, cy - 60, kGold, "Y");
}

// The intro's controls screen: keyboard on the left, controller on the right, each action captioned.
void MakeControls(Output& out) {
    Image image = Panel(1600, 860, 36, 8, WithAlpha(kPanel, 245));
    PaintText(image, "KEYBOARD AND MOUSE", 80, 50, 6, kGold);
    PaintText(image, "CONTROLLER", 900, 50, 6, kGold);

    const struct {
        const char* keys[2];
        float widths[2];
        const char* action;
    } keys[] = {{{"A", "D"}, {64, 64}, "WALK"},
                {{"W", ""}, {64, 0}, "JUMP"},
                {{"MOUSE", ""}, {150, 0}, "HOLD, AIM, LET GO: DASH"},
                {{"SPACE", ""}, {150, 0}, "DIG INTO EARTH"},
                {{"SHIFT", ""}, {150, 0}, "WATER BUBBLE"},
                {{"F", ""}, {64, 0}, "TALK"},
                {{"E", ""}, {64, 0}, "INVENTORY"},
                {{"ESC", ""}, {100, 0}, "PAUSE"}};
    float y = 130;
    for (const auto& row : keys) {
        float x = 80;
        for (int i = 0; i < 2; ++i) {
            if (row.widths[i] <= 0) continue;
            KeyCap(image, x, y, row.widths[i], row.keys[i]);
            x += row.widths[i] + 12;
        }
        PaintText(image, row.action, 330, y + 14, 4, kCaption);
        y += 86;
    }

    Controller(image, 1180, 290);
    const char* pad[] = {"LEFT STICK: WALK",
                         "A: JUMP, TALK",
                         "RIGHT TRIGGER: FIRE DASH",
                         "X: DIG INTO EARTH",
                         "LEFT TRIGGER: WATER BUBBLE",
                         "BACK: INVENTORY",
                         "START: PAUSE",
                         "MENUS: D-PAD, A, B, LB RB"};
    y = 470;
    for (const char* line : pad) {
        PaintText(image, line, 900, y, 4, kCaption);
        y += 44;
    }
    image.SavePng(out.Texture("ui_controls.png"));
}

// The help menu's two backgrounds: a keyboard with the keys the game reads lit, and the controller.
void MakeHelp(Output& out) {
    {
        Image image = Panel(1280, 640, 32, 8, WithAlpha(kPanel, 245));
        image.FillRoundRect(120, 90, 1040, 330, 30, kInk);
        image.FillRoundRect(128, 98, 1024, 314, 26, kStoneDark);
        const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
        const std::string lit = "WASDEF";
        for (int r = 0; r < 3; ++r) {
            const std::string keysOfRow = rows[r];
            for (std::size_t i = 0; i < keysOfRow.size(); ++i) {
                const float x = 180 + r * 36 + i * 88.0f;
                const float top = 120 + r * 88.0f;
                const bool on = lit.find(keysOfRow[i]) != std::string::npos;
                image.FillRoundRect(x, top, 76, 76, 10, kInk);
                image.FillRoundRect(x + 4, top + 4, 68, 64, 8, on ? kGold : kCaption);
                PaintText(image, std::string(1, keysOfRow[i]), x + 26, top + 18, 5, kInk);
            }
        }
        image.FillRoundRect(400, 392, 480, 60, 10, kInk);  // space bar
        image.FillRoundRect(404, 396, 472, 48, 8, kGold);
        image.SavePng(out.Texture("ui_help_keys.png"));
    }
    {
        Image image = Panel(1280, 640, 32, 8, WithAlpha(kPanel, 245));
        Controller(image, 640, 270);
        image.SavePng(out.Texture("ui_help_pad.png"));
    }
}

// An inventory page: the level's scenery behind a row of three empty frames, where the pictures of
// the collectibles found stand.
enum class Scenery { Forest, Cave, Meadow };

void Page(Output& out, const std::string& name, Scenery scenery, Rgba skyTop, Rgba skyLow, Rgba ground,
          Rgba accent, uint32_t seed) {
    Image image(1024, 576);
    image.VerticalGradient(0, 0, 1024, 576, skyTop, skyLow);
    Rng rng(seed);
    for (int i = 0; i < 12; ++i) {
        const float x = rng.Range(0, 1024);
        const float h = rng.Range(140, 300);
        switch (scenery) {
            case Scenery::Forest:  // trees: a trunk under a round crown
                image.FillRect(x - 10, 470 - h * 0.5f, 20, h * 0.5f, WithAlpha(kWoodDark, 200));
                image.FillCircle(x, 470 - h * 0.6f, h * 0.28f,
                                 WithAlpha(Shade(accent, rng.Range(0.8f, 1.2f)), 190));
                break;
            case Scenery::Cave:  // stalactites from the roof, crystals on the floor
                image.FillPolygon({{x - 30, 0}, {x, h * 0.8f}, {x + 30, 0}},
                                  WithAlpha(Shade(skyTop, 1.6f), 200));
                image.FillPolygon({{x - 14, 470}, {x, 470 - h * 0.35f}, {x + 14, 470}},
                                  WithAlpha(accent, 210));
                break;
            case Scenery::Meadow:  // rolling hills and flowers
                image.FillEllipse(x, 470, h * 0.9f, h * 0.4f,
                                  WithAlpha(Shade(ground, rng.Range(1.1f, 1.4f)), 200));
                image.FillCircle(x, 470 - rng.Range(0, 40), 6, accent);
                break;
        }
    }
    image.FillRect(0, 460, 1024, 116, ground);
    image.FillRect(0, 460, 1024, 10, Shade(ground, 1.3f));
    for (int i = 0; i < 3; ++i) {
        const float x = 212 + i * 300.0f;
        image.FillRoundRect(x - 74, 150, 148, 148, 18, WithAlpha(kInk, 220));
        image.FillRoundRect(x - 66, 158, 132, 132, 14, WithAlpha(kCaption, 70));
    }
    image.SavePng(out.Texture(name));
}

void MakePages(Output& out) {
    Page(out, "Forest 1.png", Scenery::Forest, {70, 120, 90, 255}, {160, 200, 140, 255}, kDirtDark,
         kGrassDark, 11);
    Page(out, "Cave 1.png", Scenery::Cave, {30, 24, 60, 255}, {80, 60, 120, 255}, {52, 44, 76, 255},
         {90, 220, 230, 255}, 12);
    Page(out, "Meadow 1.png", Scenery::Meadow, kSkyTop, kSkyLow, {120, 150, 60, 255}, kFlower, 13);
}

// The nine collectibles, three per level, each in a 128 square with a golden glow behind it.
void MakeItems(Output& out) {
    for (int page = 0; page < 3; ++page)
        for (int n = 0; n < 3; ++n) {
            Image image(128, 128);
            image.RadialGlow(64, 64, 62, WithAlpha(kGlow, 200), 1.5f);
            switch (page * 3 + n) {
                case 0:  // acorn
                    image.FillEllipse(64, 74, 26, 32, kWood);
                    image.FillEllipse(64, 48, 32, 14, kWoodDark);
                    image.FillRect(61, 26, 6, 14, kWoodDark);
                    break;
                case 1:  // leaf
                    image.FillEllipse(64, 64, 24, 44, kLeaf);
                    image.StrokeLine({64, 22}, {64, 110}, 4, kGrassDark);
                    break;
                case 2:  // mushroom
                    image.FillRect(54, 64, 20, 36, kHeroBelly);
                    image.FillEllipse(64, 60, 40, 24, kRed);
                    for (float x : {48.0f, 66.0f, 80.0f}) image.FillCircle(x, 54, 5, kWhite);
                    break;
                case 3:  // crystal
                    image.FillPolygon({{64, 16}, {90, 56}, {64, 112}, {38, 56}}, {90, 220, 230, 255});
                    image.FillPolygon({{64, 16}, {76, 56}, {64, 112}}, {180, 250, 255, 255});
                    break;
                case 4:  // gem
                    image.FillPolygon({{40, 44}, {88, 44}, {104, 62}, {64, 104}, {24, 62}},
                                      {150, 90, 220, 255});
                    image.FillPolygon({{40, 44}, {88, 44}, {76, 62}, {52, 62}}, {200, 160, 250, 255});
                    break;
                case 5:  // glowing stone
                    image.FillCircle(64, 66, 34, kStoneDark);
                    image.FillCircle(64, 66, 14, {90, 220, 230, 255});
                    break;
                case 6:  // flower
                    for (int p = 0; p < 5; ++p) {
                        const float a = p * 2 * kPi / 5;
                        image.FillCircle(64 + 22 * std::cos(a), 60 + 22 * std::sin(a), 15, kFlower);
                    }
                    image.FillCircle(64, 60, 12, kGold);
                    break;
                case 7:  // feather
                    image.FillEllipse(64, 64, 16, 46, kScarf);
                    image.StrokeLine({60, 20}, {70, 112}, 3, kInk);
                    break;
                default:  // honey pot
                    image.FillEllipse(64, 72, 34, 30, kGold);
                    image.FillRect(44, 34, 40, 14, kWood);
                    break;
            }
            image.Outline(kInk, 3.0f);
            image.SavePng(out.Texture("ui_item_" + std::to_string(page) + "_" + std::to_string(n) + ".png"));
        }
}

void MakeMenuSounds(Output& out) {
    {
        // Hover: a short, soft wooden tick.
        Track t(0.09f);
        t.Tone(0.0f, 0.02f, 1800.0f, 1400.0f, {Wave::Triangle, {0.001f, 0.02f, 0.2f, 0.03f}, 0.5f});
        t.Tone(0.0f, 0.01f, 1.0f, 1.0f, {Wave::Noise, {0.001f, 0.008f, 0.1f, 0.01f}, 0.2f});
        t.LowPass(6000.0f);
        t.Normalize(0.5f);
        t.SaveWav(out.Sound("sfx_menu_tick_1.wav"));
    }
    {
        // Press: a firmer, lower click with a little body.
        Track t(0.15f);
        t.Tone(0.0f, 0.03f, 900.0f, 600.0f, {Wave::Square, {0.001f, 0.03f, 0.3f, 0.05f}, 0.4f});
        t.Tone(0.0f, 0.05f, 220.0f, 160.0f, {Wave::Sine, {0.002f, 0.04f, 0.4f, 0.05f}, 0.5f});
        t.LowPass(4000.0f);
        t.Normalize(0.6f);
        t.SaveWav(out.Sound("sfx_menu_tick_2.wav"));
    }
    {
        // Start of a new game: a bright rising fanfare, G C E G.
        Track t(1.3f);
        Voice bell{Wave::Triangle, {0.005f, 0.25f, 0.4f, 0.5f}, 0.3f};
        bell.octave = 0.4f;
        int i = 0;
        for (int midi : {67, 72, 76, 79}) t.Tone(0.1f * i++, 0.35f, MidiToHz(midi), MidiToHz(midi), bell);
        for (int midi : {72, 76, 79, 84}) t.Tone(0.45f, 0.5f, MidiToHz(midi), MidiToHz(midi), bell);
        t.Normalize(0.7f);
        t.SaveWav(out.Sound("sfx_menu_start.wav"));
    }
}

}  // namespace

void MakeMenus(Output& out) {
    MakePlates(out);
    MakeSettings(out);
    MakePanels(out);
    MakeControls(out);
    MakeHelp(out);
    MakePages(out);
    MakeItems(out);
    MakeMenuSounds(out);
}

}  // namespace content

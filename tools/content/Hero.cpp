// Tovi, the player character: the round orange creature with the blue scarf, facing right, one sheet
// per animation state. Every sheet is one row of 128 x 128 cells (the idle variant's cells are 160
// wide, so that the state's 0.8 x shape scale keeps the collider's world size). The body is drawn to
// fill the collider's box: 0.48 x 0.8 units round the cell's centre, feet on row 116, ear tips near
// row 14. The powers' forms are drawn to their circles: the dash ball 64 pixels across, the digging
// ball and the bubble 77 (the bubble's centre 6 pixels below the cell's).
#include "Content.h"
#include "Material.h"
#include "Output.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace content {

namespace {

using namespace palette;

constexpr int kCell = 128;
constexpr float kPi = 3.14159265f;

const Rgba kFlame{255, 150, 40, 255};
const Rgba kFlameCore{255, 236, 140, 255};
const Rgba kBubble{150, 215, 255, 70};
const Rgba kSoil{120, 82, 52, 255};
const Rgba kSpark{190, 120, 255, 255};

enum class Eyes { Open, Closed, Wide, Crossed, Squint };

struct Pose {
    float x = 64;          // body centre
    float y = 78;
    float squash = 0;      // > 0 wider and flatter, < 0 taller and thinner
    float lean = 0;        // head and ears shift forward (pixels)
    Point backFoot{52, 110};
    Point frontFoot{76, 110};
    float scarfWave = 0;   // phase of the scarf's trailing end
    float scarfLift = 0;   // the tail rises (falling) or sinks
    float arm = 0;         // -1 back .. 1 forward
    float armRaise = 0;    // 0 down .. 1 straight up
    Eyes eyes = Eyes::Open;
    float lookX = 3;       // pupil offset
    float lookY = 1;
};

void DrawEye(Material& m, float ex, float ey, const Pose& p) {
    switch (p.eyes) {
    case Eyes::Closed: m.Rect(ex - 7, ey, 14, 3, {kInk, 0, 0, 0, true}); break;
    case Eyes::Squint:
        m.Line({ex - 7, ey - 4}, {ex + 5, ey}, 3, {kInk, 0, 0, 0, true});
        m.Line({ex - 7, ey + 4}, {ex + 5, ey}, 3, {kInk, 0, 0, 0, true});
        break;
    case Eyes::Crossed:
        m.Line({ex - 6, ey - 6}, {ex + 6, ey + 6}, 3.5f, {kInk, 0, 0, 0, true});
        m.Line({ex - 6, ey + 6}, {ex + 6, ey - 6}, 3.5f, {kInk, 0, 0, 0, true});
        break;
    case Eyes::Open:
    case Eyes::Wide: {
        float r = p.eyes == Eyes::Wide ? 1.25f : 1.0f;
        m.Ellipse(ex, ey, 8 * r, 10 * r, {kWhite, 6, 0, 200, true});
        m.Circle(ex + p.lookX, ey + p.lookY, (p.eyes == Eyes::Wide ? 3.5f : 4.5f), {kInk, 0, 0, 255, true});
        m.Circle(ex + p.lookX + 1.5f, ey + p.lookY - 2.5f, 1.5f, {kWhite, 0, 0, 255, true});
        break;
    }
    }
}

// The standing figure; every pose of the walking states is this with other numbers.
void DrawTovi(Material& m, const Pose& p) {
    const Rgba footColor = Shade(kHero, 0.75f);
    float cx = p.x, cy = p.y;
    float rx = 30 * (1 + p.squash), ry = 32 * (1 - p.squash);
    float hx = cx + p.lean;

    m.Ellipse(p.backFoot.x, p.backFoot.y, 11, 6, {Shade(footColor, 0.8f), 8, 0, 30});
    // The scarf's end trails behind and waves.
    float w = std::sin(p.scarfWave) * 6 - p.scarfLift;
    m.Polygon({{cx - 10, cy + 10}, {cx - 42, cy + 4 + w}, {cx - 46, cy + 14 + w}, {cx - 12, cy + 20}}, 5,
              {Shade(kScarf, 0.85f), 6, 0, 40});
    // The back arm, behind the body.
    float ax = cx - 20 - p.arm * 6, ay = cy + 16;
    ax += (cx - 34 - ax) * p.armRaise;
    ay += (cy - 4 - ay) * p.armRaise;
    m.Ellipse(ax, ay, 6.5f, 9, {Shade(kHero, 0.7f), 2, 0, 30});
    m.Ellipse(cx, cy, rx, ry, {kHero, 22, 0, 60});
    m.Ellipse(cx + 9, cy + 9, rx * 0.55f, ry * 0.55f, {kHeroBelly, 3, 0, 30, true});
    // Ears, the back one darker.
    float top = cy - ry;
    m.Polygon({{hx - 20, top + 14}, {hx - 15, top - 14}, {hx - 3, top + 6}}, 6, {Shade(kHero, 0.8f), 14, 0, 50});
    m.Polygon({{hx + 2, top + 6}, {hx + 13, top - 16}, {hx + 21, top + 10}}, 6, {kHero, 16, 0, 60});
    m.Polygon({{hx + 7, top + 6}, {hx + 13, top - 8}, {hx + 17, top + 8}}, 3, {kFlower, 4, 0, 30, true});
    DrawEye(m, hx + 16, cy - 10, p);
    m.Circle(hx + 25, cy + 3, 4, {WithAlpha(kFlower, 150), 0, 0, 0, true});
    // Scarf round the neck.
    m.RoundRect(cx - rx * 0.8f, cy + 8, rx * 1.6f, 11, 5, {kScarf, 6, 0, 80, true});
    m.Ellipse(p.frontFoot.x, p.frontFoot.y, 12, 6, {footColor, 10, 0, 40});
    // The front arm lies over the body, so it carries its own rim.
    // Raised, it swings out beside the body, clear of the face.
    float fx = cx - 2 + p.arm * 12, fy = cy + 22 - std::fabs(p.arm) * 4;
    fx += (cx + 36 - fx) * p.armRaise;
    fy += (cy - 2 - fy) * p.armRaise;
    m.Ellipse(fx, fy, 7.5f, 10, {kInk, 4, 0, 0, true});
    m.Ellipse(fx, fy, 5.5f, 8, {Shade(kHero, 0.92f), 2, 0, 50, true});
}

// Curled into a ball of radius r at (cx, cy), turned by `angle` (radians): the digging and dashing
// forms, and the figure inside the bubble.
void DrawBall(Material& m, float cx, float cy, float r, float angle, Eyes eyes) {
    auto at = [&](float dx, float dy) {
        float c = std::cos(angle), s = std::sin(angle);
        return Point{cx + dx * c - dy * s, cy + dx * s + dy * c};
    };
    float k = r / 30.0f;
    m.Polygon({at(-14 * k, -r + 6 * k), at(-9 * k, -r - 12 * k), at(0, -r + 2 * k)}, 5 * k,
              {Shade(kHero, 0.8f), 12, 0, 50});
    m.Polygon({at(2 * k, -r + 2 * k), at(10 * k, -r - 13 * k), at(16 * k, -r + 6 * k)}, 5 * k, {kHero, 14, 0, 60});
    m.Circle(cx, cy, r, {kHero, 20, 0, 60});
    Point belly = at(6 * k, 6 * k);
    m.Circle(belly.x, belly.y, r * 0.5f, {kHeroBelly, 3, 0, 30, true});
    // The scarf wraps round the ball as a band.
    for (int i = 0; i < 6; ++i) {
        Point a = at((-r + 4) * std::cos(0.5f + i * 0.22f), (r - 4) * std::sin(0.5f + i * 0.22f));
        Point b = at((-r + 4) * std::cos(0.72f + i * 0.22f), (r - 4) * std::sin(0.72f + i * 0.22f));
        m.Line(a, b, 8 * k, {kScarf, 5, 0, 80, true});
    }
    Point eye = at(12 * k, -8 * k);
    Pose p;
    p.eyes = eyes;
    p.lookX = 2;
    p.lookY = 0;
    if (eyes == Eyes::Open || eyes == Eyes::Wide) {
        m.Ellipse(eye.x, eye.y, 6 * k, 7 * k, {kWhite, 5, 0, 200, true});
        m.Circle(eye.x + 2 * k, eye.y, 3.2f * k, {kInk, 0, 0, 255, true});
        m.Circle(eye.x + 3 * k, eye.y - 1.8f * k, 1.2f, {kWhite, 0, 0, 255, true});
    } else {
        DrawEye(m, eye.x, eye.y, p);
    }
}

// Paints one cell per frame with `paint(frame, cell)` and saves the sheet with its maps.
template <class Paint>
void Sheet(Output& out, const std::string& stem, int frames, Paint paint, int cellWidth = kCell) {
    Material sheet(cellWidth * frames, kCell);
    sheet.SetCellSize(cellWidth, kCell);
    for (int i = 0; i < frames; ++i) {
        Material cell(cellWidth, kCell);
        paint(i, cell);
        sheet.Place(cell, i * cellWidth, 0);
    }
    sheet.Save(out, stem, 0.8f);
}

void Finish(Material& m) { m.Outline(kInk, 2.5f); }

// Flames licking up and back from a base line; `phase` makes each frame's tongues differ.
void Flames(Material& m, float cx, float cy, float r, float phase, uint8_t alpha) {
    for (int i = 0; i < 9; ++i) {
        float a = kPi * (0.55f + i * 0.11f) + 0.15f * std::sin(phase + i);
        float len = r * (0.55f + 0.25f * std::sin(phase * 1.7f + i * 2.1f));
        Point base{cx + r * 0.8f * std::cos(a), cy - r * 0.8f * std::sin(a)};
        Point tip{base.x + len * std::cos(a) - 8, base.y - len * std::sin(a)};
        m.Polygon({{base.x - 7, base.y}, tip, {base.x + 7, base.y}}, 4, {WithAlpha(kFlame, alpha), 6, 0, 120});
    }
}

void Idle(Output& out) {
    Sheet(out, "a_tovi_idle", 4, [](int i, Material& m) {
        Pose p;
        float t = std::sin(2 * kPi * i / 4);
        p.y = 78 - 2 * t;
        p.squash = 0.02f * t;
        p.scarfWave = 2 * kPi * i / 4;
        p.eyes = i == 3 ? Eyes::Closed : Eyes::Open;
        DrawTovi(m, p);
        Finish(m);
    });
}

// The idle variant: looks round, stretches, yawns and settles, in cells 1.25 times as wide.
void IdleVariant(Output& out) {
    Sheet(
        out, "a_tovi_idle2", 9,
        [](int i, Material& m) {
            Pose p;
            p.x = 80;
            p.backFoot = {68, 110};
            p.frontFoot = {92, 110};
            const float look[9] = {3, -4, -4, 3, 3, 3, 3, 3, 3};
            p.lookX = look[i];
            const float raise[9] = {0, 0, 0, 0.4f, 0.9f, 1.0f, 0.6f, 0.2f, 0};
            p.armRaise = raise[i];
            p.squash = -0.08f * raise[i];
            p.y = 78 - 4 * raise[i];
            p.eyes = (i == 5 || i == 6) ? Eyes::Squint : (i == 8 ? Eyes::Closed : Eyes::Open);
            p.scarfWave = i * 0.7f;
            DrawTovi(m, p);
            if (i == 5 || i == 6) m.Ellipse(p.x + 14, p.y + 3, 4, 5, {kInk, 0, 0, 0, true});  // the yawn
            Finish(m);
        },
        160);
}

void Run(Output& out) {
    Sheet(out, "a_tovi_run", 8, [](int i, Material& m) {
        Pose p;
        float a = 2 * kPi * i / 8;
        p.y = 76 - 4 * std::fabs(std::sin(a));
        p.lean = 4;
        p.frontFoot = {64 + 20 * std::cos(a), 110 - std::max(0.0f, 12 * std::sin(a))};
        p.backFoot = {64 - 20 * std::cos(a), 110 - std::max(0.0f, -12 * std::sin(a))};
        p.arm = -std::cos(a);
        p.scarfWave = a * 2;
        p.scarfLift = 6;
        DrawTovi(m, p);
        Finish(m);
    });
}

// Crouch, take-off, the top of the jump (stretched longer the longer the jump rises), tuck.
void JumpSheet(Output& out) {
    Sheet(out, "a_tovi_jump", 4, [](int i, Material& m) {
        Pose p;
        const float squash[4] = {0.15f, -0.12f, 0, -0.04f};
        const float lift[4] = {6, -4, -8, -6};
        p.squash = squash[i];
        p.y = 78 + lift[i];
        if (i == 0) p.eyes = Eyes::Squint;
        if (i >= 1) {
            p.backFoot = {50, 108 + lift[i] * 0.5f};
            p.frontFoot = {74, 104 + lift[i] * 0.5f};
            p.armRaise = i == 1 ? 0.8f : 0.5f;
            p.lookY = -2;
        }
        p.scarfWave = i * 1.7f;
        p.scarfLift = -4;
        DrawTovi(m, p);
        Finish(m);
    });
}

void Fall(Output& out) {
    Sheet(out, "a_tovi_fall", 2, [](int i, Material& m) {
        Pose p;
        p.y = 74;
        p.squash = -0.05f;
        p.armRaise = i == 0 ? 0.9f : 0.7f;
        p.backFoot = {48, 108};
        p.frontFoot = {80, 110};
        p.scarfLift = 14 + 4 * i;
        p.scarfWave = i * 2.0f;
        p.eyes = Eyes::Wide;
        p.lookY = 3;
        DrawTovi(m, p);
        Finish(m);
    });
}

// The landing: a squash that springs back up.
void Stop(Output& out) {
    Sheet(out, "a_tovi_stop", 3, [](int i, Material& m) {
        Pose p;
        const float squash[3] = {0.16f, 0.06f, 0.0f};
        p.squash = squash[i];
        p.y = 78 + squash[i] * 40;
        p.backFoot = {46.0f + 4 * i, 110};
        p.frontFoot = {82.0f - 4 * i, 110};
        p.lean = -3 + i;
        p.arm = 0.6f - 0.3f * i;
        p.scarfWave = 1.0f + i;
        if (i == 0) p.eyes = Eyes::Squint;
        DrawTovi(m, p);
        Finish(m);
    });
}

// Crouched, gathering fire: a flickering aura grows round the figure.
void ChargeFire(Output& out) {
    Sheet(out, "a_tovi_chargefire", 4, [](int i, Material& m) {
        Pose p;
        p.squash = 0.12f;
        p.y = 82;
        p.arm = 0.8f;
        p.eyes = Eyes::Squint;
        p.scarfWave = i * 1.6f;
        p.scarfLift = -8 - 3 * i;
        Flames(m, 64, 84, 30 + 2 * i, i * 1.9f, 200);
        DrawTovi(m, p);
        Finish(m);
        m.Color().RadialGlow(64, 80, 46 + 3 * i, WithAlpha(kFlameCore, 90), 1.5f);
    });
}

// The dash: a burning ball shooting to the right, its flames streaming back.
void Fire(Output& out) {
    Sheet(out, "a_tovi_fire", 3, [](int i, Material& m) {
        for (int k = 0; k < 5; ++k) {
            float y = 64 + (k - 2) * 9 + 3 * std::sin(i * 2.1f + k);
            float len = 40 + 10 * std::sin(i * 1.3f + k * 1.7f);
            m.Polygon({{70, y - 7}, {70 - len - 10, y + 1}, {70, y + 7}}, 5, {WithAlpha(kFlame, 230), 4, 0, 120});
        }
        DrawBall(m, 70, 64, 30, 0.35f * i, Eyes::Squint);
        Finish(m);
        m.Color().RadialGlow(66, 64, 56, WithAlpha(kFlameCore, 110), 1.3f);
    });
}

// Floating in the water bubble: the figure curled inside a wobbling, glossy sphere.
void Water(Output& out) {
    Sheet(out, "a_tovi_water", 4, [](int i, Material& m) {
        float wob = 1.5f * std::sin(i * kPi / 2);
        DrawBall(m, 64, 72 + wob * 0.5f, 24, 0.1f * std::sin(i * kPi / 2), Eyes::Open);
        Finish(m);
        float r = 38.5f;
        m.Ellipse(64, 70, r + wob, r - wob, {kBubble, 30, 0, 255});
        Sdf inside = EllipseSdf(64, 70, r - 2 + wob, r - 2 - wob);
        m.Shape([inside](float x, float y) { return std::fabs(inside(x, y)) - 2.0f; }, {16, 20, 112, 120}, 2,
                {WithAlpha(kIce, 190), 4, 0, 255, true});
        m.Ellipse(50, 52, 9, 6, {WithAlpha(kWhite, 200), 4, 0, 255, true});
        m.Circle(80, 90, 3, {WithAlpha(kWhite, 160), 2, 0, 255, true});
    });
}

// Digging: a spinning ball with clods of soil flying off.
void EarthSheet(Output& out) {
    Sheet(out, "a_tovi_earth", 4, [](int i, Material& m) {
        float spin = i * kPi / 2;
        for (int k = 0; k < 6; ++k) {
            float a = spin * 0.5f + k * kPi / 3;
            m.Circle(64 + 34 * std::cos(a), 64 + 34 * std::sin(a), 4 + (k % 3), {Shade(kSoil, 0.9f + 0.05f * k), 6, 0, 10});
        }
        DrawBall(m, 64, 64, 30, spin, Eyes::Squint);
        Finish(m);
    });
}

// Hit: a spin, the eyes crossed, then a flattened heap with stars round the head.
void Die(Output& out) {
    Sheet(out, "a_tovi_die", 6, [](int i, Material& m) {
        if (i < 3) {
            DrawBall(m, 64, 72 + 6 * i, 30, i * 1.2f, Eyes::Crossed);
        } else {
            Pose p;
            p.squash = 0.1f + 0.06f * (i - 3);
            p.y = 84 + 4 * (i - 3);
            p.eyes = Eyes::Crossed;
            p.armRaise = 0.2f;
            p.scarfWave = 3;
            DrawTovi(m, p);
        }
        for (int k = 0; k < 3; ++k) {
            float a = i * 0.9f + k * 2.1f;
            float sx = 64 + 30 * std::cos(a), sy = 30 + 8 * std::sin(a);
            std::vector<Point> star;
            for (int s = 0; s < 10; ++s) {
                float b = kPi * s / 5, r = (s % 2) ? 2.5f : 7;
                star.push_back({sx + r * std::cos(b), sy + r * std::sin(b)});
            }
            m.Polygon(star, 3, {kGold, 6, 0, 200});
        }
        Finish(m);
    });
}

// Taking a power: arms up in a golden glow that swells and fades.
void PowerUp(Output& out) {
    Sheet(out, "a_tovi_powerup", 4, [](int i, Material& m) {
        Pose p;
        p.armRaise = 1.0f;
        p.squash = -0.08f;
        p.y = 76;
        p.eyes = i % 2 ? Eyes::Squint : Eyes::Wide;
        p.lookY = -3;
        p.scarfWave = i * 1.5f;
        p.scarfLift = 10;
        for (int k = 0; k < 8; ++k) {
            float a = k * kPi / 4 + i * 0.2f;
            Point c{64 + 52 * std::cos(a), 64 + 52 * std::sin(a)};
            m.Line({64 + 40 * std::cos(a), 64 + 40 * std::sin(a)}, c, 3, {WithAlpha(kGlow, 200), 2, 0, 200});
        }
        DrawTovi(m, p);
        Finish(m);
        m.Color().RadialGlow(64, 64, 60, WithAlpha(kGold, static_cast<uint8_t>(70 + 30 * (i % 2))), 1.4f);
    });
}

// Paralysed: stiff, eyes wide, violet sparks crackling over the body.
void Paralize(Output& out) {
    Sheet(out, "a_tovi_paralize", 2, [](int i, Material& m) {
        Pose p;
        p.squash = -0.04f;
        p.eyes = Eyes::Wide;
        p.lookX = 0;
        p.lookY = 0;
        p.arm = i ? 0.3f : -0.3f;
        p.scarfWave = 0.5f;
        DrawTovi(m, p);
        Finish(m);
        Rng rng(300 + i);
        for (int k = 0; k < 5; ++k) {
            Point a{rng.Range(34, 94), rng.Range(30, 108)};
            Point b{a.x + rng.Range(-14, 14), a.y + rng.Range(-14, 14)};
            Point c{b.x + rng.Range(-10, 10), b.y + rng.Range(-10, 10)};
            m.Line(a, b, 3, {kSpark, 2, 0, 220, true});
            m.Line(b, c, 3, {kSpark, 2, 0, 220, true});
        }
    });
}

// The dust the digging throws up: white puffs and grains, tinted by their emitters.
void Dust(Output& out) {
    Image puff(64, 64);
    for (Point c : std::vector<Point>{{26, 36}, {38, 30}, {34, 42}})
        puff.RadialGlow(c.x, c.y, 20, WithAlpha(kWhite, 220), 1.2f);
    puff.SavePng(out.Texture("fx_dust.png"));

    Image grain(16, 16);
    grain.FillPolygon({{3, 9}, {7, 3}, {13, 5}, {12, 12}, {5, 13}}, kWhite);
    grain.SavePng(out.Texture("fx_grain.png"));
}

} // namespace

void MakeHero(Output& out) {
    Idle(out);
    IdleVariant(out);
    Run(out);
    JumpSheet(out);
    Fall(out);
    Stop(out);
    ChargeFire(out);
    Fire(out);
    Water(out);
    EarthSheet(out);
    Die(out);
    PowerUp(out);
    Paralize(out);
    Dust(out);
}

} // namespace content

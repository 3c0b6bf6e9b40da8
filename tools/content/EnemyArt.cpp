// The enemies' sprite sheets: one row of equal cells per state, each creature facing right with a
// dark rim and a warning accent (red or violet eyes, spikes), lit like the hero.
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

// Paints the enemies' animation sheets, their shots and particles, and the laser's strips. A
// creature has a drawing function posed by a few numbers, such as squash, stride or an open mouth,
// and its Make function turns each state into a SaveSheet call whose lambda works those numbers
// out from the frame's phase or index. SaveSheet draws the frames one by one, rims them and sets
// them in a row. Apart from the frog's ball, the shots and the laser skip that path and are
// painted on plain Images without a rim. The families share only colours and small helpers, so
// MakeEnemyArt could run them in another order.
constexpr float kPi = 3.14159265f;

constexpr Rgba kSpiderBody{62, 48, 86, 255};
constexpr Rgba kWarnEye{236, 58, 58, 255};
constexpr Rgba kVioletEye{190, 90, 255, 255};
constexpr Rgba kFrog{96, 176, 84, 255};
constexpr Rgba kFrogBelly{214, 226, 140, 255};
constexpr Rgba kCaveViolet{112, 86, 170, 255};
constexpr Rgba kCrystal{110, 230, 240, 255};
constexpr Rgba kSpirit{150, 140, 250, 200};
constexpr Rgba kBoar{120, 82, 60, 255};
constexpr Rgba kBear{108, 72, 50, 255};
constexpr Rgba kMothWing{230, 196, 120, 230};
constexpr Rgba kWaspYellow{246, 200, 48, 255};
constexpr Rgba kWormFlesh{200, 130, 140, 255};

// One cell of a creature: the drawing gets the cell and the frame's phase in [0, 1).
using DrawCell = std::function<void(Material& m, int w, int h, float phase, int frame)>;

// Draws `cells` frames of one state and saves them as one row. The count must be above zero, since
// it sets the sheet's width and divides the phase.
void SaveSheet(Output& out, const std::string& stem, int cells, int w, int h, const DrawCell& draw,
               float rim = 2.5f) {
    Material sheet(w * cells, h);
    sheet.SetCellSize(w, h);
    for (int i = 0; i < cells; ++i) {
        Material cell(w, h);
        // The cast keeps the division from truncating to 0. Four cells get the phases 0, 0.25, 0.5
        // and 0.75; 1 is left out because it would repeat the first frame when the cycle loops.
        draw(cell, w, h, static_cast<float>(i) / cells, i);
        // The rim follows the finished silhouette, so it comes after the drawing; doing it before
        // placing keeps it from tracing the neighbouring frames.
        cell.Outline(kInk, rim);
        sheet.Place(cell, i * w, 0);
    }
    sheet.Save(out, stem, 0.8f);
}

// An eye looking right, the way the creatures face. The iris is moved by a quarter of the radius
// and reaches 0.25 + 0.6 = 0.85 of it, so it stays inside the white. The glint comes last to lie
// over both.
void Eye(Material& m, float x, float y, float r, Rgba iris) {
    m.Circle(x, y, r, {kWhite, 3, 0, 160, true});
    m.Circle(x + r * 0.25f, y, r * 0.6f, {iris, 0, 0, 230, true});
    m.Circle(x + r * 0.4f, y - r * 0.3f, r * 0.2f, {kWhite, 0, 0, 255, true});
}

// ---- Spider (96 x 96): legs 0 still, 1 running; drop open, bite with fangs -----------------------

void Spider(Material& m, int w, int h, float phase, int legs, bool fangs, float squash) {
    const float cx = w * 0.5f, cy = h * 0.55f;
    // `legs` works as a switch, not a count: zero holds the legs still, anything else lets them
    // swing by up to 8 px.
    const float swing = legs ? std::sin(phase * 2 * kPi) * 8 : 0;
    for (int i = 0; i < 4; ++i) {
        // Legs 0 and 1 are on the left, 2 and 3 on the right; `k` tells the inner one of a pair
        // (0) from the outer (1), which reaches farther out.
        const float side = i < 2 ? -1.0f : 1.0f;
        const float k = static_cast<float>(i % 2);
        // The two legs of a pair move against each other by half the swing. At phase 0.25 the
        // swing is 8, so the inner leg rises by 4 px while the outer one sinks by 4.
        const float lift = (i % 2 ? swing : -swing) * 0.5f;
        m.Line({cx + side * 8, cy}, {cx + side * (26 + 8 * k), cy - 14 + lift}, 3.5f,
               {Shade(kSpiderBody, 0.8f), 4, 0, 20});
        // The shin starts where the thigh ended, so both lines must keep the same knee expression.
        // Knee and foot share `lift`, which leaves the shin's length unchanged.
        m.Line({cx + side * (26 + 8 * k), cy - 14 + lift}, {cx + side * (34 + 6 * k), cy + 22 + lift}, 3,
               {Shade(kSpiderBody, 0.8f), 4, 0, 20});
    }
    // Width and height change in opposite directions, which roughly keeps the body's area: a
    // squash of 0.15 gives 23 x 13.6 instead of 20 x 16. It is drawn after the legs to cover their
    // roots.
    m.Ellipse(cx - 8, cy + 2, 20 * (1 + squash), 16 * (1 - squash), {kSpiderBody, 14, 0, 50});
    m.Ellipse(cx + 12, cy + 4, 12, 11, {Shade(kSpiderBody, 1.15f), 10, 0, 60});
    // Violet spikes along the back: the warning accent.
    for (int i = 0; i < 3; ++i)
        m.Polygon(
            {{cx - 20 + i * 9.0f, cy - 12}, {cx - 16 + i * 9.0f, cy - 24}, {cx - 12 + i * 9.0f, cy - 12}}, 3,
            {kVioletEye, 6, 0, 90});
    Eye(m, cx + 15, cy, 4, kWarnEye);
    Eye(m, cx + 21, cy + 3, 3, kWarnEye);
    if (fangs) {
        m.Polygon({{cx + 20, cy + 10}, {cx + 26, cy + 10}, {cx + 22, cy + 20}}, 2, {kWhite, 4, 0, 200});
        m.Polygon({{cx + 14, cy + 11}, {cx + 19, cy + 11}, {cx + 16, cy + 19}}, 2, {kWhite, 4, 0, 200});
    }
    (void)h;
}

void MakeSpider(Output& out) {
    const int w = 96, h = 96;
    SaveSheet(out, "a_spider_idle", 2, w, h, [](Material& m, int cw, int ch, float p, int) {
        // The thread goes from the cell's top edge down to y = 33.6, beside the tip of the last
        // back spike at (50, 28.8). It moves with neither the phase nor the squash.
        m.Line({cw * 0.5f, 0}, {cw * 0.5f, ch * 0.35f}, 1.5f,
               {kWhite, 0, 0, 60});  // the thread it hangs from
        Spider(m, cw, ch, p, 0, false, 0.04f * std::sin(p * 2 * kPi));
    });
    SaveSheet(out, "a_spider_startfall", 2, w, h,
              [](Material& m, int cw, int ch, float p, int) { Spider(m, cw, ch, p, 1, false, -0.05f); });
    SaveSheet(out, "a_spider_fall", 1, w, h,
              [](Material& m, int cw, int ch, float p, int) { Spider(m, cw, ch, p, 0, true, -0.1f); });
    SaveSheet(out, "a_spider_stun", 2, w, h, [](Material& m, int cw, int ch, float p, int f) {
        Spider(m, cw, ch, p, 0, false, 0.15f);
        for (int i = 0; i < 3; ++i)
            m.Circle(cw * 0.3f + i * 14 + f * 6, 14, 4, {kGold, 3, 0, 120});  // dizzy stars
    });
    SaveSheet(out, "a_spider_run", 4, w, h,
              [](Material& m, int cw, int ch, float p, int) { Spider(m, cw, ch, p, 1, false, 0); });
    // The crouch deepens from a squash of 0.12 to 0.18, and the fangs come out in the second frame
    // just before the leap.
    SaveSheet(out, "a_spider_prejump", 2, w, h, [](Material& m, int cw, int ch, float p, int f) {
        Spider(m, cw, ch, p, 0, f == 1, 0.12f + 0.06f * f);
    });
    SaveSheet(out, "a_spider_jump", 1, w, h,
              [](Material& m, int cw, int ch, float p, int) { Spider(m, cw, ch, p, 1, true, -0.12f); });
    SaveSheet(out, "a_spider_bite", 3, w, h,
              [](Material& m, int cw, int ch, float p, int) { Spider(m, cw, ch, p, 0, true, 0.05f); });
}

// ---- Frog (128 x 96) ----------------------------------------------------------------------------

void Frog(Material& m, int w, int h, float throat, float squat, bool mouth) {
    // `squat` lowers the frog by 10 px per unit and flattens it: 0.6 sinks it by 6 px and makes
    // the body about 47 x 21 instead of 40 x 26. A negative value lifts and stretches it. The feet
    // and eyes hang on the same centre, so they move along.
    const float cx = w * 0.48f, cy = h * 0.62f + squat * 10;
    m.Ellipse(cx - 22, cy + 18, 18, 10, {Shade(kFrog, 0.8f), 8, 0, 40});
    m.Ellipse(cx, cy, 40 * (1 + squat * 0.3f), 26 * (1 - squat * 0.3f), {kFrog, 18, 0, 90});
    m.Ellipse(cx + 12, cy + 8 + throat * 4, 18 + throat * 6, 12 + throat * 5, {kFrogBelly, 4, 0, 60, true});
    m.Ellipse(cx + 22, cy + 22, 14, 7, {Shade(kFrog, 0.9f), 6, 0, 40});
    Eye(m, cx + 14, cy - 24, 9, kWarnEye);
    Eye(m, cx - 6, cy - 26, 8, kWarnEye);
    if (mouth) m.Ellipse(cx + 32, cy + 2, 8, 6, {kInk, 0, 0, 0, true});
}

void MakeFrog(Output& out) {
    SaveSheet(out, "a_frog_idle", 4, 128, 96, [](Material& m, int cw, int ch, float p, int) {
        // The sine is mapped from -1..1 to 0..1, the range `throat` is drawn for, so the four
        // frames get 0.5, 1, 0.5 and 0.
        Frog(m, cw, ch, std::sin(p * 2 * kPi) * 0.5f + 0.5f, 0, false);
    });
    SaveSheet(out, "a_frog_attack", 4, 128, 96, [](Material& m, int cw, int ch, float, int f) {
        // Three frames of winding up, with throat and squat growing together through 0, 0.3 and
        // 0.6; then frame 3 springs up to a squat of -0.2 and opens the mouth.
        Frog(m, cw, ch, f * 0.3f, f < 3 ? f * 0.3f : -0.2f, f == 3);
    });
}

// ---- Screamer (128 x 160): a cave flower with a wide mouth ---------------------------------------

void Screamer(Material& m, int w, int h, float open, float sway) {
    // Only the head follows `sway`, by 6 px per unit. The stalk and its leaf use the cell's
    // middle, so the plant stays rooted.
    const float cx = w * 0.5f + sway * 6;
    m.Rect(w * 0.5f - 6, h * 0.55f, 12, h * 0.45f, {Shade(kCaveViolet, 0.7f), 6, 0, 30});
    m.Ellipse(w * 0.5f - 22, h * 0.82f, 18, 7, {Shade(kCaveViolet, 0.8f), 5, 0, 30});
    // Six petals 60 degrees apart on a circle of 30 px, the radius of the face drawn next, which
    // therefore hides their inner halves. The sway also turns the ring by up to 0.2 radians.
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3 + sway * 0.2f;
        m.Ellipse(cx + std::cos(a) * 30, h * 0.38f + std::sin(a) * 30, 20, 14, {kCaveViolet, 10, 0, 60});
    }
    m.Circle(cx, h * 0.38f, 30, {Shade(kCaveViolet, 1.2f), 14, 0, 80});
    // `open` runs from 0 to 1 and takes the mouth's radii from 10 x 4 to 22 x 20.
    m.Ellipse(cx + 6, h * 0.40f, 10 + open * 12, 4 + open * 16, {kInk, 0, 0, 0, true});
    Eye(m, cx - 6, h * 0.28f, 6, kVioletEye);
    Eye(m, cx + 14, h * 0.28f, 6, kVioletEye);
    m.Circle(cx + 6, h * 0.06f, 5, {kCrystal, 8, 0, 255});
}

void MakeScreamer(Output& out) {
    SaveSheet(out, "a_screamer_idle", 4, 128, 160, [](Material& m, int cw, int ch, float p, int) {
        Screamer(m, cw, ch, 0.1f, std::sin(p * 2 * kPi));
    });
    // The cast leans back while the mouth opens to 0.2, 0.4 and 0.6; the scream then starts fully
    // open and leaning forward, and closes to 0.5 over its three frames.
    SaveSheet(out, "a_screamer_cast", 3, 128, 160, [](Material& m, int cw, int ch, float, int f) {
        Screamer(m, cw, ch, 0.2f + f * 0.2f, -0.5f * f);
    });
    SaveSheet(out, "a_screamer_scream", 3, 128, 160,
              [](Material& m, int cw, int ch, float, int f) { Screamer(m, cw, ch, 1.0f - f * 0.25f, 0.6f); });
}

// ---- Spirit (128 x 128): a floating flame --------------------------------------------------------

void Spirit(Material& m, int w, int h, float flicker, float gather, float throwArm) {
    const float cx = w * 0.5f, cy = h * 0.55f;
    // `flicker` moves the two tips against each other: at 1 they draw together to cx - 4 and cx +
    // 8, at -1 they part to cx - 20 and cx + 20. The body drawn next covers the flame's flat base.
    m.Polygon({{cx - 26, cy + 10},
               {cx - 12 + flicker * 8, cy - 50},
               {cx + 2, cy - 20},
               {cx + 14 - flicker * 6, cy - 56},
               {cx + 26, cy + 10}},
              10, {kSpirit, 12, 0, 120});
    m.Ellipse(cx, cy + 8, 30, 26, {kSpirit, 16, 0, 140});
    m.Ellipse(cx, cy + 14, 16, 12, {WithAlpha(kCrystal, 180), 4, 0, 200, true});
    Eye(m, cx + 6, cy, 6, kVioletEye);
    Eye(m, cx + 20, cy + 2, 5, kVioletEye);
    // Zero means no ball at all, not a small one; a gather of 0.2 already gives a radius of 8 and
    // 1.0 gives 16.
    if (gather > 0)
        m.Circle(cx + 34 + throwArm * 10, cy + 6, 6 + gather * 10, {WithAlpha(kCrystal, 220), 10, 0, 255});
    (void)h;
}

void MakeSpirit(Output& out) {
    SaveSheet(out, "a_spirit_idle", 4, 128, 128, [](Material& m, int cw, int ch, float p, int) {
        Spirit(m, cw, ch, std::sin(p * 2 * kPi), 0, 0);
    });
    SaveSheet(out, "a_spirit_charge", 5, 128, 128, [](Material& m, int cw, int ch, float p, int f) {
        Spirit(m, cw, ch, std::sin(p * 2 * kPi), 0.2f + f * 0.2f, 0);
    });
    // The ball starts at the full gather of 1.0 where the charge ended, so the two sheets join up.
    // In frame 1 it has shrunk to 0.6 and moved 5 px forward, and from frame 2 on it is gone.
    SaveSheet(out, "a_spirit_attack", 4, 128, 128, [](Material& m, int cw, int ch, float p, int f) {
        Spirit(m, cw, ch, std::sin(p * 2 * kPi), f < 2 ? 1.0f - f * 0.4f : 0, f * 0.5f);
    });
}

// ---- Worms (128 x 64): the earth worm's head, the laser worm's body with its crystal eye ----------

void LaserWorm(Material& m, int w, int h, float crawl, float charge) {
    const float cy = h * 0.62f;
    // Each segment is one radian ahead of the one before, so the lift of up to 4 px runs along the
    // body as a wave. The segments also get slightly flatter and lighter towards the eye.
    for (int i = 0; i < 4; ++i) {
        const float x = 18 + i * 24.0f;
        const float lift = std::sin(crawl * 2 * kPi + i) * 4;
        m.Ellipse(x, cy - lift, 16, 16 - i, {Shade(kCaveViolet, 0.85f + 0.05f * i), 10, 0, 60});
    }
    // `charge` runs from 0 to 1: the eye grows from 12 to 16 px, its core from 5 to 8, and the
    // core turns from crystal blue to white.
    m.Circle(w - 22.0f, cy - 6, 12 + charge * 4, {kCrystal, 10, 0, 255});
    m.Circle(w - 20.0f, cy - 6, 5 + charge * 3, {Mix(kCrystal, kWhite, charge), 6, 0, 255, true});
    for (int i = 0; i < 3; ++i)
        m.Polygon({{26 + i * 24.0f, cy - 12}, {32 + i * 24.0f, cy - 26}, {38 + i * 24.0f, cy - 12}}, 3,
                  {kRed, 6, 0, 90});
}

void MakeWorms(Output& out) {
    SaveSheet(out, "a_laserworm_idle", 4, 128, 64,
              [](Material& m, int cw, int ch, float p, int) { LaserWorm(m, cw, ch, p, 0); });
    // The index is divided by 3, not by the cell count, so that the last of the four frames
    // reaches a full charge of 1. The crawl is slowed to a fifth, which keeps the body almost
    // still while it charges.
    SaveSheet(out, "a_laserworm_attack", 4, 128, 64,
              [](Material& m, int cw, int ch, float p, int f) { LaserWorm(m, cw, ch, p * 0.2f, f / 3.0f); });
    // The charge falls to 0.5 and then to 0.1, so the eye dims in two steps before the idle
    // sheet's 0.
    SaveSheet(out, "a_laserworm_cooldown", 2, 128, 64,
              [](Material& m, int cw, int ch, float, int f) { LaserWorm(m, cw, ch, 0, 0.5f - f * 0.4f); });
    // The earth worm's head points right; the body is its trail of dirt.
    SaveSheet(out, "a_earthworm", 2, 128, 64, [](Material& m, int cw, int ch, float, int f) {
        m.Ellipse(cw * 0.45f, ch * 0.5f, 50, 22, {kWormFlesh, 14, 0, 70});
        for (int i = 0; i < 4; ++i)
            m.Ellipse(18.0f + i * 20, ch * 0.5f, 3, 18, {Shade(kWormFlesh, 0.8f), 4, 0, 40, true});
        // The mouth is 8 px in half height in the first frame and 12 in the second. The teeth come
        // afterwards so that they lie on the dark opening.
        m.Ellipse(cw - 22.0f, ch * 0.5f, 12, 8 + f * 4, {kInk, 0, 0, 0, true});
        for (int i = 0; i < 5; ++i)
            m.Polygon({{cw - 30.0f, ch * 0.5f - 8 + i * 4.0f},
                       {cw - 16.0f, ch * 0.5f - 6 + i * 3.0f},
                       {cw - 26.0f, ch * 0.5f - 5 + i * 4.0f}},
                      1, {kWhite, 3, 0, 200, true});
        Eye(m, cw - 44.0f, ch * 0.3f, 5, kWarnEye);
    });
}

// ---- Boar (192 x 128) and bear (256 x 192) -------------------------------------------------------

void FourLegs(Material& m, float x0, float x1, float top, float bottom, float phase, float stride, Rgba c) {
    // The hips are spread evenly, with the first on `x0` and the last exactly on `x1`. `x0` and
    // `x1` are floats, so the division by 3 does not truncate.
    for (int i = 0; i < 4; ++i) {
        const float x = x0 + (x1 - x0) * i / 3;
        // Odd legs are half a turn behind even ones, so one pair reaches forward as the other
        // reaches back. The hip stays fixed and the foot alone moves; a stride of 0 gives a
        // standing animal.
        const float swing = std::sin(phase * 2 * kPi + (i % 2) * kPi) * stride;
        m.Line({x, top}, {x + swing, bottom}, 9, {Shade(c, 0.85f), 6, 0, 20});
    }
}

void Boar(Material& m, int w, int h, float phase, float stride, float look) {
    const float cy = h * 0.5f;
    // The legs start inside the body's outline and are drawn before it, so the body hides where
    // they join.
    FourLegs(m, w * 0.28f, w * 0.68f, cy + 10, h - 10.0f, phase, stride, kBoar);
    m.Ellipse(w * 0.45f, cy, 62, 36, {kBoar, 18, 0, 30});
    for (int i = 0; i < 5; ++i)
        m.Polygon(
            {{w * 0.25f + i * 14, cy - 30}, {w * 0.28f + i * 14, cy - 46}, {w * 0.31f + i * 14, cy - 30}}, 3,
            {Shade(kBoar, 0.6f), 6, 0, 20});
    // Snout, tusk and eye are placed from `hx`, so `look` turns the whole head by 4 px per unit.
    // The lost boar's 3 and -3 move it 12 px to either side.
    const float hx = w * 0.78f + look * 4;
    m.Ellipse(hx, cy + 4, 30, 24, {Shade(kBoar, 1.1f), 14, 0, 30});
    m.Ellipse(hx + 24, cy + 10, 12, 10, {kFlower, 8, 0, 60});
    m.Polygon({{hx + 14, cy + 18}, {hx + 22, cy + 18}, {hx + 24, cy + 2}}, 2, {kWhite, 6, 0, 200});  // tusk
    Eye(m, hx + 6, cy - 6, 5, kWarnEye);
}

void Bear(Material& m, int w, int h, float phase, float stride, float roar, float dizzy) {
    const float cy = h * 0.5f;
    FourLegs(m, w * 0.25f, w * 0.68f, cy + 20, h - 12.0f, phase, stride, kBear);
    m.Ellipse(w * 0.45f, cy, 88, 56, {kBear, 22, 0, 30});
    const float hx = w * 0.8f, hy = cy - 18;
    m.Circle(hx - 14, hy - 34, 12, {Shade(kBear, 0.9f), 8, 0, 20});
    m.Circle(hx, hy, 40, {Shade(kBear, 1.1f), 18, 0, 30});
    m.Ellipse(hx + 26, hy + 12, 18, 14, {Shade(kBear, 1.35f), 8, 0, 40, true});
    m.Ellipse(hx + 36, hy + 6, 6, 5, {kInk, 0, 0, 120, true});
    // Zero draws no mouth, while any value above it opens one at least 4 px in half height. The
    // roar sheet's 0.4, 0.7 and 1.0 give 8.8, 12.4 and 16.
    if (roar > 0) {
        m.Ellipse(hx + 24, hy + 26, 14, 4 + roar * 12, {kInk, 0, 0, 0, true});
        m.Polygon({{hx + 14, hy + 22}, {hx + 18, hy + 22}, {hx + 16, hy + 30}}, 1, {kWhite, 3, 0, 200, true});
    }
    Eye(m, hx + 8, hy - 10, 6, kWarnEye);
    // The product is cut to a whole number of stars: a `dizzy` of 1.0 gives 4, and 1.3 gives 5
    // from 5.2. Zero draws none.
    for (int i = 0; i < static_cast<int>(dizzy * 4); ++i)
        m.Circle(hx - 20 + i * 16.0f, 14, 5, {kGold, 3, 0, 120});
}

void MakeBeasts(Output& out) {
    SaveSheet(out, "a_boar_patrol", 4, 192, 128,
              [](Material& m, int cw, int ch, float p, int) { Boar(m, cw, ch, p, 8, 0); });
    SaveSheet(out, "a_boar_attack", 4, 192, 128,
              [](Material& m, int cw, int ch, float p, int) { Boar(m, cw, ch, p, 16, 2); });
    SaveSheet(out, "a_boar_lost", 2, 192, 128,
              [](Material& m, int cw, int ch, float, int f) { Boar(m, cw, ch, 0, 0, f ? -3.0f : 3.0f); });
    SaveSheet(out, "a_boar_back", 4, 192, 128,
              [](Material& m, int cw, int ch, float p, int) { Boar(m, cw, ch, p, 6, -1); });
    SaveSheet(out, "a_bear_idle", 4, 256, 192, [](Material& m, int cw, int ch, float p, int) {
        Bear(m, cw, ch, 0, 0, 0.1f * (std::sin(p * 2 * kPi) + 1), 0);
    });
    SaveSheet(out, "a_bear_roar", 3, 256, 192,
              [](Material& m, int cw, int ch, float, int f) { Bear(m, cw, ch, 0, 0, 0.4f + f * 0.3f, 0); });
    SaveSheet(out, "a_bear_run", 4, 256, 192,
              [](Material& m, int cw, int ch, float p, int) { Bear(m, cw, ch, p, 20, 0.2f, 0); });
    SaveSheet(out, "a_bear_stun", 3, 256, 192,
              [](Material& m, int cw, int ch, float, int f) { Bear(m, cw, ch, 0, 0, 0, 1.0f + f * 0.3f); });
}

// ---- Moth and wasp (96 x 96) ---------------------------------------------------------------------

void MakeFlyers(Output& out) {
    SaveSheet(out, "a_moth_fly", 4, 96, 96, [](Material& m, int cw, int ch, float p, int) {
        // The four frames get 1, 0, -1 and 0: wing up, level, down, level. The wing's half height
        // is 24 at both ends and 14 when level, as if seen nearer edge-on, and the spot on it
        // follows the same value.
        const float flap = std::cos(p * 2 * kPi);
        const float cx = cw * 0.5f, cy = ch * 0.55f;
        m.Ellipse(cx - 10, cy - 14 * flap, 26, 14 + 10 * std::fabs(flap), {kMothWing, 6, 0, 40});
        m.Ellipse(cx - 8, cy + 10, 18, 10, {Shade(kMothWing, 0.85f), 5, 0, 40});
        m.Ellipse(cx + 4, cy, 16, 9, {kDirt, 10, 0, 30});
        m.Circle(cx - 12, cy - 12 * flap, 5, {kVioletEye, 3, 0, 120, true});
        Eye(m, cx + 16, cy - 2, 4, kVioletEye);
        m.Line({cx + 18, cy - 8}, {cx + 28, cy - 22}, 1.5f, {kInk, 0, 0, 0});
    });
    SaveSheet(out, "a_wasp_fly", 4, 96, 96, [](Material& m, int cw, int ch, float p, int) {
        const float flap = std::cos(p * 2 * kPi);
        const float cx = cw * 0.5f, cy = ch * 0.55f;
        // Unlike the moth's, this wing keeps its size and only moves, from 24 px above the body's
        // centre to 12.
        m.Ellipse(cx - 4, cy - 18 - 6 * flap, 14, 22, {WithAlpha(kIce, 160), 3, 0, 200});
        m.Ellipse(cx - 16, cy + 2, 20, 13, {kWaspYellow, 12, 0, 90});
        for (int i = 0; i < 3; ++i) m.Rect(cx - 30 + i * 10.0f, cy - 10, 4, 22, {kInk, 2, 0, 40, true});
        m.Polygon({{cx - 36, cy + 2}, {cx - 46, cy + 6}, {cx - 36, cy + 8}}, 1,
                  {kInk, 4, 0, 160});  // the sting
        m.Ellipse(cx + 6, cy, 9, 8, {kWaspYellow, 8, 0, 90});
        m.Circle(cx + 18, cy - 2, 8, {Shade(kWaspYellow, 0.9f), 8, 0, 90});
        Eye(m, cx + 20, cy - 4, 4, kWarnEye);
    });
}

// ---- Shots and particles -------------------------------------------------------------------------

void Glow(Output& out, const std::string& name, int size, Rgba core, Rgba rim) {
    Image image(size, size);
    // The rim colour fills the picture out to its edge, then the core goes on top with half that
    // radius. In the other order the rim would tint the core.
    image.RadialGlow(size * 0.5f, size * 0.5f, size * 0.5f, rim, 1.5f);
    image.RadialGlow(size * 0.5f, size * 0.5f, size * 0.25f, core, 1.0f);
    image.SavePng(out.Texture(name));
}

void MakeShots(Output& out) {
    {
        // The scream: three rings of sound.
        Image image(64, 64);
        for (int i = 0; i < 3; ++i) {
            const float r = 10 + i * 9.0f;
            // The function is a signed distance, negative within 2.5 px of the radius, which makes
            // a ring 5 px thick. The radii are 10, 19 and 28, so the widest ends at 30.5, inside
            // the 32 px half size, and the alpha falls outwards through 230, 170 and 110.
            image.FillShape(
                [r](float x, float y) { return std::fabs(std::hypot(x - 32, y - 32) - r) - 2.5f; },
                {0, 0, 64, 64}, WithAlpha(kVioletEye, static_cast<uint8_t>(230 - i * 60)));
        }
        image.SavePng(out.Texture("fx_scream_shot.png"));
    }
    {
        Material ball(64, 64);
        ball.Circle(32, 32, 24, {kFrog, 16, 0, 160});
        ball.Circle(24, 24, 7, {kFrogBelly, 4, 0, 255, true});
        ball.Outline(kInk, 2.5f);
        ball.Save(out, "fx_frog_shot");
    }
    Glow(out, "fx_slime.png", 32, kFrogBelly, kFrog);
    Glow(out, "fx_spirit_ball.png", 64, kWhite, kSpirit);
    Glow(out, "fx_spore.png", 32, kGlow, kMothWing);
    Glow(out, "fx_dirt.png", 32, kDirt, kDirtDark);
}

// ---- The laser: the body strip (three frames stacked, 128 px wide) and its two caps --------------

void MakeLaser(Output& out) {
    const int w = 128, cell = 32;
    // The engine shows the picture's bottom row at v = 0, so frame 0 is the bottom third.
    Image body(w, 3 * cell);
    for (int frame = 0; frame < 3; ++frame) {
        // Counts from the bottom up: frame 0 starts at row 64, frame 1 at 32 and frame 2 at 0.
        const int top = (2 - frame) * cell;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < w; ++x) {
                // The half pixel measures from pixel centres and so keeps the beam symmetric: rows
                // 15 and 16 both give about 0.03, rows 0 and 31 both about 0.97.
                const float across = std::fabs((y + 0.5f) / cell * 2 - 1);  // 0 on the axis, 1 at the edge
                // Two whole waves fit the width, so the left and right edges match when the strip
                // is repeated along the beam. A frame shifts the wave by two thirds of a turn, and
                // three frames make two full turns, so the animation loops as well.
                const float ripple =
                    0.5f + 0.5f * std::sin((x / static_cast<float>(w) + frame / 3.0f) * 2 * kPi * 2);
                const float coreWidth = 0.25f + 0.1f * ripple;
                // Inside the core the colour goes from white on the axis to crystal at its border;
                // outside it the alpha fades towards the edge, for example to 161 at 0.3.
                // `coreWidth` never drops below 0.25, so the division is sound.
                Rgba c = across < coreWidth
                             ? Mix(kWhite, kCrystal, across / coreWidth)
                             : WithAlpha(kCrystal, static_cast<uint8_t>(std::max(0.0f, 1 - across) * 230));
                // The coloured spacing between frames keeps the thirds apart when filtered.
                if (y == 0 || y == cell - 1) c = WithAlpha(kCaveViolet, 0);
                body.Set(x, top + y, c);
            }
    }
    body.SavePng(out.Texture("LASER mitad en vertical con espaciado coloreado.png"));
    for (int cap = 0; cap < 2; ++cap) {
        // The caps set their three frames side by side, not stacked like the body's. The glow and
        // its white centre grow from frame to frame, and the second cap is slightly larger than
        // the first.
        Image image(3 * 64, 64);
        for (int frame = 0; frame < 3; ++frame) {
            const float r = 18 + frame * 5.0f + cap * 3;
            image.RadialGlow(frame * 64 + 32.0f, 32, r + 8, WithAlpha(kCrystal, 200), 1.2f);
            image.FillCircle(frame * 64 + 32.0f, 32, r * 0.5f, kWhite);
        }
        image.SavePng(out.Texture(cap == 0 ? "LASER COMIENZO coloreado.png" : "LASER FINAL pintado.png"));
    }
}

}  // namespace

void MakeEnemyArt(Output& out) {
    MakeSpider(out);
    MakeFrog(out);
    MakeScreamer(out);
    MakeSpirit(out);
    MakeWorms(out);
    MakeBeasts(out);
    MakeFlyers(out);
    MakeShots(out);
    MakeLaser(out);
}

}  // namespace content

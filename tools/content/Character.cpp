// The player-like character: a round orange creature with a blue scarf, facing right, drawn pose by
// pose into sprite sheets of 128 x 128 cells in one row (one cell per animation frame).
#include "Content.h"
#include "Material.h"
#include "Output.h"
#include "Palette.h"

#include <cmath>
#include <string>
#include <vector>

namespace content {

namespace {

using namespace palette;

constexpr int kFrame = 128;
constexpr float kPi = 3.14159265f;

struct Pose {
    float bob = 0;       // body lift in pixels (negative is up)
    float squash = 0;    // > 0 wider and flatter, < 0 taller and thinner
    Point backFoot{52, 112};
    Point frontFoot{76, 112};
    float scarfWave = 0; // phase of the scarf's trailing end
    float arm = 0;       // arm swing, -1 back to 1 forward
    bool blink = false;
};

void DrawHero(Material& m, const Pose& p) {
    const Rgba footColor = Shade(kHero, 0.75f);
    float cx = 62, cy = 70 + p.bob;
    float rx = 32 * (1 + p.squash), ry = 34 * (1 - p.squash);

    m.Ellipse(p.backFoot.x, p.backFoot.y, 12, 7, {Shade(footColor, 0.8f), 8, 0, 30});
    // The scarf's end trails behind and waves.
    float w = std::sin(p.scarfWave) * 6;
    m.Polygon({{cx - 10, cy + 12}, {cx - 42, cy + 6 + w}, {cx - 46, cy + 16 + w}, {cx - 12, cy + 22}}, 5,
              {Shade(kScarf, 0.85f), 6, 0, 40});
    m.Ellipse(cx, cy, rx, ry, {kHero, 22, 0, 60});
    m.Ellipse(cx + 10, cy + 10, rx * 0.55f, ry * 0.55f, {kHeroBelly, 3, 0, 30, true});
    // Ears, the back one darker.
    m.Polygon({{cx - 22, cy - ry + 14}, {cx - 16, cy - ry - 14}, {cx - 4, cy - ry + 6}}, 6, {Shade(kHero, 0.8f), 14, 0, 50});
    m.Polygon({{cx + 2, cy - ry + 6}, {cx + 14, cy - ry - 16}, {cx + 22, cy - ry + 10}}, 6, {kHero, 16, 0, 60});
    // Eye: glossy, the brightest highlight of the sprite.
    float ex = cx + 17, ey = cy - 10;
    if (p.blink) {
        m.Rect(ex - 7, ey, 14, 3, {kInk, 0, 0, 0, true});
    } else {
        m.Ellipse(ex, ey, 8, 10, {kWhite, 6, 0, 200, true});
        m.Circle(ex + 3, ey + 1, 4.5f, {kInk, 0, 0, 255, true});
        m.Circle(ex + 4.5f, ey - 1.5f, 1.5f, {kWhite, 0, 0, 255, true});
    }
    m.Circle(ex + 10, ey + 14, 4, {WithAlpha(kFlower, 160), 0, 0, 0, true});
    // Scarf round the neck.
    m.RoundRect(cx - rx * 0.8f, cy + 10, rx * 1.6f, 11, 5, {kScarf, 6, 0, 80, true});
    m.Ellipse(p.frontFoot.x, p.frontFoot.y, 13, 7, {footColor, 10, 0, 40});
    // The arm lies over the body, so it carries its own rim.
    float ax = cx - 4 + p.arm * 12, ay = cy + 24 - std::fabs(p.arm) * 4;
    m.Ellipse(ax, ay, 7.5f, 10, {kInk, 4, 0, 0, true});
    m.Ellipse(ax, ay, 5.5f, 8, {Shade(kHero, 0.92f), 2, 0, 50, true});
}

void SaveSheet(Output& out, const std::string& stem, const std::vector<Pose>& poses) {
    Material sheet(kFrame * static_cast<int>(poses.size()), kFrame);
    sheet.SetCellSize(kFrame, kFrame);
    for (size_t i = 0; i < poses.size(); ++i) {
        Material frame(kFrame, kFrame);
        DrawHero(frame, poses[i]);
        frame.Outline(kInk, 2.5f);
        sheet.Place(frame, static_cast<int>(i) * kFrame, 0);
    }
    sheet.Save(out, stem, 0.8f);
}

std::vector<Pose> Idle() {
    std::vector<Pose> poses;
    for (int i = 0; i < 4; ++i) {
        Pose p;
        float t = std::sin(2 * kPi * i / 4);
        p.bob = -2 * t;
        p.squash = 0.02f * t;
        p.scarfWave = 2 * kPi * i / 4;
        p.blink = i == 3;
        poses.push_back(p);
    }
    return poses;
}

std::vector<Pose> Run() {
    std::vector<Pose> poses;
    for (int i = 0; i < 8; ++i) {
        Pose p;
        float a = 2 * kPi * i / 8;
        p.bob = -4 * std::fabs(std::sin(a));
        p.frontFoot = {64 + 20 * std::cos(a), 112 - std::max(0.0f, 12 * std::sin(a))};
        p.backFoot = {64 - 20 * std::cos(a), 112 - std::max(0.0f, -12 * std::sin(a))};
        p.arm = -std::cos(a);
        p.scarfWave = a * 2;
        poses.push_back(p);
    }
    return poses;
}

// Crouch, take-off, top of the jump, falling.
std::vector<Pose> Jump() {
    std::vector<Pose> poses(4);
    poses[0].squash = 0.15f;
    poses[0].bob = 6;
    poses[1].squash = -0.12f;
    poses[1].bob = -6;
    poses[1].backFoot = {50, 114};
    poses[1].frontFoot = {70, 108};
    poses[1].arm = 1;
    poses[2].bob = -10;
    poses[2].backFoot = {50, 100};
    poses[2].frontFoot = {78, 98};
    poses[2].arm = 0.6f;
    poses[3].squash = -0.05f;
    poses[3].bob = -4;
    poses[3].backFoot = {46, 110};
    poses[3].frontFoot = {80, 112};
    poses[3].arm = -1;
    for (int i = 0; i < 4; ++i) poses[i].scarfWave = i * 1.7f;
    return poses;
}

} // namespace

void MakeCharacter(Output& out) {
    SaveSheet(out, "a_hero_idle", Idle());
    SaveSheet(out, "a_hero_run", Run());
    SaveSheet(out, "a_hero_jump", Jump());
}

} // namespace content

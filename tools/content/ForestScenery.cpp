// The forest's parallax layers, back to front: a hazy sky, pale far woods, the middle woods and the
// near trunks. Each is 1024 pixels wide (512 high, the near one 1024) and repeats from left to right;
// the farther, the paler and the less detailed.
#include "Content.h"
#include "ForestPalette.h"
#include "Image.h"
#include "Output.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace content {

namespace {

using namespace palette;

constexpr int kW = 1024;
constexpr int kH = 512;

// Draws what leaves one side of a repeating picture again at the other side.
void Wrapped(const std::function<void(float dx)>& draw) {
    for (int k = -1; k <= 1; ++k) draw(static_cast<float>(k * kW));
}

void Sky(Output& out) {
    Image sky(kW, kH);
    sky.VerticalGradient(0, 0, kW, kH, kForestSkyTop, kForestSkyLow);
    // Soft shafts of light falling through the canopy.
    for (int i = 0; i < 6; ++i) {
        float x0 = 80 + i * 170.0f;
        Wrapped([&](float dx) {
            sky.FillPolygon({{x0 + dx, 0}, {x0 + 60 + dx, 0}, {x0 + 180 + dx, kH}, {x0 + 90 + dx, kH}},
                            WithAlpha(kWhite, 34));
        });
    }
    sky.SavePng(out.Texture("bg_forest_sky.png"));
}

// A ridge of tree crowns: rounded canopies on trunks, standing on a solid band at the bottom.
void Woods(Image& img, Rgba crown, Rgba trunk, float base, float height, int trees, uint32_t seed, bool pines) {
    Rng rng(seed);
    img.FillRect(0, base, kW, kH - base, crown);
    const float step = static_cast<float>(kW) / trees;
    for (int i = 0; i < trees; ++i) {
        float x = i * step + rng.Range(0, step * 0.5f), h = height * rng.Range(0.7f, 1.0f), r = step * rng.Range(0.45f, 0.7f);
        Wrapped([&](float dx) {
            img.FillRect(x + dx - r * 0.12f, base - h * 0.5f, r * 0.24f, h * 0.5f + 4, trunk);
            if (pines) {
                for (int t = 0; t < 3; ++t) {
                    float y = base - h * (0.35f + 0.22f * t), w = r * (1.1f - 0.28f * t);
                    img.FillPolygon({{x + dx - w, y + h * 0.2f}, {x + dx, y - h * 0.25f}, {x + dx + w, y + h * 0.2f}}, crown);
                }
            } else {
                img.FillCircle(x + dx, base - h * 0.75f, r, crown);
                img.FillCircle(x + dx - r * 0.6f, base - h * 0.55f, r * 0.75f, crown);
                img.FillCircle(x + dx + r * 0.6f, base - h * 0.6f, r * 0.7f, crown);
            }
        });
    }
}

void Far(Output& out) {
    Image far(kW, kH);
    Woods(far, kForestFar, Shade(kForestFar, 0.95f), 360, 260, 14, 101, true);
    Woods(far, Mix(kForestFar, kForestMid, 0.3f), Mix(kForestFar, kForestMid, 0.35f), 420, 200, 18, 102, true);
    far.SavePng(out.Texture("bg_forest_far.png"));
}

void Mid(Output& out) {
    Image mid(kW, kH);
    Woods(mid, kForestMid, Shade(kForestMid, 0.8f), 410, 330, 9, 111, false);
    mid.Grain(0, 0, kW, kH, 0.05f, 32, 112);
    mid.SavePng(out.Texture("bg_forest_mid.png"));
}

// The nearest layer, twice as tall as the others (it must reach the top of the view wherever the
// camera climbs): a few thick trunks with hanging moss over a dark undergrowth, rimmed like the props
// so it reads as part of the same world.
void Near(Output& out) {
    const int h = 2 * kH;
    Image near(kW, h);
    Rng rng(121);
    for (int i = 0; i < 4; ++i) {
        float x = 80 + i * 256.0f + rng.Range(-40, 40), w = rng.Range(40, 70);
        Wrapped([&](float dx) {
            near.FillRect(x + dx - w / 2, 0, w, h, kBarkDark);
            near.FillRect(x + dx - w / 2 + 8, 0, 10, h, Shade(kBark, 0.9f));
            for (int k = 0; k < 5; ++k)
                near.FillEllipse(x + dx + rng.Range(-20, 20), rng.Range(20, h - 200), 14, 40, WithAlpha(kForestNear, 230));
        });
    }
    for (int i = 0; i < 22; ++i) {
        float x = i * 48.0f + rng.Range(0, 30), r = rng.Range(40, 70);
        Wrapped([&](float dx) { near.FillCircle(x + dx, h - 20, r, kForestNear); });
    }
    near.FillRect(0, h - 30, kW, 30, kForestNear);
    near.Outline(kInk, 2.0f);
    near.SavePng(out.Texture("bg_forest_near.png"));
}

} // namespace

void MakeForestScenery(Output& out) {
    Sky(out);
    Far(out);
    Mid(out);
    Near(out);
}

} // namespace content

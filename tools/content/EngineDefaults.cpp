// The textures the engine asks for by fixed name: the defaults it falls back to, the loading
// animation and the mouse cursor. (The default tile set and music are made with their families.)
#include "Content.h"
#include "Image.h"
#include "Output.h"
#include "Palette.h"

#include <cmath>

namespace content {

namespace {

using namespace palette;

// Loud on purpose: a texture that is missing must be seen at once.
void MakeErrorTexture(Output& out) {
    Image img(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) img.Set(x, y, ((x / 16 + y / 16) % 2) ? kBlack : kMagenta);
    img.SavePng(out.Texture("e_error.png"));
}

void MakeFlatDefaults(Output& out) {
    Image(128, 128, kWhite).SavePng(out.Texture("e_default.png"));
    // The normal of a surface facing the viewer: (0, 0, 1) in tangent space.
    Image(128, 128, {128, 128, 255, 255}).SavePng(out.Texture("e_default_n.png"));
    // Black: no specular highlight at all.
    Image(128, 128, kBlack).SavePng(out.Texture("e_default_s.png"));
}

// Ten cells in one row, shown one after the other in a small box at the bottom right of a black
// screen (the box is a little taller than wide): a ring of ten dots whose bright head goes round
// once per strip, with a fading tail.
void MakeLoadingStrip(Output& out) {
    const int cellW = 128, cellH = 200, cells = 10;
    Image img(cellW * cells, cellH);
    const float pi = 3.14159265f;
    for (int f = 0; f < cells; ++f) {
        float cx = f * cellW + cellW * 0.5f, cy = cellH * 0.5f;
        for (int k = 0; k < cells; ++k) {
            float angle = 2 * pi * k / cells - pi / 2;
            // Age 0 is the head; older dots fade and shrink.
            int age = (f - k + cells) % cells;
            float life = 1.0f - age / static_cast<float>(cells);
            float x = cx + std::cos(angle) * 44, y = cy + std::sin(angle) * 44;
            img.FillCircle(x, y, 5 + 6 * life, WithAlpha(Mix(kHero, kGlow, life), static_cast<uint8_t>(60 + 195 * life)));
        }
        img.FillCircle(cx, cy, 14, WithAlpha(kScarf, 200));
    }
    img.SavePng(out.Texture("a_load_screen.png"));
}

// The engine centres the cursor sprite on the mouse position, so the arrow's tip sits at the
// centre of the picture and the arrow fills its lower-right quarter.
void MakeCursor(Output& out) {
    Image img(64, 64);
    const float o = 32;
    std::vector<Point> arrow = {{o, o},           {o, o + 26},      {o + 7, o + 20}, {o + 12, o + 30},
                                {o + 17, o + 28}, {o + 12, o + 18}, {o + 21, o + 18}};
    img.FillPolygon(arrow, kWhite);
    img.Outline(kInk, 2.0f);
    img.SavePng(out.Texture("ui_cursor.png"));
}

} // namespace

void MakeEngineDefaults(Output& out) {
    MakeErrorTexture(out);
    MakeFlatDefaults(out);
    MakeLoadingStrip(out);
    MakeCursor(out);
}

} // namespace content

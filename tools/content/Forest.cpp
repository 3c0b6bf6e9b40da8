// The forest level's tile set with its collision file, the tile background and the forest's props
// (the moving platform, the earth block, the cave mouth).
//
// Tile ids of t_forest_d.png (8 columns x 4 rows of 128-pixel cells; collision value in brackets: 0
// none, 1 solid, 2 one-way from above):
//   row 0:  0-3 grass-top loam: left end, middle, right end, column (1); 4 soft earth with grass (1);
//           5 log bridge (2); 6 mossy stone top (1); 7 fern (0)
//   row 1:  8-11 loam: left side, middle, right side, column (1); 12 soft earth (1); 13 hanging roots
//           (0); 14 stone (1); 15 mushrooms (0)
//   row 2:  16-19 loam with an exposed bottom: left, middle, right, column (1); 20 soft earth bottom
//           (1); 21 fallen log (0); 22 cave darkness (0); 23 bluebells (0)
//   row 3:  24-27 one-cell-high grassy ledge: left end, middle, right end, single (1); 28 rock (0);
//           29 bush (0); 30 tree stump (0); 31 signpost pointing right (0)
// Decorations stand on the bottom edge of their cell, to sit on the tile below.
#include "Content.h"
#include "ContentError.h"
#include "ForestPalette.h"
#include "Material.h"
#include "Output.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace content {

namespace {

using namespace palette;

constexpr int kCell = 128;
constexpr float kPi = 3.14159265f;

struct Tile {
    int collision;
    std::function<void(Material&)> paint;
};

// Loam filling the cell, rimmed only along its exposed sides so neighbours join without a seam; an
// exposed top grows moss and grass, an exposed bottom shows dangling roots.
void Loam(Material& m, bool top, bool left, bool right, bool bottom, uint32_t seed) {
    float x0 = left ? 4 : -24, x1 = right ? kCell - 4 : kCell + 24;
    float y0 = top ? 22 : -24, y1 = bottom ? kCell - 6 : kCell + 24;
    m.RoundRect(x0, y0, x1 - x0, y1 - y0, 14, {kLoamDark, 14, 10, 10});
    float inset = 8;
    float ix0 = left ? x0 + inset : x0, ix1 = right ? x1 - inset : x1;
    float iy0 = top ? y0 + inset : y0, iy1 = bottom ? y1 - inset : y1;
    m.RoundRect(ix0, iy0, ix1 - ix0, iy1 - iy0, 10, {kLoam, 0, 0, 10, true});
    m.Grain(0, 0, kCell, kCell, 0.10f, 3.0f, 8, 17);
    Rng rng(seed);
    for (int i = 0; i < 4; ++i) {
        float px = rng.Range(22, kCell - 22), py = rng.Range(top ? 52 : 18, kCell - 22);
        m.Ellipse(px, py, rng.Range(4, 7), rng.Range(3, 5), {Mix(kStone, kLoam, 0.4f), 6, 0, 50, true});
    }
    // A root running through the soil.
    float ry = rng.Range(top ? 60 : 30, 100);
    m.Line({std::max(x0, -4.0f), ry}, {std::min(x1, kCell + 4.0f), ry + rng.Range(-14, 14)}, 4,
           {Shade(kBark, 0.9f), 4, 0, 20, true});
    if (top) {
        m.RoundRect(x0 - 2, 8, x1 - x0 + 4, 24, 9, {kMoss, 16, 6, 30});
        for (float bx = x0 + 6; bx < x1 - 4; bx += 11) {
            float drop = rng.Range(6, 16);
            m.Polygon({{bx - 5, 30}, {bx + 5, 30}, {bx, 30 + drop}}, 3, {kMossDark, 14, 0, 20});
            m.Polygon({{bx, 10}, {bx + 6, 10}, {bx + 2, 10 - rng.Range(4, 10)}}, 2, {kFern, 16, 0, 30});
        }
    }
    if (bottom)
        for (float bx = x0 + 14; bx < x1 - 10; bx += 26)
            m.Line({bx, y1 - 4}, {bx + rng.Range(-5, 5), y1 + 4}, 3, {kBarkDark, 3, 0, 10});
    m.Outline(kInk, 2.0f);
}

// Soft earth: loose clods, lighter and warmer than the loam, each with its own rim so the diggable
// ground reads apart from the solid one.
void SoftEarth(Material& m, bool grass, bool bottom, uint32_t seed) {
    m.Rect(0, 0, kCell, kCell, {kSoftSoilDark, 4, 0, 10});
    Rng rng(seed);
    for (int row = 0; row < 3; ++row)
        for (int col = -1; col < 3; ++col) {
            float w = 52, h = 40;
            float x = col * 56.0f + (row % 2) * 28.0f + rng.Range(-3, 3), y = row * 43.0f + rng.Range(-2, 2);
            m.RoundRect(x + 3, y + 3, w, h, 16, {Shade(kSoftSoil, rng.Range(0.9f, 1.08f)), 12, 0, 15});
        }
    m.Grain(0, 0, kCell, kCell, 0.12f, 2.5f, 8, seed + 5);
    for (int i = 0; i < 5; ++i)
        m.Circle(rng.Range(10, kCell - 10), rng.Range(10, kCell - 10), rng.Range(2, 4), {kStone, 4, 0, 60, true});
    if (grass) {
        m.Rect(0, 0, kCell, 14, {kMoss, 12, 4, 30});
        for (float bx = 4; bx < kCell; bx += 12)
            m.Polygon({{bx - 4, 14}, {bx + 4, 14}, {bx, 14 + rng.Range(4, 12)}}, 2, {kMossDark, 10, 0, 20});
    }
    if (bottom) m.Rect(0, kCell - 10, kCell, 10, {kSoftSoilDark, 2, 0, 10});
}

void LogBridge(Material& m) {
    for (float x : {18.0f, kCell - 30.0f}) m.Line({x + 6, 30}, {x + 6, 70}, 6, {kBarkDark, 6, 0, 20});
    m.RoundRect(0, 4, kCell, 28, 12, {kBark, 14, 6, 30});
    m.Line({0, 14}, {kCell, 14}, 2, {kBarkDark, 0, 0, 10, true});
    m.Line({0, 24}, {kCell, 22}, 2, {kBarkDark, 0, 0, 10, true});
    for (float x : {10.0f, 70.0f, 110.0f}) m.Ellipse(x, 6, 10, 4, {kMoss, 4, 0, 20, true});
    m.Outline(kInk, 2.0f);
}

void Stone(Material& m, bool mossy) {
    m.RoundRect(2, 2, kCell - 4, kCell - 4, 12, {kStoneDark, 18, 12, 40});
    m.RoundRect(12, 14, 60, 48, 8, {kStone, 6, 6, 60, true});
    m.RoundRect(64, 62, 54, 52, 8, {Shade(kStone, 0.92f), 6, 6, 60, true});
    m.Grain(0, 0, kCell, kCell, 0.08f, 2.0f, 16, 23);
    if (mossy)
        for (float x = 0; x < kCell; x += 16)
            m.Ellipse(x + 8, 6, 12, 8 + std::fmod(x * 7.0f, 9.0f), {WithAlpha(kMoss, 235), 4, 0, 20, true});
    m.Outline(kInk, 2.0f);
}

void CaveDark(Material& m) {
    m.Rect(0, 0, kCell, kCell, {kCaveDark, 0, 0, 0});
    m.Color().Grain(0, 0, kCell, kCell, 0.06f, 8, 29);
}

void Fern(Material& m) {
    for (int f = 0; f < 5; ++f) {
        float a = kPi * (0.2f + f * 0.15f);
        Point base{64, kCell};
        Point tip{64 - 56 * std::cos(a), kCell - 70 * std::sin(a)};
        m.Line(base, tip, 3, {kMossDark, 6, 0, 20});
        for (int k = 1; k < 6; ++k) {
            Point p{base.x + (tip.x - base.x) * k / 6, base.y + (tip.y - base.y) * k / 6};
            m.Ellipse(p.x, p.y, 9 - k, 3.5f, {f % 2 ? kFern : kMoss, 6, 0, 30});
        }
    }
    m.Outline(kInk, 2.0f);
}

void HangingRoots(Material& m) {
    for (int i = 0; i < 5; ++i) {
        float x = 16 + i * 24.0f, len = 50 + (i % 3) * 22.0f;
        m.Line({x, 0}, {x + 6 * std::sin(i * 1.3f), len}, 4, {kBarkDark, 4, 0, 10});
        m.Circle(x + 6 * std::sin(i * 1.3f), len, 4, {kMoss, 4, 0, 20});
    }
    m.Outline(kInk, 1.5f);
}

void Mushrooms(Material& m) {
    struct Cap {
        float x, h, r;
    };
    for (Cap c : {Cap{42, 40, 18}, Cap{74, 56, 22}, Cap{98, 30, 13}}) {
        m.RoundRect(c.x - 5, kCell - c.h, 10, c.h, 4, {kHeroBelly, 8, 0, 30});
        std::vector<Point> cap;
        for (int i = 0; i <= 12; ++i) {
            float a = kPi * (1 + i / 12.0f);
            cap.push_back({c.x + c.r * std::cos(a), kCell - c.h + 4 + c.r * 0.8f * std::sin(a)});
        }
        m.Polygon(cap, c.r * 0.5f, {kMushroomCap, 16, 0, 160});
        m.Circle(c.x - c.r * 0.3f, kCell - c.h - c.r * 0.35f, 3, {kGlow, 3, 0, 200, true});
    }
    m.Outline(kInk, 2.0f);
}

void Bluebells(Material& m) {
    for (int s = 0; s < 4; ++s) {
        float x = 28 + s * 24.0f, h = 40 + (s % 2) * 20.0f;
        m.Line({x, kCell}, {x + 4, kCell - h}, 3, {kMossDark, 6, 0, 20});
        for (int b = 0; b < 3; ++b) m.Ellipse(x + 8, kCell - h + 8 + b * 10.0f, 5, 6, {kBluebell, 8, 0, 60});
    }
    m.Ellipse(64, kCell - 6, 44, 8, {kMoss, 4, 0, 20});
    m.Outline(kInk, 2.0f);
}

void FallenLog(Material& m) {
    m.RoundRect(6, 78, 116, 46, 20, {kBark, 18, 8, 30});
    m.Ellipse(112, 101, 14, 21, {Shade(kBark, 1.25f), 8, 0, 30});
    m.Ellipse(112, 101, 7, 12, {kBarkDark, 4, 0, 20, true});
    for (float x : {20.0f, 50.0f, 80.0f}) m.Ellipse(x, 80, 12, 5, {kMoss, 4, 0, 20, true});
    m.Outline(kInk, 2.0f);
}

void Rock(Material& m) {
    m.Polygon({{14, kCell}, {22, 92}, {48, 74}, {86, 72}, {110, 94}, {116, kCell}}, 26, {kStone, 24, 0, 40});
    m.Ellipse(54, 78, 22, 7, {kMoss, 4, 0, 20, true});
    m.Grain(0, 60, kCell, 68, 0.10f, 3.0f, 16, 31);
    m.Outline(kInk, 2.0f);
}

void Bush(Material& m) {
    for (Point p : std::vector<Point>{{38, 100}, {64, 84}, {92, 100}, {58, 108}, {86, 112}})
        m.Circle(p.x, p.y, 24, {kMoss, 20, 0, 30});
    for (Point p : std::vector<Point>{{50, 92}, {80, 88}, {70, 104}}) m.Circle(p.x, p.y, 4, {kBluebell, 4, 0, 60, true});
    m.Outline(kInk, 2.0f);
}

void Stump(Material& m) {
    m.Polygon({{26, kCell}, {34, 70}, {94, 70}, {102, kCell}}, 20, {kBark, 16, 6, 30});
    m.Ellipse(64, 70, 30, 8, {Shade(kBark, 1.3f), 8, 0, 30});
    m.Ellipse(64, 70, 16, 4, {kBarkDark, 2, 0, 20, true});
    for (float x : {30.0f, 98.0f}) m.Ellipse(x, kCell - 6, 12, 6, {kBarkDark, 8, 0, 20});
    m.Outline(kInk, 2.0f);
}

void Signpost(Material& m) {
    m.Rect(58, 66, 12, 62, {kBarkDark, 8, 3, 20});
    m.Polygon({{20, 40}, {92, 40}, {112, 62}, {92, 84}, {20, 84}}, 20, {kBark, 12, 5, 40});
    m.Polygon({{74, 50}, {90, 62}, {74, 74}}, 6, {kBarkDark, -3, 0, 20, true});
    m.Rect(34, 58, 42, 8, {kBarkDark, -3, 0, 20, true});
    m.Outline(kInk, 2.0f);
}

std::function<void(Material&)> LoamTile(bool top, bool left, bool right, bool bottom) {
    uint32_t seed = 40u + ((top ? 1 : 0) | (left ? 2 : 0) | (right ? 4 : 0) | (bottom ? 8 : 0));
    return [=](Material& m) { Loam(m, top, left, right, bottom, seed); };
}

std::vector<Tile> LoamRow(bool top, bool bottom) {
    return {{1, LoamTile(top, true, false, bottom)},
            {1, LoamTile(top, false, false, bottom)},
            {1, LoamTile(top, false, true, bottom)},
            {1, LoamTile(top, true, true, bottom)}};
}

void WriteTileSet(Output& out) {
    const int columns = 8;
    std::vector<Tile> tiles;
    auto add = [&](std::vector<Tile> loam, std::vector<Tile> rest) {
        tiles.insert(tiles.end(), loam.begin(), loam.end());
        tiles.insert(tiles.end(), rest.begin(), rest.end());
    };
    add(LoamRow(true, false), {{1, [](Material& m) { SoftEarth(m, true, false, 51); }},
                               {2, LogBridge},
                               {1, [](Material& m) { Stone(m, true); }},
                               {0, Fern}});
    add(LoamRow(false, false), {{1, [](Material& m) { SoftEarth(m, false, false, 52); }},
                                {0, HangingRoots},
                                {1, [](Material& m) { Stone(m, false); }},
                                {0, Mushrooms}});
    add(LoamRow(false, true), {{1, [](Material& m) { SoftEarth(m, false, true, 53); }},
                               {0, FallenLog},
                               {0, CaveDark},
                               {0, Bluebells}});
    add(LoamRow(true, true), {{0, Rock}, {0, Bush}, {0, Stump}, {0, Signpost}});

    const int rows = static_cast<int>(tiles.size()) / columns;
    Material sheet(columns * kCell, rows * kCell);
    sheet.SetCellSize(kCell, kCell);
    for (size_t i = 0; i < tiles.size(); ++i) {
        Material cell(kCell, kCell);
        tiles[i].paint(cell);
        sheet.Place(cell, static_cast<int>(i % columns) * kCell, static_cast<int>(i / columns) * kCell);
    }
    sheet.Save(out, "t_forest_d.png", "t_forest_n.png", "t_forest_s.png");

    // Written from the same table that paints the tiles, so picture and grid cannot drift apart.
    std::string path = out.Text("t_forest_t.txt");
    std::ofstream file(path);
    file << columns << ',' << rows << ",\n";
    for (size_t i = 0; i < tiles.size(); ++i) file << tiles[i].collision << ((i + 1) % columns ? "," : ",\n");
    file.close();
    if (!file) throw ContentError(path, "the text could not be written");
}

// Dark packed earth for the tile map's empty cells (the cave's inside); repeats seamlessly.
void WriteBackground(Output& out) {
    const int size = 256;
    Material wall(size, size);
    wall.SetWrapping(true);
    wall.Rect(0, 0, size, size, {Shade(kLoamDark, 0.55f), 4, 0, 10});
    wall.Grain(0, 0, size, size, 0.15f, 6.0f, 8, 61);
    Rng rng(62);
    for (int i = 0; i < 10; ++i) {
        float x = rng.Range(24, size - 24), y = rng.Range(24, size - 24);
        wall.Ellipse(x, y, rng.Range(8, 18), rng.Range(6, 12), {Shade(kStone, rng.Range(0.35f, 0.5f)), 8, 0, 40});
    }
    wall.Save(out, "t_forest_b.png", "t_forest_b_n.png", "t_forest_b_s.png");
}

// The moving platform: a mossy log raft bound with rope, 3 x 0.5 units.
void Platform(Output& out) {
    Material m(384, 64);
    m.RoundRect(4, 10, 376, 48, 22, {kBark, 18, 10, 30});
    for (float y : {18.0f, 34.0f}) m.Line({10, y}, {374, y}, 2, {kBarkDark, 0, 0, 10, true});
    for (float x : {60.0f, 192.0f, 324.0f}) {
        m.Rect(x - 6, 6, 12, 52, {kWood, 4, 2, 40, true});
        m.Line({x - 6, 14}, {x + 6, 24}, 2, {kWoodDark, 0, 0, 10, true});
        m.Line({x - 6, 30}, {x + 6, 40}, 2, {kWoodDark, 0, 0, 10, true});
    }
    for (float x : {28.0f, 130.0f, 250.0f, 350.0f}) m.Ellipse(x, 8, 16, 5, {kMoss, 4, 0, 20, true});
    m.Grain(0, 0, 384, 64, 0.08f, 1.5f, 24, 71);
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_forest_platform");
}

// A block of soft earth that drifts on its patrol, 2 x 1 units: the same clods as the diggable tiles.
void EarthBlock(Output& out) {
    Material m(256, 128);
    m.RoundRect(2, 6, 252, 120, 18, {kSoftSoilDark, 10, 8, 10});
    Rng rng(81);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            float x = 8 + col * 48.0f + (row % 2) * 20.0f - 10, y = 12 + row * 36.0f;
            if (x + 50 > 250) continue;
            m.RoundRect(std::max(8.0f, x), y, 46, 32, 14, {Shade(kSoftSoil, rng.Range(0.9f, 1.08f)), 12, 0, 15, true});
        }
    m.RoundRect(2, 2, 252, 16, 8, {kMoss, 12, 4, 30});
    for (float x = 10; x < 250; x += 14) m.Polygon({{x - 4, 16}, {x + 4, 16}, {x, 16 + rng.Range(4, 12)}}, 2, {kMossDark, 10, 0, 20});
    for (float x : {40.0f, 120.0f, 200.0f}) m.Line({x, 126}, {x + rng.Range(-6, 6), 144}, 3, {kBarkDark, 3, 0, 10});
    m.Grain(0, 0, 256, 128, 0.1f, 2.0f, 16, 82);
    m.Outline(kInk, 2.0f);
    m.Save(out, "p_earth_block");
}

// The cave mouth at the forest's end, 4 x 4 units: a mossy rock arch round a dark opening whose
// floor is the picture's bottom edge.
void CaveMouth(Output& out) {
    const int size = 512;
    Material m(size, size);
    m.Polygon({{0, size}, {10, 260}, {70, 120}, {180, 40}, {330, 30}, {440, 110}, {500, 250}, {size, size}}, 140,
              {kStoneDark, 40, 30, 40});
    Rng rng(91);
    for (int i = 0; i < 9; ++i) {
        float x = rng.Range(40, 470), y = rng.Range(60, 470);
        m.Ellipse(x, y, rng.Range(30, 60), rng.Range(22, 40), {Shade(kStone, rng.Range(0.85f, 1.05f)), 12, 8, 60, true});
    }
    // The opening, dark and deep.
    m.Polygon({{110, size}, {120, 330}, {170, 230}, {256, 196}, {342, 230}, {392, 330}, {402, size}}, 100,
              {kCaveDark, -20, 40, 0});
    m.Color().RadialGlow(256, 420, 150, WithAlpha(kBlack, 140), 1.0f);
    for (float x = 60; x < 460; x += 34) m.Ellipse(x, 60 + 0.0006f * (x - 256) * (x - 256), 26, 14, {kMoss, 10, 0, 20, true});
    for (int i = 0; i < 7; ++i) {
        float x = 150 + i * 34.0f, len = 40 + (i % 3) * 30.0f;
        m.Line({x, 210}, {x + 4, 210 + len}, 4, {kMossDark, 4, 0, 10, true});
    }
    m.Grain(0, 0, size, size, 0.08f, 3.0f, 16, 92);
    m.Outline(kInk, 3.0f);
    m.Save(out, "p_cave_mouth");
}

} // namespace

void MakeForest(Output& out) {
    WriteTileSet(out);
    WriteBackground(out);
    Platform(out);
    EarthBlock(out);
    CaveMouth(out);
}

} // namespace content

// Tile sets, their tile-collision files and the backgrounds behind them.
//
// A tile set is a grid of 128-pixel cells (one world unit each), counted row by row from the top
// left. Its collision file is written from the same table that paints it, so the two cannot drift
// apart. Collision values: 0 none (decoration), 1 solid, 2 one-way platform (solid from above only),
// 3 hazard.
#include "Content.h"
#include "ContentError.h"
#include "Material.h"
#include "Output.h"
#include "Palette.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace content {

namespace {

using namespace palette;

constexpr int kCell = 128;

enum Collision { kNone = 0, kSolid = 1, kOneWay = 2, kHazard = 3 };

struct Tile {
    Collision collision;
    std::function<void(Material&)> paint;
};

// Ground: dirt filling the cell, with a dark rim and an outline along the exposed sides only, so
// neighbouring ground cells join without a seam; an exposed top grows grass.
void Ground(Material& m, bool top, bool left, bool right, bool bottom, uint32_t seed) {
    float x0 = left ? 4 : -24, x1 = right ? kCell - 4 : kCell + 24;
    float y0 = top ? 22 : -24, y1 = bottom ? kCell - 4 : kCell + 24;
    m.RoundRect(x0, y0, x1 - x0, y1 - y0, 12, {kDirtDark, 14, 10, 10});
    float inset = 9;
    float ix0 = left ? x0 + inset : x0, ix1 = right ? x1 - inset : x1;
    float iy0 = top ? y0 + inset : y0, iy1 = bottom ? y1 - inset : y1;
    m.RoundRect(ix0, iy0, ix1 - ix0, iy1 - iy0, 8, {kDirt, 0, 0, 10, true});
    // A noise period of 8 over the 128-pixel cell repeats exactly from one ground cell to the next.
    m.Grain(0, 0, kCell, kCell, 0.10f, 3.0f, 8, 7);
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        float px = rng.Range(24, kCell - 24), py = rng.Range(top ? 50 : 20, kCell - 20);
        m.Ellipse(px, py, rng.Range(4, 8), rng.Range(3, 6), {Mix(kStone, kDirt, 0.3f), 6, 0, 60, true});
    }
    if (top) {
        m.RoundRect(x0 - 2, 10, x1 - x0 + 4, 22, 8, {kGrass, 16, 6, 30});
        for (float bx = x0 + 6; bx < x1 - 4; bx += 12) {
            float drop = rng.Range(8, 16);
            m.Polygon({{bx - 5, 30}, {bx + 5, 30}, {bx, 30 + drop}}, 3, {kGrassDark, 14, 0, 20});
            m.Polygon({{bx + 1, 12}, {bx + 7, 12}, {bx + 4, 12 - rng.Range(3, 9)}}, 2, {kGrass, 16, 0, 30});
        }
    }
    m.Outline(kInk, 2.0f);
}

void StoneBlock(Material& m) {
    m.RoundRect(2, 2, kCell - 4, kCell - 4, 10, {kStoneDark, 18, 12, 40});
    m.RoundRect(12, 12, kCell - 24, kCell - 24, 6, {kStone, 4, 8, 70, true});
    m.Grain(0, 0, kCell, kCell, 0.08f, 2.0f, 16, 11);
    m.Outline(kInk, 2.0f);
}

// Two courses of bricks, the lower one offset by half a brick; `moss` greens the top.
void Bricks(Material& m, bool moss) {
    m.Rect(0, 0, kCell, kCell, {kStoneDark, 2, 0, 10});
    for (int row = 0; row < 4; ++row) {
        float y = row * 32.0f;
        float shift = (row % 2) ? -32.0f : 0.0f;
        for (float x = shift; x < kCell; x += 64)
            m.RoundRect(x + 2, y + 2, 60, 28, 4, {Shade(kStone, 0.9f + 0.05f * row), 14, 5, 50});
    }
    m.Grain(0, 0, kCell, kCell, 0.10f, 2.0f, 16, moss ? 13 : 12);
    if (moss)
        for (float x = 0; x < kCell; x += 16)
            m.Ellipse(x + 8, 6, 12, 8 + std::fmod(x * 7.0f, 9.0f), {WithAlpha(kLeaf, 230), 4, 0, 20, true});
}

void Plank(Material& m) {
    for (float x : {14.0f, kCell - 26.0f}) m.Polygon({{x, 30}, {x + 12, 30}, {x + 6, 64}}, 4, {kWoodDark, 8, 2, 20});
    m.RoundRect(0, 4, kCell, 28, 6, {kWood, 12, 5, 40});
    m.Rect(0, 16, kCell, 2, {kWoodDark, 0, 0, 20, true});
    for (float x : {12.0f, kCell - 12.0f}) m.Circle(x, 11, 3, {kMetal, 3, 0, 220, true});
    m.Grain(0, 0, kCell, 36, 0.12f, 1.5f, 32, 21);
    m.Outline(kInk, 2.0f);
}

void Spikes(Material& m) {
    m.Rect(0, kCell - 20, kCell, 20, {kStoneDark, 10, 4, 60});
    for (int i = 0; i < 4; ++i) {
        float x = i * 32.0f;
        m.Polygon({{x + 2, kCell - 18.0f}, {x + 30, kCell - 18.0f}, {x + 16, 40}}, 12, {kMetal, 24, 0, 230});
    }
    m.Outline(kInk, 2.0f);
}

void IceBlock(Material& m) {
    m.RoundRect(2, 2, kCell - 4, kCell - 4, 14, {kIce, 20, 16, 255});
    m.Polygon({{20, 24}, {36, 20}, {22, 64}}, 4, {WithAlpha(kWhite, 200), 2, 0, 255, true});
    m.Line({70, 90}, {100, 60}, 4, {WithAlpha(kWhite, 160), 2, 0, 255, true});
    m.Outline(kInk, 2.0f);
}

void MetalPlate(Material& m) {
    m.RoundRect(2, 2, kCell - 4, kCell - 4, 6, {kMetal, 12, 6, 200});
    for (float x : {16.0f, kCell - 16.0f})
        for (float y : {16.0f, kCell - 16.0f}) m.Circle(x, y, 6, {Shade(kMetal, 1.1f), 5, 0, 255, true});
    m.Rect(24, kCell / 2 - 3, kCell - 48, 6, {Shade(kMetal, 0.7f), -3, 0, 120, true});
    m.Outline(kInk, 2.0f);
}

void GoldBlock(Material& m) {
    m.RoundRect(2, 2, kCell - 4, kCell - 4, 10, {Shade(kGold, 0.8f), 16, 10, 220});
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        float a = 3.14159265f * i / 5 - 3.14159265f / 2, r = (i % 2) ? 16 : 38;
        star.push_back({64 + r * std::cos(a), 66 + r * std::sin(a)});
    }
    m.Polygon(star, 12, {kGold, 8, 0, 255, true});
    m.Outline(kInk, 2.0f);
}

void Water(Material& m) {
    m.Rect(0, 16, kCell, kCell - 16, {kWater, 2, 0, 200});
    for (float x = 0; x < kCell; x += 32) m.Ellipse(x + 16, 18, 18, 5, {WithAlpha(kIce, 220), 3, 0, 255, true});
}

// Decorations sit on the bottom of their cell, to stand on the ground tile below.
void Tuft(Material& m) {
    for (int i = 0; i < 7; ++i) {
        float x = 30 + i * 11.0f, h = 30 + (i % 3) * 12.0f;
        m.Polygon({{x - 6, kCell}, {x + 6, kCell}, {x + (i - 3) * 3.0f, kCell - h}}, 3,
                  {(i % 2) ? kGrass : kGrassDark, 8, 0, 20});
    }
}

void Flower(Material& m) {
    m.Line({64, kCell}, {64, 70}, 5, {kGrassDark, 6, 0, 20});
    m.Ellipse(50, 100, 12, 5, {kGrass, 4, 0, 20});
    for (int i = 0; i < 5; ++i) {
        float a = 6.2831853f * i / 5;
        m.Circle(64 + 12 * std::cos(a), 60 + 12 * std::sin(a), 9, {kFlower, 8, 0, 60});
    }
    m.Circle(64, 60, 7, {kGold, 10, 0, 120});
    m.Outline(kInk, 2.0f);
}

void Mushroom(Material& m) {
    m.RoundRect(54, 80, 20, 48, 6, {kHeroBelly, 10, 0, 30});
    std::vector<Point> cap;
    for (int i = 0; i <= 16; ++i) {
        float a = 3.14159265f * (1 + i / 16.0f);
        cap.push_back({64 + 34 * std::cos(a), 86 + 28 * std::sin(a)});
    }
    m.Polygon(cap, 16, {kRed, 22, 0, 120});
    for (Point p : std::vector<Point>{{50, 72}, {72, 66}, {84, 78}}) m.Circle(p.x, p.y, 5, {kWhite, 3, 0, 120, true});
    m.Outline(kInk, 2.0f);
}

void Rock(Material& m) {
    m.Polygon({{16, kCell}, {22, 90}, {46, 72}, {84, 70}, {108, 92}, {114, kCell}}, 26, {kStone, 24, 0, 40});
    m.Grain(0, 60, kCell, 68, 0.10f, 3.0f, 16, 31);
    m.Outline(kInk, 2.0f);
}

void Bush(Material& m) {
    for (Point p : std::vector<Point>{{40, 100}, {64, 86}, {90, 100}, {60, 108}, {84, 112}})
        m.Circle(p.x, p.y, 24, {kLeaf, 20, 0, 30});
    m.Outline(kInk, 2.0f);
}

void Fence(Material& m) {
    for (float x : {20.0f, 64.0f, 108.0f}) m.Polygon({{x - 8, kCell}, {x - 8, 60}, {x, 50}, {x + 8, 60}, {x + 8, kCell}}, 8, {kWood, 10, 4, 30});
    for (float y : {72.0f, 104.0f}) m.Rect(0, y, kCell, 10, {kWoodDark, 8, 3, 30});
    m.Outline(kInk, 2.0f);
}

void Sign(Material& m) {
    m.Rect(58, 70, 12, 58, {kWoodDark, 8, 3, 20});
    m.RoundRect(20, 40, 88, 44, 6, {kWood, 12, 5, 40});
    m.Polygon({{80, 50}, {96, 62}, {80, 74}}, 6, {kWoodDark, -3, 0, 20, true});
    m.Rect(34, 58, 44, 8, {kWoodDark, -3, 0, 20, true});
    m.Outline(kInk, 2.0f);
}

std::function<void(Material&)> GroundTile(bool top, bool left, bool right, bool bottom) {
    uint32_t seed = (top ? 1 : 0) | (left ? 2 : 0) | (right ? 4 : 0) | (bottom ? 8 : 0);
    return [=](Material& m) { Ground(m, top, left, right, bottom, seed); };
}

// Rows 0 to 3 of ground: grass top, middle, bottom, and a one-cell-high strip; columns: left end,
// middle, right end, and a one-cell-wide column.
std::vector<Tile> GroundRow(bool top, bool bottom) {
    return {{kSolid, GroundTile(top, true, false, bottom)},
            {kSolid, GroundTile(top, false, false, bottom)},
            {kSolid, GroundTile(top, false, true, bottom)},
            {kSolid, GroundTile(top, true, true, bottom)}};
}

Material PaintSheet(int columns, const std::vector<Tile>& tiles) {
    int rows = static_cast<int>(tiles.size()) / columns;
    Material sheet(columns * kCell, rows * kCell);
    sheet.SetCellSize(kCell, kCell);
    for (size_t i = 0; i < tiles.size(); ++i) {
        Material cell(kCell, kCell);
        tiles[i].paint(cell);
        sheet.Place(cell, static_cast<int>(i % columns) * kCell, static_cast<int>(i / columns) * kCell);
    }
    return sheet;
}

// Writes <stem>_d.png with its _n and _s maps, and <stem>_t.txt: columns, rows, then one collision
// value per cell, row by row.
void WriteTileSet(Output& out, const std::string& stem, int columns, const std::vector<Tile>& tiles) {
    PaintSheet(columns, tiles).Save(out, stem + "_d.png", stem + "_n.png", stem + "_s.png");
    int rows = static_cast<int>(tiles.size()) / columns;
    std::string path = out.Text(stem + "_t.txt");
    std::ofstream file(path);
    file << columns << ',' << rows << ",\n";
    for (size_t i = 0; i < tiles.size(); ++i) file << tiles[i].collision << ((i + 1) % columns ? "," : ",\n");
    file.close();
    if (!file) throw ContentError(path, "the text could not be written");
}

// Repeats a shape across the edges of a picture that tiles, so that what leaves one side enters the
// opposite one.
void Wrapped(int w, int h, const std::function<void(float dx, float dy)>& draw) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) draw(static_cast<float>(dx * w), static_cast<float>(dy * h));
}

void MakeBackgrounds(Output& out) {
    const int size = 256;
    // The default: a plain slate wall of staggered blocks whose grid divides the size.
    Image slate(size, size, Shade(kStoneDark, 0.6f));
    for (int row = 0; row < 4; ++row)
        for (int col = -1; col < 4; ++col) {
            float x = col * 64.0f + (row % 2) * 32.0f, y = row * 64.0f;
            slate.FillRoundRect(x + 2, y + 2, 60, 60, 6, Shade(kStoneDark, 0.8f + 0.04f * ((row + col) % 3)));
        }
    slate.Grain(0, 0, size, size, 0.08f, 16, 41);
    slate.SavePng(out.Texture("t_default_b.png"));

    // The showcase: a dark earth wall with embedded stones, lit through its own maps.
    Material wall(size, size);
    wall.SetWrapping(true);
    wall.Rect(0, 0, size, size, {Shade(kDirtDark, 0.7f), 4, 0, 10});
    wall.Grain(0, 0, size, size, 0.15f, 6.0f, 8, 43);
    Rng rng(44);
    for (int i = 0; i < 14; ++i) {
        float x = rng.Range(0, size), y = rng.Range(0, size), rx = rng.Range(10, 22), ry = rng.Range(8, 16);
        Rgba c = Shade(kStone, rng.Range(0.45f, 0.65f));
        Wrapped(size, size, [&](float dx, float dy) { wall.Ellipse(x + dx, y + dy, rx, ry, {c, 10, 0, 50}); });
    }
    wall.Save(out, "t_showcase_b.png", "t_showcase_b_n.png", "t_showcase_b_s.png");
}

// A sky to put far behind a level, and rolling hills in front of it; both repeat from left to right.
void MakeScenery(Output& out) {
    const int w = 1024, h = 512;
    Image sky(w, h);
    sky.VerticalGradient(0, 0, w, h, kSkyTop, kSkyLow);
    Rng rng(51);
    for (int i = 0; i < 7; ++i) {
        float x = rng.Range(0, w), y = rng.Range(60, 260), s = rng.Range(0.7f, 1.3f);
        for (int k = 0; k < 5; ++k) {
            float px = x + (k - 2) * 34 * s, py = y - (k % 2) * 16 * s, r = (28 + (k == 2) * 16) * s;
            Wrapped(w, 0, [&](float dx, float) { sky.FillCircle(px + dx, py, r, WithAlpha(kWhite, 200)); });
        }
    }
    sky.SavePng(out.Texture("bg_sky.png"));

    Image hills(w, h);
    auto ridge = [&](float base, float amplitude, int period, uint32_t seed, Rgba c) {
        for (int x = 0; x < w; ++x) {
            float top = base - amplitude * FractalNoise(x * period / static_cast<float>(w), 0.5f, period, 3, seed);
            for (int y = std::max(0, static_cast<int>(top)); y < h; ++y)
                hills.Blend(x, y, c, std::min(1.0f, y + 1 - top));
        }
    };
    ridge(330, 220, 4, 61, kHillFar);
    ridge(440, 160, 6, 62, kHillNear);
    hills.SavePng(out.Texture("bg_hills.png"));
}

} // namespace

void MakeTiles(Output& out) {
    std::vector<Tile> defaults;
    for (auto row : {GroundRow(true, false), GroundRow(false, false), GroundRow(false, true)})
        defaults.insert(defaults.end(), row.begin(), row.end());
    defaults.insert(defaults.end(), {{kSolid, StoneBlock},
                                     {kSolid, [](Material& m) { Bricks(m, false); }},
                                     {kOneWay, Plank},
                                     {kSolid, MetalPlate}});
    // The default collision file "t_default_t.txt" is hand-written under resources/ (it must exist
    // for every tile map), so only the picture is made here; the file must say 4 columns and 4 rows.
    PaintSheet(4, defaults).Color().SavePng(out.Texture("t_default_d.png"));

    auto bricks = [](Material& m) { Bricks(m, false); };
    auto moss = [](Material& m) { Bricks(m, true); };
    std::vector<Tile> showcase;
    auto add = [&](std::vector<Tile> ground, std::vector<Tile> rest) {
        showcase.insert(showcase.end(), ground.begin(), ground.end());
        showcase.insert(showcase.end(), rest.begin(), rest.end());
    };
    add(GroundRow(true, false), {{kOneWay, Plank}, {kHazard, Spikes}, {kSolid, IceBlock}, {kNone, Tuft}});
    add(GroundRow(false, false), {{kSolid, StoneBlock}, {kSolid, bricks}, {kSolid, MetalPlate}, {kNone, Flower}});
    add(GroundRow(false, true), {{kSolid, moss}, {kSolid, GoldBlock}, {kNone, Water}, {kNone, Mushroom}});
    add(GroundRow(true, true), {{kNone, Rock}, {kNone, Bush}, {kNone, Fence}, {kNone, Sign}});
    WriteTileSet(out, "t_showcase", 8, showcase);

    MakeBackgrounds(out);
    MakeScenery(out);
}

} // namespace content

// The tile sets of the crystal cave and the windy meadow, with their collision grids and the
// backgrounds that show under their tiles.
//
// t_cave_d.png (4 x 2 cells of 128 px; collision in brackets):
//   0 rock with a top (1), 1 rock (1), 2 rock with a bottom (1), 3 crystal cluster (0)
//   4 diggable earth with a top (1), 5 diggable earth (1), 6 stalactite (0), 7 glowing moss (0)
// t_meadow_d.png:
//   0 grass on loam (1), 1 loam (1), 2 loam with a bottom (1), 3 flowers (0)
//   4 stone wall with a top (1), 5 stone wall (1), 6 bush (0), 7 fence post (0)
// Decorations stand on the bottom edge of their cell, to sit on the tile below.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Content.h"
#include "ContentError.h"
#include "Material.h"
#include "Output.h"
#include "Palette.h"

namespace content {

namespace {

using namespace palette;

// Paints the cave's and the meadow's tile sheets, a 256 px background for each set, two level
// backdrops and one stone ledge. MakeCaveAndMeadowTiles passes WriteSet a list that pairs a
// collision number with a paint function; WriteSet puts the picture and the number at the same
// index, so the order of the list is the tile numbering. Block, Crystal and Soft hold the drawing
// that several tiles share, and the lambdas add what is particular to one tile. The random details
// start from seeds fixed in the calls, with a different one for each tile, so neighbouring tiles
// do not show the same spots.
constexpr int kCell = 128;

constexpr Rgba kCaveRock{70, 62, 104, 255};
constexpr Rgba kCaveRockLight{104, 92, 150, 255};
constexpr Rgba kCaveEarth{118, 86, 92, 255};
constexpr Rgba kCaveCrystal{110, 230, 240, 255};
constexpr Rgba kCaveDeep{30, 26, 50, 255};
constexpr Rgba kMeadowGrass{150, 196, 70, 255};
constexpr Rgba kMeadowLoam{156, 112, 66, 255};
constexpr Rgba kMeadowStone{160, 150, 130, 255};
constexpr Rgba kMeadowSky{160, 206, 236, 255};

// One tile: the number written to the collision text and the function that paints it. The function
// gets a blank 128 x 128 Material and draws in the cell's own coordinates, whatever its place in
// the sheet.
struct Cell {
    int collision;
    std::function<void(Material&)> paint;
};

void WriteSet(Output& out, const std::string& stem, const std::vector<Cell>& cells) {
    // The list must hold a multiple of four cells, because this is a whole-number division: 8
    // cells give 2 rows, but 9 would still give 2 and the ninth would be placed at y = 256, below
    // the sheet.
    const int columns = 4, rows = static_cast<int>(cells.size()) / columns;
    Material sheet(columns * kCell, rows * kCell);
    sheet.SetCellSize(kCell, kCell);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A Material per tile cuts off shapes that run past the cell, such as Block's rock
        // starting at x = -20, before they can reach a neighbour in the sheet.
        Material cell(kCell, kCell);
        cells[i].paint(cell);
        // Cells fill the sheet row by row: index 5 is column 1 of row 1 and lands at (128, 128).
        sheet.Place(cell, static_cast<int>(i % columns) * kCell, static_cast<int>(i / columns) * kCell);
    }
    sheet.Save(out, stem + "_d.png", stem + "_n.png", stem + "_s.png");
    const std::string path = out.Text(stem + "_t.txt");
    std::ofstream file(path);
    // The columns and rows come first, then the numbers in sheet order, with a comma after the
    // last number of a row as well. The cave's file reads "4,2,", "1,1,1,0,", "1,1,0,0,".
    file << columns << ',' << rows << ",\n";
    for (std::size_t i = 0; i < cells.size(); ++i)
        file << cells[i].collision << ((i + 1) % columns ? "," : ",\n");
    // Closing flushes the buffered text, so the check has to come after it to catch a failure in
    // the last write. A file that did not open also ends up here, since the stream stays failed.
    file.close();
    if (!file) throw ContentError(path, "the text could not be written");
}

// A block filling its cell, rimmed along the exposed sides only so neighbours join without a seam.
void Block(Material& m, Rgba base, Rgba light, bool top, bool bottom, uint32_t seed, uint8_t shine) {
    // An unexposed side overshoots the cell by 20 px, more than the corner radius of 12, so the
    // rounding falls outside the picture. With only the top exposed the rock runs from y = 10 to y
    // = 148; an exposed bottom ends at 120.
    const float y0 = top ? 10 : -20, y1 = bottom ? kCell - 8 : kCell + 20;
    m.RoundRect(-20, y0, kCell + 40, y1 - y0, 12, {base, 12, 10, shine});
    Rng rng(seed);
    for (int i = 0; i < 6; ++i)
        m.Ellipse(rng.Range(14, kCell - 14), rng.Range(top ? 34 : 12, kCell - 14), rng.Range(8, 16),
                  rng.Range(5, 10), {Mix(base, light, rng.Range(0.3f, 0.7f)), 6, 0, shine, true});
    m.Grain(0, 0, kCell, kCell, 0.08f, 2.0f, 8, seed + 3);
    // Drawn after the spots and the grain so that neither covers the light band. With a top, the
    // spots' centres start at y = 34, and their half height of at most 10 keeps them below the
    // band's end at 18.
    if (top) m.Rect(0, 10, kCell, 8, {light, 14, 4, shine});
}

void Crystal(Material& m, float x, float h, float w) {
    m.Polygon({{x - w, kCell - 2.0f}, {x, kCell - h}, {x + w, kCell - 2.0f}}, w * 0.5f,
              {kCaveCrystal, 24, 0, 255});
    m.Line({x, kCell - h + 6}, {x, kCell - 6.0f}, 1.5f, {kWhite, 2, 0, 255, true});
}

void Soft(Material& m, bool top, uint32_t seed) {
    // This darker ground shows in the gaps between the lumps, 4 px across (56 - 52) and 3 px down
    // (43 - 40).
    m.Rect(0, 0, kCell, kCell, {Shade(kCaveEarth, 0.8f), 4, 0, 10});
    Rng rng(seed);
    // Odd rows shift by half a step, like bricks. Column -1 is needed for them: in row 1 its lump
    // runs from x = -25 to 27 and fills the left edge, while in the even rows it lies outside the
    // cell.
    for (int row = 0; row < 3; ++row)
        for (int col = -1; col < 3; ++col)
            m.RoundRect(col * 56.0f + (row % 2) * 28 + 3, row * 43.0f + 3, 52, 40, 16,
                        {Shade(kCaveEarth, rng.Range(0.9f, 1.1f)), 12, 0, 15});
    m.Grain(0, 0, kCell, kCell, 0.1f, 2.5f, 8, seed + 1);
    if (top) m.Rect(0, 0, kCell, 10, {Shade(kCaveEarth, 1.25f), 8, 3, 20});
}

void Background(Output& out, const std::string& stem, Rgba base, Rgba spot, uint32_t seed) {
    Material m(256, 256);
    // Wrapping is switched on before the first shape, as the spots' centres range over the whole
    // picture and their radii of up to 30 px take many of them across an edge.
    m.SetWrapping(true);
    m.Rect(0, 0, 256, 256, {base, 0, 0, 0});
    Rng rng(seed);
    for (int i = 0; i < 24; ++i)
        m.Ellipse(rng.Range(0, 256), rng.Range(0, 256), rng.Range(10, 30), rng.Range(6, 16),
                  {Mix(base, spot, 0.35f), 4, 0, 10});
    m.Grain(0, 0, 256, 256, 0.06f, 1.5f, 16, seed + 9);
    m.Save(out, stem + "_b.png", stem + "_b_n.png", stem + "_b_s.png");
}

// A backdrop stretched behind a whole level: soft gradients and blurred shapes only, so the stretch
// does not show.
void Backdrop(Output& out, const std::string& name, Rgba top, Rgba bottom, Rgba spot, int spots,
              uint32_t seed) {
    Image image(512, 256);
    image.VerticalGradient(0, 0, 512, 256, top, bottom);
    Rng rng(seed);
    for (int i = 0; i < spots; ++i)
        image.RadialGlow(rng.Range(0, 512), rng.Range(20, 236), rng.Range(8, 30), WithAlpha(spot, 90), 1.5f);
    image.SavePng(out.Texture(name));
}

}  // namespace

void MakeCaveAndMeadowTiles(Output& out) {
    Backdrop(out, "bg_cave.png", Rgba{20, 16, 36, 255}, Rgba{46, 36, 76, 255}, kCaveCrystal, 40, 71);
    Backdrop(out, "bg_meadow.png", Rgba{96, 156, 222, 255}, Rgba{200, 228, 240, 255}, kWhite, 14, 72);
    WriteSet(out, "t_cave",
             {{1,
               [](Material& m) {
                   Block(m, kCaveRock, kCaveRockLight, true, false, 11, 40);
                   // The rock leaves the cell at both sides and below, so its one edge inside the
                   // picture is the top at y = 10. The middle tile has no such edge and gets no
                   // outline.
                   m.Outline(kInk, 2);
               }},
              {1, [](Material& m) { Block(m, kCaveRock, kCaveRockLight, false, false, 12, 40); }},
              {1,
               [](Material& m) {
                   Block(m, kCaveRock, kCaveRockLight, false, true, 13, 40);
                   m.Outline(kInk, 2);
               }},
              {0,
               [](Material& m) {
                   Crystal(m, 40, 70, 12);
                   Crystal(m, 70, 100, 16);
                   Crystal(m, 96, 56, 10);
                   m.Outline(kInk, 2);
               }},
              {1, [](Material& m) { Soft(m, true, 21); }},
              {1, [](Material& m) { Soft(m, false, 22); }},
              {0,
               [](Material& m) {
                   // Both spikes start at y = 0, flush with the cell's top, so they hang from the
                   // tile above without a gap.
                   m.Polygon({{30, 0}, {64, 0}, {46, 90}}, 10, {kCaveRock, 14, 0, 30});
                   m.Polygon({{70, 0}, {96, 0}, {84, 54}}, 8, {kCaveRockLight, 12, 0, 30});
                   m.Outline(kInk, 2);
               }},
              {0, [](Material& m) {
                   // The centres are 20 px apart and the half width is 12, so neighbours overlap
                   // by 4 px and form one strip from x = 2 to 126.
                   for (int i = 0; i < 6; ++i)
                       m.Ellipse(14 + i * 20.0f, kCell - 10.0f, 12, 8, {kCaveCrystal, 6, 0, 200});
                   m.Outline(kInk, 1.5f);
               }}});
    Background(out, "t_cave", kCaveDeep, kCaveRock, 31);

    WriteSet(
        out, "t_meadow",
        {{1,
          [](Material& m) {
              Block(m, kMeadowLoam, Shade(kMeadowLoam, 1.2f), true, false, 41, 10);
              m.Rect(0, 4, kCell, 20, {kMeadowGrass, 14, 6, 20});
              // Eleven blades, the first from x = 0 to 8 and the last from 120 to 128, so none
              // crosses into a neighbour. Their tips at y = -6 are cut by the cell's top edge.
              for (float x = 4; x < kCell; x += 12)
                  m.Polygon({{x - 4, 8}, {x + 4, 8}, {x, -6}}, 2, {Shade(kMeadowGrass, 1.1f), 14, 0, 20});
              m.Outline(kInk, 2);
          }},
         {1, [](Material& m) { Block(m, kMeadowLoam, Shade(kMeadowLoam, 1.2f), false, false, 42, 10); }},
         {1,
          [](Material& m) {
              Block(m, kMeadowLoam, Shade(kMeadowLoam, 1.2f), false, true, 43, 10);
              m.Outline(kInk, 2);
          }},
         {0,
          [](Material& m) {
              for (int i = 0; i < 5; ++i) {
                  const float x = 16 + i * 24.0f;
                  m.Line({x, kCell - 2.0f}, {x + 2, kCell - 34.0f - (i % 2) * 10}, 2,
                         {Shade(kMeadowGrass, 0.8f), 4, 0, 10});
                  m.Circle(x + 2, kCell - 36.0f - (i % 2) * 10, 7, {i % 2 ? kFlower : kGold, 8, 0, 60});
              }
              m.Outline(kInk, 1.5f);
          }},
         {1,
          [](Material& m) {
              Block(m, kMeadowStone, kStone, true, false, 51, 60);
              m.Outline(kInk, 2);
          }},
         {1, [](Material& m) { Block(m, kMeadowStone, kStone, false, false, 52, 60); }},
         {0,
          [](Material& m) {
              m.Ellipse(64, kCell - 34.0f, 50, 34, {Shade(kMeadowGrass, 0.75f), 20, 0, 20});
              m.Ellipse(48, kCell - 50.0f, 26, 20, {kMeadowGrass, 12, 0, 20, true});
              m.Outline(kInk, 2);
          }},
         {0, [](Material& m) {
              m.Rect(56, 30, 16, kCell - 30.0f, {kWood, 10, 4, 20});
              // The rail spans the full cell width, so fence tiles set side by side join into one
              // fence.
              m.Rect(0, 50, kCell, 10, {Shade(kWood, 0.9f), 6, 2, 20});
              m.Outline(kInk, 2);
          }}});
    Background(out, "t_meadow", Shade(kMeadowLoam, 0.7f), kMeadowSky, 61);

    // A stone slab (3 x 0.5 units) for the ledge in the bear's ground.
    Material ledge(384, 64);
    ledge.RoundRect(2, 2, 380, 60, 14, {kMeadowStone, 16, 10, 60});
    ledge.Rect(6, 2, 372, 10, {kMeadowGrass, 10, 4, 20});
    ledge.Grain(0, 0, 384, 64, 0.08f, 2.0f, 8, 81);
    ledge.Outline(kInk, 2.5f);
    ledge.Save(out, "p_meadow_ledge");
}

}  // namespace content

#pragma once
// The tile-collision file that lies beside a tile-set texture: the grid of the tile set and a
// collision value per cell.
//
//     4,2,            columns, rows
//     0,3,0,0,        one value per cell, row by row from the top-left cell
//     7,0,0,3,
//
// Integers are decimal text; white space before an integer is skipped, and exactly one character
// after each integer is skipped whatever it is (a comma, a blank, a line break). Reading stops at the
// end of the file, at the first value that cannot be read, or after columns x rows values.
#include <istream>
#include <map>
#include <string>

struct TileCollisionFile {
    int mColumns = 0;  // 0 when the header cannot be read
    int mRows = 0;
    // Non-zero value v of cell index i (from 0) as the pair v -> i; zeros are not stored.
    std::multimap<int, unsigned> mCollisions;
};

TileCollisionFile ReadTileCollision(std::istream& in);

// The tile-collision file name of a tile set: the last five characters ("d.png" of "t_x_d.png")
// replaced by "t.txt".
std::string TileCollisionNameOf(const std::string& tileSetName);

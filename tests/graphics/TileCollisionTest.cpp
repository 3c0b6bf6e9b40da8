// The tile-collision file reader: header, one skipped character after every integer, where reading
// stops, and the file name derived from the tile set's.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "graphics/TileCollision.h"

namespace {

using Pairs = std::vector<std::pair<int, unsigned>>;

// Runs the reader on a string, so each case is its text alone and needs no file on disk.
TileCollisionFile Read(const std::string& text) {
    std::istringstream in(text);
    return ReadTileCollision(in);
}

// Copies in the multimap's own order, ascending by value and, for equal values, in order of
// insertion. This makes an exact comparison possible.
Pairs PairsOf(const TileCollisionFile& file) { return Pairs(file.mCollisions.begin(), file.mCollisions.end()); }

TEST(TileCollisionFile, ReadsTheGridAndTheNonZeroCellsInMultimapOrder) {
    // After the header come cells 0 to 7, row by row: 0,3,0,0 and 7,0,0,3. The key is the value
    // and the mapped number is the cell, so the 7 in row 1, column 0 is stored as {7, 4}; zeros
    // are left out.
    const TileCollisionFile file = Read("4,2,0,3,0,0,7,0,0,3,");
    EXPECT_EQ(file.mColumns, 4);
    EXPECT_EQ(file.mRows, 2);
    EXPECT_EQ(PairsOf(file), (Pairs{{3, 1}, {3, 7}, {7, 4}}));
}

TEST(TileCollisionFile, SeparatorsOfAnyKindAndOddWhiteSpace) {
    struct Case {
        const char* mName;
        const char* mText;
    };
    // Each text carries the same ten integers. One character after a number is skipped, and
    // further white space is passed over before the next number, which is why CRLF and blank lines
    // do no harm.
    const Case cases[] = {
        {"one line per row", "4,2,\n0,3,0,0,\n7,0,0,3,\n"},
        {"blanks", "4 2 0 3 0 0 7 0 0 3"},
        {"tabs, CRLF and indentation", "  4,2,\r\n\t0,3,0,0,\r\n   7,0,0,3,\r\n"},
        {"other separator characters", "4;2;0|3|0|0|7|0|0|3|"},
        {"blank lines between rows", "4,2,\n\n\n0,3,0,0,\n\n7,0,0,3,"},
        {"no final separator", "4,2,0,3,0,0,7,0,0,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        const TileCollisionFile file = Read(c.mText);
        EXPECT_EQ(file.mColumns, 4);
        EXPECT_EQ(file.mRows, 2);
        EXPECT_EQ(PairsOf(file), (Pairs{{3, 1}, {3, 7}, {7, 4}}));
    }
}

TEST(TileCollisionFile, ExactlyOneCharacterIsSkippedAfterAnInteger) {
    // ",," after the 3: the second comma is where the next integer should start, so reading stops.
    const TileCollisionFile file = Read("4,2,0,3,,0,0,7,");
    EXPECT_EQ(file.mColumns, 4);
    EXPECT_EQ(PairsOf(file), (Pairs{{3, 1}}));
    // Digits belong to the integer, whatever follows it is the one skipped character.
    EXPECT_EQ(PairsOf(Read("2,1,5 1")), (Pairs{{1, 1}, {5, 0}}));
    // 517 is one integer for cell 0, and the text ends before cell 1 gets a value.
    EXPECT_EQ(PairsOf(Read("2,1,517")), (Pairs{{517, 0}}));
}

TEST(TileCollisionFile, AMalformedLineEndsTheReadingThere) {
    // Cells 0 to 4 are read before the x. They and the header are kept; the 1 and 3 behind the x
    // are never reached.
    const TileCollisionFile file = Read("4,2,\n1,1,2,1,\n1,x,1,3,\n");
    EXPECT_EQ(file.mColumns, 4);
    EXPECT_EQ(file.mRows, 2);
    EXPECT_EQ(PairsOf(file), (Pairs{{1, 0}, {1, 1}, {1, 3}, {1, 4}, {2, 2}}));
}

TEST(TileCollisionFile, StopsAtTheEndOfTheFileOrAfterColumnsTimesRowsValues) {
    // Three of the eight cells are present, and the missing ones add no entries.
    EXPECT_EQ(PairsOf(Read("4,2,1,0,2")), (Pairs{{1, 0}, {2, 2}}));
    // 2 x 1 leaves room for two values, so 3, 4 and 5 are not read.
    EXPECT_EQ(PairsOf(Read("2,1,1,2,3,4,5,")), (Pairs{{1, 0}, {2, 1}}));
    // Negative values are stored like any other non-zero value.
    EXPECT_EQ(PairsOf(Read("2,1,-1,0,")), (Pairs{{-1, 0}}));
}

TEST(TileCollisionFile, AHeaderThatCannotBeReadGivesAnEmptyGrid) {
    struct Case {
        const char* mText;
        int mColumns, mRows;
    };
    // A column count read before the failure is kept, as in "8,". With "0,0,1,1," the header is
    // valid but asks for no cells, so the ones are ignored.
    const Case cases[] = {{"", 0, 0}, {"cols,rows,", 0, 0}, {"8,", 8, 0}, {"8,x,1,", 8, 0}, {"0,0,1,1,", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mText);
        const TileCollisionFile file = Read(c.mText);
        EXPECT_EQ(file.mColumns, c.mColumns);
        EXPECT_EQ(file.mRows, c.mRows);
        EXPECT_TRUE(file.mCollisions.empty());
    }
}

TEST(TileCollisionFile, NameReplacesTheLastFiveCharacters) {
    EXPECT_EQ(TileCollisionNameOf("t_default_d.png"), "t_default_t.txt");
    EXPECT_EQ(TileCollisionNameOf("t_showcase_d.png"), "t_showcase_t.txt");
    // The cut is by length, not at the dot: "e.png" goes and "cav" stays. A name of five
    // characters or fewer is replaced whole.
    EXPECT_EQ(TileCollisionNameOf("cave.png"), "cavt.txt");
    EXPECT_EQ(TileCollisionNameOf("a.png"), "t.txt");
    EXPECT_EQ(TileCollisionNameOf("png"), "t.txt");
}

}  // namespace

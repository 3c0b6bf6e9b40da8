/*
 * Parses the text grid of collision values, keeping whatever was read before the input failed, and
 * derives the name of the file that holds it.
 */
#include "graphics/TileCollision.h"

namespace {
// One integer, then exactly one character of whatever kind; false when no integer could be read.
bool ReadValue(std::istream& in, int& value) {
    if (!(in >> value)) return false;
    // At the end of the input this get fails, yet the value just read still counts.
    in.get();
    return true;
}
}  // namespace

TileCollisionFile ReadTileCollision(std::istream& in) {
    TileCollisionFile file;
    int columns = 0;
    int rows = 0;
    if (!ReadValue(in, columns)) return file;
    file.mColumns = columns;
    if (!ReadValue(in, rows)) return file;
    file.mRows = rows;
    // Multiplied as long long, since the product can overflow an int.
    const long long cells = columns > 0 && rows > 0 ? static_cast<long long>(columns) * rows : 0;
    for (long long i = 0; i < cells; ++i) {
        int value = 0;
        if (!ReadValue(in, value)) break;
        if (value != 0) file.mCollisions.emplace(value, static_cast<unsigned>(i));
    }
    return file;
}

std::string TileCollisionNameOf(const std::string& tileSetName) {
    // A name shorter than five characters becomes just "t.txt".
    const std::size_t keep = tileSetName.size() >= 5 ? tileSetName.size() - 5 : 0;
    return tileSetName.substr(0, keep) + "t.txt";
}

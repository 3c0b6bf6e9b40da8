/*
 * Splits comma-separated lists of component types into two mirrored maps, one from a type to what
 * it requires and one from a requirement back to its dependants.
 */
#include "core/RequiredComponentRegistry.h"

#include <algorithm>

RequiredComponentRegistry* RequiredComponentRegistry::GetInstance() {
    static RequiredComponentRegistry sRegistry;
    return &sRegistry;
}

void RequiredComponentRegistry::Record(const std::string& typeName, const std::string& list) {
    std::string compact = list;
    compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
    std::size_t begin = 0;
    // With "A, B" the pieces are "A" and "B"; an empty list still records one empty piece.
    for (;;) {
        const std::size_t comma = compact.find(',', begin);
        const std::string piece =
            compact.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
        mRequired[typeName].push_back(piece);
        mDependants[piece].push_back(typeName);
        if (comma == std::string::npos) break;
        begin = comma + 1;
    }
}

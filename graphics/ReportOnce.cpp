/*
 * Keeps each reported line in a set for the whole run, dropping repeats.
 */
#include "graphics/ReportOnce.h"

#include <iostream>
#include <set>

bool ReportOnce(const std::string& line) {
    static std::set<std::string> sReported;
    if (!sReported.insert(line).second) return false;
    std::cerr << line << '\n';
    return true;
}

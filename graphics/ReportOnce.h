#pragma once
// Bad data that the renderer recovers from (an animation without frames, a tile set without a grid, a
// font that cannot be baked) is drawn the safe way every frame; the problem itself is said only once
// per run, so a broken object does not flood the terminal at 60 lines a second.
#include <string>

// Writes line (plus a line break) to stderr the first time this exact line is reported; returns
// whether it was written.
bool ReportOnce(const std::string& line);

#pragma once
// The one failure of the content tool: a file it could not write. The message names the file.
#include <stdexcept>
#include <string>

namespace content {

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& path, const std::string& problem)
        : std::runtime_error("cannot write " + path + ": " + problem) {}
};

} // namespace content

// Replays inputs through a fuzz target without libFuzzer: every file named, and every file inside a
// folder named, in name order. A file ending in ".hex" holds its bytes as hexadecimal text (binary
// inputs are kept as text in the repository). Exit status 0 when every input ran to its end.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {
std::vector<std::uint8_t> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (path.extension() != ".hex") return bytes;
    std::vector<std::uint8_t> decoded;
    int high = -1;
    for (std::uint8_t c : bytes) {
        if (!std::isxdigit(c)) continue;
        const int nibble = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
        if (high < 0) {
            high = nibble;
        } else {
            decoded.push_back(static_cast<std::uint8_t>(high * 16 + nibble));
            high = -1;
        }
    }
    return decoded;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path path = fs::absolute(argv[i]);
        if (!fs::exists(path)) {
            std::fprintf(stdout, "%s: no such file or folder; nothing to replay\n", path.c_str());
        } else if (fs::is_directory(path)) {
            for (const auto& entry : fs::recursive_directory_iterator(path))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else {
            inputs.push_back(path);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
        std::fprintf(stdout, "replaying %s\n", input.c_str());
        std::fflush(stdout);
        const std::vector<std::uint8_t> bytes = Read(input);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::fprintf(stdout, "%zu inputs replayed\n", inputs.size());
    return 0;
}

// The check a font file passes before stb_truetype reads it, and stb_truetype's start on what passed.
#include <stb_truetype.h>

#include <vector>

#include "FuzzEngine.h"
#include "graphics/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the input's size, so that any read past its end is seen.
    const std::vector<unsigned char> bytes(data, data + size);
    if (!Font::LooksLikeAFont(bytes)) return 0;
    stbtt_fontinfo info;
    stbtt_InitFont(&info, bytes.data(), 0);
    return 0;
}

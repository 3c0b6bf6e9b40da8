/* The one translation unit that holds the stb implementations. Compiled as C so the headers stay
 * warning-free, and linked statically so the game has no runtime dependency on libstb. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <stdlib.h>
#include <zlib.h>

/* PNGs are deflated by zlib rather than stb's own compressor: at the same size it is several times
 * faster (the font atlas is written at every start), and its higher levels compress better. The level
 * is stbi_write_png_compression_level, read as zlib's 0..9. */
static unsigned char* TovZlibCompress(unsigned char* data, int length, int* outLength, int level) {
    uLongf size = compressBound((uLong)length);
    unsigned char* out = (unsigned char*)malloc(size);
    if (!out) return NULL;
    if (level < 0) level = 0;
    if (level > 9) level = 9;
    if (compress2(out, &size, data, (uLong)length, level) != Z_OK) {
        free(out);
        return NULL;
    }
    *outLength = (int)size;
    return out;
}
#define STBIW_ZLIB_COMPRESS TovZlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h> /* before stb_truetype, so its pack API uses the real packer */
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

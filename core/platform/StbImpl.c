/* The one translation unit that holds the stb implementations. Compiled as C so the headers stay
 * warning-free, and linked statically so the game has no runtime dependency on libstb. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h> /* before stb_truetype, so its pack API uses the real packer */
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

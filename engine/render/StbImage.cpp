// The one translation unit that compiles stb_image: the PNG decoder only,
// from memory, 8 bits per channel, sides up to the PNG checker's limit.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 8192
#include <stb_image.h>

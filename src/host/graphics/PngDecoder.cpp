#include "host/graphics/PngDecoder.h"

#include "host/graphics/Sdl.h"

#include <SDL_image.h>

namespace vumo {

PngDecoder::PngDecoder() {
    // Left to the first decoding, this could happen on two threads at once.
    IMG_Init(IMG_INIT_PNG);
}

Pixels PngDecoder::decode(const std::string& path) {
    const auto file = owned(IMG_Load(path.c_str()), path);
    const auto rgba = owned(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), path);
    Pixels pixels(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels.data.data(), pixels.width * static_cast<int>(sizeof(Color)));
    return pixels;
}

} // namespace vumo

#include "host/graphics/PngDecoder.h"

#include "host/graphics/Sdl.h"

#include <SDL_image.h>

namespace vumo {

namespace {

std::optional<Pixels> toPixels(const Sdl<SDL_Surface> decoded) {
    const Sdl<SDL_Surface> rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        return std::nullopt;
    Pixels pixels(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels.data.data(), pixels.width * static_cast<int>(sizeof(Color)));
    return pixels;
}

} // namespace

PngDecoder::PngDecoder() {
    // Left to the first decoding, this could happen on two threads at once.
    IMG_Init(IMG_INIT_PNG);
}

Pixels PngDecoder::decode(const std::string& path) {
    auto pixels = toPixels(Sdl<SDL_Surface>(IMG_Load(path.c_str())));
    if (!pixels)
        throw std::runtime_error(path + ": " + SDL_GetError());
    return std::move(*pixels);
}

std::optional<Pixels> PngDecoder::decodeBytes(const std::string& bytes) {
    return toPixels(Sdl<SDL_Surface>(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

} // namespace vumo

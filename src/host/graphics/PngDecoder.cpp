#include "host/graphics/PngDecoder.h"

#include "host/graphics/Sdl.h"

#include <SDL_image.h>

namespace vumo {

namespace {

std::optional<Pixels> toPixels(const Sdl<SDL_Surface> decoded) {
    if (!decoded)
        return std::nullopt;
    Pixels pixels(decoded->w, decoded->h);
    const int pitch = pixels.width * static_cast<int>(sizeof(Color));
    // Most files convert straight into place; a palette or a transparent colour needs a surface between.
    const Uint32 format = decoded->format->format;
    if (!SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(decoded.get()) &&
        SDL_ConvertPixels(pixels.width, pixels.height, format, decoded->pixels, decoded->pitch, SDL_PIXELFORMAT_RGBA32,
                          pixels.data.data(), pitch) == 0)
        return pixels;
    const Sdl<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return std::nullopt;
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels.data.data(), pitch);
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
    const Sdl<SDL_RWops> file(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    using Loader = SDL_Surface* (*)(SDL_RWops*);
    const Loader loader = IMG_isPNG(file.get())   ? IMG_LoadPNG_RW
                          : IMG_isJPG(file.get()) ? IMG_LoadJPG_RW
                          : IMG_isGIF(file.get()) ? IMG_LoadGIF_RW
                                                  : nullptr;
    return loader ? toPixels(Sdl<SDL_Surface>(loader(file.get()))) : std::nullopt;
}

} // namespace vumo

#include "host/graphics/PngDecoder.h"

#include "host/graphics/Sdl.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdint>
#include <string_view>

namespace vumo {

namespace {

/// The whole number in `size` bytes at `at`, its most significant byte first or last; nothing past the end.
std::optional<std::uint64_t> number(std::string_view bytes, std::size_t at, std::size_t size, bool mostFirst) {
    if (at > bytes.size() || bytes.size() - at < size)
        return std::nullopt;
    std::uint64_t whole = 0;
    for (std::size_t index = 0; index < size; ++index)
        whole = whole << 8 | static_cast<unsigned char>(bytes[at + (mostFirst ? index : size - 1 - index)]);
    return whole;
}

std::optional<std::uint64_t> area(std::optional<std::uint64_t> width, std::optional<std::uint64_t> height) {
    if (!width || !height)
        return std::nullopt;
    return *width * *height;
}

/// The header chunk comes first, after the signature and its own length and type.
std::optional<std::uint64_t> pngPixels(std::string_view bytes) {
    if (bytes.size() < 16 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return area(number(bytes, 16, 4, true), number(bytes, 20, 4, true));
}

/// Segments with their lengths lead to the frame's header; as libjpeg does, stray bytes between them are passed over.
std::optional<std::uint64_t> jpegPixels(std::string_view bytes) {
    for (std::size_t at = 2; at + 1 < bytes.size();) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (bytes[at] != '\xff' || marker == 0xff) {
            ++at;
        } else if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            return area(number(bytes, at + 7, 2, true), number(bytes, at + 5, 2, true));
        } else if (marker == 0xd9 || marker == 0xda) {
            // The end, or a scan, before any frame.
            return std::nullopt;
        } else if (marker == 0 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            at += 2;
        } else {
            const auto length = number(bytes, at + 2, 2, true);
            if (!length)
                return std::nullopt;
            at += 2 + *length;
        }
    }
    return std::nullopt;
}

/// The larger of the screen and the first image, which comes after the colour table and any extensions; as SDL_image
/// does, stray bytes between blocks are passed over.
std::optional<std::uint64_t> gifPixels(std::string_view bytes) {
    const auto screen = area(number(bytes, 6, 2, false), number(bytes, 8, 2, false));
    const auto flags = number(bytes, 10, 1, false);
    if (!screen || !flags)
        return std::nullopt;
    std::size_t at = 13 + (*flags & 0x80 ? 3u << ((*flags & 7) + 1) : 0);
    while (at < bytes.size() && bytes[at] != ';') {
        if (bytes[at] == ',') {
            const auto image = area(number(bytes, at + 5, 2, false), number(bytes, at + 7, 2, false));
            return image ? std::optional(std::max(*screen, *image)) : std::nullopt;
        }
        if (bytes[at] == '!') {
            // Its label, and blocks that each begin with their size, up to an empty one.
            for (at += 2; at < bytes.size() && bytes[at] != '\0';)
                at += 1 + static_cast<unsigned char>(bytes[at]);
        }
        ++at;
    }
    return std::nullopt;
}

struct Format {
    int (*is)(SDL_RWops*);
    SDL_Surface* (*load)(SDL_RWops*);
    std::optional<std::uint64_t> (*pixels)(std::string_view);
};

constexpr Format WEB_FORMATS[] = {{IMG_isPNG, IMG_LoadPNG_RW, pngPixels},
                                  {IMG_isJPG, IMG_LoadJPG_RW, jpegPixels},
                                  {IMG_isGIF, IMG_LoadGIF_RW, gifPixels}};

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

std::optional<Pixels> PngDecoder::decodeBytes(const std::string& bytes, std::uint64_t mostPixels) {
    const Sdl<SDL_RWops> file(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const auto format = std::ranges::find_if(WEB_FORMATS, [&](const Format& kind) { return kind.is(file.get()); });
    if (format == std::end(WEB_FORMATS))
        return std::nullopt;
    const std::optional<std::uint64_t> pixels = format->pixels(bytes);
    if (!pixels || *pixels > mostPixels)
        return std::nullopt;
    return toPixels(Sdl<SDL_Surface>(format->load(file.get())));
}

} // namespace vumo

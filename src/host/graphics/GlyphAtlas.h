#pragma once

#include "host/graphics/Fonts.h"
#include "host/graphics/Sdl.h"

#include <map>

namespace vumo {

/// Glyphs that have been rasterised, packed in rows onto a few textures.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a glyph without ink.
        SDL_Texture* page = nullptr;
        /// Where it lies on its page, from 0 to 1, and around the pen, in pixels.
        Rect source;
        Rect box;
    };

    GlyphAtlas(SDL_Renderer& target, Fonts& typefaces) : renderer(target), fonts(typefaces) {}

    const Entry& find(Font font, char32_t character, int pixelSize, int outlinePixels);
    /// Starts afresh once it has grown large. Only between frames.
    void forgetIfLarge();

private:
    Entry pack(const Fonts::Raster& raster);

    SDL_Renderer& renderer;
    Fonts& fonts;
    std::map<std::tuple<char32_t, Font, int, int>, Entry> entries;
    std::vector<Sdl<SDL_Texture>> pages;
    /// The free corner of the last page, and the height of the row that is being filled.
    SDL_Point next{};
    int rowHeight = 0;
};

} // namespace vumo

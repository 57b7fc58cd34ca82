/*
 * Rasterises a glyph once for each font, size and outline and keeps it on a shared texture. `find`
 * calls `pack` on a miss, which fills the last page row by row and opens another when it is full.
 * Entries point at the pages, so both are dropped together, and no entry may be kept past
 * `forgetIfLarge`.
 */
#include "host/graphics/GlyphAtlas.h"

#include "host/graphics/Textures.h"

namespace vumo {

namespace {

constexpr int PAGE_SIDE = 1024;
constexpr std::size_t MOST_PAGES = 4;
/// Empty pixels around a glyph, so that filtering fades its edge and picks up no neighbour.
constexpr int MARGIN = 2;

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::find(Font font, char32_t character, int pixelSize, int outlinePixels) {
    const auto [entry, isNew] = entries.try_emplace({character, font, pixelSize, outlinePixels});
    if (isNew)
        entry->second = pack(fonts.rasterise(font, character, pixelSize, outlinePixels));
    return entry->second;
}

void GlyphAtlas::forgetIfLarge() {
    if (pages.size() <= MOST_PAGES)
        return;
    entries.clear();
    pages.clear();
}

GlyphAtlas::Entry GlyphAtlas::pack(const Fonts::Raster& raster) {
    Pixels cell(raster.ink.width + 2 * MARGIN, raster.ink.height + 2 * MARGIN);
    // A glyph too large for a page is treated like one without ink: its entry has a null page.
    if (raster.ink.data.empty() || cell.width > PAGE_SIDE || cell.height > PAGE_SIDE)
        return {};
    for (int y = 0; y < raster.ink.height; ++y)
        for (int x = 0; x < raster.ink.width; ++x)
            cell.at(x + MARGIN, y + MARGIN) = raster.ink.at(x, y);
    premultiply(cell);

    if (next.x + cell.width > PAGE_SIDE) {
        next = {0, next.y + rowHeight};
        rowHeight = 0;
    }
    // After `forgetIfLarge` the corner still has its old value, and the empty `pages` is what
    // resets it here.
    if (pages.empty() || next.y + cell.height > PAGE_SIDE) {
        pages.push_back(createTexture(renderer, PAGE_SIDE, PAGE_SIDE, SDL_TEXTUREACCESS_STATIC));
        next = {};
        rowHeight = 0;
    }
    const SDL_Rect place{next.x, next.y, cell.width, cell.height};
    SDL_UpdateTexture(pages.back().get(), &place, cell.data.data(), cell.width * static_cast<int>(sizeof(Color)));
    next.x += cell.width;
    rowHeight = std::max(rowHeight, cell.height);

    // Of the margin of 2, the inner pixel belongs to the entry and the outer one keeps it from its
    // neighbour: ink 20 wide takes a cell of 24 and a box of 22.
    const double width = cell.width - MARGIN, height = cell.height - MARGIN, inset = MARGIN / 2.0;
    return {pages.back().get(),
            {(place.x + inset) / PAGE_SIDE, (place.y + inset) / PAGE_SIDE, width / PAGE_SIDE, height / PAGE_SIDE},
            {raster.corner.x - inset, raster.corner.y - inset, width, height}};
}

} // namespace vumo

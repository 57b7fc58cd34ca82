#include "host/graphics/PngDecoder.h"

#include "host/graphics/Sdl.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace vumo {
namespace {

constexpr Color RED{255, 0, 0}, BLUE{0, 0, 255}, CLEAR{0, 0, 0, 0};

TEST(PngDecoderTest, ReadsTrueColourAndPaletteFilesAlike) {
    PngDecoder decoder;
    Pixels corners(2, 2);
    corners.at(0, 0) = RED;
    corners.at(1, 0) = BLUE;
    corners.at(0, 1) = {10, 200, 30, 128};
    const auto png = corners.encodePng();
    const auto trueColour = decoder.decodeBytes(std::string(png.begin(), png.end()));
    ASSERT_TRUE(trueColour);
    EXPECT_EQ(trueColour->data, corners.data);

    const auto indexed = owned(SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 8, SDL_PIXELFORMAT_INDEX8), "no surface");
    const SDL_Color palette[] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 0}};
    SDL_SetPaletteColors(indexed->format->palette, palette, 0, 3);
    for (Uint8 index = 0; index < 3; ++index)
        static_cast<Uint8*>(indexed->pixels)[index] = index;
    std::string file(4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    ASSERT_EQ(IMG_SavePNG_RW(indexed.get(), out, 0), 0) << SDL_GetError();
    file.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    const auto fromPalette = decoder.decodeBytes(file);
    ASSERT_TRUE(fromPalette);
    EXPECT_EQ(fromPalette->at(0, 0), RED);
    EXPECT_EQ(fromPalette->at(1, 0), BLUE);
    EXPECT_EQ(fromPalette->at(2, 0).alpha, CLEAR.alpha);

    EXPECT_FALSE(decoder.decodeBytes("not a picture"));
}

} // namespace
} // namespace vumo

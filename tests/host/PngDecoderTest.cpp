/*
 * Feeds PngDecoder::decodeBytes with files built in memory: PNGs, a JPEG, a GIF spelt out byte by
 * byte and a line of text. The second argument of each call is the largest number of pixels the
 * picture may claim, so the exact count lets a file through and one less refuses it. One test
 * compares colours, the other sizes and the limit.
 */
#include "host/graphics/PngDecoder.h"

#include "host/graphics/Sdl.h"

#include <SDL_image.h>
#include <functional>
#include <gtest/gtest.h>

namespace vumo {
namespace {

constexpr Color RED{255, 0, 0}, BLUE{0, 0, 255}, CLEAR{0, 0, 0, 0};

TEST(PngDecoderTest, ReadsTrueColourAndPaletteFilesAlike) {
    PngDecoder decoder;
    Pixels corners(2, 2);
    corners.at(0, 0) = RED;
    corners.at(1, 0) = BLUE;
    // Three different channels at half alpha would show up swapped channels or colour multiplied
    // by alpha.
    corners.at(0, 1) = {10, 200, 30, 128};
    const auto png = corners.encodePng();
    const auto trueColour = decoder.decodeBytes(std::string(png.begin(), png.end()), 4);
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
    // The stream's position is the length of the PNG. It has to be read before the stream closes,
    // and the cut drops the unused zeros.
    file.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    const auto fromPalette = decoder.decodeBytes(file, 3);
    ASSERT_TRUE(fromPalette);
    EXPECT_EQ(fromPalette->at(0, 0), RED);
    EXPECT_EQ(fromPalette->at(1, 0), BLUE);
    // The third palette entry is green with alpha 0; its colour is left open, as it cannot be
    // seen.
    EXPECT_EQ(fromPalette->at(2, 0).alpha, CLEAR.alpha);

    // The limit is generous here, so the refusal comes from the content.
    EXPECT_FALSE(decoder.decodeBytes("not a picture", 100));
}

TEST(PngDecoderTest, DecodesOnlyWhatClaimsNoMorePixelsThanItMay) {
    const auto surface = owned(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32), "no surface");
    const auto saved = [&](const std::function<int(SDL_RWops*)>& save) {
        std::string file(1 << 16, '\0');
        const Sdl<SDL_RWops> out(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
        EXPECT_EQ(save(out.get()), 0) << SDL_GetError();
        file.resize(static_cast<std::size_t>(SDL_RWtell(out.get())));
        return file;
    };
    // Three by two, with a colour table and an extension before the picture.
    const std::string gif(
        "GIF89a\x03\0\x02\0\x81\0\0\xff\0\0\0\0\xff\0\0\0\0\0\0!\xf9\x04\x01\0\0\x01\0,\0\0\0\0\x03\0\x02\0\0"
        "\x08\x06\0\x01\x08\x1c\x18\x10\0;",
        53);
    // Bytes 6 and 8 are the low bytes of the GIF screen's width and height. The screen becomes 1
    // by 1 while the picture's own descriptor still says 3 by 2, so a limit checked against the
    // screen would let six pixels pass as one.
    std::string onSmallerScreen = gif;
    onSmallerScreen[6] = onSmallerScreen[8] = 1;
    // A JPEG's frame header comes after other segments.
    const std::string cases[] = {saved([&](SDL_RWops* out) { return IMG_SavePNG_RW(surface.get(), out, 0); }),
                                 saved([&](SDL_RWops* out) { return IMG_SaveJPG_RW(surface.get(), out, 0, 90); }), gif,
                                 onSmallerScreen};
    PngDecoder decoder;
    for (const std::string& file : cases) {
        SCOPED_TRACE(&file - cases);
        const auto decoded = decoder.decodeBytes(file, 6);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width * decoded->height, 6);
        EXPECT_FALSE(decoder.decodeBytes(file, 5));
    }
}

} // namespace
} // namespace vumo

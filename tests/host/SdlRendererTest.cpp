/*
 * Draws small scenes with the real SdlRenderer into a hidden window and reads pixels back to check
 * masks, clips, blending, texture sizes, letterboxing and text outlines. The fixture begins a
 * frame in its constructor, so a test can draw at once; its helpers turn boxes into quads and read
 * the finished frame. A second fixture adds a picture that is decoded on demand and counts its
 * decodings, which shows when a texture is reused, reduced or made again.
 */
#include "host/graphics/SdlRenderer.h"

#include "host/Options.h"
#include "runtime/Picture.h"

#include <algorithm>
#include <chrono>
#include <gmock/gmock.h>
#include <thread>

namespace vumo {
namespace {

constexpr Color BLACK{0, 0, 0}, WHITE{255, 255, 255}, RED{255, 0, 0}, BLUE{0, 0, 255};

// Each channel may be off by 2, which absorbs rounding in blends: 127 passes for 128. Alpha is not
// compared.
MATCHER_P(LooksLike, color, "") {
    *result_listener << "is " << +arg.red << " " << +arg.green << " " << +arg.blue;
    return std::max({std::abs(arg.red - color.red), std::abs(arg.green - color.green),
                     std::abs(arg.blue - color.blue)}) <= 2;
}

/// The real renderer on a screen of 100 by 100 pixels, with a black frame begun.
class SdlRendererTest : public testing::Test {
protected:
    // As large as the window, so one point of the stage is one pixel in the tests that keep this
    // frame.
    static constexpr Rect SCREEN{0, 0, 100, 100};

    SdlRendererTest() {
        // The override priority makes this win over a driver named in the environment, so no
        // display is needed.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        renderer.beginFrame(SCREEN);
    }

    static PicturePtr pictureOf(Pixels pixels) { return std::make_shared<Picture>(std::move(pixels), 1, 1); }

    // The corners run clockwise from the top left, and their texture coordinates go from 0 to 1,
    // so the whole picture is stretched over the box whatever its size in pixels.
    void draw(const PicturePtr& picture, const Rect& box, const ColorTransform& color = {}) {
        const Vertex quad[] = {{{box.x, box.y}, {0, 0}},
                               {{box.right(), box.y}, {1, 0}},
                               {{box.right(), box.bottom()}, {1, 1}},
                               {{box.x, box.bottom()}, {0, 1}}};
        renderer.drawQuads(picture, quad, color);
    }

    void fill(Color paint, const Rect& box, const ColorTransform& color = {}) {
        draw(pictureOf({1, 1, paint}), box, color);
    }

    // Reads back the whole frame for one pixel; a test that needs many keeps the result of
    // readFrame instead.
    Color pixel(int x, int y) { return renderer.readFrame().at(x, y); }

    // Declared before the renderer, which is built with it and destroyed first.
    Fonts fonts{assetDirectory() + "/fonts"};
    SdlRenderer renderer{fonts, [] {
                             return owned(SDL_CreateWindow("", 0, 0, 100, 100, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN),
                                          "cannot draw");
                         }};
};

// What is drawn after beginMasked is the content, what is drawn after beginMask is its mask, and
// endMasked puts the result on the layer beneath. The inner mask keeps the left half of the red,
// the outer one the top.
TEST_F(SdlRendererTest, MasksNestAndLeaveWhatLiesBeneath) {
    fill(BLUE, SCREEN);
    renderer.beginMasked(SCREEN);
    renderer.beginMasked(SCREEN);
    fill(RED, SCREEN);
    renderer.beginMask();
    fill(WHITE, {0, 0, 50, 100});
    renderer.endMasked();
    renderer.beginMask();
    fill(WHITE, {0, 0, 100, 30});
    // Half a mask mixes the red with the blue beneath: at (25, 45) red is 255 * 128 / 255 = 128
    // and blue the remaining 127.
    fill({255, 255, 255, 128}, {0, 30, 100, 30});
    renderer.endMasked();

    EXPECT_THAT(pixel(25, 15), LooksLike(RED));
    EXPECT_THAT(pixel(25, 45), LooksLike(Color{128, 0, 127}));
    EXPECT_THAT(pixel(25, 80), LooksLike(BLUE));
    EXPECT_THAT(pixel(75, 15), LooksLike(BLUE));
}

TEST_F(SdlRendererTest, AMaskAwayFromTheMiddleOfTheScreenShowsWhole) {
    // Off centre on purpose of the check at (25, 75): a mask turned upside down would move rows 10
    // to 39 to rows 60 to 89 and show red there.
    constexpr Rect AREA{10, 10, 30, 30};
    renderer.beginMasked(AREA);
    fill(RED, SCREEN);
    renderer.beginMask();
    fill(WHITE, AREA);
    renderer.endMasked();

    EXPECT_THAT(pixel(11, 11), LooksLike(RED));
    EXPECT_THAT(pixel(38, 38), LooksLike(RED));
    EXPECT_THAT(pixel(25, 75), LooksLike(BLACK));
}

TEST_F(SdlRendererTest, NothingShowsThroughAClipThatMissesTheOuterOne) {
    renderer.pushClip({0, 0, 50, 50});
    // The two clips share no point, so the red must vanish entirely rather than be drawn
    // unclipped. After the pop the outer clip holds again, and its last column is 49.
    renderer.pushClip({60, 60, 20, 20});
    fill(RED, SCREEN);
    renderer.popClip();
    fill(BLUE, SCREEN);
    renderer.popClip();

    EXPECT_THAT(pixel(49, 49), LooksLike(BLUE));
    EXPECT_THAT(pixel(50, 49), LooksLike(BLACK));
    EXPECT_THAT(pixel(70, 70), LooksLike(BLACK));
}

TEST_F(SdlRendererTest, SoftEdgesDoNotDarken) {
    Pixels edge(2, 1);
    edge.at(0, 0) = WHITE;
    fill(WHITE, SCREEN);
    // The middle of the screen mixes the white pixel with the transparent one evenly. If black
    // from a transparent pixel were mixed in regardless of alpha, grey 128 at half cover would
    // give about 191 over white.
    draw(pictureOf(edge), SCREEN);
    EXPECT_THAT(pixel(50, 50), LooksLike(WHITE));
}

TEST_F(SdlRendererTest, FadesAndBrightensOnlyWhatIsDrawn) {
    Pixels leftHalf(2, 1);
    leftHalf.at(0, 0) = RED;
    // Brightening by 0.5 moves each channel half way to white, so red's zeros become 128. The
    // transparent half must gain nothing. The pixels checked, at 10 and 90, lie outside the blend
    // between the two texels, whose centres fall at 25 and 75.
    draw(pictureOf(leftHalf), {0, 0, 100, 50}, ColorTransform::brightness(0.5));
    fill(BLUE, {0, 50, 100, 50});
    fill(RED, {0, 50, 100, 50}, {.alpha = 0.5});

    EXPECT_THAT(pixel(10, 25), LooksLike(Color{255, 128, 128}));
    EXPECT_THAT(pixel(90, 25), LooksLike(BLACK));
    EXPECT_THAT(pixel(50, 75), LooksLike(Color{128, 0, 127}));
}

TEST_F(SdlRendererTest, DecodesAPictureOnceAndShowsAnEditedOneAnew) {
    int decodings = 0;
    const auto file = std::make_shared<PictureFile>();
    file->box = SCREEN;
    file->decode = [&] { return ++decodings, Pixels(1, 1, RED); };
    const auto baked = std::make_shared<Picture>(file);
    renderer.decodesAhead = true;
    renderer.prepare(baked);
    // Drawing in three frames after prepare must reuse the one decoding.
    for (int frame = 0; frame < 3; ++frame) {
        renderer.beginFrame(SCREEN);
        draw(baked, SCREEN);
    }
    EXPECT_THAT(pixel(50, 50), LooksLike(RED));
    EXPECT_EQ(decodings, 1);

    const PicturePtr card = pictureOf({1, 1, WHITE});
    draw(card, SCREEN);
    // The white texture has been drawn already, so the edit must make the next draw take up the
    // new pixels.
    card->edit().at(0, 0) = BLUE;
    draw(card, SCREEN);
    EXPECT_THAT(pixel(50, 50), LooksLike(BLUE));
}

/// A library picture of ten points by ten, in stripes of red and blue a pixel wide: two to a point.
class ReducedPictureTest : public SdlRendererTest {
protected:
    ReducedPictureTest() {
        file->box = {0, 0, 10, 10};
        file->decode = [this] {
            ++decodings;
            Pixels stripes(20, 20);
            for (int y = 0; y < stripes.height; ++y)
                for (int x = 0; x < stripes.width; ++x)
                    stripes.at(x, y) = x % 2 == 0 ? RED : BLUE;
            return stripes;
        };
    }

    // Reads what a draw has left in the picture, so baked must be drawn before this is called.
    int textureWidth() const { return static_cast<const PictureTextures::Entry&>(*baked->texture).size.x; }

    int decodings = 0;
    std::shared_ptr<PictureFile> file = std::make_shared<PictureFile>();
    // Shares the file, whose box and decode are filled in by the constructor's body once this
    // picture exists.
    PicturePtr baked = std::make_shared<Picture>(file);
};

TEST_F(ReducedPictureTest, IsKeptAsSmallAsTheScreenShowsItUntilItIsEnlarged) {
    // Twenty pixels shown on ten are halved, and each pair of red and blue stripes averages to
    // 128, 0, 128.
    draw(baked, {0, 0, 10, 10});
    EXPECT_EQ(textureWidth(), 10);
    EXPECT_THAT(pixel(5, 5), LooksLike(Color{128, 0, 128}));

    draw(baked, {0, 0, 11, 11});
    EXPECT_EQ(textureWidth(), 10) << "a little larger still looks sharp enough";

    // The halved texture has lost the stripes, so enlarging takes a second decoding. Twenty
    // columns on 100 pixels make stripes 5 wide: 0 to 4 is red, 5 to 9 blue.
    draw(baked, SCREEN);
    EXPECT_EQ(textureWidth(), 20);
    EXPECT_THAT(pixel(2, 50), LooksLike(RED));
    EXPECT_THAT(pixel(7, 50), LooksLike(BLUE));
    draw(baked, SCREEN);
    EXPECT_EQ(decodings, 2);
}

TEST_F(ReducedPictureTest, IsSharpenedBetweenFramesWherePicturesAreDecodedAhead) {
    renderer.decodesAhead = true;
    renderer.beginFrame(SCREEN);
    draw(baked, SCREEN);
    EXPECT_EQ(textureWidth(), 10) << "the frame does not wait";
    // Nothing is drawn in this loop, so the sharper texture has to arrive through beginFrame. The
    // count ends the wait after some two seconds or more, and the red check below then fails on
    // the averaged colour.
    for (int frame = 0; frame < 1000 && textureWidth() == 10; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        renderer.beginFrame(SCREEN);
    }
    draw(baked, SCREEN);
    EXPECT_THAT(pixel(2, 50), LooksLike(RED));
    EXPECT_EQ(decodings, 2);
}

TEST_F(SdlRendererTest, KeepsWholeWhatCannotBeReadAgainOrHalvedEvenly) {
    // Three columns do not halve evenly, so this picture stays 3 wide though it covers a single
    // pixel.
    Pixels stripes(3, 2);
    for (int x = 0; x < 3; ++x)
        stripes.at(x, 0) = stripes.at(x, 1) = x == 1 ? BLUE : RED;
    const auto odd = std::make_shared<PictureFile>();
    odd->box = {0, 0, 1, 1};
    odd->decode = [&] { return stripes; };
    const auto baked = std::make_shared<Picture>(odd);
    // Made from pixels without a file, so nothing could restore it once it was reduced.
    const PicturePtr edited = std::make_shared<Picture>(Pixels(2, 2, RED), 1, 1);
    draw(baked, {0, 0, 1, 1});
    draw(edited, {0, 0, 1, 1});
    EXPECT_EQ(static_cast<const PictureTextures::Entry&>(*baked->texture).size.x, 3);
    EXPECT_EQ(static_cast<const PictureTextures::Entry&>(*edited->texture).size.x, 2);
}

TEST_F(SdlRendererTest, WhatIsDrawnShowsAsItWasThoughThePictureChangesOrGoesBeforeTheFrameEnds) {
    PicturePtr card = pictureOf({1, 1, WHITE});
    draw(card, {0, 0, 50, 50});
    card->edit().at(0, 0) = BLUE;
    draw(card, {50, 0, 50, 50});
    // This picture is gone at the end of the statement and card after the reset, both before the
    // frame is read.
    draw(pictureOf({1, 1, RED}), {0, 50, 100, 50});
    card.reset();

    EXPECT_THAT(pixel(25, 25), LooksLike(WHITE));
    EXPECT_THAT(pixel(75, 25), LooksLike(BLUE));
    EXPECT_THAT(pixel(50, 75), LooksLike(RED));
}

TEST_F(SdlRendererTest, APictureDrawnFarSmallerShowsTheMeanOfItsPixels) {
    // Every eighth column is white, and none of them lies where a pixel of the screen samples the picture itself.
    Pixels stripes(64, 64, BLACK);
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; x += 8)
            stripes.at(x, y) = WHITE;
    const PicturePtr picture = pictureOf(stripes);
    pixel(0, 0); // Reading the screen leaves settings behind that reading a texture must not take over.
    for (int frame = 0; frame < 2; ++frame) {
        renderer.beginFrame(SCREEN);
        // Red has no green, so the green measured comes from the picture: one white column in
        // eight gives 255 / 8, about 32. A missing picture or a plain black sample would give 0,
        // outside the tolerance of 12.
        fill(RED, {0, 0, 8, 8});
        draw(picture, {0, 0, 8, 8});
        for (const int x : {1, 4, 6})
            EXPECT_NEAR(pixel(x, 3).green, 32, 12) << "frame " << frame << ", x " << x;
    }
}

TEST_F(SdlRendererTest, LetterBoxesAnAreaOfAnotherShape) {
    // An area of 100 by 200 fits the window at a scale of 0.5, which makes it 50 wide with bars of
    // 25 at each side. Pixel (30, 50) is thus stage point ((30 - 25) / 0.5, 50 / 0.5) = (10, 100).
    renderer.beginFrame({0, 0, 100, 200});
    fill(RED, {-500, -500, 1000, 1000});
    EXPECT_THAT(pixel(24, 50), LooksLike(BLACK));
    EXPECT_THAT(pixel(25, 50), LooksLike(RED));
    EXPECT_THAT(pixel(75, 50), LooksLike(BLACK));
    EXPECT_NEAR(renderer.toStage({30, 50}).x, 10, 0.01);
    EXPECT_NEAR(renderer.toStage({30, 50}).y, 100, 0.01);
}

TEST_F(SdlRendererTest, AnOutlineLiesEvenlyAroundItsLetter) {
    const auto text = fonts.layout({{"■", 60, RED}}, {.outline = 6, .outlineColor = BLUE}, 0);
    renderer.drawText(*text, {1, 0, 0, 1, 20, 10}, {});
    const Pixels frame = renderer.readFrame();
    // The walks below start here, so this point has to lie inside the letter.
    ASSERT_THAT(frame.at(50, 50), LooksLike(RED));
    for (const auto& [across, down] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        // Letter and background have no blue, so the sum of blue along the walk is the outline's
        // width, with softened edge pixels counted in part.
        double width = 0;
        for (int step = 0; step < 50; ++step)
            width += frame.at(50 + step * across, 50 + step * down).blue / 255.0;
        EXPECT_NEAR(width, 6, 0.75) << across << " " << down;
    }
}

} // namespace
} // namespace vumo

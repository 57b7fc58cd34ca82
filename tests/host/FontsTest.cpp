/*
 * Sets short Japanese texts and checks which glyphs come out, on which line, at what place and
 * from which typeface. Sizes are chosen so that a full-width letter is SIZE wide, which lets the
 * expected positions be worked out by hand.
 */
#include "host/graphics/Fonts.h"

#include "host/Options.h"

#include <gtest/gtest.h>
#include <utility>

namespace vumo {
namespace {

class FontsTest : public testing::Test {
protected:
    static constexpr double SIZE = 20;

    // Returns a copy, because the layout that fonts hands out may go at the end of the statement.
    // A wrapWidth of 0 leaves the lines unbroken except at a line feed.
    GlyphLayout set(const std::string& text, double wrapWidth = 0, const TextStyle& style = {.size = SIZE}) {
        return static_cast<const GlyphLayout&>(*fonts.layout({{text, SIZE, {}}}, style, wrapWidth));
    }

    /// The text as it is set in lines of five letters, with a bar where a line ends.
    std::u32string wrapped(const std::string& text) {
        const GlyphLayout layout = set(text, 5 * SIZE);
        std::u32string lines;
        // Needs at least one glyph, so the text may not be empty.
        double baseline = layout.glyphs.front().pen.y;
        for (const GlyphLayout::Glyph& glyph : layout.glyphs) {
            // Stores the new baseline while comparing the old one, so a bar is added once at each
            // change of line.
            if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y)
                lines += U'|';
            lines += glyph.character;
        }
        return lines;
    }

    Fonts fonts{assetDirectory() + "/fonts"};
};

// A line ends where a phrase does, after a mark or at a zero-width space; a break between letters is the last resort.
TEST_F(FontsTest, BreaksLinesByTheRulesOfJapanese) {
    // Five letters fit. In "あいうえお。か" the mark would be the sixth and may not begin a line, so お
    // moves down with it. Line feeds and zero-width spaces leave no glyph.
    const std::pair<std::string, std::u32string> cases[] = {
        {"あいうえおかき", U"あいうえお|かき"},   {"あいうえお。か", U"あいうえ|お。か"},
        {"あいうえ「お」", U"あいうえ|「お」"},   {"あいうえカード", U"あいうえ|カード"},
        {"あいうえきっと", U"あいうえ|きっと"},   {"借金は１００円", U"借金は|１００円"},
        {"１２３４５６７", U"１２３４５|６７"},   {"あい\nうえお", U"あい|うえお"},
        {"あいうえお\nかき", U"あいうえお|かき"}, {"あい、うえおか", U"あい、|うえおか"},
        {"あ「いうえ」", U"あ|「いうえ」"},       {"あいう\u200Bえおかき", U"あいう|えおかき"},
        {"あいうえ\u200Bお", U"あいうえお"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(wrapped(text), lines) << text;
}

TEST_F(FontsTest, ASpaceHangsAtTheEndOfTheLineThatItEnds) {
    const GlyphLayout layout = set("あいうえお　かき", 5 * SIZE, {.size = SIZE, .align = Align::Centre});
    EXPECT_NEAR(layout.width, 5 * SIZE, 0.01);
    // The space has no glyph, so か directly follows the five letters of the first line.
    EXPECT_EQ(layout.glyphs[5].character, U'か');
    // Two letters of 20 in a width of 100 leave 60, half of it on the left: 30, or 1.5 * SIZE.
    EXPECT_NEAR(layout.glyphs[5].pen.x, 1.5 * SIZE, 0.01);
}

TEST_F(FontsTest, AlignsLinesWithinTheWidestAndCountsEmptyOnes) {
    const GlyphLayout layout = set("あいう\n\nえ", 0, {.size = SIZE, .lineHeight = 1.5, .align = Align::Centre});
    EXPECT_NEAR(layout.width, 3 * SIZE, 0.01);
    // Three lines, the empty one included, of 1.5 * 20 each make 90.
    EXPECT_NEAR(layout.height, 3 * 1.5 * SIZE, 0.01);
    // The widest line is 60 and え is 20, so it begins at 20.
    EXPECT_NEAR(layout.glyphs.back().pen.x, SIZE, 0.01);
}

TEST_F(FontsTest, BorrowsOnlyTheGlyphsThatATypefaceLacks) {
    const GlyphLayout layout = set("あ★");
    EXPECT_EQ(layout.glyphs[0].font, Font::Body);
    EXPECT_EQ(layout.glyphs[1].font, Font::Head);
    // A glyph that has to be borrowed counts as present.
    EXPECT_TRUE(fonts.hasGlyph(U'★'));
    EXPECT_FALSE(fonts.hasGlyph(U'\U0001F9A9'));
}

TEST_F(FontsTest, SetsTheRestOfABrokenText) {
    // Begins with the first two bytes of a three-byte character and ends with a byte that UTF-8
    // never uses. Each broken piece gives one glyph, with あ between them.
    const GlyphLayout layout = set("\xE3\x81"
                                   "あ\xFF");
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[1].character, U'あ');
}

} // namespace
} // namespace vumo

#include "lines/WrappedTexts.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

class LineBreaksTest : public GameTest {
protected:
    LineBreaksTest() { start(); }
};

// A line of the tables or the clips that grows too long for its phrases breaks inside a word: mark where its phrases
// end with a zero-width space, and `lines` shows where it breaks.
TEST_F(LineBreaksTest, NoWrappedTextOfTheGameBreaksWithinAWord) {
    const std::vector<WrappedText> texts = wrappedTexts();
    const auto isFrom = [&](std::string_view origin) {
        return std::ranges::any_of(texts, [&](const WrappedText& text) { return text.origin.starts_with(origin); });
    };
    for (const std::string_view origin : {"Shoukai_pop", "Claim_pop", "Vanish_pop", "Scout_pop", "Prof_pop",
                                          "FitTalkBoxL", "SendenScene sendenchu_pop"})
        EXPECT_TRUE(isFrom(origin)) << origin;
    for (const WrappedText& text : texts)
        EXPECT_THAT(breaksWithinWords(text), testing::IsEmpty()) << text.origin;
}

} // namespace
} // namespace vumo

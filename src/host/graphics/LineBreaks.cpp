/*
 * Decodes UTF-8 and decides after which characters a line of Japanese may end. `findLineBreaks`
 * takes libunibreak's verdicts, forbids some further breaks and marks those between two letters as
 * a last resort. Both results are indexed by character, not by byte.
 */
#include "host/graphics/LineBreaks.h"

#include <bit>
#include <linebreak.h>

namespace vumo {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the length: none for ASCII, one for a stray continuation byte, two
        // to four for a sequence. The bytes E3 81 82 build up 3, then C1, then 3042 in
        // hexadecimal.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length - 1;
        // Stops at the first byte that does not continue the sequence, which is then read as a new
        // start rather than swallowed.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[at++] & 0x3F);
        characters += length == 1 || length > 4 || missing > 0 ? U'\uFFFD' : character;
    }
    return characters;
}

namespace {

/// Kana, kanji and the letters and digits of either width: what words are made of.
bool isLetter(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= U'A' && character <= U'Z') ||
           (character >= U'a' && character <= U'z') || (character >= U'ぁ' && character <= U'ゖ') ||
           (character >= U'ゝ' && character <= U'ヺ') || (character >= U'ー' && character <= U'ヿ') ||
           (character >= U'㐀' && character <= U'鿿') || (character >= U'豈' && character <= U'﫿') ||
           (character >= U'０' && character <= U'９') || (character >= U'Ａ' && character <= U'Ｚ') ||
           (character >= U'ａ' && character <= U'ｚ') || character == U'々' || character == U'〆';
}

} // namespace

std::vector<LineBreak> findLineBreaks(const std::u32string& text) {
    // libunibreak would begin a line with these, and would split a number that is written full-width.
    constexpr std::u32string_view NEVER_FIRST = U"ー～〜ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
    constexpr std::u32string_view DIGITS = U"０１２３４５６７８９0123456789";
    constexpr std::u32string_view UNITS = U"万億円％";
    const auto among = [](std::u32string_view set, char32_t character) { return set.find(character) != set.npos; };

    const std::vector<utf32_t> units(text.begin(), text.end());
    std::vector<char> verdicts(text.size());
    set_linebreaks_utf32(units.data(), units.size(), "ja", verdicts.data());
    // The last character has no successor to check and keeps `BetweenPhrases`.
    std::vector<LineBreak> breaks(text.size(), LineBreak::BetweenPhrases);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char32_t next = text[i + 1];
        // The first of the two has to be a digit: １２ and ３万 stay whole, while a break between 万
        // and 円 is left to the other checks.
        const bool inNumber = among(DIGITS, text[i]) && (among(DIGITS, next) || among(UNITS, next));
        // A space ends the line before it rather than begins the next.
        if (verdicts[i] > LINEBREAK_ALLOWBREAK || among(NEVER_FIRST, next) || inNumber || next == U' ' || next == U'　')
            breaks[i] = LineBreak::Never;
        else if (isLetter(text[i]) && isLetter(next))
            breaks[i] = LineBreak::WithinPhrase;
    }
    return breaks;
}

} // namespace vumo

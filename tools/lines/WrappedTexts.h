#pragma once

#include <string>
#include <vector>

namespace vumo {

/// A text that the game wraps, set at the width, in the font and at the size of the field that shows it.
struct WrappedText {
    /// Where it comes from and where it shows, as "Claim_pop talkBoxies.forMan.talk_txt ← manUniqDataMasta 3:8".
    std::string origin;
    /// Each line with the line feed that ends it.
    std::vector<std::u32string> lines;
    /// Below 1 where the field had to set the text smaller to hold it.
    double scale = 1;
};

/// Every text of the clips that is shown in a wrapping field, and every line of the tables and of the debt chat in
/// the field that shows it. The game must be running.
std::vector<WrappedText> wrappedTexts();

/// Each place where a line of the text was broken other than where a phrase ends, as a few characters either side
/// of a bar: "…いりまへ|ん！".
std::vector<std::string> breaksWithinWords(const WrappedText& text);

/// A line for each break, as "…まへん！|あんた…", and "✗" after one that lies within a word.
std::vector<std::string> describeBreaks(const WrappedText& text);

} // namespace vumo

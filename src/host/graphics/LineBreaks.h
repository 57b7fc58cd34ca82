#pragma once

#include "runtime/ports/Typesetter.h"

#include <string>
#include <vector>

namespace vumo {

/// A broken sequence gives the replacement character.
std::u32string decodeUtf8(std::string_view text);

/// Where a line may end after a character. Japanese has no spaces, so a break between two letters would cut a word
/// unless the text says that a phrase ends there.
enum class LineBreak : char {
    Never,
    /// Between two letters: only where a phrase is wider than the line.
    WithinPhrase,
    /// After a space, a mark such as 、。！？ or a closing bracket, before an opening one, or at a `PHRASE_END`.
    BetweenPhrases,
};

/// For each character, whether a line of Japanese may end after it.
std::vector<LineBreak> findLineBreaks(const std::u32string& text);

} // namespace vumo

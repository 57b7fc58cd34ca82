#pragma once

#include <string>
#include <vector>

namespace vumo {

/// A broken sequence gives the replacement character.
std::u32string decodeUtf8(std::string_view text);

/// For each character, whether a line of Japanese may end after it.
std::vector<bool> findLineBreaks(const std::u32string& text);

} // namespace vumo

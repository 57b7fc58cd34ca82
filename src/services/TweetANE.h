#pragma once

#include <string>

namespace vumo {

/// The game's side of the share extension. Each call gives the extension's answer, or the message of its failure.
namespace TweetANE {

std::string tweet_text(const std::string& text);

} // namespace TweetANE

} // namespace vumo

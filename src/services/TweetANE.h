#pragma once

#include <string>

namespace vumo {

struct Pixels;

/// The game's side of the share extension. Each call gives the extension's answer, or the message of its failure.
namespace TweetANE {

std::string tweet_text(const std::string& text);
std::string tweet_img(const std::string& text, const Pixels& picture);

} // namespace TweetANE

} // namespace vumo

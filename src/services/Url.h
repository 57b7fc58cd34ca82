#pragma once

#include <string>

namespace vumo {

/// Percent-encodes all bytes but ASCII letters, digits and those in `kept`.
std::string percentEncode(std::string_view text, std::string_view kept = "-._~");

} // namespace vumo

#pragma once

#include <optional>
#include <string_view>

namespace vumo {

/// The ways of getting from one value to the next.
enum class Ease { Linear, Hold, In, Out, InOut, BackIn, BackOut, BounceOut, ElasticOut };

/// How far along the way a motion is when the fraction `time` of it has passed.
double eased(Ease ease, double time);
std::optional<Ease> parseEase(std::string_view name);

} // namespace vumo

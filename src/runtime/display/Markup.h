#pragma once

#include "runtime/ports/Typesetter.h"

namespace vumo {

/// Cuts styled text into runs. The markup is <font color='#RRGGBB' size='20'>, which nests, <br>, and the entities
/// &lt; &gt; &amp;. Anything else is shown as it stands.
std::vector<TextRun> parseMarkup(std::string_view markup, const TextStyle& style);

/// The markup that shows exactly this text.
std::string escapeMarkup(std::string_view text);

} // namespace vumo

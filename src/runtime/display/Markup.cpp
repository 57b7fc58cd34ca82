/*
 * Turns a small markup into a flat list of styled runs, and plain text into markup that shows it
 * unchanged. The parser eats its input from the front and keeps a stack of looks: an opening font
 * tag pushes a changed copy of the current look, a closing one pops it, and both start a new run.
 * Whatever is not a complete font tag goes through takeCharacter, so unknown tags end up as text.
 */
#include "runtime/display/Markup.h"

#include <charconv>

namespace vumo {

namespace {

// The first match wins, so "\r\n" must stand before "\r", or a line end of both would give two
// breaks.
constexpr std::pair<std::string_view, char> ESCAPES[] = {
    {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"<br>", '\n'}, {"<br/>", '\n'}, {"\r\n", '\n'}, {"\r", '\n'},
};

std::string_view attribute(std::string_view tag, std::string_view nameAndEquals) {
    const std::size_t found = tag.find(nameAndEquals);
    // Without a character after the equals sign, the step over the opening quote would start past
    // the end of the tag, where substr throws.
    if (found == std::string_view::npos || found + nameAndEquals.size() == tag.size())
        return {};
    const std::string_view value = tag.substr(found + nameAndEquals.size() + 1);
    return value.substr(0, value.find_first_of("'\""));
}

TextRun restyled(TextRun look, std::string_view tag) {
    look.color = Color::parse(attribute(tag, "color=")).value_or(look.color);
    const std::string_view size = attribute(tag, "size=");
    // from_chars leaves its target alone when it finds no number, so a tag without a size keeps
    // the size around it.
    std::from_chars(size.data(), size.data() + size.size(), look.size);
    return look;
}

char takeCharacter(std::string_view& markup) {
    for (const auto& [escape, meaning] : ESCAPES) {
        if (markup.starts_with(escape)) {
            markup.remove_prefix(escape.size());
            return meaning;
        }
    }
    const char first = markup.front();
    markup.remove_prefix(1);
    return first;
}

} // namespace

std::vector<TextRun> parseMarkup(std::string_view markup, const TextStyle& style) {
    // The bottom look is the field's own style and is never popped, so a stray closing tag falls
    // back to it.
    std::vector<TextRun> looks{{"", style.size, style.color}};
    std::vector<TextRun> runs = looks;
    while (!markup.empty()) {
        const bool opens = markup.starts_with("<font ");
        // A font tag that is never closed by ">" counts as text too.
        const std::size_t end = opens || markup.starts_with("</font>") ? markup.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) {
            runs.back().text += takeCharacter(markup);
            continue;
        }
        if (opens)
            looks.push_back(restyled(looks.back(), markup.substr(0, end)));
        else if (looks.size() > 1)
            looks.pop_back();
        runs.push_back(looks.back());
        markup.remove_prefix(end + 1);
    }
    // Tags that stand side by side leave runs without text between them; empty markup gives an
    // empty list.
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

// The ampersand is escaped as well, so that a typed "&lt;" comes out as those four characters and
// not as "<".
std::string escapeMarkup(std::string_view text) {
    std::string markup;
    for (const char letter : text)
        markup += letter == '<' ? "&lt;" : letter == '>' ? "&gt;" : letter == '&' ? "&amp;" : std::string(1, letter);
    return markup;
}

} // namespace vumo

#pragma once

#include "runtime/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vumo {

enum class Font { Body, Number, Head, Shout };
enum class Align { Start, Centre, End };

/// How a whole text looks. Lengths are in points.
struct TextStyle {
    Font font = Font::Body;
    double size = 24;
    Color color{0x3A, 0x24, 0x30};
    /// How far the outline reaches beyond the letters; 0 for none.
    double outline = 0;
    Color outlineColor{0x3A, 0x24, 0x30};
    /// How far below the letters a hard shadow in the outline's colour falls; 0 for none.
    double shadow = 0;
    /// The height of a line over the size of its largest letters, which stand in its middle.
    double lineHeight = 1.35;
    double letterSpacing = 0;
    Align align = Align::Start;
};

/// A zero-width space: written between two letters, it says that a phrase ends there. Japanese has no spaces, so
/// a line breaks only where a phrase ends, unless the phrase is wider than the line.
constexpr char32_t PHRASE_END = U'\u200B';

/// The text as somebody would copy it, without the marks where its phrases end.
inline std::string withoutPhraseEnds(std::string text) {
    constexpr std::string_view MARK = "\u200B";
    for (std::size_t at; (at = text.find(MARK)) != std::string::npos;)
        text.erase(at, MARK.size());
    return text;
}

/// A stretch of UTF-8 text in one size and colour; a line feed breaks the line.
struct TextRun {
    std::string text;
    double size = 0;
    Color color;
};

/// Set text, ready for the renderer. Its corner is at (0, 0), and its lines are aligned within the widest of them.
struct TextLayout {
    virtual ~TextLayout() = default;

    double width = 0;
    double height = 0;
};

/// Measures text and breaks it into lines by the rules of Japanese.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    /// With a `wrapWidth` of 0, lines break at line feeds only. Nothing is rasterised until the layout is drawn.
    virtual std::shared_ptr<const TextLayout> layout(const std::vector<TextRun>& runs, const TextStyle& style,
                                                     double wrapWidth) = 0;
};

} // namespace vumo

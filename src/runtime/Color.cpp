/*
 * Turns colour text into bytes and builds the transforms that recolour drawing. Palette names are
 * first swapped for their hex text, so names and hex codes share one parser.
 */
#include "runtime/Color.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace vumo {

namespace {

constexpr std::pair<std::string_view, std::string_view> PALETTE[] = {
    {"ink", "#3A2430"},   {"pink", "#FF4F8B"}, {"gold", "#FFCC33"},   {"night", "#2A1846"}, {"teal", "#22C3B5"},
    {"cream", "#FFF4E0"}, {"red", "#E93D22"},  {"violet", "#7F57CF"}, {"white", "#FFFFFF"}, {"none", "#00000000"},
};

} // namespace

std::optional<Color> Color::parse(std::string_view text) {
    for (const auto& [name, value] : PALETTE)
        if (text == name)
            text = value;
    if (!text.starts_with('#'))
        return std::nullopt;
    // from_chars stops at the first character that is not a hex digit, so a stray one leaves the
    // pointer short of the end and the text is refused.
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    // Times 17 doubles a hex digit: 8 becomes 136, which is 0x88, and F becomes 255.
    const auto digit = [bits](int shift) { return static_cast<std::uint8_t>((bits >> shift & 15) * 17); };
    switch (text.size() - 1) {
    case 3: return Color{digit(8), digit(4), digit(0)};
    case 6: return Color{byte(16), byte(8), byte(0)};
    case 8: return Color{byte(24), byte(16), byte(8), byte(0)};
    default: return std::nullopt;
    }
}

// An amount of 0.5 halves each channel and adds 0.5, so 0.2 becomes 0.6; -0.5 only halves it,
// giving 0.1.
ColorTransform ColorTransform::brightness(double amount) {
    const auto kept = static_cast<float>(1 - std::abs(amount));
    const auto added = static_cast<float>(amount > 0 ? amount : 0);
    return {kept, kept, kept, 1, added, added, added};
}

ColorTransform ColorTransform::tint(Color color) {
    return {color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f};
}

// The inner offsets are scaled by the outer factors, so swapping the operands generally changes
// the result.
ColorTransform ColorTransform::operator*(const ColorTransform& inner) const {
    return {red * inner.red,
            green * inner.green,
            blue * inner.blue,
            alpha * inner.alpha,
            red * inner.redOffset + redOffset,
            green * inner.greenOffset + greenOffset,
            blue * inner.blueOffset + blueOffset};
}

} // namespace vumo

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vumo {

/// A colour with straight (not premultiplied) alpha, laid out as a pixel is.
struct Color {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;

    /// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or the name of a colour of the game's palette.
    static std::optional<Color> parse(std::string_view text);
    bool operator==(const Color&) const = default;
};

/// Recolours what is drawn: each channel, from 0 to 1, is multiplied and then offset.
struct ColorTransform {
    float red = 1, green = 1, blue = 1, alpha = 1;
    float redOffset = 0, greenOffset = 0, blueOffset = 0;

    /// From -1 (black) through 0 (unchanged) to 1 (white).
    static ColorTransform brightness(double amount);
    static ColorTransform tint(Color color);
    /// Applies `inner` first, then this.
    ColorTransform operator*(const ColorTransform& inner) const;
    bool operator==(const ColorTransform&) const = default;
};

} // namespace vumo

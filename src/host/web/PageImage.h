#pragma once

#include "runtime/Geometry.h"
#include "runtime/Pixels.h"

#include <string>

namespace vumo {

/// A web page that has been laid out: all that the layout process hands back to the game.
///
/// Between the two it travels as lists, each a 32-bit count and that many items: the title, the picture's width, its
/// pixels, and then an area and an address for each link.
struct PageImage {
    /// Pixels to a point.
    static constexpr double DENSITY = 1.5;

    struct Link {
        Rect area;
        std::string url;
    };

    std::string title;
    std::vector<Link> links;
    Pixels pixels;

    std::string serialise() const;
    /// Nothing, unless the bytes are whole and consistent.
    static std::optional<PageImage> parse(std::string_view bytes);
};

} // namespace vumo

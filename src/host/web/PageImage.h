#pragma once

#include "runtime/Geometry.h"
#include "runtime/Pixels.h"

#include <map>
#include <string>

namespace vumo {

/// What the layout process is given: the page, and the pictures that the game has fetched for it, by address.
///
/// Between the two, it and `PageImage` travel as lists, each a 32-bit count and that many items; here the page, and
/// then an address and the file for each picture.
struct PageSource {
    /// A page may show this many pictures; the others are left out.
    static constexpr std::size_t MOST_PICTURES = 16;

    std::string html;
    std::map<std::string, std::string> pictures;

    std::string serialise() const;
    /// Nothing, unless the bytes are whole and consistent.
    static std::optional<PageSource> parse(std::string_view bytes);
};

/// A web page that has been laid out: all that the layout process hands back to the game.
///
/// It travels as the title, the picture's width, its pixels, the number of pictures that the page asked for and their
/// addresses, and then an area and an address for each link.
struct PageImage {
    /// Pixels to a point.
    static constexpr double DENSITY = 1.5;
    /// The longest side of a page, in points: the widest view that it is laid out for, and the most of its length that
    /// is drawn.
    static constexpr int LONGEST_SIDE = 2400;
    /// The same in pixels. A picture with a longer side is no page that the layout drew, nor one that a texture need
    /// hold.
    static constexpr int LONGEST_SIDE_PIXELS = static_cast<int>(LONGEST_SIDE * DENSITY);

    struct Link {
        Rect area;
        std::string url;
    };

    std::string title;
    /// The pictures that the page shows, whether it was given them or not.
    std::vector<std::string> pictures;
    std::vector<Link> links;
    Pixels pixels;

    std::string serialise() const;
    /// Nothing, unless the bytes are whole and consistent.
    static std::optional<PageImage> parse(std::string_view bytes);
};

} // namespace vumo

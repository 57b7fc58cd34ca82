/*
 * Lays out HTML with litehtml and paints it in software, answering the layout's callbacks for
 * fonts, text, pictures, backgrounds and borders. `paint` drives it: rendering calls back for
 * measures and pictures, drawing calls back for shapes and glyphs, and a last pass over the
 * finished layout collects the links. The layout works in points and the bitmap in pixels, so the
 * drawing methods multiply by `DENSITY` themselves. Shapes go through `fill`, and both they and
 * the glyphs reach the bitmap through `blend`.
 */
#include "host/web/layout/PagePainter.h"

#include "host/Options.h"
#include "host/graphics/LineBreaks.h"
#include "host/graphics/PngDecoder.h"
#include "runtime/Numbers.h"

#include <cmath>
#include <curl/curl.h>
#include <stdexcept>
#include <utility>

namespace vumo {

namespace {

constexpr double DENSITY = PageImage::DENSITY;
constexpr int LINK_CELL = 5;
/// The game copies the links within one frame, and each row of a link repeats its address.
constexpr std::size_t MOST_LINK_BYTES = 4 << 20;
/// The pixels that the pictures of a page may have together, some two thirds of what the largest page has. Decoded,
/// they fit beside that page within the memory that the layout may use. A picture that would go past them is left out
/// before it is decoded.
constexpr std::uint64_t MOST_PICTURE_PIXELS = 8 << 20;

/// Debian's litehtml comes without one.
constexpr const char* MASTER_STYLE = R"(
    html, body, div, p, h1, h2, h3, h4, ul, ol, center, section, header, footer, form, hr { display: block }
    head, title, meta, link, style, script { display: none }
    body { margin: 8px } p, ul, ol { margin: 1em 0 } ul, ol { padding-left: 2em } li { display: list-item }
    h1 { font-size: 2em; margin: .6em 0 } h2 { font-size: 1.5em; margin: .8em 0 }
    h1, h2, h3, h4, b, strong, th { font-weight: bold } small { font-size: .8em } center { text-align: center }
    a { color: #00e } img { display: inline-block } br { display: block }
    table { display: table } tbody { display: table-row-group } tr { display: table-row }
    td, th { display: table-cell; vertical-align: middle })";

Color toColor(litehtml::web_color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

/// The mean of four samples around a place, from 0 to 1, which is enough for a picture at half its size.
Color sample(const Pixels& image, Point at, Point spread) {
    // Colours are weighted by alpha, so that clear texels do not tint the mean: one opaque red
    // texel among three clear ones gives full red at a quarter of the alpha. The divisor is at
    // least 1 for the case where all four are clear.
    double sums[4] = {};
    for (const Point offset : {Point{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        const int x = toWhole((at.x + offset.x * spread.x) * image.width);
        const int y = toWhole((at.y + offset.y * spread.y) * image.height);
        const Color texel = image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
        sums[0] += texel.red * texel.alpha;
        sums[1] += texel.green * texel.alpha;
        sums[2] += texel.blue * texel.alpha;
        sums[3] += texel.alpha;
    }
    const auto mean = [&](int channel) { return toWhole<std::uint8_t>(sums[channel] / std::max(1.0, sums[3])); };
    return {mean(0), mean(1), mean(2), toWhole<std::uint8_t>(sums[3] / 4)};
}

} // namespace

PagePainter::PagePainter(std::string pageUrl, int viewWidth, int viewHeight,
                         std::map<std::string, std::string> pictures)
    : url(std::move(pageUrl)), view(0, 0, viewWidth, viewHeight), fonts(assetDirectory() + "/fonts"),
      files(std::move(pictures)), picturePixelsLeft(MOST_PICTURE_PIXELS) {}

// Good for one page per painter, since the result is moved out and the fonts, pictures and pixel
// allowance are not reset. The bitmap must exist before the document is drawn, because `blend`
// drops whatever lies outside it.
PageImage PagePainter::paint(const std::string& html) {
    litehtml::context context;
    context.load_master_stylesheet(MASTER_STYLE);
    const auto document = litehtml::document::createFromUTF8(html.c_str(), this, &context);
    document->render(view.width);
    // At least the view is filled, and a long page is cut: in a view 600 high, a document of 300
    // points gets 600, and one of 5000 gets 2400, which is 3600 pixels.
    const int height = std::max(view.height, std::min(document->height(), PageImage::LONGEST_SIDE));
    page.pixels = Pixels(toWhole(view.width * DENSITY), toWhole(height * DENSITY), {255, 255, 255});
    const litehtml::position whole(0, 0, view.width, height);
    document->draw(0, 0, 0, &whole);
    findLinks(*document, height);
    return std::move(page);
}

// Setting a relative reference on a handle that already holds the page's address makes curl
// resolve it against that: from /news/index.html, ../logo.png becomes /logo.png. What curl cannot
// resolve, and any javascript: reference, comes back as it was written.
std::string PagePainter::resolve(const std::string& reference) const {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> address(curl_url(), curl_url_cleanup);
    char* whole = nullptr;
    curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_set(address.get(), CURLUPART_URL, reference.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        reference.starts_with("javascript:") || curl_url_get(address.get(), CURLUPART_URL, &whole, 0) != CURLUE_OK)
        return reference;
    // The temporary owner frees curl's string after the returned copy has been made.
    return std::unique_ptr<char, void (*)(void*)>(whole, curl_free).get();
}

/// Asks the layout what lies under each cell of a grid, and joins neighbours in a row that lead to one address.
void PagePainter::findLinks(litehtml::document& document, int height) {
    std::size_t bytes = 0;
    for (int y = 0; y < height; y += LINK_CELL) {
        Text before = nullptr;
        for (int x = 0; x < view.width; x += LINK_CELL) {
            // Two points in is the middle of a cell. A link from x 10 to 21 is hit at 12 and 17
            // but not at 22, and so becomes one area at 10 that is 10 wide.
            ElementPtr element = document.root()->get_element_by_point(x + 2, y + 2, x + 2, y + 2);
            while (element && !element->get_attr("href"))
                element = element->parent();
            Text target = element ? element->get_attr("href") : nullptr;
            // This compares pointers, not text: cells join when they found the attribute of the
            // same element. `before` starts each row as null, so an area never spans two rows, and
            // a link 100 points high is listed about 20 times, each time with its address counted
            // in `bytes`.
            if (target && target == before) {
                page.links.back().area.width += LINK_CELL;
            } else if (target) {
                page.links.push_back({{1.0 * x, 1.0 * y, LINK_CELL, LINK_CELL}, resolve(target)});
                bytes += page.links.back().url.size();
                if (bytes > MOST_LINK_BYTES)
                    throw std::length_error("the page's links are too long");
            }
            before = target;
        }
    }
}

// Mixes a colour into the page by its alpha times the coverage, which must lie between 0 and 1.
// Opaque black at coverage 0.5 over white gives 127.5, and the added half makes it 128. Places off
// the page are ignored, so glyphs may hang over its edge.
void PagePainter::blend(int x, int y, Color color, double coverage) {
    if (!page.pixels.contains(x, y))
        return;
    Color& pixel = page.pixels.at(x, y);
    for (const auto channel : {&Color::red, &Color::green, &Color::blue})
        pixel.*channel =
            toWhole<std::uint8_t>(std::lerp(pixel.*channel, color.*channel, coverage * color.alpha / 255) + 0.5);
}

// Paints a box with rounded corners, asking `shade` for the colour at each pixel's centre, given
// in points from the box's corner, and at its depth inside the edge. The loops are clipped to the
// bitmap, so a huge box costs no more than one pass over the page.
void PagePainter::fill(const litehtml::position& box, int radius, const std::function<Color(Point, double)>& shade) {
    // Half the shorter side is the most that a corner can take, so a radius as large as the box
    // gives round ends, or a circle if it is square.
    const double round = std::min({1.0 * radius, box.width / 2.0, box.height / 2.0});
    const int right = std::min(page.pixels.width, toWhole(std::ceil((1.0 * box.x + box.width) * DENSITY)));
    const int bottom = std::min(page.pixels.height, toWhole(std::ceil((1.0 * box.y + box.height) * DENSITY)));
    for (int y = std::max(0, toWhole(box.y * DENSITY)); y < bottom; ++y) {
        for (int x = std::max(0, toWhole(box.x * DENSITY)); x < right; ++x) {
            const Point at{(x + 0.5) / DENSITY - box.x, (y + 0.5) / DENSITY - box.y};
            const double dx = std::abs(at.x - box.width / 2.0) - box.width / 2.0 + round;
            const double dy = std::abs(at.y - box.height / 2.0) - box.height / 2.0 + round;
            // Depth is positive inside. In a box of 100 by 40 with radius 10, the place (1, 20)
            // has dx 9 and dy -10, so its depth is 1; the very corner has dx and dy 10 and lies
            // about 4.1 outside the curve. Coverage then runs from 0 to 1 over the one pixel
            // around the edge.
            const double depth = round - (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy));
            blend(x, y, shade(at, depth), std::clamp(depth * DENSITY + 0.5, 0.0, 1.0));
        }
    }
}

// A handle is the style's place in `styles` plus one, so 0 is never given out, and entries must
// not be removed or reordered. The metrics are whole numbers that follow the line height of 1.3:
// size 16 gives height 20, ascent 16 and descent 4.
PagePainter::Handle PagePainter::create_font(Text face, int size, int weight, litehtml::font_style, unsigned,
                                             litehtml::font_metrics* metrics) {
    const std::string_view family = face;
    size = std::clamp(size, 1, 300);
    const Font font = family.find("Reggae") != family.npos ? Font::Shout : weight > 500 ? Font::Head : Font::Body;
    styles.push_back({.font = font, .size = 1.0 * size, .lineHeight = 1.3});
    metrics->height = size * 13 / 10;
    metrics->ascent = size;
    metrics->descent = metrics->height - size;
    metrics->x_height = size / 2;
    return styles.size();
}

// Measuring and drawing both come through here, so that words take up the width that the layout
// reserved for them.
std::shared_ptr<const TextLayout> PagePainter::typeset(Text text, Handle font, Color color) {
    const TextStyle& style = styles.at(font - 1);
    return fonts.layout({{text, style.size, color}}, style, 0);
}

int PagePainter::text_width(Text text, Handle font) {
    return toWhole(std::round(typeset(text, font, {})->width));
}

void PagePainter::draw_text(Handle, Text text, Handle font, litehtml::web_color color, const litehtml::position& box) {
    const auto set = std::static_pointer_cast<const GlyphLayout>(typeset(text, font, toColor(color)));
    for (const GlyphLayout::Glyph& glyph : set->glyphs) {
        // Glyphs are rasterised at their size in pixels rather than enlarged: size 16 is drawn at
        // 24. The pen is in points and is scaled, while the raster's corner is already in pixels.
        const Fonts::Raster raster = fonts.rasterise(glyph.font, glyph.character, toWhole(glyph.size * DENSITY), 0);
        const int left = toWhole(std::round((box.x + glyph.pen.x) * DENSITY + raster.corner.x));
        const int top = toWhole(std::round((box.y + glyph.pen.y) * DENSITY + raster.corner.y));
        for (int y = 0; y < raster.ink.height; ++y)
            for (int x = 0; x < raster.ink.width; ++x)
                blend(left + x, top + y, glyph.color, raster.ink.at(x, y).alpha / 255.0);
    }
}

/// By itself litehtml breaks a line only at spaces and kanji, and so never within a run of kana.
void PagePainter::split_text(const char* text, const std::function<void(Text)>& onWord,
                             const std::function<void(Text)>& onSpace) {
    const std::string_view bytes = text;
    const std::vector<LineBreak> breaks = findLineBreaks(decodeUtf8(bytes));
    std::string word;
    // `at` counts bytes and `character` counts decoded characters, which is how `breaks` is
    // indexed. The inner loop keeps them in step by taking in the continuation bytes of a UTF-8
    // sequence.
    for (std::size_t at = 0, character = 0; at < bytes.size(); ++character) {
        const bool isSpace = static_cast<unsigned char>(bytes[at]) <= ' ';
        std::string letter(1, bytes[at++]);
        while (at < bytes.size() && (bytes[at] & 0xC0) == 0x80)
            letter += bytes[at++];
        word += isSpace ? "" : letter;
        // A word ends at a space, at the end of the text or where a break is allowed after this
        // character. It is handed over before the space that ended it, and a second space in a row
        // finds no word to report.
        if (!word.empty() && (isSpace || at == bytes.size() || breaks[character] != LineBreak::Never))
            onWord(std::exchange(word, "").c_str());
        if (isSpace)
            onSpace(letter.c_str());
    }
}

void PagePainter::load_image(Text source, Text, bool) {
    // The entry is made even when there is no file, so each source is handled once and counts
    // towards the limit.
    if (images.size() == PageSource::MOST_PICTURES || !images.try_emplace(source).second)
        return;
    const std::string address = resolve(source);
    // Listed whether or not the file was given, so that the caller learns what to fetch for
    // another layout. Different spellings of one address are listed once.
    if (std::ranges::find(page.pictures, address) == page.pictures.end())
        page.pictures.push_back(address);
    if (const auto file = files.find(address); file != files.end()) {
        Pixels& image = images[source];
        // A picture that cannot be decoded, or exceeds what is left of the allowance, becomes an
        // empty one, which takes up no room and uses none of the allowance.
        image = PngDecoder().decodeBytes(file->second, picturePixelsLeft).value_or(Pixels());
        picturePixelsLeft -= image.data.size();
    }
}

void PagePainter::get_image_size(Text source, Text, litehtml::size& size) {
    const auto found = images.find(source);
    size.width = found == images.end() ? 0 : found->second.width;
    size.height = found == images.end() ? 0 : found->second.height;
}

void PagePainter::draw_background(Handle, const litehtml::background_paint& background) {
    const litehtml::position& box = background.clip_box;
    const int radius = background.border_radius.top_left_x;
    if (background.color.alpha > 0)
        fill(box, radius, [&](Point, double) { return toColor(background.color); });
    const auto image = images.find(background.image);
    const double width = background.image_size.width, height = background.image_size.height;
    if (image == images.end() || image->second.data.empty() || width <= 0 || height <= 0)
        return;
    fill(box, radius, [&](Point at, double) {
        // From the box to the page, then to a share of the picture: with the box at 20, the
        // picture at 10 and 100 wide, a place 5 into the box is at 0.15. When tiled, 2.3 becomes
        // 0.3 and -0.2 becomes 0.8.
        Point inImage{(at.x + box.x - background.position_x) / width, (at.y + box.y - background.position_y) / height};
        if (background.repeat != litehtml::background_repeat_no_repeat)
            inImage = {inImage.x - std::floor(inImage.x), inImage.y - std::floor(inImage.y)};
        // A quarter of a page pixel each way, as a share of the picture, so the four samples
        // spread evenly over the pixel being painted.
        const Point spread{0.25 / DENSITY / width, 0.25 / DENSITY / height};
        return Rect{0, 0, 1, 1}.contains(inImage) ? sample(image->second, inImage, spread) : Color{0, 0, 0, 0};
    });
}

void PagePainter::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) {
    if (borders.left.width + borders.top.width + borders.right.width + borders.bottom.width == 0)
        return;
    fill(box, borders.radius.top_left_x, [&](Point at, double depth) {
        // A place belongs to the side that it is nearest to.
        const std::pair<double, const litehtml::border*> sides[] = {{at.x, &borders.left},
                                                                    {at.y, &borders.top},
                                                                    {box.width - at.x, &borders.right},
                                                                    {box.height - at.y, &borders.bottom}};
        const litehtml::border& side = *std::ranges::min(sides).second;
        Color color = toColor(side.color);
        // The whole box is filled, but the colour fades out past the side's width: for a width of
        // 2, depth 1 is opaque, depth 2 half so and depth 3 clear. The last factor keeps a side
        // without width from leaving a faint line at the edge.
        color.alpha = toWhole<std::uint8_t>(color.alpha * std::clamp((side.width - depth) * DENSITY + 0.5, 0.0, 1.0) *
                                            (side.width > 0));
        return color;
    });
}

void PagePainter::draw_list_marker(Handle, const litehtml::list_marker& marker) {
    // The width as radius is cut down by `fill`, which makes a square marker a dot, whatever its
    // type.
    fill(marker.pos, marker.pos.width, [&](Point, double) { return toColor(marker.color); });
}

void PagePainter::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // Given in points, with the usual 96 dots to the inch, so that a page's media queries see the
    // view's own size and nothing of `DENSITY`.
    media.width = media.device_width = view.width;
    media.height = media.device_height = view.height;
    media.color = 8;
    media.resolution = 96;
}

} // namespace vumo

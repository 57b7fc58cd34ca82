/*
 * Sets runs of text into placed glyphs and turns single glyphs into cropped white ink. `layout`
 * decodes the runs, takes each character's advance from the cache in `measure`, cuts the text with
 * `breakLines` and then gives each glyph its pen. `rasterise` works apart from that, at a whole
 * pixel size, and says where the ink lies from such a pen. Both go through `face`, which changes
 * shared fonts in place, so a returned pointer keeps its size only until the next call for that
 * font.
 */
#include "host/graphics/Fonts.h"

#include "host/graphics/LineBreaks.h"
#include "host/graphics/Sdl.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>

namespace vumo {

namespace {

// In the order of the values of `Font`, which index this array, `faces` and `measures` alike.
constexpr const char* FILES[] = {"body", "number", "head", "shout"};
constexpr int MEASURING_SIZE = 500;
/// How far above the baseline the middle of a Japanese letter lies, as a fraction of its size.
constexpr double MIDDLE_HEIGHT = 0.38;

struct Line {
    std::size_t first, end;
    double width;
};

bool isSpace(char32_t character) {
    return character == U' ' || character == U'　';
}

/// Fills each line as far as it goes, and ends it where a phrase ends. A phrase longer than the line is cut between
/// two of its letters, and a word that may not be cut at all, where the line is full.
std::vector<Line> breakLines(const std::u32string& text, const std::vector<double>& advances, double wrapWidth) {
    const std::vector<LineBreak> breaks =
        wrapWidth > 0 ? findLineBreaks(text) : std::vector<LineBreak>(text.size(), LineBreak::Never);
    std::vector<Line> lines;
    // Running up to and including `text.size()` gives an empty text one line, and a text that ends
    // in a line feed an empty last one. `layout` relies on there being at least one.
    for (std::size_t first = 0; first <= text.size();) {
        Line line{first, first, 0};
        std::optional<Line> atPhrase, atLetter;
        bool full = false;
        // A line is full only once it holds a character, so the outer loop moves on however narrow
        // the width is.
        for (; line.end < text.size() && text[line.end] != U'\n'; ++line.end) {
            // A space may hang beyond the edge, and ends the line.
            full = wrapWidth > 0 && line.end > first && !isSpace(text[line.end]) &&
                   line.width + advances[line.end] > wrapWidth + 0.01;
            if (full)
                break;
            line.width += advances[line.end];
            if (breaks[line.end] != LineBreak::Never)
                (breaks[line.end] == LineBreak::BetweenPhrases ? atPhrase : atLetter) = {first, line.end + 1,
                                                                                         line.width};
        }
        // With advances of 10 and a width of 35, the fourth letter would reach 40, so the line is
        // full at three. If a phrase ended after the second, the line goes back to there.
        lines.push_back(full ? atPhrase.value_or(atLetter.value_or(line)) : line);
        // A space that ends a broken line takes no room in it.
        for (std::size_t last = lines.back().end; full && last > first && isSpace(text[last - 1]); --last)
            lines.back().width -= advances[last - 1];
        first = lines.back().end + (full ? 0 : 1);
    }
    return lines;
}

// Cuts away the transparent border and keeps the alpha alone. `right` and `bottom` are exclusive:
// ink in columns 3 to 7 gives 3 and 8, a width of 5. Without ink the differences are not positive,
// and the size is clamped to zero.
Pixels croppedInk(const SDL_Surface& surface) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    Pixels ink(std::max(0, right - left), std::max(0, bottom - top));
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            ink.at(x, y) = {255, 255, 255, alphaAt(left + x, top + y)};
    return ink;
}

} // namespace

Fonts::Face Fonts::open(const std::string& path) {
    // Opened by hand to be closed on exec: the programs that the game starts get none of its files.
    FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file)
        throw std::runtime_error(path + ": " + std::strerror(errno));
    // SDL closes the file together with the font, so nothing else may close it.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromFP(file, SDL_TRUE), 1, MEASURING_SIZE);
    if (!font)
        throw std::runtime_error(path + ": " + TTF_GetError());
    // Hinting would fit the advances to one size's pixel grid, and they could not be scaled from a
    // single measurement.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return {font, MEASURING_SIZE, 0};
}

Fonts::Fonts(const std::string& fontDirectory) : directory(fontDirectory) {
    TTF_Init();
    for (std::size_t i = 0; i < faces.size(); ++i)
        faces[i] = open(directory + "/" + FILES[i] + ".ttf");
}

Fonts::~Fonts() {
    for (const auto* set : {&faces, &outlinedFaces})
        for (const Face& face : *set)
            if (face.font)
                TTF_CloseFont(face.font);
    TTF_Quit();
}

TTF_Font* Fonts::face(Font font, int pixelSize, int outlinePixels) {
    const auto index = static_cast<std::size_t>(font);
    if (outlinePixels > 0 && !outlinedFaces[index].font)
        outlinedFaces[index] = open(directory + "/" + FILES[index] + ".ttf");
    Face& face = outlinePixels > 0 ? outlinedFaces[index] : faces[index];
    if (face.size != pixelSize)
        TTF_SetFontSize(face.font, face.size = pixelSize);
    if (face.outline != outlinePixels)
        TTF_SetFontOutline(face.font, face.outline = outlinePixels);
    return face.font;
}

bool Fonts::hasGlyph(char32_t character) const {
    return std::ranges::any_of(faces, [=](const Face& face) { return TTF_GlyphIsProvided32(face.font, character); });
}

// The returned reference stays valid as the map grows. Line feeds and phrase ends keep the wanted
// font and a zero advance, and so does the font of a character that no candidate has. An advance
// of 250 at size 500 is stored as 0.5, which makes 12 at size 24.
const Fonts::Measure& Fonts::measure(Font wanted, char32_t character) {
    const auto [entry, isNew] = measures[static_cast<std::size_t>(wanted)].try_emplace(character, Measure{wanted, 0});
    if (!isNew || character == U'\n' || character == PHRASE_END)
        return entry->second;
    for (const Font font : {wanted, Font::Head, Font::Body, Font::Shout}) {
        if (TTF_GlyphIsProvided32(faces[static_cast<std::size_t>(font)].font, character)) {
            entry->second.font = font;
            break;
        }
    }
    int advance = 0;
    TTF_GlyphMetrics32(face(entry->second.font, MEASURING_SIZE, 0), character, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    entry->second.advance = static_cast<double>(advance) / MEASURING_SIZE;
    return entry->second;
}

std::shared_ptr<const TextLayout> Fonts::layout(const std::vector<TextRun>& runs, const TextStyle& style,
                                                double wrapWidth) {
    auto set = std::make_shared<GlyphLayout>();
    set->style = style;
    std::u32string text;
    std::vector<double> advances;
    for (const TextRun& run : runs) {
        for (const char32_t character : decodeUtf8(run.text)) {
            const Measure& glyph = measure(style.font, character);
            text += character;
            advances.push_back(glyph.advance * run.size + style.letterSpacing);
            set->glyphs.push_back({character, glyph.font, run.size, run.color, {}});
        }
    }

    // `text`, `advances` and `set->glyphs` share one index until the erasure below, so a line's
    // range fits all three.
    const std::vector<Line> lines = breakLines(text, advances, wrapWidth);
    set->width = std::ranges::max(lines, {}, &Line::width).width;
    for (const Line& line : lines) {
        set->lines.push_back(text.substr(line.first, line.end - line.first + (text[line.end] == U'\n')));
        const auto glyphs = std::span(set->glyphs).subspan(line.first, line.end - line.first);
        const double size = glyphs.empty() ? style.size : std::ranges::max(glyphs, {}, &GlyphLayout::Glyph::size).size;
        // `align` multiplies half the free room: with 40 to spare, 0, 1 and 2 shift the line by 0,
        // 20 and 40. The baseline is set so that letters are centred in the line: at size 20 and
        // line height 1.5 it lies 20 * (0.75 + 0.38) = 22.6 below the top.
        Point pen{(set->width - line.width) * static_cast<int>(style.align) / 2 + style.letterSpacing / 2,
                  set->height + size * (style.lineHeight / 2 + MIDDLE_HEIGHT)};
        for (std::size_t i = line.first; i < line.end; pen.x += advances[i++])
            set->glyphs[i].pen = pen;
        set->height += size * style.lineHeight;
    }
    // Only now that the pens are placed may the glyphs that draw nothing go. `set->lines` still
    // holds their characters.
    std::erase_if(set->glyphs, [](const auto& glyph) {
        return glyph.character <= U' ' || glyph.character == U'　' || glyph.character == PHRASE_END;
    });
    return set;
}

Fonts::Raster Fonts::rasterise(Font font, char32_t character, int pixelSize, int outlinePixels) {
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(face(font, pixelSize, 0), character, &left, &right, &bottom, &top, nullptr);
    const Sdl<SDL_Surface> surface(
        TTF_RenderGlyph32_Blended(face(font, pixelSize, outlinePixels), character, {255, 255, 255, 255}));
    if (!surface)
        return {};
    // An outline grows evenly around the letter, so both share their middle.
    Pixels ink = croppedInk(*surface);
    // Metrics count upwards from the baseline and the corner downwards, hence the minus. With
    // `left` 2 and `right` 12, ink widened to 14 by an outline of 2 starts at (14 - 14) / 2 = 0.
    const Point corner{(left + right - ink.width) / 2.0, -(top + bottom + ink.height) / 2.0};
    return {std::move(ink), corner};
}

} // namespace vumo

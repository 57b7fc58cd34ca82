#pragma once

#include "runtime/Geometry.h"
#include "runtime/Pixels.h"
#include "runtime/ports/Typesetter.h"

#include <array>
#include <unordered_map>

struct _TTF_Font;

namespace vumo {

/// Text as the fonts have set it: each glyph with the place of its pen on the baseline.
struct GlyphLayout : TextLayout {
    struct Glyph {
        char32_t character;
        Font font;
        double size;
        Color color;
        Point pen;
    };

    std::vector<Glyph> glyphs;
    /// The characters of each line with its spaces and the line feed that ends it, for finding where it was broken.
    std::vector<std::u32string> lines;
    TextStyle style;
};

/// The game's four typefaces. A character that one of them lacks is taken from another.
class Fonts : public Typesetter {
public:
    /// A glyph's ink, white on nothing, and where its corner lies from the pen, in pixels.
    struct Raster {
        Pixels ink;
        Point corner;
    };

    explicit Fonts(const std::string& fontDirectory);
    ~Fonts() override;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    std::shared_ptr<const TextLayout> layout(const std::vector<TextRun>& runs, const TextStyle& style,
                                             double wrapWidth) override;
    bool hasGlyph(char32_t character) const;
    Raster rasterise(Font font, char32_t character, int pixelSize, int outlinePixels);

private:
    struct Measure {
        Font font;
        /// As a fraction of the size.
        double advance;
    };

    /// An open font file, at the size and with the outline that it was last set to.
    struct Face {
        _TTF_Font* font = nullptr;
        int size = 0;
        int outline = 0;
    };

    const Measure& measure(Font wanted, char32_t character);
    _TTF_Font* face(Font font, int pixelSize, int outlinePixels);
    static Face open(const std::string& path);

    std::string directory;
    std::array<Face, 4> faces{};
    /// The same files again for outlines, opened when first needed: setting a face's size or outline throws away
    /// what it has cached, and a text is drawn both with and without one.
    std::array<Face, 4> outlinedFaces{};
    std::array<std::unordered_map<char32_t, Measure>, 4> measures;
};

} // namespace vumo

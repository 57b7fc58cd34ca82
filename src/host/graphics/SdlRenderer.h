#pragma once

#include "host/graphics/GlyphAtlas.h"
#include "host/graphics/PictureTextures.h"
#include "runtime/ports/Renderer.h"

#include <optional>

namespace vumo {

/// Draws the stage through SDL's renderer, into a window or into nothing but memory.
/// Pictures must not outlive it, since their textures are its.
///
/// A frame is drawn in two halves. While the stage is walked, textures are made and filled (pictures, new glyphs,
/// mipmaps) and the drawing calls are only written down; `readFrame` and `present` then make them. Filling a texture
/// that a call waiting in the queue reads would make the graphics driver finish everything queued before it, and on a
/// software renderer that costs a whole frame for every new glyph.
class SdlRenderer : public Renderer {
public:
    /// `open` makes the window, and is not called before something has to be drawn.
    SdlRenderer(Fonts& typefaces, std::function<Sdl<SDL_Window>()> open);
    ~SdlRenderer() override;

    SDL_Window& window();
    /// Clears the screen and fits `visibleArea`, in stage coordinates, into it.
    void beginFrame(const Rect& visibleArea, Color background = {0, 0, 0});
    Pixels readFrame();
    void present();
    /// Where a point of the window lies on the stage.
    Point toStage(Point inWindow);

    void drawQuads(const std::shared_ptr<Picture>& picture, std::span<const Vertex> quads,
                   const ColorTransform& color) override;
    void drawText(const TextLayout& text, const Matrix& matrix, const ColorTransform& color) override;
    void pushClip(const Rect& area) override;
    void popClip() override;
    void beginMasked(const Rect& area) override;
    void beginMask() override;
    void endMasked() override;
    void prepare(const std::shared_ptr<Picture>& picture) override;

    /// Whether announced pictures are decoded ahead. Where hardly anything is ever drawn that would be wasted.
    bool decodesAhead = false;

private:
    struct Canvas;

    /// A drawing call written down until the end of the frame.
    struct Step {
        enum class Kind { Geometry, Clip, Target, Fill, Copy };
        Kind kind;
        /// What geometry is drawn with, what is copied, or what is drawn into (null for the screen).
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        /// A clip, a fill or a copy: null for the whole target.
        std::optional<SDL_Rect> area;
        SDL_Color color{};
        /// Geometry: where its vertices lie in `queued`.
        std::size_t first = 0, count = 0;
    };

    Canvas& canvas();
    bool isVisible(std::span<const Vertex> quads) const;
    void submit(SDL_Texture& texture, std::span<const Vertex> quads, SDL_Color color, SDL_BlendMode blend);
    void record(Step step) { steps.push_back(step); }
    /// Makes the calls written down so far.
    void drawSteps();
    void drawGlyphs(const GlyphLayout& text, const Matrix& matrix, const ColorTransform& color, bool asOutline);
    void pushLayer();
    void mergeLayer(SDL_BlendMode blend);
    void applyClip();

    Fonts& fonts;
    std::function<Sdl<SDL_Window>()> openWindow;
    std::unique_ptr<Canvas> opened;
    SDL_Point outputSize{};
    Matrix toPixels;
    std::vector<SDL_Rect> clips;
    std::size_t layerDepth = 0;
    std::vector<Step> steps;
    std::vector<SDL_Vertex> queued;
    /// What the steps draw with stays until they have been made.
    std::vector<std::shared_ptr<Picture>> drawnPictures;
};

} // namespace vumo

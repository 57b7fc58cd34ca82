#pragma once

#include "host/graphics/GlyphAtlas.h"
#include "host/graphics/PictureTextures.h"
#include "runtime/ports/Renderer.h"

namespace vumo {

/// Draws the stage through SDL's renderer, into a window or into nothing but memory.
/// Pictures must not outlive it, since their textures are its.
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

    Canvas& canvas();
    bool isVisible(std::span<const Vertex> quads) const;
    void submit(SDL_Texture& texture, std::span<const Vertex> quads, SDL_Color color, SDL_BlendMode blend);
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
    std::vector<SDL_Vertex> vertices;
};

} // namespace vumo

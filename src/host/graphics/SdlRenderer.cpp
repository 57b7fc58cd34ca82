/*
 * Turns stage drawing into a list of steps and runs that list when the frame is read or presented.
 * beginFrame opens the canvas if needed, sets the scale from stage to pixels and the first clips,
 * and has to come before any drawing. Quads and glyphs both end in submit, which appends triangles
 * to one shared vertex list; clips and mask layers are recorded between them, so the order of the
 * steps is the order of the picture. drawSteps then empties the lists and lets go of the pictures
 * that kept their textures alive.
 */
#include "host/graphics/SdlRenderer.h"

#include "host/graphics/Textures.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vumo {

namespace {

/// Texels to a pixel beyond which plain filtering begins to sparkle.
constexpr double MOST_TEXELS = 2.6;
/// Pixels to a texel beyond which a picture that was kept small for the screen looks blurred.
constexpr double MOST_STRETCH = 1.25;

Uint8 toByte(double channel) {
    return toWhole<Uint8>(channel * 255 + 0.5);
}

// The channels are multiplied by alpha before rounding, to suit premultipliedBlend: red 1 at alpha
// 0.5 becomes 128, as does the alpha itself.
SDL_Color premultiplied(double red, double green, double blue, double alpha) {
    return {toByte(red * alpha), toByte(green * alpha), toByte(blue * alpha), toByte(alpha)};
}

// Offsets are fractions of full brightness, not bytes: red 51 with a factor of 1 and an offset of
// 0.2 gives 0.2 + 0.2 = 0.4.
SDL_Color transformed(Color color, const ColorTransform& by) {
    return premultiplied(color.red / 255.0 * by.red + by.redOffset, color.green / 255.0 * by.green + by.greenOffset,
                         color.blue / 255.0 * by.blue + by.blueOffset, color.alpha / 255.0 * by.alpha);
}

// Multiplies colour and alpha of what is already there by the alpha of what is drawn, whose own
// colour counts for nothing. Under a mask alpha of 128, a channel of 200 falls to about 100; where
// the mask is empty, nothing is left.
SDL_BlendMode keepWhereDrawn() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

double distance(Point one, Point other) {
    return std::hypot(one.x - other.x, one.y - other.y);
}

/// Whether a quad shows more than MOST_STRETCH pixels to a texel of its texture, across or down.
bool isStretched(const PictureTextures::Entry& entry, std::span<const Vertex> quad, double scale) {
    // Texture coordinates are fractions of the texture, so the size turns them into texels. An
    // edge that spans all of 400 texels is stretched once it covers more than 500 pixels.
    const auto stretched = [&](std::size_t from, std::size_t to, int texels) {
        return distance(quad[from].position, quad[to].position) * scale >
               MOST_STRETCH * texels * distance(quad[from].texture, quad[to].texture);
    };
    return stretched(0, 1, entry.size.x) || stretched(1, 2, entry.size.y);
}

} // namespace

/// All that exists only once there is a window.
struct SdlRenderer::Canvas {
    // The order of these members matters: they are destroyed from last to first, so the textures
    // go before their renderer and the renderer before its window. It also lets `pictures` be
    // built from a renderer that already exists.
    Sdl<SDL_Window> window;
    Sdl<SDL_Renderer> renderer;
    PictureTextures pictures{*renderer};
    GlyphAtlas glyphs;
    /// Screen-sized sheets on which masks are worked out.
    std::vector<Sdl<SDL_Texture>> layers;

    Canvas(Sdl<SDL_Window> made, Fonts& fonts)
        : window(std::move(made)),
          renderer(owned(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), "cannot draw")),
          glyphs(*renderer, fonts) {}
};

SdlRenderer::SdlRenderer(Fonts& typefaces, std::function<Sdl<SDL_Window>()> open)
    : fonts(typefaces), openWindow(std::move(open)) {}

SdlRenderer::~SdlRenderer() {
    // Without a canvas there is nothing to release, and looking for one through canvas() would
    // open a window just to close it.
    if (!opened)
        return;
    // The pictures of an unfinished frame may be the last holders of their textures, which are the canvas's.
    steps.clear();
    drawnPictures.clear();
    // The window has to be gone before SDL's video part is shut down.
    opened.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlRenderer::Canvas& SdlRenderer::canvas() {
    if (!opened) {
        // SDL looks at this hint when it creates a renderer, so it is set before the canvas is
        // made.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
        opened = std::make_unique<Canvas>(openWindow(), fonts);
    }
    return *opened;
}

SDL_Window& SdlRenderer::window() {
    return *canvas().window;
}

void SdlRenderer::beginFrame(const Rect& visibleArea, Color background) {
    // Calling canvas() here is what makes the bare uses of `opened` in the drawing methods valid.
    SDL_Renderer* renderer = canvas().renderer.get();
    // What an unfinished frame wrote down would be cleared away.
    steps.clear();
    queued.clear();
    drawnPictures.clear();
    opened->pictures.releaseRetired();
    const SDL_Point before = outputSize;
    SDL_GetRendererOutputSize(renderer, &outputSize.x, &outputSize.y);
    // Layers are copied pixel for pixel onto the screen, so those of another size are of no use;
    // pushLayer makes new ones when they are needed.
    if (before.x != outputSize.x || before.y != outputSize.y)
        opened->layers.clear();
    opened->glyphs.forgetIfLarge();
    opened->pictures.returnReleased();
    opened->pictures.uploadPrepared();

    // The smaller ratio shows the whole area, centred. For 800 by 600 on a screen of 1920 by 1080
    // the scale is min(2.4, 1.8) = 1.8, and the shift across is 960 - 400 * 1.8 = 240 pixels, left
    // free at either side.
    const double scale = std::min(outputSize.x / visibleArea.width, outputSize.y / visibleArea.height);
    const Point centre = visibleArea.centre();
    toPixels = {scale, 0, 0, scale, outputSize.x / 2.0 - centre.x * scale, outputSize.y / 2.0 - centre.y * scale};
    opened->pictures.setScreen(scale, decodesAhead);
    record({.kind = Step::Kind::Clip});
    record({.kind = Step::Kind::Fill, .color = {background.red, background.green, background.blue, 255}});
    // The whole screen lies at the bottom of the stack, so that pushClip has something to
    // intersect with.
    clips = {{0, 0, outputSize.x, outputSize.y}};
    pushClip(visibleArea);
}

// To be called before present, after which SDL no longer vouches for what the back buffer holds. A
// present that follows finds no steps left and just shows the frame.
Pixels SdlRenderer::readFrame() {
    drawSteps();
    Pixels pixels(outputSize.x, outputSize.y);
    if (SDL_RenderReadPixels(canvas().renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(),
                             pixels.width * static_cast<int>(sizeof(Color))) != 0)
        throw std::runtime_error(std::string("cannot read the screen: ") + SDL_GetError());
    for (Color& pixel : pixels.data)
        pixel.alpha = 255;
    return pixels;
}

void SdlRenderer::present() {
    drawSteps();
    SDL_RenderPresent(canvas().renderer.get());
}

void SdlRenderer::drawSteps() {
    SDL_Renderer* renderer = canvas().renderer.get();
    for (const Step& step : steps) {
        const SDL_Rect* area = step.area ? &*step.area : nullptr;
        switch (step.kind) {
        case Step::Kind::Geometry:
            // Set for each step, since one texture may be drawn both with and without blending in
            // the same frame.
            SDL_SetTextureBlendMode(step.texture, step.blend);
            SDL_RenderGeometry(renderer, step.texture, queued.data() + step.first, static_cast<int>(step.count),
                               nullptr, 0);
            break;
        case Step::Kind::Clip: SDL_RenderSetClipRect(renderer, area); break;
        case Step::Kind::Target: SDL_SetRenderTarget(renderer, step.texture); break;
        case Step::Kind::Fill:
            SDL_SetRenderDrawColor(renderer, step.color.r, step.color.g, step.color.b, step.color.a);
            if (area)
                SDL_RenderFillRect(renderer, area);
            else
                SDL_RenderClear(renderer);
            break;
        case Step::Kind::Copy:
            SDL_SetTextureBlendMode(step.texture, step.blend);
            SDL_RenderCopy(renderer, step.texture, area, area);
            break;
        }
    }
    // The steps go first: they hold bare pointers to textures that the pictures and the retired
    // list keep alive.
    steps.clear();
    queued.clear();
    drawnPictures.clear();
    opened->pictures.releaseRetired();
}

Point SdlRenderer::toStage(Point inWindow) {
    int width = 0;
    SDL_GetWindowSize(&window(), &width, nullptr);
    // Window points can be larger than pixels: with 1600 pixels across a window 800 wide, the
    // point 100 is pixel 200. The output size comes from beginFrame, so a frame must have been
    // begun.
    const double density = static_cast<double>(outputSize.x) / std::max(width, 1);
    return toPixels.inverted().apply(Point{inWindow.x * density, inWindow.y * density});
}

// Tests the box around all the quads against the current clip, so quads spread around the clip
// count as visible although none touches it. Needs at least one vertex. Two corners are enough
// because toPixels only scales and shifts.
bool SdlRenderer::isVisible(std::span<const Vertex> quads) const {
    Point least = quads.front().position, most = least;
    for (const Vertex& vertex : quads) {
        least = {std::min(least.x, vertex.position.x), std::min(least.y, vertex.position.y)};
        most = {std::max(most.x, vertex.position.x), std::max(most.y, vertex.position.y)};
    }
    least = toPixels.apply(least);
    most = toPixels.apply(most);
    const SDL_Rect& clip = clips.back();
    return !SDL_RectEmpty(&clip) && most.x > clip.x && most.y > clip.y && least.x < clip.x + clip.w &&
           least.y < clip.y + clip.h;
}

void SdlRenderer::submit(SDL_Texture& texture, std::span<const Vertex> quads, SDL_Color color, SDL_BlendMode blend) {
    // Calls in a row with the same texture and blending become one, as the glyphs of a text do.
    if (steps.empty() || steps.back().kind != Step::Kind::Geometry || steps.back().texture != &texture ||
        steps.back().blend != blend)
        record({.kind = Step::Kind::Geometry, .texture = &texture, .blend = blend, .first = queued.size()});
    // Each four corners, in order around the quad, become two triangles that share the edge from 0
    // to 2, so two quads add 12 vertices.
    for (std::size_t first = 0; first < quads.size(); first += 4) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
            const Vertex& vertex = quads[first + corner];
            const Point at = toPixels.apply(vertex.position);
            queued.push_back({{static_cast<float>(at.x), static_cast<float>(at.y)},
                              color,
                              {static_cast<float>(vertex.texture.x), static_cast<float>(vertex.texture.y)}});
        }
    }
    // Counts from the step's first vertex, so it also covers quads that earlier calls added to the
    // same step.
    steps.back().count = queued.size() - steps.back().first;
}

void SdlRenderer::drawQuads(const std::shared_ptr<Picture>& picture, std::span<const Vertex> quads,
                            const ColorTransform& color) {
    if (quads.empty() || !isVisible(quads))
        return;
    // This may fill a texture, which is why it happens now and not when the steps are run.
    PictureTextures::Entry& entry = opened->pictures.of(picture);
    // Sharpening can replace the texture at once, so it comes before size and texture are read
    // below.
    if (entry.reduction > 1 && isStretched(entry, quads, toPixels.a))
        opened->pictures.sharpen(picture);
    drawnPictures.push_back(picture);
    const double texels = distance(quads[0].texture, quads[1].texture) * entry.size.x;
    // Only the top edge is measured. A picture 1000 texels wide shown on 300 pixels has 3.3 texels
    // to a pixel and gets mipmaps; on 400 pixels it has 2.5 and does not.
    const double pixels = distance(quads[0].position, quads[1].position) * toPixels.a;
    // What is still fading in is also, as a rule, still growing.
    if (!entry.hasMipmaps && color.alpha >= 1 && texels > MOST_TEXELS * pixels) {
        addMipmaps(*entry.texture);
        entry.hasMipmaps = true;
    }
    // An opaque picture at full alpha hides what lies beneath, so blending would change nothing.
    const bool covers = entry.opaque && color.alpha >= 1;
    submit(*entry.texture, quads, premultiplied(color.red, color.green, color.blue, color.alpha),
           covers ? SDL_BLENDMODE_NONE : premultipliedBlend());
    if (color.redOffset + color.greenOffset + color.blueOffset > 0) {
        // Premultiplied colour without alpha adds light.
        SDL_Color light = premultiplied(color.redOffset, color.greenOffset, color.blueOffset, color.alpha);
        light.a = 0;
        SDL_Texture& shape = opened->pictures.silhouetteOf(picture);
        submit(shape, quads, light, premultipliedBlend());
    }
}

// Drawn from back to front: the shadow, which is the outline's shape moved down in the text's own
// units, then the outline, then the glyphs. The layout has to be a GlyphLayout, since the cast
// does not check.
void SdlRenderer::drawText(const TextLayout& text, const Matrix& matrix, const ColorTransform& color) {
    const auto& glyphs = static_cast<const GlyphLayout&>(text);
    if (glyphs.style.shadow > 0)
        drawGlyphs(glyphs, matrix * Matrix{1, 0, 0, 1, 0, glyphs.style.shadow}, color, true);
    if (glyphs.style.outline > 0)
        drawGlyphs(glyphs, matrix, color, true);
    drawGlyphs(glyphs, matrix, color, false);
}

void SdlRenderer::drawGlyphs(const GlyphLayout& text, const Matrix& matrix, const ColorTransform& color,
                             bool asOutline) {
    // One density for the whole screen, so that a dialog that grows rasterises nothing anew.
    const double density = std::max(1.5, std::ceil(toPixels.a * 3) / 2);
    const int outline = asOutline ? toWhole(std::round(text.style.outline * density)) : 0;
    for (const GlyphLayout::Glyph& glyph : text.glyphs) {
        const int size = std::max(1, toWhole(std::round(glyph.size * density)));
        const GlyphAtlas::Entry& entry = opened->glyphs.find(glyph.font, glyph.character, size, outline);
        const Matrix place = matrix * Matrix{glyph.size / size, 0, 0, glyph.size / size, glyph.pen.x, glyph.pen.y};
        const Rect &box = entry.box, &source = entry.source;
        const Vertex quad[] = {{place.apply(Point{box.x, box.y}), {source.x, source.y}},
                               {place.apply(Point{box.right(), box.y}), {source.right(), source.y}},
                               {place.apply(Point{box.right(), box.bottom()}), {source.right(), source.bottom()}},
                               {place.apply(Point{box.x, box.bottom()}), {source.x, source.bottom()}}};
        if (entry.page && isVisible(quad))
            submit(*entry.page, quad, transformed(asOutline ? text.style.outlineColor : glyph.color, color),
                   premultipliedBlend());
    }
}

void SdlRenderer::pushClip(const Rect& area) {
    const SDL_Rect& outer = clips.back();
    const Rect inner = toPixels.apply(area).intersected({1.0 * outer.x, 1.0 * outer.y, 1.0 * outer.w, 1.0 * outer.h});
    // The edges are rounded, not the width, so areas that share an edge still meet without gap or
    // overlap. Clamping keeps huge edges within the range of an int.
    const auto snap = [](double edge) { return toWhole(std::round(std::clamp(edge, -1e6, 1e6))); };
    clips.push_back(
        {snap(inner.x), snap(inner.y), snap(inner.right()) - snap(inner.x), snap(inner.bottom()) - snap(inner.y)});
    applyClip();
}

// Each pop must match a push, since applyClip reads the entry that is left on top.
void SdlRenderer::popClip() {
    clips.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    record({.kind = Step::Kind::Clip, .area = clips.back()});
}

// What is drawn next goes to one layer, and after beginMask the mask goes to a second above it.
// endMasked first cuts the content down by the mask, then draws the result onto whatever lay
// below, so masks can be nested.
void SdlRenderer::beginMasked(const Rect& area) {
    pushClip(area);
    pushLayer();
}

void SdlRenderer::beginMask() {
    pushLayer();
}

void SdlRenderer::endMasked() {
    mergeLayer(keepWhereDrawn());
    mergeLayer(premultipliedBlend());
    popClip();
}

void SdlRenderer::pushLayer() {
    // A layer is made only when masks nest deeper than before, and is used again by later masks.
    if (opened->layers.size() == layerDepth)
        opened->layers.push_back(
            createTexture(*opened->renderer, outputSize.x, outputSize.y, SDL_TEXTUREACCESS_TARGET));
    record({.kind = Step::Kind::Target, .texture = opened->layers[layerDepth++].get()});
    // SDL drops the clip when the target becomes a texture, so it is set again. Only the clipped
    // part is then wiped, as nothing outside it is drawn or copied back.
    applyClip();
    record({.kind = Step::Kind::Fill, .area = clips.back(), .color = {0, 0, 0, 0}});
}

void SdlRenderer::mergeLayer(SDL_BlendMode blend) {
    // The depth falls first, so the layer just finished becomes the source and the one below it,
    // or the screen at depth 0, the target.
    SDL_Texture* layer = opened->layers[--layerDepth].get();
    record({.kind = Step::Kind::Target, .texture = layerDepth > 0 ? opened->layers[layerDepth - 1].get() : nullptr});
    // The screen counts its rows from the other end than a layer, and SDL turns a clip over only if it has changed.
    record({.kind = Step::Kind::Clip});
    applyClip();
    record({.kind = Step::Kind::Copy, .texture = layer, .blend = blend, .area = clips.back()});
}

void SdlRenderer::prepare(const std::shared_ptr<Picture>& picture) {
    // The check comes before canvas(), so announcing a picture opens no window where nothing is
    // decoded ahead.
    if (decodesAhead)
        canvas().pictures.prepare(picture);
}

} // namespace vumo

#pragma once

#include "host/graphics/Sdl.h"
#include "runtime/Pixels.h"

namespace vumo {

/// Multiplies every pixel by its alpha, without which filtered edges darken, and tells whether all are opaque.
bool premultiply(Pixels& pixels);

/// Half as wide and half as high, each pixel the mean of four; where a side is odd its last row or column counts twice.
Pixels halved(const Pixels& premultiplied);

/// How premultiplied pixels are laid over others.
SDL_BlendMode premultipliedBlend();

Sdl<SDL_Texture> createTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access);
Sdl<SDL_Texture> uploadTexture(SDL_Renderer& renderer, const Pixels& premultiplied);

/// Lets a texture be drawn much smaller than it is without sparkling. It does nothing but on OpenGL.
void addMipmaps(SDL_Texture& texture);

} // namespace vumo

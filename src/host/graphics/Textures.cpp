#include "host/graphics/Textures.h"

#include <SDL_opengl.h>
#include <algorithm>

namespace vumo {

bool premultiply(Pixels& pixels) {
    bool opaque = true;
    for (Color& pixel : pixels.data) {
        if (pixel.alpha == 255)
            continue;
        opaque = false;
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
            *channel = static_cast<std::uint8_t>((*channel * pixel.alpha + 127) / 255);
    }
    return opaque;
}

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Sdl<SDL_Texture> createTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access) {
    auto texture =
        owned(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height), "cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), premultipliedBlend());
    return texture;
}

Sdl<SDL_Texture> uploadTexture(SDL_Renderer& renderer, const Pixels& premultiplied) {
    auto texture = createTexture(renderer, premultiplied.width, premultiplied.height, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture.get(), nullptr, premultiplied.data.data(),
                      premultiplied.width * static_cast<int>(sizeof(Color)));
    return texture;
}

/// The next smaller level: each pixel the mean of the two by two beneath it, the last row or column counted twice
/// where a side is odd. The pixels are premultiplied, so this is also right at soft edges.
Pixels halved(const Pixels& level) {
    Pixels smaller(std::max(1, level.width / 2), std::max(1, level.height / 2));
    for (int y = 0; y < smaller.height; ++y) {
        const int top = std::min(2 * y, level.height - 1), bottom = std::min(2 * y + 1, level.height - 1);
        for (int x = 0; x < smaller.width; ++x) {
            const int left = std::min(2 * x, level.width - 1), right = std::min(2 * x + 1, level.width - 1);
            const Color corners[] = {level.at(left, top), level.at(right, top), level.at(left, bottom),
                                     level.at(right, bottom)};
            const auto mean = [&](std::uint8_t Color::*channel) {
                int sum = 2;
                for (const Color& corner : corners)
                    sum += corner.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            smaller.at(x, y) = {mean(&Color::red), mean(&Color::green), mean(&Color::blue), mean(&Color::alpha)};
        }
    }
    return smaller;
}

void addMipmaps(SDL_Texture& texture) {
    if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0)
        return;
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    const auto read = reinterpret_cast<decltype(&glGetTexImage)>(SDL_GL_GetProcAddress("glGetTexImage"));
    const auto store = reinterpret_cast<decltype(&glPixelStorei)>(SDL_GL_GetProcAddress("glPixelStorei"));
    const auto fill = reinterpret_cast<decltype(&glTexImage2D)>(SDL_GL_GetProcAddress("glTexImage2D"));
    const auto measure =
        reinterpret_cast<decltype(&glGetTexLevelParameteriv)>(SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
    int width = 0, height = 0;
    if (measure) {
        measure(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        measure(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    }
    if (read && store && fill && width > 0 && height > 0) {
        // A software driver makes each level by drawing it and waiting for the drawing, which takes far longer than
        // halving the pixels here.
        Pixels level(width, height);
        // Reading the screen leaves its own row length behind.
        store(GL_PACK_ROW_LENGTH, 0);
        store(GL_PACK_ALIGNMENT, 4);
        read(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data.data());
        store(GL_UNPACK_ROW_LENGTH, 0);
        for (int index = 1; level.width > 1 || level.height > 1; ++index) {
            level = halved(level);
            fill(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.data.data());
        }
    } else if (generate) {
        generate(GL_TEXTURE_2D);
    }
    if (set && (generate || fill)) {
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        // A smaller level is taken only once it has a texel for every pixel.
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.5f);
    }
    SDL_GL_UnbindTexture(&texture);
}

} // namespace vumo

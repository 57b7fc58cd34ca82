#include "host/graphics/Textures.h"

#include <SDL_opengl.h>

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

Pixels halved(const Pixels& premultiplied) {
    Pixels half(premultiplied.width / 2, premultiplied.height / 2);
    const auto mean = [](int one, int two, int three, int four) {
        return static_cast<std::uint8_t>((one + two + three + four + 2) / 4);
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Color a = premultiplied.at(2 * x, 2 * y), b = premultiplied.at(2 * x + 1, 2 * y);
            const Color c = premultiplied.at(2 * x, 2 * y + 1), d = premultiplied.at(2 * x + 1, 2 * y + 1);
            half.at(x, y) = {mean(a.red, b.red, c.red, d.red), mean(a.green, b.green, c.green, d.green),
                             mean(a.blue, b.blue, c.blue, d.blue), mean(a.alpha, b.alpha, c.alpha, d.alpha)};
        }
    }
    return half;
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

void addMipmaps(SDL_Texture& texture) {
    if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0)
        return;
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    if (generate && set) {
        generate(GL_TEXTURE_2D);
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        // A smaller level is taken only once it has a texel for every pixel.
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.5f);
    }
    SDL_GL_UnbindTexture(&texture);
}

} // namespace vumo

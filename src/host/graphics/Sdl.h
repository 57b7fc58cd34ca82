/*
 * Binds SDL's raw pointers to unique_ptr, the overload for each type choosing the SDL call that
 * releases it.
 */
#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace vumo {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};

template <class T>
using Sdl = std::unique_ptr<T, SdlDeleter>;

/// Takes over what SDL has made, or raises SDL's error after `failure`.
template <class T>
Sdl<T> owned(T* made, const std::string& failure) {
    // SDL's creating functions return null on failure, and SDL_GetError is read before another SDL
    // call can replace the message.
    if (!made)
        throw std::runtime_error(failure + ": " + SDL_GetError());
    return Sdl<T>(made);
}

} // namespace vumo

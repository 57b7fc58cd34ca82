#pragma once

#include "host/graphics/Sdl.h"
#include "runtime/Picture.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace vumo {

/// Gives pictures their textures. Those that are announced are decoded on other threads and uploaded between frames.
class PictureTextures {
public:
    /// A picture as the renderer holds it.
    struct Entry : Picture::Texture {
        Sdl<SDL_Texture> texture;
        /// The same shape in white, made when the picture is first brightened.
        Sdl<SDL_Texture> silhouette;
        SDL_Point size{};
        int revision = -1;
        bool opaque = false;
        bool hasMipmaps = false;
    };

    explicit PictureTextures(SDL_Renderer& target) : renderer(target) {}

    Entry& of(const PicturePtr& picture);
    SDL_Texture& silhouetteOf(const PicturePtr& picture);
    void prepare(const PicturePtr& picture);
    /// Uploads what has been decoded, for a few milliseconds at most.
    void uploadPrepared();
    /// Lets go of the textures that edited pictures have replaced. Until then, calls waiting to be drawn may use them.
    void releaseRetired() { retired.clear(); }

private:
    struct Decoded {
        Pixels pixels;
        bool opaque;
    };

    /// Whoever comes first does the decoding: a worker, or the frame that cannot wait any longer.
    struct Job {
        std::weak_ptr<Picture> picture;
        std::shared_future<Decoded> result;
    };

    static Decoded decode(const Picture& picture);
    void work(std::stop_token stop);

    SDL_Renderer& renderer;
    std::deque<Job> announced;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::shared_future<Decoded>> queue;
    std::vector<std::jthread> workers;
    std::vector<Sdl<SDL_Texture>> retired;
};

} // namespace vumo

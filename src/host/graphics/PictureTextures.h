#pragma once

#include "host/graphics/Sdl.h"
#include "runtime/Picture.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace vumo {

/// Gives pictures their textures. Those that are announced are decoded on other threads and uploaded between frames.
/// A library picture that has more pixels than the screen can show is kept smaller, until it is shown enlarged.
class PictureTextures {
public:
    /// A picture as the renderer holds it.
    struct Entry : Picture::Texture {
        explicit Entry(PictureTextures& textures) : owner(textures) {}
        ~Entry() override;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        PictureTextures& owner;
        Sdl<SDL_Texture> texture;
        /// The same shape in white, made when the picture is first brightened.
        Sdl<SDL_Texture> silhouette;
        SDL_Point size{};
        int revision = -1;
        /// How many times the file's width the texture is narrower.
        int reduction = 1;
        bool opaque = false;
        bool hasMipmaps = false;
        bool sharpening = false;
    };

    explicit PictureTextures(SDL_Renderer& target) : renderer(target) {}

    /// The screen's pixels to a point, and whether pictures are decoded on other threads. Only between frames.
    void setScreen(double pixelsPerPoint, bool decodingAhead);
    Entry& of(const PicturePtr& picture);
    SDL_Texture& silhouetteOf(const PicturePtr& picture);
    void prepare(const PicturePtr& picture);
    /// Gives a reduced picture its file's every pixel: at once, or soon where pictures are decoded ahead.
    void sharpen(const PicturePtr& picture);
    /// Uploads what has been decoded, for a few milliseconds at most.
    void uploadPrepared();
    /// Hands the memory of released textures and decoded files back to the system, once there is much of it. Only
    /// between frames.
    void returnReleased();
    /// Lets go of the textures that edited pictures have replaced. Until then, calls waiting to be drawn may use them.
    void releaseRetired() { retired.clear(); }

private:
    struct Decoded {
        Pixels pixels;
        int reduction;
        bool opaque;
        std::size_t fileBytes;
    };

    /// Whoever comes first does the decoding: a worker, or the frame that cannot wait any longer.
    struct Job {
        std::weak_ptr<Picture> picture;
        std::shared_future<Decoded> result;
    };

    static Decoded decode(const Picture& picture, double pixelsPerPoint);
    void announce(const PicturePtr& picture, double pixelsPerPoint);
    Entry& entryOf(const Picture& picture);
    void upload(Entry& entry, const Decoded& decoded, int revision);
    void work(std::stop_token stop);

    SDL_Renderer& renderer;
    double density = 1;
    bool ahead = false;
    /// The bytes of the textures and files released since memory was last handed back.
    std::size_t released = 0;
    std::deque<Job> announced;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::shared_future<Decoded>> queue;
    std::vector<std::jthread> workers;
    std::vector<Sdl<SDL_Texture>> retired;
};

} // namespace vumo

#include "host/graphics/PictureTextures.h"

#include "host/graphics/Textures.h"

#include <algorithm>

namespace vumo {

using namespace std::chrono_literals;

namespace {

constexpr int WORKER_COUNT = 3;
constexpr auto UPLOAD_BUDGET = 6ms;

} // namespace

PictureTextures::Decoded PictureTextures::decode(const Picture& picture) {
    Pixels pixels = picture.readPixels();
    const bool opaque = premultiply(pixels);
    return {std::move(pixels), opaque};
}

PictureTextures::Entry& PictureTextures::of(const PicturePtr& picture) {
    if (!picture->texture)
        picture->texture = std::make_unique<Entry>();
    auto& entry = static_cast<Entry&>(*picture->texture);
    if (entry.revision == picture->revision())
        return entry;

    for (Sdl<SDL_Texture>* replaced : {&entry.texture, &entry.silhouette})
        if (*replaced)
            retired.push_back(std::move(*replaced));
    const auto upload = [&](const Decoded& decoded) {
        entry.texture = uploadTexture(renderer, decoded.pixels);
        entry.size = {decoded.pixels.width, decoded.pixels.height};
        entry.opaque = decoded.opaque;
    };
    const auto job = std::ranges::find_if(announced, [&](const Job& each) { return each.picture.lock() == picture; });
    if (job == announced.end()) {
        upload(decode(*picture));
    } else {
        upload(job->result.get());
        announced.erase(job);
    }
    entry.hasMipmaps = false;
    entry.revision = picture->revision();
    return entry;
}

SDL_Texture& PictureTextures::silhouetteOf(const PicturePtr& picture) {
    Entry& entry = of(picture);
    if (!entry.silhouette) {
        Pixels pixels = entry.opaque ? Pixels(1, 1, {}) : picture->readPixels();
        for (Color& pixel : pixels.data)
            pixel.red = pixel.green = pixel.blue = pixel.alpha;
        entry.silhouette = uploadTexture(renderer, pixels);
    }
    return *entry.silhouette;
}

void PictureTextures::prepare(const PicturePtr& picture) {
    if (picture->texture || !picture->facts().decode)
        return;
    picture->texture = std::make_unique<Entry>();
    // The worker gets a picture of its own, so that no texture can ever be released on its thread.
    auto result = std::async(std::launch::deferred, [twin = picture->twin()] { return decode(*twin); }).share();
    announced.push_back({picture, result});
    while (workers.size() < WORKER_COUNT)
        workers.emplace_back([this](std::stop_token stop) { work(stop); });
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(result));
    wake.notify_one();
}

void PictureTextures::work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        job.wait();
        lock.lock();
    }
}

void PictureTextures::uploadPrepared() {
    const auto deadline = std::chrono::steady_clock::now() + UPLOAD_BUDGET;
    while (!announced.empty() && std::chrono::steady_clock::now() < deadline) {
        const PicturePtr picture = announced.front().picture.lock();
        if (!picture)
            announced.pop_front();
        else if (announced.front().result.wait_for(0s) == std::future_status::ready)
            of(picture);
        else
            return;
    }
}

} // namespace vumo

/*
 * Keeps one texture entry per picture, hung on the picture itself, and renews it when the
 * picture's revision changes. `prepare` hands the decoding to worker threads, `uploadPrepared`
 * uploads what they have finished within a time budget, and `of` uploads at once what is still
 * lacking. Workers only run `decode`; entries, textures and `announced` stay with the calling
 * thread, while `queue` is shared under `mutex`. An entry refers back to its owner, which
 * therefore has to outlive it.
 */
#include "host/graphics/PictureTextures.h"

#include "host/graphics/Textures.h"

#include <algorithm>
#include <limits>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vumo {

using namespace std::chrono_literals;

namespace {

constexpr int WORKER_COUNT = 3;
constexpr auto UPLOAD_BUDGET = 6ms;
constexpr std::size_t RETURN_AFTER = 8 << 20;

} // namespace

PictureTextures::Entry::~Entry() {
    // Mipmaps add a third.
    owner.released += static_cast<std::size_t>(size.x) * size.y * sizeof(Color) * (hasMipmaps ? 4 : 3) / 3;
}

PictureTextures::Entry& PictureTextures::entryOf(const Picture& picture) {
    if (!picture.texture)
        picture.texture = std::make_unique<Entry>(*this);
    return static_cast<Entry&>(*picture.texture);
}

void PictureTextures::returnReleased() {
    // A scene that goes, and the files that a new one reads, leave holes among what stays, which the allocator would
    // otherwise keep for itself.
    if (released < RETURN_AFTER)
        return;
    released = 0;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

PictureTextures::Decoded PictureTextures::decode(const Picture& picture, double pixelsPerPoint) {
    Pixels pixels = picture.readPixels();
    const bool opaque = premultiply(pixels);
    // A file is read whole, and all of that is free again once the texture has been made.
    const std::size_t fileBytes = picture.facts().decode ? pixels.data.size() * sizeof(Color) : 0;
    // With 800 pixels across 100 points at a density of 2, 200 are needed: if the height allows it
    // too, 800 is halved to 400 and 200, and `reduction` ends at 4. An infinite density fails the
    // check at once and leaves the picture whole.
    int reduction = 1;
    // Only a library picture can be read whole again, should it be shown larger.
    while (picture.facts().decode && pixels.width % 2 == 0 && pixels.height % 2 == 0 && pixels.width > 0 &&
           pixels.width / 2 >= picture.width() * pixelsPerPoint &&
           pixels.height / 2 >= picture.height() * pixelsPerPoint) {
        pixels = halved(pixels);
        reduction *= 2;
    }
    return {std::move(pixels), reduction, opaque, fileBytes};
}

void PictureTextures::setScreen(double pixelsPerPoint, bool decodingAhead) {
    density = pixelsPerPoint;
    ahead = decodingAhead;
}

void PictureTextures::upload(Entry& entry, const Decoded& decoded, int revision) {
    // Calls still waiting to be drawn may use what is replaced.
    for (Sdl<SDL_Texture>* replaced : {&entry.texture, &entry.silhouette})
        if (*replaced)
            retired.push_back(std::move(*replaced));
    // The old silhouette is gone as well, so `silhouetteOf` makes the next one from the new
    // content.
    entry.texture = uploadTexture(renderer, decoded.pixels);
    entry.size = {decoded.pixels.width, decoded.pixels.height};
    entry.reduction = decoded.reduction;
    entry.opaque = decoded.opaque;
    entry.hasMipmaps = false;
    entry.revision = revision;
    released += decoded.fileBytes;
}

PictureTextures::Entry& PictureTextures::of(const PicturePtr& picture) {
    Entry& entry = entryOf(*picture);
    if (entry.revision == picture->revision())
        return entry;

    const auto job = std::ranges::find_if(announced, [&](const Job& each) { return each.picture.lock() == picture; });
    if (job == announced.end()) {
        upload(entry, decode(*picture, density), picture->revision());
    } else {
        // `get` waits for a worker that has begun the job, or runs it here if none has. The copy
        // left in `queue` then costs a worker nothing.
        upload(entry, job->result.get(), picture->revision());
        announced.erase(job);
    }
    return entry;
}

SDL_Texture& PictureTextures::silhouetteOf(const PicturePtr& picture) {
    // Comes first because it brings `opaque` and `reduction` up to date.
    Entry& entry = of(picture);
    if (!entry.silhouette) {
        // Where the alpha is the same everywhere, one pixel is enough. Otherwise the picture is
        // read whole again and halved as often as its texture was: a `reduction` of 4 means twice.
        Pixels pixels = entry.opaque ? Pixels(1, 1, {}) : picture->readPixels();
        for (Color& pixel : pixels.data)
            pixel.red = pixel.green = pixel.blue = pixel.alpha;
        for (int reduction = 1; reduction < entry.reduction && !entry.opaque; reduction *= 2)
            pixels = halved(pixels);
        entry.silhouette = uploadTexture(renderer, pixels);
    }
    return *entry.silhouette;
}

void PictureTextures::prepare(const PicturePtr& picture) {
    if (picture->texture || !picture->facts().decode)
        return;
    // With the entry in place, preparing the picture again returns early instead of announcing it
    // twice.
    entryOf(*picture);
    announce(picture, density);
}

void PictureTextures::sharpen(const PicturePtr& picture) {
    Entry& entry = of(picture);
    if (entry.reduction == 1 || entry.sharpening)
        return;
    // Keeps further calls from announcing the picture again while it is being decoded.
    entry.sharpening = true;
    constexpr double WHOLE = std::numeric_limits<double>::infinity();
    if (ahead)
        announce(picture, WHOLE);
    else
        upload(entry, decode(*picture, WHOLE), picture->revision());
}

void PictureTextures::announce(const PicturePtr& picture, double pixelsPerPoint) {
    // The worker gets a picture of its own, so that no texture can ever be released on its thread.
    auto result = std::async(std::launch::deferred, [twin = picture->twin(), pixelsPerPoint] {
                      return decode(*twin, pixelsPerPoint);
                  }).share();
    // `announced` keeps the order for uploading, and `queue` offers the same shared result to
    // whichever worker is free. Being deferred, it runs on the first thread that waits for it.
    announced.push_back({picture, result});
    while (workers.size() < WORKER_COUNT)
        workers.emplace_back([this](std::stop_token stop) { work(stop); });
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(result));
    wake.notify_one();
}

void PictureTextures::work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // On a stop, `wait` still returns true if jobs remain, so the second check is what ends the
    // loop then.
    while (wake.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(queue.front());
        queue.pop_front();
        // Decoding happens unlocked, so that other workers and `announce` can reach the queue. A
        // failure is kept in the result and thrown by `get` on the uploading thread.
        lock.unlock();
        job.wait();
        lock.lock();
    }
}

void PictureTextures::uploadPrepared() {
    const auto deadline = std::chrono::steady_clock::now() + UPLOAD_BUDGET;
    // The time is checked between uploads, so a large one may overrun the budget.
    while (!announced.empty() && std::chrono::steady_clock::now() < deadline) {
        const PicturePtr picture = announced.front().picture.lock();
        // An unfinished job at the front holds back finished ones behind it. One whose picture is
        // gone is dropped without waiting.
        if (picture && announced.front().result.wait_for(0s) != std::future_status::ready)
            return;
        const Job job = std::move(announced.front());
        announced.pop_front();
        if (!picture)
            continue;
        upload(entryOf(*picture), job.result.get(), picture->revision());
    }
}

} // namespace vumo

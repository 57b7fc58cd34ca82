#include "autoplay/Playthrough.h"

#include "frame/Main.h"

namespace vumo {

Playthrough::Playthrough(const Options& settings) : options(settings), whims(~settings.seed.value_or(1)) {
    options.seed = options.seed.value_or(1);
    running.emplace(options);
}

const Savedata& Playthrough::savedata() const {
    return *running->main().savedata;
}

void Playthrough::restart(std::int64_t awayMs) {
    earlierFrames = frames();
    options.nowMs = running->nowMs() + awayMs;
    options.seed = roll(0, 1'000'000'000);
    running.reset();
    running.emplace(options);
}

} // namespace vumo

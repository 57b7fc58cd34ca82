/*
 * Rubs the silver off one panel and measures how much of it has gone. A touch only stores a point
 * in the panel's own coordinates. The next step consumes that point, cuts the brush shape out of
 * the mask and recounts what is left, so one step costs at most one erase and one pixel count.
 * _start has to come first, because it supplies both the mask and the brush.
 */
#include "scouting/hub/ScratchMC.h"

#include "data/BitmapDataMaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vumo {

namespace {

/// The brush erases where its red is below this.
constexpr std::uint8_t BRUSH_LIMIT = 0x99;

} // namespace

void ScratchMC::_start(int value) {
    child<Bitmap>("bmpContainer.ansBmp").picture = bitmapDataMaster.getScratchResultImage(value);
    // The clone gives this panel its own silver to edit, so rubbing it leaves the picture held by
    // bitmapDataMaster as it was.
    maskBmp.picture = bitmapDataMaster.getSilverMask()->clone();
    maskBmp.brightness = 0;
    eraseCircleArea = bitmapDataMaster.getScarImage()->readPixels();
    scratchNgFlg = false;
    pending.reset();
    _scratched_percent = 0;
}

bool ScratchMC::touch(Point finger) {
    if (!pending && !scratchNgFlg && stageBounds().contains(finger))
        pending = globalToLocal(finger);
    // Still true while an earlier point waits for play_loop, even if this finger lies elsewhere.
    return pending.has_value();
}

void ScratchMC::play_loop() {
    if (scratchNgFlg)
        maskBmp.brightness = -0.5;
    if (const auto point = std::exchange(pending, std::nullopt)) {
        erase(*point);
        checkScratchPercent();
    }
}

void ScratchMC::erase(Point corner) {
    Pixels& silver = maskBmp.picture->edit();
    // Picture pixels per local unit: 200 pixels shown 100 units wide give 2, so a finger at x = 30
    // erases from pixel 60.
    const double density = silver.width / maskBmp.picture->width();
    silver.threshold(eraseCircleArea, static_cast<int>(corner.x * density), static_cast<int>(corner.y * density),
                     BRUSH_LIMIT, {0, 0, 0, 0});
}

void ScratchMC::checkScratchPercent() {
    const Pixels& silver = maskBmp.picture->pixels();
    // The disc is taken as the circle that fills the picture's width, and only fully opaque pixels
    // count as silver left. With a width of 100 the area is 7853; if 4000 opaque pixels remain,
    // the result is 100 * 3853 / 7853, rounded down to 49.
    const double circle_area = std::floor(std::numbers::pi * silver.width * silver.width / 4);
    const auto left = std::ranges::count(silver.data, 255, &Color::alpha);
    _scratched_percent = static_cast<int>(std::floor(100 * (circle_area - static_cast<double>(left)) / circle_area));
}

} // namespace vumo

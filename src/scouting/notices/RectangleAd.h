#pragma once

#include "runtime/display/Clip.h"

namespace vumo {

/// The place of the 384-wide ad in a notice: a frame `_waku` round the placeholder `rect_384`, or the picture `dummyMC`
/// when there are no ads.
class RectangleAd {
public:
    explicit RectangleAd(Clip& holder) : panel(holder) {}

    /// Chooses between the ad and the picture, and fetches a fresh page while the notice plays its opening.
    void prepare();
    /// Shows the ad, once for each prepare.
    void show();
    void stop();

private:
    Clip& panel;
    bool sinsaCheck = false;
    bool ad_startFlg = false;
};

} // namespace vumo

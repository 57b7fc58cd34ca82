#pragma once

#include "runtime/display/Clip.h"

namespace vumo {

class Ad;

/// The place of a rectangle ad in a dialog: a frame round the placeholder, where the slot's page lies once it has come.
/// What the holder lays over the frame, or the frame holds, lies under the page and shows while the page loads. A
/// `substitute` named here stands in the ad's place only when there are no ads: it hides as the frame shows, and while
/// the page loads the frame stands empty.
class RectangleAd {
public:
    /// Whether the page is renewed while it shows, as the slot does every minute, or stays as it came.
    enum class Reload { Never, Timed };

    RectangleAd(Clip& holder, Ad& slot, std::string_view frame, std::string_view placeholder,
                std::string_view substitute = {});

    /// Chooses whether there will be an ad. With `fetchEarly` a page that has grown old is fetched at once, while the
    /// dialog plays its opening.
    void prepare(bool fetchEarly = false);
    /// Whether the last prepare chose the ad.
    bool allowed() const { return sinsaCheck; }
    /// Shows the ad, unless it was shown since the last prepare or stop.
    void show(Reload reload = Reload::Never);
    void stop();

private:
    Ad& slot;
    DisplayObject& frame;
    DisplayObject& placeholder;
    DisplayObject* substitute;
    bool sinsaCheck = false;
    bool ad_startFlg = false;
};

} // namespace vumo

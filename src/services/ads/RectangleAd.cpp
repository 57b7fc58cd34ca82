/*
 * Puts an ad slot's page over a placeholder in a dialog. The holder calls prepare before show,
 * because show relies on the choice stored there and does not ask the ad manager again.
 */
#include "services/ads/RectangleAd.h"

#include "frame/Main.h"
#include "services/ads/Ad.h"
#include "services/ads/AdManager.h"

#include <utility>

namespace vumo {

RectangleAd::RectangleAd(Clip& holder, Ad& slot, std::string_view frame, std::string_view placeholder,
                         std::string_view substitute)
    : slot(slot), frame(holder.child<DisplayObject>(frame)), placeholder(holder.child<DisplayObject>(placeholder)),
      substitute(substitute.empty() ? nullptr : &holder.child<DisplayObject>(substitute)) {}

void RectangleAd::prepare(bool fetchEarly) {
    ad_startFlg = false;
    sinsaCheck = Main::getInstance().adManager->sinsaCheck();
    if (sinsaCheck && fetchEarly)
        slot._reload_sec_over();
    frame.visible = sinsaCheck;
    if (substitute)
        substitute->visible = !sinsaCheck;
}

void RectangleAd::show(Reload reload) {
    // The flag is set even when no ad is allowed. A repeated show therefore does not start the
    // slot twice.
    if (std::exchange(ad_startFlg, true) || !sinsaCheck)
        return;
    if (reload == Reload::Timed)
        slot._start(&placeholder);
    else
        slot._start_no_reload(&placeholder);
}

void RectangleAd::stop() {
    ad_startFlg = false;
    slot._stop();
}

} // namespace vumo

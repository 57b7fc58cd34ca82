/*
 * Fills a notice's ad place: prepare picks the ad or the substitute picture, and show starts the
 * ad at most once until the next prepare.
 */
#include "scouting/notices/RectangleAd.h"

#include "frame/Main.h"
#include "services/ads/AdManager.h"

#include <utility>

namespace vumo {

void RectangleAd::prepare() {
    const Main& main = Main::getInstance();
    ad_startFlg = false;
    sinsaCheck = main.adManager->sinsaCheck();
    if (sinsaCheck)
        main.ad_rectan_384->_reload_sec_over();
    panel.child("_waku").visible = sinsaCheck;
    panel.child("dummyMC").visible = !sinsaCheck;
}

void RectangleAd::show() {
    // Callers may repeat this at every step, since only the first call gets past the exchange.
    if (!std::exchange(ad_startFlg, true) && sinsaCheck)
        Main::getInstance().ad_rectan_384->_start_no_reload(&panel.child<DisplayObject>("rect_384"));
}

void RectangleAd::stop() {
    Main::getInstance().ad_rectan_384->_stop();
}

} // namespace vumo

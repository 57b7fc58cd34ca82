/*
 * Keeps a covering ad's page in a web view and shows it once two things have come together, in
 * either order: _start was called and judgePage accepted the page. Failure hides it and calls
 * onError. AdAppJisha differs by requesting its page on start.
 */
#include "services/ads/AdZengamen.h"

#include "frame/MyUtil.h"

namespace vumo {

using Health = AdPage::Health;

AdZengamen::AdZengamen(std::string url, const Rect& area, std::string adNetworkHost)
    : page(std::move(url)), place(area), networkHost(std::move(adNetworkHost)) {
    page.webView->onComplete = [this] { judgePage(); };
    page.webView->onError = [this] { fail(); };
    page.webView->onLocationChanging = [this](const std::string& target) { return allowsLink(target); };
    hide();
}

void AdZengamen::_start() {
    StartFlg = true;
    if (page.ngFlg == Health::Good)
        show();
}

void AdZengamen::_stop() {
    StartFlg = false;
    hide();
    page.webView->stop();
}

void AdZengamen::judgePage() {
    // A completion after an error is ignored until the failure mark is replaced.
    if (page.ngFlg == Health::Failed)
        return;
    if (!page.hasGoodTitle()) {
        fail();
        return;
    }
    page.ngFlg = Health::Good;
    page.compFlg = true;
    if (StartFlg)
        show();
}

void AdZengamen::show() {
    page.webView->setViewport(place);
    onComplete();
}

void AdZengamen::hide() {
    // Out of sight but in its true size, which is what the page is laid out for.
    constexpr double ABOVE_THE_STAGE = -3000;
    page.webView->setViewport({place.x, ABOVE_THE_STAGE, place.width, place.height});
}

void AdZengamen::fail() {
    page.ngFlg = Health::Failed;
    hide();
    onError();
}

bool AdZengamen::allowsLink(const std::string& target) const {
    // The search begins at index 1, so a host at the very start of the target doesn't count. An
    // empty networkHost is ruled out first, as it would match nearly everything.
    const bool toAdNetwork = !networkHost.empty() && target.find(networkHost, 1) != std::string::npos;
    if (toAdNetwork || !page.leadsAway(target))
        return true;
    MyUtil::webOpen(target);
    return false;
}

void AdAppJisha::_start() {
    AdZengamen::_start();
    if (page.ngFlg == Health::Good)
        return;
    // Clears an earlier failure, or judgePage would ignore the new answer.
    page.ngFlg = Health::NeverRequested;
    request();
}

void AdAppJisha::_stop() {
    // Without the base's webView->stop(), a page still loading can finish unseen and be ready for
    // the next _start.
    StartFlg = false;
    hide();
}

} // namespace vumo

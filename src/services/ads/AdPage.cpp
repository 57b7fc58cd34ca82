/*
 * Each request adds a fresh xram value to the address and remembers the result, against which
 * leadsAway later compares links.
 */
#include "services/ads/AdPage.h"

#include "runtime/Stage.h"

#include <algorithm>

namespace vumo {

AdPage::AdPage(std::string url) : webView(stage().ports.web.createView()), adUrl(std::move(url)) {}

void AdPage::request() {
    compFlg = false;
    adUrl_ram = adUrl + "&xram=" + xram.next(1000);
    webView->load(adUrl_ram);
}

bool AdPage::hasGoodTitle() const {
    constexpr std::string_view SIGNS_OF_ERROR[] = {"404", "Not", "ページが"};
    const std::string title = webView->title();
    return !title.empty() &&
           std::ranges::none_of(SIGNS_OF_ERROR, [&](auto sign) { return title.find(sign) != std::string::npos; });
}

bool AdPage::leadsAway(const std::string& target) const {
    // Links count only on an accepted page that still stands at the requested address; the page's
    // own address, with or without xram, is no way out.
    return compFlg && webView->location() == adUrl_ram && target != adUrl_ram && target != adUrl;
}

} // namespace vumo

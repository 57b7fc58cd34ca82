#pragma once

#include "runtime/ports/Web.h"
#include "services/CacheBuster.h"

namespace vumo {

/// A page of the ad server in a web view: what every kind of ad has in common.
class AdPage {
public:
    /// Numbered as the request's failure mark.
    enum class Health { Good = 0, Failed = 1, NeverRequested = 99 };

    explicit AdPage(std::string url);

    /// Asks for the page afresh.
    void request();
    /// Servers answer errors with ordinary pages too; their titles give them away.
    bool hasGoodTitle() const;
    /// Whether a link to `target` leads away from the page that was asked for, and so belongs in the system browser.
    bool leadsAway(const std::string& target) const;

    const std::unique_ptr<WebView> webView;
    Health ngFlg = Health::NeverRequested;
    /// True once the answer to the last request has been accepted.
    bool compFlg = false;

private:
    std::string adUrl;
    std::string adUrl_ram;
    CacheBuster xram;
};

} // namespace vumo

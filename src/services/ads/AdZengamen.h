#pragma once

#include "services/ads/AdPage.h"

namespace vumo {

/// The web view of the full-screen ad. It asks for its page once, when it is made.
class AdZengamen {
public:
    AdZengamen(std::string url, const Rect& area, std::string adNetworkHost);
    virtual ~AdZengamen() = default;

    /// A good page is on the screen; the page has failed.
    std::function<void()> onComplete;
    std::function<void()> onError;

    void request() { page.request(); }
    virtual void _start();
    virtual void _stop();
    /// From a start until the next stop, whether or not the page has come.
    bool StartFlg = false;

protected:
    void hide();

    AdPage page;

private:
    void judgePage();
    void show();
    void fail();
    bool allowsLink(const std::string& target) const;

    Rect place;
    std::string networkHost;
};

/// The web view of the own-apps wall. It asks again at every opening until a good page has come, and lets a page go on
/// loading when it is closed.
class AdAppJisha : public AdZengamen {
public:
    using AdZengamen::AdZengamen;

    void _start() override;
    void _stop() override;
};

} // namespace vumo

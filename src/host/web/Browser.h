#pragma once

#include "host/web/HttpClient.h"
#include "host/web/PageLayoutJob.h"
#include "runtime/Owner.h"

namespace vumo {

class PageView;
class Renderer;

/// The web port: requests, and the web views that lie over the stage.
class Browser : public Web {
public:
    struct ViewInfo {
        std::string url;
        std::string title;
        Rect bounds;
    };

    std::unique_ptr<WebRequest> get(const std::string& url, Answer onAnswer) override;
    std::unique_ptr<WebView> createView() override;
    void deliver() override;

    /// Moves requests and page loads on without delivering anything, and tells whether any is still under way.
    bool pump();
    std::vector<ViewInfo> viewsOn(const Rect& area) const;
    void draw(Renderer& renderer, const Rect& area) const;

    /// Each tells whether a view has taken the touch.
    bool pointerDown(Point at);
    bool pointerMove(Point at);
    bool pointerUp(Point at);

private:
    struct Touch {
        Weak<PageView> view;
        Point last;
        double travelled = 0;
    };

    std::vector<PageView*> lyingOn(const Rect& area) const;

    HttpClient requests;
    /// Loads every view's page.
    const std::shared_ptr<PageLoader> pages = std::make_shared<PageLoader>();
    std::vector<Weak<PageView>> views;
    std::optional<Touch> touch;
};

} // namespace vumo

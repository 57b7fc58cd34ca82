#pragma once

#include "host/web/HttpClient.h"

namespace vumo {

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
    void deliver() override { http.deliver(); }

    /// Moves requests and page loads on without delivering anything, and tells whether any is still under way.
    bool pump() { return http.pump(); }
    std::vector<ViewInfo> viewsOn(const Rect&) const { return {}; }
    void draw(Renderer&) {}

    /// Each tells whether a view has taken the touch.
    bool pointerDown(Point) { return false; }
    bool pointerMove(Point) { return false; }
    bool pointerUp(Point) { return false; }

private:
    HttpClient http;
};

} // namespace vumo

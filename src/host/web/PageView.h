#pragma once

#include "host/web/PageLayoutJob.h"
#include "runtime/Owner.h"
#include "runtime/Picture.h"

namespace vumo {

class Renderer;

/// A web view: it fetches its page, has it laid out, and shows the picture. A page taller than the view can be dragged.
class PageView : public WebView, public Owner {
public:
    explicit PageView(std::shared_ptr<PageLoader> loader) : pages(std::move(loader)) {}

    void load(const std::string& url) override;
    void stop() override;
    void setViewport(const Rect& area) override { viewport = area; }
    std::string title() const override { return shown.title; }
    std::string location() const override { return address; }

    /// Tells whether the page is still on its way.
    bool pump();
    /// Reports the end of a load. This may destroy the view.
    void deliver();
    void draw(Renderer& renderer) const;
    void scrollBy(double distance);
    void tap(Point onStage);

    Rect viewport;

private:
    double scale() const;

    const std::shared_ptr<PageLoader> pages;
    std::string address;
    std::string arrivedAt;
    std::unique_ptr<PageLayoutJob> loading;
    bool hasNews = false;
    std::optional<PageImage> arrived;

    PageImage shown;
    PicturePtr picture;
    double scroll = 0;
};

} // namespace vumo

/*
 * Drives one page from its address to a picture, and from a tap to the next address. `load` starts
 * a job, `pump` takes its result once it is over, and `deliver` puts that on show and calls the
 * handler; after a failed load the earlier page stays drawn. Drawing, dragging and tapping do
 * nothing until there is a picture, and they share one scale and scroll.
 */
#include "host/web/PageView.h"

#include "runtime/Numbers.h"
#include "runtime/display/Slices.h"

#include <algorithm>
#include <utility>

namespace vumo {

void PageView::load(const std::string& url) {
    stop();
    address = url;
    loading = std::make_unique<PageLayoutJob>(pages, url, toWhole(viewport.width), toWhole(viewport.height));
}

void PageView::stop() {
    loading.reset();
    arrived.reset();
    hasNews = false;
}

bool PageView::pump() {
    if (loading && loading->isOver()) {
        arrived = loading->result();
        arrivedAt = loading->address();
        loading.reset();
        hasNews = true;
    }
    return loading != nullptr;
}

void PageView::deliver() {
    if (!std::exchange(hasNews, false))
        return;
    // Chosen before `arrived` is emptied below, and copied, since the handler may destroy this
    // view and its members with it.
    const auto report = arrived ? onComplete : onError;
    if (arrived) {
        shown = *std::exchange(arrived, std::nullopt);
        const double width = shown.pixels.width / PageImage::DENSITY, height = shown.pixels.height / PageImage::DENSITY;
        picture = std::make_shared<Picture>(std::move(shown.pixels), width, height);
        address = arrivedAt;
        scroll = 0;
    }
    if (report)
        report();
}

/// A page is not laid out again when its view changes size; it is fitted to the view's width.
double PageView::scale() const {
    return viewport.width / picture->width();
}

void PageView::draw(Renderer& renderer) const {
    if (!picture)
        return;
    renderer.pushClip(viewport);
    drawSliced(renderer, picture, {}, {viewport.x, viewport.y - scroll, viewport.width, picture->height() * scale()},
               {}, {});
    renderer.popClip();
}

void PageView::scrollBy(double distance) {
    if (picture)
        scroll = std::clamp(scroll + distance, 0.0, std::max(0.0, picture->height() * scale() - viewport.height));
}

void PageView::tap(Point onStage) {
    if (!picture)
        return;
    // The inverse of `draw`: in a view 400 wide at x 100, a page of 800 points has the scale 0.5,
    // so a tap at x 300 falls on point 400.
    const Point onPage{(onStage.x - viewport.x) / scale(), (onStage.y - viewport.y + scroll) / scale()};
    const auto link = std::ranges::find_if(shown.links, [&](const auto& each) { return each.area.contains(onPage); });
    if (link == shown.links.end())
        return;
    const std::string target = link->url;
    if (!onLocationChanging || onLocationChanging(target))
        load(target);
}

} // namespace vumo

/*
 * Passes loading, drawing and touches on to the web views over the stage. Callers own the views
 * and they are held weakly here, so each use first checks that the view still exists. pump only
 * moves loads on; deliver pumps and then runs the callers' answers. A touch stays with the view it
 * began on, from pointerDown to pointerUp.
 */
#include "host/web/Browser.h"

#include "host/web/PageView.h"

#include <cmath>
#include <utility>

namespace vumo {

namespace {

/// A finger that has travelled further has dragged the page rather than tapped it.
constexpr double LONGEST_TAP = 16;

} // namespace

std::unique_ptr<WebRequest> Browser::get(const std::string& url, Answer onAnswer) {
    return requests.get(url, [onAnswer](std::optional<HttpClient::Page> page) {
        onAnswer(page ? std::optional(std::move(page->body)) : std::nullopt);
    });
}

std::unique_ptr<WebView> Browser::createView() {
    auto view = std::make_unique<PageView>(pages);
    std::erase_if(views, [](const auto& known) { return !known; });
    views.emplace_back(view.get());
    return view;
}

bool Browser::pump() {
    bool busy = false;
    // The view is pumped before busy is looked at, or one busy view would keep the later ones from
    // moving on.
    for (const auto& view : views)
        busy = (view && view->pump()) || busy;
    return requests.pump() || busy;
}

void Browser::deliver() {
    pump();
    requests.deliver();
    // Goes by index, since an answer may call createView, which changes the list and would
    // invalidate an iterator.
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i])
            views[i]->deliver();
}

std::vector<PageView*> Browser::lyingOn(const Rect& area) const {
    std::vector<PageView*> found;
    for (const auto& view : views)
        if (view && !view->viewport.intersected(area).isEmpty())
            found.push_back(view.get());
    return found;
}

std::vector<Browser::ViewInfo> Browser::viewsOn(const Rect& area) const {
    std::vector<ViewInfo> infos;
    for (const PageView* view : lyingOn(area))
        infos.push_back({view->location(), view->title(), view->viewport});
    return infos;
}

void Browser::draw(Renderer& renderer, const Rect& area) const {
    for (const PageView* view : lyingOn(area))
        view->draw(renderer);
}

bool Browser::pointerDown(Point at) {
    touch.reset();
    // The search runs on to the end: where views overlap, the last made wins, which is also drawn
    // on top.
    for (const auto& view : views)
        if (view && view->viewport.contains(at))
            touch = {view, at};
    return touch.has_value();
}

bool Browser::pointerMove(Point at) {
    if (!touch)
        return false;
    if (touch->view)
        touch->view->scrollBy(touch->last.y - at.y);
    // Adds up the path, not the distance from the start: 10 down and 10 back up make 20, more than
    // LONGEST_TAP, so no tap follows.
    touch->travelled += std::hypot(at.x - touch->last.x, at.y - touch->last.y);
    touch->last = at;
    return true;
}

bool Browser::pointerUp(Point at) {
    if (!pointerMove(at))
        return false;
    const Touch ended = *std::exchange(touch, std::nullopt);
    if (ended.view && ended.travelled <= LONGEST_TAP && ended.view->viewport.contains(at))
        ended.view->tap(at);
    return true;
}

} // namespace vumo

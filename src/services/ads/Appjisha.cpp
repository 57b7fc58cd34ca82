/*
 * Shows the wall in a web view and keeps its loading sign in step with the page. The constructor
 * places the parts and makes the view. _start needs the clip to have a parent already, and
 * call_stop hides the wall and stops the view before it tells the owner.
 */
#include "services/ads/Appjisha.h"

#include "frame/Main.h"

#include <cmath>

namespace vumo {

namespace {

constexpr int MARGIN_ACROSS = 20;
constexpr int MARGIN_DOWN = 120;

std::string pageAddress(const Main& main) {
    return "http://" + main.domain + "/prof/index.php?app_id=" + std::to_string(Main::appID) + "&v_no=" + main.vNo +
           "&width=" + std::to_string(Main::stageWidth - MARGIN_ACROSS) +
           "&height=" + std::to_string(main.displaynHeight - MARGIN_DOWN);
}

} // namespace

Appjisha::Appjisha(Main& main, std::function<void()> onClosed)
    : Clip("Appjisha"), reportClosed(std::move(onClosed)),
      adZengamen(pageAddress(main), layOut(main), main.adNetworkHost) {
    visible = false;
    close_btn.on(PointerEvent::DOWN).connect(*this, [this](const PointerEvent&) { call_stop(); });
    adZengamen.onComplete = [this] { loading.visible = false; };
    adZengamen.onError = [this] { loading.visible = true; };
}

// Runs inside the constructor's initialiser list, so the parts it moves must stay declared before
// adZengamen. It shifts them from where they stand, so a second call would shift them again. With
// screen.x at -40 the button goes 40 to the right and the heading 40 to the left.
Rect Appjisha::layOut(const Main& main) {
    const Rect screen = main.visibleArea();
    close_btn.moveTo({close_btn.x - screen.x, close_btn.y + screen.y});
    for (DisplayObject* part : {&moji, &_in})
        part->moveTo({part->x + screen.x, part->y + screen.y});
    _in.setWidth(screen.width - MARGIN_ACROSS);
    _in.setHeight(screen.height - MARGIN_DOWN);
    return {std::trunc(_in.x), std::trunc(_in.y), screen.width - MARGIN_ACROSS, screen.height - MARGIN_DOWN};
}

void Appjisha::_start() {
    parent()->addChild(*this);
    visible = true;
    adZengamen._start();
}

void Appjisha::call_stop() {
    visible = false;
    adZengamen._stop();
    reportClosed();
}

} // namespace vumo

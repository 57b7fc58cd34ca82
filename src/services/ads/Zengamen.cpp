/*
 * Runs one page from its request in the constructor to a single way out, call_zengamen_stop, which
 * the close button, the timer and a failed page share. A failure is remembered, and _start then
 * returns without calling onGone.
 */
#include "services/ads/Zengamen.h"

#include "frame/Main.h"

namespace vumo {

namespace {

constexpr Rect PAGE_AREA{80, 283, 480, 400};
constexpr int PATIENCE_MS = 3000;

} // namespace

Zengamen::Zengamen(Main& main, std::function<void()> onGone)
    : Clip("Zengamen"), reportGone(std::move(onGone)),
      adZengamen("http://" + main.domain + "/app_cm/300x250_disp_ver2.php?app_id=" + std::to_string(Main::appID) +
                     "&v_no=" + main.vNo,
                 PAGE_AREA, main.adNetworkHost) {
    visible = false;
    close_btn.on(PointerEvent::DOWN).connect(*this, [this](const PointerEvent&) { call_zengamen_stop(); });
    adZengamen.onComplete = [this] { _complete(); };
    adZengamen.onError = [this] { _error(); };
    adZengamen.request();
}

void Zengamen::_start() {
    if (stat == Status::Failed)
        return;
    parent()->addChild(*this);
    visible = loading.visible = true;
    // The close button lies inside haikei, so it stays hidden until _complete.
    haikei.visible = false;
    // The timer starts before the view, so that an onComplete raised within the view's own start
    // would still stop it.
    timeout.start(PATIENCE_MS, 1, [this] { call_zengamen_stop(); });
    adZengamen._start();
}

void Zengamen::call_zengamen_stop() {
    visible = false;
    timeout.stop();
    adZengamen._stop();
    reportGone();
}

void Zengamen::_complete() {
    stat = Status::Shown;
    timeout.stop();
    haikei.visible = true;
    loading.visible = false;
}

void Zengamen::_error() {
    stat = Status::Failed;
    call_zengamen_stop();
}

} // namespace vumo

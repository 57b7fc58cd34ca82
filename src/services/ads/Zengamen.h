#pragma once

#include "runtime/Timer.h"
#include "runtime/display/Clip.h"
#include "services/ads/AdZengamen.h"

namespace vumo {

class Main;

/// The full-screen ad of the title: one page in a frame, given up if it does not come within three seconds.
class Zengamen : public Clip {
public:
    /// `onGone` hears of every end: closed, failed or timed out.
    Zengamen(Main& main, std::function<void()> onGone);

    void set_alpha(double dimness) { mememe.alpha = dimness; }
    void _start();
    void call_zengamen_stop();
    bool isShowing() const { return adZengamen.StartFlg; }

private:
    enum class Status { NotShownYet = 0, Shown = 2, Failed = 9 };

    void _complete();
    void _error();

    DisplayObject& haikei = child<DisplayObject>("haikei");
    DisplayObject& close_btn = child<DisplayObject>("haikei.close_btn");
    DisplayObject& mememe = child<DisplayObject>("mememe");
    DisplayObject& loading = child<DisplayObject>("loading");
    std::function<void()> reportGone;
    AdZengamen adZengamen;
    Status stat = Status::NotShownYet;
    Timer timeout;
};

} // namespace vumo

#pragma once

#include "runtime/display/Clip.h"
#include "services/ads/AdZengamen.h"

namespace vumo {

class Main;

/// The wall of the maker's other apps: a page that fills the screen until it is closed.
class Appjisha : public Clip {
public:
    Appjisha(Main& main, std::function<void()> onClosed);

    void _start();
    void call_stop();
    bool isShowing() const { return adZengamen.StartFlg; }

private:
    /// Moves the heading and the close button to the screen's corners, and gives the area that is left for the page.
    Rect layOut(const Main& main);

    DisplayObject& close_btn = child<DisplayObject>("close_btn");
    DisplayObject& moji = child<DisplayObject>("moji");
    DisplayObject& _in = child<DisplayObject>("_in");
    DisplayObject& loading = child<DisplayObject>("loading");
    std::function<void()> reportClosed;
    AdAppJisha adZengamen;
};

} // namespace vumo

#pragma once

#include "frame/Base_pop.h"
#include "services/ads/RectangleAd.h"

namespace vumo {

/// A notice of progress: it plays by itself, shows a rectangle ad, and offers its close button last.
class Notice : public Base_pop {
public:
    /// Registers the buttons of a notice that is open.
    virtual void addEvents();
    /// Steps the notice, and tells whether it is still open: its scene then does nothing else.
    bool holdsScene();

protected:
    /// `panelPath` leads to the clip that holds `close_btn` and the ad's place.
    Notice(ClipSource source, std::string_view panelPath);

    void open();
    /// The player has closed it.
    virtual void onClose() {}

    Clip& panel;
    Clip& close_btn = panel.child("close_btn");
    RectangleAd ad;

private:
    void _close_btn();
};

} // namespace vumo

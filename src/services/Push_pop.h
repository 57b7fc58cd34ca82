#pragma once

#include "frame/Base_pop.h"
#include "runtime/Tween.h"

namespace vumo {

/// The notice that prepares the player for the system's question about notifications.
class Push_pop : public Base_pop {
public:
    using Base_pop::Base_pop;

    void _start(std::function<void()> onClosed);
    void addEvents();
    void _remove() override;

private:
    void close();
    void scaleBody(double from, double to, Ease ease, std::function<void()> onDone = {});

    DisplayObject& _in = child<DisplayObject>("_in");
    DisplayObject& ok_btn = child<DisplayObject>("_in.ok_btn");
    std::function<void()> closeFunction;
    Tween tween;
};

} // namespace vumo

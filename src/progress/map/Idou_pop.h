/*
 * Declares the popup that shows a drive between areas and can be closed only after arrival.
 */
#pragma once

#include "frame/Base_pop.h"
#include "frame/TextReplace.h"
#include "frame/widgets/Gauge.h"

namespace vumo {

/// The drive to another area.
class Idou_pop : public Base_pop {
public:
    explicit Idou_pop(ClipSource source);

    // The area only supplies the name on display; the caller records the move.
    void _start(int area);
    void play_loop() override;
    void _remove() override;

private:
    // Passed through in this order; the close button sets the last step, play_loop() the others.
    enum class Step { Opening = 1, Driving, Arrived, CloseRequested };

    void setOff();
    void drive();
    void _close_btn();

    Clip& _dialog = child("_dialog");
    Clip& driveMC = child("_dialog._in.driveMC");
    Clip& close_btn = child("_dialog._in.close_btn");
    Gauge& gaugeMC = bind<Gauge>("_dialog._in.gaugeMC");
    TextReplace nameRp{child<TextField>("_dialog._in.area_txt")};
    Step _step = Step::Opening;
};

} // namespace vumo

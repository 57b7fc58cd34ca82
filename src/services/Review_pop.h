#pragma once

#include "frame/Base_pop.h"

namespace vumo {

/// Asks the player for a review. Either answer ends the asking for good.
class Review_pop : public Base_pop {
public:
    Review_pop();

    void _start();
    void play_loop() override;
    void _remove() override;

private:
    enum class Status { Closed = 0, Opening = 1, Open = 2 };
    static constexpr double bgAlpha = 0.5;

    void answer(bool willReview);

    DisplayObject& _bg = child<DisplayObject>("_bg");
    DisplayObject& yes_btn = child<DisplayObject>("_dialog.yes_btn");
    DisplayObject& no_btn = child<DisplayObject>("_dialog.no_btn");
    Status mystatus = Status::Closed;
};

} // namespace vumo

#pragma once

#include "frame/Base_pop.h"

namespace vumo {

/// The settings dialog: sound, the advertising car's notification, and the way to the review page.
class Setting_pop : public Base_pop {
public:
    Setting_pop();

    void _start();
    void play_loop() override;
    /// Closes it at once, without its animation.
    void _stop();
    bool isViewing() const { return startFlg; }

private:
    enum class Motion { Still = 0, Opening = 1, Closing = 2 };
    static constexpr double bgAlpha = 0.5;

    void close();
    void toggleSound();
    void togglePush();
    void openReview();
    void showSwitches();

    DisplayObject& _bg = child<DisplayObject>("_bg");
    Clip& my_pop = child("my_pop");
    Clip& sound_btn = child("my_pop._in.sound_btn");
    Clip& push_btn = child("my_pop._in.push_btn");
    DisplayObject& push_waku = child<DisplayObject>("my_pop._in.push_waku");
    DisplayObject& close_btn = child<DisplayObject>("my_pop._in.close_btn");
    DisplayObject& review_btn = child<DisplayObject>("my_pop._in.review_btn");
    Motion mystatus = Motion::Still;
};

} // namespace vumo

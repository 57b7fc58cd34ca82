#pragma once

#include "frame/Base_pop.h"
#include "runtime/display/Bitmap.h"

namespace vumo {

/// The retouch: her photo gives way to the one that the customer will see.
class KakouAnimation : public Base_pop {
public:
    using Base_pop::Base_pop;

    void _start(PicturePtr before, PicturePtr after);
    void play_loop() override;
    void _stop();

    bool animationCompleteFlg = false;

private:
    enum class Status { Reveal = 1, Hold, Done };
    static constexpr int wait_interval = 12;

    void reveal();

    Clip& _window = child("_window");
    Clip& over_mask = child("_window.over_mask");
    Clip& under_mask = child("_window.under_mask");
    Bitmap& beforeBmp = child<Bitmap>("_window.beforeContainer.photo");
    Bitmap& afterBmp = child<Bitmap>("_window.afterContainer.photo");
    Status mystatus = Status::Done;
    int wait_cnt = 0;
};

} // namespace vumo

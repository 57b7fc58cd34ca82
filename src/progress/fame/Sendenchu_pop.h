#pragma once

#include "frame/GameClip.h"
#include "frame/TextReplace.h"
#include "services/ads/RectangleAd.h"

namespace vumo {

/// Celebrates a rise in fame with the club's television commercial, and then tells what it has brought.
class Sendenchu_pop : public GameClip {
public:
    enum class State { Closed = 0, Celebrating = 1, Opening = 2, Open = 4, Closing = 5 };

    explicit Sendenchu_pop(ClipSource source);

    State startFlg = State::Closed;
    /// Raised when it has closed; the screen lowers it.
    bool endFlg = false;

    bool isActive() const { return startFlg != State::Closed; }
    void _start();
    void play_loop();
    void _stop();
    void _remove();

private:
    void layOut();
    void _reload();
    void celebrate();
    void _start_dialog();
    void openDialog();
    void closeDialog();
    void _close_btn();

    Clip& _bg = child("_bg");
    Clip& platform = child("platform");
    Clip& _animation = child("_animation");
    Clip& _window = child("_animation._window");
    Clip& _dialog = child("_dialog");
    Clip& panel = child("_dialog._in._in");
    Clip& close_btn = child("_dialog._in.close_btn");
    TextReplace numRp{panel.child<TextField>("num_txt")};
    const Point dialog_default_position = panel.position();
    RectangleAd ad;
};

} // namespace vumo

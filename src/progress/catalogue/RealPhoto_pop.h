#pragma once

#include "data/BitmapDataMaster.h"
#include "frame/GameClip.h"

namespace vumo {

class WomanDataMasta;

/// A woman's photograph, which flies in from her row. While she is with the club, a tap shows it retouched.
class RealPhoto_pop : public GameClip {
public:
    enum class State { Closed = 0, Open = 1, Closing = 2 };

    explicit RealPhoto_pop(ClipSource source) : GameClip(source) {}

    State startFlg = State::Closed;

    /// `from` is a point of the stage.
    void _start(const WomanDataMasta& woman, Point from);
    void play_loop();
    void _stop();
    void _remove();

private:
    /// A value that moves by a fixed step each frame, and rests once a step has taken it past its goal.
    struct Flight {
        double goal = 0;
        double step = 0;

        void aim(double from, double to);
        void advance(double& value);
    };

    bool isFlying() const { return flightX.step != 0 || flightY.step != 0 || alpha < 1; }
    void fly();
    void refreshPhoto();
    void onPhotoTap();
    void onClose();

    Clip& _container = child("_container");
    Clip& _photoWaku = child("_container._photoWaku");
    Clip& close_btn = child("_container.close_btn");
    const Point center = _container.position();

    Flight flightX, flightY;
    Frames bds;
    /// Whether the retouched photo is wanted, and whether it may be.
    bool viewKakouFlg = false;
    bool kakouzumiFlg = false;
};

} // namespace vumo

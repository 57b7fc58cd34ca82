#pragma once

#include "frame/GameClip.h"

namespace vumo {

/// The base of the modal dialogs. A dialog is built hidden and stopped, and its owner steps it once a frame.
class Base_pop : public GameClip {
public:
    /// Where a closed dialog is parked.
    static constexpr double CLOSED_X = 3000;

    explicit Base_pop(ClipSource source);

    /// True while the dialog is open.
    bool startFlg = false;

    void to_start();
    void to_stop();
    /// Fades the backdrop in step with the frames of the clip that drives it.
    virtual void play_loop();
    virtual void _remove();

protected:
    /// The backdrop's present alpha is the one that it has when `target` is on its last frame.
    void setSynchroBgAlpha(DisplayObject& backdrop, Clip& target);

private:
    double bgAlpha = 0;
    Weak<DisplayObject> bgMC;
    Weak<Clip> synchroMC;
};

} // namespace vumo

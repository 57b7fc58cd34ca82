#pragma once

#include "frame/Base_pop.h"

namespace vumo {

/// The advertising car drives off.
class SendenStart_pop : public Base_pop {
public:
    explicit SendenStart_pop(ClipSource source) : Base_pop(source) {}

    void _start();
    void play_loop() override;
    void _remove() override;

private:
    Clip& _dialog = child("_dialog");
};

} // namespace vumo

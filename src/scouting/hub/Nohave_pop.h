#pragma once

#include "frame/Base_pop.h"

namespace vumo {

/// Tells a player who would open the club without a single woman to go scouting first.
class Nohave_pop : public Base_pop {
public:
    explicit Nohave_pop(ClipSource source);

    void _start();
    void play_loop() override;

private:
    enum class Step { Opening = 1, Waiting, Closing };

    Clip& _dialog = child("_dialog");
    Step _step = Step::Opening;
};

} // namespace vumo

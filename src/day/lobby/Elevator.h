#pragma once

#include "runtime/display/Clip.h"

#include <array>

namespace vumo {

/// The lobby's lift: doors that move one frame a step and close by themselves, and four floor lamps.
class Elevator : public Clip {
public:
    explicit Elevator(ClipSource source);

    void toOpen() { myStatus = Doors::Opening; }
    void toClose() { myStatus = Doors::Closing; }
    bool isOpen() const { return myStatus == Doors::Open; }
    /// Blinks a lamp, 1 to 4, three times.
    void playLight(int lamp);
    void play_loop(bool quick);

private:
    enum class Doors { Shut = 0, Opening = 1, Closing = 2, Open = 3 };
    static constexpr int AUTO_CLOSE_TIME = 120;
    static constexpr int BLINK_STEPS = 20;
    static constexpr int BLINK_CHANGES = 6;

    void moveDoors();
    void closeWhenIdle();
    void updateLamps();

    std::array<Clip*, 4> lamps{&child("_lights.light1"), &child("_lights.light2"), &child("_lights.light3"),
                               &child("_lights.light4")};
    Doors myStatus = Doors::Shut;
    int auto_close_cnt = 0;
    const Clip* blinking = nullptr;
    int light_cnt = 0;
    int light_pakapaka_itr = 0;
};

} // namespace vumo

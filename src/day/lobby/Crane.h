#pragma once

#include "runtime/display/Clip.h"

namespace vumo {

class Customer;
class SoundMaster;

/// The crane that picks a refused man off the floor and drops him into the dust box.
class Crane {
public:
    /// `onDropped` hears when the man is gone.
    Crane(Clip& layout, SoundMaster& sounds, std::function<void()> onDropped);

    void toPickThrow(Customer& man);
    void pickthrow_loop(bool quick);

private:
    enum class State { Idle = 0, Down, Grip, Up, Across, Release, Drop, Back, Done };

    void lower(int moves);
    void grip();
    void lift(int moves);
    void carry(int moves);
    void release();
    void drop(int moves);
    void withdraw(int moves);
    void finish();
    void hangLoad();

    Clip& scene;
    SoundMaster& soundMaster;
    std::function<void()> reportDropped;
    Clip& arms = scene.child("arms");
    Clip& dustbox = scene.child("dustbox");
    Clip& dustbox_ura = scene.child("dustbox_ura");
    Clip& leverMC = scene.child("leverMC");
    Clip& shuMC = scene.child("shuMC");
    Clip& goal_kanban = scene.child("wallMC.goal_kanban");
    State pickThrowFlg = State::Idle;
    Customer* pickThrowUser = nullptr;
};

} // namespace vumo

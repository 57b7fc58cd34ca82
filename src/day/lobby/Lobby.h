#pragma once

#include "data/ScheduleData.h"
#include "day/lobby/Crane.h"

#include <optional>

namespace vumo {

class Elevator;
class GameScene;

/// The club's floor: it brings the men, one at a time, from the elevator to the counter, and sends them off to their
/// dates or to the crane.
class Lobby {
public:
    explicit Lobby(GameScene& day);

    Elevator& elevator;
    /// Inside the elevator, in front of it, and at the counter.
    const DisplayObject& inEV_pt;
    const DisplayObject& frEV_pt;
    const DisplayObject& front_pt;

    /// The next man arrives: at once, or when this has been called on 25 steps with the floor empty.
    void customer_start();
    void countTowardNextMan();
    void stepCustomer(bool quick);
    void pickthrow_loop(bool quick) { crane.pickthrow_loop(quick); }
    void sort_loop();

    /// The man has reached the counter, and is back in the elevator.
    void toShoukai();
    void notifyKaetta();
    /// The two ends of an introduction.
    void sendOnDate(const WomanDataMasta& woman, int plan);
    void toPickThrow();
    bool isIntroducedManOnHisWay() const { return introduced.has_value(); }

private:
    struct Introduction {
        const WomanDataMasta* woman;
        int plan;
    };

    static constexpr int CUSTOMER_WAIT = 25;
    static constexpr int sort_span = 2;

    const ManDataMasta& drawNextMan();
    void sendBack();
    void sortByDepth();

    GameScene& scene;
    DisplayObject& wallMC;
    std::shared_ptr<Customer> customer;
    Crane crane;
    /// The men who have yet to come before anyone comes again.
    std::vector<int> kaihouCustomersAry;
    std::optional<Introduction> introduced;
    bool customerExists = false;
    bool customerWalks = false;
    int wait_cnt = 0;
    int sort_cnt = 0;
};

} // namespace vumo

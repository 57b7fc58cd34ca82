/*
 * Reads the state of one area's car from the saved data and the area's level table at the moment
 * of asking, so that no answer is stored here and a new scout level or balance counts at once. A
 * car is out exactly while its saved time stamp is not 0, and sending it sets that stamp. The text
 * part then shows one view of the same car: the planned trip, the time left or the top level.
 */
#include "scouting/car/AreaCar.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "runtime/Stage.h"
#include "runtime/ports/Clock.h"

namespace vumo {

using MyUtil::Han2Zen;

AreaCar::AreaCar(int areaNo)
    : savedata(*Main::getInstance().savedata), levels(Main::getInstance().pro->getStageMasta(areaNo)), area(areaNo) {}

bool AreaCar::isOpened() const {
    return area <= savedata.getSendenCarKaihouLimit();
}

bool AreaCar::isOut() const {
    return savedata.getSendenCarTimeStamp(area) != 0;
}

bool AreaCar::isRetired() const {
    return savedata.getScoutLv(area) >= levels.getMaxLv();
}

bool AreaCar::isAffordable() const {
    return price() <= savedata.money();
}

int AreaCar::price() const {
    return levels.getSendenCarCost(savedata.getScoutLv(area));
}

int AreaCar::experience() const {
    return levels.getSendenCarExp(savedata.getScoutLv(area));
}

int AreaCar::tripSeconds() const {
    return levels.getHouchiTime(savedata.getScoutLv(area));
}

std::int64_t AreaCar::secondsLeft() const {
    return savedata.getSendenCarNokoriSec(area);
}

// Checks nothing itself, so the caller has to make sure first that the car may go; SendenCarMenu
// does so by calling it only for Car::Ready. The save comes last so that it holds both the payment
// and the stamp.
void AreaCar::send(std::string_view saveLabel) const {
    savedata.addMoney(-price());
    savedata.setSendenCarTimeStamp(area, static_cast<double>(stage().ports.clock.nowMs()));
    savedata._save(saveLabel);
}

void CarTripText::show(Shown text, const AreaCar& car) {
    panel.child<TextField>("yotei_txt").visible = text == Shown::PlannedTrip;
    panel.child<TextField>("time_txt").visible = text == Shown::TimeLeft;
    panel.child<TextField>("maxx_txt").visible = text == Shown::TopLevel;

    const auto time = MyUtil::secToArray(text == Shown::TimeLeft ? car.secondsLeft() : car.tripSeconds());
    const std::string hours = Han2Zen(time[0]), minutes = Han2Zen(time[1]), seconds = Han2Zen(time[2]);
    // The two templates have different placeholders, so each needs its own list. The other two
    // cases fill in nothing, since both fields are hidden then.
    if (text == Shown::PlannedTrip)
        yoteiRp.replace({{"GG", hours}, {"RR", minutes}, {"BB", seconds}, {"SSS", Han2Zen(car.experience())}});
    else if (text == Shown::TimeLeft)
        nokoriRp.replace({{"HH", hours}, {"MM", minutes}, {"SS", seconds}, {"PPP", Han2Zen(car.experience())}});
}

} // namespace vumo

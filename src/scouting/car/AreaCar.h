#pragma once

#include "frame/TextReplace.h"
#include "runtime/display/Clip.h"

namespace vumo {

class Savedata;
class ScoutStageMasta;

/// An area's advertising car, at the scout level that the area has now.
class AreaCar {
public:
    explicit AreaCar(int areaNo);

    bool isOpened() const;
    bool isOut() const;
    /// At the top level there is nothing left to advertise for.
    bool isRetired() const;
    bool isAffordable() const;
    int price() const;
    int experience() const;
    int tripSeconds() const;
    std::int64_t secondsLeft() const;

    /// Pays for the trip, notes the time and saves.
    void send(std::string_view saveLabel) const;

private:
    Savedata& savedata;
    const ScoutStageMasta& levels;
    int area;
};

/// The three texts of a car panel, of which at most one shows: `yotei_txt`, `time_txt` and `maxx_txt`.
class CarTripText {
public:
    enum class Shown { Nothing, PlannedTrip, TimeLeft, TopLevel };

    explicit CarTripText(Clip& holder) : panel(holder) {}

    void show(Shown text, const AreaCar& car);

private:
    Clip& panel;
    TextReplace yoteiRp{panel.child<TextField>("yotei_txt")};
    TextReplace nokoriRp{panel.child<TextField>("time_txt")};
};

} // namespace vumo

/*
 * Keeps who meets whom, when, where and under which photo plan, with no way to change a single
 * value after booking.
 */
#pragma once

namespace vumo {

class ManDataMasta;
class WomanDataMasta;

/// A booked date.
class ScheduleData {
public:
    ScheduleData(const ManDataMasta& actor, const WomanDataMasta& actress, int hour, int minute, int spot, int plan)
        : man(&actor), woman(&actress), locationNo(spot), startHour(hour), startMinute(minute), planNo(plan) {}

    const ManDataMasta& getActorData() const { return *man; }
    const WomanDataMasta& getActressData() const { return *woman; }
    int getStartHour() const { return startHour; }
    int getStartMinute() const { return startMinute; }
    int getLocationNo() const { return locationNo; }
    int getPlanNo() const { return planNo; }

private:
    // Not owned, so both records must outlive the booking. Pointers, unlike references, keep a
    // booking assignable, which containers may need when they erase one.
    const ManDataMasta* man;
    const WomanDataMasta* woman;
    int locationNo, startHour, startMinute, planNo;
};

} // namespace vumo

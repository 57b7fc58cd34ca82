#pragma once

#include "data/ResultData.h"
#include "data/ScheduleData.h"
#include "runtime/display/Clip.h"

#include <optional>

namespace vumo {

class Claim_pop;
class GameScene;
class LiveMC;
class Main;
class StressGauge;

/// Hosts a date: slides the live broadcast into view, passes on the yells, rings the phone, and turns the outcome into
/// money or stress.
class DatePanel {
public:
    DatePanel(GameScene& day, Claim_pop& complaint);

    void addEvents();
    void _remove();

    void call_Jikkyo(const ScheduleData& date);
    /// From the start of a date until its outcome is known.
    bool isShowingDate() const { return viewScheduleData.has_value(); }
    bool isLiveRunning() const;
    /// Dates finished today.
    int live_cnt = 0;

    /// The panel's places in the day's step. The first tells whether it has just opened the complaint.
    bool handOverComplaint();
    void jikkyo_loop();
    void toYell();
    void stepPhoneIcon();

    /// Called by the live broadcast: the phone rings, it has rung in vain, the date is over.
    void call_telephone();
    void hangUp() { callingFlg = Phone::Silent; }
    void notifyEndJikkyo(int percent, ResultData::Code code);

    Clip& tel_icon;

private:
    enum class Panel { Away = 0, SlidingDown = 1, Arrived = 2, Live = 3, SlidingUp = 4, CleanUp = 5, Outcome = 98 };
    enum class Phone { Silent = 0, Ringing = 1, Tapped = 2, Complaining = 3 };

    void slide();
    void stepLive();
    void watchOutcome();
    void _yell_btn(Point finger);
    /// Whether the phone was answered: it answers only while it rings.
    bool _tapTelephone();
    void raiseStress(const WomanDataMasta& woman, int plan);
    void pay(double reward, bool doubled);
    void playOutcome(Clip& clip);

    GameScene& scene;
    Main& main;
    Claim_pop& claim_pop;
    Clip& tops;
    LiveMC& liveMC;
    Clip& getsMC = tops.child("getsMC");
    Clip& sp_getsMC = tops.child("sp_getsMC");
    Clip& fumanMC = tops.child("fumanMC");
    StressGauge& gaugeMC;
    Clip& yell_btn;
    Clip& shuMC;
    std::vector<std::shared_ptr<Clip>> hearts;
    double header_start_pos;

    std::optional<ScheduleData> viewScheduleData;
    Panel jikkyoFlg = Panel::Away;
    Phone callingFlg = Phone::Silent;
    Clip* outcome = nullptr;
    bool yellFlg = false;
    std::size_t yell_itr = 0;
};

} // namespace vumo

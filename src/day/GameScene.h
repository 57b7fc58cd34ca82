#pragma once

#include "data/ResultData.h"
#include "data/ScheduleData.h"
#include "day/DayClock.h"
#include "frame/IFScene.h"
#include "frame/TutorialOverlay.h"

namespace vumo {

class Claim_pop;
class DatePanel;
class HeaderMC;
class Lobby;
class Result_pop;
class Shoukai_pop;

/// One business day. The scene keeps the clock, the bookings and the order of things; the lobby, the date panel and the
/// pop-ups do the work. Nothing of the day is saved before its result is closed.
class GameScene : public IFScene, public TutorialObserver {
public:
    /// So many dates meet the day's quota, and so many are the most that a day allows.
    static constexpr int DAY_OF_NORMA = 3;
    static constexpr int DAY_OF_SHOKAI_MAX = 5;

    GameScene();
    ~GameScene() override;

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;

    DayClock clock;
    bool isQuickMode = false;
    /// Introductions made today.
    int nowNorma = 0;
    HeaderMC& _header;

    void callTutorial(int labelNo, int offset = 0, int delay = 0);
    bool hasPlayedTutorial() const { return tutorial_pop != nullptr; }
    TutorialPage tutorialPage(int frame) override;

    /// From the lobby. A man is turned away unseen, and this gives false, once the day's limit is reached.
    void expectCustomer(const ManDataMasta& man);
    bool beginIntroduction(const ManDataMasta& man);
    void bookDate(const ManDataMasta& man, const WomanDataMasta& woman, int plan);
    /// From the introduction pop-up.
    void shokaiEnd(int womanNo, int plan);
    void toPickThrow();
    /// From the date panel, and from the result pop-up.
    void recordResult(const ResultData& result);
    void notifyCloseResult();

private:
    enum class Closing { Open = 0, ClipPlaying = 1, ResultShown = 2 };
    static constexpr int BOOKING_DELAY_MINUTES = 15;

    void comeAlive(std::string_view music);
    bool stepDialogs();
    bool stepFloor();
    bool isBetweenDates() const;
    bool hasFinishedDates(int count) const;
    void schedule_check_loop();
    void skip_btn_synchro_loop();
    void _skip_btn();
    void closeIfOver();
    void toResult();
    void ad_wide_start();
    void ad_wide_stop();

    Clip& openMC = child("openMC");
    Clip& closeMC = child("closeMC");
    Clip& compMC = child("compMC");
    Clip& maxxMC = child("maxxMC");
    Clip& skip_btn = child("skip_btn");
    DisplayObject& jisha_btn = child<DisplayObject>("wallMC.jisha_btn");
    DisplayObject& native_icon = child<DisplayObject>("native_icon");
    Shoukai_pop& shoukai_pop;
    Claim_pop& claim_pop;
    Result_pop& result_pop;
    std::unique_ptr<Lobby> lobby;
    std::unique_ptr<DatePanel> datePanel;
    TutorialOverlay* tutorial_pop = nullptr;

    std::vector<ScheduleData> todaySchedule;
    Closing playCloseFlg = Closing::Open;
    bool compMcFlg = false;
    /// What the skip button's update saw last.
    int memento_norma_num = 0;
    std::optional<bool> memento_skipFlg;
    bool adWideStartFlg = false;
};

} // namespace vumo

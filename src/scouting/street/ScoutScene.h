#pragma once

#include "frame/IFScene.h"
#include "frame/TextReplace.h"
#include "frame/TutorialOverlay.h"
#include "scouting/street/CoinMachine.h"
#include "scouting/street/Crowd.h"
#include "scouting/street/ShuManager.h"

namespace vumo {

class Get_pop;
class HeaderMC;
class LevelPanel;
class Levelup_pop;
class Scout_pop;
class SendenCarMenu;
class Sendencar_back_pop;
class TissueMenu;

/// The street of the current area, where the player hands out tissues, wins women for the club and raises the area's
/// scout level.
class ScoutScene : public IFScene, public TutorialObserver, private ScoutWalker::User {
public:
    ScoutScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;
    TutorialPage tutorialPage(int frame) override;

private:
    enum TutorialLabel { NO_TUTORIAL = 0, STREET_TUTORIAL = 3, FIRST_WOMAN_TUTORIAL = 4, GO_HOME_TUTORIAL = 6 };

    static constexpr int SPAWN_SPAN = 151;
    static constexpr int SORT_SPAN = 3;
    static constexpr int NOTICE_SPAN = 25;
    static constexpr int get_pop_delay_time = 20;
    static constexpr int EXP_MC_NUM = 3;
    static constexpr double TALK_OVERLAP = 15;

    void addEvents();
    void playMusic();
    void callTutorial(int label, int offset = 0);
    void callTutorialIfDue(TutorialLabel label);

    // Each of these steps answers whether it holds the rest of the frame up.
    bool arrive_loop();
    bool notices_loop();
    bool leaveIfAsked();
    bool dialogs_loop();
    bool cardQueue_loop();

    void walkers_loop();
    void sortByDepth();
    void start_walker() { crowd.start_walker(tutorialPlayFlg != NO_TUTORIAL); }
    void walkEnd(ScoutWalker& walker) override { crowd.remove(walker); }

    void lookForPartner();
    void stepBeside(ScoutWalker& walker);
    void notifyTalkEnd(ScoutWalker& walker) override;
    void endScoutingTalk();
    void welcome(int womanIndex);

    void _reloadAll();
    void levelMC_reload();
    void carBtn_reload();
    bool autoViewPopCheck();
    void checkExistNoHave();

    void ad_native_start();
    void ad_native_stop();

    const int loadStageNo;
    HeaderMC& _header;
    LevelPanel& levelMC;
    Scout_pop& scout_pop;
    Get_pop& get_pop;
    Levelup_pop& levelup_pop;
    Sendencar_back_pop& sendencar_back_pop;
    SendenCarMenu& sendencarMenu;
    TissueMenu& tissue_menu;
    Clip& shuMC = child("shuMC");
    Clip& open_btn = child("open_btn");
    Clip& car_btn = child("car_btn");
    Clip& nokoriMC = child("nokoriMC");
    Clip& noneMC = child("noneMC");
    Clip& arriveMC = child("arriveMC");
    Clip& nativeMC = child("nativeMC");
    TextReplace nokoriRp{nokoriMC.child<TextField>("time_txt")};

    ShuManager shuManager{shuMC};
    const Point home = shuMC.position();
    Crowd crowd{*this, *this, loadStageNo};
    CoinMachine coinMachine{*this, _header};
    PopupPool expAry{*this, "ExpMC", "exp_txt", EXP_MC_NUM};
    Weak<ScoutWalker> shuTalkAite;
    Weak<TutorialOverlay> tutorial_pop;

    bool toStandbyFlg = false;
    bool pushTissueBtnFlg = false;
    /// True when the last step was held up; most buttons then refuse.
    bool busyFlg = false;
    /// True once the tutorial has told the player to go back to the office, the only button that still works.
    bool seigenFlg = false;
    /// The last topic shown after the start of this visit. From then on women come first, and the wide ad stays away.
    int tutorialPlayFlg = NO_TUTORIAL;
    bool native_startFlg = false;

    /// The women who wait for their card; the first has waited for `get_delay_cnt` frames.
    std::deque<int> get_womanIndexArrays;
    int get_delay_cnt = 0;
    int auto_call_cnt = 0;
    int sort_cnt = 0;
    int update_cnt = 0;
};

} // namespace vumo

#pragma once

#include "data/SaveState.h"

#include <cstdint>
#include <string_view>

namespace vumo {

class Main;
class ManDataMasta;
class Pro;
class WomanDataMasta;

/// The player's game: its values, and the formulas and checks that rest on them. A change lives in memory until the
/// next _save. Women are named by their table index; numbers of areas, women and packs are clamped.
class Savedata {
public:
    /// What every tutorial flag reads once the tutorial is over.
    static constexpr int TUTORIAL_FINISHED = 99;

    explicit Savedata(Main& application);

    void _load();
    /// Commits all but the tutorial's flags. The label only tells the reader of the code what has happened.
    void _save(std::string_view label);
    void tutorial_save();

    double money() const { return state.money; }
    void setMoney(double yen);
    void addMoney(double yen) { setMoney(money() + yen); }
    int days() const { return state.days; }
    void setDays(int day);
    int debt_step() const { return state.debt_step; }
    void setDebtStep(int step) { state.debt_step = std::max(step, 0); }
    int chimeidoLv() const { return state.chimeidoLv; }
    void setChimeidoLv(int level);
    int nowStageNo() const { return state.nowStageNo; }
    void setNowStageNo(int area);

    // Dates. A photo plan is 1 (as she is), 2 (retouched) or 3 (someone else).
    int getMatchingPercent(const ManDataMasta& man, const WomanDataMasta& woman, int plan) const;
    double getCalcReward(const ManDataMasta& man, int plan) const;
    double getCalcKakouCost(const ManDataMasta& man, int plan) const;
    void setIkasamaTS(double unixMs) { state.ikasamaTS = unixMs; }
    std::int64_t getIkasamaRecastSec() const;

    // Women.
    bool getGirlKaihouFlg(int girl) const { return state.girls.clamped(girl).held != 0; }
    void setGirlKaihouFlg(int girl, bool held);
    bool isHadGirls(int girl) const { return state.girls.clamped(girl).everHeld != 0; }
    int getUseCount(int girl) const { return state.girls.has(girl) ? state.girls[girl].useCount : 0; }
    void setUseCount(int girl, int count);
    int getStressPt(int girl) const { return state.girls.clamped(girl).stress; }
    void setStressPt(int girl, int points) { state.girls.clamped(girl).stress = std::max(points, 0); }
    bool checkHaveGirl() const { return getGirlKaihouSUM() > 0; }
    int getGirlKaihouSUM() const;
    int getCalcAreaHaveGirlNum(int area) const;
    /// How many of an area's women can be met at its scout level, held or not.
    int getCalcAreaArriveGirlNum(int area) const;

    // Areas and their advertising cars.
    int getScoutLv(int area) const { return state.areas.clamped(area).scoutLv; }
    /// Reaching the top level calls the area's car back.
    void setScoutLv(int area, int level);
    int getScoutExp(int area) const { return state.areas.clamped(area).scoutExp; }
    void setScoutExp(int area, int experience) { state.areas.clamped(area).scoutExp = experience; }
    double getSendenCarTimeStamp(int area) const { return state.areas.clamped(area).carTimeStamp; }
    /// 0 says that no car is out.
    void setSendenCarTimeStamp(int area, double unixMs);
    int getSendenCarStartLv(int area) const { return state.areas.clamped(area).carStartLv; }
    /// Only for an area whose car is out.
    std::int64_t getSendenCarNokoriSec(int area) const;
    std::int64_t getPushSendenCarReturnMAXTIME() const;
    int getAreaKaihouLimit() const { return state.areaKaihouLv; }
    void setAreaKaihouLimitLog(int area);
    int getSendenCarKaihouLimit() const { return state.sendenCarKaihouLv; }
    void setSendenCarKaihouLimitLog(int area);

    // Each check gives the first area or woman that has news, or 0.
    int newMapKaihouCheck() const;
    int sendenCarKaihouCheck() const;
    int sendenCarReturnCheck() const;
    int scoutLvupCheck() const;
    int girlStressMaxCheck() const;

    // Tissues and the scratch card.
    int selectTissueNo() const { return state.selectTissueNo; }
    void setSelectTissueNo(int pack);
    bool getTissueKaihou(int pack) const;
    void setTissueKaihou(int pack, bool bought);
    int getScratchCount() const { return state.scratchCnt; }
    void setScratchCount(int count) { state.scratchCnt = std::max(count, 0); }
    int getScratchMustCount() const { return state.scratchMustCnt; }
    void setScratchMustCount(int count) { state.scratchMustCnt = std::clamp(count, 1, 10); }

    // The tutorial and the review prompt.
    int getTutorialFlg(int label) const;
    void setTutorialFlg(int label, int value);
    bool getTutorialFinishFlg() const { return tutorialFinishFlg; }
    void toTutorialFinish();
    bool willReviewYudo() const;
    void yudoEnd();

    // The movies, and the date on the contract that they show.
    bool isOpenningPlayed() const { return state.opPlayFlg != 0; }
    bool isEndingPlayed() const { return state.edPlayFlg != 0; }
    void toOpenningPlayed() { state.opPlayFlg = 1; }
    void toEndingPlayed() { state.edPlayFlg = 1; }
    bool checkToGameCleared() const;
    int getKeiyakuYear() const { return state.op_year; }
    int getKeiyakuMonth() const { return state.op_month; }
    int getKeiyakuDay() const { return state.op_day; }
    void setKeiyakuYear(int year) { state.op_year = year; }
    void setKeiyakuMonth(int month) { state.op_month = month; }
    void setKeiyakuDay(int day) { state.op_day = day; }

private:
    void repair();
    bool isTutorialLabel(int label) const { return label >= 0 && label < std::ssize(state.tutorialFlgs); }

    Main& main;
    const Pro& pro;
    SaveState state;
    bool tutorialFinishFlg = false;
};

} // namespace vumo

/*
 * Guards the saved game: values from the store are repaired on loading, and setters keep many of
 * them within range afterwards. Rewards, match percentages and waiting times are worked out on
 * request from this state, the master tables and the clock. The check functions report news as a
 * number, with 0 for none, and change nothing. Writing to the store and flushing it to disk are
 * separate steps, so a change lasts only once a save has flushed it.
 */
#include "data/Savedata.h"

#include "data/Pro.h"
#include "frame/BigAds.h"
#include "frame/Main.h"
#include "runtime/Numbers.h"
#include "runtime/Stage.h"
#include "runtime/ports/Clock.h"
#include "runtime/ports/Store.h"

#include <cmath>
#include <stdexcept>

namespace vumo {

namespace {

constexpr int LAST_DAY = 999;

int clampArea(int area) {
    return std::clamp(area, 1, Pro::STAGE_NUMS);
}

int clampPack(int pack) {
    return std::clamp(pack, 1, Pro::TISSUE_NUMS);
}

double nowMs() {
    return static_cast<double>(stage().ports.clock.nowMs());
}

/// What is left of a wait. With the clock set back it is more than the whole.
std::int64_t secondsLeft(int waitSeconds, double sinceMs) {
    // Elapsed time is rounded down, so the rest is rounded up: 1.5 seconds into a wait of 900, 899
    // are left. The outer max keeps a wait that is long over at 0.
    return std::max<std::int64_t>(0, toWhole<std::int64_t>(waitSeconds - std::floor((nowMs() - sinceMs) / 1000)));
}

int firstOf(int count, const auto& hasNews) {
    // The lowest number wins, so further news shows only once the first has been dealt with.
    // Numbers start at 1, which leaves 0 free for none.
    for (int number = 1; number <= count; ++number)
        if (hasNews(number))
            return number;
    return 0;
}

} // namespace

Savedata::Savedata(Main& application) : main(application), pro(*application.pro) {
    // Must come before loading: a new game then starts with the full wait, while a stored time
    // replaces this one.
    state.ikasamaTS = nowMs();
    _load();
    // The defaults of a new game reach the disk with the next flush.
    state.writeTo(main.so);
    state.writeTutorialTo(main.so);
    if (main.so.get("rev_yudoFlg").isMissing())
        main.so.set("rev_yudoFlg", 0.0);
}

void Savedata::_load() {
    state.readFrom(main.so);
    // Once finished, the tutorial stays finished in this object, even if the store is loaded again
    // without the mark.
    tutorialFinishFlg = tutorialFinishFlg || toWhole(main.so.number("op")) == 1;
    repair();
}

void Savedata::repair() {
    // Passing each value through its own setter applies the same limits as during play.
    setMoney(state.money);
    setDays(state.days);
    setChimeidoLv(state.chimeidoLv);
    setNowStageNo(state.nowStageNo);
    setSelectTissueNo(state.selectTissueNo);
    // The first area is open from the start; a car opens only with a repayment, so none may be open.
    state.areaKaihouLv = clampArea(state.areaKaihouLv);
    state.sendenCarKaihouLv = std::clamp(state.sendenCarKaihouLv, 0, Pro::STAGE_NUMS);
    for (SaveState::Area& area : state.areas) {
        area.scoutLv = std::clamp(area.scoutLv, 1, ScoutStageMasta::MAX_LV);
        // The start level decides the length of the wait, so a car that is out needs a valid one.
        // Without a car it may stay 0.
        if (area.carTimeStamp != 0)
            area.carStartLv = std::clamp(area.carStartLv, 1, ScoutStageMasta::MAX_LV);
    }
}

void Savedata::_save(std::string_view) {
    // This mark is not among the keys of SaveState, so it is written here. The tutorial flags are
    // left to tutorial_save.
    if (tutorialFinishFlg)
        main.so.set("op", 1.0);
    state.writeTo(main.so);
    main.so.flush();
}

void Savedata::tutorial_save() {
    state.writeTutorialTo(main.so);
    main.so.flush();
}

void Savedata::setMoney(double yen) {
    // NaN is tested first because clamp would let it through. Other amounts lose their fraction
    // after clamping: -50 becomes 0 and 1234.9 becomes 1234.
    state.money = std::isnan(yen) ? 0 : std::floor(std::clamp(yen, 0.0, Main::MONEY_INFINITY));
}

void Savedata::setDays(int day) {
    state.days = std::clamp(day, 1, LAST_DAY);
}

void Savedata::setChimeidoLv(int level) {
    state.chimeidoLv = std::clamp(level, 1, pro.getChimeidoMasta().getMaxLv());
}

void Savedata::setNowStageNo(int area) {
    state.nowStageNo = clampArea(area);
}

int Savedata::getMatchingPercent(const ManDataMasta& man, const WomanDataMasta& woman, int plan) const {
    // The higher her rank, the less a false photo costs.
    constexpr double RETOUCHED[] = {0.6, 0.63, 0.66, 0.7, 0.73};
    constexpr double SOMEONE_ELSE[] = {0.4, 0.43, 0.46, 0.5, 0.53};
    // Ranks start at 1 and the factor tables have five entries, so plans 2 and 3 need a rank from
    // 1 to 5.
    const int rank = woman.getRank() - 1;
    const double factor = plan == 2 ? RETOUCHED[rank] : plan == 3 ? SOMEONE_ELSE[rank] : 1;
    // The limit comes after the factor. With all five wishes met the base is 120: plan 1 is cut to
    // 100, while plan 3 with rank 1 gives 120 * 0.4 = 48.
    return std::clamp(toWhole(Pro::getMatchingBasePercent(man, woman) * factor), 1, 100);
}

double Savedata::getCalcReward(const ManDataMasta& man, int plan) const {
    const double fame = pro.getChimeidoMasta().getBairitsu(chimeidoLv());
    // The plan number is itself a multiplier, so plan 3 pays three times plan 1 before rounding.
    // The result is rounded down to full hundreds: 12,345 becomes 12,300.
    return std::floor(man.getReward() * fame * plan * main.dayBairitsu * Main::GameBairitsu / 100) * 100;
}

double Savedata::getCalcKakouCost(const ManDataMasta& man, int plan) const {
    const double share = plan == 2 ? 0.2 : plan == 3 ? 0.4 : 0;
    // The share is taken from the reward of plan 1, whatever the plan. If that is 10,000, plan 2
    // costs 2,000, plan 3 costs 4,000 and plan 1 nothing.
    return std::floor(share * getCalcReward(man, 1));
}

std::int64_t Savedata::getIkasamaRecastSec() const {
    return secondsLeft(Pro::IKASAMA_RECAST_SEC, state.ikasamaTS);
}

void Savedata::setGirlKaihouFlg(int girl, bool held) {
    SaveState::Girl& entry = state.girls.clamped(girl);
    entry.held = held;
    // Set but not cleared here, so it still tells that she was held once she is gone.
    if (held)
        entry.everHeld = 1;
}

void Savedata::setUseCount(int girl, int count) {
    // A number out of range is ignored, whereas setGirlKaihouFlg clamps it to the nearest woman.
    if (state.girls.has(girl))
        state.girls[girl].useCount = count;
}

int Savedata::getGirlKaihouSUM() const {
    return static_cast<int>(std::ranges::count_if(state.girls, [](const auto& girl) { return girl.held != 0; }));
}

int Savedata::getCalcAreaHaveGirlNum(int area) const {
    const auto isHeld = [this](const WomanDataMasta* woman) { return getGirlKaihouFlg(woman->getIndex()); };
    return static_cast<int>(std::ranges::count_if(pro.getWomanAreaList(area), isHeld));
}

int Savedata::getCalcAreaArriveGirlNum(int area) const {
    // Each scout level brings one more woman from the area's list, so level 3 gives 3, but never
    // more than the list holds.
    return std::min(getScoutLv(area), pro.getWomanAreaList(area).size());
}

void Savedata::setScoutLv(int area, int level) {
    // Thrown before anything is changed. A level that is too high is merely limited below.
    if (level < 1)
        throw std::out_of_range("レベルが1より下に指定されている");
    // At the highest level there is nothing left to scout for, so a car that is out is called
    // back.
    if (level >= ScoutStageMasta::MAX_LV)
        setSendenCarTimeStamp(area, 0);
    state.areas.clamped(area).scoutLv = std::min(level, ScoutStageMasta::MAX_LV);
}

void Savedata::setSendenCarTimeStamp(int area, double unixMs) {
    SaveState::Area& entry = state.areas.clamped(area);
    entry.carTimeStamp = unixMs > 0 ? unixMs : 0;
    // The level is recorded at departure, so the car's wait stays the same if the scout level
    // rises meanwhile.
    entry.carStartLv = unixMs > 0 ? entry.scoutLv : 0;
}

std::int64_t Savedata::getSendenCarNokoriSec(int area) const {
    // With no car out the time stamp is 0, which also makes the rest 0. Callers that need a
    // returned car must therefore test the time stamp as well.
    return secondsLeft(pro.getStageMasta(area).getHouchiTime(getSendenCarStartLv(area)), getSendenCarTimeStamp(area));
}

std::int64_t Savedata::getPushSendenCarReturnMAXTIME() const {
    // Stays 0 when no car is out.
    std::int64_t longest = 0;
    for (int area = 1; area <= Pro::STAGE_NUMS; ++area)
        if (getSendenCarTimeStamp(area) != 0)
            longest = std::max(longest, getSendenCarNokoriSec(area));
    return longest;
}

void Savedata::setAreaKaihouLimitLog(int area) {
    // The mark only rises, so a lower area does not close those already open.
    state.areaKaihouLv = std::max(state.areaKaihouLv, clampArea(area));
}

void Savedata::setSendenCarKaihouLimitLog(int area) {
    state.sendenCarKaihouLv = clampArea(area);
}

int Savedata::newMapKaihouCheck() const {
    const int open = pro.debtMasta.getAreaKaihouLv(debt_step());
    // Gives the highest area of the step, not the next one: with 2 recorded and 4 open it returns
    // 4. It keeps doing so until setAreaKaihouLimitLog records that area.
    return getAreaKaihouLimit() < open ? open : 0;
}

int Savedata::sendenCarKaihouCheck() const {
    const int open = pro.debtMasta.getSendenCarKaihouLv(debt_step());
    return getSendenCarKaihouLimit() < open ? open : 0;
}

int Savedata::sendenCarReturnCheck() const {
    return firstOf(Pro::STAGE_NUMS,
                   [this](int area) { return getSendenCarTimeStamp(area) != 0 && getSendenCarNokoriSec(area) == 0; });
}

int Savedata::scoutLvupCheck() const {
    return firstOf(Pro::STAGE_NUMS, [this](int area) {
        const ScoutStageMasta& levels = pro.getStageMasta(area);
        // The level is compared first, so the experience for a further level is not looked up at
        // the highest one.
        return getScoutLv(area) < levels.getMaxLv() && getScoutExp(area) >= levels.getMustExp(getScoutLv(area));
    });
}

int Savedata::girlStressMaxCheck() const {
    return firstOf(Pro::WOMAN_TABLE_NUMS,
                   [this](int girl) { return getStressPt(girl) >= pro.getWomanTableData(girl).getStressLimit(); });
}

void Savedata::setSelectTissueNo(int pack) {
    state.selectTissueNo = clampPack(pack);
}

bool Savedata::getTissueKaihou(int pack) const {
    // The clamp keeps the index from 1 to 10 in an array of 11, so slot 0 is not used. Pack 1 is
    // set in a new game.
    return state.tissueKaihouArray[clampPack(pack)] != 0;
}

void Savedata::setTissueKaihou(int pack, bool bought) {
    state.tissueKaihouArray[clampPack(pack)] = bought;
}

int Savedata::getTutorialFlg(int label) const {
    if (!isTutorialLabel(label))
        return 0;
    // After the end of the tutorial each valid label reads as finished, whatever its stored flag
    // says. The flags themselves are not rewritten.
    return tutorialFinishFlg ? TUTORIAL_FINISHED : state.tutorialFlgs[label];
}

void Savedata::setTutorialFlg(int label, int value) {
    if (isTutorialLabel(label))
        state.tutorialFlgs[label] = value;
}

void Savedata::toTutorialFinish() {
    tutorialFinishFlg = true;
    // Only put into the store here; it reaches the disk with the next flush.
    main.so.set("op", 1.0);
    main.bigAds->setInterstitialOn(true);
}

bool Savedata::willReviewYudo() const {
    // Both marks must be unset. yudoEnd sets the second, so the prompt does not come again after
    // it.
    return toWhole(main.so.number("review")) <= 0 && toWhole(main.so.number("rev_yudoFlg")) <= 0;
}

void Savedata::yudoEnd() {
    main.so.set("rev_yudoFlg", 1.0);
    main.so.flush();
}

bool Savedata::checkToGameCleared() const {
    // True from the last step on until the ending has been played.
    return !isEndingPlayed() && debt_step() >= pro.debtMasta.getMaxStep();
}

} // namespace vumo

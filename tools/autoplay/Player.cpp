#include "autoplay/Player.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/intro/Shoukai_pop.h"
#include "frame/Main.h"
#include "frame/TutorialOverlay.h"
#include "runtime/display/TextField.h"
#include "scouting/street/ScoutWalker.h"
#include "scouting/street/Scout_pop.h"

namespace vumo {

namespace {

constexpr int FRAMES_PER_TURN = 4;
constexpr int STREET_PATIENCE = 3 * 60 * 24;
constexpr int STUCK_AFTER = 60 * 60 * 24;
/// After so many days without a repayment the boss comes before fame.
constexpr int DAYS_OF_GRACE = 2;
constexpr Point MIDDLE{320, 480};

constexpr std::string_view DISMISSERS[] = {"close_btn", "no_btn", "ok_btn", "scout_btn"};

const std::string PHONE = "mySmartphone.menuBox.";
const std::string BOOK = "shoukai_pop.shoukai_interface._book.";

std::string planButton(int plan) {
    return "shoukai_pop.kakou_menu._dialog._in.underMenu.btn" + std::to_string(plan) + ".btnMC";
}

/// The map's areas bound every search: the store says only how many of them are open.
bool isOpen(const Savedata& books, int area) {
    return area <= books.getAreaKaihouLimit();
}

/// The experience that the area still needs for its next level is more than its car brings, so that none is lost.
bool carFits(const Savedata& books, int area) {
    const ScoutStageMasta& levels = Main::getInstance().pro->getStageMasta(area);
    const int level = books.getScoutLv(area);
    return levels.getMustExp(level) - books.getScoutExp(area) >= levels.getSendenCarExp(level);
}

/// An area has a level to gain that is not left to its car. Below the level under the top, tissues go on while the car
/// is away, and it brings its experience to the next level; just under the top, tissues that reached it first would
/// call the car back with nothing, so they stop where the car will finish.
bool needsTissues(const Savedata& books, int area) {
    const int level = books.getScoutLv(area);
    const bool isCarFinishing =
        books.getSendenCarTimeStamp(area) != 0 && level == ScoutStageMasta::MAX_LV - 1 && !carFits(books, area);
    return level < ScoutStageMasta::MAX_LV && !isCarFinishing;
}

} // namespace

void Player::playUntil(const std::function<bool()>& isDone) {
    int day = play.savedata().days();
    std::int64_t dayBegan = play.frames();
    while (!isDone()) {
        turn();
        if (std::exchange(day, play.savedata().days()) != play.savedata().days())
            dayBegan = play.frames();
        if (play.frames() - dayBegan > STUCK_AFTER)
            throw std::runtime_error("no progress in " + std::string(game().sceneName()) + " on day " +
                                     std::to_string(day) + ", at frame " + std::to_string(play.frames()));
    }
}

void Player::turn() {
    game().step(FRAMES_PER_TURN);
    const std::string_view scene = game().sceneName();
    keepAccounts(scene);
    if (scene != "ScoutScene")
        streetEntered = play.frames();
    else
        streetFrames += FRAMES_PER_TURN;
    if (dismiss(game().main()) || !game().sceneStarted() || followTutorial())
        return;

    if (scene == "TitleScene")
        tap("titleMC.start_btn._in");
    else if (scene == "MovieScene")
        game().tap(MIDDLE);
    else if (scene == "StandbyScene")
        actInHub();
    else if (scene == "MapScene")
        actOnMap();
    else if (scene == "ScoutScene")
        actInStreet();
    else if (scene == "HensaiScene")
        actInChat();
    else if (scene == "GameScene")
        actInDay();
    else
        tap(scene == "SendenScene" && nextErrand() == Errand::Advertise ? "_dialog.senden_btn" : "_header.back_btn");
}

/// Puts each change of money down to the screen on which it happened, and each car to the cars.
void Player::keepAccounts(std::string_view scene) {
    const Savedata& books = play.savedata();
    for (int area = 1; area <= Pro::STAGE_NUMS; ++area) {
        const bool isOut = books.getSendenCarTimeStamp(area) != 0;
        // A car comes home before its level can rise; one that is called back by the top level brings nothing.
        if (!isOut && carsOut[area] && books.getScoutLv(area) > carLevels[area])
            ++ledger.carsLost;
        carLevels[area] = books.getScoutLv(area);
        if (isOut && !std::exchange(carsOut[area], isOut)) {
            const double price =
                game().main().pro->getStageMasta(area).getSendenCarCost(books.getSendenCarStartLv(area));
            ++ledger.carsSent;
            ledger.cars += price;
            // The street's other spending is on tissues.
            ledger.tissues -= price;
        }
        carsOut[area] = isOut;
    }
    const double change = books.money() - lastMoney.value_or(books.money());
    lastMoney = books.money();
    if (scene == "GameScene")
        ledger.takings += change;
    else if (scene == "SendenScene")
        ledger.fame -= change;
    else if (scene == "HensaiScene")
        ledger.debt -= change;
    else if (change > 0)
        ledger.coins += change;
    else
        ledger.tissues -= change;
}

bool Player::tap(const DisplayObject* object) const {
    const std::optional<Point> at = object ? game().reach(*object) : std::nullopt;
    if (at)
        game().tap(*at);
    return at.has_value();
}

bool Player::isShown(const std::string& path) const {
    const DisplayObject* object = game().find(path);
    return object && object->isShown();
}

/// Closes whatever only wants to be closed: notices, cards, questions and ads.
bool Player::dismiss(const Container& holder) {
    for (const auto& child : holder.children()) {
        if (!child->visible || child->name == "kakou_menu" || child->name == "sendencarMenu")
            continue;
        if (std::ranges::count(DISMISSERS, child->name) > 0 && tap(child.get()))
            return true;
        if (const auto* inner = dynamic_cast<const Container*>(child.get()); inner && dismiss(*inner))
            return true;
    }
    return false;
}

bool Player::followTutorial() {
    const TutorialOverlay* overlay = game().main().tutorial_pop.get();
    if (!overlay || !overlay->startFlg)
        return false;
    if (!overlay->mouseEnabled)
        return tap(overlay->target_button.get());
    game().tap(MIDDLE);
    return true;
}

Player::Errand Player::nextErrand() const {
    const Savedata& books = play.savedata();
    const Pro& pro = *game().main().pro;
    const double due = pro.debtMasta.getPayValue(books.debt_step());
    const double fameCost = pro.getChimeidoMasta().getStepUpCost(books.chimeidoLv());
    const bool mayAdvertise = habits.fame && books.chimeidoLv() < pro.getChimeidoMasta().getMaxLv();
    const bool isOverdue = books.debt_step() == 1 || books.days() - lastRepaymentDay >= DAYS_OF_GRACE;
    const bool fameFirst = mayAdvertise && fameCost < 2 * due && !isOverdue;

    if (!books.checkHaveGirl())
        return Errand::Scout;
    if (books.checkToGameCleared() && !books.isEndingPlayed())
        return Errand::Repay;
    if (fameFirst && fameCost <= books.money())
        return Errand::Advertise;
    if (!fameFirst && due > 0 && due <= books.money())
        return Errand::Repay;
    return books.days() > 1 && lastScoutingDay < books.days() && areaToScout() != 0 ? Errand::Scout : Errand::OpenClub;
}

/// The newest area with a woman to win, or else the oldest with a level to gain; 0 when all is done.
int Player::areaToScout() const {
    const Savedata& books = play.savedata();
    for (int area = Pro::STAGE_NUMS; area >= 1; --area) {
        if (isOpen(books, area) && books.getCalcAreaHaveGirlNum(area) < books.getCalcAreaArriveGirlNum(area))
            return area;
    }
    for (int area = 1; area <= Pro::STAGE_NUMS; ++area) {
        if (isOpen(books, area) && needsTissues(books, area))
            return area;
    }
    return 0;
}

void Player::actInHub() {
    if (isShown("_scratch_pop"))
        return scratch();
    if (tap("vanish_pop.talkBox.tapArea"))
        return;
    switch (nextErrand()) {
    case Errand::Repay: tap(PHONE + "hensai_icon.in_icon"); break;
    case Errand::Advertise: tap(PHONE + "kokyaku_icon.in_icon"); break;
    case Errand::Scout: tap(PHONE + "scout_icon.in_icon"); break;
    case Errand::OpenClub: tap(PHONE + "start_btn"); break;
    }
}

void Player::scratch() {
    const Rect disc = game().get("_scratch_pop.sheetMC._in.scrMC" + std::to_string(play.roll(1, 3))).stageBounds();
    const auto somewhere = [&] {
        return Point{disc.x + disc.width * play.roll(0, 80) / 100, disc.y + disc.height * play.roll(0, 80) / 100};
    };
    const Point start = somewhere();
    game().down(start);
    for (int stroke = 0; stroke < 24; ++stroke) {
        game().move(somewhere());
        game().step();
    }
    game().up(start);
}

/// On the way to the street, the player first sends out every car that is worth it, from each area's dialog.
void Player::actOnMap() {
    int carArea = 0;
    for (int area = 1; area <= Pro::STAGE_NUMS && carArea == 0; ++area)
        carArea = isCarWorthSending(area) ? area : 0;
    const int goal = carArea != 0 ? carArea : std::max(areaToScout(), 1);
    const std::string dialog = "henkou_pop._dialog._in.";
    if (isShown("henkou_pop")) {
        const auto& name = dynamic_cast<const TextField&>(game().get(dialog + "area_txt"));
        const bool isGoal = name.text() == Pro::getAreaName(goal) + "地方";
        if (!isGoal || nextErrand() != Errand::Scout)
            tap(dialog + "cancel_btn");
        else if (carArea != 0)
            tap(dialog + "menuMC._menu.car_btn");
        else
            tap(dialog + "idou_btn");
    } else if (nextErrand() != Errand::Scout) {
        tap("_header.back_btn");
    } else {
        tap("mapMC.area" + std::to_string(goal));
    }
}

/// A car pays when all the experience that it brings is used. Its price is small beside a day's takings, and the
/// hub has paid the boss before the player comes this way. A player who buys no tissues sends it in any case: a free
/// tissue brings a single point of experience, and they would take weeks to leave room for it.
bool Player::isCarWorthSending(int area) const {
    const Savedata& books = play.savedata();
    const int level = books.getScoutLv(area);
    return habits.cars && area <= books.getSendenCarKaihouLimit() && level < ScoutStageMasta::MAX_LV &&
           books.getSendenCarTimeStamp(area) == 0 && (carFits(books, area) || !habits.tissues) &&
           game().main().pro->getStageMasta(area).getSendenCarCost(level) <= books.money();
}

void Player::actInStreet() {
    const Savedata& books = play.savedata();
    const int area = books.nowStageNo();
    if (isShown("scout_pop"))
        return talk();
    if (shop())
        return;
    const bool hasWomen = books.getCalcAreaHaveGirlNum(area) < books.getCalcAreaArriveGirlNum(area);
    if ((hasWomen || needsTissues(books, area)) && play.frames() - streetEntered < STREET_PATIENCE)
        return chaseWalker();
    if (tap("open_btn"))
        lastScoutingDay = books.days();
}

void Player::talk() {
    if (!tap(dynamic_cast<Scout_pop&>(game().get("scout_pop")).getTrueSentakushi()))
        tap("scout_pop._animation.tapArea");
}

/// The best pack that is owned or comes cheap.
int Player::tissueToUse() const {
    const Savedata& books = play.savedata();
    const TissueMasta& packs = game().main().pro->tissueMasta;
    int pack = std::min(books.getAreaKaihouLimit() + 1, Pro::TISSUE_NUMS);
    while (pack > 1 && !books.getTissueKaihou(pack) && (!habits.tissues || packs.getCosts(pack) > books.money()))
        --pack;
    return pack;
}

bool Player::shop() {
    const Savedata& books = play.savedata();
    const bool wantsCar = isCarWorthSending(books.nowStageNo());
    if (isShown("tissue_menu")) {
        tap("tissue_menu._dialog._in.tissueMC" + std::to_string(tissueToUse()));
        tap("tissue_menu._dialog._in.decide_btn");
    } else if (isShown("sendencarMenu")) {
        tap(wantsCar ? "sendencarMenu._dialog._in.menuMC.car_btn" : "sendencarMenu._dialog._in.close_btn");
    } else if (books.getTutorialFinishFlg() && tissueToUse() != books.selectTissueNo()) {
        tap("levelMC._in.tissue_btn");
    } else {
        return wantsCar && tap("car_btn");
    }
    return true;
}

void Player::chaseWalker() {
    const ScoutWalker* quarry = nullptr;
    for (const auto& child : dynamic_cast<Container&>(game().get("")).children()) {
        const auto* walker = dynamic_cast<const ScoutWalker*>(child.get());
        if (!walker || walker->hitFlg || walker->x < 60 || walker->x > 490)
            continue;
        if (!quarry || (walker->woman() && !play.savedata().getGirlKaihouFlg(walker->woman()->getIndex())))
            quarry = walker;
    }
    if (quarry)
        game().tap(quarry->position());
}

void Player::actInChat() {
    const int step = play.savedata().debt_step();
    if (isShown("hensai_pop")) {
        tap(nextErrand() == Errand::Repay ? "hensai_pop._in._dialog.done_btn" : "hensai_pop._in._dialog.cancel_btn");
        if (play.savedata().debt_step() != step)
            lastRepaymentDay = play.savedata().days();
    } else if (nextErrand() != Errand::Repay) {
        tap("_header.back_btn");
    } else if (!play.savedata().checkToGameCleared() && !tap("_fotter._in.btn1")) {
        tap("_fotter._in.kaiwa_btn");
    }
}

void Player::actInDay() {
    if (isShown("result_pop")) {
        if (!tap("result_pop.shosai_pop.back_btn"))
            tap("result_pop._animation.standby_btn");
    } else if (isShown("claim_pop.battle_pop")) {
        if (play.savedata().getIkasamaRecastSec() == 0 && tap("claim_pop.battle_pop.ikasama_btn"))
            ledger.cheats += play.savedata().getIkasamaRecastSec() > 0;
        for (int die = 1; die <= 3; ++die) {
            if (isShown("claim_pop.battle_pop.stMC" + std::to_string(die)))
                return game().tap(Point{320 + 208.0 * (die - 2), 540});
        }
        tap("claim_pop.battle_pop.closeTapArea");
    } else if (isShown("claim_pop")) {
        tap("claim_pop.talkBoxies.tapArea");
    } else if (isShown("shoukai_pop")) {
        introduce();
    } else {
        tap("tel_icon");
    }
}

void Player::introduce() {
    const Offer offer = bestOffer(*dynamic_cast<Shoukai_pop&>(game().get("shoukai_pop")).customer());
    if (isShown("shoukai_pop.kakou_menu")) {
        // A plan is taken when she is counted as introduced once more; the menu itself lingers as it closes.
        const int uses = offer.woman ? play.savedata().getUseCount(offer.woman->getIndex()) : 0;
        if (offer.woman && tap(planButton(offer.plan))) {
            game().step(2 * FRAMES_PER_TURN);
            plansChosen[offer.plan - 1] += play.savedata().getUseCount(offer.woman->getIndex()) > uses;
        }
    } else if (offer.woman && tap(BOOK + "mytabs.rank" + std::to_string(offer.woman->getRank()))) {
        game().step();
        const Pro::WomanList& page = game().main().pro->getWomanList(offer.woman->getRank());
        tap(BOOK + "list" + std::to_string(std::ranges::find(page, offer.woman) - page.begin() + 1));
    } else {
        tap("shoukai_pop._animation.touchArea");
    }
}

double Player::worthOf(const Savedata& books, const ManDataMasta& man, const WomanDataMasta& woman, int plan) {
    constexpr double DICE_ODDS = 0.625;
    constexpr int STRESS_OF_FAILURE = 15;
    constexpr int CALLS_PER_PLAN = 10;
    // What losing her costs, in his plain rewards: the catalogue soon offers another woman for him, but she has to be
    // won back in the street, and the dates she would have brought are lost meanwhile.
    constexpr double DATES_SHE_WOULD_BRING = 1;
    const double match = books.getMatchingPercent(man, woman, plan) / 100.0;
    // A date that goes wrong may bring his call, and then the dice can still save it; a false photo makes him call
    // more.
    const double callOdds = std::min(1.0, (woman.getTelPercent() + CALLS_PER_PLAN * (plan - 1)) / 100.0);
    const double call = (1 - match) * callOdds;
    const double failure = 1 - ((1 - call) * match + call * DICE_ODDS);
    // A failure spends her patience; the one that uses it up loses her and all her dates to come.
    const double stress = STRESS_OF_FAILURE * woman.getStressMultipler() * plan;
    const bool wouldQuit = books.getStressPt(woman.getIndex()) + stress >= woman.getStressLimit();
    const double spent = wouldQuit ? 1 : stress / woman.getStressLimit();
    const double plain = books.getCalcReward(man, 1);
    return (1 - failure) * books.getCalcReward(man, plan) - books.getCalcKakouCost(man, plan) -
           failure * spent * DATES_SHE_WOULD_BRING * plain;
}

Player::Offer Player::bestOffer(const ManDataMasta& man) const {
    const Savedata& books = play.savedata();
    // With the boss growing impatient, a steady day is worth more than a gamble.
    const int boldestPlan = books.days() - lastRepaymentDay >= DAYS_OF_GRACE ? 2 : 3;
    Offer best;
    double bestValue = 0;
    for (int index = 1; index <= Pro::WOMAN_TABLE_NUMS; ++index) {
        const WomanDataMasta& woman = game().main().pro->getWomanTableData(index);
        for (int plan = 1; plan <= boldestPlan && books.getGirlKaihouFlg(index); ++plan) {
            const double cost = books.getCalcKakouCost(man, plan);
            const double value = worthOf(books, man, woman, plan);
            if (cost <= std::max(books.money(), 0.0) && (!best.woman || value > bestValue)) {
                best = {&woman, plan};
                bestValue = value;
            }
        }
    }
    return best;
}

} // namespace vumo

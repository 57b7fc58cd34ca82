#pragma once

#include "autoplay/Playthrough.h"
#include "data/Pro.h"

#include <array>

namespace vumo {

class ManDataMasta;
class WomanDataMasta;

/// Plays sensibly, by taps alone. It keeps no plan that a restart or a stray tap could upset: every turn it looks at
/// the screen and the books, and does the next useful thing.
class Player {
public:
    /// What the player is willing to spend money on, besides the debt.
    struct Habits {
        bool fame = true;
        bool tissues = true;
        bool cars = true;
    };

    Player(Playthrough& playthrough, Habits buys) : play(playthrough), habits(buys) {}

    /// Taps what is due and lets a few frames pass.
    void turn();
    /// Plays until `isDone`. Throws, saying where, when no day has been finished for a very long time.
    void playUntil(const std::function<bool()>& isDone);

    /// The takings to be expected of a date, less the photo and what a failure would do to her.
    static double worthOf(const Savedata& books, const ManDataMasta& man, const WomanDataMasta& woman, int plan);

    /// Where the money went, in yen since the start: what each screen added to it or took from it.
    struct Ledger {
        double takings = 0;
        double coins = 0;
        double tissues = 0;
        double cars = 0;
        double fame = 0;
        double debt = 0;
        int carsSent = 0;
        int carsLost = 0;
        int cheats = 0;
    };

    /// How often each photo plan was the best offer.
    std::array<int, 3> plansChosen{};
    std::int64_t streetFrames = 0;
    Ledger ledger;

private:
    enum class Errand { Repay, Advertise, Scout, OpenClub };

    struct Offer {
        const WomanDataMasta* woman = nullptr;
        int plan = 1;
    };

    Driver& game() const { return play.game(); }
    bool tap(const DisplayObject* object) const;
    bool tap(const std::string& path) const { return tap(game().find(path)); }
    bool isShown(const std::string& path) const;

    bool followTutorial();
    bool dismiss(const Container& holder);
    void actInHub();
    void actOnMap();
    void actInStreet();
    void actInChat();
    void actInDay();
    void scratch();
    void talk();
    bool shop();
    void chaseWalker();
    void introduce();

    Errand nextErrand() const;
    int areaToScout() const;
    bool isCarWorthSending(int area) const;
    int tissueToUse() const;
    Offer bestOffer(const ManDataMasta& man) const;
    void keepAccounts(std::string_view scene);

    Playthrough& play;
    Habits habits;
    int lastScoutingDay = 0;
    int lastRepaymentDay = 0;
    /// The frame on which the player was last seen outside the street.
    std::int64_t streetEntered = 0;
    std::optional<double> lastMoney;
    std::array<bool, Pro::STAGE_NUMS + 1> carsOut{};
    std::array<int, Pro::STAGE_NUMS + 1> carLevels{};
};

} // namespace vumo

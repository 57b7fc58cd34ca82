// Plays the game to its ending, or monkeys with it. It prints a line of JSON for each day, and one for the whole run.

#include "frame/Main.h"
#include "autoplay/Monkey.h"
#include "autoplay/Player.h"
#include "data/Pro.h"
#include "data/Savedata.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

namespace vumo {

namespace {

using Json = nlohmann::ordered_json;

// In milliseconds, the unit that restart() takes.
constexpr std::int64_t HOUR = 3'600'000;
// Frames of random tapping before the player has to finish a day.
constexpr int MONKEY_BOUT = 6000;

/// Plays day by day, and keeps the figures that the balance is judged by.
class Campaign {
public:
    Campaign(Playthrough& playthrough, Player::Habits habits) : play(playthrough), player(playthrough, habits) {}

    // The flag in the savedata is not enough by itself: the ending counts as over once the title
    // scene is back.
    bool hasEnded() const { return play.savedata().isEndingPlayed() && play.game().sceneName() == "TitleScene"; }

    /// Up to the next morning, or to the title after the ending.
    void playDay() {
        // These are the values before play. The savedata moves on during the day, and the checks
        // below compare against where it stood.
        const int day = play.savedata().days();
        const int step = play.savedata().debt_step();
        const bool hadEnded = play.savedata().isEndingPlayed();
        // When the ending was played before this call, hasEnded() could hold as soon as the title
        // shows, so it is left out and the next morning is what stops the day.
        player.playUntil([&] { return (!hadEnded && hasEnded()) || isMorningAfter(day); });
        // Looked up after the play, since a restart puts another program, with other savedata, in
        // place of the one running.
        const Savedata& books = play.savedata();
        if (books.debt_step() != step) {
            // The first repayment measures from itself and gives a wait of 0. With repayments on
            // days 3, 10 and 14 the waits are 0, 7 and 4, and the longest stays 7.
            longestWait = std::max(longestWait, day - lastRepayment.value_or(day));
            lastRepayment = day;
            firstRepayment = firstRepayment.value_or(day);
        }
        std::vector<int> levels;
        // Areas count from 1, so the first entry of the array is area 1, and the array ends at
        // whichever limit is lower.
        for (int area = 1; area <= Pro::STAGE_NUMS && area <= books.getAreaKaihouLimit(); ++area)
            levels.push_back(books.getScoutLv(area));
        // The day is the one that was begun, while the other figures are those found after it was
        // played.
        std::cout << Json{{"day", day},
                          {"money", books.money()},
                          {"debt", play.game().main().pro->debtMasta.getZandaka(books.debt_step())},
                          {"fame", books.chimeidoLv()},
                          {"girls", books.getGirlKaihouSUM()},
                          {"takings", player.ledger.takings},
                          {"cheats", player.ledger.cheats},
                          {"levels", levels},
                          {"cars", books.getSendenCarKaihouLimit()}}
                  << "\n";
    }

    // The waits cover only the time between repayments, and a first_repayment_day of 0 means that
    // the debt step did not change on any day played here.
    Json summary(double seconds) const {
        const Savedata& books = play.savedata();
        int everHeld = 0;
        for (int girl = 1; girl <= Pro::WOMAN_TABLE_NUMS; ++girl)
            everHeld += books.isHadGirls(girl);
        return {{"ended", books.isEndingPlayed()},
                {"days", books.days() - 1},
                {"frames", play.frames()},
                {"seconds", seconds},
                {"girls", everHeld},
                {"longest_wait_days", longestWait},
                {"first_repayment_day", firstRepayment.value_or(0)},
                {"street_frames", player.streetFrames},
                {"plans", player.plansChosen},
                {"cars_sent", player.ledger.carsSent},
                {"cars_lost", player.ledger.carsLost},
                {"cheats", player.ledger.cheats},
                {"yen",
                 {{"takings", player.ledger.takings},
                  {"coins", player.ledger.coins},
                  {"tissues", player.ledger.tissues},
                  {"cars", player.ledger.cars},
                  {"fame", player.ledger.fame},
                  {"debt", player.ledger.debt}}}};
    }

private:
    // The day number alone does not end the day: the standby scene must also be showing and have
    // started, so that the next day begins from a scene that is ready.
    bool isMorningAfter(int day) const {
        return play.savedata().days() > day && play.game().sceneName() == "StandbyScene" && play.game().sceneStarted();
    }

    // Held by reference, as the player is given the same object, so the Playthrough must outlive
    // the campaign.
    Playthrough& play;
    Player player;
    std::optional<int> firstRepayment, lastRepayment;
    int longestWait = 0;
};

// The day numbered dayLimit is still played: with 200, the loop ends once days() reads 201, or
// earlier with the ending.
void playToEnding(Playthrough& play, Campaign& campaign, int dayLimit) {
    while (!play.savedata().isEndingPlayed() && play.savedata().days() <= dayLimit) {
        // One value of the five restarts the game before the day begins, with 1 to 12 hours gone
        // by on its clock.
        if (play.roll(1, 5) == 1)
            play.restart(play.roll(1, 12) * HOUR);
        campaign.playDay();
    }
}

/// After each bout the sensible player must be able to finish a day, which also carries the monkey through the game.
void monkeyAbout(Playthrough& play, Campaign& campaign, std::int64_t frames) {
    Monkey monkey(play);
    while (frames > 0) {
        // frames() carries on over restarts, so the difference holds even if the program was
        // replaced during the bout.
        const std::int64_t begun = play.frames();
        while (play.frames() - begun < std::min<std::int64_t>(MONKEY_BOUT, frames))
            monkey.turn();
        // A turn may run several frames and overshoot the bout, so what was really played is taken
        // off. From 10000, a bout of 6020 leaves 3980 for the next. The frames of playDay() are
        // not charged, as each bout reads its own start.
        frames -= play.frames() - begun;
        campaign.playDay();
    }
}

} // namespace

} // namespace vumo

int main(int argc, char** argv) try {
    using namespace vumo;
    std::int64_t monkeyFrames = 0;
    int dayLimit = 200;
    Player::Habits habits;
    const Options options = parseOptions(argc, argv, "Plays the game by itself", [&](CLI::App& app, Options&) {
        // parseOptions() has already added this option; here it becomes mandatory. The picture of
        // a failure is written there too.
        app.get_option("--data-dir")->required();
        app.add_option("--monkey", monkeyFrames, "Tap at random for this many frames");
        app.add_option("--days", dayLimit, "Give up after this many business days");
        // The leading "!" makes CLI11 store false when the flag is given. Without the flag the
        // habit keeps its default.
        app.add_flag("!--no-fame", habits.fame, "Never buy fame");
        app.add_flag("!--no-tissues", habits.tissues, "Never buy tissues");
        app.add_flag("!--no-cars", habits.cars, "Never send a car");
    });
    const auto started = std::chrono::steady_clock::now();
    Playthrough play(options);
    Campaign campaign(play, habits);
    // Caught here, while the Playthrough still exists, so that the screen at the moment of failure
    // can be drawn. By the outer handler it would be destroyed.
    try {
        monkeyFrames > 0 ? monkeyAbout(play, campaign, monkeyFrames) : playToEnding(play, campaign, dayLimit);
    } catch (const std::exception& error) {
        const std::string picture = options.dataDir + "/failure.png";
        std::cerr << "autoplay: " << error.what() << "; see " << picture << "\n";
        play.game().shot(picture);
        return 1;
    }
    std::cout << campaign.summary(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count())
              << std::endl;
    // A monkey run succeeds by getting through. A run for the ending fails when it stopped at the
    // day limit instead.
    return monkeyFrames > 0 || play.savedata().isEndingPlayed() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "autoplay: " << error.what() << "\n";
    return 1;
}

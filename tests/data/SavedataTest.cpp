/*
 * Checks how the game reads, mends, bounds and writes its saved state when vumo.json holds
 * damaged, foreign or outsized content. A test writes key text to that file, starts a game on it,
 * and then asks Savedata, the texts on the screen or the file itself what became of the values.
 * VETERAN is a run of pairs without braces to which the helpers add theirs. The data directory
 * stays in place through a restart, so the next game begins with what the last one committed.
 */
#include "data/Savedata.h"

#include "data/Pro.h"
#include "frame/Main.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace vumo {
namespace {

class SavedataTest : public GameTest {
protected:
    /// Every key of the store set to one value, and every slot of every list to another.
    static std::string everyKey(const std::string& value, const std::string& list) {
        // VETERAN ends without a comma, so each key added below starts with one; with the value 7
        // the first addition is ,"money":7.
        std::string keys = VETERAN;
        for (const char* key : {"money",          "days",           "debt_step",   "nowStageNo",
                                "selectTissueNo", "chimeidoLv",     "mapKaihouLv", "sendenCarKaihouLv",
                                "scratchCnt",     "scratchMustCnt", "ikasamaTS",   "edPlayFlg",
                                "op_year",        "op_month",       "op_day",      "lastAppData",
                                "soundNg",        "pushNg",         "review",      "rev_yudoFlg"})
            keys += std::string(",\"") + key + "\":" + value;
        for (const char* key :
             {"scoutLvs", "scoutExps", "sendenCarTimeStampArray", "sendenCarStartLvArray", "girlKaihouArray",
              "girlHadArray", "girlUseCount", "girlStressArray", "girlKakouArray", "tissueKaihouArray", "tutorialFlgs"})
            keys += std::string(",\"") + key + "\":" + list;
        return "{" + keys + "}";
    }

    // Makes 51 slots, as slot 0 is filled too and the game's numbers for scouts, cars and girls
    // begin at 1.
    static std::string listOf(const std::string& value) {
        std::string list = "[" + value;
        for (int slot = 1; slot <= 50; ++slot)
            list += "," + value;
        return list + "]";
    }

    /// Taps blindly, so that the scene's dialogs get to read the state too.
    void tapAround() {
        // The finger starts from the seed 1 in each test, so a failing run can be repeated tap for
        // tap. With 6 steps before each tap a scene runs for 360 steps.
        for (int taps = 0; taps < 60; ++taps) {
            step(6);
            game->tap(Point{finger.next() * Main::stageWidth, finger.next() * Main::stageHeight});
        }
    }

    void startOn(const std::string& file) {
        // The old game has to be gone first, so that it cannot write over the new file.
        game.reset();
        std::ofstream(options.dataDir + "/vumo.json") << file;
        game.emplace(options, &luck);
    }

    void visitEverySceneOn(const std::string& file) {
        startOn(file);
        for (const SceneId scene :
             {SceneId::TitleScene, SceneId::StandbyScene, SceneId::MapScene, SceneId::ScoutScene, SceneId::ListScene,
              SceneId::HensaiScene, SceneId::SendenScene, SceneId::GameScene, SceneId::MovieScene}) {
            goTo(scene);
            tapAround();
        }
        game->suspend();
        game->resume();
        savedata()._save("test");
    }

    /// Keys that the game does not know, after the given ones, up to the last bytes of the largest file that is read.
    /// They are short, so that the game's own would go before them if the store judged by size alone.
    static std::string crowded(const std::string& keys) {
        constexpr std::string_view DIGITS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const std::size_t room = LARGEST_FILE - std::string_view(VETERAN).size() - 8;
        std::string crowd = keys;
        // A pair takes 9 or 10 bytes, as in ,"0000":1 and ,"0001":22, so a margin of 12 keeps the
        // last one within the room. Four digits in base 62 give over 14 million names, more than 4
        // MiB can hold, so none comes twice.
        for (std::size_t key = 0; crowd.size() + 12 < room; ++key) {
            std::string name;
            for (std::size_t digits = key, place = 0; place < 4; ++place, digits /= DIGITS.size())
                name.insert(name.begin(), DIGITS[digits % DIGITS.size()]);
            crowd += ",\"" + name + "\":" + (key % 2 == 0 ? "1" : "22");
        }
        return crowd;
    }

    nlohmann::json storedFile() const { return nlohmann::json::parse(std::ifstream(options.dataDir + "/vumo.json")); }

    void expectReadable() const {
        // With an error code, file_size does not throw for a missing file but returns the largest
        // value of its type, which fails the comparison below.
        std::error_code missing;
        for (const char* file : {"/vumo.json", "/vumo.json.good"})
            EXPECT_LE(std::filesystem::file_size(options.dataDir + file, missing), LARGEST_FILE) << file;
    }

    static constexpr std::size_t LARGEST_FILE = 4 << 20;
    SeededRandom finger{1};
};

TEST_F(SavedataTest, AFileThatIsNoStoreGivesANewGame) {
    // The cases fail in different ways: JSON that is no object, an object cut short, bytes that
    // are not UTF-8, a number too large for a double, and very deep nesting. The 77 in the cut
    // object must not be salvaged.
    for (const std::string& file : std::initializer_list<std::string>{
             "", "null", "[1,2]", R"({"money":77)", "\xFF\xFE{}", R"({"money":1e999})", std::string(100'000, '[')}) {
        SCOPED_TRACE(file.substr(0, 20));
        // The game is ended before the copy is removed, as a running one could write it again.
        game.reset();
        // Without the copy of the last good file there is nothing to fall back on.
        std::filesystem::remove(options.dataDir + "/vumo.json.good");
        startOn(file);
        waitForScene("MovieScene");
        EXPECT_EQ(stored("money"), 5000);
    }
}

TEST_F(SavedataTest, NoValueInTheStoreStopsTheGame) {
    // Besides the wrong types, the values touch the upper end of a 32-bit int, pass its lower end
    // by one, and go on to doubles that no integer type holds.
    for (const std::string value : {"0", "-1", "0.5", "7", "2147483647", "-2147483649", "1e308", "-1e308", "null",
                                    "true", R"("x")", "{}", "[[1]]"}) {
        EXPECT_NO_THROW(visitEverySceneOn(everyKey(value, listOf(value)))) << value;
    }
    EXPECT_NO_THROW(visitEverySceneOn(everyKey("3", "3")));
    EXPECT_NO_THROW(visitEverySceneOn(everyKey("3", "[]")));
}

TEST_F(SavedataTest, LoadingMendsWhatTheTablesCouldNotAnswer) {
    start(R"("money":"rich","days":5000,"nowStageNo":-2,"scoutLvs":[null,9,0,2.9],"girlKaihouArray":1,)"
          R"("tissueKaihouArray":"all","sendenCarTimeStampArray":[null,5,5,5],"sendenCarStartLvArray":[null,0,6,"x"])");
    const Savedata& save = savedata();
    EXPECT_EQ(save.money(), 0);
    EXPECT_EQ(save.days(), 999);
    EXPECT_EQ(save.nowStageNo(), 1);
    // Slot 0 holds null because counting starts at 1. Of the kept levels 9 falls to the top level
    // 5, 0 rises to 1, 2.9 loses its fraction, and the fourth, which has no slot, gets 1.
    EXPECT_THAT((std::array{save.getScoutLv(1), save.getScoutLv(2), save.getScoutLv(3), save.getScoutLv(4)}),
                testing::ElementsAre(5, 1, 2, 1));
    EXPECT_EQ(save.getSendenCarStartLv(1), 1);
    EXPECT_EQ(save.getSendenCarStartLv(2), 5);
    // A time stamp of 5 is kept for this car, but its start level is a text, and the stamp reads
    // as 0.
    EXPECT_EQ(save.getSendenCarTimeStamp(3), 0);
    EXPECT_FALSE(save.checkHaveGirl());
    EXPECT_TRUE(save.getTissueKaihou(1));
    EXPECT_FALSE(save.getTissueKaihou(2));
}

TEST_F(SavedataTest, TheOpenedAreasAndCarsAreReadIntoTheMapsRange) {
    struct Case {
        const char* kept;
        int areas, cars;
        const char* shown;
    };
    // The same value goes into both keys. Areas are held between 1 and 8 but cars between 0 and 8,
    // so 0 gives one area and no car, while 5.7 gives five of each. A text or a list counts as the
    // lowest, even with an 8 in it.
    for (const auto& [kept, areas, cars, shown] : {Case{"0", 1, 0, "１／８"},
                                                   {"-3", 1, 0, "１／８"},
                                                   {"-1e308", 1, 0, "１／８"},
                                                   {R"("8")", 1, 0, "１／８"},
                                                   {"[8]", 1, 0, "１／８"},
                                                   {"5.7", 5, 5, "５／８"},
                                                   {"9", 8, 8, "８／８"},
                                                   {"1e9", 8, 8, "８／８"},
                                                   {"1e308", 8, 8, "８／８"}}) {
        SCOPED_TRACE(kept);
        startAt(SceneId::MapScene, std::string(R"("mapKaihouLv":)") + kept + R"(,"sendenCarKaihouLv":)" + kept);
        EXPECT_EQ(savedata().getAreaKaihouLimit(), areas);
        EXPECT_EQ(savedata().getSendenCarKaihouLimit(), cars);
        EXPECT_EQ(text("nowMC.kaihou_txt"), shown);
        // The first area is no news, on the first step of the repayment as on any other.
        EXPECT_EQ(savedata().newMapKaihouCheck(), 0);
        savedata()._save("test");
        EXPECT_EQ(stored("mapKaihouLv"), areas);
        EXPECT_EQ(stored("sendenCarKaihouLv"), cars);
    }
}

TEST_F(SavedataTest, OnlyWhatWasCommittedSurvivesARestart) {
    start();
    savedata().setMoney(123.9);
    savedata().setGirlKaihouFlg(40, true);
    savedata().setGirlKaihouFlg(40, false);
    savedata().setTutorialFlg(5, 1);
    // This leaves the tutorial flags out: flag 5 is still 1 in memory on the next line, but 0
    // after the restart. The 1000 added afterwards is lost as well.
    savedata()._save("test");
    EXPECT_EQ(savedata().getTutorialFlg(5), 1);
    savedata().addMoney(1000);
    restart();
    EXPECT_EQ(savedata().money(), 123);
    EXPECT_TRUE(savedata().isHadGirls(40));
    EXPECT_FALSE(savedata().getGirlKaihouFlg(40));
    EXPECT_EQ(savedata().getTutorialFlg(5), 0);

    savedata().setTutorialFlg(5, 1);
    savedata().setMoney(1);
    // The counterpart of _save stores the flags without the money, so the restart brings back flag
    // 5 as 1 but the money as 123.
    savedata().tutorial_save();
    restart();
    EXPECT_EQ(savedata().getTutorialFlg(5), 1);
    EXPECT_EQ(savedata().money(), 123);
}

TEST_F(SavedataTest, MoneyStaysBetweenNothingAndItsCap) {
    start();
    // NaN needs a case of its own, since each ordering comparison with it is false and a plain
    // clamp may let it through.
    for (const auto& [given, kept] : {std::pair{12'345'678'901'234.0, 999'999'999'999.0}, {-5, 0}, {std::nan(""), 0}}) {
        savedata().setMoney(given);
        EXPECT_EQ(savedata().money(), kept);
    }
}

TEST_F(SavedataTest, MoneyReadFromTheStoreIsBroughtIntoRange) {
    for (const auto& [kept, shown] : {std::pair{"-5000", "0円"}, {"1e300", "9999億9999万9999円"}, {"123.9", "123円"}}) {
        startAt(SceneId::StandbyScene, std::string(R"("money":)") + kept);
        EXPECT_EQ(text("_header.moneyMC.val_txt"), shown) << kept;
    }
}

TEST_F(SavedataTest, AStoreFullOfKeysThatTheGameDoesNotKnowIsSavedSoThatTheNextStartReadsIt) {
    startAt(SceneId::StandbyScene, crowded(R"("days":7,"big":")" + std::string(20'000, 'x') + '"'));
    EXPECT_EQ(savedata().days(), 7);
    savedata().setDays(8);
    savedata()._save("test");
    expectReadable();
    restart();
    EXPECT_EQ(savedata().days(), 8);
    const nlohmann::json file = storedFile();
    EXPECT_FALSE(file.contains("big")) << "the largest goes first";
    EXPECT_EQ(file.value("0000", 0), 1);
}

TEST_F(SavedataTest, AFullStoreKeepsTheKeysThatTheGameReadsLateAndLeavesOutTheLargestOfTheOthers) {
    const std::string own = R"("review":1,"pushFlg":1,"ed":0,"lastAppData":1775012400)";
    const std::string keys = crowded(own);
    nlohmann::json foreign = nlohmann::json::parse("{" + keys + "}");
    for (const char* key : {"review", "pushFlg", "ed", "lastAppData"})
        foreign.erase(key);
    startAt(SceneId::StandbyScene, keys);
    savedata()._save("test");
    expectReadable();
    for (const auto& [key, value] : {std::pair{"review", 1}, {"pushFlg", 1}, {"ed", 0}, {"lastAppData", 1775012400}})
        EXPECT_EQ(stored(key), value) << key;
    restart();
    EXPECT_FALSE(savedata().willReviewYudo()) << "the player has reviewed";
    const nlohmann::json after = storedFile();
    std::size_t largestKept = 0, smallestLeftOut = SIZE_MAX;
    for (const auto& [key, value] : foreign.items()) {
        // The foreign names are all four characters long, so the size of the value alone sets the
        // entries apart.
        const std::size_t size = value.dump().size();
        if (after.contains(key))
            largestKept = std::max(largestKept, size);
        else
            smallestLeftOut = std::min(smallestLeftOut, size);
    }
    // A value of two digits may stay only if none of one digit was left out. Equal sizes pass,
    // because the limit can fall among entries of one size.
    EXPECT_GE(smallestLeftOut, largestKept);
    // Had nothing been left out, the comparison above would hold without having tested anything.
    EXPECT_NE(smallestLeftOut, SIZE_MAX) << "the store reached its limit";
}

TEST_F(SavedataTest, AHugeTextUnderOneOfTheGameKeysIsReadAsTheGameReadsItAndSavingGoesOn) {
    for (const char* key : {"install", "soundNg", "review", "rev_yudoFlg"}) {
        SCOPED_TRACE(key);
        // The file is just smaller than the largest that is read.
        std::string huge = std::string("\"") + key + "\":\"";
        // Together with VETERAN this comes to 9 bytes under the limit, which leaves space for the
        // braces and a comma.
        huge += std::string(LARGEST_FILE - std::string_view(VETERAN).size() - huge.size() - 10, 'x') + '"';
        startAt(SceneId::StandbyScene, huge);
        // The second round starts from the file that the first one saved.
        for (const int day : {10, 11}) {
            savedata().setDays(day);
            savedata()._save("test");
            restart();
            EXPECT_EQ(savedata().days(), day);
            expectReadable();
        }
        EXPECT_EQ(stored(key), 0);
    }
}

TEST_F(SavedataTest, TheApplicationsKeysAreStoredAsTheGameReadsThemAndMissingOnesStayMissing) {
    // In these rows ini, review, install and pushFlg become 1 for a positive number, even 0.5 or
    // 7, whereas op, pushNg and soundNg do so only if 1 is left without the fraction: 1.5 gives 1,
    // but 2 or 3 gives 0. Texts and lists give 0.
    const struct {
        const char* key;
        std::string stored;
        double read;
    } cases[] = {{"ini", "2.5", 1},
                 {"op", "1.5", 1},
                 {"op", "3", 0},
                 {"ed", "[1]", 0},
                 {"review", "-1", 0},
                 {"review", "3", 1},
                 {"rev_yudoFlg", R"("1")", 0},
                 {"install", "0.5", 1},
                 {"pushNg", "2", 0},
                 {"pushFlg", "7", 1},
                 {"soundNg", "2", 0},
                 {"soundNg", "1.0", 1},
                 {"lastAppData", "1775012400.7", 1775012400},
                 {"lastAppData", "-5", 0}};
    for (const auto& [key, value, read] : cases) {
        SCOPED_TRACE(std::string(key) + " " + value);
        start(std::string(VETERAN) + ",\"" + key + "\":" + value);
        step();
        EXPECT_EQ(stored(key), read);
    }
    start(VETERAN);
    step();
    for (const char* key : {"ed", "review", "soundNg", "lastAppData"})
        EXPECT_FALSE(storedFile().contains(key)) << key;
}

TEST_F(SavedataTest, ACarKeepsTheTripOfItsDepartureAndIsCalledBackAtTheTopLevel) {
    start();
    Savedata& save = savedata();
    const int trip = main().pro->getStageMasta(4).getHouchiTime(2);
    // The car leaves at level 2 and keeps that level's trip, although the level rises to 3 while
    // it is away. The level must therefore be set before the time stamp.
    save.setScoutLv(4, 2);
    save.setSendenCarTimeStamp(4, static_cast<double>(game->nowMs()));
    save.setScoutLv(4, 3);
    game->wait(trip * 1000 - 1);
    // The last millisecond is rounded up to a whole second, so 0 is not reported before the car is
    // back.
    EXPECT_EQ(save.getSendenCarNokoriSec(4), 1);
    EXPECT_EQ(save.sendenCarReturnCheck(), 0);
    game->wait(1);
    EXPECT_EQ(save.sendenCarReturnCheck(), 4);
    // 7 is cut to the top level 5, and there the check no longer reports the car that was due just
    // before.
    save.setScoutLv(4, 7);
    EXPECT_EQ(save.getScoutLv(4), 5);
    EXPECT_EQ(save.sendenCarReturnCheck(), 0);
}

TEST_F(SavedataTest, TheCheatDieRechargesFromTheFirstStartWhileTheGameIsClosed) {
    start();
    // Recharging takes 900 seconds. After 899.5 of them the half second left counts as 1, and the
    // next 500 ms complete it.
    restart(899'500);
    EXPECT_EQ(savedata().getIkasamaRecastSec(), 1);
    restart(500);
    EXPECT_EQ(savedata().getIkasamaRecastSec(), 0);
    // 5e12 ms ahead are 5,000,000,000 seconds, with the full 900 on top, and the sum does not fit
    // into a 32-bit int.
    savedata().setIkasamaTS(static_cast<double>(game->nowMs()) + 5e12);
    EXPECT_EQ(savedata().getIkasamaRecastSec(), 5'000'000'900);
}

} // namespace
} // namespace vumo

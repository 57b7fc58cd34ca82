/*
 * Checks the game's tables and the rules computed from them. Some tests rewrite a cell of the real
 * tables and expect building Pro to throw with the place of the fault; others build single
 * customers and women from short rows and compare matches, rewards and wordings with known
 * results. The last ones walk through the real tables and hold them to what the game relies on.
 * Rows, columns and indexes count from 1, and the constructor of the fixture starts a game, since
 * the tables come from its stage.
 */
#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "runtime/Stage.h"
#include "runtime/library/Library.h"
#include "support/GameTest.h"

#include <cmath>
#include <set>

namespace vumo {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class TablesTest : public GameTest {
protected:
    TablesTest() { start(); }

    const Pro& pro() const { return *main().pro; }

    /// The real tables with one cell rewritten. Column 0 cuts the table off before the row.
    static TextMasta withCell(const std::string& table, int row, int column, const std::string& cell) {
        // The reader hands back each table as text again, with a comma after each cell and \r
        // after each row, so that Pro parses it as it would the real one. Tables other than the
        // named one pass with their cells unchanged. A cut at row 10 writes rows 1 to 9.
        return TextMasta([=](const std::string& field) {
            auto rows = MyUtil::textFieldToArrayArray(stage().library().table(field));
            if (field == table && column > 0)
                rows[row][column] = cell;
            std::string text;
            for (int i = 1; i <= (field == table && column == 0 ? row - 1 : rows.size()); ++i, text += '\r')
                for (const std::string& each : rows[i])
                    text += each + ",";
            return text;
        });
    }

    static MastaRow row(const std::string& cells) { return {"test", 1, MyUtil::textFieldToArrayArray(cells)[1]}; }

    /// He wishes for rank 3, an age of 25 to 30, figure C, a neat look and a strong temper.
    static ManDataMasta customer(int reward = 1000) {
        return {row("1,-,1,1,-,-,40"), row(std::to_string(reward) + ",-,-,-,-,-,-,-,-,-,3,25,30,C,清楚,N,S,1,1")};
    }

    /// `basics` are index, name, rank, picture, area, job and age; `traits` are temper, build, look and figure.
    static WomanDataMasta woman(const std::string& basics, const std::string& traits) {
        return {row(basics), row(traits + ",100,1,-,泣いて逃げる,-,-,-,1,-,50"), row("-")};
    }
};

TEST_F(TablesTest, AFaultNamesItsTableRowAndColumn) {
    struct Fault {
        const char* table;
        int row, column;
        const char* cell;
    };
    for (const Fault& fault : {Fault{"manBasicMasta", 7, 1, "8"},
                               {"womanBasicMasta", 40, 1, "x"},
                               {"womanBasicMasta", 3, 3, "6"},
                               {"womanUniqDataMasta", 2, 5, "0"},
                               {"womanUniqDataMasta", 9, 8, "踊る"},
                               {"womanUniqDataMasta", 11, 12, "3"},
                               {"stageMasta8", 5, 1, "0"},
                               {"scoutTalkMasta", 40, 0, ""},
                               {"tissueMasta", 10, 0, ""}}) {
        // For the first fault this gives "manBasicMasta.csv, row 7, column 1". A cut table has no
        // column to name.
        std::string place = std::string(fault.table) + ".csv, row " + std::to_string(fault.row);
        if (fault.column > 0)
            place += ", column " + std::to_string(fault.column);
        EXPECT_THAT([&] { Pro(main(), withCell(fault.table, fault.row, fault.column, fault.cell)); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(place)));
    }
    // Here the cut is reported at the last row that is left, not at the first missing one: without
    // row 5 the message names row 4. The debt table does the same and adds the column.
    EXPECT_THAT([&] { Pro(main(), withCell("stageMasta2", 5, 0, "")); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("stageMasta2.csv, row 4")));
    EXPECT_THAT([&] { Pro(main(), withCell("debtMasta", 4, 0, "")); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("debtMasta.csv, row 3, column 4")));
}

TEST_F(TablesTest, ANumberCellMayHaveBlanksAroundItAndACellOfBlanksIsZero) {
    const MastaRow cells = row("a, 12 ,  ,+5,-2.7,1.5x,+-3");
    const std::pair<int, double> reals[] = {{2, 12}, {3, 0}, {4, 5}, {5, -2.7}};
    for (const auto& [column, value] : reals)
        EXPECT_EQ(cells.real(column), value) << column;
    // Column 1 is a letter, 6 has a letter after its number, 7 has two signs, and 8 lies beyond
    // the end of the row. Reading them as whole numbers does not give NaN: column 1 becomes 0
    // below, and -2.7 is cut towards zero to -2.
    for (const int column : {1, 6, 7, 8})
        EXPECT_TRUE(std::isnan(cells.real(column))) << column;
    EXPECT_EQ(cells.whole(5), -2);
    EXPECT_EQ(cells.whole(1), 0);

    // A number in place of her third reaction, blanks included, makes her react to both wrong answers alike.
    for (const auto& [third, reaction] : {std::pair{"0", "r2"}, {"   ", "r2"}, {"r3", "r3"}}) {
        const WomanDataMasta she(row("1,-,1,1,-,-,24"), row("M,-,元気,A,100,1,-,泣いて逃げる,-,-,-,1,-,50"),
                                 row(std::string("t,a,b,c,r1,r2,") + third + ",d,e,f,ok,ng"));
        EXPECT_EQ(she.getScoutReactions(1)[3], reaction) << '"' << third << '"';
    }
}

TEST_F(TablesTest, TheMatchFollowsHisWishesHerRankAndThePhoto) {
    struct Case {
        const char *basics, *traits;
        std::array<int, 3> percents;
    };
    // The first woman meets none of his wishes. The second has his rank and temper and, at 25, the
    // youngest age he accepts. The other three differ from his wishes in rank alone, and the one
    // aged 30 stands at the upper end of his range. Plan 1 stops at 100 percent, and the chance
    // falls with each higher plan.
    for (const Case& each : {Case{"1,-,1,1,-,-,24", "M,-,元気,A", {35, 21, 14}},
                             {"1,-,3,1,-,-,25", "S,-,元気,A", {86, 56, 39}},
                             {"1,-,2,1,-,-,30", "S,-,清楚,C", {100, 64, 44}},
                             {"1,-,5,1,-,-,28", "S,-,清楚,C", {100, 87, 63}},
                             {"40,-,4,1,-,-,28", "S,-,清楚,C", {100, 91, 65}}})
        for (int plan = 1; plan <= 3; ++plan)
            EXPECT_EQ(savedata().getMatchingPercent(customer(), woman(each.basics, each.traits), plan),
                      each.percents[plan - 1])
                << each.basics << " plan " << plan;
}

TEST_F(TablesTest, RewardsAreRoundedDownLastAndPhotosCostAShareOfThePlainReward) {
    struct Case {
        int reward;
        double day;
        int plan;
        double paid, cost;
    };
    // 12,345 times 4.5 is 55,552.5, paid as 55,500. Plan 2 doubles it before rounding: 111,105
    // becomes 111,100, where doubling the rounded sum would give 111,000. The photos cost about a
    // fifth of the plain reward in plan 2 and two fifths in plan 3, also cut to hundreds, so a
    // reward of 99 makes them free.
    for (const Case& each : {Case{12'345, 4.5, 1, 55'500, 0},
                             {12'345, 4.5, 2, 111'100, 11'100},
                             {12'345, 4.5, 3, 166'600, 22'200},
                             {99, 1, 2, 100, 0},
                             {150, 2, 1, 300, 0}}) {
        main().dayBairitsu = each.day;
        EXPECT_EQ(savedata().getCalcReward(customer(each.reward), each.plan), each.paid);
        EXPECT_EQ(savedata().getCalcKakouCost(customer(each.reward), each.plan), each.cost);
    }
    main().dayBairitsu = 1;
    savedata().setChimeidoLv(2);
    // The tolerance of 100 covers the cut to full hundreds.
    EXPECT_NEAR(savedata().getCalcReward(customer(100'000), 1), 100'000 * pro().getChimeidoMasta().getBairitsu(2), 100);
}

TEST_F(TablesTest, HisAgeWishIsPutInWordsFromHisOwnAge) {
    // The same range reads differently by his age: 20 to 30 is his own generation at 30 but far
    // younger at 40, and 26 to 48 is older at 30 but younger at 45.
    for (const auto& [age, wanted, words] : {std::tuple{"30", "20,30", "同年代好き"},
                                             {"40", "20,30", "超年下好き"},
                                             {"20", "25,45", "超年上好き"},
                                             {"30", "26,48", "年上好き"},
                                             {"45", "26,48", "年下好き"}}) {
        const ManDataMasta he(row(std::string("1,-,1,1,-,-,") + age),
                              row(std::string("0,-,-,-,-,-,-,-,-,-,1,") + wanted));
        EXPECT_EQ(he.getLikeAgesArea(), words);
    }
}

TEST_F(TablesTest, TheWomenAreAdultsWhoFillTheCatalogueAndTheMap) {
    std::set<int> pictures;
    std::set<std::string> failures;
    for (int index = 1; index <= Pro::WOMAN_TABLE_NUMS; ++index) {
        const WomanDataMasta& she = pro().getWomanTableData(index);
        EXPECT_GE(she.getAge(), 20) << index;
        EXPECT_GE(she.getStressMultipler(), 1) << index;
        EXPECT_THAT(she.getSkinNo(), testing::AllOf(testing::Ge(1), testing::Le(Pro::WOMAN_IMAGE_NUMS)));
        pictures.insert(she.getSkinNo());
        failures.insert(she.getFailureScenerio());
        // An empty cell would cut its row short.
        EXPECT_NE(she.getScoutReactions(2)[2], "") << index;
        EXPECT_GT(she.getTelPercent(), 0) << index;
    }
    EXPECT_THAT(pictures, SizeIs(40));
    EXPECT_THAT(failures, SizeIs(11));
    for (int rank = 1; rank <= 5; ++rank)
        EXPECT_EQ(pro().getWomanList(rank).size(), 8);
    // The tutorial scouts the first woman of the first area, and then points at the first cell of the first rank.
    EXPECT_EQ(pro().getWomanAreaList(1)[1], pro().getWomanList(1)[1]);
}

TEST_F(TablesTest, EveryCustomerIsAnAdultWhoComesSomeDayAndCanBePleased) {
    constexpr int FOUR_WISHES = 103;
    std::set<int> spots;
    for (int index = 1; index <= Pro::MAN_TABLE_NUMS; ++index) {
        const ManDataMasta& he = pro().getManTableData(index);
        // One check covers both his own age and the youngest age he wishes for.
        EXPECT_GE(std::min(he.getAge(), he.getWantAgeUnder()), 20) << index;
        spots.insert(he.getDateSpotNo());
        int best = 0;
        // The base percentage may pass 100, so 103 can serve as the mark here. A customer whom no
        // woman in the table brings that far fails the test.
        for (int her = 1; her <= Pro::WOMAN_TABLE_NUMS; ++her)
            best = std::max(best, Pro::getMatchingBasePercent(he, pro().getWomanTableData(her)));
        EXPECT_GE(best, FOUR_WISHES) << index;
    }
    EXPECT_THAT(spots, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(pro().getCustomerListNoArray(1), SizeIs(testing::Ge(5u)));
    EXPECT_THAT(pro().getCustomerListNoArray(pro().getChimeidoMasta().getMaxLv()), SizeIs(40));
}

TEST_F(TablesTest, TheDebtComesToABillionAndOpensOneThingAtATime) {
    const DebtMasta& debt = pro().debtMasta;
    // The lines below ask for step 50 by number, so a table of another length ends the test here.
    ASSERT_EQ(debt.getMaxStep(), 50);
    EXPECT_EQ(debt.getAreaKaihouLv(1), 1);
    EXPECT_EQ(debt.getSendenCarKaihouLv(1), 0);
    for (int step = 2; step <= debt.getMaxStep(); ++step) {
        SCOPED_TRACE(step);
        // The sum of a step covers the payments before it, not its own. Together with what is
        // still owed it makes a billion at each step.
        EXPECT_EQ(debt.getPaySUM(step), debt.getPaySUM(step - 1) + debt.getPayValue(step - 1));
        EXPECT_EQ(debt.getPaySUM(step) + debt.getZandaka(step), 1e9);
        // The differences to the step before show what this step opens: nothing, one area or one
        // car. A pair of (1, 1) or a negative number would fail.
        const std::pair opened(debt.getAreaKaihouLv(step) - debt.getAreaKaihouLv(step - 1),
                               debt.getSendenCarKaihouLv(step) - debt.getSendenCarKaihouLv(step - 1));
        EXPECT_THAT(opened, testing::AnyOf(std::pair(0, 0), std::pair(1, 0), std::pair(0, 1)));
        EXPECT_LE(debt.getSendenCarKaihouLv(step), debt.getAreaKaihouLv(step));
    }
    EXPECT_EQ(debt.getZandaka(50), 0);
    EXPECT_EQ(debt.getSendenCarKaihouLv(50), 8);
}

} // namespace
} // namespace vumo

/*
 * Loads the fixed tables once at construction, checks them and sorts the women by rank and by
 * area. The sorted lists hold pointers into the table of women, so that table is filled first and
 * must not change afterwards. Dice pictures are added in a separate call, since they need the
 * picture cache. The static functions work out names, match percentages and colours without the
 * tables.
 */
#include "data/Pro.h"

#include "data/BitmapDataMaster.h"
#include "frame/Main.h"

#include <stdexcept>

namespace vumo {

namespace {

std::string numbered(std::string_view prefix, int number, int highest) {
    return std::string(prefix) + std::to_string(std::clamp(number, 1, highest));
}

MastaTable readIndexed(const TextMasta& textMasta, const std::string& field, int rows) {
    MastaTable table = textMasta.read(field, rows);
    // People are looked up by position, so a row whose index differs from its place would make an
    // index lead to someone else.
    for (int i = 1; i <= rows; ++i)
        table[i].require(table[i].whole(1) == i, 1, "the index must be the row's number");
    return table;
}

} // namespace

Pro::Pro(const Main& main, const TextMasta& textMasta)
    : displayDifferWidth((main.displayWidth - Main::stageWidth) / 2.0),
      displayDifferHeight((main.displaynHeight - Main::stageHeight) / 2.0),
      debtMasta(textMasta.read("debtMasta"), STAGE_NUMS), tissueMasta(textMasta.read("tissueMasta", TISSUE_NUMS)),
      chimeidoMasta(textMasta.read("chimeidoMasta")) {
    // The order matters: sorting takes the addresses of women that must already be in their final
    // places.
    readPeople(textMasta);
    sortWomen();
    // Read now, though they are needed only later: a broken table should not wait to be found until its area opens.
    for (int area = 1; area <= STAGE_NUMS; ++area)
        scoutStageMastaArray.push_back(ScoutStageMasta(textMasta.read(numbered("stageMasta", area, STAGE_NUMS))));
}

void Pro::readPeople(const TextMasta& textMasta) {
    const MastaTable men = readIndexed(textMasta, "manBasicMasta", MAN_TABLE_NUMS);
    // This table is joined to the basic one by row number alone, so both must list the men in the
    // same order. The same goes for the women's and the passers-by's tables.
    const MastaTable wishes = textMasta.read("manUniqDataMasta", MAN_TABLE_NUMS);
    for (int i = 1; i <= MAN_TABLE_NUMS; ++i)
        manTableData.push_back({men[i], wishes[i]});

    const MastaTable women = readIndexed(textMasta, "womanBasicMasta", WOMAN_TABLE_NUMS);
    const MastaTable traits = textMasta.read("womanUniqDataMasta", WOMAN_TABLE_NUMS);
    const MastaTable talks = textMasta.read("scoutTalkMasta", WOMAN_TABLE_NUMS);
    for (int i = 1; i <= WOMAN_TABLE_NUMS; ++i)
        womanTableData.push_back({women[i], traits[i], talks[i]});

    const MastaTable passersBy = textMasta.read("ippanBasicElement", IPPAN_TABLE_NUMS);
    const MastaTable experience = textMasta.read("ippanUniqElement", IPPAN_TABLE_NUMS);
    for (int i = 1; i <= IPPAN_TABLE_NUMS; ++i)
        ippanTableData.push_back({passersBy[i], experience[i]});
}

void Pro::sortWomen() {
    // The highest rank must be known before the lists are made, because it sets how many there
    // are.
    for (const WomanDataMasta& woman : womanTableData)
        WOMAN_RANK_MAX = std::max(WOMAN_RANK_MAX, woman.getRank());
    womanRankList = OneBased<WomanList>(WOMAN_RANK_MAX);
    for (const WomanDataMasta& woman : womanTableData)
        womanRankList[woman.getRank()].push_back(&woman);

    womanAreaList = OneBased<WomanList>(STAGE_NUMS);
    for (int area = 1; area <= STAGE_NUMS; ++area) {
        for (const WomanDataMasta& woman : womanTableData)
            if (woman.getArea() == getAreaName(area))
                womanAreaList[area].push_back(&woman);
        // Each scout level up to the highest needs a woman at that place in the list, so a shorter
        // list stops the construction.
        if (womanAreaList[area].size() < ScoutStageMasta::MAX_LV)
            throw std::runtime_error("womanBasicMasta.csv, column 5: " + getAreaName(area) + " needs five women");
    }
}

void Pro::createMaterialList(BitmapDataMaster& pictures) {
    const auto face = [&](int pips) { return pictures.getDiceImage(pips); };
    // Neighbouring entries are opposite faces and add up to seven. Until this call the pointers in
    // both lists are null.
    materialList = {face(1), face(6), face(2), face(5), face(3), face(4)};
    ikasamaterialList.fill(face(1));
}

std::vector<int> Pro::getCustomerListNoArray(int chimeidoLv) const {
    std::vector<int> indexes;
    for (const ManDataMasta& man : manTableData)
        if (man.getKaihouLv() <= chimeidoLv)
            indexes.push_back(man.getIndex());
    return indexes;
}

std::string Pro::getAreaName(int area) {
    constexpr const char* NAMES[] = {"北海道", "東北", "関東", "中部", "近畿", "中国", "四国", "九州"};
    // Unlike the lookups by number, this does not clamp: area 0 or 9 gives NO_DATA. NAMES needs an
    // entry for each of the STAGE_NUMS areas.
    return area >= 1 && area <= STAGE_NUMS ? NAMES[area - 1] : "NO_DATA";
}

int Pro::getMatchingBasePercent(const ManDataMasta& man, const WomanDataMasta& woman) {
    constexpr int BASE = 10, WISH_MET = 22, WISH_MISSED = 5, PRIZE_BONUS = 10;
    // The woman in the last row of the table gets the bonus with every customer.
    int percent = BASE + (woman.getIndex() == WOMAN_TABLE_NUMS ? PRIZE_BONUS : 0);
    // Three wishes met and two missed give 10 + 66 + 10 = 86. The sum may pass 100;
    // Savedata::getMatchingPercent applies the photo plan's factor first and limits the result
    // afterwards.
    for (const bool met :
         {man.checkMatchAge(woman.getAge()), man.getWantLooks() == woman.getLooks(), man.getWantSM() == woman.getSM(),
          man.getWantBustSize() == woman.getBustSize(), man.getWantRank() <= woman.getRank()})
        percent += met ? WISH_MET : WISH_MISSED;
    return percent;
}

std::string_view Pro::percentColor(int percent) {
    // The limits belong to the better colour: 80 is good, 79 and 40 are normal, 39 is bad.
    return percent >= GOOD_PERCENT ? COLOR_GOOD : percent >= NORMAL_PERCENT ? COLOR_NORMAL : COLOR_BAD;
}

std::string Pro::getScoutStageClass(int area) {
    return numbered("STAGE_", area, STAGE_NUMS);
}

std::string Pro::getLocationClass(int spot, int pattern) {
    // Spot 3 with pattern 2 gives LIVE_3_2.
    return numbered("LIVE_", spot, LOCATION_NUMS) + numbered("_", pattern, ONE_LOCATION_PATTERN);
}

std::string Pro::getEmotionClass(int emotion) {
    return numbered("Emo_", emotion, EMOTION_NUMS);
}

OneBased<std::string> Pro::getCoinClass(int rank) {
    const std::string stem = numbered("Coin_", rank, COIN_RANK_NUMS);
    return {stem + "_1", stem + "_2"};
}

} // namespace vumo

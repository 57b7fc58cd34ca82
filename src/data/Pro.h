#pragma once

#include "data/ChimeidoMasta.h"
#include "data/DebtMasta.h"
#include "data/IppanMasta.h"
#include "data/ManDataMasta.h"
#include "data/ScoutStageMasta.h"
#include "data/TissueMasta.h"
#include "data/WomanDataMasta.h"

#include <memory>

namespace vumo {

class BitmapDataMaster;
class Main;
class Picture;

/// The master-data hub: the game's fixed tables, counts and names. Lookups clamp a number that is out of range.
class Pro {
public:
    using WomanList = OneBased<const WomanDataMasta*>;
    /// A die's faces in the order front, back, left, right, top, bottom.
    using MaterialList = std::array<std::shared_ptr<Picture>, 6>;

    enum Location {
        LOCATE_PARK = 1,
        LOCATE_CAFE,
        LOCATE_CINEMA,
        LOCATE_SEA,
        LOCATE_ZOO,
        LOCATE_THEMEPARK,
        LOCATE_STATION
    };

    static constexpr std::string_view COLOR_GOOD = "#66FF33", COLOR_NORMAL = "#FFFFFF", COLOR_BAD = "#FF3300";
    static constexpr int GOOD_PERCENT = 80;
    static constexpr int NORMAL_PERCENT = 40;
    static constexpr int IKASAMA_RECAST_SEC = 15 * 60;
    static constexpr int STAGE_NUMS = 8;
    static constexpr int MAN_TABLE_NUMS = 40;
    static constexpr int WOMAN_TABLE_NUMS = 40;
    static constexpr int IPPAN_TABLE_NUMS = 8;
    static constexpr int TISSUE_NUMS = 10;
    static constexpr int MAN_IMAGE_NUMS = 10;
    static constexpr int WOMAN_IMAGE_NUMS = 40;
    static constexpr int LOCATION_NUMS = 7;
    static constexpr int ONE_LOCATION_PATTERN = 2;
    static constexpr int COIN_RANK_NUMS = 3;
    static constexpr int EMOTION_NUMS = 7;

    /// A table that breaks a rule of the game is an error that names table, row and column.
    explicit Pro(const Main& main, const TextMasta& textMasta = TextMasta());

    /// How far the visible area reaches beyond each edge of the stage. Screens move their top and bottom items by it.
    const double displayDifferWidth;
    const double displayDifferHeight;
    int WOMAN_RANK_MAX = 0;
    const DebtMasta debtMasta;
    const TissueMasta tissueMasta;
    MaterialList materialList;
    MaterialList ikasamaterialList;

    void createMaterialList(BitmapDataMaster& pictures);

    const ManDataMasta& getManTableData(int index) const { return manTableData.clamped(index); }
    const WomanDataMasta& getWomanTableData(int index) const { return womanTableData.clamped(index); }
    const IppanMasta& getIppanTableData(int index) const { return ippanTableData.clamped(index); }
    const WomanList& getWomanList(int rank) const { return womanRankList.clamped(rank); }
    /// A woman's place in her area's list is the scout level from which she walks its street.
    const WomanList& getWomanAreaList(int area) const { return womanAreaList.clamped(area); }
    /// The indexes of the customers who come at a fame level.
    std::vector<int> getCustomerListNoArray(int chimeidoLv) const;
    const ChimeidoMasta& getChimeidoMasta() const { return chimeidoMasta; }
    const ScoutStageMasta& getStageMasta(int area) const { return scoutStageMastaArray.clamped(area); }

    static std::string getAreaName(int area);
    /// From 35, when she meets none of his five wishes, to 130.
    static int getMatchingBasePercent(const ManDataMasta& man, const WomanDataMasta& woman);
    static std::string_view percentColor(int percent);

    /// The library names of clips. A date spot's pattern is 1 by day and 2 in the evening.
    static std::string getScoutStageClass(int area);
    static std::string getLocationClass(int spot, int pattern);
    static std::string getEmotionClass(int emotion);
    static OneBased<std::string> getCoinClass(int rank);

private:
    void readPeople(const TextMasta& textMasta);
    void sortWomen();

    ChimeidoMasta chimeidoMasta;
    OneBased<ManDataMasta> manTableData;
    OneBased<WomanDataMasta> womanTableData;
    OneBased<IppanMasta> ippanTableData;
    OneBased<WomanList> womanRankList;
    OneBased<WomanList> womanAreaList;
    OneBased<ScoutStageMasta> scoutStageMastaArray;
};

} // namespace vumo

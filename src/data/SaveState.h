#pragma once

#include "frame/OneBased.h"

#include <array>
#include <string>
#include <vector>

namespace vumo {

class Store;

/// The values of a saved game, and their form in the store. Savedata holds one and guards it.
///
/// Each value is a number under the key of its name. A list keeps its elements at their own numbers, so the lists of
/// areas and of women have nothing in slot 0. Times are Unix times in milliseconds.
struct SaveState {
    struct Area {
        int scoutLv = 1;
        int scoutExp = 0;
        /// When the advertising car left, or 0, and the scout level at that moment.
        double carTimeStamp = 0;
        int carStartLv = 0;
    };

    struct Girl {
        int held = 0;
        int everHeld = 0;
        int useCount = 0;
        int stress = 0;
        int kakou = 0;
    };

    SaveState();

    /// The keys that hold these values in the store.
    static std::vector<std::string> keys();

    double money = 5000;
    int days = 1;
    int debt_step = 1;
    int nowStageNo = 1;
    int selectTissueNo = 1;
    int chimeidoLv = 1;
    int areaKaihouLv = 1;
    int sendenCarKaihouLv = 0;
    int scratchCnt = 0;
    int scratchMustCnt = 4;
    double ikasamaTS = 0;
    int opPlayFlg = 0;
    int edPlayFlg = 0;
    int op_year = 0, op_month = 0, op_day = 0;
    OneBased<Area> areas;
    OneBased<Girl> girls;
    std::array<int, 11> tissueKaihouArray{1, 1};
    std::array<int, 13> tutorialFlgs{};

    /// What the store lacks keeps the value that it has here; what is no number reads as 0.
    void readFrom(const Store& store);
    /// Writes all but the tutorial's flags, which are saved apart.
    void writeTo(Store& store) const;
    void writeTutorialTo(Store& store) const;
};

} // namespace vumo

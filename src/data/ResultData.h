/*
 * Carries the outcome of one date as plain values that are set at construction and then only read.
 * It stores what it is given without checking or calculating.
 */
#pragma once

namespace vumo {

class ManDataMasta;
class WomanDataMasta;

/// How a date ended.
class ResultData {
public:
    enum Code { RESULT_FAILED = 1, RESULT_SUCCESS = 2, RESULT_BATTLE_WIN = 3, RESULT_BATTLE_SUPER_WIN = 4 };

    ResultData(const ManDataMasta& actor, const WomanDataMasta& actress, int finalPercent, double rewardYen,
               Code result, int plan, double costYen)
        : code(result), man(&actor), woman(&actress), reward(rewardYen), percent(finalPercent), planNo(plan),
          kakouCost(costYen) {}

    Code getResultProperty() const { return code; }
    const ManDataMasta& getManData() const { return *man; }
    const WomanDataMasta& getWomanData() const { return *woman; }
    /// Filled in for a failed date too, though it is not paid.
    double getReward() const { return reward; }
    int getPercent() const { return percent; }
    int getPlanNo() const { return planNo; }
    double getKakouCost() const { return kakouCost; }

private:
    Code code;
    // Not owned: the man and the woman must outlive this object, so they should come from the
    // master tables and not from temporaries. Being pointers, they leave the object assignable.
    const ManDataMasta* man;
    const WomanDataMasta* woman;
    double reward;
    int percent, planNo;
    double kakouCost;
};

} // namespace vumo

#pragma once

#include "data/TextMasta.h"

namespace vumo {

/// The steps of the repayment. The last one is the debt paid off.
class DebtMasta {
public:
    DebtMasta(const MastaTable& table, int areaCount);

    int getMaxStep() const { return lines.size(); }
    /// What is due at a step, what has been repaid on reaching it, and what is still owed there.
    double getPayValue(int step) const { return step > getMaxStep() ? 0 : lines.clamped(step).pay_num; }
    double getPaySUM(int step) const { return step < 1 ? 0 : lines.clamped(step).sum_num; }
    double getZandaka(int step) const { return step < 1 ? getPaySUM(getMaxStep()) : lines.clamped(step).zandaka; }
    /// The highest area that is open at a step, and the highest that has an advertising car.
    int getAreaKaihouLv(int step) const { return lines.clamped(step).areaLimLv; }
    int getSendenCarKaihouLv(int step) const { return lines.clamped(step).carLimLv; }
    const std::string& getHitokoto(int step) const { return lines.clamped(step).hitokoto; }
    /// The first step at which an area is open.
    int getKaihouStepLv(int area) const { return areaKaihouMustStepArray.clamped(area); }

private:
    struct OneLine {
        double pay_num, sum_num, zandaka;
        int areaLimLv, carLimLv;
        std::string hitokoto;
    };

    OneBased<OneLine> lines;
    OneBased<int> areaKaihouMustStepArray;
};

} // namespace vumo

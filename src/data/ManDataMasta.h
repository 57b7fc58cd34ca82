#pragma once

#include "data/BasicCharactorData.h"

namespace vumo {

/// A customer: what he pays, what he wishes for and what he says.
class ManDataMasta : public BasicCharactorData {
public:
    ManDataMasta(const MastaRow& basic, const MastaRow& own);

    /// Before fame, photo plan and the day's multiplier.
    double getReward() const { return reward; }
    /// The fame level from which he comes.
    int getKaihouLv() const { return kaihouChimeidoLv; }
    int getDateSpotNo() const { return useDateSpotNo; }

    const std::string& getJoken() const { return joken_string; }
    /// His line on seeing the photo of a plan; `over` when she is a good match as she is.
    const std::string& getKakouReaction(int plan, bool over = false) const;
    const std::string& getClaimNaiyo() const { return claim_string; }
    const std::string& getAfterClaim(bool success) const { return success ? claim_success : claim_failure; }

    int getWantRank() const { return want_rank; }
    int getWantAgeUnder() const { return want_age_under; }
    int getWantAgeOver() const { return want_age_over; }
    const std::string& getWantBustSize() const { return want_bustSize; }
    const std::string& getWantLooks() const { return want_looks; }
    const std::string& getWantSM() const { return want_typeSM; }
    bool checkMatchAge(int age) const { return want_age_under <= age && age <= want_age_over; }

    /// His temper and his tastes in words.
    std::string getMySMDetailString() const { return describeTemper(mySMtype); }
    std::string getLikeBustSize() const;
    std::string getLikeAgesArea() const;

private:
    double reward;
    std::string joken_string;
    std::string kakou_nasi_under, kakou_nasi_over, kakou_ari_under, kakou_ari_over, kakou_betsu;
    std::string claim_string, claim_success, claim_failure;
    int want_rank, want_age_under, want_age_over;
    std::string want_bustSize, want_looks, mySMtype, want_typeSM;
    int kaihouChimeidoLv, useDateSpotNo;
};

} // namespace vumo

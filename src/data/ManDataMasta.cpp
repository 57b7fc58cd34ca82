/*
 * Fills a customer from his two table rows and puts his tastes into words. The texts about figure
 * and age are worked out from the stored wishes at each call.
 */
#include "data/ManDataMasta.h"

#include "data/TextMasta.h"

namespace vumo {

ManDataMasta::ManDataMasta(const MastaRow& basic, const MastaRow& own)
    : BasicCharactorData(basic), reward(own.real(1)), joken_string(own.text(2)), kakou_nasi_under(own.text(3)),
      kakou_nasi_over(own.text(4)), kakou_ari_under(own.text(5)), kakou_ari_over(own.text(6)), kakou_betsu(own.text(7)),
      claim_string(own.text(8)), claim_success(own.text(9)), claim_failure(own.text(10)), want_rank(own.whole(11)),
      want_age_under(own.whole(12)), want_age_over(own.whole(13)), want_bustSize(own.text(14)),
      want_looks(own.text(15)), mySMtype(own.text(16)), want_typeSM(own.text(17)), kaihouChimeidoLv(own.whole(18)),
      useDateSpotNo(own.whole(19)) {}

const std::string& ManDataMasta::getKakouReaction(int plan, bool over) const {
    // Plan 3 has a single line, so the match makes no difference there. An unknown plan gets the
    // plain line of plan 1 for a poor match.
    switch (plan) {
    case 1: return over ? kakou_nasi_over : kakou_nasi_under;
    case 2: return over ? kakou_ari_over : kakou_ari_under;
    case 3: return kakou_betsu;
    default: return kakou_nasi_under;
    }
}

std::string ManDataMasta::getLikeBustSize() const {
    return describeFigure(want_bustSize, "若く見える女性が好き", "普通の女性が好き", "大人っぽい女性が好き");
}

std::string ManDataMasta::getLikeAgesArea() const {
    constexpr int SAME_GENERATION = 5;
    const int age = getAge();
    const int middle = (want_age_under + want_age_over) / 2;
    // This test comes first, so a man of 30 who wants 31 to 33 (middle 32) counts as liking his
    // own generation, though he is younger than the whole range.
    if (std::abs(middle - age) <= SAME_GENERATION)
        return "同年代好き";
    if (age <= want_age_under)
        return "超年上好き";
    if (age >= want_age_over)
        return "超年下好き";
    // Here his age lies inside the range but far from its middle: at 30 with a range of 20 to 60
    // the middle is 40, so he likes older women.
    return age < middle ? "年上好き" : "年下好き";
}

} // namespace vumo

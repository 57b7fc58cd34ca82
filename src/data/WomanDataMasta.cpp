/*
 * Builds a woman from her rows in three tables and checks them before the scouting talk is put
 * together, so a bad cell stops the construction with an error that names it.
 */
#include "data/WomanDataMasta.h"

#include "data/ScenerioData.h"
#include "data/TextMasta.h"

#include <cmath>

namespace vumo {

WomanDataMasta::WomanDataMasta(const MastaRow& basic, const MastaRow& own, const MastaRow& talk)
    : BasicCharactorData(basic), myPersonality(own.text(1)), myGenre(own.text(3)), myBustSize(own.text(4)),
      stress_limit(own.whole(5)), stress_multi(own.whole(6)), success_scenerio(own.text(7)),
      failure_scenerio(own.text(8)), monku_string(own.text(11)),
      monku_junban(own.whole(12) == MONKU_WOMAN_FIRST ? MONKU_WOMAN_FIRST : MONKU_MAN_FIRST),
      yameru_string(own.text(13)), tel_percent(own.whole(14)), firstTalk(talk.text(1)) {
    basic.require(getRank() >= 1 && getRank() <= 5, 3, "a rank is 1 to 5");
    own.require(stress_limit >= 1, 5, "a stress limit is 1 at least");
    own.require(ScenerioData::isFailureKey(failure_scenerio), 8, "there is no such failure scenario");
    // The field already holds 1 or 2, since any other number became MONKU_MAN_FIRST. Comparing it
    // with the raw cell exposes that: a 3 was stored as 2, and 3 is not 2.
    own.require(own.whole(12) == monku_junban, 12, "the complaint order is 1 or 2");

    sentakushiArrays.push_back({talk.text(2), talk.text(3), talk.text(4)});
    sentakushiArrays.push_back({talk.text(8), talk.text(9), talk.text(10)});
    // A number in place of the third reaction says that she reacts to both wrong answers alike.
    reactArrays.push_back({talk.text(5), talk.text(6), talk.text(std::isnan(talk.real(7)) ? 7 : 6)});
    // This step has one reaction for both wrong answers, repeated so that the list matches the
    // three answers.
    reactArrays.push_back({talk.text(11), talk.text(12), talk.text(12)});
}

} // namespace vumo

/*
 * Formats the matching percent and fills a cell according to whether the woman is held now, was
 * held before, or neither.
 */
#include "day/intro/GirlIchiranMC.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"

namespace vumo {

std::string percentMarkup(int percent, bool inTutorial, std::string_view unit) {
    const int shown = inTutorial ? std::min(percent, 99) : percent;
    // The colour follows the capped number too, so a tutorial 100 looks like 99 in both.
    return MyUtil::colored(MyUtil::Han2Zen(shown).append(unit), Pro::percentColor(shown));
}

void GirlIchiranMC::setGirlData(const WomanDataMasta& woman, const ManDataMasta& man, bool inTutorial) {
    myData = &woman;
    const bool everHeld = savedata.isHadGirls(woman.getIndex());
    const bool held = savedata.getGirlKaihouFlg(woman.getIndex());
    photo.picture = everHeld || held ? bitmapDataMaster.getWomanWalkImage(woman.getSkinNo())[1] : nullptr;
    // A woman held only in the past keeps her photo, but darkened and without feels.
    photo.brightness = held ? 0 : -0.5;
    _bg.visible = everHeld || held;
    noDataMC.visible = !_bg.visible;
    feels.visible = held;
    perRp.replace({{"PPP", percentMarkup(savedata.getMatchingPercent(man, woman, 1), inTutorial)}});
}

} // namespace vumo

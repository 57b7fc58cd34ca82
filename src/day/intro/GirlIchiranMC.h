#pragma once

#include "frame/GameClip.h"
#include "frame/TextReplace.h"
#include "runtime/display/Bitmap.h"

namespace vumo {

class ManDataMasta;
class WomanDataMasta;

/// The markup of a matching percent in its colour. The tutorial's date must be able to go wrong, so it never shows 100.
std::string percentMarkup(int percent, bool inTutorial, std::string_view unit = "");

/// One cell of the girl book: a woman, and how well she suits the man at the counter.
class GirlIchiranMC : public GameClip {
public:
    using GameClip::GameClip;

    void setGirlData(const WomanDataMasta& woman, const ManDataMasta& man, bool inTutorial);
    void toSelect() { feels.play(); }
    void toNonSelect() { feels.gotoAndStop(1); }

    const WomanDataMasta* myData = nullptr;
    DisplayObject& touchArea = child<DisplayObject>("touchArea");

private:
    Clip& _bg = child("_bg");
    Clip& feels = child("feels");
    DisplayObject& noDataMC = child<DisplayObject>("noDataMC");
    Bitmap& photo = child<Bitmap>("photoContainer.photo");
    TextReplace perRp{feels.child<TextField>("per_txt")};
};

} // namespace vumo

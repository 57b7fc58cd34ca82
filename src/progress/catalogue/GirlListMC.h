#pragma once

#include "frame/GameClip.h"
#include "frame/TextReplace.h"

namespace vumo {

class WomanDataMasta;

/// A row of the catalogue: a woman who is with the club, has left it, or is still unknown.
class GirlListMC : public GameClip {
public:
    GirlListMC();

    /// A tap raises these, for her profile and for her photo; the scene lowers them.
    bool clickFlg = false;
    bool photoClickFlg = false;
    int myDataIndex = 0;

    void setData(const WomanDataMasta& woman);
    void setClick();
    void _reload();
    void _remove();

private:
    void addQuickTap(DisplayObject& control, const bool& allowed, bool& request);

    Clip& _bgWaku = child("_bgWaku");
    Clip& prof_btn = child("prof_btn");
    TextReplace numRp{child<TextField>("num_txt")};
    const WomanDataMasta* myData = nullptr;
    bool kaihouFlg = false;
    bool hadFlg = false;
    std::optional<std::int64_t> pressedAtMs;
};

} // namespace vumo

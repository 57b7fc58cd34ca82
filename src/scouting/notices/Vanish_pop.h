#pragma once

#include "frame/TextReplace.h"
#include "frame/widgets/RankStars.h"
#include "scouting/notices/Notice.h"

namespace vumo {

class WomanDataMasta;

/// A woman has had enough and quit: her outburst, her parting line, and her card.
class Vanish_pop : public Notice {
public:
    explicit Vanish_pop(ClipSource source) : Notice(source, "_window._dialog") {}

    void _start(int womanIndex);
    void play_loop() override;
    void addEvents() override;

private:
    enum class Status { Outburst = 1, PartingLine, CardRequested, CardOpening, CardOpen };

    void fillIn();

    Clip& nattaMC = child("nattaMC");
    Clip& talkBox = child("talkBox");
    Clip& _window = child("_window");
    RankStars& stars = panel.bind<RankStars>("stars", "rank");
    TextReplace areaRp{panel.child<TextField>("area_txt")};
    const WomanDataMasta* womData = nullptr;
    Status statsFlg = Status::Outburst;
};

} // namespace vumo

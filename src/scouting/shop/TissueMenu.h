#pragma once

#include "frame/Base_pop.h"
#include "frame/TextReplace.h"

namespace vumo {

class HeaderMC;

/// The shop in which the player buys tissues and picks the ones to hand out. It closes only by a decision.
class TissueMenu : public Base_pop {
public:
    /// A purchase rolls the money in the street's header.
    TissueMenu(ClipSource source, HeaderMC& streetHeader);

    void _start();
    void play_loop() override;
    void addEvents();

    /// Set when it has closed; the street takes it back.
    bool endFlg = false;

private:
    enum class Status { Closed = 0, Opening, Open, Closing };

    Clip& tile(int pack) const { return _in.child("tissueMC" + std::to_string(pack)); }
    bool canDecide() const;
    void _reloadAll();
    void _decide_btn();

    HeaderMC& header;
    Clip& _dialog = child("_dialog");
    Clip& _in = child("_dialog._in");
    Clip& decide_btn = _in.child("decide_btn");
    TextReplace costRp{_in.child<TextField>("costMC.cost_txt")};
    TextReplace expRp{_in.child<TextField>("exp_txt")};
    Status statsFlg = Status::Closed;
    /// 0 until the shop is first opened.
    int chooseNo = 0;
};

} // namespace vumo

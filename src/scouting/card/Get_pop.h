#pragma once

#include "frame/GameClip.h"

namespace vumo {

class WomanDataMasta;

/// A woman's profile on a clipboard, shown when she joins the club and when she is looked up in the catalogue.
class Get_pop : public GameClip {
public:
    explicit Get_pop(ClipSource source);

    /// True while the card is open.
    bool startFlg = false;

    void _start(int womanIndex, bool withHeadline = true);
    void play_loop();
    void _stop();
    void addEvents();
    void removeEvents();
    void _remove() { removeEvents(); }

private:
    enum class Step { BinderOpening = 1, SheetSliding, Open, CloseRequested, Fading };
    static constexpr int FADE_STEPS = 10;

    void fillSheet(const WomanDataMasta& woman);
    void startAd();
    void stopAd();
    void fade();

    Clip& _board = child("_board");
    Clip& _clip = child("_clip");
    Clip& _midashi = child("_midashi");
    Clip& _paper = child("_paper");
    Clip& close_btn = child("close_btn");

    Step _step = Step::BinderOpening;
    int fadeLeft = FADE_STEPS;
    bool adStartFlg = false;
};

} // namespace vumo

#pragma once

#include "frame/GameClip.h"

namespace vumo {

/// The panel with an area's scout level, its experience gauge and the tissue in use.
class LevelPanel : public GameClip {
public:
    LevelPanel(ClipSource source, int shownArea) : GameClip(source), area(shownArea) {}

    Clip& tissue_btn = child("_in.tissue_btn");
    Clip& list_btn = child("_in.list_btn");

    /// Shows the save state, and cuts a moving gauge short.
    void reload();
    /// Lets the gauge run to the stored experience.
    void setGaugeAnimation();
    void gauge_loop();
    bool isGaugeMoving() const { return moveWidth != 0; }

private:
    static constexpr int GAUGE_FRAMES = 20;

    double storedWidth() const;
    void showWidth(double width);

    const int area;
    DisplayObject& _masker = child<DisplayObject>("_in.gaugeMC._masker");
    const double LEVEL_GAUGE_WIDTH = _masker.width();
    double shownWidth = 0;
    double moveWidth = 0;
    double gauge_nextWidth = 0;
};

} // namespace vumo

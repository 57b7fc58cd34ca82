#pragma once

#include "frame/GameClip.h"

namespace vumo {

class WomanDataMasta;

/// Shows how near a woman is to quitting, as a bar and a face.
class StressGauge : public GameClip {
public:
    using GameClip::GameClip;

    void show(const WomanDataMasta& woman);

private:
    DisplayObject& _masker = child<DisplayObject>("_masker");
    Clip& fuman_icon = child("fuman_icon");
};

} // namespace vumo

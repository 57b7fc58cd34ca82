#pragma once

#include "frame/TextReplace.h"
#include "scouting/notices/Notice.h"

namespace vumo {

/// Announces an area, or an area's advertising car, that a repayment has opened. Closing it is what opens them.
class AreaKaihou_pop : public Notice {
public:
    enum Mode { KAIHOU_AREA = 1, KAIHOU_SENDEN_CAR = 2 };

    explicit AreaKaihou_pop(ClipSource source) : Notice(source, "_dialog._in") {}

    void _start(Mode opened, int area);
    void play_loop() override;

private:
    void onClose() override;

    Clip& _dialog = child("_dialog");
    TextReplace kaihouRp{panel.child<TextField>("kaihou_txt")};
    Mode mode = KAIHOU_AREA;
    int myAreaNo = 1;
};

} // namespace vumo

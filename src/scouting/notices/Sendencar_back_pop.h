#pragma once

#include "frame/TextReplace.h"
#include "frame/widgets/Gauge.h"
#include "scouting/notices/Notice.h"

namespace vumo {

/// Announces that an advertising car has come home, and slides its area's gauge by the experience that it brings.
class Sendencar_back_pop : public Notice {
public:
    explicit Sendencar_back_pop(ClipSource source) : Notice(source, "_dialog._in") {}

    /// Announces the first car whose trip is over, credits its experience and saves. False when none is back.
    bool creditReturnedCar();
    /// The experience must not have been credited yet.
    void _start(int area, int addExp);
    void play_loop() override;

private:
    enum class Status { CarHome = 1, Opening, GaugeMoving, Done };

    void _reload(int area, int addExp);
    void moveGauge();

    Clip& backHomeMC = child("backHomeMC");
    Clip& _dialog = child("_dialog");
    Gauge& gaugeMC = panel.bind<Gauge>("gaugeMC");
    TextReplace areaRp{panel.child<TextField>("area_txt")};
    TextReplace addRp{panel.child<TextField>("shosaiBox.add_txt")};
    TextReplace levelRp{panel.child<TextField>("level_txt")};
    Status statsFlg = Status::CarHome;
    /// As shares of the whole gauge.
    double goalWidth = 0;
    double moveWidth = 0;
};

} // namespace vumo

#pragma once

#include "frame/TextReplace.h"
#include "scouting/notices/Notice.h"

namespace vumo {

/// Announces an area's new scout level, and shows the woman who walks its street from now on.
class Levelup_pop : public Notice {
public:
    explicit Levelup_pop(ClipSource source) : Notice(source, "_dialog._in") {}

    /// Raises the first area that has earned its next level, announces it and saves. False when none has.
    bool raiseDueLevel();
    void _start(int area);
    void play_loop() override;

private:
    Clip& lvupMC = child("lvupMC");
    Clip& _dialog = child("_dialog");
    TextReplace kaihouRp{panel.child<TextField>("kaihou_txt")};
};

} // namespace vumo

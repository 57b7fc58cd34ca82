#pragma once

#include "runtime/display/Clip.h"

namespace vumo {

class BitmapDataMaster;
class Main;
class MyClickManager;
class Pro;
class Savedata;
class SoundMaster;

/// A clip with the application's services at hand: the base of scenes, dialogs and their parts.
class GameClip : public Clip {
public:
    explicit GameClip(ClipSource source = {});

protected:
    Main& main;
    Savedata& savedata;
    Pro& pro;
    SoundMaster& soundMaster;
    MyClickManager& myClickManager;
    BitmapDataMaster& bitmapDataMaster;
};

} // namespace vumo

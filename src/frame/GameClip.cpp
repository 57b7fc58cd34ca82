/*
 * Fetches the application's services from Main, which must therefore exist before a clip of this
 * kind is built.
 */
#include "frame/GameClip.h"

#include "frame/Main.h"

namespace vumo {

GameClip::GameClip(ClipSource source)
    : Clip(source), main(Main::getInstance()), savedata(*main.savedata), pro(*main.pro), soundMaster(*main.soundMaster),
      myClickManager(*main.myClickManager), bitmapDataMaster(*main.bitmapDataMaster) {}

} // namespace vumo

/*
 * Gives a message the icon of its speaker and keeps the delay counters that ChatLog advances. Only
 * the boss's icon takes taps, and its flag stays raised until ChatLog reads it.
 */
#include "progress/chat/ChatEntry.h"

#include "data/BitmapDataMaster.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "runtime/display/Bitmap.h"

namespace vumo {

// `speaker` must stay declared before `icon`, whose initialiser reads it to choose the child.
ChatEntry::ChatEntry(ClipSource source, Speaker from) : GameClip(source), speaker(from) {
    const bool isBoss = speaker == Speaker::Boss;
    icon.child<Bitmap>("face").picture =
        isBoss ? bitmapDataMaster.getShachoIconImage() : bitmapDataMaster.getShujinkouIconImage();
    if (isBoss)
        myClickManager.addEventListener(icon, [this] { openProfile(); });
}

void ChatEntry::setDelay(int delayTime) {
    delay_time = delayTime;
    delay_cnt = 0;
}

void ChatEntry::openProfile() {
    soundMaster.playSE(SoundMaster::SE_SMAPHO_TAP);
    tapProfileFlg = true;
}

void ChatEntry::_remove() {
    myClickManager.removeEventListener(icon);
    removeFromParent();
}

} // namespace vumo

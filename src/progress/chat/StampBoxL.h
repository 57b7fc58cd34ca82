#pragma once

#include "data/BitmapDataMaster.h"
#include "progress/chat/ChatEntry.h"
#include "runtime/display/Bitmap.h"

namespace vumo {

/// A sticker that the boss sends in place of words.
class StampBoxL : public ChatEntry {
public:
    StampBoxL() : ChatEntry("StampBoxL", Speaker::Boss) {}

    void sendStamp(int stampNo, int delayTime) {
        setDelay(delayTime);
        stampContainer.child<Bitmap>("stamp").picture = bitmapDataMaster.getStampImage(stampNo);
    }
    double bodyHeight() const override { return stampContainer.height(); }

private:
    Clip& stampContainer = child("stampContainer");
};

} // namespace vumo

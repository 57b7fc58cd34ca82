#pragma once

#include "runtime/display/TextField.h"

namespace vumo {

/// Keeps an icon at the left of a number whose field grows and shrinks with it. The field's box as the layout draws
/// it is the widest that it grows: a longer number is set smaller, so the icon never leaves the room it was given.
class AlignBar {
public:
    AlignBar(TextField& field, DisplayObject& icon, Align fixedEdge = Align::End) : alineTF(&field), alineObj(&icon) {
        field.setWordWrap(false);
        field.setAutoSize(fixedEdge, field.localBounds().width);
    }

    void fit() {
        if (alineTF && alineObj)
            alineObj->x = alineTF->x - alineObj->width() / 2;
    }

    void _remove() {
        alineTF = nullptr;
        alineObj = nullptr;
    }

private:
    Weak<TextField> alineTF;
    Weak<DisplayObject> alineObj;
};

} // namespace vumo

#pragma once

#include "runtime/display/TextField.h"

namespace vumo {

/// Keeps an icon at the left of a number whose field grows and shrinks with it, and the plate under them fitted to
/// both. The field's box as the layout draws it is the widest that it grows: a longer number is set smaller, so the
/// icon never leaves the room it was given. The plate keeps the margins that the layout draws around icon and box.
class AlignBar {
public:
    AlignBar(TextField& field, DisplayObject& icon, Align fixedEdge = Align::End, DisplayObject* plate = nullptr)
        : alineTF(&field), alineObj(&icon), alinePlate(plate) {
        if (plate) {
            const Rect box = field.bounds(), under = plate->bounds();
            plateLeft = box.x - icon.width() - under.x;
            plateRight = under.x + under.width - (box.x + box.width);
        }
        field.setWordWrap(false);
        field.setAutoSize(fixedEdge, field.localBounds().width);
    }

    void fit() {
        if (!alineTF || !alineObj)
            return;
        alineObj->x = alineTF->x - alineObj->width() / 2;
        if (!alinePlate)
            return;
        const Rect box = alineTF->bounds();
        const double left = box.x - alineObj->width() - plateLeft;
        alinePlate->x += left - alinePlate->bounds().x;
        alinePlate->setWidth(box.x + box.width + plateRight - left);
    }

    void _remove() {
        alineTF = nullptr;
        alineObj = nullptr;
        alinePlate = nullptr;
    }

private:
    Weak<TextField> alineTF;
    Weak<DisplayObject> alineObj;
    Weak<DisplayObject> alinePlate;
    double plateLeft = 0, plateRight = 0;
};

} // namespace vumo

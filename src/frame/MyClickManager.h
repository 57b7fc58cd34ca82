#pragma once

#include "frame/MyClick.h"

#include <optional>

namespace vumo {

/// Where every tappable object is registered. A click is a press and a release on an object without leaving it.
/// A registration keeps nothing alive: it ends with its object at the latest.
class MyClickManager {
public:
    explicit MyClickManager(double downMeido = 0) : commonDownMeido(downMeido) {}

    /// The latest of these three decides what a press raises. Each resets the press brightness to the common one.
    void addEventListener(DisplayObject& object, ClickHandler onClick);
    void addEventListenerDown(DisplayObject& object, ClickHandler onDown);
    void addEventListenerDownUp(DisplayObject& object, ClickHandler onDown, ClickHandler onClick);
    /// A click without darkening, for large tap areas.
    void addTapArea(DisplayObject& object, ClickHandler onClick);
    void addEventListenerMove(DisplayObject& object, ClickHandler onMove);
    void addEventListenerOut(DisplayObject& object, ClickHandler onOut);
    void addEventListenerOver(DisplayObject& object, ClickHandler onOver);

    void removeEventListener(const DisplayObject& object);
    /// Drops everything that lies inside a scene or a dialog at this moment.
    void removeEventListenerAll(const DisplayObject& holder);

    /// A key is read from the event's target, so the children of a keyed button must not take touches.
    void setKey(DisplayObject& object, int key) { wrap(object).key = key; }
    void setKeySUB(DisplayObject& object, int key) { wrap(object).key_sub = key; }
    int getKey(const PointerEvent& event) const;
    int getKeySUB(const PointerEvent& event) const;

    /// These leave an object that is not registered alone.
    void setDefaultMeido(const DisplayObject& object, double brightness);
    void setDownMeido(const DisplayObject& object, double brightness);
    /// Shows a button as available or not. It clicks either way; its handler refuses.
    void setDimmed(const DisplayObject& object, bool dimmed);
    void setClickFlg(const DisplayObject& object, bool accepts);

    std::optional<bool> getClickFlg(const DisplayObject& object) const;
    bool hitCheck(const DisplayObject& object) const { return find(object) != nullptr; }
    bool is_down(const DisplayObject& object) const;

private:
    MyClick* find(const DisplayObject& object) const;
    MyClick& wrap(DisplayObject& object);
    void removeIf(const std::function<bool(const DisplayObject&)>& goes);

    double commonDownMeido;
    std::vector<std::shared_ptr<MyClick>> myClickArr;
};

} // namespace vumo

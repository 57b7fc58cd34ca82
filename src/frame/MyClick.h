#pragma once

#include "runtime/display/DisplayObject.h"

#include <concepts>
#include <type_traits>

namespace vumo {

/// What a button calls: a function that takes the event, or nothing. One that may refuse a tap answers whether it
/// took it; one that answers nothing takes every tap.
struct ClickHandler : std::function<bool(const PointerEvent&)> {
    template <std::invocable<const PointerEvent&> Function>
    ClickHandler(Function handler) : function(answering(std::move(handler))) {}
    template <std::invocable<> Function>
    ClickHandler(Function handler) : ClickHandler([handler](const PointerEvent&) { return handler(); }) {}

private:
    template <class Function>
    static auto answering(Function handler) {
        return [handler = std::move(handler)](const PointerEvent& event) {
            if constexpr (std::same_as<std::invoke_result_t<const Function&, const PointerEvent&>, bool>) {
                return handler(event);
            } else {
                handler(event);
                return true;
            }
        };
    }
};

/// Turns the raw touches on one object into presses and clicks, and darkens it while it is pressed.
/// Screens use it through MyClickManager.
class MyClick : public Owner, public std::enable_shared_from_this<MyClick> {
public:
    static constexpr std::string_view MY_CLICK = "MY_CLICK", MY_DOWN = "MY_DOWN", MY_MOVE = "MY_MOVE",
                                      MY_OUT = "MY_OUT", MY_OVER = "MY_OVER";
    /// Raised from the object once its click handler has taken a tap, and up through its ancestors: what watches a
    /// control hears of the taps that the control acted on, and of no other.
    static constexpr std::string_view MY_TAKEN = "MY_TAKEN";

    explicit MyClick(DisplayObject& object) : obj(&object) {}

    const Weak<DisplayObject> obj;
    int key = 0;
    int key_sub = 0;
    /// The brightness while pressed, and at rest.
    double meido = 0;
    double defMeido = 0;
    bool clickFlg = true;

    void setHandler(std::string_view type, ClickHandler handler);
    void clearHandler(std::string_view type);
    /// Stops listening and calling, even in the middle of an event.
    void detach();
    bool isPressed() const { return down_flg; }
    void meidoChange(double brightness);

private:
    void listen(std::string_view rawType, void (MyClick::*react)(const PointerEvent&));
    bool has(std::string_view type) const;
    bool endPress();
    void onDown(const PointerEvent& event);
    void onUp(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void onLeave(const PointerEvent& event);
    void onEnter(const PointerEvent& event);

    std::vector<std::string_view> filledSlots;
    bool down_flg = false;
};

} // namespace vumo

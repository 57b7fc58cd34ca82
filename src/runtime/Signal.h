#pragma once

#include "runtime/Owner.h"

#include <functional>
#include <vector>

namespace vumo {

/// Calls its listeners in the order in which they connected. A listener may connect, disconnect or destroy anything:
/// one that is added during a dispatch waits for the next, one that is removed is not called any more.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// An owner has one handler at most; connecting again replaces it and keeps its turn.
    void connect(const Owner& owner, Handler handler) {
        std::erase_if(slots, [](const auto& slot) { return !slot->owner; });
        auto fresh = std::make_shared<Slot>(Slot{&owner, std::move(handler)});
        for (auto& slot : slots) {
            if (slot->owner.get() == &owner) {
                slot = std::move(fresh);
                return;
            }
        }
        slots.push_back(std::move(fresh));
    }

    void disconnect(const Owner& owner) {
        for (auto& slot : slots)
            if (slot->owner.get() == &owner)
                slot->owner = nullptr;
        std::erase_if(slots, [](const auto& slot) { return !slot->owner; });
    }

    bool hasListeners() const {
        for (const auto& slot : slots)
            if (slot->owner)
                return true;
        return false;
    }

    void emit(Args... args) const {
        const auto snapshot = slots;
        for (const auto& slot : snapshot)
            if (slot->owner)
                slot->handler(args...);
    }

private:
    struct Slot {
        Weak<const Owner> owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<Slot>> slots;
};

} // namespace vumo

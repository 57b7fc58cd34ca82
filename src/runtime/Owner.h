#pragma once

#include <memory>

namespace vumo {

/// Something whose end others can notice. Its subscriptions end with it, and a Weak handle to it turns empty.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    std::weak_ptr<const void> lifetime() const {
        if (!token)
            token = std::make_shared<char>();
        return token;
    }

private:
    mutable std::shared_ptr<const void> token;
};

/// A reference that looks back or sideways: it keeps nothing alive, and reads as empty once its object is gone.
/// Unlike std::weak_ptr it can be taken inside a constructor.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : object(target), alive(target ? target->lifetime() : std::weak_ptr<const void>()) {}

    T* get() const { return alive.expired() ? nullptr : object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !alive.expired(); }

private:
    T* object = nullptr;
    std::weak_ptr<const void> alive;
};

} // namespace vumo

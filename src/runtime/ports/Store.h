#pragma once

#include <string>
#include <variant>
#include <vector>

namespace vumo {

/// What a store holds under a key: nothing, a number, a text or a list.
struct StoreValue : std::variant<std::monostate, double, std::string, std::vector<StoreValue>> {
    using List = std::vector<StoreValue>;
    using variant::variant;

    bool isMissing() const { return index() == 0; }
    /// Each of these is null when the value is of another kind.
    const double* number() const { return std::get_if<double>(this); }
    const std::string* text() const { return std::get_if<std::string>(this); }
    const List* list() const { return std::get_if<List>(this); }
};

/// A named set of values that outlives the run. Changes stay in memory until they are flushed.
class Store {
public:
    virtual ~Store() = default;

    virtual const StoreValue& get(const std::string& key) const = 0;
    virtual void set(const std::string& key, StoreValue value) = 0;
    /// Leaves the old content or the new, whole. After a failure the next flush tries again.
    virtual void flush() = 0;
    /// Names keys that are the game's. A store keeps the others too while there is room, but when a flush would make it
    /// too large to be read back it leaves them out, the largest first; never one of these, nor one set in this run.
    virtual void adopt(const std::vector<std::string>& gameKeys) = 0;

    /// A key that holds no number reads as 0.
    double number(const std::string& key) const {
        const double* value = get(key).number();
        return value ? *value : 0;
    }
};

/// Hands out the stores, each opened once for the run.
class Stores {
public:
    virtual ~Stores() = default;

    virtual Store& open(const std::string& name) = 0;
};

} // namespace vumo

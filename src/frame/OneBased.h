#pragma once

#include <algorithm>
#include <vector>

namespace vumo {

/// A list counted from 1, as the game's tables are.
template <class T>
class OneBased {
public:
    OneBased() = default;
    OneBased(std::initializer_list<T> elements) : items(elements) {}
    explicit OneBased(std::vector<T> elements) : items(std::move(elements)) {}
    explicit OneBased(int count) : items(count) {}

    int size() const { return static_cast<int>(items.size()); }
    bool has(int number) const { return number >= 1 && number <= size(); }
    /// A number outside the list is an error.
    T& operator[](int number) { return items.at(number - 1); }
    const T& operator[](int number) const { return items.at(number - 1); }
    /// A number outside the list gives the nearest element.
    T& clamped(int number) { return (*this)[std::clamp(number, 1, std::max(1, size()))]; }
    const T& clamped(int number) const { return (*this)[std::clamp(number, 1, std::max(1, size()))]; }

    void push_back(T item) { items.push_back(std::move(item)); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    bool operator==(const OneBased&) const = default;

private:
    std::vector<T> items;
};

} // namespace vumo

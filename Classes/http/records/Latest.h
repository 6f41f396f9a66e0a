// The figures of the player's record that replies write, each knowing how recent it is. Replies come in the order in
// which their transfers end, not in the order sent, so a slow one would put back what the server said before a later
// request; a figure takes nothing older than itself instead. The records that hold them own them.
#pragma once

#include <cstdint>
#include <utility>

#include "Utils/Json.h"

/// How recent a figure is. Requests are numbered as they are sent, and a reply is as recent as its request. What the
/// game learns by itself, such as the gold left when a table ends, is newer than whatever was asked before.
class Recency {
public:
    /// Older than anything learnt.
    Recency() = default;

    /// The next number, for a request that is sent now or a figure that the game learns now.
    static Recency next();

    bool isOlderThan(const Recency& other) const { return number_ < other.number_; }

private:
    explicit Recency(std::uint64_t number) : number_(number) {}

    std::uint64_t number_ = 0;
};

template <class T>
class Latest {
public:
    // Read as the value itself.
    operator const T&() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

    /// Leaves the figure as it is when it is newer than that already.
    void take(T value, Recency recency) {
        if (recency.isOlderThan(recency_)) return;
        value_ = std::move(value);
        recency_ = recency;
    }
    /// The game counting on from the figure itself, as the online time between keep-alives, makes it no newer.
    void countOn(T value) { value_ = std::move(value); }

private:
    T value_{};
    Recency recency_;
};

/// Takes the member of the object that has that name, if there is one.
template <class T>
void takeMember(const Json& object, std::string_view key, Latest<T>& figure, Recency recency) {
    if (!object.has(key)) return;
    T value{};
    object.read(key, value);
    figure.take(std::move(value), recency);
}

// The framework's growable array of pointers, plain or owning. A bag is used either densely, through `add` and
// `remove`, or sparsely as a table by id, through `set`; never both ways.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace ecs {

/// What systems and other readers see of a bag.
template <class T>
class ImmutableBag {
public:
    using Pointer = typename std::pointer_traits<T>::element_type*;

    /// Null for an empty slot and beyond the capacity.
    Pointer get(int index) const {
        return index >= 0 && index < getCapacity() ? std::to_address(slots_[index]) : nullptr;
    }
    int getCapacity() const { return static_cast<int>(slots_.size()); }
    int getCount() const { return count_; }
    bool isEmpty() const { return count_ == 0; }

    /// For dense bags that do not change during the walk.
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.begin() + count_; }

protected:
    std::vector<T> slots_;
    int count_ = 0;
};

template <class T>
class Bag : public ImmutableBag<T> {
public:
    static constexpr int defaultCapacity = 20;

    explicit Bag(int capacity = defaultCapacity) { init(capacity); }

    void init(int capacity) {
        clear();
        slots_.resize(capacity);
    }

    void set(int index, T element) {
        if (index >= this->getCapacity()) grow(std::max(index * 2, 1));
        count_ += static_cast<int>(element != nullptr) - static_cast<int>(slots_[index] != nullptr);
        slots_[index] = std::move(element);
    }

    void add(T element) {
        if (count_ == this->getCapacity()) grow(count_ * 3 / 2 + 1);
        slots_[count_++] = std::move(element);
    }

    /// Hands the element over, or null when there is none. The last one takes its place.
    T remove(int index) {
        if (index < 0 || index >= count_) return nullptr;
        std::swap(slots_[index], slots_[--count_]);
        return std::exchange(slots_[count_], nullptr);
    }

    bool remove(const T& element) { return remove(indexOf(element)) != nullptr; }
    bool contains(const T& element) const { return indexOf(element) < count_; }

    void grow(int capacity) { slots_.resize(std::max(capacity, this->getCapacity())); }

    void clear() {
        if (std::exchange(count_, 0) == 0) return;
        for (T& slot : slots_) slot = nullptr;
    }

    /// Only a bag of owning pointers may delete its elements.
    void deleteData() requires(!std::is_pointer_v<T>) { clear(); }

private:
    int indexOf(const T& element) const {
        return static_cast<int>(std::find(this->begin(), this->end(), element) - this->begin());
    }

    using ImmutableBag<T>::slots_;
    using ImmutableBag<T>::count_;
};

}  // namespace ecs

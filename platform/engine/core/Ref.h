// Counted objects and the two handles that hold them. Main thread only.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// An object made by `make`: it lives to the end of the frame, and beyond while a parent or a `Retained` holds it.
/// One that is constructed directly (a singleton, a local) belongs to its creator, and handles never delete it.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// The second step of construction, in which virtual calls work. `make` gives null when it fails.
    virtual bool init() { return true; }

    void keepUntilFrameEnd();

    /// Ends the frame for every object that only the frame was keeping.
    static void releaseFrameObjects();

private:
    template <class T>
    friend class Retained;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    void retain() { ++count_; }
    void release();
    void handToFrame();
    std::weak_ptr<const void> lifeline();

    int count_ = 1;
    std::shared_ptr<const void> lifeline_;
};

/// What every `create` calls: constructs a counted object and runs its `init`.
template <class T, class... Args>
T* make(Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    Ref* ref = object;
    ref->handToFrame();
    return ref->init() ? object : nullptr;
}

/// Keeps a counted object alive. `T` need only be complete where the handle is given an object.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(std::nullptr_t) {}
    Retained(T* object) : Retained(object, object) {}
    Retained(const Retained& other) : Retained(other.object_, other.ref_) {}
    Retained(Retained&& other) noexcept { swap(other); }
    ~Retained() {
        if (ref_) ref_->release();
    }

    Retained& operator=(Retained other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    Retained(T* object, Ref* ref) : object_(object), ref_(ref) {
        if (ref_) ref_->retain();
    }

    void swap(Retained& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(ref_, other.ref_);
    }

    T* object_ = nullptr;
    Ref* ref_ = nullptr;
};

/// Points at a counted object, and reads as null once that is gone. `T` may be a plain interface, such as a
/// delegate: the handle then watches the counted object behind it, if there is one.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object) {
        if (auto* ref = dynamic_cast<Ref*>(object)) {
            lifeline_ = ref->lifeline();
            watching_ = true;
        }
    }

    T* get() const { return watching_ && lifeline_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifeline_;
    bool watching_ = false;
};

}  // namespace engine

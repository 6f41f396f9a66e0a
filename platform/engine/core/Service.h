// The base of the engine's one-of-a-kind parts. `Engine` owns them; everybody else says `Files::get()`.
#pragma once

#include <cassert>

namespace engine {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& get() {
        assert(instance_ && "this service needs a running Engine");
        return static_cast<T&>(*instance_);
    }

    /// For destructors, which may run after the engine has stopped.
    static bool exists() { return instance_ != nullptr; }

protected:
    Service() {
        assert(!instance_);
        instance_ = this;
    }
    ~Service() { instance_ = nullptr; }

private:
    static inline Service* instance_ = nullptr;
};

}  // namespace engine

// The way back from other threads: what is posted here runs on the main thread at the start of the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class MainThread : public Service<MainThread> {
public:
    void post(std::function<void()> task);
    void runPosted();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine

// Named announcements for whoever cares, such as the app going to the background. Main thread only.
#pragma once

#include <sigc++/signal.h>
#include <map>
#include <string>

#include "engine/core/Service.h"

namespace engine {

class Notifications : public Service<Notifications> {
public:
    sigc::signal<void()>& named(const std::string& name) { return signals_[name]; }
    void post(const std::string& name) { named(name).emit(); }

private:
    std::map<std::string, sigc::signal<void()>> signals_;
};

}  // namespace engine

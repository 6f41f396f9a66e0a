// The base of the one object that the engine tells about the app's life. The program's `main` owns it.
#pragma once

#include "engine/core/Service.h"

namespace engine {

/// The numbers are those that the device reports.
enum class Language { english = 0, chinese = 1, other = 2 };

class Application : public Service<Application> {
public:
    virtual ~Application() = default;

    /// False ends the app.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}

    /// From the user's locale settings.
    static Language language();
};

}  // namespace engine

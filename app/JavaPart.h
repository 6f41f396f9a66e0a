// The JVM, with the app's Java classes and the game library loaded into it. The program's `main`, or a test, makes it
// before the engine, on the engine's thread. A process can start only one in its life.
#pragma once

#include <string>

namespace app {

inline constexpr const char* activityClass = "com/zu/game/reefrun/GameActivity";

struct JavaOptions {
    /// The program that web pages are handed to.
    std::string opener = "xdg-open";
    /// Has the JVM check every JNI call, and abort on a wrong one.
    bool checkJni = false;
};

class JavaPart {
public:
    /// Throws `engine::StartupError`.
    explicit JavaPart(const JavaOptions& options = {});
    JavaPart(const JavaPart&) = delete;
    JavaPart& operator=(const JavaPart&) = delete;
    ~JavaPart();
};

}  // namespace app

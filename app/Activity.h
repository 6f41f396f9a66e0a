// While it lives, the Java part's activity hears of the window's focus and can answer the game. It is made after the
// `JavaPart` and the engine, and goes before them.
#pragma once

#include <sigc++/connection.h>

namespace app {

class Activity {
public:
    Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    ~Activity();

private:
    sigc::connection focusListener_;
};

}  // namespace app

// A library that is preloaded into the unchanged desktop program, and gets a turn after each of its frames. It prints
// a line when the login page is on screen, plays at the busy table for STOWAWAY_SECONDS, prints the megabytes that the
// process took at its peak, and quits.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <iostream>
#include <utility>

#include "engine/core/Engine.h"
#include "figures/ProcessMemory.h"
#include "play/Angler.h"
#include "play/BusyTable.h"

namespace {

using namespace bench;
using angler::Place;
using std::chrono::steady_clock;

class Stowaway {
public:
    void takeTurn() {
        const Place place = angler::place();
        if (std::exchange(place_, place) != place) arrive();
        if (table_) table_->serve();
        if (place == Place::table) angler::sweep();

        if (place == Place::table && steady_clock::now() > arrival_ + timeAtTable_) {
            if (table_->ownShots() > 0) std::cout << megabytesOf("VmHWM:") << std::endl;
            engine::Engine::get().quit();
        }
        if (steady_clock::now() > arrival_ + timeAtTable_ + patience) engine::Engine::get().quit();
    }

private:
    static constexpr std::chrono::seconds patience{30};

    void arrive() {
        arrival_ = steady_clock::now();
        switch (place_) {
            case Place::loginPage:
                std::cout << "login page" << std::endl;
                return timeAtTable_.count() > 0 ? angler::logIn() : engine::Engine::get().quit();
            case Place::lobby: return angler::enterRoom(table_.emplace().port());
            case Place::table: return angler::openFire();
            case Place::elsewhere: return;
        }
    }

    const std::chrono::seconds timeAtTable_{std::stoi(SDL_getenv("STOWAWAY_SECONDS"))};
    Place place_ = Place::elsewhere;
    steady_clock::time_point arrival_ = steady_clock::now();
    std::optional<BusyTable> table_;
};

}  // namespace

void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static Stowaway stowaway;
    // With no display to wait for, nothing else would make GL draw the frame.
    glFinish();
    swap(window);
    stowaway.takeTurn();
}

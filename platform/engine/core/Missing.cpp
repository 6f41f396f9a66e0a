/*
 * Logs a missing name once but tells the listeners every time.
 */
#include "engine/core/Missing.h"

#include <set>

#include "engine/core/Log.h"

namespace engine {

sigc::signal<void(std::string_view)>& onMissingAsset() {
    static sigc::signal<void(std::string_view)> signal;
    return signal;
}

void reportMissing(std::string_view kind, std::string_view name) {
    static std::set<std::string, std::less<>> logged;
    // Only the name is remembered, so a picture and a sound of the same name share one line.
    if (logged.emplace(name).second) logLine("missing %s: %s", kind, name);
    onMissingAsset().emit(name);
}

}  // namespace engine

// Where loaders report what was asked for and is not there. The game goes on without it; tests listen and fail.
#pragma once

#include <sigc++/signal.h>
#include <string_view>

namespace engine {

sigc::signal<void(std::string_view name)>& onMissingAsset();

/// Logs it, once per name, and tells the listeners. `kind` is a word such as "picture" or "sound".
void reportMissing(std::string_view kind, std::string_view name);

}  // namespace engine

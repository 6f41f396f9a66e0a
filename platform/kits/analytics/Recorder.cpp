/*
 * Formats each call as text, dropping the oldest once 256 are held.
 */
#include "kits/analytics/Recorder.h"

namespace kits {

void Recorder::keep(std::string_view name, std::initializer_list<std::string> args) {
    if (calls_.size() == maxCalls) calls_.pop_front();
    calls_.push_back(fmt::format("{}({})", name, fmt::join(args, ", ")));
}

}  // namespace kits

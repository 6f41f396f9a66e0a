// The servers' time: milliseconds since 1970, from a source that tests replace.
#pragma once

#include <cstdint>
#include <functional>

namespace server {

using Millis = std::int64_t;
using Clock = std::function<Millis()>;  // called from several threads

constexpr Millis oneSecond = 1000;
constexpr Millis oneMinute = 60 * oneSecond;
constexpr Millis oneDay = 1440 * oneMinute;

Millis systemTime();

// A count of days that turns at local midnight, as the client's daily reset does.
int localDay(Millis time);

}  // namespace server

/*
 * Reads the system's clock in milliseconds and works out which local day a time falls on.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>

namespace server {

Millis systemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int localDay(Millis time) {
    const std::time_t seconds = time / oneSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // At eight hours ahead of UTC, 20:00 UTC on day 0 is 72,000,000 + 28,800,000 ms, which is
    // already day 1.
    return static_cast<int>((time + local.tm_gmtoff * oneSecond) / oneDay);
}

}  // namespace server

#include "http/records/Latest.h"

Recency Recency::next() {
    // Requests are sent and figures learnt on the main thread alone.
    static std::uint64_t last = 0;
    return Recency{++last};
}

/*
 * Creates the one instance on first use and returns it thereafter.
 */
#include "kits/analytics/Umeng.h"

namespace kits {

Umeng& Umeng::get() {
    static Umeng kit;
    return kit;
}

}  // namespace kits

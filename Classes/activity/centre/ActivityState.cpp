/*
 * Reads one number from the nested activity lists of the current player data, with 0 for a missing
 * one.
 */
#include "activity/centre/ActivityState.h"

#include "common/CommonGlobal.h"

namespace activity {
namespace {

bool has(const GameActivityInfo& info, std::size_t entry, std::size_t index) {
    // The entry is checked first, because the second test already indexes with it.
    return entry < info.activities.size() && index < info.activities[entry].values.size();
}

}  // namespace

int state(std::size_t entry, std::size_t index) {
    const GameActivityInfo& info = CommonGlobal::getInstance()->getGameActivity();
    return has(info, entry, index) ? info.activities[entry].values[index] : 0;
}

}  // namespace activity

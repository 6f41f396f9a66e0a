/*
 * Has a single account, so a pointer from an earlier setAccount takes on the new id.
 */
#include "kits/analytics/TalkingData.h"

namespace kits {

TalkingData& TalkingData::get() {
    static TalkingData kit;
    return kit;
}

TalkingData::Account* TalkingData::setAccount(std::string_view id) {
    record("setAccount", id);
    account_.id_ = id;
    return &account_;
}

}  // namespace kits

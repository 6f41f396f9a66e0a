// The player's standing in the activities that the login reply lists.
#pragma once

#include <cstddef>

namespace activity {

/// One number of one activity (`GameActivityInfo::loginCalendar`, ...); 0 when the server's list is too short.
int state(std::size_t entry, std::size_t index);

}  // namespace activity

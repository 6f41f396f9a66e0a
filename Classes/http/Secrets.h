// The one place that knows what of the web traffic must stay out of the log: tokens, passwords and their digests,
// signatures, receipts, redeem codes and the details of a gift's receiver.
#pragma once

#include <string>
#include <string_view>

#include "Utils/Json.h"

/// Stands in the log for a secret.
inline constexpr std::string_view secretMask = "***";

/// Also takes a path alone.
std::string maskedUrl(std::string_view url);
/// A query, or the body of a POST.
std::string maskedForm(std::string_view form);
std::string maskedJson(Json json);

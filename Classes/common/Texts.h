// What the screens say and how the client is set up, by key. An absent key reads as itself, and is told to whoever
// listens for missing assets.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

inline constexpr std::string_view textsFile = "configs/lab.property";
inline constexpr std::string_view settingsFile = "configs/common.property";

std::string text(std::string_view key);
std::string setting(std::string_view key);
/// Lays values over the settings file for this run. To be called before the launch, which reads it.
void overrideSettings(const std::map<std::string, std::string>& settings);

/// For a text that is a printf format.
template <class First, class... Rest>
std::string text(std::string_view key, const First& first, const Rest&... rest) {
    return engine::formatted(text(key), first, rest...);
}

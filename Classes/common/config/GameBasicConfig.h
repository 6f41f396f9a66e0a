// The named numbers that tune a table. The room's `FishGameData` owns one.
#pragma once

#include <map>
#include <string>
#include <string_view>

class GameBasicConfig {
public:
    bool init();

    /// Zero for a key that the file lacks.
    float operator[](std::string_view key) const;

private:
    std::map<std::string, float, std::less<>> values_;
};

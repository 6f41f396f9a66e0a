// What the server says of the lottery. The global state keeps these records; their replies only announce them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Json;

/// Everybody's recent wins, worded by the server.
struct AllWinningRecord {
    void setJsonValue(const Json& json);

    int ret = 0;
    std::vector<std::string> records;
    bool loaded = false;
};

struct FreeWinningTimes {
    void setJsonValue(const Json& json);

    int ret = 0;
    int free = 0;
    bool loaded = false;
};

struct PlayerRecordData {
    void setJsonValue(const Json& json);

    int id = 0;
    int player_id = 0;
    /// The prize.
    std::string name;
    /// In milliseconds.
    std::int64_t create_time = 0;
    int startRecord = 0;
    int pageSize = 0;
};

/// One page of the player's own wins.
struct PlayerWinningRecord {
    void setJsonValue(const Json& json);

    int ret = 0;
    std::vector<PlayerRecordData> records;
};

/// The last draw.
struct TurntableWinning {
    void setJsonValue(const Json& json);

    int ret = 0;
    /// The prize, worded for the player.
    std::string msg;
    /// What the player has after the draw.
    std::int64_t coin = 0;
    int ticket = 0;
    int type = 0;
    int free = 0;
    /// The box that was drawn, from 1 to 8.
    int id = 0;
};

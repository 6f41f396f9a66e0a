// The notices that scroll across the lobby and the rooms. The notice manager keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Json;

/// A piece of a notice in one colour.
struct Content {
    void setJsonValue(const Json& json);

    std::string text;
    std::string color;
};

struct Msg {
    void setJsonValue(const Json& json);

    int id = 0;
    int level = 0;
    /// When the notice was last let through to the bar, in milliseconds on the server's clock.
    std::int64_t end_time = 0;
    int type = 0;
    std::vector<Content> content;
};

struct Message {
    void setJsonValue(const Json& json);

    int ret = 0;
    std::int64_t sys_time = 0;
    std::vector<Msg> player_msgs;
    std::vector<Msg> sys_msgs;
};

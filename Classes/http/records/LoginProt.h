// What a login or registration brings: the player, the running activities and the game servers.
// The global state keeps them.
#pragma once

#include <array>
#include <vector>

#include "http/records/BaseHttpObject.h"
#include "http/records/Latest.h"

struct LoginProt : BaseHttpObject {
    static constexpr int refused = -1;

    /// The figures that it brings, which later replies write too, are as recent as the login.
    void setJsonValue(const Json& json, Recency login);

    int ret = 0;
    /// The login token.
    std::string tag = "0";
    std::string login_pwd;
    std::string nick_name = "捕鱼新手";
    std::string login_name;
    /// The player's id with the store channel.
    std::string user_id;
    int player_id = 0;
    /// The avatar.
    int pic_id = 1;
    int type = 0;
    Latest<std::int64_t> coin;
    Latest<std::int64_t> ticket;
    /// 1 opens the activity centre with the lobby, which then sets 2.
    int popupActLayout = 0;
    std::int64_t exp = 0;
    Latest<std::int64_t> level;
    /// The server's clock at the login, in milliseconds.
    std::int64_t sys_time = 0;
    /// In milliseconds.
    Latest<std::int64_t> today_online_time;
    /// For each stage of the online reward, whether it is claimed.
    Latest<std::vector<int>> online_reward;
    /// The state of the flash sale; 0 is none for this player.
    int miaoshastate = 0;
    int total_charge_rmb = 0;
    Latest<int> vip_level;
    std::int64_t login_time = 0;
    /// The device's clock, in seconds, when `login_time` arrived.
    std::int64_t local_time = 0;
    std::int64_t vip_awarded_coin = 0;
    std::int64_t remain_vip_awarded_coin = 0;
};

/// Reads the "online_reward" of an object, a text such as "1,0,0". False, with the list left alone, when it is too
/// short to be one.
bool readOnlineProgress(const Json& json, std::vector<int>& progress);

struct GameActivity {
    void setJsonValue(const Json& json);

    int id = 0;
    int player_id = 0;
    int type = 0;
    std::string content;
    /// The numbers in `content`.
    std::vector<int> values;
};

struct GameActivityInfo : BaseHttpObject {
    /// Where the server puts these two in the list.
    static constexpr std::size_t loginCalendar = 0, newPlayerGift = 1;
    /// What the login calendar holds for a day whose reward is taken.
    static constexpr int claimedDay = 2;

    void setJsonValue(const Json& json);

    std::vector<GameActivity> activities;
};

struct RoomServer {
    void setJsonValue(const Json& json);

    std::string host;
    int port = 0;
    int game_id = 0;
};

struct GameRoomServerObject : BaseHttpObject {
    void setJsonValue(const Json& json);

    std::vector<RoomServer> servers;
};

struct RoomLoginInfo : BaseHttpObject {
    std::string host;
    int port = 0;
};

/// A player's profile before any login. No reply fills it.
struct UserBaseProt : BaseHttpObject {
    int id = 0;
    std::string name;
    int avatar = 1;
    std::string key;
    std::array<std::int64_t, 3> amounts{-9, 4, 0};
    std::array<int, 4> counts{15, 12, 5, 1};
};

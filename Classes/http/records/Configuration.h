// The lobby's tables, all fetched in one request after the login. The global state keeps them.
#pragma once

#include <vector>

#include "http/records/BaseHttpObject.h"

/// One room.
struct Game {
    /// Values of `type`.
    static constexpr int ordinaryRoom = 1, vipRoom = 2, matchRoom = 3;

    void setJsonValue(const Json& json);

    int id = 0;
    std::string name;
    std::string pic;
    int status = 0;
    /// Above 0, the gold that a player must exceed; otherwise the negation of what a player must stay below.
    int limit = 0;
    int viplevel = 0;
    int type = 0;
    /// When it is open.
    std::string times;
    std::string description;
};

struct GameRoomList : BaseHttpObject {
    void setJsonValue(const Json& json);
    /// An empty room when there is none.
    Game getRoomById(int id) const;
    /// Where a player goes who has outgrown a room: the last ordinary one whose limit is below that gold, or null.
    const Game* bestRoomFor(std::int64_t gold) const;

    std::vector<Game> games;
};

struct Goods {
    void setJsonValue(const Json& json);

    /// The id by which it is ordered.
    int num = 0;
    std::string pic;
    int coin = 0;
    /// The price.
    int yuan = 0;
    int type = 0;
    /// The gold at or below which it is offered as a flash sale.
    int lower = 0;
    int validTime = 0;
    std::string skinRes;
    std::string intro;
    /// The name.
    std::string min;
    /// What the app store and the Ipay channel call it.
    std::string productID;
    std::string love;
};

struct GameGoods : BaseHttpObject {
    void setJsonValue(const Json& json);
    std::vector<Goods> getGoodsByType(int type) const;
    const Goods* find(int num) const;

    std::vector<Goods> goods;
};

struct Gift {
    void setJsonValue(const Json& json);

    int id = 0;
    int type = 0;
    std::string desc;
    int rmb = 0;
    int pay = 0;
    std::string pic;
    int order = 0;
};

struct GiftInfos : BaseHttpObject {
    void setJsonValue(const Json& json);
    const Gift* find(int id) const;

    std::vector<Gift> gifts;
};

/// One stage of the reward for staying online.
struct LineReward {
    void setJsonValue(const Json& json);

    std::int64_t coin = 0;
    std::int64_t ticket = 0;
    int condition = 0;
};

struct OnLineRewardInfo : BaseHttpObject {
    void setJsonValue(const Json& json);

    std::vector<LineReward> stages;
};

struct Reward {
    void setJsonValue(const Json& json);

    int coin = 0;
    int ticket = 0;
    int additionalCoin = 0;
};

/// One day of the login calendar.
struct Login {
    void setJsonValue(const Json& json);

    int num = 0;
    Reward reward;
};

/// The reward for the first recharge.
struct Charge {
    void setJsonValue(const Json& json);

    Reward reward;
    int condition = 0;
};

struct NewGameActivity : BaseHttpObject {
    void setJsonValue(const Json& json);

    std::vector<Login> login;
    Charge first_charge;
};

struct VipData {
    void setJsonValue(const Json& json);

    int vipLevel = 0;
    int total = 0;
    int returnRatio = 0;
    int skinDays = 0;
    int vipFlag = 0;
    int goodsId = 0;
    std::string vipDesc;
};

struct VipConfig : BaseHttpObject {
    void setJsonValue(const Json& json);
    /// The first entry for a level that the table lacks; null when the table is empty.
    const VipData* getVipDataByLevel(int level) const;

    std::vector<VipData> levels;
};

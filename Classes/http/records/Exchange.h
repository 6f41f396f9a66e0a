// The stock of the gift exchange and of the property shop, which the global state keeps, and the answer to an order
// of a gift.
#pragma once

#include <vector>

#include "http/records/BaseHttpObject.h"

struct GiftExchangeHttpObject : BaseHttpObject {
    static constexpr int noGift = -1;

    /// The gift whose stock the reply changed.
    int giftId = noGift;
};

struct GiftExchangeData {
    void setJsonValue(const Json& json);

    int giftId = 0;
    /// How often this player may still order it.
    int remainExchangeTimes = 0;
    std::int64_t lastExchangeTime = 0;
    int everyDayStock = 0;
    int stock = 0;
};

struct GiftExchangeInfo {
    /// Anything but an array leaves the list as it was.
    void setJsonValue(const Json& json);
    GiftExchangeData* find(int giftId);

    std::vector<GiftExchangeData> gifts;
};

struct ShopItemDto {
    void setJsonValue(const Json& json);

    int id = 0;
    std::string name;
    int validTime = 0;
    std::string res;
    int type = 0;
    int pastTime = 0;
    bool inUse = false;
    std::string intro;
    int sellGold = 0;
    double buyRMB = 0;
    /// What the app store and the Ipay channel call it.
    std::string productID;
    std::string love;
};

struct ShopItemDtoList {
    /// Anything but an array leaves the list as it was.
    void setJsonValue(const Json& json);

    std::vector<ShopItemDto> items;
};

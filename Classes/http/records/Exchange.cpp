#include "http/records/Exchange.h"

#include <algorithm>

#include "Utils/Json.h"

void GiftExchangeData::setJsonValue(const Json& json) {
    json.read("giftId", giftId);
    json.read("remainExchangeTimes", remainExchangeTimes);
    json.read("lastExchangeTime", lastExchangeTime);
    json.read("everyDayStock", everyDayStock);
    json.read("stock", stock);
}

void GiftExchangeInfo::setJsonValue(const Json& json) {
    if (json.isArray()) json.readInto(gifts);
}

GiftExchangeData* GiftExchangeInfo::find(int giftId) {
    const auto found = std::ranges::find(gifts, giftId, &GiftExchangeData::giftId);
    return found == gifts.end() ? nullptr : &*found;
}

void ShopItemDto::setJsonValue(const Json& json) {
    json.read("id", id);
    json.read("name", name);
    json.read("validTime", validTime);
    json.read("res", res);
    json.read("type", type);
    json.read("pastTime", pastTime);
    json.read("intro", intro);
    json.read("sellGold", sellGold);
    json.read("buyRMB", buyRMB);
    json.read("love", love);
    json.read("productID", productID);
    if (json.has("using")) inUse = json["using"].asInt() == 1;
}

void ShopItemDtoList::setJsonValue(const Json& json) {
    if (json.isArray()) json.readInto(items);
}

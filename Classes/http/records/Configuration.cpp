#include "http/records/Configuration.h"

#include <algorithm>

#include "Utils/Json.h"

namespace {

template <class Entry>
const Entry* firstWith(const std::vector<Entry>& entries, int Entry::*field, int value) {
    const auto found = std::ranges::find(entries, value, field);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void Game::setJsonValue(const Json& json) {
    json.read("id", id);
    json.read("name", name);
    json.read("pic", pic);
    json.read("status", status);
    json.read("limit", limit);
    json.read("viplevel", viplevel);
    json.read("type", type);
    json.read("times", times);
    json.read("description", description);
}

void GameRoomList::setJsonValue(const Json& json) {
    json.read("games", games);
}

Game GameRoomList::getRoomById(int id) const {
    const Game* room = firstWith(games, &Game::id, id);
    return room ? *room : Game{};
}

const Game* GameRoomList::bestRoomFor(std::int64_t gold) const {
    const auto best = std::find_if(games.rbegin(), games.rend(), [gold](const Game& room) {
        return room.type == Game::ordinaryRoom && room.limit < gold;
    });
    return best == games.rend() ? nullptr : &*best;
}

void Goods::setJsonValue(const Json& json) {
    json.read("num", num);
    json.read("pic", pic);
    json.read("coin", coin);
    json.read("yuan", yuan);
    json.read("productID", productID);
    json.read("love", love);
    json.read("type", type);
    json.read("lower", lower);
    json.read("validTime", validTime);
    json.read("skinRes", skinRes);
    json.read("intro", intro);
    json.read("min", min);
}

void GameGoods::setJsonValue(const Json& json) {
    json.read("goods", goods);
}

std::vector<Goods> GameGoods::getGoodsByType(int type) const {
    std::vector<Goods> matching;
    std::ranges::copy_if(goods, std::back_inserter(matching), [type](const Goods& one) { return one.type == type; });
    return matching;
}

const Goods* GameGoods::find(int num) const {
    return firstWith(goods, &Goods::num, num);
}

void Gift::setJsonValue(const Json& json) {
    json.read("id", id);
    json.read("type", type);
    json.read("desc", desc);
    json.read("rmb", rmb);
    json.read("pay", pay);
    json.read("pic", pic);
    json.read("order", order);
}

void GiftInfos::setJsonValue(const Json& json) {
    json.read("gifts", gifts);
}

const Gift* GiftInfos::find(int id) const {
    return firstWith(gifts, &Gift::id, id);
}

void LineReward::setJsonValue(const Json& json) {
    json.read("condition", condition);
    json["reward"].read("coin", coin);
    json["reward"].read("ticket", ticket);
}

void OnLineRewardInfo::setJsonValue(const Json& json) {
    json.read("online", stages);
}

void Reward::setJsonValue(const Json& json) {
    json.read("coin", coin);
    json.read("ticket", ticket);
    json.read("additionalCoin", additionalCoin);
}

void Login::setJsonValue(const Json& json) {
    json.read("num", num);
    json.read("reward", reward);
}

void Charge::setJsonValue(const Json& json) {
    json.read("reward", reward);
    json.read("condition", condition);
}

void NewGameActivity::setJsonValue(const Json& json) {
    json["activity"].read("login", login);
    json["activity"].read("first_charge", first_charge);
}

void VipData::setJsonValue(const Json& json) {
    json.read("vipLevel", vipLevel);
    json.read("total", total);
    json.read("returnRatio", returnRatio);
    json.read("skinDays", skinDays);
    json.read("vipFlag", vipFlag);
    json.read("goodsId", goodsId);
    json.read("vipDesc", vipDesc);
}

void VipConfig::setJsonValue(const Json& json) {
    json.read("vipCfg", levels);
}

const VipData* VipConfig::getVipDataByLevel(int level) const {
    if (const VipData* entry = firstWith(levels, &VipData::vipLevel, level)) return entry;
    return levels.empty() ? nullptr : &levels.front();
}

// The catalog in the form in which the lobby reads it.
#include <fmt/format.h>

#include "web/Operations.h"

namespace server {
namespace {

Json rewardOf(const Reward& reward) {
    return Json::object({{"coin", reward.gold}, {"ticket", reward.tickets}});
}

Json roomOf(const Room& room) {
    return Json::object({{"id", room.id},
                         {"type", static_cast<int>(room.type)},
                         {"name", room.name},
                         {"pic", room.pic},
                         {"status", room.status},
                         {"limit", room.limit},
                         {"viplevel", room.vipLevel}});
}

Json goodsOf(const Goods& goods) {
    const ItemKind* item = findById(catalog().items, goods.reward.item);
    return Json::object({{"num", goods.id},
                         {"type", static_cast<int>(goods.type)},
                         {"min", goods.name},
                         {"pic", goods.picture},
                         {"yuan", goods.fen},
                         {"coin", goods.reward.gold},
                         {"lower", goods.offeredBelow},
                         {"validTime", item ? item->days * oneDay / oneSecond : 0}});
}

Json giftOf(const Gift& gift) {
    return Json::object(
        {{"id", gift.id}, {"desc", gift.name}, {"pic", gift.picture}, {"rmb", gift.yuan}, {"pay", gift.units}});
}

Json stageOf(const OnlineStage& stage) {
    return Json::object({{"condition", stage.seconds}, {"reward", rewardOf(stage.reward)}});
}

Json loginDays() {
    std::vector<Json> days;
    for (const Reward& reward : catalog().loginRewards) {
        days.push_back(Json::object({{"num", days.size() + 1}, {"reward", rewardOf(reward)}}));
    }
    return Json::array(days);
}

Json vipLevelOf(const VipLevel& level) {
    const std::string privileges =
        fmt::format("累计充值{}元即可获得\n\n畅玩VIP竞技场\n每天免费抽奖{}次\n购买金币返还{}%，每日登录到账",
                    level.yuan, level.freeDraws, level.rebatePercent);
    return Json::object(
        {{"vipLevel", level.id}, {"total", level.yuan}, {"returnRatio", level.rebatePercent}, {"vipDesc", privileges}});
}

// The VIP dialog makes a page of every entry, starting with level 1, so level 0 stays out.
Json vipLevels() {
    const auto& levels = catalog().vipLevels;
    return Json::array(std::vector(levels.begin() + 1, levels.end()), vipLevelOf);
}

}  // namespace

Json configuration(const Call&) {
    return success({{"games", Json::array(catalog().rooms, roomOf)},
                    {"goods", Json::array(catalog().goods, goodsOf)},
                    {"gifts", Json::array(catalog().gifts, giftOf)},
                    {"online", Json::array(catalog().onlineStages, stageOf)},
                    {"activity", Json::object({{"login", loginDays()}})},
                    {"vipCfg", vipLevels()}});
}

}  // namespace server

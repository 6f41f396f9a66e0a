/*
 * Picks one offer from the goods list by what the player has paid, keeps it, and compares the
 * player's gold with that offer's lower limit.
 */
#include "activity/SecKillManager.h"

#include "common/CommonGlobal.h"

namespace {

constexpr int firstPaymentGoods = 3;
constexpr int smallSpenderGoods = 4;
/// In hundredths of a yuan. Whoever has paid more is offered nothing.
constexpr int smallSpenderLimit = 5000;

}  // namespace

SecKillManager* SecKillManager::getInstance() {
    static SecKillManager instance;
    return &instance;
}

bool SecKillManager::init() {
    if (inited) return true;
    inited = true;

    const CommonGlobal* global = CommonGlobal::getInstance();
    const int paid = global->getLoginProt().total_charge_rmb;
    if (paid > smallSpenderLimit) return true;

    // A total of 0 gets type 3, 1 to 5000 gets type 4, and from 5001 on this line is not reached.
    const auto offers = global->getGameGoodsInfo().getGoodsByType(paid > 0 ? smallSpenderGoods : firstPaymentGoods);
    hasGoods = !offers.empty();
    if (hasGoods) goods = offers.front();
    return true;
}

bool SecKillManager::isDueAt(std::int64_t gold) {
    if (CommonGlobal::getInstance()->getLoginProt().miaoshastate == 0 || answered) return false;
    init();
    // Gold equal to the limit already counts as due.
    return hasGoods && gold <= goods.lower;
}

/*
 * Runs the shop as two shelves of cards, one shown at a time, above a bar with the player's
 * counters. `init` copies both lists of goods once, and the table methods serve both shelves,
 * telling them apart by the table's pointer. A click on a card sends an order and puts up a wait
 * for the payment's end. Replies reported as successful refresh the counters. The backdrop's
 * visibility also decides whether the ticket counter reacts to a click.
 */
#include "shop/mall/MallLayer.h"

#include "common/CommonGlobal.h"
#include "http/HttpUtils.h"
#include "lobby/FishLobbyScene.h"
#include "lobby/bars/BarParts.h"
#include "lobby/bars/CounterBox.h"
#include "lobby/rooms/CLobbyTicketLayer.h"
#include "shop/mall/ExchangeLayer.h"
#include "shop/mall/GoodsCards.h"
#include "ui/Subscription.h"
#include "ui/waiting/HttpLoadingLayer.h"

namespace {

constexpr int coinGoods = 1, propGoods = 5;
constexpr int coinTab = 0, propTab = 1;

}  // namespace

MallLayer* MallLayer::open(const ui::Modal& how) {
    // A shop without a tag cannot be looked up, so each such call opens a new one.
    if (how.tag != noTag) {
        if (auto* shop = Stage::get().runningScene()->childByTag<MallLayer>(how.tag)) return shop;
    }
    auto* shop = ui::openModal(create(), how);
    // Follows `openModal`, because the search for the lobby among the ancestors needs the shop to
    // be in the scene.
    shop->setBackGroundUnVisible(shop->ancestor<FishLobbyScene>() != nullptr);
    return shop;
}

MallLayer::MallLayer() : ShelfPage(GoodsCard::size) {}

bool MallLayer::init() {
    // Seen only over a table, where it keeps the cards apart from the fish.
    add(ui::dimmer(120));
    addFrame("shangcheng.png");
    addBottomBar();
    coinTable_ = addShelf(0);
    propTable_ = addShelf(0);

    const GameGoods& goods = CommonGlobal::getInstance()->getGameGoodsInfo();
    // Both lists are filled before the reloads, which ask for their sizes and cards.
    coins_ = goods.getGoodsByType(coinGoods);
    props_ = goods.getGoodsByType(propGoods);
    coinTable_->reloadData();
    propTable_->reloadData();

    tabs_ = addTabs(this, {"lab_jinbi.png", "lab_daoju.png"});
    // `SelectChanged` uses both tables without a check, so the tabs come after them.
    tabs_->Select(coinTab);
    // A reply may refresh the counters, which `addBottomBar` has created by now.
    ui::listenForReplies(this, &MallLayer::didGetHttpData);
    return true;
}

void MallLayer::addBottomBar() {
    using Currency = CounterBox::Currency;
    const bool redeems = CommonGlobal::getInstance()->getGameVersionInfo().offersExchanges();
    // The redeem button is centred at 575, past the end of the 540 bar, so it needs the longer
    // one.
    auto* bar = lobby::addBottomBar(this, redeems ? 720 : 540);
    const float y = bar->height() / 2 - 5;

    gold_ = bar->add(CounterBox::create(Currency::gold, 170), {.at = {165, y}});
    tickets_ = bar->add(CounterBox::create(Currency::tickets, 170), {.at = {380, y}});
    tickets_->onClick({this, &MallLayer::onButtonTickerClicked});
    if (!redeems) return;

    bar->add(ui::button("btn_duihuanma.png", "btn_duihuanma_01.png", {this, &MallLayer::Exchange_Callback}),
             {.at = {575, y}});
}

void MallLayer::setBackGroundUnVisible(bool visible) {
    // Contrary to the method's name, true shows the backdrop and false hides it.
    backdrop_->setVisible(visible);
}

void MallLayer::SelectPropertyShop() {
    tabs_->Select(propTab);
}

void MallLayer::SelectChanged(int index) {
    // An index that is neither tab leaves the current shelf in view; without this, both would be
    // hidden.
    if (index != coinTab && index != propTab) return;
    coinTable_->setVisible(index == coinTab);
    propTable_->setVisible(index == propTab);
}

int MallLayer::numberOfCells(TableView* table) {
    return static_cast<int>(goodsOn(table).size());
}

TableViewCell* MallLayer::tableCellAtIndex(TableView* table, int index) {
    const GoodsCard::Buy onBuy = std::bind_front(&MallLayer::onButtonRechargeClicked, this);
    GoodsCard* card = nullptr;
    // Each table asks for one type of card only, so its reused cells suit its goods.
    if (table == propTable_) {
        card = table->reuseCell<PropCard>(onBuy);
    } else {
        card = table->reuseCell<CoinCard>(onBuy);
    }
    // `fill` is virtual and writes the caption that suits the card. It must run for reused cards
    // too, as they still show and would order their earlier goods.
    card->fill(goodsOn(table)[index]);
    return card;
}

void MallLayer::onButtonRechargeClicked(int goodsId) {
    ui::waitForReplies(this, {HttpCommondCode::PaymentEnded});
    HttpUtils::sharedHttpUtils()->RequestMallPayOrder(goodsId, HttpUtils::ordinaryOrder);
}

void MallLayer::onButtonTickerClicked() {
    if (backdrop_->isVisible()) ui::openModal(CLobbyTicketLayer::create());
}

void MallLayer::Exchange_Callback() {
    ui::openModal(ExchangeLayer::create(), lobby::redeemCode);
}

void MallLayer::SyncWealthInfo() {
    gold_->refresh();
    tickets_->refresh();
}

void MallLayer::didGetHttpData(const BaseHttpObject& reply) {
    // No command is compared, so the counters follow any successful reply that arrives here, not
    // just a payment's.
    if (reply.ret == BaseHttpObject::success) SyncWealthInfo();
}
